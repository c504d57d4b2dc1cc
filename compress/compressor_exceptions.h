// The compressor's exception classes and the texts of its messages.
#pragma once

#include "runtime/exceptions.h"

#include <string>

namespace orvik {

ORVIK_EXCEPTION_CLASS(ECompressorException, Exception);
// Based on Exception directly, as is the next class, so a handler for ECompressorException catches
// neither of them.
ORVIK_EXCEPTION_CLASS(ElzhException, Exception);
ORVIK_EXCEPTION_CLASS(ECompressorKHCompressor, Exception);

namespace compressor_text {

// Raised by Compress and Decompress when TWorkBuffers cannot allocate; Advise hands in its own
// text.
inline constexpr const char* NoBuffers =
    "Compressor (de)compression : Failed to get memory for I/O buffers !";
inline constexpr const char* NoStreamSize =
    "Compressor compression : Failed to obtain the size of the input stream !";
// Ends in a colon and a space because the input's name is appended. It serves both a file that
// does not exist and an opened input that reports no size.
inline constexpr const char* NoFileSize =
    "Compressor compression : Failed to obtain the size of : ";
// Shared by both modes: a stream whose reported size reaches the limit, and a file that the
// session refuses to open for its size.
inline constexpr const char* InputTooLarge =
    "Compressor compression : The input is too large for the container !";
// Also the answer to a null InputStream, since a missing stream and one that cannot report its
// position look the same to the session.
inline constexpr const char* BadInputStream =
    "Compressor (de)compression : Failed to initialize input stream !";
inline constexpr const char* BadOutputStream =
    "Compressor (de)compression : Failed to initialize output stream !";
inline constexpr const char* CannotOpenInput =
    "Compressor (de)compression : Failed to open input file : ";
// Also raised when input and output name the same file, before either is opened.
inline constexpr const char* CannotOpenOutput =
    "Compressor (de)compression : Failed to open output file : ";
inline constexpr const char* StreamWriteError = "Compressor : Error writing to output stream !";
inline constexpr const char* FileWriteError = "Compressor : Error writing to output file : ";
inline constexpr const char* StreamReadError = "Compressor : Error reading from input stream !";
inline constexpr const char* FileReadError = "Compressor : Error reading from input file : ";
// The reader suffixes come last in a read error, after the file name if there is one, hence the
// leading space: an input a.txt gives "... input file : a.txt (LZH)". Only Encode adds them;
// Decode's own read errors carry none.
inline constexpr const char* LzhReaderSuffix = " (LZH)";
inline constexpr const char* KHReaderSuffix = " (Compressor/KH)";
inline constexpr const char* StreamNoHeader =
    "Compressor decompression : input stream contains no valid header !";
// Starts with the separator because here the file name goes in front, unlike the messages that end
// in a colon.
inline constexpr const char* FileNoHeader =
    " : Compressor decompression : this file has no valid header !";
inline constexpr const char* KHSizeMismatch =
    "Compressor (decompression Compressor/KH) : Original and compressed sizes do not match !";
inline constexpr const char* LzhSizeMismatch =
    "Compressor (LZH decompression) : Original and compressed sizes do not match !";

inline constexpr const char* KHBlockLength =
    "Compressor (decompression Compressor/KH) : Block length out of range !";
// The first byte of a block must be 64 (coded) or 128 (stored); anything else raises this.
inline constexpr const char* KHBlockType =
    "Compressor (decompression Compressor/KH) : Unknown block type !";
// Copies may only reach back into bytes the same block has already produced: with 10 bytes
// decoded, an offset of 11 is refused.
inline constexpr const char* KHCopyBeforeBlock =
    "Compressor (decompression Compressor/KH) : Copy item reaches before the start of its block !";
// Covers a control word or copy with fewer than 2 bytes left, a run with fewer than 4, and a coded
// block too short to hold its first control word.
inline constexpr const char* KHItemPastEnd =
    "Compressor (decompression Compressor/KH) : Item runs past the end of its block !";
// Checked before an item is written, for stored blocks as well as for literals, copies and runs,
// so the output buffer's bound holds.
inline constexpr const char* KHBlockTooLong =
    "Compressor (decompression Compressor/KH) : Block decodes to more than 32768 bytes !";

inline constexpr const char* AdviseNoBuffers = "Compressor advise : Error getting I/O buffers";
inline constexpr const char* AdviseNoStreamSize =
    "Compressor advise : can not get size of inputstream !";
inline constexpr const char* AdviseNoFileSize = "Compressor advise : can not get the size of : ";
inline constexpr const char* AdviseBadStream =
    "Compressor edvise : can not initialize the input stream!";
inline constexpr const char* AdviseCannotOpen = "Compressor advise : can open input file : ";
// Used for a failed seek to a sample as well as for a short read of it.
inline constexpr const char* AdviseStreamReadError =
    "Compressor advise : input stream read error !";
inline constexpr const char* AdviseFileReadError =
    "Compressor advise : read error on input file : ";

inline constexpr const char* LzhNoTables = "LZH : Cannot get memory for dictionary tables";
inline constexpr const char* KHNoHashTable = "CompressorKH : no memory for HASH table";

} // namespace compressor_text
} // namespace orvik
