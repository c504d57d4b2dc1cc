// orvscript highlight: a text highlighted by a headless editor, written as token runs, as styled
// text, as the editor's HTML, RTF or plain text, or coloured for a terminal.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "language/file_languages.h"
#include "runtime/file_output.h"
#include "runtime/streams.h"
#include "runtime/sysutils.h"
#include "tools/orvscript/ansi_format.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"
#include "tools/orvscript/languages_command.h"
#include "tools/orvscript/ostream_stream.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/script_file.h"
#include "tools/orvscript/tables_file.h"
#include "tools/orvscript/token_format.h"

#include <algorithm>
#include <iostream>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace orvscript {

namespace {

using namespace orvik;

constexpr const char* FormatNames = "runs, tokens, styled, html, rtf, ansi, text, unix or none";

// The formats the editor itself writes when it saves.
const std::map<std::string, TSaveFormat>& SaveFormats() {
  static const std::map<std::string, TSaveFormat> Formats = {
      {"html", sfHTML}, {"rtf", sfRTF}, {"text", sfTEXT}, {"unix", sfUNIX}};
  return Formats;
}

struct THighlightArgs {
  std::string SourceKind;
  std::string Source;
  std::string Format = "runs";
  std::optional<std::string> Output;
  std::optional<std::string> Input;
  bool Verbose = false;
};

THighlightArgs ParseArgs(const CommandArgs& Args) {
  const TArguments Given(Args, {{"--lang", true},
                                {"--script", true},
                                {"--tables", true},
                                {"--format", true},
                                {"--verbose"},
                                {"-o", true}});
  THighlightArgs R;
  for (const auto& [Name, Value] : Given.Options()) {
    if (Name != "--lang" && Name != "--script" && Name != "--tables") continue;
    if (!R.SourceKind.empty()) throw UsageError{"expects one highlighter source"};
    R.SourceKind = Name;
    R.Source = Value;
  }
  R.Format = Given.Value("--format").value_or("runs");
  R.Output = Given.Value("-o");
  R.Verbose = Given.Has("--verbose");
  if (Given.Rest().size() > 1) throw UsageError{"expects at most one INPUT"};
  if (!Given.Rest().empty()) R.Input = Given.Rest().front();
  // A language the table does not know is refused before anything is read.
  if (R.SourceKind == "--lang" && R.Source != "list") BuiltInLanguage(R.Source);
  if (R.Format != "runs" && R.Format != "tokens" && R.Format != "styled" && R.Format != "none" &&
      R.Format != "ansi" && !SaveFormats().count(R.Format))
    throw UsageError{"unknown format '" + R.Format + "' (" + FormatNames + ")"};
  return R;
}

// The highlighter the arguments name, or the one the input's name and first line choose.
void LoadSource(TOrvikParser& Parser, const THighlightArgs& A, TStream& Text) {
  if (A.SourceKind.empty()) {
    const std::string Name = IsStandardStream(A.Input) ? "" : *A.Input;
    const TLanguageChoice Choice = ChooseFileLanguage(Name, InputHead(Text));
    if (A.Verbose)
      std::cerr << "orvscript highlight: " << (Name.empty() ? "standard input" : Name) << ": "
                << Choice.Language->Name << " (" << Choice.Reason << ")\n";
    LoadBuiltInLanguage(Parser, std::string(Choice.Language->Name));
  } else if (A.SourceKind == "--lang") {
    LoadBuiltInLanguage(Parser, A.Source);
  } else if (A.SourceKind == "--script") {
    CompileScriptFile(Parser, A.Source);
  } else {
    LoadTablesFile(Parser, A.Source);
  }
}

void WriteRuns(const TOrvik& Editor, std::ostream& Out) {
  std::vector<std::uint8_t> Scratch;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    if (Node->Len == 0) continue;
    const std::uint8_t* Values = TokenValuesOf(Editor, *Node, Scratch);
    std::string Line;
    for (std::int32_t I = 0; I < Node->Len;) {
      const std::uint8_t Value = Values[I];
      std::int32_t Run = 1;
      while (I + Run < Node->Len && Values[I + Run] == Value) ++Run;
      if (!Line.empty()) Line += ' ';
      Line += std::to_string(Value) + ":" + std::to_string(Run);
      I += Run;
    }
    Out << Line << '\n';
  }
}

