// Counting a plain pattern block by block, the last characters of a block kept in front of the
// next one for a match that runs over.
#include "tools/orvscript/raw_count.h"

#include "editor/literal_search.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace orvscript {

namespace {

using namespace orvik;

constexpr std::size_t ReadBlock = std::size_t{1} << 18;

// The pattern's characters stay as loading stores them, and no other character becomes one of
// them: loading turns control characters but the tab into '.' and every line break into CR.
// Characters of seven bits only, which every encoding of a text reads alike.
bool KeptByLoading(char C) {
  const auto Ch = static_cast<unsigned char>(C);
  return ((Ch >= 32 && Ch < 128) || C == '\t') && C != '.';
}

} // namespace

bool CountsInRawBytes(const TSearchArgs& A) {
  return A.Output == TFindOutput::Count && !A.RegExpr && !A.WholeWord && !A.Pattern.empty() &&
         std::all_of(A.Pattern.begin(), A.Pattern.end(), KeptByLoading);
}

std::int64_t CountRawMatches(TStream& Stream, const TSearchArgs& A) {
  const bool Fold = !A.MatchCase;
  std::string Pattern = A.Pattern;
  if (Fold)
    for (char& C : Pattern) C = static_cast<char>(FoldCase(static_cast<std::uint8_t>(C)));
  const std::size_t Length = Pattern.size();
  const std::boyer_moore_horspool_searcher Searcher(Pattern.begin(), Pattern.end());
  std::vector<char> Buffer(Length - 1 + ReadBlock);
  char* const Data = Buffer.data();
  std::size_t Kept = 0;
  // Where the next match may start, from the start of the buffer.
  std::size_t From = 0;
  std::int64_t Count = 0;
  while (true) {
    const std::int64_t Read = Stream.Read(Data + Kept, static_cast<std::int64_t>(ReadBlock));
    if (Read <= 0) break;
    if (Fold)
      for (char* C = Data + Kept; C < Data + Kept + Read; ++C)
        *C = static_cast<char>(FoldCase(static_cast<std::uint8_t>(*C)));
    const std::size_t Filled = Kept + static_cast<std::size_t>(Read);
    char* const End = Data + Filled;
    while (From + Length <= Filled) {
      const char* Hit = std::search(Data + From, End, Searcher);
      if (Hit == End) {
        From = Filled - Length + 1;
        break;
      }
      ++Count;
      const auto At = static_cast<std::size_t>(Hit - Data);
      From = A.NoOverlap ? At + Length : At + 1;
    }
    // A match may start in the last Length - 1 characters and end in the next block.
    Kept = std::min(Filled, Length - 1);
    std::memmove(Data, End - Kept, Kept);
    From = From > Filled - Kept ? From - (Filled - Kept) : 0;
  }
  return Count;
}

} // namespace orvscript
