// The ansi format of orvscript highlight: runs of equal look with SGR escape sequences.
#include "tools/orvscript/ansi_format.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace orvscript {

namespace {

using namespace orvik;

// Code points of the bytes 0x80 to 0x9F; the five the code page leaves out are U+FFFD.
constexpr std::array<char16_t, 32> HighCodePoints = {
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

// What each byte is written as.
std::array<std::string, 256> MakeCharTable() {
  std::array<std::string, 256> T;
  for (int C = 0; C < 256; ++C) {
    if (C == '\t' || (C >= 32 && C < 127)) {
      T[C] = std::string(1, static_cast<char>(C));
    } else if (C < 32 || C == 127) {
      // Flipping bit 6 moves a control code onto its printable partner: 0x0D becomes 0x4D, giving
      // "^M", and 0x7F becomes 0x3F, giving "^?".
      T[C] = {'^', static_cast<char>(C ^ 0x40)};
    } else {
      const char32_t U = C < 0xA0 ? HighCodePoints[C - 0x80] : static_cast<char32_t>(C);
      // Only bytes from 0x80 up get here, so one-byte UTF-8 never arises. 0xE9 takes the two-byte
      // form C3 A9; byte 0x80, looked up as U+20AC, takes the three-byte form E2 82 AC.
      if (U < 0x800)
        T[C] = {static_cast<char>(0xC0 | (U >> 6)), static_cast<char>(0x80 | (U & 0x3F))};
      else
        T[C] = {static_cast<char>(0xE0 | (U >> 12)), static_cast<char>(0x80 | ((U >> 6) & 0x3F)),
                static_cast<char>(0x80 | (U & 0x3F))};
    }
  }
  return T;
}

// Kind carries its own trailing semicolon. The low byte of the colour goes first because SGR wants
// red, green, blue: 0x0000FF with "38;2;" gives "38;2;255;0;0". Out must already hold the opening
// of the sequence, since its last character decides on the separator.
void PutColor(std::string& Out, const char* Kind, std::uint32_t Color) {
  const TColor RGBColor = ColorToRGB(static_cast<TColor>(Color));
  const auto V = static_cast<std::uint32_t>(RGBColor);
  if (Out.back() != '[') Out += ';';
  Out += Kind;
  Out += std::to_string(V & 0xFF) + ';' + std::to_string((V >> 8) & 0xFF) + ';' +
         std::to_string((V >> 16) & 0xFF);
}

// Compares the stored colour values, before ColorToRGB resolves them.
bool LooksDefault(const TStyleSlot& Slot, const TStyleSlot& Default) {
  return Slot.FontStyle == Default.FontStyle && Slot.TextColor == Default.TextColor &&
         Slot.BackColor == Default.BackColor;
}

// The SGR sequence that sets Slot's look.
std::string Sequence(const TStyleSlot& Slot, const TStyleSlot& Default) {
  std::string S = "\x1b[";
  // Codes are joined by semicolons, with none before the first: bold and underline give "1;4".
  for (const auto& [Bit, Code] : {std::pair{fsBold, "1"}, {fsItalic, "3"}, {fsUnderline, "4"}})
    if (Slot.FontStyle & Bit) S += S.back() == '[' ? Code : std::string(";") + Code;
  if (Slot.TextColor != Default.TextColor) PutColor(S, "38;2;", Slot.TextColor);
  if (Slot.BackColor != Default.BackColor) PutColor(S, "48;2;", Slot.BackColor);
  // A slot that differs only by lacking the default's font styles adds no codes and yields ESC[m,
  // which terminals take as a reset. The string is still not empty, so it counts as a look of its
  // own.
  return S + 'm';
}
} // namespace

void WriteAnsi(const TOrvik& Editor, std::ostream& Out) {
  static const std::array<std::string, 256> Chars = MakeCharTable();
  const TStyleSlots& Slots = Editor.StyleSlots();
  const TStyleMap& Map = Editor.StyleMap();
  // Indexed by slot. An empty string stands for the default look, and slot 0 always has one, being
  // compared with itself.
  std::array<std::string, 256> Sequences;
  for (std::size_t I = 0; I < Slots.size(); ++I)
    if (!LooksDefault(Slots[I], Slots[0])) Sequences[I] = Sequence(Slots[I], Slots[0]);
  std::string Line;
  std::vector<std::uint8_t> Scratch;
  for (const TLineNode* Node = Editor.FirstLine(); Node; Node = Node->Next) {
    Line.clear();
    // The sequence in force, or null in the default look. It is compared by address, so token
    // values that Map sends to the same slot share one run.
    const std::string* Current = nullptr;
    const std::int32_t Len = Node->VisibleLen();
    const std::uint8_t* Styles = Editor.LineList().StylesOf(*Node, Scratch);
    for (std::int32_t I = 0; I < Len; ++I) {
      const std::string* Look = Styles ? &Sequences[Map[Styles[I]]] : nullptr;
      if (Look && Look->empty()) Look = nullptr;
      if (Look != Current) {
        // A sequence names only what differs from the default, so without this reset the bold or
        // background of the previous run would carry into the next.
        if (Current) Line += "\x1b[0m";
        if (Look) Line += *Look;
        Current = Look;
      }
      Line += Chars[static_cast<std::uint8_t>(Node->Text[I])];
    }
    if (Current) Line += "\x1b[0m";
    // A node without a CR gets no line break, so the nodes of an over-long line join up again in
    // the output.
    if (Node->EndsWithCR()) Line += '\n';
    Out << Line;
  }
}

} // namespace orvscript
