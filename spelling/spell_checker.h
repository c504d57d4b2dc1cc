// TSpellChecker: what the editor asks of a dictionary, so that any checker can serve it;
// TNullSpellChecker, the one where no dictionary library is built in, takes every word.
#pragma once

#include "spelling/word_encoding.h"

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// The most suggestions offered for one word.
constexpr std::size_t MaxSpellingSuggestions = 8;

class TSpellChecker {
public:
  virtual ~TSpellChecker() = default;
  // The encoding of the words the checker takes and suggests.
  virtual TWordEncoding Encoding() const = 0;
  // The dictionary's language, such as "en_US"; empty for a checker without one.
  virtual std::string Language() const = 0;
  virtual bool Check(std::string_view Word) = 0;
  // The dictionary's suggestions for Word, the likeliest first, at most MaxSpellingSuggestions.
  virtual std::vector<std::string> Suggest(std::string_view Word) = 0;
  // Takes Word as correct from now on: an ignored word, or one of the user's own.
  virtual void Accept(std::string_view Word) = 0;
};

class TNullSpellChecker final : public TSpellChecker {
public:
  TWordEncoding Encoding() const override { return TWordEncoding::UTF8; }
  std::string Language() const override { return {}; }
  bool Check(std::string_view) override { return true; }
  std::vector<std::string> Suggest(std::string_view) override { return {}; }
  void Accept(std::string_view) override {}
};

} // namespace orvik
