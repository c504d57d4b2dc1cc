// HTML and RTF export: the documents written for the whole text and for selections, the
// escaping of each character, the colour table, and the RTF form of a copy.
#include "editor/export.h"
#include "editor_fixture.h"
#include "paint_fixture.h"
#include "tests/environment_setting.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Html() puts the title in the place of %TITLE%. The date is the fixture's SOURCE_DATE_EPOCH:
// 86400 seconds are one day after 1970-01-01, so the expected text does not depend on the day of
// the run.
constexpr const char* HtmlHead =
    "<HTML><HEAD>\r\n"
    "<META NAME=\"Generator\" CONTENT=\"TOrvik - orvik-dev@example.org\">\r\n"
    "<TITLE>%TITLE%</TITLE>\r\n"
    "<META NAME=\"Date\" CONTENT=\"1970-01-02\">\r\n"
    "</HEAD>\r\n"
    "<BODY TEXT=\"#000000\" BGCOLOR=\"#ffffff\">\r\n"
    "<PRE><FONT FACE=\"Courier New\">\r\n";
constexpr const char* HtmlTail = "</FONT></PRE></BODY></HTML>\r\n";
// Colour 0 is black and colour 1 white, selected by \cf0 and \cb1 as text and background. RTF
// counts font sizes in half points, so \fs20 is 10 point. The blank after \cb1 ends the control
// word and is no text. Two groups are still open at the end, which is why the expected documents
// close with two braces.
constexpr const char* RtfHeadNoStyles =
    "{\\rtf1 \\deff1{\\fonttbl {\\f1 \\fnil Courier New;}}\r\n"
    "{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;}\r\n"
    "{\\f1\\fs20\\cf0\\cb1 ";

// Title goes in as it stands, so a caller passes it already escaped; 7 is the length of %TITLE%.
// Body must bring the line break of its last line, because HtmlTail starts directly with the
// closing tags.
std::string Html(const std::string& Body, const std::string& Title = "") {
  std::string Head = HtmlHead;
  Head.replace(Head.find("%TITLE%"), 7, Title);
  return Head + Body + HtmlTail;
}

// Every character is a token of its own whose value is its code; slot n has the text colour
// RGB(n, 0, 0) and the background RGB(0, n, 0).
class TByteHighlighter : public TTestHighlighter {
public:
  // The loop leaves slot 0 alone. As the map is the identity for the rest, a character's code is
  // its slot number too: '!' is 33 and gets the text colour RGB(33, 0, 0) on RGB(0, 33, 0).
  TByteHighlighter() {
    for (int V = 1; V < 256; ++V) {
      FStyleSlots[V].Defined = 1;
      FStyleSlots[V].TextColor = static_cast<std::uint32_t>(RGB(V, 0, 0));
      FStyleSlots[V].BackColor = static_cast<std::uint32_t>(RGB(0, V, 0));
      FStyleMap[V] = static_cast<std::uint8_t>(V);
    }
  }
  // The step of the stream and the reported Length agree at one character, so equal neighbours
  // still come out as separate tokens.
  std::uint8_t ScanToken(TObject*, TEdStream& Stream, std::int32_t& Length) override {
    const std::uint8_t Value = Stream.CurrentChar();
    Stream.Next();
    Length = 1;
    return Value;
  }
  TByteSet GetAnchorSet() const override { return TByteSet::All(); }
};

class ExportTest : public EditorTest {
protected:
  // The variable belongs to the whole process, so the destructor takes it back for the tests that
  // follow. The editor is a member of the base class and already exists here; the date has to be
  // picked up at the export.
  ExportTest() { SetEnvironment("SOURCE_DATE_EPOCH", "86400"); }
  ~ExportTest() override { SetEnvironment("SOURCE_DATE_EPOCH", nullptr); }

