// The ORVScript lexer's configuration and keyword table.
#include "highlighter/orvscript_lexer.h"

#include "highlighter/predefined_symbols.h"
#include "highlighter/script_tokens.h"
#include "lexer/preproc.h"

#include <cstdint>

namespace orvik {

namespace {
// Sets up the general preprocessing lexer for ORVScript entirely at construction. The constructor
// fills the base class's quote, continuation, option and skip fields, then feeds it two tables:
// the keywords below, each with a token code, spelling, mask and whole-word flag, and the
// predefined symbols, which become macros of PreProc. The class adds no other method, so a new
// script word or symbol is a new table row.
struct TKeywordEntry {
  std::uint8_t Code;
  const char* Text;
  std::uint16_t Mask;
  std::uint8_t WholeWord;
};

// Registered in this order.
constexpr TKeywordEntry ScriptKeywords[] = {
    {tkLanguage, "%%language", 1021, 1},
    {tkWords, "%%words", 1019, 1},
    {tkHandler, "%%handler", 1015, 1},
    {tkTokens, "%%tokens", 1007, 1},
    {tkMap, "%%map", 991, 1},
    {tkEffects, "%%effects", 959, 1},
    {tkStates, "%%states", 1023, 1},
    {tkContainers, "%%containers", 1023, 1},
    {tkKeys, "%%keys", 1023, 1},
    {tkName, "name", 2, 1},
    {tkCase, "case", 2, 1},
    {tkOptions, "options", 2, 1},
    {tkExampleText, "exampletext", 2, 1},
    {tkEditableStyles, "editablestyles", 2, 1},
    {tkWordWrapColumn, "wordwrapcolumn", 2, 1},
    {tkFontName, "fontname", 2, 1},
    {tkFontSize, "fontsize", 2, 1},
    {tkGutter, "gutter", 2, 1},
    {tkAnchor, "anchor", 2, 1},
    {tkStartState, "startstate", 2, 1},
    {tkContextStates, "contextstates", 2, 1},
    {tkIndentStep, "indentstep", 2, 1},
    {tkWrapOverride, "wrapoverride", 2, 1},
    {tkSelTextColor, "seltextcolor", 2, 1},
    {tkSelTextBack, "seltextback", 2, 1},
    {tkRightMargin, "rightmargin", 2, 1},
    {tkTabColumns, "tabcolumns", 2, 1},
    {tkTabDefault, "tabdefault", 2, 1},
    {tkInState, "InState", 16, 1},
    {tkShift, "shift", 512, 1},
    {tkCtrl, "ctrl", 512, 1},
    {tkAlt, "alt", 512, 1},
    {tkEquals, "=", 126, 0},
    {tkLParen, "(", 1022, 0},
    {tkRParen, ")", 1022, 0},
    {tkLBracket, "[", 982, 0},
    {tkRBracket, "]", 982, 0},
    {tkComma, ",", 578, 0},
    {tkPlus, "+", 510, 0},
    {tkMinus, "-", 510, 0},
    {tkQuery, "?", 24, 0},
};

constexpr std::uint32_t ScriptOptions = loStrings | loEscapes | loContinuation | loWhiteSpace |
                                        loSpaceRuns | loTabs | loNewLines | loIdentifiers |
                                        loRadixPrefixes | loIntegers | loComments |
                                        loSlashStarComments | loSlashSlashComments;
// Pins the combined word: changing the list above, or the value of a flag in it, fails to compile
// until this number is changed too.
static_assert(ScriptOptions == 833018);
} // namespace

TORVScript_Lexer::TORVScript_Lexer(TInputStream& Stream) : TLexerPreProc(Stream) {
  QuoteChar = '\'';
  ContinuationChar = '\\';
  Options = ScriptOptions;
  SkipKinds = KindSetOf({lkSpaces, lkNewLine, lkTab, lkWhiteSpace, lkComment});
  // The masks are bit sets. 1021 is 1023 with bit 1 cleared, while property words such as name
  // carry bit 1 alone, so the two share no bit.
  for (const TKeywordEntry& Keyword : ScriptKeywords)
    AddKeyword(Keyword.Code, Keyword.Text, Keyword.Mask, Keyword.WholeWord);
  // A macro gets replacement text, not a number: clRed is defined as the three characters 255.
  for (const TPredefinedSymbol& Symbol : PredefinedSymbols())
    PreProc->DefineMacro(Symbol.Name, -1, Symbol.Text);
}

} // namespace orvik
