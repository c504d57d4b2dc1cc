// Failures in the main window's handlers: each is shown in the error box, and the window, its
// pages and their unsaved text stay.
#include "main_form_fixture.h"
#include "platform/settings_store.h"

#include <stdexcept>

using namespace orvik;
using namespace orvik::testing;

namespace {

class MainFormFailureTest : public MainFormTest {
protected:
  // Two pages, the shown one modified.
  void OpenPages() {
    Form->OpenFiles({WriteFile("one.txt", "one\n"), WriteFile("two.txt", "two\n")});
    Editor().SetSelection(0, 0);
    Type("unsaved ");
  }
  void ExpectPagesAlive() {
    EXPECT_TRUE(Form->isVisible());
    ASSERT_EQ(Form->PageCount(), 2);
    EXPECT_EQ(Editor().Text(), "unsaved two\r\n");
    EXPECT_TRUE(Form->PageModified(1));
    Type("x");
    EXPECT_EQ(Editor().Text(), "unsaved xtwo\r\n") << "the editor takes keys again";
    Trigger("SaveButton");
    EXPECT_EQ(ReadFile(PathOf("two.txt")), "unsaved xtwo\n") << "and saves";
  }
};

TEST_F(MainFormFailureTest, OptionsThatCannotBeWrittenAreReported) {
  OpenPages();
  Dialogs->Properties = [](TOrvikParser&) -> bool {
    throw ESettingsError("The settings cannot be written: ~/.config/Orvik/orvik.conf is a folder");
  };
  Trigger("Properties1");
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_TRUE(Dialogs->Errors.front().contains("cannot be written"));
  ExpectPagesAlive();
}

TEST_F(MainFormFailureTest, AnyHandlerThatThrowsLeavesTheWindowAndItsPages) {
  OpenPages();
  const auto Refresh = Editor().OnChange;
  bool Throw = true;
  Editor().OnChange = [&](TObject* Sender) {
    if (std::exchange(Throw, false)) throw std::runtime_error("a handler failed");
    Refresh(Sender);
  };
  // A key, as the window system sends it, whose change a handler of the window refuses.
  QKeyEvent Key(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
  QCoreApplication::sendEvent(&Form->Orvik1(), &Key);
  ASSERT_EQ(Dialogs->Errors.size(), 1);
  EXPECT_EQ(Dialogs->Errors.front(), "a handler failed");
  Editor().SetSelection(8, 8);
  ExpectPagesAlive();
}

} // namespace
