// Helpers of the compressor tests: stream-mode packing and unpacking of byte vectors.
#pragma once

#include "compress/compressor.h"
#include "compress_test_inputs.h"
#include "runtime/exceptions.h"

#include <algorithm>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {

// Moves byte vectors through the compressor in stream mode and builds containers by hand. Pack and
// Unpack each use new streams and a new compressor, so no state passes between calls. Container,
// Blocks and SizeField handle the layout directly, so tests can form input that Compress would not
// write.
inline void Load(TMemoryStream& Stream, const TBytes& Bytes) {
  Stream.Clear();
  if (!Bytes.empty()) Stream.WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  Stream.SetPosition(0);
}

inline TBytes Contents(TMemoryStream& Stream) {
  return TBytes(Stream.Memory(), Stream.Memory() + Stream.Size());
}

inline TBytes Pack(const TBytes& Input, std::uint8_t Method) {
  TMemoryStream In, Out;
  Load(In, Input);
  TCompressor C;
  C.StreamMode = true;
  C.Method = Method;
  C.InputStream = &In;
  C.OutputStream = &Out;
  std::int32_t Written = C.Compress();
  // Out started empty, so the returned count must equal its size. A mismatch fails the calling
  // test but still returns the bytes.
  EXPECT_EQ(Written, Out.Size());
  return Contents(Out);
}

inline TBytes Unpack(const TBytes& Container) {
  TMemoryStream In, Out;
  Load(In, Container);
  // No Method is set, as the container's tag decides how to decode.
  TCompressor C;
  C.StreamMode = true;
  C.InputStream = &In;
  C.OutputStream = &Out;
  std::int32_t Written = C.Decompress();
  EXPECT_EQ(Written, Out.Size());
  return Contents(Out);
}

// The message of the ECompressorException that Unpack raises, or "" when none.
inline std::string UnpackError(const TBytes& Container) {
  try {
    Unpack(Container);
  } catch (const ECompressorException& E) {
    return E.Message();
  }
  return "";
}

inline TBytes Container(std::uint32_t Tag, std::int32_t Size, const TBytes& Payload) {
  // Sized at once: gcc 12 at -O3 misreads an insert that grows an 8-byte vector (array-bounds).
  TBytes Bytes(8 + Payload.size());
  for (int I = 0; I < 4; I++) {
    Bytes[I] = static_cast<std::uint8_t>(Tag >> (8 * I));
    Bytes[4 + I] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(Size) >> (8 * I));
  }
  std::copy(Payload.begin(), Payload.end(), Bytes.begin() + 8);
  return Bytes;
}

// A fast-method payload of the given blocks, each prefixed with its length.
inline TBytes Blocks(std::initializer_list<TBytes> List) {
  TBytes Payload;
  for (const TBytes& Block : List) {
    // The length takes two bytes, low byte first, so a block must stay below 65536 bytes.
    Payload.push_back(static_cast<std::uint8_t>(Block.size()));
    Payload.push_back(static_cast<std::uint8_t>(Block.size() >> 8));
    Payload.insert(Payload.end(), Block.begin(), Block.end());
  }
  return Payload;
}

inline std::int32_t SizeField(const TBytes& Container) {
  std::uint32_t Size = 0;
  for (int I = 0; I < 4; I++) Size |= std::uint32_t{Container[4 + I]} << (8 * I);
  return static_cast<std::int32_t>(Size);
}

} // namespace orvik::testing
