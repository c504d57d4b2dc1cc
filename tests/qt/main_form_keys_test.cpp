// The main window's keys beside the editor's key map: a chord of the key map always reaches
// the editor, the window's own commands take the platform's standard keys where the key map
// leaves them free, and no two commands share a key.
#include "demo/window_shortcuts.h"
#include "main_form_fixture.h"
#include "runtime/messages.h"
#include "testing/memory_settings_store.h"

#include <QTest>
#include <map>

using namespace orvik;
using namespace orvik::testing;

namespace {

// The window's commands that do what a command of the key map does, and may share its key.
const std::map<QString, int> SameAsKeyMap = {{"UndoButton", caUNDO},
                                             {"ReDoButton", caREDO},
                                             {"CutButton", caCUT},
                                             {"CopyButton", caCOPY},
                                             {"PasteButton", caPASTE}};

class MainFormKeysTest : public MainFormTest {
protected:
  // Every window shortcut leaves the keys of Map to the editor, and holds a key no other
  // window command holds.
  void ExpectShortcutsFit(const TKeyMap& Map, const char* Which) {
    std::map<QKeySequence, QString> Holders;
    for (QAction* Action : Form->findChildren<QAction*>()) {
      for (const QKeySequence& Key : Action->shortcuts()) {
        const int Command = demo::KeyMapCommand(Map, demo::FirstShortCut(Key));
        const auto Same = SameAsKeyMap.find(Action->objectName());
        if (Command >= 0) {
          EXPECT_TRUE(Same != SameAsKeyMap.end() && Same->second == Command)
              << Which << ": " << Action->objectName().toStdString() << " holds "
              << Key.toString().toStdString() << ", the key map's command " << Command;
        }
        const auto [Holder, New] = Holders.emplace(Key, Action->objectName());
        EXPECT_TRUE(New) << Key.toString().toStdString() << " is held by "
                         << Holder->second.toStdString() << " and "
                         << Action->objectName().toStdString();
      }
    }
  }

  // Sets up a page in Pascal (a highlighter with its own key map) with five lines.
  void OpenPascalLines() {
    Form->OpenFiles({WriteFile("unit.pas", "l0\nl1\nl2\nl3\nl4\n")});
    ASSERT_EQ(Editor().ActiveParser(), 1);
  }
};

TEST_F(MainFormKeysTest, WindowShortcutsLeaveTheKeyMapItsKeys) {
  TMemorySettingsStore Store;
  TScopedUserSettings Installed(Store);
  ExpectShortcutsFit(Editor().KeyMap(), "default key map");
  OpenPascalLines();
  // The options dialog binds two commands to keys the window wants for itself.
  Dialogs->Properties = [](TOrvikParser& Highlighter) {
    TKeyMap& Keys = Highlighter.EditableKeyTable();
    Keys[caDELETELINE].Key1 = ShortCut('N', ssCtrl);
    Keys[caINSTOGGLE].Key1 = ShortCut(VK_F1 + 2, 0);
    return true;
  };
  Trigger("Properties1");
  ASSERT_EQ(Editor().KeyMap()[caDELETELINE].Key1, ShortCut('N', ssCtrl));
  ExpectShortcutsFit(Editor().KeyMap(), "changed key map");
  EXPECT_TRUE(Command("NewButton")->shortcuts().isEmpty());

  const std::int32_t Lines = Editor().LineCount();
  QTest::keyClick(&Form->Orvik1(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Form->PageCount(), 1) << "Ctrl+N reached the editor, not New";
  EXPECT_EQ(Editor().LineCount(), Lines - 1) << "and deleted the line";
  Trigger("NewButton");
  EXPECT_FALSE(Command("NewButton")->shortcuts().isEmpty())
      << "a page without that key map gives the window its keys back";
}

TEST_F(MainFormKeysTest, ControlQAndADigitGoToTheBookmark) {
  OpenPascalLines();
  Editor().SetSelection(Editor().LineByIndex(3).Start, Editor().LineByIndex(3).Start);
  QTest::keyClick(&Form->Orvik1(), Qt::Key_K, Qt::ControlModifier);
  QTest::keyClick(&Form->Orvik1(), Qt::Key_1);
  Editor().SetSelection(0, 0);
  QTest::keyClick(&Form->Orvik1(), Qt::Key_Q, Qt::ControlModifier);
  QTest::keyClick(&Form->Orvik1(), Qt::Key_1);
  EXPECT_EQ(Editor().CaretPos().Y, 4) << "the caret is on the bookmarked line";
  EXPECT_EQ(Editor().Text(), "l0\r\nl1\r\nl2\r\nl3\r\nl4\r\n")
      << "no digit was typed, nothing quoted";
  EXPECT_EQ(Form->PageCount(), 1) << "nor did the window quit or close";
}

TEST_F(MainFormKeysTest, FileCommandsTakeThePlatformsStandardKeys) {
  const std::pair<const char*, QKeySequence::StandardKey> Standard[] = {
      {"NewButton", QKeySequence::New},    {"OpenButton", QKeySequence::Open},
      {"SaveButton", QKeySequence::Save},  {"SaveAs1", QKeySequence::SaveAs},
      {"ClosePage1", QKeySequence::Close}, {"Print1", QKeySequence::Print}};
  for (const auto& [Name, Key] : Standard)
    for (const QKeySequence& Binding : QKeySequence::keyBindings(Key))
      EXPECT_TRUE(Command(Name)->shortcuts().contains(Binding))
          << Name << " lacks " << Binding.toString().toStdString();
  // Quit's standard key on this platform is the key map's Ctrl+Q: the key map keeps it.
  for (const QKeySequence& Binding : QKeySequence::keyBindings(QKeySequence::Quit))
    EXPECT_EQ(Command("Exit1")->shortcuts().contains(Binding),
              demo::KeyMapCommand(Editor().KeyMap(), demo::FirstShortCut(Binding)) < 0)
        << Binding.toString().toStdString();
  EXPECT_EQ(Command("Quoteblock1")->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Q));

  QTest::keyClick(Form.get(), Qt::Key_N, Qt::ControlModifier);
  ASSERT_EQ(Form->PageCount(), 1);
  QTest::keyClick(&Form->Orvik1(), Qt::Key_N, Qt::ControlModifier);
  EXPECT_EQ(Form->PageCount(), 2);
  QTest::keyClick(&Form->Orvik1(), Qt::Key_W, Qt::ControlModifier);
  EXPECT_EQ(Form->PageCount(), 1);
}

} // namespace
