// A highlighter and the editors that use it: registering, freeing and applying the tables.
#include "compile_helpers.h"
#include "editor/orvik.h"

#include <memory>

namespace orvik::testing {
namespace {

// Checks the link between a parser and its editors: the parser keeps a list of them, and newly
// compiled tables reach them through ApplyToEditors. An editor enters the list by RegisterEditor
// or by scanning, and leaves it when destroyed, so the parser is declared first and outlives the
// editors.
TEST(ParserEditors, EditorsRegisterOnceAndLeaveWhenFreed) {
  TOrvikParser Parser(nullptr);
  auto First = std::make_unique<TOrvik>(nullptr);
  TOrvik Second(nullptr);
  Parser.RegisterEditor(First.get());
  Parser.RegisterEditor(&Second);
  Parser.RegisterEditor(First.get());
  EXPECT_EQ(Parser.Editors(), (std::vector<THighlighterClient*>{First.get(), &Second}));
  First.reset();
  EXPECT_EQ(Parser.Editors(), (std::vector<THighlighterClient*>{&Second}));
}

TEST(ParserEditors, ApplyToEditorsMakesEveryEditorTakeTheNewTables) {
  TOrvikParser Parser(nullptr);
  EXPECT_FALSE(Parser.Applied());
  TOrvik Editor(nullptr);
  Editor.SetText("ab x");
  Editor.SetParser(1, &Parser);
  Editor.RescanAll();
  // Scanning registered the editor.
  ASSERT_EQ(Parser.Editors(), (std::vector<THighlighterClient*>{&Editor}));
  EXPECT_EQ(Editor.LineList().StyleAt(*Editor.FirstLine(), 0), 0);

  // The word ab gets style 3, the map sends 3 to slot 4, and slot 4 is bold, which is the
  // FontStyle of 1 expected below.
  CompileText(Parser, "%%words 'ab' '' 3\n%%map 3 4\n%%effects 4 [fsBold] clRed clWhite");
  Parser.ApplyToEditors();
  EXPECT_TRUE(Parser.Applied());
  Editor.RescanAll();
  EXPECT_EQ(Editor.LineList().StyleAt(*Editor.FirstLine(), 0), 3);
  EXPECT_EQ(Editor.StyleMap()[3], 4);
  EXPECT_EQ(Editor.StyleSlots()[4].FontStyle, 1);
}

TEST(ParserEditors, NothingIsAppliedWhileLoading) {
  TOrvikParser Parser(nullptr);
  TOrvik Editor(nullptr);
  Parser.RegisterEditor(&Editor);
  Parser.BeginLoading();
  // Held back while loading; Loaded makes up for it.
  Parser.ApplyToEditors();
  EXPECT_FALSE(Parser.Applied());
  Parser.Loaded();
  EXPECT_TRUE(Parser.Applied());
}

} // namespace
} // namespace orvik::testing
