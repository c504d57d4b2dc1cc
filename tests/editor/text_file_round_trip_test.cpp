// A file read into the editor and written back in the form it was read in gives its bytes
// back, whenever reading it changed nothing.
#include "editor/fast_memory_stream.h"
#include "editor/orvik.h"
#include "runtime/text_file_format.h"

#include <gtest/gtest.h>
#include <random>

using namespace orvik;

namespace {

std::string RoundTrip(const std::string& Bytes, TDecodedText& Decoded) {
  Decoded = DecodeTextFile(Bytes, TLineEnd::CRLF);
  TOrvik Editor(nullptr);
  TFastMemoryStream Stream(Decoded.Text);
  Editor.LoadFromStream(Stream);
  TMemoryStream Unix;
  Editor.SetSaveFormat(sfUNIX);
  Editor.SaveToStream(Unix);
  return EncodeTextFile(std::string_view(reinterpret_cast<const char*>(Unix.Memory()),
                                         static_cast<std::size_t>(Unix.Size())),
                        Decoded.Format, Decoded.CodePage);
}

TEST(TextFileRoundTrip, RandomFilesComeBackByteForByte) {
  // Pieces that stress the line-end pairing, the code-page conversion and the long lines.
  const std::vector<std::string> Pieces = {"a",
                                           "\xC3\xA9",
                                           "\xE2\x82\xAC",
                                           "\r\n",
                                           "\n",
                                           "\r",
                                           "\n\r",
                                           "\t",
                                           "\xE9",
                                           "\xE4\xB8\xAD",
                                           std::string(1, '\0'),
                                           "\xEF\xBB\xBF",
                                           std::string(3000, 'x')};
  std::mt19937 Random(18);
  int Checked = 0;
  for (int Round = 0; Round < 3000; ++Round) {
    std::string Bytes;
    const int Length = static_cast<int>(Random() % 12);
    // Most files keep to one line-end form so that many of them must come back exactly.
    const std::size_t LineEnd = 3 + Random() % 4;
    for (int I = 0; I < Length; ++I) {
      std::size_t Piece = Random() % Pieces.size();
      if (Piece >= 3 && Piece <= 6) Piece = LineEnd;
      Bytes += Pieces[Piece];
    }
    TDecodedText Decoded;
    const std::string Written = RoundTrip(Bytes, Decoded);
    if (Decoded.MixedLineEnds || Decoded.ChangedBytes > 0) continue;
    ++Checked;
    ASSERT_EQ(Written, Bytes) << "round " << Round;
  }
  EXPECT_GT(Checked, 1000) << "the generator must give files that loading does not change";
}

TEST(TextFileRoundTrip, MixedLineEndsBecomeTheFirstForm) {
  TDecodedText Decoded;
  EXPECT_EQ(RoundTrip("a\nb\r\nc\rd\n\re", Decoded), "a\nb\nc\nd\ne");
  EXPECT_TRUE(Decoded.MixedLineEnds);
}

} // namespace
