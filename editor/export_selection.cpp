// TOrvik's HTML and RTF export of the selection: every line re-highlighted, then written part
// by part into the caller's stream, a large selection in batches on worker threads.
#include "editor/batched_export.h"
#include "editor/export.h"
#include "editor/orvik.h"
#include "runtime/date_stamp.h"

namespace orvik {

TExportLook TOrvik::ExportLook() const {
  return {&FStyleSlots, &FStyleMap, FFontName, FFontSize, FDefaultTextColor, FDefaultBackColor};
}

template <typename Writer>
void TOrvik::ExportParts(std::int32_t From, std::int32_t To, const TExportLook& Look,
                         Writer& Export, TBufferedWriter& Out) {
  if (From >= To || !FirstLine()) return;
  const TLinePos Hit = Locate(From);
  WriteExportRange(FLineList, Look, Export, Out, TExportBatching{}, Hit.Node, Hit.Start, From, To);
}

void TOrvik::ExportHtml(std::int32_t From, std::int32_t To, TBufferedWriter& Out) {
  RescanAll();
  const TExportLook Look = ExportLook();
  THtmlExport Export(Look, Out);
  Export.Begin(FDocumentTitle, DocumentStamp().Date);
  ExportParts(From, To, Look, Export, Out);
  Export.End();
}

void TOrvik::ExportRtf(std::int32_t From, std::int32_t To, TBufferedWriter& Out) {
  RescanAll();
  const TExportLook Look = ExportLook();
  TRtfExport Export(Look, Out);
  Export.Begin();
  ExportParts(From, To, Look, Export, Out);
  Export.End();
}

} // namespace orvik
