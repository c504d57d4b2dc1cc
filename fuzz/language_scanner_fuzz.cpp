// Fuzz target: arbitrary text highlighted by each of the new languages (and Pascal), then edited
// where the input says; once the edit is re-highlighted, every style must equal a full highlight.
#include "editor/orvik.h"
#include "highlighter/orvik_parser.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

using namespace orvik;

constexpr std::array<const char*, 27> Scripts = {
    "c",      "python", "shell",    "javascript", "json",  "markdown",   "diff", "pascal", "java",
    "csharp", "go",     "rust",     "kotlin",     "swift", "typescript", "css",  "xml",    "yaml",
    "toml",   "ini",    "makefile", "cmake",      "sql",   "lua",        "ruby", "php",    "perl"};

TOrvikParser& Language(std::size_t Index) {
  static std::array<std::unique_ptr<TOrvikParser>, Scripts.size()> Parsers;
  std::unique_ptr<TOrvikParser>& Parser = Parsers[Index];
  if (!Parser) {
    Parser = std::make_unique<TOrvikParser>(nullptr);
    Parser->SetScript(std::string(ORVIK_SOURCE_DIR "/demo/languages/") + Scripts[Index] + ".orv");
    Parser->CompileScript();
  }
  return *Parser;
}

std::vector<std::uint8_t> AllStyles(const TOrvik& Editor) {
  std::vector<std::uint8_t> Styles;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    const std::size_t At = Styles.size();
    Styles.resize(At + static_cast<std::size_t>(Node->Len));
    if (!Editor.LineList().ReadStyles(*Node, Styles.data() + At))
      std::fill(Styles.begin() + static_cast<std::ptrdiff_t>(At), Styles.end(), 0);
  }
  return Styles;
}

std::vector<std::uint8_t> FreshStyles(TOrvikParser& Parser, const std::string& Text) {
  TOrvik Fresh(nullptr);
  Fresh.SetText(Text);
  Fresh.SetParser(1, &Parser);
  Fresh.RescanAll();
  return AllStyles(Fresh);
}

} // namespace

// The input: a language byte, an edit position byte pair, the length of the inserted piece,
// then the text; the piece is the text's first bytes.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
  if (Size < 4) return 0;
  TOrvikParser& Parser = Language(Data[0] % Scripts.size());
  const std::size_t Position = Data[1] | (static_cast<std::size_t>(Data[2]) << 8);
  const std::string Text(reinterpret_cast<const char*>(Data + 4), Size - 4);
  const std::string Piece = Text.substr(0, Data[3] % 16);
  TOrvik Editor(nullptr);
  Editor.SetText(Text);
  Editor.SetParser(1, &Parser);
  Editor.RescanAll();
  const auto At = static_cast<std::int32_t>(Position % (Editor.TextLength() + 1));
  Editor.SetSelection(At, At);
  Editor.SetSelText(Piece);
  Editor.RescanAll();
  if (AllStyles(Editor) != FreshStyles(Parser, Editor.Text())) std::abort();
  return 0;
}