// The text with each token value written before the first character that has it, "{7}type{0}";
// a stored line break is written as LF.
void WriteStyled(const TOrvik& Editor, std::ostream& Out) {
  int Current = -1;
  std::vector<std::uint8_t> Scratch;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    const std::uint8_t* Values = TokenValuesOf(Editor, *Node, Scratch);
    for (std::int32_t I = 0; I < Node->Len; ++I) {
      const std::uint8_t Value = Values[I];
      if (Value != Current) {
        Out << '{' << static_cast<int>(Value) << '}';
        Current = Value;
      }
      Out << (Node->Text[I] == '\r' ? '\n' : Node->Text[I]);
    }
  }
}

// The bytes of Text, read once already, for the forms that place tokens in them.
std::string ReadAgain(TStream& Text) {
  std::string Bytes(static_cast<std::size_t>(Text.Size()), '\0');
  Text.SetPosition(0);
  Text.ReadBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  return Bytes;
}

// The files the command reads, none of which it may write.
std::vector<std::string> InputFiles(const THighlightArgs& A) {
  std::vector<std::string> Files;
  if (A.SourceKind == "--script" || A.SourceKind == "--tables") Files.push_back(A.Source);
  if (!IsStandardStream(A.Input)) Files.push_back(*A.Input);
  return Files;
}

// The runs, the styled text and the terminal form are written by the tool, the others by the
// editor straight into the output's stream.
void WriteFormat(TOrvik& Editor, const TOrvikParser& Parser, const std::string& Format,
                 std::string_view Input, std::ostream* Out, TStream& Stream) {
  const auto Save = SaveFormats().find(Format);
  if (Save != SaveFormats().end()) {
    Editor.SetSaveFormat(Save->second);
    Editor.SaveToStream(Stream);
    return;
  }
  std::ostringstream Text;
  std::ostream& Target = Out ? *Out : Text;
  if (Format == "runs")
    WriteRuns(Editor, Target);
  else if (Format == "tokens")
    WriteTokens(Editor, Parser, Input, Target);
  else if (Format == "styled")
    WriteStyled(Editor, Target);
  else
    WriteAnsi(Editor, Target);
  if (!Out) Stream.WriteBuffer(Text.view().data(), static_cast<std::int64_t>(Text.view().size()));
}

int Highlight(const CommandArgs& Args) {
  const THighlightArgs A = ParseArgs(Args);
  if (A.SourceKind == "--lang" && A.Source == "list") {
    ListLanguages(std::cout);
    return ExitOk;
  }
  const bool ToStandardOutput = IsStandardStream(A.Output);
  if (!ToStandardOutput) RefuseInputAsOutput(*A.Output, InputFiles(A));
  const std::unique_ptr<TStream> Text = OpenInputText(A.Input);
  TOrvikParser Parser(nullptr);
  LoadSource(Parser, A, *Text);
  TOrvik Editor(nullptr);
  // The highlighter first: its settings apply to an empty text, and the loaded text is
  // highlighted once.
  Editor.SetParser(1, &Parser);
  Editor.SetActiveParser(1);
  Editor.LoadFromStream(*Text);
  const std::string Input = A.Format == "tokens" ? ReadAgain(*Text) : std::string();
  Editor.SetDocumentTitle(IsStandardStream(A.Input) ? "stdin" : ExtractFileName(*A.Input));
  Editor.RescanAll();
  if (A.Format == "none") return ExitOk;
  if (ToStandardOutput) {
    TOStreamStream Stream(std::cout);
    WriteFormat(Editor, Parser, A.Format, Input, &std::cout, Stream);
    return ExitOk;
  }
  TOutputFile File(*A.Output);
  WriteFormat(Editor, Parser, A.Format, Input, nullptr, File.Stream());
  File.Commit();
  return ExitOk;
}

const bool Registered = RegisterCommand(
    {"highlight",
     "[--lang L|--lang list|--script FILE|--tables FILE] "
     "[--format runs|tokens|styled|html|rtf|ansi|text|unix|none] [--verbose] [-o OUT] [INPUT]",
     Highlight,
     "  --lang L         a built-in language; --lang list lists them\n"
     "  --script FILE    an ORVScript file, compiled first\n"
     "  --tables FILE    stored tables written by orvscript compile\n"
     "                   without one of these, INPUT's name or first line chooses the language\n"
     "  --format F       runs (the default), tokens, styled, html, rtf, ansi, text, unix or none\n"
     "  --verbose        says on standard error which language was chosen\n"
     "  -o OUT           writes to OUT (- standard output, the default)\n"
     "INPUT - or none is standard input.\n"});

} // namespace

} // namespace orvscript
