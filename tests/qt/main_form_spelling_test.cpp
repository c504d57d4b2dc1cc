// The main window's spell checking on the tests' dictionary: the context menu of a misspelled
// word (a suggestion as one step of undo, Ignore, Add to the personal list, the page's
// dictionary), the Spelling dialog walking from the caret, and a page without a dictionary.
#include "demo/spelling_dialog.h"
#include "main_form_fixture.h"

#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QStandardPaths>

using namespace orvik;
using namespace orvik::testing;

namespace {

class MainFormSpelling : public MainFormTest {
protected:
  // A Pascal page checked with the tests' dictionary, chosen from the context menu.
  void OpenPascal(const std::string& Text) {
    Form->OpenFiles({WriteFile("spell.pas", Text)});
    ContextMenuAt(0);
    QAction* Test = Form->LastContextMenu()->findChild<QAction*>("Dictionary_en_TEST");
    ASSERT_NE(Test, nullptr) << "the tests' dictionary is offered";
    Test->trigger();
    Form->LastContextMenu()->close();
    Editor().CheckAllSpelling();
  }
  // Opens the editor's context menu over the character at Pos.
  void ContextMenuAt(std::int32_t Pos) {
    const TPoint P = Editor().PointFromOffset(Pos);
    Form->ShowContextMenu(QPoint(P.X + 1, P.Y + 1));
    ASSERT_NE(Form->LastContextMenu(), nullptr);
  }
  QStringList Suggestions() {
    QStringList Words;
    for (QAction* Action : Form->LastContextMenu()->actions())
      if (Action->objectName() == "Suggestion") Words << Action->text();
    return Words;
  }
  std::vector<std::string> Marked() {
    std::vector<std::string> Words;
    for (const TWordSpan& Mark : Editor().Misspellings().Marks())
      Words.push_back(Editor().WordText(Mark));
    return Words;
  }
  std::int32_t Find(const std::string& Word) {
    std::string Stored;
    for (char C : Editor().Text())
      if (C != '\n') Stored += C;
    return static_cast<std::int32_t>(Stored.find(Word));
  }
};

TEST_F(MainFormSpelling, ASuggestionFromTheContextMenuIsOneStepOfUndoAndIsSaved) {
  OpenPascal("program Tally;\n{ the quikc brown fox }\nbegin\nend.\n");
  EXPECT_EQ(Marked(), std::vector<std::string>{"quikc"});
  ContextMenuAt(Find("quikc") + 1);
  const QStringList Words = Suggestions();
  ASSERT_FALSE(Words.empty());
  EXPECT_LE(Words.size(), 8);
  EXPECT_EQ(Words.front(), "quick");
  Form->LastContextMenu()->findChild<QAction*>("Suggestion")->trigger();
  EXPECT_EQ(Editor().Text(), "program Tally;\r\n{ the quick brown fox }\r\nbegin\r\nend.\r\n");
  Trigger("SaveButton");
  EXPECT_EQ(ReadFile(PathOf("spell.pas")),
            "program Tally;\n{ the quick brown fox }\nbegin\nend.\n");
  Trigger("UndoButton");
  EXPECT_NE(Editor().Text().find("quikc"), std::string::npos) << "one undo brings the word back";
  // Over a correct word there are no spelling items.
  ContextMenuAt(Find("brown"));
  EXPECT_TRUE(Suggestions().empty());
  EXPECT_EQ(Form->LastContextMenu()->findChild<QAction*>("IgnoreWord"), nullptr);
}

TEST_F(MainFormSpelling, IgnoreLastsForTheRunAndAddWritesThePersonalList) {
  OpenPascal("{ quikc Orvik }\nbegin end.\n");
  EXPECT_EQ(Marked(), (std::vector<std::string>{"quikc", "Orvik"}));
  ContextMenuAt(Find("quikc"));
  Form->LastContextMenu()->findChild<QAction*>("IgnoreWord")->trigger();
  Editor().CheckAllSpelling();
  EXPECT_EQ(Marked(), std::vector<std::string>{"Orvik"});
  ContextMenuAt(Find("Orvik"));
  Form->LastContextMenu()->findChild<QAction*>("AddWord")->trigger();
  Editor().CheckAllSpelling();
  EXPECT_TRUE(Marked().empty());
  const QString List =
      QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + "/Orvik/words";
  EXPECT_NE(ReadFile(List).find("Orvik\n"), std::string::npos);
  // Another page with the same dictionary knows both words too.
  Trigger("NewButton");
  Type("quikc Orvik teh");
  Editor().CheckAllSpelling();
  EXPECT_EQ(Marked(), std::vector<std::string>{"teh"});
}

TEST_F(MainFormSpelling, TheSpellingDialogWalksFromTheCaret) {
  OpenPascal("{ teh quikc }\n{ quikc helo }\nbegin end.\n");
  Editor().SetSelection(Find("quikc"), Find("quikc"));
  Trigger("SpellButton");
  demo::TSpellingDialog* Dialog = Form->SpellingDialog();
  ASSERT_NE(Dialog, nullptr);
  EXPECT_TRUE(Dialog->isVisible());
  EXPECT_FALSE(Dialog->isModal());
  const auto Press = [&](const char* Name) {
    Dialog->findChild<QPushButton*>(QLatin1String(Name))->click();
  };
  EXPECT_EQ(Dialog->Word(), "quikc");
  EXPECT_EQ(Editor().SelText(), "quikc") << "the word is selected in the text";
  EXPECT_EQ(Dialog->findChild<QLineEdit*>("ChangeTo")->text(), "quick");
  Press("ReplaceAllWords");
  EXPECT_EQ(Editor().Text(), "{ teh quick }\r\n{ quick helo }\r\nbegin end.\r\n");
  EXPECT_EQ(Dialog->Word(), "helo");
  Press("IgnoreWord");
  EXPECT_EQ(Dialog->Word(), "teh") << "on from the start of the text";
  Dialog->findChild<QLineEdit*>("ChangeTo")->setText("the");
  Press("ReplaceWord");
  EXPECT_EQ(Dialog->Word(), "") << "back where the walk began";
  EXPECT_EQ(Editor().Text(), "{ the quick }\r\n{ quick helo }\r\nbegin end.\r\n");
  Trigger("UndoButton");
  Trigger("UndoButton");
  EXPECT_EQ(Editor().Text(), "{ teh quikc }\r\n{ quikc helo }\r\nbegin end.\r\n")
      << "Replace all is one step of undo";
  // From the start of the text the walk goes to its end once.
  Editor().SetSelection(0, 0);
  Trigger("SpellButton");
  EXPECT_EQ(Dialog->Word(), "teh");
  Press("IgnoreWord");
  Press("IgnoreWord");
  Press("IgnoreWord");
  EXPECT_EQ(Dialog->Word(), "helo");
  Press("IgnoreWord");
  EXPECT_EQ(Dialog->Word(), "");
}

TEST_F(MainFormSpelling, AMissingDictionaryTurnsCheckingOffWithAMessage) {
  OpenPascal("{ quikc }\n");
  ContextMenuAt(0);
  Form->LastContextMenu()->close();
  // A page whose dictionary is not installed is not checked, and says why.
  Form->SetPageDictionary("xx_XX");
  EXPECT_EQ(Editor().SpellChecker(), nullptr);
  EXPECT_TRUE(Marked().empty());
  EXPECT_NE(PanelText("FlashPanel").indexOf("xx_XX"), -1);
  Trigger("SpellButton");
  ASSERT_EQ(Dialogs->Informations.size(), 1);
  EXPECT_NE(Dialogs->Informations[0].indexOf("not installed"), -1);
  EXPECT_TRUE(Dialogs->Errors.isEmpty());
  // Switching checking off takes the marks away.
  Form->SetPageDictionary("en_TEST");
  Editor().CheckAllSpelling();
  EXPECT_EQ(Marked(), std::vector<std::string>{"quikc"});
  Trigger("CheckSpelling1");
  EXPECT_EQ(Editor().SpellChecker(), nullptr);
  EXPECT_TRUE(Marked().empty());
}

} // namespace
