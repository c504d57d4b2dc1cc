// The window's dictionaries and the words its user ignored or added.
#include "demo/spelling_service.h"

#include "runtime/exceptions.h"
#ifdef ORVIK_HAVE_HUNSPELL
#include "spelling/hunspell/hunspell_checker.h"
#endif

#include <algorithm>

namespace orvik::demo {

namespace {

// Word, in UTF-8, accepted by Checker in its own encoding.
void AcceptIn(TSpellChecker& Checker, const std::string& Word) {
  // A word for which the conversion reports failure is skipped for this checker alone; the other
  // dictionaries can still accept it.
  std::string Converted;
  if (ConvertWord(Word, TWordEncoding::UTF8, Checker.Encoding(), Converted))
    Checker.Accept(Converted);
}

std::unique_ptr<TSpellChecker> OpenChecker(const TDictionaryFiles& Files) {
#ifdef ORVIK_HAVE_HUNSPELL
  return std::make_unique<THunspellChecker>(Files);
#else
  (void)Files;
  return std::make_unique<TNullSpellChecker>();
#endif
}

} // namespace

TSpellingService::TSpellingService(std::vector<TDictionaryFiles> Dictionaries,
                                   std::string PersonalFile, std::string Locale)
    : FDictionaries(std::move(Dictionaries)), FPersonal(std::move(PersonalFile)) {
  if (const TDictionaryFiles* Default = ChooseDictionary(FDictionaries, Locale))
    FDefaultLanguage = Default->Language;
}

TSpellChecker* TSpellingService::CheckerFor(const std::string& Language) {
  FProblem.clear();
  // An open checker is returned with the problem text already cleared, so a failed read of the
  // personal list is reported only by the call that tried it.
  if (const auto Open = FCheckers.find(Language); Open != FCheckers.end())
    return Open->second.get();
  const auto Files =
      std::find_if(FDictionaries.begin(), FDictionaries.end(),
                   [&](const TDictionaryFiles& D) { return D.Language == Language; });
  if (Files == FDictionaries.end()) {
    FProblem = Language.empty()
                   ? "Spelling is not checked: no dictionary is installed (such as the package "
                     "hunspell-en-us)."
                   : "Spelling is not checked: the dictionary " + Language + " is not installed.";
    return nullptr;
  }
  std::unique_ptr<TSpellChecker> Checker;
  try {
    Checker = OpenChecker(*Files);
  } catch (const Exception& Error) {
    FProblem = "Spelling is not checked: " + std::string(Error.what());
    return nullptr;
  }
  // The personal list is read once for all languages. The flag is set before Load, so a failed
  // read is not tried again when the next dictionary opens.
  if (!FPersonalRead) {
    FPersonalRead = true;
    try {
      FPersonal.Load();
    } catch (const Exception& Error) {
      // The dictionary still serves; the user hears why the own words are missing.
      FProblem = "The personal word list could not be read: " + std::string(Error.what());
    }
  }
  // AcceptEverywhere reaches only the checkers open at that moment, so a dictionary opened later
  // must be given the earlier added and ignored words here.
  for (const std::string& Word : FPersonal.Words()) AcceptIn(*Checker, Word);
  for (const std::string& Word : FIgnored) AcceptIn(*Checker, Word);
  // The map owns the checker and its entries are not replaced, so the plain pointer handed out
  // stays good while the service lives.
  return FCheckers.emplace(Language, std::move(Checker)).first->second.get();
}

void TSpellingService::Ignore(const std::string& Word) {
  FIgnored.insert(Word);
  AcceptEverywhere(Word);
}

void TSpellingService::Add(const std::string& Word) {
  // The list comes first: if this raises, no checker has accepted the word and it goes on being
  // shown as misspelled.
  FPersonal.Add(Word);
  AcceptEverywhere(Word);
}

void TSpellingService::AcceptEverywhere(const std::string& Word) {
  for (auto& [Language, Checker] : FCheckers) AcceptIn(*Checker, Word);
}

} // namespace orvik::demo
