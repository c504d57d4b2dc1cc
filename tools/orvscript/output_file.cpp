// The outputs of orvscript's commands: never one of their inputs, and complete or untouched.
#include "tools/orvscript/output_file.h"

#include "runtime/file_output.h"
#include "runtime/sysutils.h"
#include "tools/orvscript/command.h"

namespace orvscript {

void RefuseInputAsOutput(const std::string& Output, const std::vector<std::string>& Inputs) {
  for (const std::string& Input : Inputs)
    if (orvik::SameFile(Input, Output))
      throw UsageError{"the output '" + Output + "' is the input '" + Input + "'"};
}

void WriteOutputFile(const std::string& Output, std::string_view Bytes) {
  orvik::TOutputFile File(Output);
  File.Stream().WriteBuffer(Bytes.data(), static_cast<std::int64_t>(Bytes.size()));
  File.Commit();
}

} // namespace orvscript