  // The selection in Format, through EDM_GETSELTEXT: the size it reports must be the size
  // it writes.
  std::string SelText(std::uint32_t Format) {
    // A null buffer asks for the size alone, which does not count the terminating zero.
    const auto Size = Send(EDM_GETSELTEXT, Format, 0);
    // The filler is not zero, so the check of the last byte proves that the terminator was really
    // written. It is then dropped from the result.
    std::string Buffer(static_cast<std::size_t>(Size) + 1, '\x7f');
    EXPECT_EQ(Send(EDM_GETSELTEXT, Format, Param(Buffer.data())), Size);
    EXPECT_EQ(Buffer.back(), '\0');
    Buffer.pop_back();
    return Buffer;
  }

  TLetterDigitHighlighter Letters;
};

// The background of the digits has no counterpart in the HTML; the RTF of the same text below does
// carry it. The last line gets a line break although the loaded text ends without one.
TEST_F(ExportTest, HtmlOfAHighlightedTextFollowsTheStyleChanges) {
  Load("ab 12\r\n<&\t");
  Editor.SetParser(1, &Letters);
  EXPECT_EQ(Save(sfHTML),
            Html("<FONT COLOR=\"#ff0000\"><B>ab</B></FONT> <FONT COLOR=\"#0000ff\">12</FONT>\r\n"
                 "&lt;&amp;&nbsp;\r\n"));
}

// The style of "word" is still open when the text ends, so its line break comes before the closing
// tags. Of the two closing FONT tags the first ends the colour and the second the page's font.
TEST_F(ExportTest, HtmlTagsNestAndTheLastOnesAreClosed) {
  Load("x 1 word");
  Editor.SetParser(1, &Letters);
  const std::string Out = Save(sfHTML);
  EXPECT_NE(Out.find("<B>word\r\n</B></FONT></FONT></PRE></BODY></HTML>\r\n"), std::string::npos)
      << Out;
  // Each closing tag closes the element opened last.
  std::vector<std::string> Open;
  // Open is a stack of element names. A name runs from behind '<' or "</" to the next blank or
  // '>': "<FONT COLOR=..." pushes FONT and "</FONT>" must find it on top. META has no closing tag
  // and is skipped.
  for (std::size_t At = Out.find('<'); At != std::string::npos; At = Out.find('<', At + 1)) {
    const std::size_t End = Out.find_first_of(" >", At);
    const bool Closing = Out[At + 1] == '/';
    const std::string Name = Out.substr(At + (Closing ? 2 : 1), End - At - (Closing ? 2 : 1));
    if (Name == "META") continue;
    if (!Closing) {
      Open.push_back(Name);
      continue;
    }
    // This has to stop the test, since back() of an empty vector is undefined.
    ASSERT_FALSE(Open.empty()) << Name << " closes nothing at " << At;
    EXPECT_EQ(Open.back(), Name) << "at " << At;
    Open.pop_back();
  }
  EXPECT_TRUE(Open.empty());
}

// The two default colours are entries 0 and 1; the letters' red becomes 2, the digits' blue 3 and
// their yellow background 4. In "\cf0  \cf3" the first blank ends the control word and the second
// is the blank of the text. A \line stands between lines, not after the last one.
TEST_F(ExportTest, RtfOfAHighlightedTextIndexesItsColourTable) {
  Load("ab 12\r\n<&\t");
  Editor.SetParser(1, &Letters);
  EXPECT_EQ(Save(sfRTF),
            "{\\rtf1 \\deff1{\\fonttbl {\\f1 \\fnil Courier New;}}\r\n"
            "{\\colortbl\\red0\\green0\\blue0;\\red255\\green255\\blue255;"
            "\\red255\\green0\\blue0;\\red0\\green0\\blue255;\\red255\\green255\\blue0;}\r\n"
            "{\\f1\\fs20\\cf0\\cb1 \\b1 \\cf2 ab\\b0 \\cf0  \\cf3 \\cb4 12\\cf0 \\cb1 \\line \r\n"
            "<&\\tab \r\n"
            "}}");
}

