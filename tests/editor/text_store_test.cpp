// The editor's text: loading with every line-end kind, over-long lines, the line messages, saving.
#include "editor/fast_memory_stream.h"
#include "editor_fixture.h"
#include "runtime/exceptions.h"
#include "runtime/sysutils.h"
#include "tests/runtime/file_test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Drives the editor through its messages and methods and compares the stored text, the answers and
// the saved bytes. Inside the editor a line break is a single "\r", so offsets and TextLength
// count it as one character, while text handed out usually has "\r\n" and is longer. Most tests
// load a text, select or edit, then check; those on files use names in the temporary directory and
// delete them when they pass.
std::string TempPath(const std::string& Name) {
  return (std::filesystem::temp_directory_path() / ("orvik_editor_" + Name)).string();
}

class TextStoreTest : public EditorTest {};

TEST_F(TextStoreTest, EmptyTextHasNoNodesButOneLineForTheEditMessages) {
  EXPECT_EQ(Editor.FirstLine(), nullptr);
  EXPECT_EQ(Editor.Lines().Count(), 0);
  EXPECT_EQ(Send(EM_GETLINECOUNT), 1);
  EXPECT_EQ(Editor.Text(), "");
  TLinePos Hit = Editor.FindLine(0);
  EXPECT_EQ(Hit.Node, nullptr);
  EXPECT_EQ(Hit.Line, 0);
  EXPECT_EQ(Send(EM_LINEINDEX, 0), -1);
}

TEST_F(TextStoreTest, SixByteCrLfFileRoundTripsInBothSaveFormats) {
  Load("a\r\nb\r\n");
  ExpectListIsSound(Editor);
  ASSERT_EQ(Editor.LineCount(), 2);
  EXPECT_EQ(std::string(Editor.FirstLine()->Text), "a\r");
  EXPECT_EQ(std::string(Editor.FirstLine()->Next->Text), "b\r");
  // Six bytes in the file, but each "\r\n" is stored as one character: "a\rb\r" has 4.
  EXPECT_EQ(Editor.TextLength(), 4);
  EXPECT_EQ(Editor.Lines().Count(), 2);
  // The empty last line after the final break.
  EXPECT_EQ(Send(EM_LINEFROMCHAR, 4), 2);
  EXPECT_EQ(Send(EM_LINEINDEX, 2), 4);
  Select(4, 4);
  // Column and line count from 1 here, while the line messages count from 0: offset 4 is column 1
  // of the third line, which EM_LINEFROMCHAR calls 2.
  EXPECT_EQ(Editor.CaretPos(), (TPoint{1, 3}));
  EXPECT_EQ(Save(sfTEXT), "a\r\nb\r\n");
  EXPECT_EQ(Save(sfUNIX), "a\nb\n");
  EXPECT_FALSE(Editor.Modified());
}

TEST_F(TextStoreTest, EveryLineEndKindIsStoredAsCR) {
  struct Case {
    const char* Name;
    std::string File;
    std::string Stored;
  };
  // "\n\r" is one break but "\n\n" and "\r\r" are two. The control-character case passes its
  // length because the literal contains a NUL; the NUL and \x01 are stored as "." and the tab
  // stays.
  const Case Cases[] = {
      {"LF only", "one\ntwo\nthree", "one\rtwo\rthree"},
      {"LF CR", "one\n\rtwo\n\r", "one\rtwo\r"},
      {"CR only", "one\rtwo\r", "one\rtwo\r"},
      {"lone LF at the end", "one\r\ntwo\n", "one\rtwo\r"},
      {"mixed", "a\r\n\r\nb\n\nc\r\rd", "a\r\rb\r\rc\r\rd"},
      {"control characters", std::string("x\0y\x01\tz", 6), "x.y.\tz"},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Name);
    Load(C.File);
    ExpectListIsSound(Editor);
    EXPECT_EQ(StoredText(Editor), C.Stored);
  }
}

