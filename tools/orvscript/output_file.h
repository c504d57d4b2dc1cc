// The outputs of orvscript's commands: never one of their inputs, and complete or untouched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvscript {

// Raises a usage error when Output is the same file as one of Inputs (also through a hard or
// symbolic link).
void RefuseInputAsOutput(const std::string& Output, const std::vector<std::string>& Inputs);

// Writes Bytes to the file Output, which is replaced only when all of them were written.
void WriteOutputFile(const std::string& Output, std::string_view Bytes);

} // namespace orvscript
