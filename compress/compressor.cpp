// TCompressor: packs a stream or a file into a self-describing container and unpacks it.
#include "compress/compressor.h"

#include "compress/compressor_exceptions.h"
#include "compress/compressor_session.h"
#include "compress/kh_coder.h"
#include "compress/lzh_coder.h"
#include "runtime/sysutils.h"

#include <limits>

namespace orvik {

namespace {

// Least significant byte goes first whatever the host's byte order, so 0x4C5A4821 is stored as 21
// 48 5A 4C.
void PutLittleEndian32(std::uint8_t* To, std::uint32_t Value) {
  for (int I = 0; I < 4; I++) To[I] = static_cast<std::uint8_t>(Value >> (8 * I));
}

// The top byte is widened to unsigned before its shift: as a plain int, a value of 128 or more
// shifted by 24 would reach the sign bit.
std::uint32_t GetLittleEndian32(const std::uint8_t* From) {
  return From[0] | (From[1] << 8) | (From[2] << 16) | (std::uint32_t{From[3]} << 24);
}

void WriteField(TVerifiedWriter& Out, std::uint32_t Value) {
  std::uint8_t Bytes[4];
  PutLittleEndian32(Bytes, Value);
  Out.Write(Bytes, 4);
}

// A container that ends inside a field raises ReadError instead of yielding a partly filled value.
std::uint32_t ReadField(TStream& In, const std::string& ReadError) {
  std::uint8_t Bytes[4];
  ReadExactly(In, Bytes, 4, ReadError);
  return GetLittleEndian32(Bytes);
}

// Largest input a container records.
constexpr std::int64_t ContainerLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;

// Runs before the session exists, so a refused input costs no opened file and no written byte. In
// stream mode a null stream, or one that raises when asked for its size, comes back as -1. The
// largest size let through is 2147483647, because Decode reads the size field back as a signed
// 32-bit number.
void CheckInputSize(const TCompressor& C) {
  if (C.StreamMode) {
    const std::int64_t Size = StreamFigure(C.InputStream, [](TStream& S) { return S.Size(); });
    if (Size < 0) throw ECompressorException(compressor_text::NoStreamSize);
    if (Size >= ContainerLimit) throw ECompressorException(compressor_text::InputTooLarge);
  } else if (!FileExists(C.InputFile)) {
    throw ECompressorException(compressor_text::NoFileSize + C.InputFile);
  }
}

// The size of the opened input: what the stream reports, or what the file holds.
std::int64_t InputSize(TCompressorSession& Session) {
  const std::int64_t Size = StreamFigure(&Session.Input(), [](TStream& S) { return S.Size(); });
  if (Size < 0) throw ECompressorException(compressor_text::NoFileSize + Session.Ends().InputName);
  return Size;
}

// Writes the two header fields in the order Decode reads them, tag then size, and the coded data
// after them. The size must be known up front, since the output is never revisited to fill it in.
void Encode(bool Fast, TCompressorSession& Session, TWorkBuffers& Buffers, std::int64_t Size,
            TVerifiedWriter& Out) {
  WriteField(Out, Fast ? KHContainerTag : LzhContainerTag);
  WriteField(Out, static_cast<std::uint32_t>(Size));
  const char* Suffix = Fast ? compressor_text::KHReaderSuffix : compressor_text::LzhReaderSuffix;
  // Ties the coder to the size already written in the header: an input that delivers fewer bytes
  // raises, so header and data cannot disagree.
  TSizedReader In(Session.Input(), Size, Session.Ends().ReadError(Suffix));
  if (Fast) {
    KHEncode(In, Buffers.Input.get(), Buffers.Output.get(), Out);
    return;
  }
  // The LZH coder emits through a chunk buffer, while the fast coder writes to Out itself. Without
  // the final Flush the last bytes, up to a full chunk of 32768, would stay in the buffer.
  TChunkWriter Writer(Out, Buffers.Output.get());
  LzhEncode(In, Buffers.Input.get(), Size, Writer);
  Writer.Flush();
}

std::int64_t Decode(TCompressorSession& Session, TWorkBuffers& Buffers, TVerifiedWriter& Out) {
  TStream& In = Session.Input();
  const TCompressorEnds& Ends = Session.Ends();
  std::string ReadError = Ends.ReadError();
  std::uint32_t Tag = ReadField(In, ReadError);
  // The tag is checked before the size is read and before anything is written, so foreign data
  // produces no output bytes.
  if (Tag != LzhContainerTag && Tag != KHContainerTag) {
    if (Ends.FileMode) throw ECompressorException(Ends.InputName + compressor_text::FileNoHeader);
    throw ECompressorException(compressor_text::StreamNoHeader);
  }
  auto Size = static_cast<std::int32_t>(ReadField(In, ReadError));
  if (Tag == KHContainerTag)
    return KHDecode(In, ReadError, Size, Buffers.Input.get(), Buffers.Output.get(), Out);
  // The input buffer serves the reader and the output buffer the writer; the two must stay
  // separate because reads and writes interleave while decoding.
  TBufferedReader Reader(In, Buffers.Input.get());
  TChunkWriter Writer(Out, Buffers.Output.get());
  std::int64_t Written = LzhDecode(Reader, Size, Writer);
  Writer.Flush();
  return Written;
}

} // namespace

std::int32_t TCompressor::Compress() {
  // Advise comes first because it opens the input file itself, or moves the caller's stream and
  // puts it back, and it has released its own buffers and file by the time the session opens the
  // input.
  bool Fast = Method == cmAdvise ? Advise() : Method != cmLZH;
  // Allocated ahead of the session, so running out of memory is reported before the output file is
  // touched.
  TWorkBuffers Buffers(compressor_text::NoBuffers);
  CheckInputSize(*this);
  TCompressorSession Session(*this, ContainerLimit);
  const std::int64_t Size = InputSize(Session);
  TVerifiedWriter Out(Session.Output(), Session.Ends().WriteError());
  try {
    Encode(Fast, Session, Buffers, Size, Out);
    // Kept inside the try block so that a failure to complete the output file is handled like a
    // failed encoding.
    Session.Finish();
  } catch (const Exception&) {
    // A half-written container must never pass for a good one: in stream mode what was
    // written stays in the caller's stream, and the caller hears of the failure.
    if (!StreamMode) Session.DiscardOutput();
    throw;
  }
  return static_cast<std::int32_t>(Out.Written());
}

std::int32_t TCompressor::Decompress() {
  TWorkBuffers Buffers(compressor_text::NoBuffers);
  // The size limit applies to original data, not to containers, so the input is opened with the
  // largest limit the type allows.
  TCompressorSession Session(*this, std::numeric_limits<std::int64_t>::max());
  TVerifiedWriter Out(Session.Output(), Session.Ends().WriteError());
  try {
    const std::int64_t Written = Decode(Session, Buffers, Out);
    Session.Finish();
    return static_cast<std::int32_t>(Written);
  } catch (const Exception&) {
    // In stream mode there is no output file to drop, and bytes already decoded stay in the
    // caller's stream.
    Session.DiscardOutput();
    throw;
  }
}

} // namespace orvik
