// The TOrvik widget offscreen: highlighted cells read from its pixels, typing, scrolling by
// the scroll bar, the clipboard, and the keys it hands the control.
#include "demo/main_form_description.h"
#include "qt/key_mapping.h"
#include "qt/orvik_widget.h"

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Exercises the widget by keyboard, scroll bar and clipboard, and checks both the editor's state
// and the picture Screen() returns. The cell helpers turn a column and row into pixels and look
// for a colour or for an empty cell. Expected colours are looked up through SlotAt in the editor's
// own style tables, so the tests follow the highlighter's definition and need no fixed colours.
// The KeyMapping tests at the end need no widget and check the key tables in both directions.
class OrvikWidgetTest : public ::testing::Test {
protected:
  OrvikWidgetTest() {
    Widget.resize(640, 400);
    Widget.show();
    Widget.setFocus();
    QCoreApplication::processEvents();
  }

  TOrvik& Editor() { return Widget.Editor(); }
  // The editor is only lent the parser; the fixture keeps the ownership.
  void UsePascal() { Editor().SetParser(1, Pascal.get()); }

  // The top left of cell (Col, Row) of the text area.
  QPoint CellOrigin(int Col, int Row) {
    // Scrolling is not taken into account, so the cell is that of a text position only while the
    // view is at its top left.
    return {Editor().TextStart() + Col * Editor().CharWidth(), Row * Editor().LineHeight()};
  }
  // Whether some pixel of the cell is within a small distance of Color.
  bool CellHasColor(const QImage& Screen, int Col, int Row, TColor Color) {
    const QPoint Origin = CellOrigin(Col, Row);
    for (int Y = 0; Y < Editor().LineHeight(); ++Y)
      for (int X = 0; X < Editor().CharWidth(); ++X) {
        const QColor P = Screen.pixelColor(Origin + QPoint(X, Y));
        // The three channel differences are added up, because smoothed glyph edges seldom have the
        // exact colour. A pixel (10, 10, 140) against (0, 0, 128) gives 32 and matches. One such
        // pixel is enough.
        if (std::abs(P.red() - GetRValue(Color)) + std::abs(P.green() - GetGValue(Color)) +
                std::abs(P.blue() - GetBValue(Color)) <
            48)
          return true;
      }
    return false;
  }
  // Blank means one single colour, whichever it is, taken from the cell's first pixel. A glyph or
  // a caret drawn over part of the cell makes it not blank.
  bool CellIsBlank(const QImage& Screen, int Col, int Row) {
    const QPoint Origin = CellOrigin(Col, Row);
    const QRgb Back = Screen.pixel(Origin);
    for (int Y = 0; Y < Editor().LineHeight(); ++Y)
      for (int X = 0; X < Editor().CharWidth(); ++X)
        if (Screen.pixel(Origin + QPoint(X, Y)) != Back) return false;
    return true;
  }
  // The slot that draws character Index of line Line.
  const TStyleSlot& SlotAt(int Line, int Index) {
    // The lookup goes in three steps: the style stored for the character, the style map's entry
    // for it, and the slot that entry selects.
    const TLineNode* Node = Editor().LineByIndex(Line).Node;
    return Editor().StyleSlots()[Editor().StyleMap()[Editor().LineList().StyleAt(*Node, Index)]];
  }

  // Pascal is declared before Widget because members are destroyed in reverse order: the widget
  // goes first, while the parser its editor points to still exists.
  std::unique_ptr<TOrvikParser> Pascal = demo::LoadFormHighlighter("PascalParser");
  TOrvikWidget Widget;
};

