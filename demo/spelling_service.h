// TSpellingService: the window's dictionaries, opened once per language and shared by its pages,
// with the words the user ignored for this run and the ones added to the personal list.
#pragma once

#include "spelling/dictionary_files.h"
#include "spelling/personal_words.h"
#include "spelling/spell_checker.h"

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvik::demo {

class TSpellingService {
public:
  // PersonalFile: the user's word list; Locale chooses the default dictionary.
  TSpellingService(std::vector<TDictionaryFiles> Dictionaries, std::string PersonalFile,
                   std::string Locale);

  const std::vector<TDictionaryFiles>& Dictionaries() const { return FDictionaries; }
  // The locale's dictionary, else en_US; empty when neither is installed.
  const std::string& DefaultLanguage() const { return FDefaultLanguage; }
  // The checker of Language's dictionary, opened at its first use with the user's words and
  // the ignored ones; null when it is not installed or cannot be read (Problem says why).
  TSpellChecker* CheckerFor(const std::string& Language);
  // Why the last CheckerFor gave none, or what it could not read; empty when all went well.
  const std::string& Problem() const { return FProblem; }
  // The UTF-8 word is correct in every dictionary until the program ends.
  void Ignore(const std::string& Word);
  // Adds the UTF-8 word to the personal list (raises when the list cannot be written) and to
  // every dictionary.
  void Add(const std::string& Word);

private:
  void AcceptEverywhere(const std::string& Word);

  std::vector<TDictionaryFiles> FDictionaries;
  std::string FDefaultLanguage;
  TPersonalWords FPersonal;
  bool FPersonalRead = false;
  std::set<std::string> FIgnored;
  std::map<std::string, std::unique_ptr<TSpellChecker>> FCheckers;
  std::string FProblem;
};

} // namespace orvik::demo
