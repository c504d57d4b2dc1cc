// Reading a script file whole, refusing what the front end cannot read.
#include "lexer/script_file.h"

#include "lexer/input_stream.h"
#include "lexer/lexer_errors.h"
#include "runtime/file_input.h"
#include "runtime/format.h"

#include <cstring>

namespace orvik {

namespace {

constexpr std::int64_t ScriptLimit = std::int64_t{1} << 31;

// The number of the line holding Text[At], counted as the lexer counts them: CR LF and LF CR
// end one line, and so does a CR or LF alone.
std::int64_t LineAt(const std::uint8_t* Text, std::size_t At) {
  std::int64_t Line = 1;
  for (std::size_t I = 0; I < At; ++I) {
    if (Text[I] != 13 && Text[I] != 10) continue;
    if (I + 1 < At && Text[I + 1] == (Text[I] == 13 ? 10 : 13)) ++I;
    ++Line;
  }
  return Line;
}

} // namespace

void CheckScriptText(const std::string& FileName, TMemoryStream& Script) {
  const auto Size = static_cast<std::size_t>(Script.Size());
  if (Size == 0) return;
  const auto* Mark = static_cast<const std::uint8_t*>(
      std::memchr(Script.Memory(), TInputStream::EndOfInput, Size));
  if (!Mark) return;
  throw EEndMarkInInput(Format(
      "File '%s', line %d: a byte 255 cannot stand in a script (write \\xFF in a string)",
      {FileName, LineAt(Script.Memory(), static_cast<std::size_t>(Mark - Script.Memory()))}));
}

void LoadScriptFile(const std::string& FileName, TMemoryStream& Into) {
  ReadFileToEnd(
      FileName, Into, ScriptLimit,
      Format("File '%s' is too large to be read as a script (2 GiB or more)", {FileName}));
  Into.SetPosition(0);
  CheckScriptText(FileName, Into);
}

} // namespace orvik
