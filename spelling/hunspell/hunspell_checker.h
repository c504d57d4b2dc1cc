// THunspellChecker: a TSpellChecker over a Hunspell dictionary.
#pragma once

#include "spelling/dictionary_files.h"
#include "spelling/spell_checker.h"

#include <memory>

class Hunspell;

namespace orvik {

class THunspellChecker final : public TSpellChecker {
public:
  // Raises EFOpenError naming the file when the dictionary's files cannot be read, and
  // EConvertError when its encoding is not one of TWordEncoding's.
  explicit THunspellChecker(const TDictionaryFiles& Files);
  ~THunspellChecker() override;

  TWordEncoding Encoding() const override { return FEncoding; }
  std::string Language() const override { return FLanguage; }
  bool Check(std::string_view Word) override;
  std::vector<std::string> Suggest(std::string_view Word) override;
  void Accept(std::string_view Word) override;

private:
  std::unique_ptr<Hunspell> FDictionary;
  TWordEncoding FEncoding = TWordEncoding::UTF8;
  std::string FLanguage;
  std::string FWord;
};

} // namespace orvik
