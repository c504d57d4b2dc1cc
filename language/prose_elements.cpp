// The prose elements of the languages, by default and as saved.
#include "language/prose_elements.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

namespace orvik {

namespace {

// Decides which style slots of a language hold prose and converts that choice between its forms.
// The defaults come from a table for a few named languages and from the element names for the
// others. The resulting slot set can be turned into the token values that map to it, or written as
// text and read back.
struct TLanguageProse {
  std::string_view Language;
  // The prose elements' names, separated by '|'; empty for a language without prose.
  std::string_view Elements;
};

// The languages whose prose is not just their comments and strings.
constexpr std::array<TLanguageProse, 5> LanguageProse{{
    {"Plain text", "Default"},
    {"HTML", "Default|Comment|JS Comment"},
    {"e-mail", "Default|Original message|Previous messages"},
    {"Markdown", "Default|Heading|List marker|Strong|Emphasis|Link text"},
    {"Diff", ""},
}};

// The cast to unsigned char is needed because tolower is undefined for negative values other than
// EOF.
std::string Lower(std::string_view Text) {
  std::string Result(Text);
  for (char& C : Result) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
  return Result;
}

// Compares whole items with their case: "Comment" is found in "Default|Comment|JS Comment", but
// "JS" is not. An empty list counts as one empty item, which matches no real name.
bool ListHolds(std::string_view List, std::string_view Name) {
  for (std::size_t Start = 0; Start <= List.size();) {
    std::size_t End = List.find('|', Start);
    if (End == std::string_view::npos) End = List.size();
    if (List.substr(Start, End - Start) == Name) return true;
    Start = End + 1;
  }
  return false;
}

// "String" counts but "String escape" does not; "comment" anywhere in the name is enough by
// itself.
bool NamedAsProse(std::string_view Name) {
  const std::string Key = Lower(Name);
  return Key.find("comment") != std::string::npos ||
         (Key.find("string") != std::string::npos && Key.find("escape") == std::string::npos);
}

} // namespace

TByteSet DefaultProseSlots(const TLanguageSettings& Settings) {
  const std::string Language = Settings.Name.Get();
  const auto Special =
      std::find_if(LanguageProse.begin(), LanguageProse.end(),
                   [&](const TLanguageProse& L) { return L.Language == Language; });
  TByteSet Slots;
  for (const TEditableStyle& Element : Settings.EditableStyles) {
    const std::string Name = Element.Name.Get();
    if (Name.empty()) continue;
    // A language in the table is judged by its list alone. Diff, with its empty list, gets no
    // prose slots even for an element named "Comment".
    const bool Prose =
        Special != LanguageProse.end() ? ListHolds(Special->Elements, Name) : NamedAsProse(Name);
    // When several elements share a slot, one prose element among them is enough to include it.
    if (Prose) Slots.Include(Element.StyleIndex);
  }
  return Slots;
}

// Several token values may share a slot: with slot 3 chosen and values 10 and 11 both mapped to 3,
// both are returned.
TByteSet ProseValues(const TByteSet& Slots, const TStyleMap& Map) {
  TByteSet Values;
  for (int Value = 0; Value < 256; ++Value)
    if (Slots.Contains(Map[static_cast<std::size_t>(Value)]))
      Values.Include(static_cast<std::uint8_t>(Value));
  return Values;
}

std::string ProseSlotsText(const TByteSet& Slots) {
  std::string Text;
  // The counter is an int because a byte would wrap from 255 to 0 and the loop would not end.
  for (int Slot = 0; Slot < 256; ++Slot) {
    if (!Slots.Contains(static_cast<std::uint8_t>(Slot))) continue;
    if (!Text.empty()) Text += ',';
    Text += std::to_string(Slot);
  }
  return Text;
}

std::optional<TByteSet> ReadProseSlotsText(std::string_view Text) {
  TByteSet Slots;
  // Empty text is a valid choice of no slots, as ProseSlotsText writes it, and differs from the
  // empty optional that reports bad text.
  if (Text.empty()) return Slots;
  // The bound includes the text's end, so that "3," yields a last empty piece and is refused.
  for (std::size_t Start = 0; Start <= Text.size();) {
    std::size_t End = Text.find(',', Start);
    if (End == std::string_view::npos) End = Text.size();
    int Slot = -1;
    const char* First = Text.data() + Start;
    const char* Last = Text.data() + End;
    const auto [Ptr, Error] = std::from_chars(First, Last, Slot);
    // The whole piece must be a number from 0 to 255: "3a", " 3" and "256" all fail. Order and
    // repeats do not matter, so "5,3,5" reads as slots 3 and 5.
    if (Error != std::errc{} || Ptr != Last || First == Last || Slot < 0 || Slot > 255)
      return std::nullopt;
    Slots.Include(static_cast<std::uint8_t>(Slot));
    Start = End + 1;
  }
  return Slots;
}

} // namespace orvik
