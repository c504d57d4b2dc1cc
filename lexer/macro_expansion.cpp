// TPreProc: macro calls, their arguments, substitution and pasting.
#include "lexer/preproc.h"
#include "lexer/preproc_errors.h"
#include "runtime/format.h"
#include "runtime/string_table.h"

namespace orvik {

namespace {

// Expands a macro call by reading its arguments into Params, substituting them into the body and
// pushing the result as new input, so that the expansion is itself read like source text. Params
// is shared between ReadArguments and Substitute, so it is cleared for each expansion. Two running
// totals, the number of expansions and their bytes, stop macros that would otherwise expand
// without end.
std::string Quoted(const std::string& Text) {
  return '"' + Text + '"';
}
} // namespace

void TPreProc::ExpandMacro(const std::string& Name) {
  const TMacroRec* Macro = Lookup(Name);
  if (!Macro || Macro->Undefined) throw EMacroInternal(LoadStr(sBadRetrieve) + Name);
  Expand(*Macro, Name);
}

void TPreProc::Expand(const TMacroRec& Macro, const std::string& Name) {
  Params.Clear();
  // LastParam is the index of the last parameter: 0 means one argument, and a negative value
  // leaves the input after the name untouched.
  if (Macro.LastParam >= 0) ReadArguments(Name, Macro.LastParam);
  const std::string Reference = LoadStr(sMacroReference) + Name;
  if (++Expansions > MaxExpansions)
    throw EMacroRunaway(Format("More than %d macro expansions at reference ", {MaxExpansions}) +
                        Quoted(Reference));
  const std::string Result = Substitute(Macro, Name, Reference);
  // Added only after Substitute, whose checks count the unfinished result on top of this total.
  ExpansionBytes += static_cast<std::int64_t>(Result.size());
  PushInput(Result, Reference, TInputKind::Text);
}

void TPreProc::CheckExpansionBytes(std::size_t Pending, const std::string& Reference) const {
  if (ExpansionBytes + static_cast<std::int64_t>(Pending) > MaxExpansionBytes)
    throw EMacroRunaway(
        Format("More than %d bytes of macro expansion at reference ", {MaxExpansionBytes}) +
        Quoted(Reference));
}

void TPreProc::ReadArguments(const std::string& Name, std::int32_t LastParam) {
  SkipBlanks();
  if (Stream->yychar() != '(') throw EMacroExpand(LoadStr(sParameterListRequired) + Quoted(Name));
  Stream->yyadvance();
  SkipBlanks();
  // For "(a,b)" LastParam is 1: reading a lowers Remaining to 0 and requires the comma, reading b
  // lowers it to -1 and ends the loop.
  for (std::int32_t Remaining = LastParam;;) {
    Params.Add(ReadArgument());
    if (--Remaining >= 0) {
      SkipBlanks();
      if (Stream->yychar() != ',')
        throw EMacParExpected(LoadStr(sMacroParameterExpected) + Quoted(Name));
      Stream->yyadvance();
      SkipBlanks();
    }
    const std::uint8_t Ch = Stream->yychar();
    // A parenthesis straight after a comma ends the list early, so "(a,)" stores one argument.
    // Substitute raises the error only if the body refers to the absent one.
    if (Remaining < 0 || Ch == 13 || Ch == ')' || Ch == TInputStream::EndOfInput) break;
  }
  if (Stream->yychar() != ')') throw EMacBrac(LoadStr(sArgumentListOpen) + Quoted(Name));
  Stream->yyadvance();
}

// Collects one argument up to a comma or right parenthesis outside quotes and nested
// parentheses, or up to the end of the input.
std::string TPreProc::ReadArgument() {
  const std::uint8_t Quote = Lexer->QuoteChar;
  std::string Argument;
  int Depth = 0;
  bool Quoted = false;
  for (std::uint8_t Ch = Stream->yychar(); Ch != TInputStream::EndOfInput; Ch = Stream->yychar()) {
    if (Quoted) {
      if (Ch == Quote) {
        Argument += static_cast<char>(Ch);
        Stream->yyadvance();
        // A doubled quote stays doubled and does not end the string, so the argument still reads
        // as a string constant when the expansion is scanned.
        if (Stream->yychar() != Quote)
          Quoted = false;
        else {
          Argument += static_cast<char>(Quote);
          Stream->yyadvance();
        }
        continue;
      }
    } else if (Ch == Quote) {
      Quoted = true;
    } else if (Ch == '(') {
      ++Depth;
    } else if (Ch == ')' || Ch == ',') {
      // Commas inside parentheses belong to the argument: "f(1,2),3" yields "f(1,2)" first.
      if (Depth == 0) break;
      if (Ch == ')') --Depth;
    }
    Argument += static_cast<char>(Ch);
    Stream->yyadvance();
  }
  return Argument;
}

// Replaces the parameter references of the body by the arguments and joins the text around
// each paste mark, dropping the blanks on both sides of it. The result is measured against
// the expansion budget as it grows: bodies defined by expansions can grow exponentially.
std::string TPreProc::Substitute(const TMacroRec& Macro, const std::string& Name,
                                 const std::string& Reference) const {
  std::string Result;
  bool AfterPaste = false;
  auto Put = [&](char C) {
    // The cast matters for bytes above 127, which as a signed char would be negative and dropped
    // as blanks.
    if (AfterPaste && static_cast<std::uint8_t>(C) < 33) return;
    AfterPaste = false;
    Result += C;
  };
  const std::string& Body = Macro.Body;
  for (std::size_t I = 0; I < Body.size(); ++I) {
    const auto Byte = static_cast<std::uint8_t>(Body[I]);
    // Bytes from FirstParamByte up are codes, not text. The two marks lie in that range too and
    // must be tested before the parameter case.
    if (Byte < TMacroRec::FirstParamByte) {
      Put(Body[I]);
    } else if (Byte == TMacroRec::PasteMark) {
      while (Result.size() > 1 && static_cast<std::uint8_t>(Result.back()) < 33) Result.pop_back();
      // For "a", blank, mark, blank, "b" the first blank has been popped and the second is now
      // dropped by Put, giving "ab".
      AfterPaste = true;
    } else if (Byte == TMacroRec::LiteralMark) {
      // The byte after the mark is copied as text even if its value would otherwise be a code.
      if (++I < Body.size()) Put(Body[I]);
    } else {
      const int Param = Byte - TMacroRec::FirstParamByte;
      if (Param >= Params.Count())
        throw EMacParExpected(LoadStr(sMacroParameterExpected) + Quoted(Name));
      // Arguments go through Put as well, so leading blanks of one that follows a paste mark
      // vanish.
      for (char C : Params.Get(Param)) Put(C);
      CheckExpansionBytes(Result.size(), Reference);
    }
  }
  // Covers body text added after the last argument, or a body without parameters.
  CheckExpansionBytes(Result.size(), Reference);
  return Result;
}

} // namespace orvik
