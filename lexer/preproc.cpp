// TPreProc: the directive loop, the macro table and the input stack.
#include "lexer/preproc.h"

#include "lexer/lexer_errors.h"
#include "lexer/preproc_errors.h"
#include "runtime/format.h"
#include "runtime/string_table.h"
#include "runtime/sysutils.h"

namespace orvik {

namespace {

// Acts on directives and macro calls before ordinary text reaches the owning lexer. Process looks
// at the character at the current position: a number sign goes to HandleNumberSign, a name with a
// live macro goes to Expand, and other text ends the loop. PushInput suspends the current stream
// on InputStack and reads a file or an expansion in its place; at the end of that input PopInput
// resumes the suspended one. Stream and Lexer have to refer to the same input, so SetStream
// changes both.
std::string Quoted(const std::string& Text) {
  return '"' + Text + '"';
}
} // namespace

TPreProc::TPreProc(TInputStream& Input) : Stream(&Input), Lexer(std::make_unique<TLexer>(Input)) {
  Input.SetTrackLines(true);
  constexpr std::uint16_t Directives = 1;
  constexpr std::uint16_t Punctuation = 2;
  Lexer->AddKeyword(tkNumberSign, "#", Directives, 0);
  Lexer->AddKeyword(tkInclude, "include", Directives, 1);
  Lexer->AddKeyword(tkDefine, "define", Directives, 1);
  Lexer->AddKeyword(tkUndef, "undef", Directives, 1);
  Lexer->AddKeyword(tkIfdef, "ifdef", Directives, 1);
  Lexer->AddKeyword(tkIfndef, "ifndef", Directives, 1);
  Lexer->AddKeyword(tkElse, "else", Directives, 1);
  Lexer->AddKeyword(tkEndif, "endif", Directives, 1);
  Lexer->AddKeyword(tkLParen, "(", Punctuation, 0);
  Lexer->AddKeyword(tkRParen, ")", Punctuation, 0);
  Lexer->AddKeyword(tkComma, ",", Punctuation, 0);
  // Backslash and line end form one token, so a continued line does not yield the lkNewLine at
  // which ReadBody stops.
  for (const char* LineEnd : {"\r\n", "\r", "\n\r", "\n"})
    Lexer->AddKeyword(tkContinuation, std::string("\\") + LineEnd, Punctuation, 0);
  Lexer->AddKeyword(tkPaste, "##", Punctuation, 0);
}

TPreProc::~TPreProc() = default;

void TPreProc::Process() {
  for (;;) {
    const std::uint8_t Ch = Stream->yychar();
    if (Ch == TInputStream::EndOfInput) {
      // Only the end of the outermost input ends the loop. CondStack is shared by all inputs, so a
      // block still open at the end of an included file stays open and is reported only here.
      if (!InputStack.empty()) {
        PopInput();
        continue;
      }
      if (!CondStack.empty()) UnclosedBlock();
      return;
    }
    if (Skipping) {
      // Skipped text is passed over up to the next number sign; only directives act there.
      if (Ch == '#')
        HandleNumberSign();
      else
        Stream->yyadvance();
      continue;
    }
    if (Ch == '#') {
      if (HandleNumberSign()) continue;
      return;
    }
    // Without a macro table no name can expand, so the name is not even collected.
    if (IsIdentifierStart(Ch) && Macros && ExpandIfDefined()) continue;
    return;
  }
}

// At a number sign: performs a directive or drops the word after the sign and returns true;
// returns false, back at the sign, when the sign belongs to the owning lexer's text.
bool TPreProc::HandleNumberSign() {
  const std::int32_t Start = Stream->GetPosition();
  Stream->yyadvance();
  if (Skipping) {
    if (!ReadSkippedDirectiveWord()) return true;
  } else {
    ReadToken();
  }
  switch (Token) {
  case lkOther:
    if (Skipping) return true;
    Stream->SetPosition(Start);
    return false;
  case tkNumberSign:
    if (Skipping) {
      // Steps back onto the second sign, so that Process tries it as the start of a directive.
      Stream->yyretard();
      return true;
    }
    Stream->SetPosition(Start);
    return false;
  case tkInclude:
  case tkDefine:
  case tkUndef:
  case tkIfdef:
  case tkIfndef:
  case tkElse:
  case tkEndif:
    PerformDirective();
    return true;
  default:
    return true;
  }
}

// In skipped text an unterminated string after a number sign is no error.
bool TPreProc::ReadSkippedDirectiveWord() {
  // When the scan throws, Token keeps its earlier value; the false result tells HandleNumberSign
  // not to look at it.
  try {
    ReadToken();
    return true;
  } catch (const EEOLString&) {
    return false;
  } catch (const EEOFString&) {
    return false;
  }
}

bool TPreProc::ExpandIfDefined() {
  const std::int32_t Start = Stream->GetPosition();
  NameBuffer.clear();
  while (IsIdentifierChar(Stream->yychar())) {
    NameBuffer += static_cast<char>(Stream->yychar());
    Stream->yyadvance();
  }
  if (const TMacroRec* Macro = Lookup(NameBuffer); Macro && !Macro->Undefined) {
    // The copy keeps the name independent of NameBuffer, which the next call clears.
    Expand(*Macro, std::string(NameBuffer));
    return true;
  }
  Stream->SetPosition(Start);
  return false;
}

void TPreProc::UnclosedBlock() const {
  const TCondLevel& Level = CondStack.back();
  throw ECondUnclosed("End of input within " + Level.Directive + ' ' + Quoted(Level.Name) +
                      " conditional compilation block");
}

TMacroRec* TPreProc::Lookup(std::string_view Name) const {
  if (Name.empty()) throw EDefSymbol(LoadStr(sEmptySymbol));
  if (!Macros) return nullptr;
  const THashEntry* Entry = Macros->Find(Name);
  return Entry ? dynamic_cast<TMacroRec*>(Entry->Data.get()) : nullptr;
}

void TPreProc::DefineMacro(std::string_view Name, std::int32_t LastParam, std::string_view Body) {
  if (Name.empty()) throw EDefSymbol(LoadStr(sEmptySymbol));
  if (!Macros) Macros = std::make_unique<THashTable>();
  auto Macro = std::make_unique<TMacroRec>();
  Macro->LastParam = LastParam;
  Macro->Body = Body;
  Macros->Insert(Name).Data = std::move(Macro);
}

bool TPreProc::IsDefined(std::string_view Name) const {
  const TMacroRec* Macro = Lookup(Name);
  return Macro && !Macro->Undefined;
}

void TPreProc::Undefine(std::string_view Name) {
  // The record stays in the table and is only flagged, so finding one does not prove that the
  // macro is defined: IsDefined and ExpandIfDefined test Undefined as well.
  if (TMacroRec* Macro = Lookup(Name)) Macro->Undefined = true;
}

void TPreProc::PushInput(const std::string& Text, const std::string& Reference, TInputKind Kind) {
  if (Text.empty()) return;
  if (Kind == TInputKind::File && !FileExists(Text))
    throw EInclFileOpen(LoadStr(sCannotOpenFile) + Quoted(Text) + "\n\r" +
                        LoadStr(sInIncludeDirective));
  for (const TInputStream* Suspended : InputStack)
    if (SameText(Reference, Suspended->FileName()))
      throw EInclRecursion(LoadStr(sRecursiveInclude) + Quoted(Reference));
  // With 256 inputs suspended the next push is refused; with 255 it still succeeds.
  if (InputStack.size() >= MaxInputDepth)
    throw EInclNesting(
        Format("More than %d nested #include files and macro expansions at reference ",
               {static_cast<int>(MaxInputDepth)}) +
        Quoted(Reference));
  // Built before either stack changes, so a file that fails to open leaves both as they were.
  TOwnedInput Input = Kind == TInputKind::File
                          ? TOwnedInput{nullptr, TInputStream::CreateFromFile(Text)}
                          : TextInput(Text, Reference);
  // The two pushes belong together: OwnedInputs[i] is the input reading while InputStack[i] waits,
  // and PopInput removes one from each.
  InputStack.push_back(Stream);
  OwnedInputs.push_back(std::move(Input));
  SwitchTo(*OwnedInputs.back().Input);
}

TPreProc::TOwnedInput TPreProc::TextInput(const std::string& Text, const std::string& Reference) {
  TOwnedInput Result;
  if (SpareInputs.empty()) {
    Result.Text = std::make_unique<TMemoryStream>();
  } else {
    Result = std::move(SpareInputs.back());
    SpareInputs.pop_back();
  }
  const auto Size = static_cast<std::int64_t>(Text.size());
  // A spare stream may still hold a longer text; setting the size first cuts off its tail, which
  // would otherwise be read after the new text.
  Result.Text->SetSize(Size);
  Result.Text->SetPosition(0);
  Result.Text->WriteBuffer(Text.data(), Size);
  Result.Text->SetPosition(0);
  if (Result.Input)
    Result.Input->Attach(*Result.Text);
  else
    Result.Input = std::make_unique<TInputStream>(*Result.Text);
  // PushInput compares later references with this name to detect recursion.
  Result.Input->SetFileName(Reference);
  return Result;
}

void TPreProc::PopInput() {
  constexpr std::size_t MaxSpareInputs = 8;
  constexpr std::int64_t MaxSpareSize = 4096;
  TInputStream* Resumed = InputStack.back();
  InputStack.pop_back();
  // Lexer and Stream still point to the finished input, so they are moved to the resumed one
  // before the finished one is destroyed or put aside.
  SwitchTo(*Resumed);
  TOwnedInput& Finished = OwnedInputs.back();
  // File inputs have no Text and are not kept. An expansion of 4096 bytes is kept while fewer than
  // 8 spares wait; one of 4097 is freed.
  if (Finished.Text && Finished.Text->Size() <= MaxSpareSize && SpareInputs.size() < MaxSpareInputs)
    SpareInputs.push_back(std::move(Finished));
  OwnedInputs.pop_back();
}

void TPreProc::SwitchTo(TInputStream& Input) {
  SetStream(Input);
  if (OnStreamChange) OnStreamChange(this);
}

// Changes the input without calling OnStreamChange; SwitchTo adds the notification.
void TPreProc::SetStream(TInputStream& Input) {
  Lexer->SetStream(Input);
  Stream = &Input;
}

} // namespace orvik
