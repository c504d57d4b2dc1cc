// orvscript highlight: a text highlighted by a headless editor, written as token runs, as styled
// text, as the editor's HTML, RTF or plain text, or coloured for a terminal.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"
#include "runtime/file_output.h"
#include "runtime/streams.h"
#include "runtime/sysutils.h"
#include "tools/orvscript/ansi_format.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/ostream_stream.h"
#include "tools/orvscript/output_file.h"
#include "tools/orvscript/script_file.h"
#include "tools/orvscript/tables_file.h"

#include <algorithm>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <vector>

namespace orvscript {

namespace {

using namespace orvik;

constexpr const char* FormatNames = "runs, styled, html, rtf, ansi, text, unix or none";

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
};

THighlightArgs ParseArgs(const CommandArgs& Args) {
  THighlightArgs R;
  for (std::size_t I = 0; I < Args.size(); ++I) {
    const std::string& A = Args[I];
    const bool HasValue = I + 1 < Args.size();
    if (A == "--lang" || A == "--script" || A == "--tables") {
      if (!R.SourceKind.empty()) throw UsageError{"expects one highlighter source"};
      if (!HasValue) throw UsageError{A + " expects a value"};
      R.SourceKind = A;
      R.Source = Args[++I];
    } else if (A == "--format") {
      if (!HasValue) throw UsageError{"--format expects " + std::string(FormatNames)};
      R.Format = Args[++I];
    } else if (A == "-o") {
      if (!HasValue) throw UsageError{"-o expects OUT"};
      R.Output = Args[++I];
    } else if (A.size() > 1 && A[0] == '-') {
      throw UsageError{"unknown option '" + A + "'"};
    } else {
      if (R.Input) throw UsageError{"expects at most one INPUT"};
      R.Input = A;
    }
  }
  if (R.SourceKind.empty()) throw UsageError{"expects --lang, --script or --tables"};
  if (R.Format != "runs" && R.Format != "styled" && R.Format != "none" && R.Format != "ansi" &&
      !SaveFormats().count(R.Format))
    throw UsageError{"unknown format '" + R.Format + "' (" + FormatNames + ")"};
  return R;
}

void LoadSource(TOrvikParser& Parser, const THighlightArgs& A) {
  if (A.SourceKind == "--lang")
    LoadBuiltInLanguage(Parser, A.Source);
  else if (A.SourceKind == "--script")
    CompileScriptFile(Parser, A.Source);
  else
    LoadTablesFile(Parser, A.Source);
}

void LoadText(TOrvik& Editor, const std::optional<std::string>& Input) {
  if (Input) {
    Editor.LoadFromFile(*Input);
    return;
  }
  const std::string Text((std::istreambuf_iterator<char>(std::cin)),
                         std::istreambuf_iterator<char>());
  TMemoryStream Stream;
  Stream.WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
  Stream.SetPosition(0);
  Editor.LoadFromStream(Stream);
}

// The token values of Node's characters in Scratch, all 0 for a line without styles.
const std::uint8_t* ValuesOf(const TOrvik& Editor, const TLineNode& Node,
                             std::vector<std::uint8_t>& Scratch) {
  if (Scratch.size() < Node.Len) Scratch.resize(Node.Len);
  if (!Editor.LineList().ReadStyles(Node, Scratch.data()))
    std::fill_n(Scratch.begin(), Node.Len, 0);
  return Scratch.data();
}

void WriteRuns(const TOrvik& Editor, std::ostream& Out) {
  std::vector<std::uint8_t> Scratch;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    if (Node->Len == 0) continue;
    const std::uint8_t* Values = ValuesOf(Editor, *Node, Scratch);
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
    const std::uint8_t* Values = ValuesOf(Editor, *Node, Scratch);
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

// The files the command reads, none of which it may write.
std::vector<std::string> InputFiles(const THighlightArgs& A) {
  std::vector<std::string> Files;
  if (A.SourceKind != "--lang") Files.push_back(A.Source);
  if (A.Input) Files.push_back(*A.Input);
  return Files;
}

// The runs, the styled text and the terminal form are written by the tool, the others by the
// editor straight into the output's stream.
void WriteFormat(TOrvik& Editor, const std::string& Format, std::ostream* Out, TStream& Stream) {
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
  else if (Format == "styled")
    WriteStyled(Editor, Target);
  else
    WriteAnsi(Editor, Target);
  if (!Out) Stream.WriteBuffer(Text.view().data(), static_cast<std::int64_t>(Text.view().size()));
}

int Highlight(const CommandArgs& Args) {
  const THighlightArgs A = ParseArgs(Args);
  if (A.Output) RefuseInputAsOutput(*A.Output, InputFiles(A));
  TOrvikParser Parser(nullptr);
  LoadSource(Parser, A);
  TOrvik Editor(nullptr);
  // The highlighter first: its settings apply to an empty text, and the loaded text is
  // highlighted once.
  Editor.SetParser(1, &Parser);
  Editor.SetActiveParser(1);
  LoadText(Editor, A.Input);
  Editor.SetDocumentTitle(A.Input ? ExtractFileName(*A.Input) : "stdin");
  Editor.RescanAll();
  if (A.Format == "none") return ExitOk;
  if (!A.Output) {
    TOStreamStream Stream(std::cout);
    WriteFormat(Editor, A.Format, &std::cout, Stream);
    return ExitOk;
  }
  TOutputFile File(*A.Output);
  WriteFormat(Editor, A.Format, nullptr, File.Stream());
  File.Commit();
  return ExitOk;
}

const bool Registered = RegisterCommand(
    {"highlight",
     "(--lang L|--script FILE|--tables FILE) [--format runs|styled|html|rtf|ansi|text|unix|none] "
     "[-o OUT] [INPUT]",
     Highlight});

} // namespace

} // namespace orvscript