TEST_F(ExportTest, WithoutAHighlighterNothingButTheCharactersIsWritten) {
  Load("one\r\ntwo");
  EXPECT_EQ(Save(sfRTF), std::string(RtfHeadNoStyles) + "one\\line \r\ntwo\r\n}}");
  EXPECT_EQ(Save(sfHTML), Html("one\r\ntwo\r\n"));
}

// The writers themselves: the editor's text holds no control characters but tab and CR.
TEST(ExportWriters, EachCharacterIsEscapedForHtmlAndRtf) {
  struct Case {
    char Ch;
    const char* Html;
    const char* Rtf;
  };
  // RTF keeps the byte itself as two lowercase hex digits, while HTML writes a decimal code point:
  // 0xE9 is \'e9 in one and &#233; in the other. An empty string means that the character is
  // dropped, so "[]" is expected.
  const Case Cases[] = {
      {'<', "&lt;", "<"},
      {'>', "&gt;", ">"},
      {'&', "&amp;", "&"},
      {'"', "&quot;", "\""},
      {'\t', "&nbsp;", "\\tab "},
      {'\xA0', "&nbsp;", "\\'a0"},
      {'\xE9', "&#233;", "\\'e9"},
      // The code page's characters from 0x80 on as their Unicode code points; the bytes it
      // leaves without a character as the replacement character.
      {'\x80', "&#8364;", "\\'80"},
      {'\x81', "&#65533;", "\\'81"},
      {'\x85', "&#8230;", "\\'85"},
      {'\x99', "&#8482;", "\\'99"},
      {'\x9F', "&#376;", "\\'9f"},
      {'\xFF', "&#255;", "\\'ff"},
      {'\x01', "", "\\'01"},
      {'\f', "", "\\page "},
      {'\r', "", "\\line "},
      {'\0', "", ""},
      {'\'', "'", "\\'27"},
      {'\\', "\\", "\\\\"},
      {'{', "{", "\\{"},
      {'}', "}", "\\}"},
      {'a', "a", "a"},
  };
  const TStyleSlots Slots = DefaultStyleSlots();
  const TStyleMap Map{};
  // The look is given the addresses of Slots and Map, so both have to live as long as the writers
  // that use it.
  const TExportLook Look{&Slots, &Map, "Courier New", 10, clBlack, clWhite};
  auto Written = [&](auto&& Write) {
    TMemoryStream Stream;
    {
      TBufferedWriter Out(Stream);
      Write(Out);
      // The characters have to leave the buffer before the stream's memory is read below.
      Out.Flush();
    }
    return std::string(reinterpret_cast<const char*>(Stream.Memory()),
                       static_cast<std::size_t>(Stream.Size()));
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(static_cast<int>(static_cast<unsigned char>(C.Ch)));
    // The array has no terminator and its length is passed as 3, so the case of '\0' reaches the
    // writers like the others.
    const char Text[] = {'[', C.Ch, ']'};
    // Once without styles and once with a style of 0 for the three characters, borrowed from the
    // zeroed map: both ways must write the same. Part() alone adds neither head nor tail.
    for (const std::uint8_t* Styles : {static_cast<const std::uint8_t*>(nullptr), Map.data()}) {
      const TExportPart Part{Text, 3, Styles};
      EXPECT_EQ(Written([&](TBufferedWriter& Out) { THtmlExport(Look, Out).Part(Part); }),
                std::string("[") + C.Html + "]\r\n");
      EXPECT_EQ(Written([&](TBufferedWriter& Out) { TRtfExport(Look, Out).Part(Part); }),
                std::string("[") + C.Rtf + "]\r\n");
    }
  }
}

// 300 does not fit into one byte, so a length or run counted in a byte would cut the line.
TEST_F(ExportTest, ALongLineWithoutStylesIsExportedWhole) {
  const std::string Line(300, 'x');
  Load(Line);
  EXPECT_EQ(Save(sfHTML), Html(Line + "\r\n"));
  EXPECT_EQ(Save(sfRTF), std::string(RtfHeadNoStyles) + Line + "\r\n}}");
}

