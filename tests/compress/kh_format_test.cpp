// The fast method's exact output: blocks, items, runs, stored blocks and the final block.
#include "compress/kh_block.h"
#include "compressor_test_support.h"

#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

TBytes Literal(const char* Text) {
  return TBytes(Text, Text + std::strlen(Text));
}

TEST(KHFormat, EmptyInputIsHeaderAndOneEmptyStoredBlock) {
  TBytes Packed = Pack({}, cmKH);
  EXPECT_EQ(Packed, (TBytes{0x57, 0x52, 0x5A, 0x4C, 0, 0, 0, 0, 1, 0, 128}));
  EXPECT_TRUE(Unpack(Packed).empty());
}

TEST(KHFormat, ExactMultipleOfTheBlockSizeEndsWithAnEmptyBlock) {
  for (std::size_t Blocks : {1u, 2u}) {
    TBytes Input = GeneratedText(32768 * Blocks);
    TBytes Packed = Pack(Input, cmKH);
    std::size_t At = ContainerHeaderSize;
    for (std::size_t I = 0; I < Blocks; I++) {
      std::size_t Length = Packed[At] | (Packed[At + 1] << 8);
      EXPECT_EQ(Packed[At + 2], KHCompressedBlock);
      At += 2 + Length;
    }
    EXPECT_EQ(TBytes(Packed.begin() + At, Packed.end()), (TBytes{1, 0, 128}));
  }
}

TEST(KHFormat, IncompressibleDataIsStoredOneByteLongerPerBlock) {
  TBytes Input = RandomBytes(40000);
  TBytes Packed = Pack(Input, cmKH);
  ASSERT_EQ(Packed.size(), 8 + (2 + 32769) + (2 + 7233));
  EXPECT_EQ(Packed[8] | (Packed[9] << 8), 32769);
  EXPECT_EQ(Packed[10], KHStoredBlock);
  EXPECT_TRUE(std::equal(Input.begin(), Input.begin() + 32768, Packed.begin() + 11));
  EXPECT_EQ(Packed[8 + 2 + 32769 + 2], KHStoredBlock);
}

TEST(KHFormat, LongRunIsCodedAsRunItemsOfAtMost4095Bytes) {
  TBytes Packed = Pack(Repeated(5000, 'z'), cmKH);
  // Two run items: 4095 = 16 + 0x0FEF and 905 = 16 + 0x0379.
  TBytes Block{KHCompressedBlock, 0xC0, 0x00, 0, 0x0F, 0xEF, 'z', 0, 0x03, 0x79, 'z'};
  EXPECT_EQ(TBytes(Packed.begin() + 8, Packed.end()), Blocks({Block}));
}

TEST(KHFormat, BlockAsLongAsItsInputStaysCompressed) {
  // Five literals and a copy of five bytes from five back: 3 + 5 + 2 = 10 bytes.
  TBytes Packed = Pack(Literal("abcdeabcde"), cmKH);
  TBytes Block{KHCompressedBlock, 0x04, 0x00, 'a', 'b', 'c', 'd', 'e', 0x00, 0x52};
  EXPECT_EQ(TBytes(Packed.begin() + 8, Packed.end()), Blocks({Block}));
  // One byte less to gain and the block is stored.
  Packed = Pack(Literal("abcdabcd"), cmKH);
  EXPECT_EQ(Packed[10], KHStoredBlock);
}

TEST(KHFormat, ControlWordsOfFullGroupsAndTheLastPartialGroup) {
  // 17 different bytes: 16 literals under a first control word of 0, then a second group
  // with one literal.
  TBytes Input = Literal("ABCDEFGHIJKLMNOPQABCDEFGHIJKLMNOPQABCDEFGHIJKLMNOPQ");
  TBytes Packed = Pack(Input, cmKH);
  TBytes Expected{KHCompressedBlock, 0x00, 0x00};
  Expected.insert(Expected.end(), Input.begin(), Input.begin() + 16);
  // 'Q', then 18 bytes from 17 back, then 16 bytes from 34 back (the hash table only
  // learns the positions where items begin): bits 011 in the second group.
  TBytes Second{0x60, 0x00, 'Q', 0x01, 0x1F, 0x02, 0x2D};
  Expected.insert(Expected.end(), Second.begin(), Second.end());
  EXPECT_EQ(TBytes(Packed.begin() + 8, Packed.end()), Blocks({Expected}));
  EXPECT_EQ(Unpack(Packed), Input);
}

TEST(KHFormat, RecordedOutputForGeneratedText) {
  TBytes Packed = Pack(GeneratedText(300000), cmKH);
  EXPECT_EQ(Packed.size(), 109842u);
  EXPECT_EQ(Fingerprint(Packed), 0x8a4ae1e14de21379ull);
}

TEST(KHFormat, CopyMayOverlapTheBytesItProduces) {
  // A literal 'x', then offset 1, length 18: nineteen x in all.
  TBytes Block{KHCompressedBlock, 0x40, 0x00, 'x', 0x00, 0x1F};
  EXPECT_EQ(Unpack(Container(KHContainerTag, 19, Blocks({Block}))), Repeated(19, 'x'));
  // Offset 2 over "ab": the pair repeats.
  Block = {KHCompressedBlock, 0x20, 0x00, 'a', 'b', 0x00, 0x23};
  EXPECT_EQ(Unpack(Container(KHContainerTag, 8, Blocks({Block}))), Literal("abababab"));
}

TEST(KHFormat, ShortBlocksDecodeToNothing) {
  for (TBytes Block : {TBytes{}, TBytes{KHStoredBlock}, TBytes{KHCompressedBlock}})
    EXPECT_TRUE(Unpack(Container(KHContainerTag, 0, Blocks({Block}))).empty());
}

} // namespace
