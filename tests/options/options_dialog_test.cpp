// TOptionsDialog offscreen with the Pascal highlighter: what it shows, what each control edits,
// that Cancel leaves the highlighter byte for byte as it was and OK keeps the changes.
#include "demo/main_form_description.h"
#include "editor/orvik.h"
#include "options/color_grid.h"
#include "options/hot_key_box.h"
#include "options/options_dialog.h"
#include "options/spin_button.h"
#include "options/tab_list_box.h"
#include "qt/orvik_widget.h"
#include "qt/qt_image.h"
#include "runtime/messages.h"
#include "testing/memory_settings_store.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <vector>

using namespace orvik;

namespace {

// The result is a copy of the serialized tables, so comparing two of them finds a difference in
// any stored setting without naming it.
std::vector<std::uint8_t> StoredTables(TOrvikParser& Parser) {
  TMemoryStream Stream;
  Parser.StoreTables(Stream);
  return {Stream.Memory(), Stream.Memory() + Stream.Size()};
}

// Answers the next message box with OK and keeps its text.
class TMessageBoxAnswer {
public:
  // Create this before the action that opens the box. The zero timer fires inside the box's own
  // event loop, while the action is still blocked. It acts once, so each expected box needs a new
  // object, which must live until the timer has fired.
  TMessageBoxAnswer() {
    QTimer::singleShot(0, [this] {
      if (auto* Box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
        Text = Box->text();
        Box->accept();
      }
    });
  }
  // Stays empty if no message box was active when the timer fired.
  QString Text;
};

class OptionsDialogTest : public ::testing::Test {
protected:
  // The tables are stored before the dialog gets the highlighter, so they are the reference for
  // what Cancel must restore. The dialog is then shown and activated, because its controls cannot
  // take the keyboard focus otherwise.
  OptionsDialogTest() : Before(StoredTables(Pascal())) {
    Dialog.SetHighlighter(&Pascal());
    Dialog.Begin();
    Dialog.show();
    QApplication::setActiveWindow(&Dialog);
    QCoreApplication::processEvents();
  }