TEST_F(ExportTest, ASelectionInsideLinesWritesExactlyItsCharacters) {
  Load("first line\r\nsecond\r\nthird line");
  // The editor counts a line break as one character: "second" starts at 11 and "third" at 18, so 6
  // to 20 runs from "line" to "th".
  Select(6, 20);
  EXPECT_EQ(SelText(sfbHTML), Html("line\r\nsecond\r\nth\r\n"));
  EXPECT_EQ(SelText(sfbRTF),
            std::string(RtfHeadNoStyles) + "line\\line \r\nsecond\\line \r\nth\r\n}}");
  // The same range with the caret at its front. As plain text it gets no line break at the end,
  // unlike the HTML and RTF above.
  Select(20, 6);
  EXPECT_EQ(SelText(sfbCRLF), "line\r\nsecond\r\nth");
  EXPECT_EQ(Editor.SelStart(), 6) << "exporting keeps the selection";
}

TEST_F(ExportTest, ASelectionOfWholeLinesEndsWithTheLastOfThem) {
  Load("a\r\nb\r\nc");
  // Offset 4 lies just behind the line break of "b". The line that begins there contributes no
  // empty line to the page.
  Select(0, 4);
  EXPECT_EQ(SelText(sfbHTML), Html("a\r\nb\r\n"));
  // An empty selection leaves head and tail with nothing between them, not even a line break.
  Select(2, 2);
  EXPECT_EQ(SelText(sfbHTML), Html(""));
}

// What is escaped depends on the format: braces and backslash pass unchanged into the HTML
// attribute, and quote and angle brackets pass unchanged into the RTF font table.
TEST_F(ExportTest, TitleAndFontFaceCannotAddMarkup) {
  Load("x");
  Editor.SetDocumentTitle("<script>x</script>&\".pas");
  Editor.SetFont("Mono\"><B>{\\x}", 10);
  const std::string Out = Save(sfHTML);
  EXPECT_NE(Out.find("<TITLE>&lt;script&gt;x&lt;/script&gt;&amp;&quot;.pas</TITLE>"),
            std::string::npos)
      << Out;
  EXPECT_NE(Out.find("<FONT FACE=\"Mono&quot;&gt;&lt;B&gt;{\\x}\">"), std::string::npos) << Out;
  EXPECT_NE(Save(sfRTF).find("{\\fonttbl {\\f1 \\fnil Mono\"><B>\\{\\\\x\\};}}\r\n"),
            std::string::npos);
}

TEST_F(ExportTest, TheTitleIsTheFileNameWithTitleAsFilename) {
  const std::string Name = ::testing::TempDir() + "orvik_export_title.txt";
  Load("x");
  Editor.SetOptions(Editor.Options() | (1u << orvTitleAsFilename));
  // Written first so that there is a file to load; loading it is what makes its name the title.
  // The name is expected unescaped, so the temporary path must hold none of the characters HTML
  // escapes.
  Editor.SaveToFile(Name);
  Editor.SetSaveFormat(sfTEXT);
  Editor.LoadFromFile(Name);
  EXPECT_EQ(Editor.DocumentTitle(), Name);
  EXPECT_NE(Save(sfHTML).find("<TITLE>" + Name + "</TITLE>"), std::string::npos);
  std::remove(Name.c_str());
}

