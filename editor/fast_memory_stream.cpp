// TFastMemoryStream: reads a buffer without copying it.
#include "editor/fast_memory_stream.h"

#include "runtime/exceptions.h"
#include "runtime/string_table.h"

#include <cstring>

namespace orvik {

TFastMemoryStream::TFastMemoryStream(const char* Buffer) {
  // The memory is only read: Write never reaches it.
  SetPointer(reinterpret_cast<std::uint8_t*>(const_cast<char*>(Buffer)),
             Buffer ? static_cast<std::int64_t>(std::strlen(Buffer)) : 0);
}

TFastMemoryStream::TFastMemoryStream(std::string_view Text) {
  SetPointer(reinterpret_cast<std::uint8_t*>(const_cast<char*>(Text.data())),
             static_cast<std::int64_t>(Text.size()));
}

std::int64_t TFastMemoryStream::Write(const void*, std::int64_t) {
  throw EStreamError(LoadStr(sReadOnlyStream));
}

} // namespace orvik