  TOrvikParser& Pascal() { return *FPascal; }
  TOrvik& Preview() { return Dialog.PreviewEditor(); }
  // A wrong name throws here, which fails the test with the name in the message instead of going
  // on with a null pointer.
  template <typename T> T& Find(const char* Name) {
    T* Child = Dialog.findChild<T*>(QLatin1String(Name));
    if (!Child) throw std::runtime_error(std::string("no control ") + Name);
    return *Child;
  }
  QCheckBox& Box(const char* Name) { return Find<QCheckBox>(Name); }
  QLineEdit& Edit(const char* Name) { return Find<QLineEdit>(Name); }
  TsyColorGrid& Grid() { return Find<TsyColorGrid>("ColorGrid"); }
  QListWidget& Elements() { return Find<QListWidget>("SynElementsBox"); }
  QString CurrentElement() { return Elements().currentItem()->text(); }
  // Name must be in the list, as the first match is taken without a check. Changing the current
  // item makes the dialog show that element's colours and attributes.
  void SelectElement(const QString& Name) {
    Elements().setCurrentItem(Elements().findItems(Name, Qt::MatchExactly).front());
  }
  // Clicks the grid cell of Color with the left (foreground) or right button.
  void PickColor(TColor Color, Qt::MouseButton Button) {
    QTest::mouseClick(&Grid(), Button, {}, Grid().CellRect(Grid().ColorToIndex(Color)).center());
  }
  // The middle of the character Offset of the preview, in its client pixels.
  QPoint CharPoint(std::int32_t Offset) {
    // Half a character and half a line are added because a point on the cell's edge could count as
    // the neighbouring character.
    const TPoint P = Preview().PointFromOffset(Offset);
    return {P.X + Preview().CharWidth() / 2, P.Y + Preview().LineHeight() / 2};
  }
  void ClickPreview(QPoint At) {
    // The events go to the viewport, since that is the child of a scroll area that receives the
    // mouse.
    QTest::mousePress(Dialog.PreviewWidget().viewport(), Qt::LeftButton, {}, At);
    QTest::mouseRelease(Dialog.PreviewWidget().viewport(), Qt::LeftButton, {}, At);
  }
  QTabWidget& Pages() { return Find<QTabWidget>(""); }
  // Shows the page of Control, so that it can take the focus (a message box may have had it).
  void ShowPageOf(QWidget& Control) {
    QApplication::setActiveWindow(&Dialog);
    for (int Page = 0; Page < Pages().count(); ++Page)
      if (Pages().widget(Page)->isAncestorOf(&Control)) Pages().setCurrentIndex(Page);
  }
  // Moves the focus from Control to another box of its page, as the Tab key would.
  void FocusAway(QWidget& Control) {
    // The list names two boxes from each of two pages, so one is left when Control is itself
    // listed. Boxes on pages not shown are invisible and are passed over, which keeps the focus on
    // the current page.
    for (const char* Name :
         {"RightMarginWidthBox", "LeftBorderWidthBox", "ccHotKey2", "ccHotKey1"}) {
      QWidget& Other = Find<QWidget>(Name);
      if (&Other == &Control || !Other.isVisible()) continue;
      Other.setFocus();
      break;
    }
    // A failed ASSERT returns from this helper only; the calling test goes on and is marked as
    // failed.
    ASSERT_FALSE(Control.hasFocus());
  }
  // Puts Text into Box and leaves it.
  void Leave(QLineEdit& Box, const QString& Text) {
    // The page comes first, since a hidden box cannot take the focus. Several boxes hand over
    // their value when they lose the focus, which setText alone does not bring about.
    ShowPageOf(Box);
    Box.setFocus();
    ASSERT_TRUE(Box.hasFocus());
    Box.setText(Text);
    FocusAway(Box);
  }
  // Presses Key in the hot-key box and leaves it.
  void PressIn(THotKeyBox& Box, Qt::Key Key, Qt::KeyboardModifiers Modifiers) {
    ShowPageOf(Box);
    Box.setFocus();
    // The key arrives as a real key event, so the box itself turns it into a shortcut. Leaving it
    // afterwards shows that the key is kept.
    QTest::keyClick(&Box, Key, Modifiers);
    FocusAway(Box);
  }
  // The "a" of the comment in the second line of the example (its text offset: the line
  // break before it is one character there).
  std::int32_t CommentOffset() {
    // The search counts the line break before the comment as two characters, the offset as one,
    // hence the -1; the +2 steps over the brace and the blank. A brace found at 30 would give 31
    // for the "a".
    return static_cast<std::int32_t>(Preview().Text().find("{ adds")) - 1 + 2;
  }
  void Close(const char* Button) { QTest::mouseClick(&Find<QPushButton>(Button), Qt::LeftButton); }

