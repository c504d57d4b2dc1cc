// TLineSpeller: a line's misspelled words, looked up in a checker through a cache of the words
// already seen, converted between the document's encoding and the checker's.
#pragma once

#include "spelling/spell_checker.h"
#include "spelling/word_scanner.h"

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace orvik {

class TLineSpeller {
public:
  // Null checks nothing. A new checker forgets the words seen.
  void SetChecker(TSpellChecker* Checker);
  TSpellChecker* Checker() const { return FChecker; }
  TWordEncoding DocumentEncoding() const { return FDocumentEncoding; }
  void SetDocumentEncoding(TWordEncoding Encoding);
  const TSpellSkipRules& Rules() const { return FRules; }
  void SetRules(const TSpellSkipRules& Rules) {
    FRules = Rules;
    ++FGeneration;
  }

  // Adds to Marks the misspelled prose words of Text[0, Length), each moved by Offset.
  void CheckLine(const char* Text, const std::uint8_t* Values, std::int32_t Length,
                 const TByteSet& Prose, std::int32_t Offset, std::vector<TWordSpan>& Marks);
  // Word is in the document's encoding.
  bool Misspelled(std::string_view Word);
  // The checker's suggestions that the document's encoding can hold, in it.
  std::vector<std::string> Suggestions(std::string_view Word);
  // Takes Word as correct from now on.
  void Accept(std::string_view Word);
  // Forgets the words seen, after the checker changed its mind.
  void ForgetWords();
  // Grows with each change that can change what is misspelled: the checker, the rules, the
  // encoding, the words taken or forgotten.
  std::uint64_t Generation() const { return FGeneration; }

private:
  struct TWordHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view Word) const {
      return std::hash<std::string_view>{}(Word);
    }
  };

  TSpellChecker* FChecker = nullptr;
  TWordEncoding FDocumentEncoding = TWordEncoding::Windows1252;
  TSpellSkipRules FRules;
  // Each word looked up, in the document's encoding, and whether it was misspelled.
  std::unordered_map<std::string, bool, TWordHash, std::equal_to<>> FSeen;
  std::vector<TWordSpan> FWords;
  std::string FConverted;
  std::uint64_t FGeneration = 1;
};

} // namespace orvik
