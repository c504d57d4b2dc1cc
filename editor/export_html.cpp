// THtmlExport: the editor text as an HTML page of preformatted, coloured text.
#include "editor/export.h"
#include "runtime/code_page.h"

namespace orvik {

namespace {
constexpr std::string_view Generator = "orvik-dev@example.org";

// The character of a byte of the text's code page as Unicode, the replacement character for
// the five bytes the code page leaves without one.
std::string CharacterReference(std::uint8_t Byte) {
  const char16_t CodePoint = Windows1252ToUnicode(Byte);
  const bool Unassigned = CodePoint == Byte && Byte >= 0x80 && Byte < 0xA0;
  return "&#" + std::to_string(Unassigned ? 0xFFFD : int{CodePoint}) + ";";
}

TEscapeTable MakeHtmlEscapes() {
  TEscapeTable T;
  for (int C = 32; C < 128; ++C) T.Keep(static_cast<std::uint8_t>(C));
  for (int C = 128; C < 256; ++C)
    T.Set(static_cast<std::uint8_t>(C), CharacterReference(static_cast<std::uint8_t>(C)));
  T.Set('\t', "&nbsp;");
  T.Set(160, "&nbsp;");
  T.Set('"', "&quot;");
  T.Set('&', "&amp;");
  T.Set('<', "&lt;");
  T.Set('>', "&gt;");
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

// Outermost first: a colour's FONT holds B, which holds I, which holds U.
constexpr std::array<TStyleMarks, 3> StyleTags = {
    {{fsBold, "<B>", "</B>"}, {fsItalic, "<I>", "</I>"}, {fsUnderline, "<U>", "</U>"}}};
constexpr std::uint8_t TaggedStyles = fsBold | fsItalic | fsUnderline;
} // namespace

THtmlExport::THtmlExport(const TExportLook& Look, TBufferedWriter& Out)
    : FLook(Look), FCodes(CodeLooksOf(Look)), FKeys(LookKeysOf(FCodes, false)), FOut(Out),
      FDefaultColor(ColorToRGB(Look.DefaultText)), FColor(FDefaultColor) {}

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

// The tags nest: where the look changes, the open tags from the outermost that changes on
// close, innermost first, and the wanted ones open again; a new colour closes them all. A
// colour other than the default text colour is one FONT inside the face's.
void THtmlExport::Look(std::uint8_t Code) {
  const TCodeLook& Wanted = FCodes[Code];
  const std::uint8_t Style = Wanted.FontStyle & TaggedStyles;
  const bool NewColor = Wanted.Text != FColor;
  if (!NewColor && Style == FFontStyle) return;
  std::size_t First = 0;
  while (!NewColor && !((Style ^ FFontStyle) & StyleTags[First].Bit)) ++First;
  CloseStyles(First);
  if (NewColor) {
    if (FColor != FDefaultColor) FOut.Put("</FONT>");
    FColor = Wanted.Text;
    if (FColor != FDefaultColor) {
      FOut.Put("<FONT COLOR=\"");
      PutColor(FColor);
      FOut.Put("\">");
    }
  }
  for (std::size_t I = First; I < StyleTags.size(); ++I)
    if (Style & StyleTags[I].Bit) FOut.Put(StyleTags[I].On);
  FFontStyle = Style;
}

void THtmlExport::CloseStyles(std::size_t First) {
  for (std::size_t I = StyleTags.size(); I-- > First;)
    if (FFontStyle & StyleTags[I].Bit) FOut.Put(StyleTags[I].Off);
}

void THtmlExport::Resume(std::uint8_t Code) {
  FColor = FCodes[Code].Text;
  FFontStyle = FCodes[Code].FontStyle & TaggedStyles;
}

void THtmlExport::End() {
  CloseStyles(0);
  if (FColor != FDefaultColor) FOut.Put("</FONT>");
  FOut.Put("</FONT></PRE></BODY></HTML>\r\n");
}

} // namespace orvik
