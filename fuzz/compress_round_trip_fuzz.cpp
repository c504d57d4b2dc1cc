// Fuzz target: whatever TCompressor::Compress packs, Decompress gives back unchanged.
#include "compress/compressor.h"
#include "runtime/streams.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

using namespace orvik;

// The first byte chooses the method (LZH, fast, or advise); the rest is the input.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  TMemoryStream Original, Packed, Unpacked;
  Original.WriteBuffer(Data + 1, static_cast<std::int64_t>(Size - 1));
  Original.SetPosition(0);

  TCompressor Compressor;
  Compressor.StreamMode = true;
  Compressor.Method = Data[0] % 3;
  Compressor.InputStream = &Original;
  Compressor.OutputStream = &Packed;
  std::int32_t PackedSize = Compressor.Compress();
  if (PackedSize != Packed.Size()) __builtin_trap();

  Packed.SetPosition(0);
  Compressor.InputStream = &Packed;
  Compressor.OutputStream = &Unpacked;
  std::int32_t UnpackedSize = Compressor.Decompress();
  if (UnpackedSize != Original.Size() || Unpacked.Size() != Original.Size()) __builtin_trap();
  if (Size > 1 && std::memcmp(Unpacked.Memory(), Data + 1, Size - 1) != 0) __builtin_trap();
  if (Packed.Position() != Packed.Size()) __builtin_trap();
  return 0;
}