  // The order of these members matters. The highlighter must exist before its tables are stored in
  // Before, and the dialog, declared last, is destroyed first, while the highlighter it points to
  // is still alive.
  std::unique_ptr<TOrvikParser> FPascal = demo::LoadFormHighlighter("PascalParser");
  const std::vector<std::uint8_t> Before;
  TOptionsDialog Dialog;
};

TEST_F(OptionsDialogTest, ShowsTheLanguageItsElementsTheOptionsAndTheExampleText) {
  EXPECT_EQ(Dialog.windowTitle(), "Editor Options");
  EXPECT_EQ(Dialog.size(), QSize(442, 389));
  EXPECT_EQ(Find<QTabWidget>("").currentIndex(), 1);
  EXPECT_EQ(Edit("LangNameBox").text(), "Object Pascal");
  QStringList Names;
  for (int Row = 0; Row < Elements().count(); ++Row) Names << Elements().item(Row)->text();
  EXPECT_EQ(Names, (QStringList{"Reserved word", "Comment", "Identifier", "String", "Number",
                                "Symbols", "Default", "Selected text"}));
  EXPECT_EQ(CurrentElement(), "Reserved word");
  EXPECT_TRUE(Box("UseBoldBox").isChecked());
  EXPECT_FALSE(Box("UseItalicBox").isChecked());
  EXPECT_EQ(Grid().ForegroundIndex(), Grid().ColorToIndex(clBlack));
  EXPECT_EQ(Grid().BackgroundIndex(), Grid().ColorToIndex(clWhite));
  EXPECT_TRUE(Preview().Text().starts_with("program Tally;"));
  EXPECT_TRUE(Preview().ReadOnly());
  EXPECT_EQ(Edit("LeftBorderWidthBox").text(), "34");
  EXPECT_EQ(Edit("RightMarginWidthBox").text(), "80");
  EXPECT_EQ(Edit("DeftabBox").text(), "4");
  EXPECT_EQ(Edit("IndentStepBox").text(), "1");
  EXPECT_EQ(Box("AutoIndentBox").isChecked(), Preview().HasOption(orvAutoIndent));
  EXPECT_EQ(Box("DispWrapBox").isChecked(), Preview().HasOption(orvWordWrap));
  EXPECT_EQ(Find<QComboBox>("FontSizeBox").currentText(), "10");
  auto& Keys = Find<TTabListbox>("KeyList");
  // There is one row for each command, in command order, so the command codes serve as row
  // numbers. The count is asserted because a missing row would give a null item below.
  ASSERT_EQ(Keys.count(), EditorCommandCount);
  // Tabs divide a row into the command's description, its first key and its second key. The redo
  // row ends in a tab because it has no second key.
  EXPECT_EQ(Keys.item(caBLOCKIND)->text(), "Indent selected block\tCtrl+K\tI");
  EXPECT_EQ(Keys.item(caREDO)->text(), "Redo\tCtrl+Shift+Z\t");
  EXPECT_EQ(Find<THotKeyBox>("ccHotKey1").HotKey(), DefaultKeyMap()[caLEFT].Key1);
}

TEST_F(OptionsDialogTest, AColourChosenInTheGridReachesTheSlotAndThePreviewAtOnce) {
  SelectElement("Comment");
  EXPECT_TRUE(Box("UseItalicBox").isChecked());
  PickColor(clRed, Qt::LeftButton);
  PickColor(clSilver, Qt::RightButton);
  // Slot numbers are not list rows: Comment is in row 1 but uses slot 5, while Number has 4 for
  // both.
  const TStyleSlot& Comment = Pascal().GetStyleSlots()[5];
  EXPECT_EQ(Comment.TextColor, static_cast<std::uint32_t>(clRed));
  EXPECT_EQ(Comment.BackColor, static_cast<std::uint32_t>(clSilver));
  const QImage Screen = Dialog.PreviewWidget().Screen();
  const QPoint At = CharPoint(CommentOffset());
  // Text pixels are blended with the background at their edges.
  bool Red = false;
  // A patch of 7 by 9 pixels around the middle of the letter is searched, because the exact pixels
  // of the glyph depend on the font.
  for (int Y = At.y() - 4; Y <= At.y() + 4; ++Y)
    for (int X = At.x() - 3; X <= At.x() + 3; ++X) {
      const QColor Pixel = Screen.pixelColor(X, Y);
      Red |= Pixel.red() > 200 && Pixel.green() < 100 && Pixel.blue() < 100;
    }
  EXPECT_TRUE(Red) << "the comment is drawn in the new colour";
  // Taking half a line off the middle and adding 1 gives the second pixel row of the line, above
  // the small letter, where the background shows.
  EXPECT_EQ(Screen.pixelColor(At.x(), At.y() - Preview().LineHeight() / 2 + 1), ToQColor(clSilver));
}

TEST_F(OptionsDialogTest, SelectedTextTakesTheGridColoursAndNoTextAttribute) {
  SelectElement("Selected text");
  PickColor(clMaroon, Qt::LeftButton);
  PickColor(RGB(255, 255, 0), Qt::RightButton);
  EXPECT_EQ(Pascal().Settings().SelTextColor, static_cast<std::uint32_t>(clMaroon));
  EXPECT_EQ(Pascal().Settings().SelTextBack, static_cast<std::uint32_t>(RGB(255, 255, 0)));
  // The slots are copied after the colours are set, so the comparison below covers the two
  // attribute clicks alone.
  const TStyleSlots Slots = Pascal().GetStyleSlots();
  QTest::mouseClick(&Box("UseBoldBox"), Qt::LeftButton);
  QTest::mouseClick(&Box("UseUnderlineBox"), Qt::LeftButton);
  EXPECT_EQ(Pascal().GetStyleSlots(), Slots) << "Bold with Selected text changes no slot";
}

TEST_F(OptionsDialogTest, TextAttributesSetTheirOwnBitOfTheElementsStyle) {
  SelectElement("Number");
  for (auto [Name, Bit] : {std::pair{"UseBoldBox", fsBold},
                           {"UseItalicBox", fsItalic},
                           {"UseUnderlineBox", fsUnderline}}) {
    QTest::mouseClick(&Box(Name), Qt::LeftButton);
    // The mask is needed because the bits add up: by the second round bold is set as well as
    // italic.
    EXPECT_EQ(Pascal().GetStyleSlots()[4].FontStyle & Bit, Bit) << Name;
  }
  // A second click takes away the italic bit alone and leaves the other two, in the highlighter as
  // well as in the preview.
  QTest::mouseClick(&Box("UseItalicBox"), Qt::LeftButton);
  EXPECT_EQ(Pascal().GetStyleSlots()[4].FontStyle, fsBold | fsUnderline);
  EXPECT_EQ(Preview().StyleSlots()[4].FontStyle, fsBold | fsUnderline);
}

TEST_F(OptionsDialogTest, CancelRestoresTheHighlighterByteForByte) {
  const std::string FontName = Pascal().FontName();
  SelectElement("String");
  PickColor(clRed, Qt::LeftButton);
  QTest::mouseClick(&Box("UseBoldBox"), Qt::LeftButton);
  SelectElement("Selected text");
  PickColor(RGB(0, 128, 0), Qt::RightButton);
  QTest::mouseClick(&Box("DispWrapBox"), Qt::LeftButton);
  QTest::mouseClick(&Box("VisGutterBox"), Qt::LeftButton);
  Edit("LeftBorderWidthBox").setText("60");
  Edit("RightMarginWidthBox").setText("100");
  Leave(Edit("TabColumnsBox"), "5 9");
  Leave(Edit("DeftabBox"), "8");
  Leave(Edit("IndentStepBox"), "3");
  Find<QComboBox>("FontSizeBox").setCurrentText("14");
  auto& Fonts = Find<QComboBox>("FontNameBox");
  // Without a font in the list there would be nothing to choose, and the font part of the test
  // would prove nothing.
  ASSERT_GT(Fonts.count(), 0);
  Fonts.setCurrentIndex(0);
  // The signal is sent by hand, since QComboBox emits it for a choice by the user and not when the
  // index is set by code.
  emit Fonts.textActivated(Fonts.currentText());
  // This proves that the edits above did reach the highlighter. Without it the test would also
  // pass if the controls changed nothing.
  ASSERT_NE(StoredTables(Pascal()), Before);

  Close("CancelBtn");
  EXPECT_FALSE(Dialog.isVisible());
  EXPECT_EQ(Dialog.result(), QDialog::Rejected);
  EXPECT_EQ(StoredTables(Pascal()), Before);
  // The font is compared through its own accessors in addition to the stored bytes; 10 is the size
  // the dialog showed at the start.
  EXPECT_EQ(Pascal().FontName(), FontName);
  EXPECT_EQ(Pascal().FontSize(), 10);
}

TEST_F(OptionsDialogTest, OkKeepsTheChangesAndCopiesTheKeysAndTheFontBack) {
  SelectElement("Number");
  PickColor(clRed, Qt::LeftButton);
  Find<QComboBox>("FontSizeBox").setCurrentText("12");
  Find<TTabListbox>("KeyList").setCurrentRow(caDELETELINE);
  PressIn(Find<THotKeyBox>("ccHotKey1"), Qt::Key_D, Qt::ControlModifier);
  // Colours go to the highlighter at once, but keys are collected in the dialog's own table, so
  // the old key must still be there.
  EXPECT_EQ(Pascal().KeyTable()[caDELETELINE].Key1, DefaultKeyMap()[caDELETELINE].Key1)
      << "the keys reach the highlighter only with OK";
  Close("OKBtn");
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
  EXPECT_EQ(Pascal().GetStyleSlots()[4].TextColor, static_cast<std::uint32_t>(clRed));
  EXPECT_EQ(Pascal().KeyTable()[caDELETELINE].Key1, ShortCut('D', ssCtrl));
  EXPECT_EQ(Pascal().FontSize(), 12);
}

TEST_F(OptionsDialogTest, TwoCommandsOnTheSameKeysKeepTheDialogOpen) {
  Find<TTabListbox>("KeyList").setCurrentRow(caUNDO);
  // Ctrl+Y already belongs to "Delete current line", and giving it to Undo as well creates the
  // conflict that OK has to find.
  PressIn(Find<THotKeyBox>("ccHotKey1"), Qt::Key_Y, Qt::ControlModifier);
  TMessageBoxAnswer Answer;
  Close("OKBtn");
  EXPECT_TRUE(Dialog.isVisible());
  EXPECT_EQ(Answer.Text,
            "Key assignment conflict between\r\n\"Delete current line\" and,\r\n\"Undo\"");
  // After the message the dialog turns to the page with the keys and selects one of the two
  // commands, ready to be corrected.
  EXPECT_EQ(Find<QTabWidget>("").currentIndex(), 2);
  EXPECT_EQ(Find<TTabListbox>("KeyList").currentRow(), static_cast<int>(caUNDO));
  Close("CancelBtn");
  EXPECT_EQ(StoredTables(Pascal()), Before);
}

TEST_F(OptionsDialogTest, BackspaceTabAndDeleteInAHotKeyBoxAreKeysToAssign) {
  auto& Key1 = Find<THotKeyBox>("ccHotKey1");
  auto& Key2 = Find<THotKeyBox>("ccHotKey2");
  ShowPageOf(Key1);
  Key1.setFocus();
  struct Case {
    Qt::Key Key;
    Qt::KeyboardModifiers Modifiers;
    TShortCut Expected;
  };
  // A line edit would normally use these keys for editing, and Tab would move the focus. Without
  // modifiers the shortcut equals the bare key code, as the first case shows.
  for (const Case& C : {Case{Qt::Key_Backspace, Qt::NoModifier, VK_BACK},
                        Case{Qt::Key_Backspace, Qt::ShiftModifier, ShortCut(VK_BACK, ssShift)},
                        Case{Qt::Key_Tab, Qt::ControlModifier, ShortCut(VK_TAB, ssCtrl)},
                        Case{Qt::Key_Delete, Qt::AltModifier, ShortCut(VK_DELETE, ssAlt)}}) {
    QTest::keyClick(&Key1, C.Key, C.Modifiers);
    EXPECT_EQ(Key1.HotKey(), C.Expected) << C.Key;
    EXPECT_TRUE(Key1.hasFocus()) << "Tab stays in the box";
  }
  PressIn(Key2, Qt::Key_K, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Key2.HotKey(), 'K') << "the second key takes no modifiers";
  // Each key replaced the one before it, so the last case, Alt+Delete, remains. It went to the
  // cursor-left command, whose row is current when the dialog opens.
  EXPECT_EQ(Dialog.KeyTable()[caLEFT].Key1, ShortCut(VK_DELETE, ssAlt));
  EXPECT_EQ(Dialog.KeyTable()[caLEFT].Key2, 'K');
  EXPECT_EQ(Find<TTabListbox>("KeyList").item(caLEFT)->text(), "Cursor Left\tAlt+Del\tK");
}

TEST_F(OptionsDialogTest, GutterBoxFallsBackToOneOutsideItsRange) {
  QLineEdit& Gutter = Edit("LeftBorderWidthBox");
  struct Case {
    QString Typed;
    QString Shown;
  };
  // Values from 0 to 199 are taken. An empty text, a letter or 250 becomes 1, and the box itself
  // is rewritten to show it.
  for (const Case& C : {Case{"", "1"}, Case{"250", "1"}, Case{"4", "4"}, Case{"40", "40"},
                        Case{"x", "1"}, Case{"0", "0"}, Case{"199", "199"}}) {
    // This box reacts to each change of its text, so the test needs neither focus nor leaving,
    // unlike the tab and indent boxes.
    Gutter.setText(C.Typed);
    EXPECT_EQ(Gutter.text(), C.Shown) << C.Typed.toStdString();
    EXPECT_EQ(Pascal().Settings().GutterWidth, C.Shown.toInt()) << C.Typed.toStdString();
    EXPECT_EQ(Preview().Gutter(), C.Shown.toInt()) << C.Typed.toStdString();
  }
  QLineEdit& Margin = Edit("RightMarginWidthBox");
  Margin.setText("250");
  EXPECT_EQ(Margin.text(), "1");
  Margin.setText("72");
  EXPECT_EQ(Pascal().Settings().RightMargin, 72);
  EXPECT_EQ(Preview().RightMargin(), 72);
}

TEST_F(OptionsDialogTest, MarginBoxesTakeOnlyDigitsAndEditingKeys) {
  QLineEdit& Gutter = Edit("LeftBorderWidthBox");
  ShowPageOf(Gutter);
  Gutter.setFocus();
  Gutter.setText("34");
  QTest::keyClicks(&Gutter, "a-");
  EXPECT_EQ(Gutter.text(), "34");
  QTest::keyClick(&Gutter, Qt::Key_Backspace);
  QTest::keyClick(&Gutter, Qt::Key_9);
  EXPECT_EQ(Gutter.text(), "39");
  QTest::keyClick(&Gutter, Qt::Key_Home);
  // Had Home moved the cursor to the front, Backspace would have had nothing to delete and "39"
  // would remain. The cursor is still at the end, so the 9 goes.
  QTest::keyClick(&Gutter, Qt::Key_Backspace);
  EXPECT_EQ(Gutter.text(), "3") << "Home is not among the keys the box takes";
  QLineEdit& Indent = Edit("IndentStepBox");
  Indent.setFocus();
  Indent.setText("12");
  QTest::keyClick(&Indent, Qt::Key_Home);
  // Here Home does move the cursor, so Delete removes the 1 of "12" and not a character after the
  // 2.
  QTest::keyClick(&Indent, Qt::Key_Delete);
  EXPECT_EQ(Indent.text(), "2") << "the indent step box takes Home";
}

TEST_F(OptionsDialogTest, SpinButtonsStepBetweenZeroAnd199) {
  struct Case {
    const char* Spin;
    QString From;
    bool Up;
    QString To;
  };
  // The steps stop at both ends: 199 stays 199 going up, without falling back to 1 as a typed
  // value out of range does, and 0 stays 0 going down.
  for (const Case& C :
       {Case{"GutterSpin", "198", true, "199"}, Case{"GutterSpin", "199", true, "199"},
        Case{"GutterSpin", "1", false, "0"}, Case{"GutterSpin", "0", false, "0"},
        Case{"MarginSpin", "80", true, "81"}, Case{"MarginSpin", "199", true, "199"},
        Case{"MarginSpin", "0", false, "0"}}) {
    auto& Spin = Find<TSpinButton>(C.Spin);
    QLineEdit& Box = Edit(std::string_view(C.Spin) == "GutterSpin" ? "LeftBorderWidthBox"
                                                                   : "RightMarginWidthBox");
    Box.setText(C.From);
    QTest::mouseClick(C.Up ? Spin.UpButton() : Spin.DownButton(), Qt::LeftButton, {}, {4, 4});
    EXPECT_EQ(Box.text(), C.To) << C.Spin << " " << C.From.toStdString() << " " << C.Up;
  }
}

TEST_F(OptionsDialogTest, WordWrapDisablesSmartTab) {
  ASSERT_FALSE(Box("DispWrapBox").isChecked());
  EXPECT_TRUE(Box("TabColBox").isEnabled());
  QTest::mouseClick(&Box("DispWrapBox"), Qt::LeftButton);
  EXPECT_FALSE(Box("TabColBox").isEnabled());
  EXPECT_TRUE(Preview().HasOption(orvWordWrap));
  // The option is checked in the highlighter's settings too, as a bit, because the preview and the
  // settings each hold their own copy.
  EXPECT_TRUE(Pascal().Settings().Options & OptionBit(orvWordWrap));
  QTest::mouseClick(&Box("DispWrapBox"), Qt::LeftButton);
  EXPECT_TRUE(Box("TabColBox").isEnabled());
  EXPECT_FALSE(Pascal().Settings().Options & OptionBit(orvWordWrap));
}

TEST_F(OptionsDialogTest, AClickInThePreviewSelectsItsElementUnlessItIsNextToTheLastOne) {
  const QPoint Comment = CharPoint(CommentOffset());
  ClickPreview(Comment);
  EXPECT_EQ(CurrentElement(), "Comment");
  EXPECT_EQ(Preview().SelStart(), CommentOffset());
  SelectElement("Identifier");
  // The limit applies to each axis by itself: (5, 5) is about 7 pixels away and still counts as
  // near, while (6, 0) does not.
  ClickPreview(Comment + QPoint(5, 5));
  EXPECT_EQ(CurrentElement(), "Identifier") << "within 5 pixels of the last click";
  // This is measured from the first click. The ignored one did not become the new reference, or
  // the distance would be (1, -5) and this click would be ignored too.
  ClickPreview(Comment + QPoint(6, 0));
  EXPECT_EQ(CurrentElement(), "Comment");
  ClickPreview(CharPoint(0));
  EXPECT_EQ(CurrentElement(), "Reserved word");
}

TEST_F(OptionsDialogTest, RefusedTabSettingsAreReportedAndTakenBack) {
  QLineEdit& Tabs = Edit("TabColumnsBox");
  Leave(Tabs, "5 9");
  EXPECT_EQ(Preview().TabColumns(), "5 9");
  // The box shows columns counted from 1 and the settings hold them from 0, so the 9 is stored as
  // 8.
  EXPECT_EQ(Pascal().Settings().TabColumns[1], 8);
  {
    TMessageBoxAnswer Answer;
    Leave(Tabs, "9 5");
    EXPECT_EQ(Answer.Text, "Tab columns must be in order and unique");
  }
  // The refused text is dropped in the preview and in the box alike; both return to the last list
  // that was accepted.
  EXPECT_EQ(Preview().TabColumns(), "5 9");
  EXPECT_EQ(Tabs.text(), "5 9");
  QLineEdit& Default = Edit("DeftabBox");
  // The zero is a valid number but out of range, while the "x" already fails in the conversion, so
  // the messages come from different checks.
  for (auto [Text, Message] : {std::pair{"0", "Illegal default tab stop value, must be > 0"},
                               {"x", "'x' is not a valid integer value"}}) {
    TMessageBoxAnswer Answer;
    Leave(Default, Text);

    EXPECT_EQ(Answer.Text, Message);
    EXPECT_EQ(Default.text(), "4");
    EXPECT_EQ(Preview().TabDefault(), 4);
  }
  Leave(Default, "8");
  EXPECT_EQ(Pascal().Settings().TabDefault, 8);
}

TEST_F(OptionsDialogTest, IndentStepAndWrapColumnShowWhatTheyTook) {
  Leave(Edit("IndentStepBox"), "3");
  EXPECT_EQ(Preview().IndentStep(), 3);
  EXPECT_EQ(Pascal().Settings().IndentStep, 3);
  // No answer is set up here, so a message box would hold up the test: the value has to be turned
  // down silently, as must the 70000 below.
  Leave(Edit("IndentStepBox"), "300");
  EXPECT_EQ(Edit("IndentStepBox").text(), "3") << "a step the editor refuses leaves the old one";
  Leave(Edit("WrapColumnBox"), "72");
  EXPECT_EQ(Preview().WrapAtColumn(), 72);
  EXPECT_EQ(Pascal().Settings().WordWrapColumn, 72);
  Leave(Edit("WrapColumnBox"), "70000");
  EXPECT_EQ(Edit("WrapColumnBox").text(), "72")
      << "a column beyond the editor's leaves the old one";
  TMessageBoxAnswer Answer;
  // An empty text is not a number and, unlike a number out of range, it is reported before the old
  // value comes back.
  Leave(Edit("WrapColumnBox"), "");
  EXPECT_EQ(Answer.Text, "'' is not a valid integer value");
  EXPECT_EQ(Edit("WrapColumnBox").text(), "72");
}

TEST(OptionsDialog, EditPropertiesRunsItAndAppliesTheAcceptedChangesToTheEditors) {
  TMemorySettingsStore Store;
  // The store is installed before the highlighter is loaded, so that its settings are kept in
  // memory for this test and the real user settings stay untouched.
  TScopedUserSettings Installed(Store);
  const std::unique_ptr<TOrvikParser> Loaded = demo::LoadFormHighlighter("PascalParser");
  TOrvikParser& Pascal = *Loaded;
  TOrvikWidget Window;
  Window.Editor().SetParser(1, &Pascal);
  // The accepted changes are passed to the registered editors, so the window's editor has to be on
  // that list before the dialog runs.
  Pascal.RegisterEditor(&Window.Editor());
  TOptionsDialog::Install();
  bool Shown = false;
  // EditProperties blocks until the dialog closes, so the steps inside it are queued beforehand
  // and run in the dialog's event loop.
  QTimer::singleShot(0, [&] {
    auto* Dialog = qobject_cast<TOptionsDialog*>(QApplication::activeModalWidget());
    // If the dialog is not there, nothing is clicked and Shown stays false, which the check after
    // the call reports.
    if (!Dialog) return;
    Shown = true;
    auto* Grid = Dialog->findChild<TsyColorGrid*>(QStringLiteral("ColorGrid"));
    Grid->SetForegroundIndex(Grid->ColorToIndex(clRed));
    QTest::mouseClick(Dialog->findChild<QPushButton*>(QStringLiteral("OKBtn")), Qt::LeftButton);
  });
  EXPECT_TRUE(Pascal.EditProperties());
  EXPECT_TRUE(Shown);
  // No element was chosen in the dialog, so the colour went to the first one, "Reserved word",
  // which uses slot 7.
  EXPECT_EQ(Window.Editor().StyleSlots()[7].TextColor, static_cast<std::uint32_t>(clRed));
  EXPECT_EQ(Pascal.Editors(), std::vector<THighlighterClient*>{&Window.Editor()})
      << "the dialog's preview is gone from the highlighter's editors";
  EXPECT_TRUE(Store.ReadString(Pascal.RegistryKey(), "Highlighting - Object Pascal"))
      << "the form's highlighters keep their settings in the user's store";
}

} // namespace

