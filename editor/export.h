// The HTML and RTF writers of the editor text: runs of equal style written with the colours
// and font styles of their style slots.
#pragma once

#include "editor/buffered_writer.h"
#include "language/style_slot.h"
#include "platform/graphics.h"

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

// The end of the run of Code that starts at Start in Styles[0, Len); eight codes at a time.
inline std::int32_t StyleRunEnd(const std::uint8_t* Styles, std::int32_t Start, std::int32_t Len) {
  const std::uint8_t Code = Styles[Start];
  const std::uint64_t Same = Code * 0x0101010101010101ull;
  std::int32_t End = Start + 1;
  while (End + 8 <= Len) {
    std::uint64_t Word;
    std::memcpy(&Word, Styles + End, sizeof Word);
    if (Word != Same) break;
    End += 8;
  }
  while (End < Len && Styles[End] == Code) ++End;
  return End;
}

// Calls Run(Code, Chars, Count) for each maximal run of one style code of Part, which has
// style codes.
template <typename RunFn> void ForEachStyleRun(const TExportPart& Part, RunFn&& Run) {
  std::int32_t Start = 0;
  while (Start < Part.Len) {
    const std::int32_t End = StyleRunEnd(Part.Styles, Start, Part.Len);
    Run(Part.Styles[Start], Part.Text + Start, End - Start);
    Start = End;
  }
}

// What a writer needs of each style code, found once: its slot's colours as RGB and its
// font style.
struct TCodeLook {
  TColor Text = clBlack;
  TColor Back = clWhite;
  std::uint8_t FontStyle = 0;
};
using TCodeLooks = std::array<TCodeLook, 256>;
TCodeLooks CodeLooksOf(const TExportLook& Look);

// The text, and the escape of each character that needs one: Plain[c] when c stands as it
// is; otherwise Escape[c] replaces it (an empty escape drops the character).
struct TEscapeTable {
  std::array<bool, 256> Plain{};
  std::array<std::string, 256> Escape;

  void Write(TBufferedWriter& Out, const char* Chars, std::int32_t Count) const;
};

// Writes one part: its runs through Run(Code, Chars, Count), or, without style codes, its
// characters escaped; then CR LF.
template <typename RunFn>
void WritePart(const TExportPart& Part, const TEscapeTable& Escapes, TBufferedWriter& Out,
               RunFn&& Run) {
  if (Part.Styles)
    ForEachStyleRun(Part, Run);
  else
    Escapes.Write(Out, Part.Text, Part.Len);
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
  // The bold, italic or underline tags still open stay open.
  void End();

private:
  void Run(std::uint8_t Code, const char* Chars, std::int32_t Count);
  void PutColor(TColor RGBColor);

  const TExportLook& FLook;
  const TCodeLooks FCodes;
  TBufferedWriter& FOut;
  TColor FColor = clBlack;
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
  void End();

  // The colour table as written: RGB colours, the default text and background first.
  const std::vector<TColor>& Colors() const { return FColors; }

private:
  void BuildColorTable();
  std::int32_t IndexOf(TColor RGBColor, std::int32_t Missing) const;
  void AddColor(TColor RGBColor);
  void Run(std::uint8_t Code, const char* Chars, std::int32_t Count);
  void PutNumber(std::int32_t Value);
  void PutControl(std::string_view Word, std::int32_t Value);

  const TExportLook& FLook;
  TBufferedWriter& FOut;
  std::vector<TColor> FColors;
  const TCodeLooks FCodes;
  // The current colours, as RGB.
  TColor FText = clBlack;
  TColor FBack = clWhite;
  std::uint8_t FFontStyle = 0;
};

} // namespace orvik
