// The predefined symbols: general values, options, handlers, styles, colours, commands, keys.
#include "highlighter/predefined_symbols.h"

#include "language/key_map.h"

#include <cstdint>
#include <string_view>

namespace orvik {

namespace {
// Builds the list of symbols that exist before a script defines any, turning numbers into decimal
// text because the list holds replacement texts. BuildSymbols joins the two tables below with the
// HOTSPOT text, one symbol per editor command and the keys F1 to F12, in that order.
// PredefinedSymbols runs it once and hands out the same list from then on.
struct TNumberSymbol {
  std::string_view Name;
  std::int64_t Value;
};

// Several values have two names, such as clGray and clDkGray, and each name is a symbol of its
// own. The __OPT_ values are single bits that can be added together, while fsBold, fsItalic and
// fsUnderline are the ordinals 0, 1 and 2. Colours keep red in the low byte: clRed is 255 and
// clBlue is 255 * 65536 = 16711680.
constexpr TNumberSymbol NumberSymbols[] = {
    {"pt_DEFAULT", 0},
    {"_use_", 1},
    {"_discard_", 0},
    {"__insensitive", 0},
    {"__sensitive", 1},
    {"_edge", 0},
    {"_default_gutter", 34},
    {"_DEFAULT_START_ANCHOR", 0},
    {"None", 0},
    {"_PASCAL_CHAR", 0},
    {"_WEB_CHAR", 1},
    {"_ORIGINAL_CHAR", 2},
    {"__DEFAULT_OPTIONS", 3660784},
    {"__OPT_PRINT_WRAP", 32},
    {"__OPT_PRINT_LINENOS", 64},
    {"__OPT_PRINT_FILENAME", 128},
    {"__OPT_PRINT_DATE", 256},
    {"__OPT_PRINT_PAGENOS", 512},
    {"__OPT_WORDWRAP", 1024},
    {"__OPT_AUTOINDENT", 2048},
    {"__OPT_TABCOLUMN", 4096},
    {"__OPT_WRAP_OVERRIDE", 8192},
    {"__WORD_SELECT", 16384},
    {"__OPT_SHOW_RIGHT_MARGIN", 32768},
    {"__OPT_SHOW_RMARGIN", 32768},
    {"__OPT_SHOW_GUTTER", 65536},
    {"__OPT_SHOW_WRAPCOLUMN", 131072},
    {"__OPT_TITLE_AS_FILENAME", 262144},
    {"__OPT_PROCESS_DROP_FILES", 524288},
    {"__OPT_BLOCK_CURSOR", 1048576},
    {"__STD_IDENTIFIER", 10},
    {"__STD_NUMBER_OR_FP", 11},
    {"__STD_PASCALSTRING", 12},
    {"__STD_C_STRING", 13},
    {"__STD_C_CHAR", 14},
    {"__STD_C_NUMBER_OR_FP_SIGNED", 15},
    {"__STD_NUMBER", 16},
    {"__STD_MAIL_URL", 17},
    {"__STD_HTML_STRING", 18},
    {"__STD_JS_LINE_COMMENT", 19},
    {"__STD_C_STRING_SQ", 20},
    {"fsBold", 0},
    {"fsItalic", 1},
    {"fsUnderline", 2},
    {"clBlack", 0},
    {"clMaroon", 128},
    {"clGreen", 32768},
    {"clOlive", 32896},
    {"clNavy", 8388608},
    {"clPurple", 8388736},
    {"clTeal", 8421376},
    {"clGray", 8421504},
    {"clDkGray", 8421504},
    {"clSilver", 12632256},
    {"clLtGray", 12632256},
    {"clRed", 255},
    {"clLime", 65280},
    {"clYellow", 65535},
    {"clBlue", 16711680},
    {"clFuchsia", 16711935},
    {"clAqua", 16776960},
    {"clWhite", 16777215},
};

// The numbers are Windows virtual-key codes.
constexpr TNumberSymbol KeySymbols[] = {
    {"LEFT", 37}, {"RIGHT", 39}, {"UP", 38},     {"DOWN", 40},     {"PGUP", 33},   {"PGDN", 34},
    {"HOME", 36}, {"END", 35},   {"DELETE", 46}, {"BACKSPACE", 8}, {"INSERT", 45},
};

constexpr int FirstFunctionKey = 112;

std::vector<TPredefinedSymbol> BuildSymbols() {
  std::vector<TPredefinedSymbol> Symbols;
  const auto Add = [&](std::string_view Name, std::int64_t Value) {
    Symbols.push_back({std::string(Name), std::to_string(Value)});
  };
  for (const TNumberSymbol& Symbol : NumberSymbols) Add(Symbol.Name, Symbol.Value);
  // A replacement text of its own name: writing the bare word is a recursive reference,
  // so scripts mark hotspots with the string 'hotspot'.
  Symbols.push_back({"HOTSPOT", "hotspot"});
  // A command's value is its index, so the symbols follow the command numbering without a table
  // here to keep in step.
  for (int Command = 0; Command < EditorCommandCount; ++Command)
    Add(CommandIdentifier(Command), Command);
  for (const TNumberSymbol& Symbol : KeySymbols) Add(Symbol.Name, Symbol.Value);
  for (int Number = 1; Number <= 12; ++Number) {
    std::string Name = "F";
    Name += std::to_string(Number);
    // The codes are consecutive: F1 gives 112 + 1 - 1 = 112 and F12 gives 123.
    Add(Name, FirstFunctionKey + Number - 1);
  }
  return Symbols;
}
} // namespace

// The list is built at the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<TPredefinedSymbol>& PredefinedSymbols() {
  static const std::vector<TPredefinedSymbol> Symbols = BuildSymbols();
  return Symbols;
}

} // namespace orvik
