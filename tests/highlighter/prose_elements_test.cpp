// The elements of each language whose words are spell-checked by default.
#include "highlighter/orvik_parser.h"
#include "language/prose_elements.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>

namespace orvik::testing {
namespace {

// Walks the scripts in the demo folder, compiles each one and turns its prose slots back into
// style names for comparison. Scripts found in the table must match exactly, so an extra checked
// element fails as much as a missing one; for diff.orv no element may be checked.
TEST(ProseElements, EveryLanguageChecksItsProseOnly) {
  const std::map<std::string, std::set<std::string>> Expected{
      {"c.orv", {"Comment", "Block comment", "String", "Raw string"}},
      {"diff.orv", {}},
      {"email.orv", {"Original message", "Previous messages", "Default"}},
      {"html.orv", {"Comment", "JS Comment", "Default"}},
      {"javascript.orv", {"Comment", "Block comment", "String"}},
      {"json.orv", {"String", "Comment"}},
      {"markdown.orv", {"Heading", "List marker", "Strong", "Emphasis", "Link text", "Default"}},
      {"pascal.orv", {"Comment", "String"}},
      {"python.orv", {"Comment", "String", "Long string"}},
      {"shell.orv", {"Comment", "String", "Here document string"}},
      {"text.orv", {"Default"}},
  };
  for (const auto& Entry :
       std::filesystem::directory_iterator(ORVIK_SOURCE_DIR "/demo/languages")) {
    if (Entry.path().extension() != ".orv") continue;
    const std::string Name = Entry.path().filename().string();
    SCOPED_TRACE(Name);
    TOrvikParser Parser(nullptr);
    Parser.SetScript(Entry.path().string());
    Parser.CompileScript();
    const TByteSet Slots = Parser.ProseSlots();
    std::set<std::string> Prose;
    // A slot number is matched against StyleIndex, not against the style's position in the list.
    // Unnamed styles are left out, and equal names collapse into one entry of the set.
    for (const TEditableStyle& Style : Parser.Settings().EditableStyles)
      if (!Style.Name.Empty() && Slots.Contains(Style.StyleIndex)) Prose.insert(Style.Name.Get());
    const auto Known = Expected.find(Name);
    if (Known == Expected.end()) {
      // A language added later checks at least its comments, when it has any.
      for (const TEditableStyle& Style : Parser.Settings().EditableStyles)
        if (Style.Name.Get() == "Comment") {
          EXPECT_TRUE(Prose.count("Comment"));
        }
      continue;
    }
    EXPECT_EQ(Prose, Known->second);
  }
}

TEST(ProseElements, SavedFormAndValues) {
  EXPECT_EQ(ProseSlotsText({}), "");
  // The slots come out in ascending order whatever order they were given in.
  EXPECT_EQ(ProseSlotsText({5, 0, 200}), "0,5,200");
  EXPECT_EQ(ReadProseSlotsText("0,5,200"), (TByteSet{0, 5, 200}));
  // Empty text is a valid, empty choice, whereas the malformed texts below give no value at all.
  // 300 is among those because a slot must fit in a byte.
  EXPECT_EQ(ReadProseSlotsText(""), TByteSet{});
  for (const char* Bad : {",", "1,,2", " 1", "1 ", "300", "+1", "0x1"})
    EXPECT_EQ(ReadProseSlotsText(Bad), std::nullopt) << Bad;
  // The braces zero the map, so slots not assigned below hold value 0.
  TStyleMap Map{};
  Map[3] = 5;
  Map[9] = 5;
  // A slot whose value was not asked for: looking up 5 must return 3 and 9 but not 10.
  Map[10] = 2;
  // Value 0 and the unmapped ones go to slot 0.
  EXPECT_EQ(ProseValues({5}, Map), (TByteSet{3, 9}));
}

} // namespace
} // namespace orvik::testing
