// Words looked up in a Hunspell dictionary.
#include "spelling/hunspell/hunspell_checker.h"

#include "runtime/exceptions.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <hunspell.hxx>

namespace orvik {

namespace {

// Hunspell reports unreadable files only on standard error: they are tried first.
void CheckReadable(const std::string& FileName) {
  std::FILE* File = std::fopen(FileName.c_str(), "rb");
  if (!File) throw EFOpenError("Cannot open file \"" + FileName + "\": " + std::strerror(errno));
  std::fclose(File);
}

} // namespace

// The dictionary itself names its encoding, so it has to be loaded before the encoding can be
// judged. When the name is unknown, the exception leaves the constructor and FDictionary, already
// a complete member, frees the dictionary.
THunspellChecker::THunspellChecker(const TDictionaryFiles& Files) : FLanguage(Files.Language) {
  CheckReadable(Files.AffixFile);
  CheckReadable(Files.WordFile);
  FDictionary = std::make_unique<Hunspell>(Files.AffixFile.c_str(), Files.WordFile.c_str());
  const std::string& Name = FDictionary->get_dict_encoding();
  const std::optional<TWordEncoding> Encoding = WordEncodingNamed(Name);
  if (!Encoding)
    throw EConvertError("The dictionary " + Files.AffixFile + " is written in " + Name +
                        ", which this program cannot read");
  FEncoding = *Encoding;
}

// Defined here because the header only declares Hunspell, and unique_ptr needs the complete class
// to delete it.
THunspellChecker::~THunspellChecker() = default;

// Word must already be in Encoding(). FWord is a buffer shared by Check, Suggest and Accept, which
// saves an allocation per word but means that two threads must not use one checker at once.
bool THunspellChecker::Check(std::string_view Word) {
  FWord.assign(Word);
  return FDictionary->spell(FWord);
}

std::vector<std::string> THunspellChecker::Suggest(std::string_view Word) {
  FWord.assign(Word);
  std::vector<std::string> Suggestions = FDictionary->suggest(FWord);
  if (Suggestions.size() > MaxSpellingSuggestions) Suggestions.resize(MaxSpellingSuggestions);
  return Suggestions;
}

// The word is added to the loaded dictionary only; the files stay as they are.
void THunspellChecker::Accept(std::string_view Word) {
  FWord.assign(Word);
  FDictionary->add(FWord);
}

} // namespace orvik
