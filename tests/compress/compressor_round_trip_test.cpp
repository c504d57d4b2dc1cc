// Round trips of both methods over a table of inputs, and how the streams are left.
#include "compressor_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Packs a table of inputs with both methods and checks that unpacking restores each one and that
// the header holds the right tag and size. The table is combined with the methods into one named
// test per pair. The remaining tests drive streams that hold other data around the container, to
// pin down where reading and writing start and stop, and check which method cmAdvise ends up
// using.
struct TRoundTripCase {
  const char* Name;
  TBytes Input;
};

std::vector<TRoundTripCase> RoundTripCases() {
  TBytes Runs;
  // Run lengths grow by 97 from 100 to 100 + 39 * 97 = 3883, each with its own byte value.
  for (int I = 0; I < 40; I++) Runs.insert(Runs.end(), 100 + I * 97, static_cast<std::uint8_t>(I));
  TBytes Mixed = GeneratedText(50000);
  TBytes Noise = RandomBytes(20000);
  // The noise covers offsets 20000 to 40000, so it crosses the fast method's block boundary at
  // 32768.
  Mixed.insert(Mixed.begin() + 20000, Noise.begin(), Noise.end());
  return {{"Empty", {}},
          {"OneByte", {'x'}},
          {"ShortText", {'a', 'b', 'c', 'a', 'b', 'c', 'a', 'b', 'c', 'd'}},
          {"Runs", Runs},
          {"Exactly32768", GeneratedText(32768)},
          {"Exactly65536", GeneratedText(65536, 3)},
          {"Incompressible", RandomBytes(100000)},
          {"Text", GeneratedText(300000)},
          {"TextWithNoise", Mixed},
          {"Zeros", Repeated(200000, 0)}};
}

class CompressorRoundTrip
    : public ::testing::TestWithParam<std::tuple<TRoundTripCase, std::uint8_t>> {};

TEST_P(CompressorRoundTrip, DecompressGivesBackTheInputAndTheHeaderDescribesIt) {
  const auto& [Case, Method] = GetParam();
  TBytes Packed = Pack(Case.Input, Method);
  ASSERT_GE(Packed.size(), ContainerHeaderSize);
  // The tag is stored low byte first: 0x21, 0x48, 0x5A, 0x4C give 0x4C5A4821. The top byte is
  // widened to unsigned first, as shifting it as an int could reach the sign bit.
  std::uint32_t Tag =
      Packed[0] | (Packed[1] << 8) | (Packed[2] << 16) | (std::uint32_t{Packed[3]} << 24);
  EXPECT_EQ(Tag, Method == cmLZH ? LzhContainerTag : KHContainerTag);
  EXPECT_EQ(SizeField(Packed), static_cast<std::int32_t>(Case.Input.size()));
  EXPECT_EQ(Unpack(Packed), Case.Input);
}

INSTANTIATE_TEST_SUITE_P(Inputs, CompressorRoundTrip,
                         ::testing::Combine(::testing::ValuesIn(RoundTripCases()),
                                            ::testing::Values(cmLZH, cmKH)),
                         [](const auto& Info) {
                           // GoogleTest needs unique names made of letters, digits and
                           // underscores, so a Name in the table must have no spaces or
                           // punctuation.
                           return std::string(std::get<0>(Info.param).Name) +
                                  (std::get<1>(Info.param) == cmLZH ? "_LZH" : "_KH");
                         });

TEST(CompressorStreams, WorkFromTheCurrentPositionsAndLeaveBothAfterTheirData) {
  TBytes Input = GeneratedText(70000);
  for (std::uint8_t Method : {cmLZH, cmKH}) {
    TMemoryStream In, Packed;
    Load(In, Input);
    Packed.WriteBuffer("prefix", 6);
    TCompressor C;
    C.StreamMode = true;
    C.Method = Method;
    C.InputStream = &In;
    C.OutputStream = &Packed;
    std::int32_t Written = C.Compress();
    EXPECT_EQ(In.Position(), In.Size());
    EXPECT_EQ(Packed.Position(), 6 + Written);
    // Bytes after the container reveal a decoder that reads ahead, because its final position
    // would lie beyond 6 + Written.
    Packed.WriteBuffer("suffix", 6);

    TMemoryStream Out;
    Out.WriteBuffer("head", 4);
    Packed.SetPosition(6);
    C.InputStream = &Packed;
    C.OutputStream = &Out;
    EXPECT_EQ(C.Decompress(), static_cast<std::int32_t>(Input.size()));
    EXPECT_EQ(Packed.Position(), 6 + Written) << "reads no further than its data";
    EXPECT_EQ(TBytes(Out.Memory() + 4, Out.Memory() + Out.Size()), Input);
  }
}

TEST(CompressorStreams, LzhContainerAtTheEndOfAStreamDecodesAfterAPrefix) {
  TBytes Input = GeneratedText(5000);
  TBytes Packed = Pack(Input, cmLZH);
  TMemoryStream In, Out;
  In.WriteBuffer("xy", 2);
  In.WriteBuffer(Packed.data(), static_cast<std::int64_t>(Packed.size()));
  // Decoding starts behind the two foreign bytes. Nothing follows the container, so the decoder
  // must manage without any bytes after the last code.
  In.SetPosition(2);
  TCompressor C;
  C.StreamMode = true;
  C.InputStream = &In;
  C.OutputStream = &Out;
  EXPECT_EQ(C.Decompress(), 5000);
  EXPECT_EQ(Contents(Out), Input);
  EXPECT_EQ(In.Position(), In.Size());
}

TEST(CompressorStreams, AdviseMethodPicksTheFastMethodForLargeCompressibleInput) {
  TBytes Large = GeneratedText(200000);
  TBytes Packed = Pack(Large, cmAdvise);
  // The first byte is the low byte of the tag, 0x57 for the fast method and 0x21 for LZH.
  EXPECT_EQ(Packed[0], 0x57);
  EXPECT_EQ(Unpack(Packed), Large);
  TBytes Small = GeneratedText(1000);
  EXPECT_EQ(Pack(Small, cmAdvise)[0], 0x21);
}

} // namespace