TEST_F(TextStoreTest, LfCrPairsAcrossEveryPieceBoundaryStayOneBreak) {
  // Lines of 7 characters plus LF CR, so that pairs straddle the 8192-byte pieces at
  // several phases.
  std::string File, Stored;
  // A line takes 9 bytes, so the boundaries at 8192, 16384, 24576 and 32768 fall 2, 4, 6 and 8
  // bytes into a line. The last one separates "\n" from its "\r", which must not become a second
  // break.
  for (int I = 0; I < 4000; ++I) {
    File += "abcdefg\n\r";
    Stored += "abcdefg\r";
  }
  Load(File);
  ExpectListIsSound(Editor);
  EXPECT_EQ(StoredText(Editor), Stored);
  EXPECT_EQ(Editor.LineCount(), 4000);
}

TEST_F(TextStoreTest, LongLineIsStoredInSegmentsAndCountedAndSavedAsOneLine) {
  std::string Line(5000, 'x');
  Load(Line);
  ExpectListIsSound(Editor);
  // 5000 characters are split into 2049 + 2049 + 902. Only a node's text ending in a break ends a
  // line, so the three nodes count as one.
  ASSERT_EQ(Editor.LineList().NodeCount(), 3);
  EXPECT_EQ(Editor.LineCount(), 1);
  const TLineNode* Node = Editor.FirstLine();
  EXPECT_EQ(Node->Len, 2049);
  EXPECT_EQ(Node->Next->Len, 2049);
  EXPECT_EQ(Node->Next->Next->Len, 902);
  EXPECT_EQ(Editor.Lines().Count(), 1);
  EXPECT_EQ(Save(sfTEXT), Line);
}

TEST_F(TextStoreTest, LineMessagesAnswerFromTheLineList) {
  Load("ab\r\n\r\ncde\r\nf");
  const std::int32_t Starts[] = {0, 3, 4, 8};
  for (int Line = 0; Line < 4; ++Line)
    EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(Line)), Starts[Line]);
  // No empty last line without a final break.
  EXPECT_EQ(Send(EM_LINEINDEX, 4), -1);
  // EM_LINELENGTH takes a character offset, not a line number: 4 is the start of "cde", and the
  // break is not counted.
  EXPECT_EQ(Send(EM_LINELENGTH, 4), 3);
  EXPECT_EQ(Send(EM_LINELENGTH, 9), 1);
  Select(5, 5);
  // -1 asks for the line with the caret, which is at 5, inside the line that starts at 4.
  EXPECT_EQ(Send(EM_LINEINDEX, static_cast<WPARAM>(-1)), 4);
}

TEST_F(TextStoreTest, GetTextCopiesAsMuchAsTheBufferHolds) {
  Load("ab\r\ncd");
  char Buffer[5] = {'#', '#', '#', '#', '#'};
  // The buffer size includes the closing NUL, so 5 bytes hold four characters of "ab\r\ncd". With
  // a size of 1 there is room for the NUL alone.
  EXPECT_EQ(Send(WM_GETTEXT, 5, Param(Buffer)), 4);
  EXPECT_EQ(std::string(Buffer, 5), std::string("ab\r\n\0", 5));
  EXPECT_EQ(Send(WM_GETTEXTLENGTH), 6);
  EXPECT_EQ(Send(WM_GETTEXT, 0, Param(Buffer)), 0);
  EXPECT_EQ(Send(WM_GETTEXT, 5, 0), 0);
  char One[1] = {'#'};
  EXPECT_EQ(Send(WM_GETTEXT, 1, Param(One)), 0);
  EXPECT_EQ(One[0], '\0');
}

TEST_F(TextStoreTest, GetLineCopiesAtMostTheBufferSize) {
  Load("0123456789\r\nx");
  char Buffer[16] = {};
  std::uint16_t Size = 4;
  // EM_GETLINE reads the buffer's capacity from its first 16-bit word, which has to be set before
  // every call and is then overwritten by the text.
  std::memcpy(Buffer, &Size, sizeof(Size));
  EXPECT_EQ(Send(EM_GETLINE, 0, Param(Buffer)), 4);
  EXPECT_EQ(std::string(Buffer, 4), "0123");
  EXPECT_EQ(Send(EM_GETLINE, 7, Param(Buffer)), 0);
}

