// orvscript replace: Replace All from the start of the text, as the Replace dialog does it,
// written in the line-end form of the input.
#include "runtime/text_file_format.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/search_args.h"

#include <iostream>

namespace orvscript {

namespace {

using namespace orvik;

int ReplaceMatches(TOrvik& Editor, const TSearchArgs& A) {
  const std::unique_ptr<TMemoryStream> Bytes = LoadInput(Editor, A.Input);
  // The first line break of the input decides the form of them all.
  TTextFileFormat Format;
  Format.LineEnd = DecodeTextFile(std::string(reinterpret_cast<const char*>(Bytes->Memory()),
                                              static_cast<std::size_t>(Bytes->Size())),
                                  TLineEnd::LF)
                       .Format.LineEnd;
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
  if (A.OutputFile)
    WriteOutputFile(*A.OutputFile, Result);
  else
    std::cout.write(Result.data(), static_cast<std::streamsize>(Result.size()));
  return Replaced > 0 ? ExitOk : ExitError;
}

int Replace(const CommandArgs& Args) {
  const TSearchArgs A = ParseSearchArgs(Args, true);
  if (A.OutputFile && A.Input) RefuseInputAsOutput(*A.OutputFile, {*A.Input});
  TOrvik Editor(nullptr);
  return RunSearchCommand(Editor, ReplaceMatches, A);
}

const bool Registered = RegisterCommand(
    {"replace", "[--regex] [--match-case] [--whole-word] [-o OUT] PATTERN REPLACEMENT [FILE]",
     Replace});

} // namespace

} // namespace orvscript