// Slots 1 to 127 fill the table with their two colours each; later colours are not in it.
TEST_F(ExportTest, TheRtfColourTableStopsAt256Entries) {
  TByteHighlighter Bytes;
  // The two default colours and 127 slots of two make 256 entries. Slot n has its text colour at
  // 2n and its background at 2n + 1, so '!' (33) uses 66 and 67. 0xC8 is slot 200, beyond the
  // table, and falls back to colours 0 and 1.
  Load("!\xC8!");
  Editor.SetParser(1, &Bytes);
  const std::string Out = Save(sfRTF);
  std::size_t Entries = 0;
  for (std::size_t At = Out.find("\\red"); At != std::string::npos; At = Out.find("\\red", At + 1))
    ++Entries;
  EXPECT_EQ(Entries, 256u);
  EXPECT_NE(Out.find("\\red0\\green127\\blue0;}"), std::string::npos) << "the last entry";
  EXPECT_NE(Out.find("{\\f1\\fs20\\cf0\\cb1 \\cf66 \\cb67 !\\cf0 \\cb1 \\'c8\\cf66 \\cb67 !\r\n}}"),
            std::string::npos)
      << Out.substr(Out.size() - 80);
}

// A text of many equal lines is written in batches; each line after the first must come out
// as the second line of a short text. Its '#' looks like the line break before it, so a batch
// that began in a look of its own would change the look there.
TEST_F(ExportTest, ALargeTextWrittenInBatchesReadsAsOneWriterWritesIt) {
  struct TLineBreakLook : TByteHighlighter {
    TLineBreakLook() { FStyleMap['#'] = '\r'; }
  } Bytes;
  const std::string Line = "#x<&{\\}\t\xE9 12\r\n";
  const auto Export = [&](std::size_t Lines, TSaveFormat Format) {
    std::string Text;
    for (std::size_t I = 0; I < Lines; ++I) Text += Line;
    Load(Text);
    Editor.SetParser(1, &Bytes);
    return Save(Format);
  };
  for (const TSaveFormat Format : {sfHTML, sfRTF}) {
    const std::string One = Export(1, Format);
    const std::string Two = Export(2, Format);
    // What follows the last line: the tags of its look closed and the page's end.
    const std::size_t Tail =
        Format == sfHTML
            ? One.size() - One.rfind("\r\n", One.size() - std::strlen(HtmlTail) - 1) - 2
            : 2;
    // The second document is longer by exactly what one more line adds. The first line cannot
    // serve as the pattern, because it starts from the page's look and not from that of a line
    // break.
    const std::string Later = Two.substr(One.size() - Tail, Two.size() - One.size());
    // 60000 lines of 14 bytes are 840,000 bytes of source text.
    constexpr std::size_t Many = 60000;
    std::string Expected = One.substr(0, One.size() - Tail);
    for (std::size_t I = 1; I < Many; ++I) Expected += Later;
    Expected += One.substr(One.size() - Tail);
    // Compared inside EXPECT_TRUE so that a failure does not print two huge documents.
    EXPECT_TRUE(Export(Many, Format) == Expected) << "format " << Format;
  }
}

TEST_F(ExportTest, CopyPutsTheRtfOfTheSelectionBesideTheText) {
  Load("ab 12\r\nxy");
  Editor.SetParser(1, &Letters);
  // The text has 8 characters, with the line break counted as one, so a caret at 9 reaches to its
  // end.
  Select(1, 9);
  const std::string Rtf = SelText(sfbRTF);
  Editor.CopyToClipboard();
  TMemoryClipboard& Clipboard = Host.MemoryClipboard();
  // The explicit length keeps the terminating zero, which is part of the clipboard block.
  EXPECT_EQ(Clipboard.GetBlock(CF_TEXT), std::string("b 12\r\nxy\0", 9));
  EXPECT_EQ(Clipboard.GetBlock(RegisterClipboardFormat("Rich Text Format")), Rtf + '\0');
  // The selection starts inside a word, yet "b" keeps the look of the whole word "ab".
  EXPECT_NE(
      Rtf.find("\\b1 \\cf2 b\\b0 \\cf0  \\cf3 \\cb4 12\\cf0 \\cb1 \\line \r\n\\b1 \\cf2 xy\r\n}}"),
      std::string::npos)
      << Rtf;
  EXPECT_EQ(Clipboard.FormatCount(), 2);
}

} // namespace
