// Printing one file without a window, as the demonstration window prints it.
#pragma once

#include <QString>

namespace orvik::demo {

// Prints File, read and highlighted by its extension as the window opens it, with the window's
// print options (wrapped lines, line numbers, the file name, the date and page numbers): into the
// PDF file Pdf, which is replaced only once the whole document is written, or, when Pdf is empty,
// on the default printer. Raises the error of the file or the printer.
void PrintFile(const QString& File, const QString& Pdf);

} // namespace orvik::demo
