// Fuzz target: arbitrary bytes read as a text file; whenever reading them changed nothing,
// the editor's text written back in the file's form must give the same bytes.
#include "editor/fast_memory_stream.h"
#include "editor/orvik.h"
#include "runtime/text_file_format.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  using namespace orvik;
  const std::string Bytes(reinterpret_cast<const char*>(Data), Size);
  const TDecodedText Decoded = DecodeTextFile(Bytes, TLineEnd::CRLF);
  if (Decoded.Text.size() > Bytes.size()) std::abort();
  TOrvik Editor(nullptr);
  TFastMemoryStream Stream(Decoded.Text);
  Editor.LoadFromStream(Stream);
  TMemoryStream Unix;
  Editor.SetSaveFormat(sfUNIX);
  Editor.SaveToStream(Unix);
  const std::string Written =
      EncodeTextFile(std::string_view(reinterpret_cast<const char*>(Unix.Memory()),
                                      static_cast<std::size_t>(Unix.Size())),
                     Decoded.Format, Decoded.CodePage);
  const bool Unchanged = !Decoded.MixedLineEnds && Decoded.ChangedBytes == 0;
  if (Unchanged && Written != Bytes) std::abort();
  return 0;
}