TEST_F(OrvikWidgetTest, HighlightedPascalShowsKeywordAndCommentColours) {
  UsePascal();
  Editor().SetText("begin { note } end;");
  const QImage Screen = Widget.Screen();
  const TStyleSlot& Keyword = SlotAt(0, 0);
  const TStyleSlot& Comment = SlotAt(0, 6);
  // With equal colours the checks below could not tell a keyword from a comment, so the test stops
  // here.
  ASSERT_NE(Keyword.TextColor, Comment.TextColor) << "the two styles must be told apart";
  EXPECT_TRUE(Keyword.FontStyle & fsBold);
  // Columns 0 to 4 are "begin" and 15 to 17 "end".
  for (int Col : {0, 2, 4, 15, 17})
    EXPECT_TRUE(CellHasColor(Screen, Col, 0, static_cast<TColor>(Keyword.TextColor))) << Col;
  // The comment runs from column 6 to 13. The spaces inside it, at 7 and 12, are left out because
  // they have no glyph to show a colour.
  for (int Col : {6, 8, 9, 13}) {
    EXPECT_TRUE(CellHasColor(Screen, Col, 0, static_cast<TColor>(Comment.TextColor))) << Col;
    EXPECT_FALSE(CellHasColor(Screen, Col, 0, static_cast<TColor>(Keyword.TextColor))) << Col;
  }
  EXPECT_TRUE(CellIsBlank(Screen, 5, 0));
}

TEST_F(OrvikWidgetTest, WrappedLinesFollowTheWidthOfTheWidget) {
  // Twenty-four times "wrap " makes exactly 120 characters.
  std::string Words;
  while (Words.size() < 120) Words += "wrap ";
  Editor().SetText(Words);
  Editor().SetWordWrap(true);
  // Looks for a dark pixel in the left strip, columns 1 to 15 in pixels, of one row.
  const auto GutterHasDark = [this](const QImage& Screen, int Row) {
    for (int Y = 0; Y < Editor().LineHeight(); ++Y)
      for (int X = 1; X < 16; ++X)
        if (qGray(Screen.pixel(X, Row * Editor().LineHeight() + Y)) < 64) return true;
    return false;
  };
  QImage Screen = Widget.Screen();
  ASSERT_GT(Editor().LineCount(), 1);
  EXPECT_FALSE(CellIsBlank(Screen, 0, 1)) << "the line goes on in the second row";
  EXPECT_FALSE(GutterHasDark(Screen, 0));
  EXPECT_TRUE(GutterHasDark(Screen, 1)) << "the wrap mark of a continued line";
  // 130 columns hold the 120 characters with some to spare; wrapping keeps 4 of the visible
  // columns back, as the last check of this test shows.
  Widget.resize(Editor().TextStart() + 130 * Editor().CharWidth(), 400);
  QCoreApplication::processEvents();
  Screen = Widget.Screen();
  EXPECT_EQ(Editor().LineCount(), 1);
  EXPECT_TRUE(CellIsBlank(Screen, 0, 1));
  // Column 110 starts the 23rd word, so text there proves that the first row now carries the rest
  // of the line.
  EXPECT_FALSE(CellIsBlank(Screen, 110, 0));
  // A font twice as large has half as many columns: the line wraps again.
  const std::int32_t Width = Editor().CharWidth();
  Editor().SetFont(Editor().FontName(), 2 * Editor().FontSize());
  ASSERT_GT(Editor().CharWidth(), Width);
  EXPECT_GT(Editor().LineCount(), 1);
  EXPECT_EQ(Editor().WrapWidth(), Editor().VisibleCols() - 4);
}

TEST_F(OrvikWidgetTest, TypingChangesTheTextAndTheScreen) {
  Editor().SetText("end");
  EXPECT_TRUE(CellIsBlank(Widget.Screen(), 0, 1));
  QTest::keyClick(&Widget, Qt::Key_End);
  QTest::keyClicks(&Widget, "ab");
  QTest::keyClick(&Widget, Qt::Key_Return);
  QTest::keyClicks(&Widget, "xy");
  QTest::keyClick(&Widget, Qt::Key_Backspace);
  EXPECT_EQ(Editor().Text(), "endab\r\nx");
  const QImage Screen = Widget.Screen();
  EXPECT_FALSE(CellIsBlank(Screen, 4, 0));
  EXPECT_FALSE(CellIsBlank(Screen, 0, 1));
  // The caret stands right after "x", in this very cell, so the cell may only be required to be
  // blank while the caret is hidden.
  EXPECT_TRUE(CellIsBlank(Screen, 1, 1) || Editor().CaretShape().Visible) << "y was deleted";
  QTest::keyClick(&Widget, Qt::Key_Left, Qt::ShiftModifier);
  EXPECT_EQ(Editor().SelLength(), 1);
  // Right drops the selection and leaves the caret after "x"; otherwise the next character would
  // replace the selected one.
  QTest::keyClick(&Widget, Qt::Key_Right);
  QKeyEvent Eacute(QEvent::KeyPress, Qt::Key_Eacute, Qt::NoModifier, QStringLiteral("\u00e9"));
  QCoreApplication::sendEvent(&Widget, &Eacute);
  EXPECT_EQ(Editor().Text(), "endab\r\nx\xe9") << "typed after a command key, mapped to 1252";
}

