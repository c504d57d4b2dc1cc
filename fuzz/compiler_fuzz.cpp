// Fuzz target: compiles arbitrary bytes as a script; a failure must leave the reset tables.
#include "highlighter/orvik_parser.h"
#include "highlighter/table_compare.h"
#include "runtime/exceptions.h"
#include "runtime/streams.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  static const orvik::TOrvikParser Fresh(nullptr);
  orvik::TOrvikParser Parser(nullptr);
  orvik::TMemoryStream Source;
  Source.Write(Data, static_cast<std::int64_t>(Size));
  Source.SetPosition(0);
  try {
    Parser.CompileStream(Source);
  } catch (const orvik::Exception&) {
    if (!orvik::SameTables(Parser, Fresh)) std::abort();
  }
  return 0;
}
