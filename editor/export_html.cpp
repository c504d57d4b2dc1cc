// THtmlExport: the editor text as an HTML page of preformatted, coloured text.
#include "editor/export.h"

namespace orvik {

namespace {
constexpr std::string_view Generator = "orvik-dev@example.org";

// Characters below 32 other than the tab stay unset and are dropped, CR included: WritePart ends
// the line itself. The longest codes have 6 characters, within MaxEscape.
TEscapeTable MakeHtmlEscapes() {
  TEscapeTable T;
  for (int C = 32; C < 128; ++C) T.Keep(static_cast<std::uint8_t>(C));
  for (int C = 128; C < 256; ++C)
    T.Set(static_cast<std::uint8_t>(C), "&#" + std::to_string(C) + ";");
  T.Set('\t', "&nbsp;");
  T.Set(160, "&nbsp;");
  T.Set('"', "&quot;");
  T.Set('&', "&amp;");
  T.Set('<', "&lt;");
  T.Set('>', "&gt;");
  // Has to run last, as it reads the finished table. The quote, the ampersand and the two angle
  // brackets fill its four places; a fifth escape between 32 and 127 would end the copying of
  // eight characters at once.
  T.FindPlainWords();
  return T;
}

const TEscapeTable& HtmlEscapes() {
  static const TEscapeTable Table = MakeHtmlEscapes();
  return Table;
}

void PutEscaped(TBufferedWriter& Out, std::string_view Text) {
  HtmlEscapes().Write(Out, Text.data(), static_cast<std::int32_t>(Text.size()));
}

constexpr std::array<TStyleMarks, 3> StyleTags = {
    {{fsBold, "<B>", "</B>"}, {fsItalic, "<I>", "</I>"}, {fsUnderline, "<U>", "</U>"}}};
} // namespace

// The keys ignore the background, so codes that differ in it alone form one run. FColor starts as
// the colour Begin gives the body. Look is kept by reference and must outlive the writer.
THtmlExport::THtmlExport(const TExportLook& Look, TBufferedWriter& Out)
    : FLook(Look), FCodes(CodeLooksOf(Look)), FKeys(LookKeysOf(FCodes, false)), FOut(Out),
      FColor(ColorToRGB(Look.DefaultText)) {}

// "#rrggbb": a colour value holds red in its low byte.
void THtmlExport::PutColor(TColor RGBColor) {
  static constexpr char Digits[] = "0123456789abcdef";
  const auto V = static_cast<std::uint32_t>(RGBColor);
  // Red and blue trade places: pure red, 0x0000FF, becomes 0xFF0000. Filling the digits from the
  // right keeps leading zeros.
  const std::uint32_t Swapped = ((V & 0xFF) << 16) | (V & 0xFF00) | ((V >> 16) & 0xFF);
  char Hex[7] = {'#'};
  for (int I = 0; I < 6; ++I) Hex[6 - I] = Digits[(Swapped >> (4 * I)) & 0xF];
  // Hex has no terminating zero, hence the explicit length.
  FOut.Put(std::string_view(Hex, 7));
}

// The title and the font face are escaped like the text, so that a file name cannot add markup.
void THtmlExport::Begin(std::string_view Title, std::string_view Date) {
  FOut.Put("<HTML><HEAD>\r\n<META NAME=\"Generator\" CONTENT=\"TOrvik - ");
  FOut.Put(Generator);
  FOut.Put("\">\r\n<TITLE>");
  PutEscaped(FOut, Title);
  FOut.Put("</TITLE>\r\n<META NAME=\"Date\" CONTENT=\"");
  PutEscaped(FOut, Date);
  FOut.Put("\">\r\n</HEAD>\r\n<BODY TEXT=\"");
  PutColor(ColorToRGB(FLook.DefaultText));
  FOut.Put("\" BGCOLOR=\"");
  PutColor(ColorToRGB(FLook.DefaultBack));
  FOut.Put("\">\r\n<PRE><FONT FACE=\"");
  PutEscaped(FOut, FLook.FontFace);
  FOut.Put("\">\r\n");
}

void THtmlExport::Part(const TExportPart& Part) {
  WritePart(Part, FKeys, HtmlEscapes(), FOut, [this](std::uint8_t Code) { Look(Code); });
}

// Each colour change closes the font tag before it, so they never nest; the first one closed is
// the one Begin opened.
void THtmlExport::Look(std::uint8_t Code) {
  const TCodeLook& Wanted = FCodes[Code];
  const TColor Color = Wanted.Text;
  if (Color != FColor) {
    FOut.Put("</FONT><FONT COLOR=\"");
    PutColor(Color);
    FOut.Put("\">");
    FColor = Color;
  }
  if (Wanted.FontStyle != FFontStyle)
    PutStyleChanges(FOut, FFontStyle, Wanted.FontStyle, StyleTags);
}

void THtmlExport::Resume(std::uint8_t Code) {
  FColor = FCodes[Code].Text;
  FFontStyle = FCodes[Code].FontStyle;
}

void THtmlExport::End() {
  FOut.Put("</PRE></FONT></BODY></HTML>\r\n");
}

} // namespace orvik
