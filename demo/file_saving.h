// Writing a page's text to its file: complete or not at all.
#pragma once

#include "editor/orvik.h"
#include "runtime/text_file_format.h"

#include <QString>

namespace orvik::demo {

// Writes Editor's text to FileName in Format. The file is replaced only once every byte is
// written and synced (QSaveFile writes a new file beside it, keeps the old one's permissions,
// follows a symbolic link to its target and renames over it). On any failure the file stays
// as it was and EWindowError carries the system's reason. Editor's undo log is left alone.
void SaveTextFile(TOrvik& Editor, const QString& FileName, const TTextFileFormat& Format);
// Writes Editor's text to FileName as the control exports it in Export (sfHTML or sfRTF), as
// safely as SaveTextFile.
void ExportTextFile(TOrvik& Editor, const QString& FileName, TSaveFormat Export);

} // namespace orvik::demo
