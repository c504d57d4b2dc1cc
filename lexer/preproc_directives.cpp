// TPreProc: the directives #include, #define, #undef, #ifdef, #ifndef, #else and #endif.
#include "lexer/lexer_errors.h"
#include "lexer/preproc.h"
#include "lexer/preproc_errors.h"
#include "runtime/string_table.h"
#include "runtime/sysutils.h"

namespace orvik {

namespace {

// Carries out the directive whose keyword is already in Token. Each handler opens a
// TDirectiveScope, which restores the lexer's settings and steps over the rest of the line however
// the handler ends, by return or by exception. The conditionals keep their nesting in CondStack
// and share the Skipping flag; while it is set, #define, #undef and #include have no effect. A
// macro body is stored encoded, with its parameters and paste operators as single bytes, before it
// goes to DefineMacro.
constexpr std::uint32_t DefineHeaderOptions = loWhiteSpace | loNewLines | loIdentifiers;
constexpr std::uint32_t SeparatorOptions = loWhiteSpace | loSpaceRuns | loTabs;
constexpr std::uint32_t BodyOptions =
    loStrings | loEscapes | loWhiteSpace | loSpaceRuns | loTabs | loNewLines | loIdentifiers;
constexpr std::uint32_t PunctuationContext = 2;

bool IsLineEnd(std::uint8_t Ch) {
  return Ch == 13 || Ch == 10;
}

// Body text bytes from 128 up are quoted so that they are not read back as codes.
void AppendBodyText(std::string& Body, std::string_view Text) {
  for (char C : Text) {
    // Byte 0xE9 is stored as LiteralMark, 0xE9. Without the cast a signed char would compare as
    // negative and miss the mark.
    if (static_cast<std::uint8_t>(C) >= TMacroRec::FirstParamByte)
      Body += static_cast<char>(TMacroRec::LiteralMark);
    Body += C;
  }
}
} // namespace

// Keeps the directive lexer's settings for the length of a directive; on the way out, also
// when an error is raised, restores them and discards the rest of the directive line.
class TPreProc::TDirectiveScope {
public:
  explicit TDirectiveScope(TPreProc& Owner)
      : PreProc(Owner), SkipKinds(Owner.Lexer->GetSkipKinds()), Options(Owner.Lexer->Options),
        Context(Owner.Lexer->Context) {}
  ~TDirectiveScope() {
    PreProc.Lexer->SetSkipKinds(SkipKinds);
    PreProc.Lexer->Options = Options;
    PreProc.Lexer->Context = Context;
    PreProc.DiscardRestOfLine();
  }
  TDirectiveScope(const TDirectiveScope&) = delete;
  TDirectiveScope& operator=(const TDirectiveScope&) = delete;

private:
  TPreProc& PreProc;
  TKindSet SkipKinds;
  std::uint32_t Options;
  std::uint32_t Context;
};

void TPreProc::SkipBlanks() {
  while (Stream->yychar() < 33 && !IsLineEnd(Stream->yychar())) Stream->yyadvance();
}

// Steps past the rest of the line and its line end, unless the last token was the line end.
void TPreProc::DiscardRestOfLine() {
  // The line end has been consumed by then; going on would swallow the whole next line.
  if (Token == lkNewLine) return;
  for (;;) {
    const std::uint8_t Ch = Stream->yychar();
    if (Ch == TInputStream::EndOfInput) return;
    Stream->yyadvance();
    if (IsLineEnd(Ch)) {
      if (Stream->yychar() == (Ch == 13 ? 10 : 13)) Stream->yyadvance();
      Token = lkNewLine;
      return;
    }
  }
}

void TPreProc::PerformDirective() {
  switch (Token) {
  case tkInclude:
    DoInclude();
    break;
  case tkDefine:
    DoDefine();
    break;
  case tkUndef:
    DoUndef();
    break;
  case tkIfdef:
    DoIfdef(false);
    break;
  case tkIfndef:
    DoIfdef(true);
    break;
  case tkElse:
    DoElse();
    break;
  case tkEndif:
    DoEndif();
    break;
  }
}

void TPreProc::DoInclude() {
  std::string FileName;
  {
    TDirectiveScope Scope(*this);
    TKindSet Kinds = Lexer->GetSkipKinds() | KindSetOf({lkSpaces, lkTab, lkWhiteSpace});
    // The line end must come back as a token, or an #include without a name would take its name
    // from the next line.
    Kinds.reset(lkNewLine);
    Lexer->SetSkipKinds(Kinds);
    if (Skipping) return;
    FileName = ReadIncludeName();
  }
  // Runs after the scope has closed, so that the rest of the directive line is consumed while the
  // including file is still the input.
  PushInput(FileName, ExpandFileName(FileName), TInputKind::File);
}

std::string TPreProc::ReadIncludeName() {
  SkipBlanks();
  ReadToken();
  if (Token == lkNewLine) throw EInclFilename(LoadStr(sFilenameMissing));
  // The token served to detect a missing name; backing up over it lets the name be read raw,
  // character by character, up to its closing mark.
  for (std::size_t I = 0; I < Lexer->TokenText().size(); ++I) Stream->yyretard();
  const std::uint8_t Open = Stream->yychar();
  if (Open != '"' && Open != '<') throw EInclSyntax(LoadStr(sBadFilename));
  const std::uint8_t Close = Open == '"' ? '"' : '>';
  Stream->yyadvance();
  std::string Name;
  for (std::uint8_t Ch = Stream->yychar();
       Ch != Close && !IsLineEnd(Ch) && Ch != TInputStream::EndOfInput; Ch = Stream->yychar()) {
    Name += static_cast<char>(Ch);
    Stream->yyadvance();
  }
  if (Stream->yychar() != Close)
    throw EInclSyntax(LoadStr(Open == '"' ? sMissingQuote : sMissingGreater));
  Stream->yyadvance();
  return Open == '"' ? Name : IncludeDir + Name;
}

void TPreProc::DoDefine() {
  TDirectiveScope Scope(*this);
  Lexer->Options = DefineHeaderOptions;
  Lexer->SetSkipKinds(KindSetOf({lkSpaces, lkTab, lkWhiteSpace}));
  Lexer->Context = PunctuationContext;
  Params.Clear();
  if (Skipping) return;
  SkipBlanks();
  ReadToken();
  if (Token != lkIdentifier) throw EDefSyntax(LoadStr(sMacroNameMissing));
  const std::string Name = Lexer->GetTokenText();
  // The parenthesis must touch the name: #define M(x) has a parameter, while #define M (x) has
  // none and the body (x).
  if (Stream->yychar() == '(') ReadParameterList();
  const std::string Body = ReadBody();
  // Passes the index of the last parameter: 1 for (a, b), and -1 when there is no list or an empty
  // one.
  DefineMacro(Name, Params.Count() - 1, Body);
}

// Names are kept in lower case because ReadBody looks them up that way. An empty () is accepted,
// (a,) raises EDefParams, and (a b) raises EDefSyntax at the closing check.
void TPreProc::ReadParameterList() {
  Stream->yyadvance();
  Token = tkLParen;
  ReadToken();
  while (Token == lkIdentifier) {
    const std::string Param = LowerCase(Lexer->GetTokenText());
    if (Params.IndexOf(Param) >= 0) throw EDefDupParam(LoadStr(sDuplicateParameter));
    if (Params.Count() >= TMacroRec::MaxParams)
      throw EDefParams("Too many #define macro parameters (at most 122)");
    Params.Add(Param);
    ReadToken();
    if (Token != tkComma) break;
    ReadToken();
    if (Token != lkIdentifier) throw EDefParams(LoadStr(sParameterExpected));
  }
  if (Token != tkRParen) throw EDefSyntax(LoadStr(sParameterListOpen));
}

std::string TPreProc::ReadBody() {
  std::string Body;
  Lexer->SetSkipKinds({});
  Lexer->Options = SeparatorOptions;
  // The blank run (or the one character) between the name or parameter list and the body
  // is dropped; a line end there ends an empty body.
  if (!IsLineEnd(Stream->yychar())) ReadToken();
  Lexer->Options = BodyOptions;
  for (ReadToken(); Token != lkNewLine && Token != lkEndOfInput; ReadToken()) {
    switch (Token) {
    case lkIdentifier: {
      const int Param = Params.IndexOf(LowerCase(Lexer->GetTokenText()));
      if (Param >= 0)
        Body += static_cast<char>(TMacroRec::FirstParamByte + Param);
      else
        Body += Lexer->TokenText();
      break;
    }
    // Blank lines and indentation after a continued line are dropped. A backslash ahead of the
    // next text is dropped as well, and the blanks behind it survive; one right before a line end
    // is put back, to be read as another continuation.
    case tkContinuation:
      Body += "\r\n";
      while (Stream->yychar() < 33) Stream->yyadvance();
      if (Stream->yychar() == '\\') {
        Stream->yyadvance();
        if (IsLineEnd(Stream->yychar())) Stream->yyretard();
      }
      break;
    case tkPaste:
      Body += static_cast<char>(TMacroRec::PasteMark);
      break;
    default:
      AppendBodyText(Body, Lexer->TokenText());
    }
  }
  return Body;
}

// The name is read and checked in skipped text too; just the removal depends on Skipping.
void TPreProc::DoUndef() {
  TDirectiveScope Scope(*this);
  SkipBlanks();
  ReadToken();
  if (Token != lkIdentifier) throw ECondID(LoadStr(sUndefIdentifier));
  if (!Skipping) Undefine(Lexer->GetTokenText());
}

void TPreProc::DoIfdef(bool Negated) {
  TDirectiveScope Scope(*this);
  SkipBlanks();
  ReadToken();
  if (Token != lkIdentifier) throw ECondID(LoadStr(Negated ? sIfndefIdentifier : sIfdefIdentifier));
  const std::string Name = Lexer->GetTokenText();
  // Pushed in skipped text too, so that the matching #endif finds its own entry. WasSkipping keeps
  // the state around the block.
  CondStack.push_back({Skipping, Negated ? "#ifndef" : "#ifdef", Name});
  // For a defined name, #ifdef gives true == false and the text is read; #ifndef gives true ==
  // true and it is skipped.
  if (!Skipping) Skipping = IsDefined(Name) == Negated;
}

void TPreProc::DoElse() {
  TDirectiveScope Scope(*this);
  if (CondStack.empty()) throw EBadElse(LoadStr(sElseOutside));
  // A block nested in skipped text stays skipped in both branches.
  if (!CondStack.back().WasSkipping) Skipping = !Skipping;
}

void TPreProc::DoEndif() {
  TDirectiveScope Scope(*this);
  if (CondStack.empty()) throw EBadElse(LoadStr(sEndifOutside));
  Skipping = CondStack.back().WasSkipping;
  CondStack.pop_back();
}

} // namespace orvik
