// Damaged containers are rejected with the compressor's messages, never read out of bounds.
#include "compress/kh_block.h"
#include "compressor_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Feeds altered containers to UnpackError and compares the exact message that comes back. Some
// tests pack generated text and then change its header, cut its end or set a bit; the block tests
// build a payload by hand with Blocks and wrap it with Container. An empty result means that
// nothing was raised, so a test expecting a message fails on it.
const std::string KHMismatch =
    "Compressor (decompression Compressor/KH) : Original and compressed sizes do not match !";
const std::string LzhMismatch =
    "Compressor (LZH decompression) : Original and compressed sizes do not match !";
const std::string StreamReadError = "Compressor : Error reading from input stream !";

// Works on its own copy, which must hold at least 8 bytes, and writes the low 32 bits of Size to
// bytes 4 to 7, low byte first: 99999 gives 9F 86 01 00 and -1 gives FF FF FF FF.
TBytes WithSize(TBytes Container, std::int64_t Size) {
  for (int I = 0; I < 4; I++)
    Container[4 + I] = static_cast<std::uint8_t>(static_cast<std::uint64_t>(Size) >> (8 * I));
  return Container;
}

TEST(CompressorDamage, UnknownTagHasNoValidHeader) {
  TBytes Packed = Pack(GeneratedText(100), cmKH);
  Packed[3] = 'X';
  EXPECT_EQ(UnpackError(Packed),
            "Compressor decompression : input stream contains no valid header !");
  // Two bytes cannot fill the 8-byte header, so this is a read error and not a bad tag.
  EXPECT_EQ(UnpackError({0x57, 0x52}), StreamReadError);
}

TEST(CompressorDamage, AlteredSizeRaisesTheSizeMismatchOfItsMethod) {
  TBytes Input = GeneratedText(100000);
  // 100000 is 3 x 32768 + 1696. Moving the size by 32768 keeps that remainder, so comparing the
  // length of the last block alone would not notice it.
  for (std::int64_t Size : {100001, 99999, 100000 + 32768, 100000 - 32768, 1, 0, -1, 0x7FFFFFFF})
    EXPECT_EQ(UnpackError(WithSize(Pack(Input, cmKH), Size)), KHMismatch) << Size;
  // The LZH code has no end mark: a raised size runs out of code, a negative one is no size.
  for (std::int64_t Size : {100001, 100000 + 32768, -1, 0x7FFFFFFF})
    EXPECT_EQ(UnpackError(WithSize(Pack(Input, cmLZH), Size)), LzhMismatch) << Size;
}

// A lowered size reads as a shorter container followed by other bytes: its decoding is the
// start of the original, unless the code stops inside a match or in nonzero padding bits.
TEST(CompressorDamage, LoweredLzhSizeGivesThePrefixOrTheSizeMismatch) {
  TBytes Input = GeneratedText(100000);
  TBytes Packed = Pack(Input, cmLZH);
  for (std::int64_t Size : {99999, 100000 - 32768, 1, 0}) {
    SCOPED_TRACE(Size);
    const TBytes Damaged = WithSize(Packed, Size);
    const std::string Error = UnpackError(Damaged);
    // Both outcomes are accepted, but an error must be the LZH mismatch. Without one the container
    // is unpacked again, since UnpackError drops the bytes.
    if (!Error.empty()) {
      EXPECT_EQ(Error, LzhMismatch);
      continue;
    }
    EXPECT_EQ(Unpack(Damaged), TBytes(Input.begin(), Input.begin() + Size));
  }
}

TEST(CompressorDamage, TruncatedInputIsRejected) {
  TBytes Input = GeneratedText(70000);
  for (std::uint8_t Method : {cmLZH, cmKH}) {
    TBytes Packed = Pack(Input, Method);
    // 6 cuts into the header, 9 leaves a single byte after it, and the last value loses only the
    // final byte.
    for (std::size_t Keep :
         {std::size_t{6}, std::size_t{9}, std::size_t{500}, Packed.size() / 2, Packed.size() - 1}) {
      TBytes Cut(Packed.begin(), Packed.begin() + static_cast<std::ptrdiff_t>(Keep));
      std::string Expected = Keep < 8 || Method == cmKH ? StreamReadError : LzhMismatch;
      EXPECT_EQ(UnpackError(Cut), Expected) << int(Method) << " " << Keep;
    }
  }
}

TEST(CompressorDamage, LzhCodeWithNonzeroPaddingBitsIsRejected) {
  TBytes Packed = Pack(GeneratedText(1000), cmLZH);
  // The lowest bit of the last byte must be zero padding for this input; if it belonged to the
  // code, the test would check something else.
  Packed.back() |= 1;
  EXPECT_EQ(UnpackError(Packed), LzhMismatch);
}

// Each block starts with its type byte and has no length prefix; the loop below adds that.
struct TDamagedBlockCase {
  const char* Name;
  std::vector<TBytes> Blocks;
  std::string Message;
};

