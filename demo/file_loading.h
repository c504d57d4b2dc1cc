// Reading a file for a page, and the highlighter a file gets.
#pragma once

#include "runtime/text_file_format.h"

#include <QString>
#include <cstdint>

namespace orvik::demo {

// The file's bytes, decoded for the editor. Raises EWindowError with the message to show
// when the file is missing, a folder or another non-file, unreadable, or 2 GiB or more.
TDecodedText ReadTextFile(const QString& FileName, TLineEnd DefaultLineEnd);

// The language of a file named on the command line: the slot of the language its name or
// first line chooses (language/file_languages.h), or its number in the library
// (demo/library_languages.h), else plain text's slot.
std::int32_t HighlighterIndexForFile(const QString& FileName);
// The slot for FileName chosen with the open dialog's filter FilterIndex (from 1): Pascal 1,
// HTML 2, e-mail 4, text 5; with C / C++ (whose files' names tell C from C++ and headers) and
// all files, the file's name chooses as on the command line.
std::int32_t HighlighterIndexForFilter(int FilterIndex, const QString& FileName);

} // namespace orvik::demo