TEST_F(TextStoreTest, SetTextLoadsUpToTheNulAndIsNotAnEdit) {
  Send(WM_SETTEXT, 0, Param("first\r\nsecond"));
  EXPECT_EQ(Editor.Text(), "first\r\nsecond");
  EXPECT_FALSE(Editor.Modified());
  EXPECT_FALSE(Send(EM_CANUNDO));
  Send(WM_SETTEXT, 0, 0);
  EXPECT_EQ(Editor.TextLength(), 0);
}

TEST_F(TextStoreTest, StreamOutWritesTheSelectionInEachForm) {
  Load("one\r\ntwo\r\nthree");
  // Offsets 2 to 6 of the stored "one\rtwo\rthree" are "e\rtw": 4 characters, or 5 when the break
  // is written as "\r\n".
  Select(2, 6);
  struct Case {
    std::uint32_t Format;
    std::string Expected;
  };
  for (const Case& C : {Case{0, "e\rtw"}, Case{sfbCRLF, "e\r\ntw"}, Case{sfbUNIX, "e\ntw"}}) {
    TMemoryStream Out;
    // The message carries a plain number, so the pointer is converted to TStream* first; the
    // receiver can no longer adjust it.
    Send(EDM_STREAMOUT, C.Format, Param(static_cast<TStream*>(&Out)));
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(Out.Memory()), Out.Size()), C.Expected);
    EXPECT_EQ(Send(EDM_GETSELTEXT, C.Format, 0), static_cast<LRESULT>(C.Expected.size()));
  }
  EXPECT_EQ(Editor.SelText(), "e\r\ntw");
}

TEST_F(TextStoreTest, StreamInInsertsInPlaceOfTheSelection) {
  Load("abc");
  Select(1, 2);
  TMemoryStream In;
  In.WriteBuffer("X\r\nY\0Z", 6);
  In.SetPosition(0);
  // With the explicit length all 6 bytes are read and the NUL is stored as ".". The 5 stored
  // characters go in at 1, so the caret ends at 6. Without the flag, below, reading stops at the
  // NUL.
  Send(EDM_STREAMIN, StreamInExplicitLength, Param(static_cast<TStream*>(&In)));
  EXPECT_EQ(StoredText(Editor), "aX\rY.Zc");
  EXPECT_EQ(Editor.CaretOffset(), 6);
  In.SetPosition(0);
  Select(0, 0);
  Send(EDM_STREAMIN, 0, Param(static_cast<TStream*>(&In)));
  EXPECT_EQ(StoredText(Editor), "X\rYaX\rY.Zc");
}

TEST_F(TextStoreTest, NulEndsPastedText) {
  Load("ab");
  Select(1, 1);
  Editor.ReplaceSel("x\0y");
  EXPECT_EQ(StoredText(Editor), "axb");
}

TEST_F(TextStoreTest, StylesGoInAndOutLineByLine) {
  Load("ab\r\ncde\r\nf");
  // One byte per stored character, breaks included: 3 for "ab\r", 4 for "cde\r" and 1 for "f".
  const std::uint8_t In[] = {1, 2, 3, 4, 5, 6, 7, 8};
  Send(EDM_SETSTYLES, 0, Param(In));
  std::uint8_t Out[8] = {};
  Send(EDM_GETSTYLES, 0, Param(Out));
  EXPECT_EQ(std::vector<std::uint8_t>(Out, Out + 8), std::vector<std::uint8_t>(In, In + 8));
  // First and last line, counted from 0, so this asks for the second line alone.
  std::int32_t Second[2] = {1, 1};
  std::uint8_t Line[4] = {};
  Send(EDM_GETSTYLES, reinterpret_cast<WPARAM>(Second), Param(Line));
  EXPECT_EQ(std::vector<std::uint8_t>(Line, Line + 4), (std::vector<std::uint8_t>{4, 5, 6, 7}));
  // Typing into a line drops its styles; the others keep theirs.
  Select(5, 5);
  Editor.ReplaceSel("x");
  std::uint8_t After[9] = {};
  Send(EDM_GETSTYLES, 0, Param(After));
  // The second line is now "cdxe\r", so five zeros stand between the untouched styles of its
  // neighbours.
  EXPECT_EQ(std::vector<std::uint8_t>(After, After + 9),
            (std::vector<std::uint8_t>{1, 2, 3, 0, 0, 0, 0, 0, 8}));
  Editor.ClearAllStyles();
  EXPECT_EQ(Editor.FirstLine()->Styles, 0u);
  EXPECT_EQ(Editor.RescanFrom(), Editor.FirstLine());
}