TEST(CompressorDamage, DamagedFastBlocksAreRejected) {
  const std::string Prefix = "Compressor (decompression Compressor/KH) : ";
  TBytes FullStored(KHMaxBlockLength, 'a');
  FullStored[0] = KHStoredBlock;
  // A zero control word marks sixteen literals, so the next byte belongs to a second control word.
  TBytes SixteenLiterals{KHCompressedBlock, 0, 0};
  SixteenLiterals.insert(SixteenLiterals.end(), 16, 'q');
  // Control bits are taken from the high end, a set bit for a copy or run: FF 80 marks nine items.
  // Each run here yields 4095 bytes, so nine make 36855, over the limit of 32768.
  TBytes NineRuns{KHCompressedBlock, 0xFF, 0x80};
  for (int I = 0; I < 9; I++) NineRuns.insert(NineRuns.end(), {0, 0x0F, 0xEF, 'r'});
  // FF 00 marks eight runs and eight literals: 8 x 4095 + 8 = 32768, a full block. One more byte
  // must fail.
  TBytes EightRunsAndLiterals{KHCompressedBlock, 0xFF, 0x00};
  for (int I = 0; I < 8; I++)
    EightRunsAndLiterals.insert(EightRunsAndLiterals.end(), {0, 0x0F, 0xEF, 'r'});
  // The second group's control word follows the eight literals: a ninth literal.
  EightRunsAndLiterals.insert(EightRunsAndLiterals.end(),
                              {'l', 'l', 'l', 'l', 'l', 'l', 'l', 'l', 0x00, 0x00, 'l'});
  TBytes TooLong(KHMaxBlockLength + 1, 'b');
  // Written with its length by hand, because Blocks would store the true one.
  TBytes Declared{0x10, 0x00, KHCompressedBlock}; // announces 16 bytes, gives 1

  const TDamagedBlockCase Cases[] = {
      {"copy before the first byte",
       {{KHCompressedBlock, 0x80, 0x00, 0x00, 0x13}},
       Prefix + "Copy item reaches before the start of its block !"},
      {"copy reaching further back than the block",
       {{KHCompressedBlock, 0x40, 0x00, 'a', 0x00, 0x20}},
       Prefix + "Copy item reaches before the start of its block !"},
      {"copy into the previous block",
       {FullStored, {KHCompressedBlock, 0x80, 0x00, 0x00, 0x10}},
       Prefix + "Copy item reaches before the start of its block !"},
      {"half a copy item",
       {{KHCompressedBlock, 0x80, 0x00, 0x01}},
       Prefix + "Item runs past the end of its block !"},
      {"three quarters of a run item",
       {{KHCompressedBlock, 0x80, 0x00, 0x00, 0x00, 0x05}},
       Prefix + "Item runs past the end of its block !"},
      {"half a control word",
       {{KHCompressedBlock, 0x00}},
       Prefix + "Item runs past the end of its block !"},
      {"half of the second control word",
       {[&] {
         TBytes B = SixteenLiterals;
         // One byte of a two-byte control word.
         B.push_back(0x80);
         return B;
       }()},
       Prefix + "Item runs past the end of its block !"},
      {"runs beyond 32768 bytes", {NineRuns}, Prefix + "Block decodes to more than 32768 bytes !"},
      {"a literal beyond 32768 bytes",
       {EightRunsAndLiterals},
       Prefix + "Block decodes to more than 32768 bytes !"},
      {"block longer than a stored full block", {TooLong}, Prefix + "Block length out of range !"},
      {"unknown block type", {{65, 0, 0, 'x'}}, Prefix + "Unknown block type !"},
  };
  for (const TDamagedBlockCase& Case : Cases) {
    TBytes Payload;
    for (const TBytes& Block : Case.Blocks) {
      TBytes One = Blocks({Block});
      Payload.insert(Payload.end(), One.begin(), One.end());
    }
    // The declared 40000 is above the 36855 bytes of the nine runs, so the block limit has to stop
    // them and not the container size.
    EXPECT_EQ(UnpackError(Container(KHContainerTag, 40000, Payload)), Case.Message) << Case.Name;
  }
  EXPECT_EQ(UnpackError(Container(KHContainerTag, 16, Declared)), StreamReadError)
      << "block length runs past the input";
}

TEST(CompressorDamage, EightRunsAndEightLiteralsFillABlockExactly) {
  TBytes Block{KHCompressedBlock, 0xFF, 0x00};
  for (int I = 0; I < 8; I++) Block.insert(Block.end(), {0, 0x0F, 0xEF, 'r'});
  Block.insert(Block.end(), {'l', 'l', 'l', 'l', 'l', 'l', 'l', 'l'});
  TBytes Expected(32760, 'r');
  Expected.insert(Expected.end(), 8, 'l');
  // The empty second block adds only a zero length, 00 00, after the full one.
  EXPECT_EQ(Unpack(Container(KHContainerTag, 32768, Blocks({Block, {}}))), Expected);
}

} // namespace
