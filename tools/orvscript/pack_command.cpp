// orvscript pack and unpack: the compressor's container of a file, and back.
#include "compress/compressor.h"
#include "runtime/file_input.h"
#include "tools/orvscript/arguments.h"
#include "tools/orvscript/command.h"
#include "tools/orvscript/input_text.h"
#include "tools/orvscript/output_file.h"

#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace orvscript {

namespace {

// Names match exactly, case included: "LZH" is a usage error.
std::uint8_t MethodNamed(const std::string& Name) {
  if (Name == "lzh") return orvik::cmLZH;
  if (Name == "kh") return orvik::cmKH;
  if (Name == "auto") return orvik::cmAdvise;
  throw UsageError{"unknown method '" + Name + "' (lzh, kh or auto)"};
}

// Runs Work (the compressor's Compress or Decompress) from Input to Output, where "-" is
// standard input or output: those go through memory, files as the compressor opens them.
void RunCompressorOn(orvik::TCompressor& Compressor, std::int32_t (orvik::TCompressor::*Work)(),
                     const std::string& Input, const std::string& Output) {
  const bool FromStandardInput = IsStandardStream(Input);
  const bool ToStandardOutput = IsStandardStream(Output);
  if (!FromStandardInput && !ToStandardOutput) {
    // Checked before the compressor gets either name, so a refused pair of files is left
    // untouched.
    RefuseInputAsOutput(Output, {Input});
    Compressor.InputFile = Input;
    Compressor.OutputFile = Output;
    (Compressor.*Work)();
    return;
  }
  // The compressor gets plain pointers to In and Out, so both must live until Work returns. A file
  // has no practical size limit here, while standard input keeps the limit of ReadStandardInput.
  const std::unique_ptr<orvik::TStream> In =
      FromStandardInput
          ? OpenInputText(std::nullopt)
          : orvik::OpenFileToRead(Input, std::numeric_limits<std::int64_t>::max(), "");
  // The whole result is gathered in memory first: if Work throws, nothing has reached standard
  // output and Output has not been opened.
  orvik::TMemoryStream Out;
  Compressor.StreamMode = true;
  Compressor.InputStream = In.get();
  Compressor.OutputStream = &Out;
  (Compressor.*Work)();
  // A view into Out's own memory, valid only while Out lives and is not written to again.
  const std::string_view Bytes(reinterpret_cast<const char*>(Out.Memory()),
                               static_cast<std::size_t>(Out.Size()));
  if (ToStandardOutput)
    std::cout.write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  else
    WriteOutputFile(Output, Bytes);
}

void RunCompressor(orvik::TCompressor& Compressor, std::int32_t (orvik::TCompressor::*Work)(),
                   const std::string& Input, const std::string& Output) {
  try {
    RunCompressorOn(Compressor, Work, Input, Output);
  } catch (const orvik::Exception& E) {
    // The compressor's messages do not all name the file.
    const std::string Name = IsStandardStream(Input) ? "standard input" : Input;
    // A message that already names the input is passed on with its type unchanged. Any other is
    // raised anew as EReadError with the name in front: "bad data" for a.bin becomes "a.bin: bad
    // data".
    if (E.Message().find(Name) != std::string::npos) throw;
    throw orvik::EReadError(Name + ": " + E.Message());
  }
}

int Pack(const CommandArgs& Args) {
  const TArguments Given(Args, {{"-m", true}});
  // -m is the only option accepted, so more than one option means that it was repeated.
  if (Given.Options().size() > 1) throw UsageError{"-m expects one METHOD"};
  const std::vector<std::string>& Files = Given.Rest();
  if (Files.size() != 2) throw UsageError{"expects INPUT and OUTPUT"};
  orvik::TCompressor Compressor;
  // The method's name is checked before any file is opened, so a wrong one leaves both files
  // alone.
  Compressor.Method = Given.Has("-m") ? MethodNamed(*Given.Value("-m")) : orvik::cmKH;
  // Compress and Decompress share one signature, so Pack and Unpack differ only in the member
  // pointer they pass and in Pack's choice of Method.
  RunCompressor(Compressor, &orvik::TCompressor::Compress, Files[0], Files[1]);
  return ExitOk;
}

int Unpack(const CommandArgs& Args) {
  const TArguments Given(Args, {});
  if (Given.Rest().size() != 2) throw UsageError{"expects INPUT and OUTPUT"};
  orvik::TCompressor Compressor;
  RunCompressor(Compressor, &orvik::TCompressor::Decompress, Given.Rest()[0], Given.Rest()[1]);
  return ExitOk;
}

// Runs while the program's static objects are set up, so the command is in the registry before
// main looks it up; the bool only gives the call a place to stand.
const bool PackRegistered = RegisterCommand(
    {"pack", "[-m lzh|kh|auto] INPUT OUTPUT", Pack,
     "  -m METHOD  lzh, kh (the default) or auto (the compressor's advice)\n"
     "Writes the compressor's container of INPUT to OUTPUT; - is standard input or output.\n"});
const bool UnpackRegistered = RegisterCommand(
    {"unpack", "INPUT OUTPUT", Unpack,
     "Writes the bytes the container INPUT holds to OUTPUT; - is standard input or output.\n"});

} // namespace

} // namespace orvscript
