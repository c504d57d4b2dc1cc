// TInputStream: the window, stepping back, positions and the line history.
#include "lexer/input_stream.h"
#include "runtime/exceptions.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <limits>

using namespace orvik;

namespace {

// A memory stream that counts how often it is read, to see window reloads.
class CountingStream : public TMemoryStream {
public:
  // The count goes up before the base class reads, so a read at the end that yields nothing counts
  // as well.
  std::int64_t Read(void* Buffer, std::int64_t Count) override {
    ++Reads;
    return TMemoryStream::Read(Buffer, Count);
  }
  int Reads = 0;
};

// The letters repeat after 26, so neighbours differ and a position that is off by one shows:
// offset 959 holds 'x', 960 'y' and 1024 'k'.
std::string Pattern(std::size_t N) {
  std::string S(N, '\0');
  for (std::size_t I = 0; I < N; ++I) S[I] = static_cast<char>('a' + I % 26);
  return S;
}

// The rewind matters because a TInputStream starts at the stream's current position, which after
// writing is the end.
void Load(CountingStream& S, const std::string& Text) {
  S.WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
  S.SetPosition(0);
}

} // namespace

TEST(InputStream, EmptyStreamIsAtEndAtOnce) {
  TMemoryStream S;
  TInputStream In(S);
  EXPECT_EQ(In.yychar(), 255);
  EXPECT_TRUE(In.yyeof());
  // With nothing to read, neither a step forward nor a step back may move the position from 0.
  In.yyadvance();
  EXPECT_EQ(In.GetPosition(), 0);
  In.yyretard();
  EXPECT_EQ(In.GetPosition(), 0);
}

TEST(InputStream, ReadsEveryCharacterAcrossWindowReloads) {
  std::string Text = Pattern(5000);
  CountingStream S;
  Load(S, Text);
  TInputStream In(S);
  std::string Back;
  while (!In.yyeof()) {
    Back += static_cast<char>(In.yychar());
    In.yyadvance();
  }
  EXPECT_EQ(Back, Text);
  EXPECT_EQ(In.yychar(), 255);
  In.yyadvance();
  EXPECT_EQ(In.GetPosition(), 5000);
}

TEST(InputStream, AdvancingFromTheLastWindowByteKeepsLookBehind) {
  std::string Text = Pattern(3000);
  CountingStream S;
  Load(S, Text);
  TInputStream In(S);
  // Offset 1023 is the last byte of the first window. The count is taken after this call, so that
  // only the step to 1024 is measured.
  In.SetPosition(1023);
  int Reads = S.Reads;
  In.yyadvance();
  EXPECT_EQ(S.Reads, Reads + 1);
  EXPECT_EQ(In.GetPosition(), 1024);
  EXPECT_EQ(In.yychar(), static_cast<std::uint8_t>(Text[1024]));
  // 64 characters of look-behind are there without a reload.
  Reads = S.Reads;
  for (int I = 0; I < 64; ++I) In.yyretard();
  EXPECT_EQ(In.GetPosition(), 960);
  EXPECT_EQ(In.yychar(), static_cast<std::uint8_t>(Text[960]));
  EXPECT_EQ(S.Reads, Reads);
  // One more step back leaves the window and reloads it around the new position.
  In.yyretard();
  EXPECT_EQ(S.Reads, Reads + 1);
  EXPECT_EQ(In.yychar(), static_cast<std::uint8_t>(Text[959]));
}

TEST(InputStream, SetPositionReloadsOnlyOutsideTheWindow) {
  std::string Text = Pattern(4000);
  CountingStream S;
  Load(S, Text);
  TInputStream In(S);
  // The constructor has already filled the window by now, so the baseline includes that first
  // read.
  int Reads = S.Reads;
  In.SetPosition(0);
  In.SetPosition(500);
  EXPECT_EQ(S.Reads, Reads);
  EXPECT_EQ(In.yychar(), static_cast<std::uint8_t>(Text[500]));
  In.SetPosition(3000);
  EXPECT_EQ(S.Reads, Reads + 1);
  EXPECT_EQ(In.yychar(), static_cast<std::uint8_t>(Text[3000]));
  In.SetPosition(30);
  EXPECT_EQ(In.yychar(), static_cast<std::uint8_t>(Text[30]));
  In.SetPosition(9999);
  EXPECT_TRUE(In.yyeof());
  EXPECT_EQ(In.yychar(), 255);
}

TEST(InputStream, DataByte255ReadsAsEndOfInput) {
  CountingStream S;
  // The literal is in two pieces because a hex escape takes as many hex digits as follow, and 'b'
  // is one: "\xFFb" would be a single escape.
  Load(S, std::string("a\xFF"
                      "b"));
  TInputStream In(S);
  In.yyadvance();
  EXPECT_EQ(In.yychar(), 255);
  // A yychar of 255 does not prove the end of input; yyeof tells the two cases apart.
  EXPECT_FALSE(In.yyeof());
}

TEST(InputStream, AttachStartsAtTheStreamPosition) {
  CountingStream S;
  Load(S, "0123456789");
  S.SetPosition(4);
  TInputStream In(S);
  EXPECT_EQ(In.GetPosition(), 4);
  EXPECT_EQ(In.yychar(), '4');
  EXPECT_EQ(In.yysize(), 10);
}

