// The text that highlight, find and replace read: a file, or standard input for none or "-".
#pragma once

#include "runtime/streams.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace orvscript {

// True when Name stands for standard input or output.
bool IsStandardStream(const std::optional<std::string>& Name);

// Input opened to be read once into an editor; a file too large for it is refused before any
// of it is read, when its size is known.
std::unique_ptr<orvik::TStream> OpenInputText(const std::optional<std::string>& Input);

// The whole of standard input, up to the editor's limit.
std::unique_ptr<orvik::TMemoryStream> ReadStandardInput();

// Raises EFOpenError naming FileName and the system's reason when it cannot be read.
void RequireReadable(const std::string& FileName);

// The first bytes of Stream, which is left where it was.
std::string InputHead(orvik::TStream& Stream);

} // namespace orvscript
