// Reading a script file whole, refusing what the front end cannot read.
#pragma once

#include "runtime/streams.h"

#include <string>

namespace orvik {

// Replaces the content of Into by the whole of FileName, read to its end. Raises
// EFileTooLarge naming the file when it holds 2 GiB or more (before reading when its size
// shows it), and EEndMarkInInput naming the file and the line when it holds a byte 255, the
// front end's end-of-input mark, which would silently end the script there.
void LoadScriptFile(const std::string& FileName, TMemoryStream& Into);
// The check of LoadScriptFile on a script already read: raises EEndMarkInInput naming
// FileName and the line of the first byte 255 in Script.
void CheckScriptText(const std::string& FileName, TMemoryStream& Script);

} // namespace orvik
