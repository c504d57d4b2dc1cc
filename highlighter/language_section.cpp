// The %%language section: the language's editor settings.
#include "highlighter/script_compiler.h"
#include "language/tab_columns.h"
#include "runtime/string_table.h"

#include <vector>

namespace orvik {

// Compiles the entries of the language section into the parser's settings and tables, with FToken
// as the one token of lookahead. CompileLanguageEntry switches on the keyword; ReadStringSetting
// and ReadValueSetting take the equals sign and a value for the plain entries and leave FToken on
// what follows. Editable styles and context states have grammars of their own, parenthesised
// groups joined by commas, and store their results themselves. Errors leave as exceptions, upon
// which TOrvikParser::CompileStream resets the tables, so a half-stored entry does not survive.
std::string TScriptCompiler::ReadStringSetting() {
  NextToken();
  Expect(tkEquals, sEqualsExpected);
  if (FToken != lkString) ScriptError(sStringExpected);
  // Taken before NextToken, because TokenValue belongs to the current token.
  std::string Value = TokenValue();
  NextToken();
  return Value;
}

std::int32_t TScriptCompiler::ReadValueSetting() {
  NextToken();
  Expect(tkEquals, sEqualsExpected);
  return ReadValue();
}

// FToken must stand on the keyword. The label goes into FSection before a value is read, so that
// an error is reported under this entry's name.
void TScriptCompiler::CompileLanguageEntry() {
  TLanguageSettings& L = P.FLanguage;
  switch (FToken) {
  case tkName:
    P.FSection = "%%Language - Name";
    L.Name.Set(ReadStringSetting());
    break;
  case tkCase:
    P.FSection = "%%Language - Case";
    L.CaseSensitive = ReadValueSetting() != 0;
    break;
  case tkOptions:
    P.FSection = "%%Language - Options";
    L.Options = static_cast<std::uint32_t>(ReadValueSetting());
    break;
  case tkExampleText:
    P.FSection = "%%Language - Example text";
    L.ExampleText.Set(ReadStringSetting());
    break;
  case tkEditableStyles:
    P.FSection = "%%Language - Editable styles";
    CompileEditableStyles();
    break;
  case tkWordWrapColumn:
    P.FSection = "%%Language - WordWrapColumn";
    L.WordWrapColumn = ReadValueSetting();
    break;
  case tkFontName:
    P.FSection = "%%Language - FontName";
    P.FFontName = ReadStringSetting();
    break;
  case tkFontSize:
    P.FSection = "%%Language - FontSize";
    P.FFontSize = ReadValueSetting();
    break;
  case tkGutter:
    P.FSection = "%%Language - Gutter width";
    L.GutterWidth = ReadValueSetting();
    break;
  case tkAnchor: {
    P.FSection = "%%Language - Anchor";
    NextToken();
    Expect(tkEquals, sEqualsExpected);
    TByteSet Anchor;
    if (FToken == tkLBracket)
      Anchor = ReadStateList();
    else
      Anchor.Include(static_cast<std::uint8_t>(ReadByteValue()));
    // An empty list falls back to state 0, so the anchor set has a member whatever the script
    // says.
    L.Anchor = Anchor.Empty() ? TByteSet{0} : Anchor;
    break;
  }
  case tkStartState: {
    P.FSection = "%%Language - Startstate";
    NextToken();
    Expect(tkEquals, sEqualsExpected);
    // State 0 is in the set beforehand and the script's states join it: a list of 3 and 5 gives 0,
    // 3 and 5.
    TByteSet Start{0};
    const auto Add = [&](std::int32_t Value) { Start.Include(static_cast<std::uint8_t>(Value)); };
    if (FToken == tkLBracket)
      ReadBracketList(Add);
    else
      Add(ReadValue());
    L.StartState = Start;
    break;
  }
  case tkContextStates:
    P.FSection = "%%Language - ContextState";
    NextToken();
    Expect(tkEquals, sEqualsExpected);
    CompileContextStates();
    break;
  case tkIndentStep:
    P.FSection = "%%Language - Indent step";
    L.IndentStep = ReadValueSetting();
    CheckRange(L.IndentStep, 0, 20);
    break;
  case tkWrapOverride:
    P.FSection = "%%Language - WrapOverride";
    L.WrapOverride.Set(ReadStringSetting());
    break;
  case tkSelTextColor:
    P.FSection = "%%Language - SelTextColor";
    L.SelTextColor = static_cast<std::uint32_t>(ReadValueSetting());
    break;
  case tkSelTextBack:
    P.FSection = "%%Language - SelTextBack";
    L.SelTextBack = static_cast<std::uint32_t>(ReadValueSetting());
    break;
  case tkRightMargin:
    P.FSection = "%%Language - RightMargin";
    L.RightMargin = ReadValueSetting();
    break;
  case tkTabColumns:
    P.FSection = "%%Language - TabColumns";
    L.TabColumns = ParseTabColumns(ReadStringSetting());
    break;
  case tkTabDefault:
    P.FSection = "%%Language - TabDefault";
    L.TabDefault = ReadValueSetting();
    break;
  }
}

// Reads pairs such as ("Comment", 4), ("String", 5), with no equals sign after the keyword. Pairs
// go into the first free entries, so a repeated entry in the script adds to the earlier one.
void TScriptCompiler::CompileEditableStyles() {
  auto& Styles = P.FLanguage.EditableStyles;
  const auto FreeEntry = [&]() -> TEditableStyle* {
    // An empty name marks a free entry; setting the name is what claims it.
    for (TEditableStyle& Style : Styles)
      if (Style.Name.Empty()) return &Style;
    return nullptr;
  };
  if (!FreeEntry()) ScriptError(sTooManyEditableStyles);
  NextToken();
  while (true) {
    TEditableStyle* Entry = FreeEntry();
    if (!Entry) ScriptError(sTooManyEditableStyles);
    Expect(tkLParen, sLParenExpected);
    if (FToken != lkString) ScriptError(sStringExpected);
    const std::string Name = TokenValue();
    NextToken();
    Expect(tkComma, sCommaExpected);
    const std::int32_t Index = ReadValue();
    if (Index > 255) ScriptError(sValueOutOfByteRange);
    Expect(tkRParen, sRParenExpected);
    // Stored once the closing parenthesis has been seen, so a malformed pair claims nothing.
    Entry->Name.Set(Name);
    Entry->StyleIndex = static_cast<std::uint8_t>(Index);
    if (FToken != tkComma) break;
    NextToken();
  }
}

// Starts after the equals sign, which the caller has taken. A group lists token values and then,
// optionally, states in brackets: values 1 and 2 with state 3 put the set {3} into entries 1 and
// 2.
void TScriptCompiler::CompileContextStates() {
  while (true) {
    Expect(tkLParen, sLParenExpected);
    std::vector<std::uint8_t> Values{static_cast<std::uint8_t>(ReadByteValue())};
    while (FToken == tkComma) {
      NextToken();
      Values.push_back(static_cast<std::uint8_t>(ReadByteValue()));
    }
    TByteSet States;
    if (FToken == tkLBracket) {
      NextToken();
      // The end of input stops the loop too, so that a missing bracket is reported as such by the
      // Expect below.
      while (FToken != tkRBracket && FToken != lkEndOfInput)
        States.Include(static_cast<std::uint8_t>(ReadByteValue()));
      Expect(tkRBracket, sUnexpectedEof);
    }
    Expect(tkRParen, sRParenExpected);
    for (std::uint8_t Value : Values) {
      TByteSet& Entry = P.FTables->ContextStates[Value];
      // A non-empty entry was set before, perhaps by this same group. A group without states
      // leaves its entries empty, and FinishTables gives those the start state.
      if (!Entry.Empty()) throw TOrvikException(FmtLoadStr(sContextStateRespecified, {Value}));
      Entry = States;
    }
    if (FToken != tkComma) break;
    NextToken();
  }
}

} // namespace orvik
