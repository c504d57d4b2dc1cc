// Printing one file without a window: a headless editor, reading the file as the window does,
// printing on a QPrinter.
#include "demo/print_file.h"

#include "demo/file_loading.h"
#include "demo/main_form_description.h"
#include "demo/window_error.h"
#include "editor/fast_memory_stream.h"
#include "editor/orvik.h"
#include "qt/qt_printer.h"

#include <QFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <filesystem>
#include <system_error>

namespace orvik::demo {

namespace {
// Each option is a bit position, so it is shifted into a mask here. PrintOn adds the mask to the
// editor's own options and does not replace them.
constexpr TOrvikOptions PrintOptions =
    (TOrvikOptions{1} << orvPrintWrap) | (TOrvikOptions{1} << orvPrintLineNos) |
    (TOrvikOptions{1} << orvPrintFilename) | (TOrvikOptions{1} << orvPrintDate) |
    (TOrvikOptions{1} << orvPrintPageNos);

void PrintOn(QPrinter& Printer, const QString& File) {
  // The editor gets a plain pointer to the highlighter. Declared first, the highlighter is
  // destroyed last and stays valid for as long as the editor lives.
  const std::unique_ptr<TOrvikParser> Highlighter =
      LoadSlotHighlighter(HighlighterIndexForFile(File));
  TOrvik Editor(nullptr);
  Editor.SetParser(1, Highlighter.get());
  const TDecodedText Text = ReadTextFile(File, TLineEnd::CRLF);
  TFastMemoryStream Stream(Text.Text);
  Editor.LoadFromStream(Stream);
  Editor.SetDocumentTitle(QFile::encodeName(File).toStdString());
  Editor.SetOptions(Editor.Options() | PrintOptions);
  TQtPrinter Output(Printer);
  Editor.Print(Output);
}
} // namespace

void PrintFile(const QString& File, const QString& Pdf) {
  QPrinter Printer(QPrinter::HighResolution);
  if (Pdf.isEmpty()) {
    if (QPrinterInfo::availablePrinterNames().isEmpty())
      throw EWindowError(QStringLiteral("There is no printer to print '%1' on; to print into a PDF "
                                        "file instead: orvik --print FILE --pdf OUT.pdf")
                             .arg(File));
    PrintOn(Printer, File);
    return;
  }
  const std::filesystem::path Target(QFile::encodeName(Pdf).toStdString());
  std::filesystem::path Partial = Target;
  Partial += ".part";
  // The format is set explicitly because the output name ends in ".part", which does not tell
  // QPrinter to write a PDF.
  Printer.setOutputFormat(QPrinter::PdfFormat);
  // The partial file lies beside the target: "out.pdf" is first written as "out.pdf.part". The
  // rename below then stays within one folder.
  Printer.setOutputFileName(QFile::decodeName(Partial.string().c_str()));
  try {
    PrintOn(Printer, File);
  } catch (...) {
    std::error_code Ignored;
    // The error_code form does not throw, so a failed removal cannot take the place of the
    // printing error that is passed on.
    std::filesystem::remove(Partial, Ignored);
    throw;
  }
  std::error_code Error;
  // Until this step an existing target is untouched; the rename puts the finished document in its
  // place.
  std::filesystem::rename(Partial, Target, Error);
  if (Error) {
    std::filesystem::remove(Partial, Error);
    throw EPrinter("Cannot write '" + Target.string() + "'");
  }
}

} // namespace orvik::demo
