// orvscript pack and unpack: the compressor's container of a file, and back.
#include "compress/compressor.h"
#include "tools/orvscript/command.h"

#include <optional>
#include <string>

namespace orvscript {

namespace {

// Runs the compressor from one file to another. Pack sorts its arguments into an optional method
// and two paths, in any order, while Unpack takes just the paths. Each hands them to a new
// TCompressor through UseFiles before starting it, and an exception on the way skips the ExitOk.
// Method names must match exactly, so "LZH" is a usage error.
std::uint8_t MethodNamed(const std::string& Name) {
  if (Name == "lzh") return orvik::cmLZH;
  if (Name == "kh") return orvik::cmKH;
  if (Name == "auto") return orvik::cmAdvise;
  throw UsageError{"unknown method '" + Name + "' (lzh, kh or auto)"};
}

void UseFiles(orvik::TCompressor& Compressor, const std::string& Input, const std::string& Output) {
  Compressor.InputFile = Input;
  Compressor.OutputFile = Output;
}

int Pack(const CommandArgs& Args) {
  std::optional<std::uint8_t> Method;
  CommandArgs Files;
  for (std::size_t I = 0; I < Args.size(); I++) {
    if (Args[I] == "-m") {
      if (Method || I + 1 == Args.size()) throw UsageError{"-m expects one METHOD"};
      Method = MethodNamed(Args[++I]);
    } else if (Args[I].size() > 1 && Args[I][0] == '-') {
      throw UsageError{"unknown option '" + Args[I] + "'"};
    } else {
      // A lone "-" also lands here as a file name, since only longer arguments count as options.
      Files.push_back(Args[I]);
    }
  }
  if (Files.size() != 2) throw UsageError{"expects INPUT and OUTPUT"};
  orvik::TCompressor Compressor;
  UseFiles(Compressor, Files[0], Files[1]);
  Compressor.Method = Method.value_or(orvik::cmKH);
  Compressor.Compress();
  return ExitOk;
}

int Unpack(const CommandArgs& Args) {
  // Nothing is read as an option here, so a path may begin with '-', which pack would refuse.
  if (Args.size() != 2) throw UsageError{"expects INPUT and OUTPUT"};
  orvik::TCompressor Compressor;
  UseFiles(Compressor, Args[0], Args[1]);
  Compressor.Decompress();
  return ExitOk;
}

const bool PackRegistered = RegisterCommand({"pack", "[-m lzh|kh|auto] INPUT OUTPUT", Pack});
const bool UnpackRegistered = RegisterCommand({"unpack", "INPUT OUTPUT", Unpack});

} // namespace

} // namespace orvscript
