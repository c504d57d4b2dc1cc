// Fuzz target: TCompressor::Decompress of arbitrary containers of both methods.
#include "compress/compressor.h"
#include "runtime/exceptions.h"
#include "runtime/streams.h"

#include <cstddef>
#include <cstdint>

using namespace orvik;

// The first byte chooses the method tag put in front of the rest (size and payload), or,
// when it is 0, hands the rest over unchanged so that damaged headers are reached too.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size == 0) return 0;
  TMemoryStream In, Out;
  std::uint8_t Choice = Data[0];
  if (Choice != 0) {
    std::uint32_t Tag = (Choice & 1) ? KHContainerTag : LzhContainerTag;
    std::uint8_t TagBytes[4];
    for (int I = 0; I < 4; I++) TagBytes[I] = static_cast<std::uint8_t>(Tag >> (8 * I));
    In.WriteBuffer(TagBytes, 4);
  }
  In.WriteBuffer(Data + 1, static_cast<std::int64_t>(Size - 1));
  In.SetPosition(0);
  TCompressor Compressor;
  Compressor.StreamMode = true;
  Compressor.InputStream = &In;
  Compressor.OutputStream = &Out;
  try {
    std::int32_t Written = Compressor.Decompress();
    if (Written != Out.Size()) __builtin_trap();
  } catch (const Exception&) {
  }
  return 0;
}