TEST_F(OrvikWidgetTest, WhatIsTypedAndWhatIsNot) {
  QStringList Refused;
  QObject::connect(&Widget, &TOrvikWidget::CharactersRefused,
                   [&](const QString& Characters) { Refused << Characters; });
  // The key code is 0, so the text of the event is all the widget has to go by.
  QKeyEvent Han(QEvent::KeyPress, 0, Qt::NoModifier, QString::fromUtf8("\xE4\xB8\xAD"));
  QApplication::sendEvent(&Widget, &Han);
  QInputMethodEvent Composed;
  Composed.setCommitString(QString::fromUtf8("\xC3\xA9\xE2\x82\xAC"));
  QApplication::sendEvent(&Widget, &Composed);
  QInputMethodEvent Outside;
  // The "a" could be typed by itself, but it arrives together with a character the code page
  // lacks, and the whole commit is refused. Only the foreign character is reported.
  Outside.setCommitString(QString::fromUtf8("a\xC4\x80"));
  QApplication::sendEvent(&Widget, &Outside);
  QKeyEvent AltQ(QEvent::KeyPress, Qt::Key_Q, Qt::AltModifier, QStringLiteral("q"));
  QApplication::sendEvent(&Widget, &AltQ);
  // AltGr arrives as Ctrl and Alt together, so Alt may block a character only when Ctrl is not
  // held too.
  QKeyEvent AltGr(QEvent::KeyPress, Qt::Key_E, Qt::AltModifier | Qt::ControlModifier,
                  QString::fromUtf8("\xE2\x82\xAC"));
  QApplication::sendEvent(&Widget, &AltGr);
  // The first two bytes are the composed text, the last 0x80 is the euro sign typed with AltGr.
  EXPECT_EQ(Editor().Text(), "\xE9\x80\x80")
      << "composed text is typed, refused text and Alt with a letter are not, AltGr is";
  EXPECT_EQ(Refused,
            (QStringList{QString::fromUtf8("\xE4\xB8\xAD"), QString::fromUtf8("\xC4\x80")}));
}

TEST_F(OrvikWidgetTest, ScrollBarMovesTheTopLine) {
  std::string Text;
  for (int I = 0; I < 200; ++I) Text += "line " + std::to_string(I) + "\r\n";
  Editor().SetText(Text);
  Widget.Screen();
  QScrollBar* Bar = Widget.verticalScrollBar();
  EXPECT_EQ(Bar->value(), 0);
  Bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
  EXPECT_EQ(Editor().TopLine(), 1);
  Bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
  // The single step before had already moved one line, so it is taken off to get the size of the
  // page step.
  const int Page = Editor().TopLine() - 1;
  // The division drops a row that is only partly visible, so a page is the number of whole rows.
  EXPECT_EQ(Page, Widget.viewport()->height() / Editor().LineHeight());
  EXPECT_EQ(Bar->value(), Editor().TopLine());
  const QImage Screen = Widget.Screen();
  QImage Expected = Screen;
  // This writes the top line the view already has, 1 + Page, so the picture must not change.
  Editor().Perform(EDM_TOPLINE, EDM_WRITE, 1 + Page);
  EXPECT_EQ(Widget.Screen(), Expected) << "the rows show the lines from the top line";
  Bar->triggerAction(QAbstractSlider::SliderSingleStepSub);
  EXPECT_EQ(Editor().TopLine(), Page);
  EXPECT_NE(Widget.Screen(), Expected);
}

