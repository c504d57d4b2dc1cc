// The script compiler's driver: the section loop, tokens, errors and value expressions.
#include "highlighter/script_compiler.h"

#include "highlighter/error_report.h"
#include "highlighter/orvscript_lexer.h"
#include "lexer/input_stream.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {
// Parentheses nest at most this deep in a value, so that no script can exhaust the stack.
constexpr int MaxNesting = 256;

// Any fault inside a value expression; the compiler reports it as "Expression expected".
struct EExpression {};

// These are the two tokens that ReadTerm accepts, so a section entry chosen by this test can start
// with a value read at once.
bool IsValueStart(int Token) {
  return Token == lkInteger || Token == tkLParen;
}
bool IsString(int Token) {
  return Token == lkString;
}
bool IsTokensItemStart(int Token) {
  return IsValueStart(Token) || Token == tkInState;
}
bool IsLanguageKey(int Token) {
  switch (Token) {
  case tkName:
  case tkCase:
  case tkOptions:
  case tkExampleText:
  case tkEditableStyles:
  case tkWordWrapColumn:
  case tkFontName:
  case tkFontSize:
  case tkGutter:
  case tkAnchor:
  case tkStartState:
  case tkContextStates:
  case tkIndentStep:
  case tkWrapOverride:
  case tkSelTextColor:
  case tkSelTextBack:
  case tkRightMargin:
  case tkTabColumns:
  case tkTabDefault:
    return true;
  default:
    return false;
  }
}

// Adds a context bit to the lexer for the lifetime of a section.
class TContextScope {
public:
  // The token current at this moment was already scanned. The bit affects only later calls of
  // Scan.
  TContextScope(TORVScript_Lexer& Lexer, std::uint32_t Bit) : FLexer(Lexer), FBit(Bit) {
    FLexer.Context |= FBit;
  }
  // The bit is cleared in the destructor so that an exception from an entry also leaves the
  // context. It is cleared and not put back to an earlier value, so scopes for the same bit must
  // not be nested.
  ~TContextScope() { FLexer.Context &= ~FBit; }
  TContextScope(const TContextScope&) = delete;
  TContextScope& operator=(const TContextScope&) = delete;

private:
  TORVScript_Lexer& FLexer;
  std::uint32_t FBit;
};
} // namespace

struct TScriptCompiler::TSection {
  int Keyword;
  const char* Label;
  std::uint32_t Context;
  bool (*IsEntryStart)(int Token);
  void (TScriptCompiler::*CompileEntry)();
  // Run when the section ends, also when it ends by an error.
  void (TScriptCompiler::*Finish)();
};

void CheckRange(std::int32_t Value, std::int32_t Low, std::int32_t High) {
  if (Value < Low || Value > High) throw TOrvikException(FmtLoadStr(sRangeError, {Low, High}));
}

// FInput is declared before FLexer in the class and is therefore built first, which the lexer
// needs because it is given the stream itself.
TScriptCompiler::TScriptCompiler(TOrvikParser& Parser, TStream& Source)
    : P(Parser), FInput(std::make_unique<TInputStream>(Source)),
      FLexer(std::make_unique<TORVScript_Lexer>(*FInput)) {}

// The lexer goes before the input stream it reads.
TScriptCompiler::~TScriptCompiler() {
  FLexer.reset();
}

void TScriptCompiler::Run() {
  using C = TScriptCompiler;
  static constexpr TSection Sections[] = {
      {tkLanguage, "%%Language", ctxLanguage, IsLanguageKey, &C::CompileLanguageEntry, nullptr},
      {tkWords, "%%Words", ctxWords, IsString, &C::CompileWordEntry, nullptr},
      {tkHandler, "%%Handlers", ctxHandler, IsValueStart, &C::CompileHandlerEntry, nullptr},
      {tkTokens, "%%Tokens", ctxTokens, IsTokensItemStart, &C::CompileTokensItem, nullptr},
      {tkMap, "%%Map", ctxMap, IsValueStart, &C::CompileMapEntry, nullptr},
      {tkEffects, "%%Effects", ctxEffects, IsValueStart, &C::CompileEffectEntry, nullptr},
      {tkStates, "%%States", ctxStates, IsValueStart, &C::CompileStateEntry, nullptr},
      {tkContainers, "%%Containers", ctxContainers, IsValueStart, &C::CompileContainerEntry,
       nullptr},
      {tkKeys, "%%Keys", ctxKeys, IsValueStart, &C::CompileKeyEntry, &C::CheckKeyConflicts},
  };
  NextToken();
  while (FToken != lkEndOfInput) {
    // Tokens that open no section are skipped one at a time, so text ahead of the first section
    // raises no error here. CompileSection returns with the keyword of the next section still
    // current, and this loop then looks it up.
    const TSection* Found = nullptr;
    for (const TSection& Section : Sections)
      if (Section.Keyword == FToken) Found = &Section;
    if (Found)
      CompileSection(*Found);
    else
      NextToken();
  }
}