TEST_F(TextStoreTest, RescanFromIsReadAndWrittenByMessage) {
  Load("a\r\nb");
  TLineNode* Second = Editor.FirstLine()->Next;
  Send(EDM_RESCANFROM, EDM_WRITE, Param(Second));
  EXPECT_EQ(Send(EDM_RESCANFROM), Param(Second));
}

TEST_F(TextStoreTest, ChangedFiresOnChangeOnlyForPendingReasons) {
  int Calls = 0;
  Editor.OnChange = [&](TObject* Sender) {
    EXPECT_EQ(Sender, &Editor);
    ++Calls;
  };
  Editor.Changed();
  EXPECT_EQ(Calls, 0);
  Send(EM_REPLACESEL, 0, Param("abc"));
  EXPECT_EQ(Calls, 1);
  EXPECT_EQ(Editor.ChangeFlags(), 0u);
  // While updates are locked the change stays pending, and unlocking delivers it in one call.
  Send(EDM_LOCKUPDATE, EDM_WRITE, 1);
  Send(EM_REPLACESEL, 0, Param("d"));
  EXPECT_EQ(Calls, 1);
  Send(EDM_LOCKUPDATE, EDM_WRITE, 0);
  EXPECT_EQ(Calls, 2);
}

TEST_F(TextStoreTest, MissingFileRaisesAndLeavesTheText) {
  Load("kept");
  std::string Name = TempPath("missing.txt");
  DeleteFile(Name);
  try {
    Editor.LoadFromFile(Name);
    FAIL() << "loaded a missing file";
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(), "File '" + Name + "' cannot be opened for reading");
  }
  EXPECT_EQ(Editor.Text(), "kept");
}

TEST_F(TextStoreTest, FileOfTwoGigabytesIsRefusedWithoutTouchingTheText) {
  std::string Name = TempPath("huge.txt");
  { std::ofstream Out(Name, std::ios::binary); }
  std::error_code Error;
  // 2^31 bytes is one more than a signed 32-bit length can hold. Resizing usually needs no disk
  // space for the contents; where it fails, the test is skipped.
  std::filesystem::resize_file(Name, std::uintmax_t{1} << 31, Error);
  if (Error) GTEST_SKIP() << "cannot make a sparse file here";
  Load("kept");
  try {
    Editor.LoadFromFile(Name);
    FAIL() << "loaded a file of 2 GiB";
  } catch (const EFOpenError& E) {
    EXPECT_EQ(E.Message(), "File '" + Name + "' is too large to be edited (2 GiB or more)");
  }
  EXPECT_EQ(Editor.Text(), "kept");
  DeleteFile(Name);
}

TEST_F(TextStoreTest, FilesLoadAndSaveThroughTheirNames) {
  std::string Name = TempPath("round.txt");
  {
    std::ofstream Out(Name, std::ios::binary);
    Out << "x\ny\n";
  }
  Editor.SetOptions(Editor.Options() | (1u << orvTitleAsFilename));
  Editor.LoadFromFile(Name);
  EXPECT_EQ(Editor.DocumentTitle(), Name);
  Editor.SaveToFile(Name);
  std::ifstream In(Name, std::ios::binary);
  std::string Saved((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  // The file was read with "\n" but comes back with "\r\n", since saving does not keep the form
  // that was loaded.
  EXPECT_EQ(Saved, "x\r\ny\r\n");
  DeleteFile(Name);
}

TEST(FastMemoryStream, ReadsUpToTheNulAndRefusesWrites) {
  // The size is found by looking for the NUL, so "def" is not part of the stream, and a null
  // pointer gives an empty one.
  TFastMemoryStream S("abc\0def");
  EXPECT_EQ(S.Size(), 3);
  try {
    S.Write("x", 1);
    FAIL();
  } catch (const EStreamError& E) {
    EXPECT_EQ(E.Message(), "Cannot write to a read-only stream");
  }
  TFastMemoryStream Empty(nullptr);
  EXPECT_EQ(Empty.Size(), 0);
}

} // namespace
