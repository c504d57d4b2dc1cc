// Listing the compiled tables of a highlighter in a readable form.
#include "tools/orvscript/table_listing.h"

#include "highlighter/orvik_parser.h"
#include "language/key_map.h"
#include "runtime/format.h"

#include <string>

namespace orvscript {

using namespace orvik;

namespace {

// Codes 33 to 126 are written in quotes, the rest by number. The apostrophe is also written by
// number, as it would clash with the quotes: 65 gives 'A', 32 gives #32 and 39 gives #39.
std::string CharName(int Ch) {
  if (Ch > 32 && Ch < 127 && Ch != '\'') return std::string("'") + static_cast<char>(Ch) + "'";
  return "#" + std::to_string(Ch);
}

// Text with every control character written as #n.
std::string Printable(const std::string& Text) {
  std::string Result;
  for (char Ch : Text) {
    // Without the unsigned cast, bytes from 128 up would be negative where char is signed and
    // would pass for control characters. They are kept as they are, as is 127; a tab becomes #9.
    const auto Code = static_cast<std::uint8_t>(Ch);
    Result += Code < 32 ? "#" + std::to_string(Code) : std::string(1, Ch);
  }
  return Result;
}

// Declared ahead because SetText calls it and is defined first.
std::string RangesText(const TByteSet& Set, bool AsChars);

// The members of Set as ascending ranges, characters written as characters when AsChars;
// a set of more than half of all values is written as what it leaves out.
std::string SetText(const TByteSet& Set, bool AsChars = false) {
  int Members = 0;
  for (int Value = 0; Value < 256; ++Value)
    Members += Set.Contains(static_cast<std::uint8_t>(Value));
  // The full set needs its own word, since the next line would write it as "all but []". An empty
  // set comes out as "[]". Exactly 128 members are still listed directly; a set that lacks only 10
  // has 255 and becomes "all but [10]".
  if (Members == 256) return "all";
  if (Members > 128) return "all but " + RangesText(TByteSet::All() - Set, AsChars);
  return RangesText(Set, AsChars);
}

// Finds each run of neighbouring members and writes it as one item: the set 1, 2, 3, 7 gives
// "[1..3 7]". The loop counters are int, as a byte could never reach 256 to end the loop.
std::string RangesText(const TByteSet& Set, bool AsChars) {
  const auto Name = [&](int Value) { return AsChars ? CharName(Value) : std::to_string(Value); };
  std::string Text = "[";
  for (int First = 0; First < 256;) {
    if (!Set.Contains(static_cast<std::uint8_t>(First))) {
      ++First;
      continue;
    }
    // The test Last < 255 must come first: at 255 the cast of Last + 1 would wrap to 0, and a set
    // holding both 0 and 255 would run on past the end.
    int Last = First;
    while (Last < 255 && Set.Contains(static_cast<std::uint8_t>(Last + 1))) ++Last;
    if (Text.size() > 1) Text += ' ';
    Text += Name(First);
    if (Last > First) Text += ".." + Name(Last);
    First = Last + 1;
  }
  return Text + "]";
}

// A part is matched either by a routine, shown by its number as match(n) when Custom is set and as
// routine n otherwise, or by a set of characters. A trailing " ?" marks an optional part.
std::string ScanPartText(const TScanPart& Part) {
  std::string Text;
  if (Part.ByRoutine)
    Text = Part.Custom ? "match(" + std::to_string(Part.Value) + ")"
                       : "routine " + std::to_string(Part.Value);
  else
    Text = SetText(Part.Chars, true);
  return Part.Optional ? Text + " ?" : Text;
}

// The end is a routine or a sequence of up to Count character sets, written in order with blanks
// between. The last word tells whether Include is set. With a Count of 0 only that word is left,
// after a blank.
std::string EndPartText(const TEndPart& End) {
  std::string Text;
  if (End.ByRoutine) {
    Text = End.Custom ? "match(" + std::to_string(End.Value) + ")"
                      : "routine " + std::to_string(End.Value);
  } else {
    // Both bounds are needed: Count says how many sets are in use, and MaxEndSequence keeps the
    // index in range should Count be larger.
    for (int I = 0; I < End.Count && I < MaxEndSequence; ++I)
      Text += (I ? " " : "") + SetText(End.Sets[static_cast<std::size_t>(I)], true);
  }
  return Text + (End.Include ? " included" : " left");
}

void ListSettings(const TOrvikParser& Parser, std::ostream& Out) {
  const TLanguageSettings& L = Parser.Settings();
  Out << "[settings]\n"
      << "name " << Printable(L.Name.Get()) << '\n'
      << "case sensitive " << int(L.CaseSensitive) << '\n'
      << "options " << L.Options << Format(" ($%X)", {L.Options}) << '\n'
      << "font " << Parser.FontName() << ' ' << Parser.FontSize() << '\n'
      << "right margin " << L.RightMargin << '\n'
      << "word wrap column " << L.WordWrapColumn << '\n'
      << "gutter width " << L.GutterWidth << '\n'
      << "indent step " << L.IndentStep << '\n'
      << "wrap override " << Printable(L.WrapOverride.Get()) << '\n'
      << "anchor " << SetText(L.Anchor) << '\n'
      << "start state " << SetText(L.StartState) << '\n'
      << "selection colours " << Format("$%.6X $%.6X", {L.SelTextColor, L.SelTextBack}) << '\n'
      << "tab columns";
  // Negative entries are skipped as unused, and the others are written counting from 1, so a
  // stored 0 is listed as 1.
  for (std::int32_t Column : L.TabColumns)
    if (Column >= 0) Out << ' ' << Column + 1;
  Out << "\ntab default " << L.TabDefault << '\n'
      << "example text " << Printable(L.ExampleText.Get()) << '\n';
  for (const TEditableStyle& Style : L.EditableStyles)
    if (!Style.Name.Empty())
      Out << "editable style " << Printable(Style.Name.Get()) << " -> slot "
          << int(Style.StyleIndex) << '\n';
}

void ListWords(const TOrvikParser& Parser, std::ostream& Out) {
  const TStringList& Words = Parser.Keywords().WordList();
  Out << "[words] " << Words.Count() << '\n';
  for (int I = 0; I < Words.Count(); ++I) {
    // The cast is unchecked and End is dereferenced at once, so every word in the list has to
    // carry a TEndStyleObject.
    const auto* End = static_cast<const TEndStyleObject*>(Words.GetObject(I));
    Out << Printable(Words.Get(I)) << " value " << End->Value << " states " << SetText(End->States)
        << " follow " << SetText(End->Follow, true) << '\n';
  }
}

void ListHandlers(const TOrvikParser& Parser, std::ostream& Out) {
  Out << "[handlers]\n";
  for (int Value = 0; Value < 256; ++Value) {
    const THandlerEntry& Entry = Parser.Handler(static_cast<std::uint8_t>(Value));
    if (Entry.Used)
      Out << Value << ": body " << ScanPartText(Entry.Body) << " end " << EndPartText(Entry.EndPart)
          << '\n';
  }
}

// Runs of consecutive characters with equal entries are listed once.
void ListTokenTable(const TTokenTable& Table, const std::string& Title, std::ostream& Out) {
  Out << '[' << Title << "]\n";
  for (int First = 0; First < 256;) {
    // The first entry of a run stands for all of it, so equality must cover everything printed
    // below. A run of unused entries is stepped over in one go and prints nothing.
    const TTokenEntry& Entry = Table[static_cast<std::size_t>(First)];
    int Last = First;
    while (Last < 255 && Table[static_cast<std::size_t>(Last + 1)] == Entry) ++Last;
    if (Entry.Used) {
      Out << CharName(First);
      if (Last > First) Out << ".." << CharName(Last);
      Out << ": value " << int(Entry.TokenValue) << " states " << SetText(Entry.States) << " start "
          << ScanPartText(Entry.Start);
      // A token whose start is a routine is listed without body and end; those two are printed
      // only when the start is a character set.
      if (!Entry.Start.ByRoutine)
        Out << " body " << ScanPartText(Entry.Body) << " end " << EndPartText(Entry.EndPart);
      Out << '\n';
    }
    First = Last + 1;
  }
}

void ListTokenValues(const TOrvikParser& Parser, std::ostream& Out) {
  Out << "[token values]\n";
  // A default-constructed entry serves as the yardstick: values whose information equals it are
  // left out, so a value not listed has the defaults.
  const TTokenValueInfo Reset;
  for (int Value = 0; Value < 256; ++Value) {
    const TTokenValueInfo& Info = Parser.TokenValueInfo(static_cast<std::uint8_t>(Value));
    if (Info == Reset) continue;
    Out << Value << ": valid " << SetText(Info.ValidStates) << " add " << SetText(Info.AddStates)
        << " remove " << SetText(Info.RemoveStates) << (Info.Container ? " container" : "") << '\n';
  }
}

void ListStyles(const TOrvikParser& Parser, std::ostream& Out) {
  Out << "[style slots]\n";
  for (int Slot = 0; Slot < 256; ++Slot) {
    const TStyleSlot& Style = Parser.GetStyleSlots()[static_cast<std::size_t>(Slot)];
    if (!Style.Defined) continue;
    static constexpr const char* StyleNames[] = {"bold", "italic", "underline", "strikeout"};
    Out << Slot << ':';
    // Bit n of FontStyle selects StyleNames[n], so the order of the names matters: a FontStyle of
    // 5 has bits 0 and 2 set and prints "bold underline".
    for (int Bit = 0; Bit < 4; ++Bit)
      if (Style.FontStyle & (1u << Bit)) Out << ' ' << StyleNames[Bit];
    Out << Format(" text $%.6X back $%.6X", {Style.TextColor, Style.BackColor})
        << (Style.Hyperlink ? " hotspot" : "") << '\n';
  }
  Out << "[style map]\n";
  // Values mapped to slot 0 are not listed, so a value absent from this section has slot 0.
  for (int Value = 0; Value < 256; ++Value)
    if (const int Slot = Parser.GetStyleMap()[static_cast<std::size_t>(Value)])
      Out << Value << " -> " << Slot << '\n';
}

void ListContextStates(const TOrvikParser& Parser, std::ostream& Out) {
  Out << "[context states]\n";
  for (int Value = 0; Value < 256; ++Value) {
    const TByteSet& States = Parser.ContextStates(static_cast<std::uint8_t>(Value));
    // Only values whose states differ from the start state are written; the start state itself is
    // in the settings section.
    if (States != Parser.Settings().StartState) Out << Value << ": " << SetText(States) << '\n';
  }
}

void ListKeys(const TOrvikParser& Parser, std::ostream& Out) {
  Out << "[keys]\n";
  for (int Command = 0; Command < EditorCommandCount; ++Command) {
    const TKeyMapEntry& Entry = Parser.KeyTable()[static_cast<std::size_t>(Command)];
    // The whole entry is compared, so a command whose name alone differs from the default is
    // listed too. Both tables are indexed by command number.
    if (Entry == DefaultKeyMap()[static_cast<std::size_t>(Command)]) continue;
    Out << CommandIdentifier(Command) << ": " << Printable(Entry.Name.Get())
        << Format(" key1 $%.4X key2 $%.4X", {Entry.Key1, Entry.Key2}) << '\n';
  }
}

} // namespace

// The main token table comes first, then one section for each state that has a table of its own;
// StateTable gives null for the others, and they are passed over.
void ListTables(const TOrvikParser& Parser, std::ostream& Out) {
  ListSettings(Parser, Out);
  ListWords(Parser, Out);
  ListHandlers(Parser, Out);
  ListTokenTable(Parser.MainTokens(), "tokens", Out);
  for (int State = 0; State < 256; ++State)
    if (const TTokenTable* Table = Parser.StateTable(static_cast<std::uint8_t>(State)))
      ListTokenTable(*Table, "tokens in state " + std::to_string(State), Out);
  ListTokenValues(Parser, Out);
  ListStyles(Parser, Out);
  ListContextStates(Parser, Out);
  ListKeys(Parser, Out);
}

} // namespace orvscript