void TScriptCompiler::CompileSection(const TSection& Section) {
  P.FSection = Section.Label;
  // The section keyword is still the current token here, so the first token after it is already
  // scanned with the section's keywords enabled.
  TContextScope Scope(*FLexer, Section.Context);
  try {
    while (FToken != lkEndOfInput) {
      // This test comes before the one for section keywords, so a repeated keyword of the same
      // section is skipped and the section goes on. The keyword of another section stays unread
      // for Run.
      if (FToken == Section.Keyword)
        NextToken();
      else if (Section.IsEntryStart(FToken))
        (this->*Section.CompileEntry)();
      else if (IsSectionKeyword(FToken))
        break;
      else
        ScriptError(sSyntaxError);
    }
  } catch (...) {
    if (Section.Finish) (this->*Section.Finish)();
    throw;
  }
  if (Section.Finish) (this->*Section.Finish)();
}

void TScriptCompiler::NextToken() {
  do FToken = FLexer->Scan();
  while (FToken == lkSpaces || FToken == lkNewLine || FToken == lkTab);
}

void TScriptCompiler::Expect(int Code, int MessageId) {
  // The check is on the current token, and the next one is scanned only if it matches, so an error
  // report is made before the lexer moves on.
  if (FToken != Code) ScriptError(MessageId);
  NextToken();
}

void TScriptCompiler::ScriptError(int MessageId) {
  throw TOrvikException(
      ErrorReport(P.Script(), P.Name(), P.FSection, LoadStr(MessageId), FLexer->GetContextText()));
}

std::string TScriptCompiler::TokenText() const {
  return FLexer->GetTokenText();
}
std::string TScriptCompiler::TokenValue() const {
  return FLexer->GetTokenValue();
}

std::string TScriptCompiler::StringBody() const {
  const std::string Raw = TokenText();
  // A text shorter than two characters cannot hold both quotes and gives an empty string.
  // Otherwise the first and last characters are dropped without looking at them.
  return Raw.size() < 2 ? std::string() : Raw.substr(1, Raw.size() - 2);
}

std::int32_t TScriptCompiler::ReadValue() {
  try {
    return ReadExpression();
  } catch (const EExpression&) {
    ScriptError(sExpressionExpected);
  }
}

std::int32_t TScriptCompiler::ReadSingleTerm() {
  try {
    return ReadTerm();
  } catch (const EExpression&) {
    ScriptError(sExpressionExpected);
  }
}

std::int32_t TScriptCompiler::ReadExpression() {
  // The sum is kept unsigned so that overflow wraps instead of being undefined: 2147483647 + 1
  // gives -2147483648. Terms are taken from left to right, so 10 - 3 - 2 is 5.
  auto Value = static_cast<std::uint32_t>(ReadTerm());
  while (FToken == tkPlus || FToken == tkMinus) {
    const bool Add = FToken == tkPlus;
    NextToken();
    const auto Term = static_cast<std::uint32_t>(ReadTerm());
    Value = Add ? Value + Term : Value - Term;
  }
  return static_cast<std::int32_t>(Value);
}

std::int32_t TScriptCompiler::ReadTerm() {
  if (FToken == lkInteger) {
    std::int64_t Value = 0;
    for (char Digit : TokenText()) {
      if (Digit < '0' || Digit > '9') throw EExpression{};
      Value = Value * 10 + (Digit - '0');
      // Checking after each digit keeps the 64-bit value small. At most 2147483647 is carried into
      // the next step, which gives 21474836479 at the largest.
      if (Value > INT32_MAX) throw EExpression{};
    }
    NextToken();
    return static_cast<std::int32_t>(Value);
  }
  // FNesting counts the parentheses now open, so 256 levels are accepted and the next one is
  // refused. A sign is not a term either, so a negative value has to be written as a difference
  // such as (0 - 1).
  if (FToken != tkLParen || FNesting >= MaxNesting) throw EExpression{};
  ++FNesting;
  NextToken();
  const std::int32_t Value = ReadExpression();
  --FNesting;
  if (FToken != tkRParen) throw EExpression{};
  NextToken();
  return Value;
}

std::int32_t TScriptCompiler::ReadByteValue() {
  const std::int32_t Value = ReadValue();
  // Callers use the result as an index into tables of 256 records, so the check has to come before
  // any such use.
  CheckRange(Value, 0, 255);
  return Value;
}

TByteSet TScriptCompiler::ReadStateList() {
  TByteSet States;
  // Values follow one another without commas, and each is a full expression: [4 7 - 2] yields the
  // states 4 and 5. An empty list yields an empty set, and a repeated state changes nothing.
  ReadBracketList([&](std::int32_t Value) {
    CheckRange(Value, 0, 255);
    States.Include(static_cast<std::uint8_t>(Value));
  });
  return States;
}

} // namespace orvik