TEST(InputStream, LineHistoryKeepsCompletedLinesAndTheCurrentOne) {
  auto In = TInputStream::CreateFromText("x\r\nab\r\ncd", "text");
  // The first character is already current when tracking starts and is not recorded, so 'x' is
  // absent below. The loop stops with 'd', at offset 8, current but not passed, yet 'd' is in the
  // history.
  In->SetTrackLines(true);
  while (In->GetPosition() < 8) In->yyadvance();
  EXPECT_EQ(In->RecentLines(), "\r\r\r\r"
                               "ab\r"
                               "cd\r");
  EXPECT_EQ(In->FileName(), "text");
}

TEST(InputStream, SteppingBackDoesNotRecordCharactersTwice) {
  auto In = TInputStream::CreateFromText("abcdef\r", "");
  In->SetTrackLines(true);
  for (int I = 0; I < 4; ++I) In->yyadvance();
  In->yyretard();
  In->yyretard();
  // The position goes 0 to 4, back to 2 and on to 5. The characters at 3 and 4 are met again
  // without being added; 'f' at 5 is new.
  for (int I = 0; I < 3; ++I) In->yyadvance();
  EXPECT_EQ(In->RecentLines(), std::string(5, '\r') + "bcdef\r");
}

TEST(InputStream, HistoryWrapsAfterSixLines) {
  // The leading CR is the character that goes unrecorded. Eight lines follow, and the six newest,
  // 3 to 8, remain.
  auto In = TInputStream::CreateFromText("\r1\r2\r3\r4\r5\r6\r7\r8", "");
  In->SetTrackLines(true);
  while (!In->yyeof()) In->yyadvance();
  EXPECT_EQ(In->RecentLines(), "3\r4\r5\r6\r7\r8\r");
}

TEST(InputStream, LinesWithBareLfAccumulate) {
  // An LF neither ends a history line nor is stored in it, so the three letters join into one line
  // after five empty ones.
  auto In = TInputStream::CreateFromText("_a\nb\nc", "");
  In->SetTrackLines(true);
  while (!In->yyeof()) In->yyadvance();
  EXPECT_EQ(In->RecentLines(), std::string(5, '\r') + "abc\r");
}

TEST(InputStream, CreateFromFileExpandsTheNameAndFailsForMissingFiles) {
  auto Dir = std::filesystem::temp_directory_path();
  auto Name = (Dir / "orvik_input_stream.txt").string();
  {
    TFileStream F(Name, fmCreate);
    F.WriteBuffer("ok", 2);
  }
  auto Old = std::filesystem::current_path();
  // The bare name resolves only from this directory. The old one is put back before the checks.
  std::filesystem::current_path(Dir);
  auto In = TInputStream::CreateFromFile("orvik_input_stream.txt");
  std::filesystem::current_path(Old);
  EXPECT_EQ(In->FileName(), Name);
  EXPECT_EQ(In->yychar(), 'o');
  std::filesystem::remove(Name);
  EXPECT_THROW(TInputStream::CreateFromFile(Name), EFOpenError);
}

namespace {

// A stream of Length zero bytes that holds no memory for them.
class ZeroStream : public TStream {
public:
  explicit ZeroStream(std::int64_t Length) : FLength(Length) {}
  std::int64_t Read(void* Buffer, std::int64_t Count) override {
    // The lower bound of 0 covers a position beyond the end, which Seek does not prevent.
    const std::int64_t N = std::clamp<std::int64_t>(FLength - FPosition, 0, Count);
    std::memset(Buffer, 0, static_cast<std::size_t>(N));
    FPosition += N;
    return N;
  }
  std::int64_t Write(const void*, std::int64_t) override { return 0; }
  std::int64_t Seek(std::int64_t Offset, TSeekOrigin Origin) override {
    FPosition = (Origin == soFromBeginning ? 0
                 : Origin == soFromEnd     ? FLength
                                           : FPosition) +
                Offset;
    return FPosition;
  }

private:
  std::int64_t FLength;
  std::int64_t FPosition = 0;
};

} // namespace

TEST(InputStream, PositionsReachTheEndOfTheLongestInputAndLongerOnesAreRefused) {
  constexpr std::int64_t Longest = std::numeric_limits<std::int32_t>::max();
  ZeroStream Edge(Longest);
  TInputStream In(Edge);
  // The last byte is at Longest - 1, one step from here; the second step reaches the end position,
  // 2147483647, the largest a 32-bit position can hold.
  In.SetPosition(static_cast<std::int32_t>(Longest - 2));
  In.yyadvance();
  EXPECT_EQ(In.yychar(), 0);
  In.yyadvance();
  EXPECT_TRUE(In.yyeof());
  EXPECT_EQ(In.yychar(), 255);
  EXPECT_EQ(In.GetPosition(), Longest);

  for (std::int64_t Length : {Longest + 1, std::int64_t{3} << 30}) {
    ZeroStream Long(Length);
    // The braces make this a temporary; with parentheses the statement would declare a variable
    // named Long.
    EXPECT_THROW(TInputStream{Long}, EReadError) << Length;
  }
}
