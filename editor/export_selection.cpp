// TOrvik's HTML and RTF export of the selection: every line re-highlighted, then written part
// by part straight into the caller's stream.
#include "editor/export.h"
#include "editor/orvik.h"
#include "platform/date_stamp.h"
#include "text/line_parts.h"

namespace orvik {

TExportLook TOrvik::ExportLook() const {
  return {&FStyleSlots, &FStyleMap, FFontName, FFontSize, FDefaultTextColor, FDefaultBackColor};
}

template <typename Writer>
void TOrvik::ExportParts(std::int32_t From, std::int32_t To, Writer& Export) {
  if (From >= To || !FirstLine()) return;
  const TLinePos Hit = Locate(From);
  ForEachLinePart(Hit.Node, Hit.Start, From, To,
                  [&Export](const TLineNode& Node, std::int32_t A, std::int32_t B) {
                    Export.Part({Node.Text + A, B - A, Node.Styles ? Node.Styles + A : nullptr});
                    return true;
                  });
}

void TOrvik::ExportHtml(std::int32_t From, std::int32_t To, TBufferedWriter& Out) {
  RescanAll();
  const TExportLook Look = ExportLook();
  THtmlExport Export(Look, Out);
  Export.Begin(FDocumentTitle, DocumentStamp().Date);
  ExportParts(From, To, Export);
  Export.End();
}

void TOrvik::ExportRtf(std::int32_t From, std::int32_t To, TBufferedWriter& Out) {
  RescanAll();
  const TExportLook Look = ExportLook();
  TRtfExport Export(Look, Out);
  Export.Begin();
  ExportParts(From, To, Export);
  Export.End();
}

} // namespace orvik
