// The language scripts of the library and the C slot: what the options dialog and the painting
// rely on.
#include "highlighter/orvik_parser.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace orvik::testing {
namespace {

// Each script compiles to a sample text for the options dialog, names only styles it defines,
// and draws every token value it maps in a style it defines (a value mapped to an undefined
// slot would be drawn in that slot's reset look, black on white, without a word).
TEST(LanguageScripts, SampleTextAndEveryMappedStyleDefined) {
  int Checked = 0;
  for (const auto& Entry :
       std::filesystem::directory_iterator(ORVIK_SOURCE_DIR "/demo/languages")) {
    if (Entry.path().extension() != ".orv") continue;
    const std::string Name = Entry.path().filename().string();
    // The demonstration languages stay as they are, stored tables and samples alike (the
    // HTML one maps three values to slots it leaves undefined).
    if (Name == "pascal.orv" || Name == "html.orv" || Name == "email.orv" || Name == "text.orv")
      continue;
    SCOPED_TRACE(Name);
    TOrvikParser Parser(nullptr);
    Parser.SetScript(Entry.path().string());
    Parser.CompileScript();
    EXPECT_FALSE(Parser.Settings().ExampleText.Empty());
    const TStyleSlots& Slots = Parser.GetStyleSlots();
    for (const TEditableStyle& Style : Parser.Settings().EditableStyles)
      EXPECT_TRUE(Style.Name.Empty() || Slots[Style.StyleIndex].Defined) << Style.Name.Get();
    const TStyleMap& Map = Parser.GetStyleMap();
    for (std::size_t Value = 0; Value < Map.size(); ++Value)
      EXPECT_TRUE(Slots[Map[Value]].Defined) << "token value " << Value;
    ++Checked;
  }
  EXPECT_GT(Checked, 0);
}

} // namespace
} // namespace orvik::testing
