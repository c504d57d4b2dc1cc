// The Qt clipboard: 8-bit text and RTF blocks through QClipboard and back.
#include "qt/qt_clipboard.h"
#include "qt/windows1252.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace orvik;

namespace {
// Plain text reaches other programs with the platform's line end.
std::string PlatformText(const std::string& CrLfText) {
#ifdef Q_OS_WIN
  return CrLfText;
#else
  // Reads the bytes as Latin-1 and returns UTF-8, so it gives back the same bytes for ASCII text
  // only; "ab\r\ncd" becomes "ab\ncd".
  QString Text = QString::fromLatin1(CrLfText);
  return Text.replace("\r\n", "\n").toStdString();
#endif
}

class QtClipboardTest : public ::testing::Test {
protected:
  // The clipboard belongs to the application and outlives a test, so what the previous test put
  // there is dropped first.
  void SetUp() override { QGuiApplication::clipboard()->clear(); }

  TQtClipboard Clipboard;
  UINT Rtf = RegisterClipboardFormat(CF_RTF_NAME);
};
} // namespace

TEST_F(QtClipboardTest, TextOfEveryNonNulByteRoundTrips) {
  std::string Text;
  for (int Byte = 1; Byte < 256; ++Byte) Text += static_cast<char>(Byte);
  // The block ends with its NUL, which is why byte 0 is left out of the loop. Bytes 10 and 13 are
  // not neighbours here, so there is no line end to convert and the text must return unchanged on
  // each platform.
  Text += '\0';
  Clipboard.PutBlock(CF_TEXT, Text);
  EXPECT_TRUE(Clipboard.HasFormat(CF_TEXT));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), Text);
  EXPECT_EQ(QGuiApplication::clipboard()->text().size(), 255);
  // The bytes start at 1, so byte 0x80 stands at index 0x7F. It is the euro sign in Windows-1252,
  // where Latin-1 would give U+0080.
  EXPECT_EQ(QGuiApplication::clipboard()->text()[0x80 - 1], QChar(0x20AC));
}

TEST_F(QtClipboardTest, RtfTravelsAsTextRtfAndUnderItsWindowsName) {
  const std::string Document = "{\\rtf1 \\deff1{\\fonttbl {\\f1 \\fnil Courier;}}\r\n\\'e9}}";
  // The NUL belongs to the block only: GetBlock returns it, while the text/rtf data that other
  // programs read must not contain it.
  Clipboard.PutBlock(Rtf, Document + '\0');
  EXPECT_EQ(Clipboard.GetBlock(Rtf), Document + '\0');
  const QMimeData* Data = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(Data, nullptr);
  EXPECT_EQ(Data->data("text/rtf").toStdString(), Document);
  EXPECT_TRUE(Data->hasFormat("application/x-qt-windows-mime;value=\"Rich Text Format\""));
  EXPECT_FALSE(Clipboard.HasFormat(CF_TEXT));
}

TEST_F(QtClipboardTest, CopyBracketsKeepBothFormatsAndClearDropsThem) {
  Clipboard.Open();
  Clipboard.Clear();
  Clipboard.PutBlock(CF_TEXT, std::string("ab\r\ncd\0", 7));
  Clipboard.Close();
  Clipboard.Open();
  // The second bracket does not call Clear, so the RTF joins the text of the first bracket instead
  // of replacing it.
  Clipboard.PutBlock(Rtf, "{\\rtf1 ab\\line }");
  EXPECT_TRUE(Clipboard.HasFormat(Rtf));
  Clipboard.Close();

  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), PlatformText("ab\r\ncd"));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), PlatformText("ab\r\ncd") + '\0');
  // The block was put without a NUL and is read back with one: 16 characters and the terminator
  // make 17.
  EXPECT_EQ(Clipboard.GetBlock(Rtf), std::string("{\\rtf1 ab\\line }\0", 17));

  Clipboard.Clear();
  EXPECT_FALSE(Clipboard.HasFormat(CF_TEXT));
  EXPECT_FALSE(Clipboard.HasFormat(Rtf));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), "");
}

TEST_F(QtClipboardTest, ReadsTextOthersPutAndStopsBlocksAtTheirNul) {
  QGuiApplication::clipboard()->setText(QString::fromUtf8("caf\xC3\xA9 \xE2\x82\xAC"));
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), std::string("caf\xE9 \x80\0", 7));
  // A character outside the code page refuses the whole text instead of becoming '?'.
  QGuiApplication::clipboard()->setText(QString::fromUtf8("caf\xC3\xA9 \xC4\x80 \xF0\x9F\x98\x80"));
  try {
    Clipboard.GetBlock(CF_TEXT);
    ADD_FAILURE() << "the text was taken";
  } catch (const ECharactersRefused& Refused) {
    // Only the first character outside the code page is named; the emoji after it is not reported.
    EXPECT_EQ(Refused.Characters(), QString::fromUtf8("\xC4\x80"));
  }

  // Text after the first NUL is dropped, so "here" reaches neither the clipboard nor a later
  // GetBlock.
  Clipboard.PutBlock(CF_TEXT, std::string("cut\0here", 8));
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "cut");
  Clipboard.PutBlock(RegisterClipboardFormat("Orvik private format"), "x");
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), std::string("cut\0", 4));
  // No format was registered under this number, so the block is dropped without an exception.
  Clipboard.PutBlock(0x7777, "ignored");
  EXPECT_FALSE(Clipboard.HasFormat(0x7777));
}
