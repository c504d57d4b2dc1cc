// The HTML and RTF writers of the editor text: runs of equal style written with the colours
// and font styles of their style slots.
#pragma once

#include "editor/buffered_writer.h"
#include "language/style_slot.h"
#include "platform/graphics.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace orvik {

// What an export takes from the control.
struct TExportLook {
  const TStyleSlots* Slots = nullptr;
  const TStyleMap* Map = nullptr;
  std::string FontFace;
  std::int32_t FontSize = 10;
  TColor DefaultText = clBlack;
  TColor DefaultBack = clWhite;
};

// The exported characters of one line: Styles holds their style codes, or is null for a line
// that has none.
struct TExportPart {
  const char* Text = nullptr;
  std::int32_t Len = 0;
  const std::uint8_t* Styles = nullptr;
};

// What a writer needs of each style code, found once: its slot's colours as RGB and its
// font style.
struct TCodeLook {
  TColor Text = clBlack;
  TColor Back = clWhite;
  std::uint8_t FontStyle = 0;
};
using TCodeLooks = std::array<TCodeLook, 256>;
TCodeLooks CodeLooksOf(const TExportLook& Look);
// Per style code, what a writer shows of its look: codes of equal keys are written alike.
using TLookKeys = std::array<std::uint8_t, 256>;
TLookKeys LookKeysOf(const TCodeLooks& Codes, bool Back);

// What stands for each character in the written text: the character itself, an escape of at
// most MaxEscape characters, or nothing; all characters are dropped until set.
// Where the characters 32 to 127 stand as they are but for up to four, Specials lists those
// four (repeated to fill) and PlainWords is set, so that eight plain characters are recognised
// and copied at once.
struct TEscapeTable {
  static constexpr std::size_t MaxEscape = 8;
  std::array<std::uint64_t, 256> Codes{};
  std::array<std::uint8_t, 256> Lengths{};
  bool PlainWords = false;
  std::array<std::uint8_t, 4> Specials{};

  void Set(std::uint8_t C, std::string_view Escape) {
    Codes[C] = 0;
    std::memcpy(&Codes[C], Escape.data(), Escape.size());
    Lengths[C] = static_cast<std::uint8_t>(Escape.size());
  }
  void Keep(std::uint8_t C) { Set(C, std::string_view(reinterpret_cast<const char*>(&C), 1)); }
  // Settles PlainWords and Specials, once every character is set.
  void FindPlainWords();
  void Write(TBufferedWriter& Out, const char* Chars, std::int32_t Count) const;
  // The code of C stored at At, eight bytes at once, and the end of the code: no branch.
  char* Put(char* At, std::uint8_t C) const {
    std::memcpy(At, &Codes[C], MaxEscape);
    return At + Lengths[C];
  }
  // Count characters written with Put need Room(Count) bytes of a writer's buffer; a piece of
  // at most Piece characters fits in it.
  static constexpr std::size_t Room(std::int32_t Count) {
    return (static_cast<std::size_t>(Count) + 1) * MaxEscape;
  }
  static constexpr std::int32_t Piece = TBufferedWriter::Capacity / MaxEscape - 1;
};

// Writes one part, then CR LF: without style codes its characters escaped; with them, Look(Code)
// where each run of style codes of one look key begins, Code its first, then the run's
// characters escaped.
template <typename LookFn>
void WritePart(const TExportPart& Part, const TLookKeys& Keys, const TEscapeTable& Escapes,
               TBufferedWriter& Out, LookFn&& Look) {
  if (!Part.Styles) {
    Escapes.Write(Out, Part.Text, Part.Len);
  } else {
    // Held here: the characters stored through At could otherwise be the part's own fields.
    const char* const Text = Part.Text;
    const std::uint8_t* const Styles = Part.Styles;
    const std::int32_t Len = Part.Len;
    std::int32_t I = 0;
    while (I < Len) {
      const std::uint8_t Key = Keys[Styles[I]];
      Look(Styles[I]);
      // The characters and their codes in one pass; a long part in pieces that fit the buffer.
      do {
        const std::int32_t Stop = std::min(Len, I + TEscapeTable::Piece);
        char* At = Out.Reserve(TEscapeTable::Room(Stop - I));
        do {
          At = Escapes.Put(At, static_cast<std::uint8_t>(Text[I]));
          ++I;
        } while (I < Stop && Keys[Styles[I]] == Key);
        Out.Commit(At);
      } while (I < Len && Keys[Styles[I]] == Key);
    }
  }
  Out.Put("\r\n");
}

// The marks that switch one font style on and off.
struct TStyleMarks {
  std::uint8_t Bit;
  std::string_view On;
  std::string_view Off;
};

// Writes the marks of the bold, italic and underline changes from Current to Next, which
// becomes current.
void PutStyleChanges(TBufferedWriter& Out, std::uint8_t& Current, std::uint8_t Next,
                     const std::array<TStyleMarks, 3>& Marks);

// HTML: a page with one <PRE> block, its colours in <FONT> tags, bold, italic and underline
// in <B>, <I>, <U>.
class THtmlExport {
public:
  THtmlExport(const TExportLook& Look, TBufferedWriter& Out);
  void Begin(std::string_view Title, std::string_view Date);
  void Part(const TExportPart& Part);
  // Takes the look of Code as written, as after a character of Code: the next part is written
  // as it would follow that character.
  void Resume(std::uint8_t Code);
  // Closes the tags still open, so that every element ends inside the one that holds it.
  void End();

private:
  // The tags that give Code's look.
  void Look(std::uint8_t Code);
  // Closes the open bold, italic and underline tags from StyleTags[First] inwards.
  void CloseStyles(std::size_t First);
  void PutColor(TColor RGBColor);

  const TExportLook& FLook;
  const TCodeLooks FCodes;
  // The text colour and the font style: the background is not written.
  TLookKeys FKeys;
  TBufferedWriter& FOut;
  const TColor FDefaultColor;
  TColor FColor;
  std::uint8_t FFontStyle = 0;
};

// RTF: one font, a colour table of the default colours and the colours of the defined style
// slots, and control words where the style changes.
class TRtfExport {
public:
  static constexpr std::size_t MaxColors = 256;

  TRtfExport(const TExportLook& Look, TBufferedWriter& Out);
  void Begin();
  void Part(const TExportPart& Part);
  // As THtmlExport::Resume.
  void Resume(std::uint8_t Code);
  void End();

  // The colour table as written: RGB colours, the default text and background first.
  const std::vector<TColor>& Colors() const { return FColors; }

private:
  void BuildColorTable();
  std::int32_t IndexOf(TColor RGBColor, std::int32_t Missing) const;
  void AddColor(TColor RGBColor);
  // The control words that give Code's look.
  void Look(std::uint8_t Code);
  void PutNumber(std::int32_t Value);
  void PutControl(std::string_view Word, std::int32_t Value);

  const TExportLook& FLook;
  TBufferedWriter& FOut;
  std::vector<TColor> FColors;
  const TCodeLooks FCodes;
  TLookKeys FKeys;
  // The current colours, as RGB.
  TColor FText = clBlack;
  TColor FBack = clWhite;
  std::uint8_t FFontStyle = 0;
};

} // namespace orvik
