// Fuzz target: arbitrary bytes read as a script by a lexer with the preprocessor attached.
#include "lexer/lexer_errors.h"
#include "lexer/lexer_preproc.h"
#include "lexer/preproc_errors.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <unistd.h>

using namespace orvik;

namespace {

// Holds the small include files; quoted names are found there too (it is the working directory).
const std::string IncludeDir = std::string(ORVIK_SOURCE_DIR) + "/tests/data/lexer/";

// Bounds that keep one run short: expansion budgets well below the preprocessor's own, and a
// token count after which reading stops, as a script compiler would long before.
constexpr int MaxTokens = 100000;
constexpr std::int64_t MaxExpansions = 20000;
constexpr std::int64_t MaxExpansionBytes = 1 << 18;

template <typename... Classes> bool IsOneOf(const Exception& Error) {
  return (... || (dynamic_cast<const Classes*>(&Error) != nullptr));
}

bool IsFrontEndError(const Exception& Error) {
  return IsOneOf<ELexBuild, EEOLString, EEOFString, ECharValue, EBaseDigits, ELEXBackErr,
                 EEOFComment, EDefSymbol, EDefSyntax, EDefParams, EDefDupParam, ECondID, EBadElse,
                 ECondUnclosed, EInclFilename, EInclSyntax, EInclFileOpen, EInclRecursion,
                 EInclNesting, EMacroExpand, EMacParExpected, EMacBrac, EMacroInternal,
                 EMacroRunaway, EFOpenError>(Error);
}

// The first byte picks one of four configurations of the owning lexer.
void Configure(TLexerPreProc& Lexer, std::uint8_t Selector) {
  constexpr std::uint32_t Script = loStrings | loEscapes | loContinuation | loWhiteSpace |
                                   loSpaceRuns | loTabs | loNewLines | loIdentifiers |
                                   loRadixPrefixes | loIntegers | loComments | loSlashStarComments |
                                   loSlashSlashComments;
  switch (Selector % 4) {
  case 0:
    Lexer.Options = Script;
    Lexer.SetSkipKinds(KindSetOf({lkSpaces, lkNewLine, lkTab, lkWhiteSpace, lkComment}));
    break;
  case 1:
    break;
  case 2:
    Lexer.Options = 0x1FFFFE;
    Lexer.CharPrefix = '^';
    Lexer.SetSkipKinds({});
    break;
  case 3:
    Lexer.Options = 0x1FFFFE & ~(loWhiteSpace | loIdentifiers);
    Lexer.QuoteChar = '"';
    Lexer.ContinuationChar = '&';
    break;
  }
  Lexer.Context = 1u | (Selector & 0x0Eu);
  Lexer.AddKeyword(20, "%%language", 0x3FF, 1);
  Lexer.AddKeyword(21, "name", 2, 1);
  Lexer.AddKeyword(22, "<", 1, 0);
  Lexer.AddKeyword(23, "<=", 4, 0);
  Lexer.AddKeyword(24, "<<=", 1, 0);
  Lexer.AddKeyword(25, "=", 0x8001, 0);
  Lexer.AddKeyword(26, "begin", 8, 1);
  Lexer.AddTableEntry(TLexer::RadixTable, 16, 1, 0, "$");
  Lexer.AddTableEntry(TLexer::RadixTable, 2, 1, 0, "%");
  Lexer.AddTableEntry(TLexer::RadixTable, 8, 1, 0, "0o");
  TPreProc& PreProc = *Lexer.PreProc;
  PreProc.IncludeDir = IncludeDir;
  PreProc.MaxExpansions = MaxExpansions;
  PreProc.MaxExpansionBytes = MaxExpansionBytes;
  PreProc.DefineMacro("clRed", -1, "255");
  PreProc.DefineMacro("HOTSPOT", -1, "hotspot");
  PreProc.DefineMacro("ADD", 1, "\x80 + \x81");
  PreProc.DefineMacro("CAT", 1, "\x80\xfa\x81");
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (chdir(IncludeDir.c_str()) != 0) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  const std::string Text(reinterpret_cast<const char*>(Data), Size);
  auto Input = TInputStream::CreateFromText(Text, "fuzz");
  TLexerPreProc Lexer(*Input);
  Configure(Lexer, Size > 0 ? Data[0] : 0);
  try {
    for (int Tokens = 0; Tokens < MaxTokens && Lexer.Scan() != lkEndOfInput; ++Tokens) {
      Lexer.GetTokenText();
      Lexer.GetTokenValue();
    }
  } catch (const Exception& Error) {
    if (!IsFrontEndError(Error)) std::abort();
  }
  Lexer.GetContextText();
  return 0;
}
