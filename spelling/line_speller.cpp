// A line's words looked up, each new word once.
#include "spelling/line_speller.h"

namespace orvik {

namespace {
// Beyond this many words seen the cache starts again, so that it stays small.
constexpr std::size_t MaxWordsSeen = 1 << 16;
} // namespace

// The checker is not owned: it must stay alive until another one or null is set.
void TLineSpeller::SetChecker(TSpellChecker* Checker) {
  FChecker = Checker;
  ForgetWords();
}

void TLineSpeller::SetDocumentEncoding(TWordEncoding Encoding) {
  // Setting the same encoding again keeps the cache and the generation. A real change must drop
  // the cache, as its keys are bytes that would now spell other words.
  if (Encoding == FDocumentEncoding) return;
  FDocumentEncoding = Encoding;
  ForgetWords();
}

void TLineSpeller::ForgetWords() {
  FSeen.clear();
  ++FGeneration;
}

void TLineSpeller::CheckLine(const char* Text, const std::uint8_t* Values, std::int32_t Length,
                             const TByteSet& Prose, std::int32_t Offset,
                             std::vector<TWordSpan>& Marks) {
  // Without a checker, Marks is left as it is.
  if (!FChecker) return;
  FindProseWords(Text, Values, Length, Prose, FDocumentEncoding, FRules, FWords);
  for (const TWordSpan& Word : FWords)
    if (Misspelled(std::string_view(Text + Word.Start, static_cast<std::size_t>(Word.Length))))
      Marks.push_back({Word.Start + Offset, Word.Length});
}

bool TLineSpeller::Misspelled(std::string_view Word) {
  if (!FChecker) return false;
  // The transparent hash lets the view be looked up without building a string for each word.
  if (const auto Seen = FSeen.find(Word); Seen != FSeen.end()) return Seen->second;
  // A word the dictionary cannot even write is not its to judge.
  const bool Wrong = ConvertWord(Word, FDocumentEncoding, FChecker->Encoding(), FConverted) &&
                     !FChecker->Check(FConverted);
  // Only the cache is emptied and the generation stays, because the verdicts have not changed; the
  // words are just looked up again.
  if (FSeen.size() >= MaxWordsSeen) FSeen.clear();
  FSeen.emplace(Word, Wrong);
  return Wrong;
}

std::vector<std::string> TLineSpeller::Suggestions(std::string_view Word) {
  std::vector<std::string> Result;
  if (!FChecker || !ConvertWord(Word, FDocumentEncoding, FChecker->Encoding(), FConverted))
    return Result;
  std::string InDocument;
  for (const std::string& Suggestion : FChecker->Suggest(FConverted)) {
    // The limit counts converted suggestions, so one that the document's encoding cannot hold does
    // not use up a place.
    if (Result.size() == MaxSpellingSuggestions) break;
    if (ConvertWord(Suggestion, FChecker->Encoding(), FDocumentEncoding, InDocument))
      Result.push_back(InDocument);
  }
  return Result;
}

// A word the checker's encoding cannot hold is passed over. Otherwise the cache has to go, since
// it may still call Word misspelled, and the new generation shows that earlier marks are out of
// date.
void TLineSpeller::Accept(std::string_view Word) {
  if (!FChecker || !ConvertWord(Word, FDocumentEncoding, FChecker->Encoding(), FConverted)) return;
  FChecker->Accept(FConverted);
  ForgetWords();
}

} // namespace orvik
