// The LZH method's exact code stream, recorded from the published algorithm, and its tree.
#include "compress/lzh_huffman_tree.h"
#include "compressor_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

TBytes Payload(const TBytes& Container) {
  return TBytes(Container.begin() + 8, Container.end());
}

TBytes Text(const std::string& S) {
  return TBytes(S.begin(), S.end());
}

TEST(LzhFormat, EmptyInputWritesTheHeaderAlone) {
  TBytes Packed = Pack({}, cmLZH);
  EXPECT_EQ(Packed, (TBytes{0x21, 0x48, 0x5A, 0x4C, 0, 0, 0, 0}));
  EXPECT_TRUE(Unpack(Packed).empty());
}

struct TRecordedCase {
  const char* Name;
  TBytes Input;
  TBytes Code;
};

TEST(LzhFormat, ShortInputsGiveTheRecordedCode) {
  const TRecordedCase Cases[] = {
      {"sentence",
       Text("the quick brown fox jumps over the lazy dog; the quick brown fox jumps again."),
       {0x00, 0xfa, 0x7c, 0x75, 0x9f, 0xd0, 0x1f, 0xaf, 0xbf, 0xef, 0x85, 0xee, 0xff,
        0x7e, 0xc0, 0xff, 0x56, 0xfe, 0x57, 0x40, 0x96, 0xfe, 0xd8, 0x1f, 0x9f, 0xe7,
        0xfe, 0xaa, 0xc0, 0x58, 0x77, 0x71, 0xc1, 0xef, 0xc7, 0xb4, 0x18, 0x16, 0x9f,
        0x85, 0x7f, 0x9f, 0x1f, 0x00, 0x2c, 0xaa, 0xa6, 0x99, 0x7f, 0x71, 0xba}},
      {"one byte", Text("a"), {0xf6, 0x80}},
      // Zeros reach into the part of the ring that is not filled with blanks.
      {"ten zeros", TBytes(10, 0), {0xc6, 0x49, 0x00, 0x00}},
      {"zeros between",
       Text(std::string("ab\0\0\0ab\0\0\0", 10)),
       {0xf6, 0xfb, 0xb1, 0x98, 0x78, 0x23, 0x80, 0x80}},
  };
  for (const TRecordedCase& Case : Cases) {
    TBytes Packed = Pack(Case.Input, cmLZH);
    EXPECT_EQ(Payload(Packed), Case.Code) << Case.Name;
    EXPECT_EQ(Unpack(Packed), Case.Input) << Case.Name;
  }
}

TEST(LzhFormat, LargerInputsGiveTheRecordedCode) {
  // Blanks match the ring's initial contents; the text is long enough for the tree to be
  // rebuilt several times.
  TBytes Blanks(5000, ' ');
  Blanks.insert(Blanks.end(), 100, 0);
  Blanks.insert(Blanks.end(), 70, ' ');
  struct TFingerprintCase {
    const char* Name;
    TBytes Input;
    std::size_t CodeSize;
    std::uint64_t CodeFingerprint;
  } Cases[] = {
      {"blanks", Blanks, 141, 0xdb8d41ffdc151da7ull},
      {"text", GeneratedText(300000), 63890, 0xf4c96c0262552433ull},
      {"random", RandomBytes(70000), 70157, 0x40c42f7deca562a0ull},
  };
  for (const auto& Case : Cases) {
    TBytes Code = Payload(Pack(Case.Input, cmLZH));
    EXPECT_EQ(Code.size(), Case.CodeSize) << Case.Name;
    EXPECT_EQ(Fingerprint(Code), Case.CodeFingerprint) << Case.Name;
  }
}

TEST(LzhHuffmanTree, CodesLongerThan16BitsDecodeToTheirSymbols) {
  // Eight symbols with counts in Fibonacci proportion and a rare one of the others drive
  // the rare leaves deeper than 16 levels.
  double Weights[8];
  double A = 1, B = 1.618, Total = 0;
  for (double& W : Weights) {
    W = A;
    Total += A;
    double Next = A + B;
    A = B;
    B = Next;
  }
  TLzhHuffmanTree Encoder, Decoder;
  std::uint32_t State = 1;
  int Longest = 0;
  for (int Draw = 0; Draw < 200000; Draw++) {
    State = State * 1664525u + 1013904223u;
    int Symbol = 8 + static_cast<int>(State >> 8) % 290;
    if (Draw % 5000 != 0) {
      double X = (State >> 8) / 16777216.0 * Total;
      Symbol = 0;
      while (Symbol < 7 && X > Weights[Symbol]) X -= Weights[Symbol++];
    }
    TLzhCode Code = Encoder.CodeOf(Symbol);
    Longest = std::max(Longest, Code.Length);
    int Bit = Code.Length;
    int Decoded = Decoder.DecodeSymbol([&] { return (Code.Bits >> --Bit) & 1; });
    ASSERT_EQ(Decoded, Symbol) << "draw " << Draw;
    ASSERT_EQ(Bit, 0);
    Encoder.Update(Symbol);
    Decoder.Update(Symbol);
  }
  EXPECT_GT(Longest, 16);
}

} // namespace
