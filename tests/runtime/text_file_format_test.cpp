// Text files: the encoding, line ends and changed bytes found in a file, and the bytes its
// text is written back as.
#include "runtime/text_file_format.h"

#include <gtest/gtest.h>

using namespace orvik;

namespace {

// Checks both directions of text file handling by tables: DecodeTextFile finds encoding, mark and
// line ends in raw bytes, and EncodeTextFile turns text back into bytes. Each decode row gives the
// file's bytes and the complete expected result. Decoding keeps the line ends in the text as
// found, whereas encoding takes LF as the line break and writes the format's line end for it.
struct TDecodeCase {
  const char* Name;
  std::string Bytes;
  std::string Text;
  TTextEncoding Encoding;
  // True only when the mark was taken off the text; a mark before bytes that are not UTF-8 stays
  // in Text and leaves this false.
  bool ByteOrderMark;
  TLineEnd LineEnd;
  bool Mixed;
  // Counts control characters that loading would change, though Text still holds them. In
  // "a\0b\x01\tc\x1F" these are 0x00, 0x01 and 0x1F; the tab does not count, which gives 3.
  std::int64_t Changed;
  // The encoding of Text, as opposed to that of the file. A UTF-8 file whose characters fit
  // Windows-1252 is converted to it; one character outside, such as U+4E2D, keeps the whole text
  // in UTF-8.
  TTextEncoding CodePage;
  // Stray bytes in a text still taken as UTF-8. Eight good characters carry one stray byte, giving
  // 1; with two stray bytes the file is read as Windows-1252 and the count is 0.
  std::int64_t Invalid;
};

using enum TTextEncoding;
using enum TLineEnd;

// Some literals are split before a letter such as "e" because a hex escape takes in the hex digits
// that follow it: "\x9Fe" would be one escape, not two characters.
const TDecodeCase DecodeCases[] = {
    {"empty file, default line end", "", "", UTF8, false, LF, false, 0, Windows1252, 0},
    {"CR LF", "a\r\nb\r\n", "a\r\nb\r\n", UTF8, false, CRLF, false, 0, Windows1252, 0},
    {"LF", "a\nb\n", "a\nb\n", UTF8, false, LF, false, 0, Windows1252, 0},
    {"CR", "a\rb", "a\rb", UTF8, false, CR, false, 0, Windows1252, 0},
    {"LF CR", "a\n\rb\n\r", "a\n\rb\n\r", UTF8, false, LFCR, false, 0, Windows1252, 0},
    {"two LF are two line ends", "a\n\nb", "a\n\nb", UTF8, false, LF, false, 0, Windows1252, 0},
    {"CR LF then LF: mixed", "a\r\nb\nc", "a\r\nb\nc", UTF8, false, CRLF, true, 0, Windows1252, 0},
    {"CR LF CR: a CR LF then a CR", "a\r\n\rb", "a\r\n\rb", UTF8, false, CRLF, true, 0, Windows1252,
     0},
    {"control characters loading changes", std::string("a\0b\x01\tc\x1F", 7),
     std::string("a\0b\x01\tc\x1F", 7), UTF8, false, LF, false, 3, Windows1252, 0},
    {"UTF-8 within the code page",
     "Gr\xC3\xBC\xC3\x9F"
     "e \xE2\x82\xAC\n",
     "Gr\xFC\xDF"
     "e \x80\n",
     UTF8, false, LF, false, 0, Windows1252, 0},
    {"byte-order mark kept apart", "\xEF\xBB\xBFx\r\n", "x\r\n", UTF8, true, CRLF, false, 0,
     Windows1252, 0},
    {"a character outside the code page: UTF-8 kept",
     "a\xE4\xB8\xAD"
     "b\xF0\x9F\x98\x80\xC3\xA9",
     "a\xE4\xB8\xAD"
     "b\xF0\x9F\x98\x80\xC3\xA9",
     UTF8, false, LF, false, 0, UTF8, 0},
    {"UTF-8 kept after its byte-order mark", "\xEF\xBB\xBF\xCE\xA9\n", "\xCE\xA9\n", UTF8, true, LF,
     false, 0, UTF8, 0},
    {"the unassigned 0x81 is U+0081", "\xC2\x81", "\x81", UTF8, false, LF, false, 0, Windows1252,
     0},
    {"U+0085 is not in the code page", "\xC2\x85", "\xC2\x85", UTF8, false, LF, false, 0, UTF8, 0},
    {"not UTF-8: Windows-1252 as it is", "caf\xE9\r\n", "caf\xE9\r\n", Windows1252, false, CRLF,
     false, 0, Windows1252, 0},
    {"overlong form", "\xC0\xAF", "\xC0\xAF", Windows1252, false, LF, false, 0, Windows1252, 0},
    {"surrogate", "\xED\xA0\x80", "\xED\xA0\x80", Windows1252, false, LF, false, 0, Windows1252, 0},
    {"above U+10FFFF", "\xF4\x90\x80\x80", "\xF4\x90\x80\x80", Windows1252, false, LF, false, 0,
     Windows1252, 0},
    {"sequence cut at the end", "ab\xE2\x82", "ab\xE2\x82", Windows1252, false, LF, false, 0,
     Windows1252, 0},
    {"a mark before text that is not UTF-8 stays text", "\xEF\xBB\xBF\xE9", "\xEF\xBB\xBF\xE9",
     Windows1252, false, LF, false, 0, Windows1252, 0},
    {"past the eight-byte steps", "0123456789abcdef\xC3\xA9\x02", "0123456789abcdef\xE9\x02", UTF8,
     false, LF, false, 1, Windows1252, 0},
    {"mostly UTF-8: one stray byte among eight characters kept as it is",
     "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7\xCE\xB8 caf\xE9",
     "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7\xCE\xB8 caf\xE9", UTF8, false, LF,
     false, 0, UTF8, 1},
    {"too few characters for two stray bytes: Windows-1252",
     "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7\xCE\xB8 \xE9\xE9",
     "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB6\xCE\xB7\xCE\xB8 \xE9\xE9", Windows1252,
     false, LF, false, 0, Windows1252, 0},
};

TEST(TextFileFormat, DecodesEncodingLineEndsAndChanges) {
  for (const TDecodeCase& C : DecodeCases) {
    const TDecodedText D = DecodeTextFile(C.Bytes, LF);
    EXPECT_EQ(D.Text, C.Text) << C.Name;
    EXPECT_EQ(D.Format.Encoding, C.Encoding) << C.Name;
    EXPECT_EQ(D.Format.ByteOrderMark, C.ByteOrderMark) << C.Name;
    EXPECT_EQ(D.Format.LineEnd, C.LineEnd) << C.Name;
    EXPECT_EQ(D.MixedLineEnds, C.Mixed) << C.Name;
    EXPECT_EQ(D.ChangedBytes, C.Changed) << C.Name;
    EXPECT_EQ(D.CodePage, C.CodePage) << C.Name;
    EXPECT_EQ(D.InvalidBytes, C.Invalid) << C.Name;
  }
  // The rows above pass LF throughout, so only this line shows that a text without line ends takes
  // the default it was given.
  EXPECT_EQ(DecodeTextFile("no line end", CRLF).Format.LineEnd, CRLF);
}

TEST(TextFileFormat, EncodesLineEndsAndCharacters) {
  struct TCase {
    std::string Text;
    TTextFileFormat Format;
    std::string Bytes;
    // The encoding Text is held in; rows that leave it out mean Windows-1252, where 0x80 is the
    // euro sign and becomes E2 82 AC in UTF-8.
    TTextEncoding CodePage = Windows1252;
  };
  // The mark is written for UTF-8 even when the text is empty, and is left out for Windows-1252
  // although the flag is set.
  const TCase Cases[] = {
      {"a\nb\n", {CRLF, UTF8, false}, "a\r\nb\r\n"},
      {"a\nb\n", {LF, UTF8, false}, "a\nb\n"},
      {"a\nb", {CR, UTF8, false}, "a\rb"},
      {"a\nb", {LFCR, UTF8, false}, "a\n\rb"},
      {"Gr\xFC\xDF"
       "e \x80\x81\n",
       {CRLF, UTF8, false},
       "Gr\xC3\xBC\xC3\x9F"
       "e \xE2\x82\xAC\xC2\x81\r\n"},
      {"Gr\xFC\xDF"
       "e",
       {LF, Windows1252, false},
       "Gr\xFC\xDF"
       "e"},
      {"x", {CRLF, UTF8, true}, "\xEF\xBB\xBFx"},
      {"", {CRLF, UTF8, true}, "\xEF\xBB\xBF"},
      {"", {CRLF, Windows1252, true}, ""},
      // A CR is text: only LF stands for a line break.
      {"a\rb\r\n", {CRLF, Windows1252, false}, "a\rb\r\r\n"},
      {"0123456789abcdef\xE9", {LF, UTF8, false}, "0123456789abcdef\xC3\xA9"},
      // A UTF-8 text is written as its bytes, ill-formed ones too.
      {"\xCE\xA9\xE9\n", {CRLF, UTF8, false}, "\xCE\xA9\xE9\r\n", UTF8},
      {"\xCE\xA9\n", {LF, UTF8, true}, "\xEF\xBB\xBF\xCE\xA9\n", UTF8},
  };
  for (const TCase& C : Cases)
    EXPECT_EQ(EncodeTextFile(C.Text, C.Format, C.CodePage), C.Bytes)
        << C.Text << " as " << LineEndName(C.Format.LineEnd) << ", " << EncodingName(C.Format);
}

TEST(TextFileFormat, PiecesAppendAsTheWholeEncodes) {
  const TTextFileFormat Format{CRLF, UTF8, true};
  // Cut in twos this gives "ab", E9 LF, "cd" and LF 80, so both line breaks and non-ASCII bytes
  // fall at different places in a piece.
  const std::string Whole = "ab\xE9\ncd\n\x80";
  // The mark goes in once, ahead of the pieces: AppendFileBytes adds none, or it would recur in
  // the middle of the file.
  std::string Pieces(ByteOrderMarkOf(Format));
  for (std::size_t At = 0; At < Whole.size(); At += 2)
    AppendFileBytes(Pieces, std::string_view(Whole).substr(At, 2), Format, Windows1252);
  EXPECT_EQ(Pieces, EncodeTextFile(Whole, Format, Windows1252));
  EXPECT_TRUE(ByteOrderMarkOf({CRLF, Windows1252, true}).empty());
}

TEST(TextFileFormat, NamesForTheStatusBar) {
  // LineEndName is compared as a C string; EXPECT_EQ on two pointers would compare addresses.
  EXPECT_STREQ(LineEndName(CRLF), "CR LF");
  EXPECT_STREQ(LineEndName(LFCR), "LF CR");
  EXPECT_EQ(EncodingName({LF, UTF8, true}), "UTF-8 BOM");
  EXPECT_EQ(EncodingName({LF, Windows1252, false}), "Windows-1252");
}

} // namespace
