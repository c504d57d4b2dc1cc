// orvscript replace: Replace All from the start of the text, as the Replace dialog does it,
// written in the line-end form of the input.
#include "runtime/exceptions.h"
#include "runtime/text_file_format.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"
#include "tools/orvscript/kept_bytes.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/search_args.h"

#include <iostream>

namespace orvscript {

namespace {

using namespace orvik;

// The name of an input in a message.
std::string InputName(const std::optional<std::string>& Input) {
  return IsStandardStream(Input) ? "standard input" : *Input;
}

int ReplaceMatches(TOrvik& Editor, const TSearchArgs& A) {
  const std::unique_ptr<TStream> Input = OpenInputText(A.Input);
  TKeptBytesCheck Check(*Input);
  Editor.LoadFromStream(Check);
  if (Check.Refusal()) throw EReadError(InputName(A.Input) + ": " + *Check.Refusal());
  TTextFileFormat Format;
  Format.LineEnd = Check.LineEnd();
  Format.Encoding = TTextEncoding::Windows1252; // the bytes as they were read
  const TFindOptions Options = (A.MatchCase ? frMatchCase : 0) | (A.WholeWord ? frWholeWord : 0);
  const std::int32_t Replaced = Editor.ReplaceAll(0, A.Pattern, A.Replacement, Options, A.RegExpr);
  TMemoryStream Unix;
  Editor.SetSaveFormat(sfUNIX);
  Editor.SaveToStream(Unix);
  const std::string Result =
      EncodeTextFile(std::string_view(reinterpret_cast<const char*>(Unix.Memory()),
                                      static_cast<std::size_t>(Unix.Size())),
                     Format);
  if (!IsStandardStream(A.OutputFile))
    WriteOutputFile(*A.OutputFile, Result);
  else
    std::cout.write(Result.data(), static_cast<std::streamsize>(Result.size()));
  return Replaced > 0 ? ExitOk : ExitError;
}

int Replace(const CommandArgs& Args) {
  const TSearchArgs A = ParseSearchArgs(Args, true);
  if (!IsStandardStream(A.OutputFile) && !IsStandardStream(A.Input))
    RefuseInputAsOutput(*A.OutputFile, {*A.Input});
  TOrvik Editor(nullptr);
  return RunSearchCommand(Editor, ReplaceMatches, A);
}

const bool Registered = RegisterCommand(
    {"replace", "[--regex] [--match-case] [--whole-word] [-o OUT] PATTERN REPLACEMENT [FILE]",
     Replace,
     "  --regex       PATTERN is a regular expression, REPLACEMENT may name its groups\n"
     "  --match-case  letters match only in the same case\n"
     "  --whole-word  a plain PATTERN matches only a whole word\n"
     "  -o OUT        writes the result to OUT (- standard output, the default), replaced\n"
     "                only when all of it was written; OUT may not be FILE\n"
     "Replaces every match from the start of the text, each search from the previous\n"
     "replacement's end, and keeps every byte outside the matches; a FILE with a control\n"
     "character other than TAB, CR and LF, or with line ends of two forms, is refused.\n"
     "FILE - or none is standard input.\n"
     "exit status: 0 a match replaced, 1 none, 2 an error\n",
     ExitUsage});

} // namespace

} // namespace orvscript
