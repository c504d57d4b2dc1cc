// TLineLoader: raw text appended to a line list piece by piece, as loading a file does.
#pragma once

#include "text/line_list.h"

#include <cstdint>
#include <vector>

namespace orvik {

// The text ends up stored as inserting all its pieces one after another at the end of the
// list would store it (TTextNormalizer's forms, lines cut as TLineList::Splice cuts them), but
// each line is copied once, from the piece straight into its node: only a line that a piece
// boundary cuts waits in a buffer for the rest. Every node made is flagged lfRestyled. The
// last line goes into the list with Finish.
class TLineLoader {
public:
  explicit TLineLoader(TLineList& Lines) : FLines(Lines) {}

  void Add(const char* Raw, std::int32_t Len);
  void Finish();

private:
  // The unfinished line's characters, in their stored form.
  void Carry(const char*& P, const char* End, bool& Broke);
  void AppendLine(const char* Chars, std::int32_t Len);

  TLineList& FLines;
  std::vector<char> FCarry;
  // The partner of a line break that ended the last piece: LF after CR, CR after LF.
  char FPartner = 0;
};

} // namespace orvik