// Other programs get the platform's line end; pasted text comes back with the control's.
TEST_F(OrvikWidgetTest, ClipboardRoundTripThroughQClipboard) {
  QGuiApplication::clipboard()->clear();
  Editor().SetText("one\r\ntwo\r\n");
  // With the break counted as one position, 2 to 8 runs from the "e" of "one" through the break
  // after "two".
  Editor().SetSelection(2, 8);
#ifdef Q_OS_WIN
  const char* Copied = "e\r\ntwo\r\n";
#else
  const char* Copied = "e\ntwo\n";
#endif
  Editor().CopyToClipboard();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), Copied);
  Editor().SetSelection(0, 0);
  Editor().PasteFromClipboard();
  EXPECT_EQ(Editor().Text(), "e\r\ntwo\r\none\r\ntwo\r\n");
  QGuiApplication::clipboard()->setText(QStringLiteral("caf\u00e9\nx"));
  Editor().SetSelection(0, 0);
  Editor().PasteFromClipboard();
  // Seven bytes cover the pasted text: "caf", the é as the one byte 0xE9, CR LF and "x".
  EXPECT_EQ(Editor().Text().substr(0, 7), "caf\xe9\r\nx");
}

TEST_F(OrvikWidgetTest, FocusShowsTheCaretWhereTheSelectionEnds) {
  Editor().SetText("abc");
  Editor().SetSelection(2, 2);
  Widget.Screen();
  ASSERT_TRUE(Widget.hasFocus());
  const TCaretShape& Caret = Editor().CaretShape();
  EXPECT_TRUE(Caret.Visible);
  EXPECT_EQ(Caret.Rect.Left, Editor().TextStart() + 2 * Editor().CharWidth());
  EXPECT_EQ(Caret.Rect.Height(), Editor().LineHeight());
}

TEST(KeyMapping, QtKeysBecomeVirtualKeys) {
  // Letters and digits map to their own character codes. Backtab and the keypad's Enter share the
  // codes of Tab and Return, and 0 means that a key has no virtual key.
  const std::pair<int, std::uint16_t> Cases[] = {{Qt::Key_A, 'A'},
                                                 {Qt::Key_Z, 'Z'},
                                                 {Qt::Key_5, '5'},
                                                 {Qt::Key_F1, VK_F1},
                                                 {Qt::Key_F12, VK_F12},
                                                 {Qt::Key_Left, VK_LEFT},
                                                 {Qt::Key_PageDown, VK_NEXT},
                                                 {Qt::Key_Backtab, VK_TAB},
                                                 {Qt::Key_Enter, VK_RETURN},
                                                 {Qt::Key_Delete, VK_DELETE},
                                                 {Qt::Key_Eacute, 0},
                                                 {Qt::Key_unknown, 0}};
  for (auto [Key, Expected] : Cases) EXPECT_EQ(VirtualKeyOf(Key), Expected) << Key;
  EXPECT_EQ(ShiftStateOf(Qt::ShiftModifier | Qt::ControlModifier), ssShift | ssCtrl);
  EXPECT_EQ(ShiftStateOf(Qt::AltModifier), ssAlt);
}

TEST(KeyMapping, VirtualKeysMapBackToTheQtKeysThatGiveThem) {
  // Only this direction can be checked for each code: several Qt keys may share one code, so the
  // way from a Qt key and back need not end at the same key. Codes without a Qt key give 0 and are
  // skipped.
  for (std::uint16_t Code = 1; Code < 256; ++Code) {
    if (const int Key = QtKeyOf(Code)) {
      EXPECT_EQ(VirtualKeyOf(Key), Code) << Code;
    }
  }
  // Where two Qt keys give the same code, these lines fix which one comes back: Tab and not
  // Backtab, Return and not Enter.
  EXPECT_EQ(QtKeyOf(VK_TAB), Qt::Key_Tab);
  EXPECT_EQ(QtKeyOf(VK_RETURN), Qt::Key_Return);
  EXPECT_EQ(QtKeyOf('K'), Qt::Key_K);
  EXPECT_EQ(QtKeyOf(VK_F12), Qt::Key_F12);
  EXPECT_EQ(QtKeyOf(0xBA), 0);
}

} // namespace
