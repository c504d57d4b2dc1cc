// TREParser's state: its error messages and the positions recorded by the last match.
#include "editor/re_parser.h"

#include "runtime/exceptions.h"
#include "runtime/string_table.h"

namespace orvik {

TREParser::TREParser() {
  FProgram[0] = re::MagicEmpty;
  FChoices.reserve(256);
}

const std::string& TREParser::ErrorMessage(int Code) {
  static const std::string Unknown;
  if (Code == reTooComplex) return LoadStr(sRegexTooComplex);
  if (Code < reNoError || Code > reInternal) return Unknown;
  // The messages of errors 0 to 16 follow each other in the table.
  return LoadStr(sRegexNoErrors + Code);
}

void TREParser::Error(int Code) {
  FErrorCode = Code;
  FErrorPos = FParsePos;
  throw TOrvikException(ErrorMessage(Code));
}

std::int32_t TREParser::RecordedPos(int N) {
  if (N < 0 || N >= MaxPositions) Error(reIndexRange);
  return N < FPosCount ? FPositions[N] : FMatchEnd;
}

} // namespace orvik