namespace {

TEST_F(OptionsDialogTest, AHotKeyBoxsClearButtonRemovesItsKey) {
  Find<TTabListbox>("KeyList").setCurrentRow(caDELETELINE);
  auto& Key2 = Find<THotKeyBox>("ccHotKey2");
  // PressIn leaves the box again, so the second key is already in the dialog's table before it is
  // cleared.
  PressIn(Key2, Qt::Key_L, Qt::NoModifier);
  ASSERT_EQ(Dialog.KeyTable()[caDELETELINE].Key2, 'L');
  ASSERT_TRUE(Key2.isClearButtonEnabled());
  // The clear button clears the text as QLineEdit's own action does.
  Key2.clear();
  EXPECT_EQ(Key2.HotKey(), 0);
  EXPECT_EQ(Dialog.KeyTable()[caDELETELINE].Key2, 0) << "without leaving the box";
  Close("OKBtn");
  EXPECT_EQ(Pascal().KeyTable()[caDELETELINE].Key2, 0);
}

TEST_F(OptionsDialogTest, EnterTakesTheValueStillBeingTyped) {
  const struct {
    const char* Box;
    const char* Typed;
  } Boxes[] = {{"WrapColumnBox", "66"}, {"IndentStepBox", "5"}, {"DeftabBox", "6"}};
  for (const auto& Typed : Boxes) {
    QLineEdit& Box = Edit(Typed.Box);
    ShowPageOf(Box);
    Box.setFocus();
    // The old text is selected so that the typed digits replace it; otherwise they would be added
    // to it.
    Box.selectAll();
    QTest::keyClicks(&Box, Typed.Typed);
  }
  // The last box still has the focus and its value is typed only.
  QTest::keyClick(&Edit("DeftabBox"), Qt::Key_Return);
  EXPECT_EQ(Dialog.result(), QDialog::Accepted);
  // The first two values were taken when the focus moved on to the next box, the third by Enter
  // itself.
  EXPECT_EQ(Pascal().Settings().WordWrapColumn, 66);
  EXPECT_EQ(Pascal().Settings().IndentStep, 5);
  EXPECT_EQ(Pascal().Settings().TabDefault, 6);
}

TEST_F(OptionsDialogTest, EnterOnARefusedValueKeepsTheDialogOpen) {
  QLineEdit& Default = Edit("DeftabBox");
  ShowPageOf(Default);
  Default.setFocus();
  Default.setText("0");
  // The box that reports the refused 0 opens inside the key press, so its answer has to be waiting
  // by then.
  TMessageBoxAnswer Answer;
  QTest::keyClick(&Default, Qt::Key_Return);
  EXPECT_FALSE(Answer.Text.isEmpty());
  EXPECT_TRUE(Dialog.isVisible());
  // The result is checked besides the visibility, since an accepted dialog would already have
  // passed its changes on.
  EXPECT_NE(Dialog.result(), QDialog::Accepted);
}

} // namespace
