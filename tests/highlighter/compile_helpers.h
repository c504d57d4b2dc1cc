// Helpers of the compiler tests: compiling script text and catching the error it raises.
#pragma once

#include "highlighter/orvik_parser.h"
#include "runtime/exceptions.h"
#include "runtime/streams.h"

#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace orvik::testing {

inline void CompileText(TOrvikParser& Parser, std::string_view Script) {
  TMemoryStream Source;
  Source.Write(Script.data(), static_cast<std::int64_t>(Script.size()));
  Source.SetPosition(0);
  Parser.CompileStream(Source);
}

// The message of the exception the compilation raises, or "no error".
inline std::string CompileError(TOrvikParser& Parser, std::string_view Script) {
  try {
    CompileText(Parser, Script);
  } catch (const Exception& E) {
    return E.Message();
  }
  return "no error";
}

// The "ERROR: " line of a report, without the lines before it and the context after it.
inline std::string ReportedMessage(const std::string& Report) {
  const std::size_t Start = Report.find("ERROR: ");
  if (Start == std::string::npos) return Report;
  const std::size_t End = Report.find('\r', Start);
  return Report.substr(Start + 7, End == std::string::npos ? std::string::npos : End - Start - 7);
}

// The report line naming the section, without "SECTION: " and the line end.
inline std::string ReportedSection(const std::string& Report) {
  const std::size_t Start = Report.find("SECTION: ");
  if (Start == std::string::npos) return "";
  const std::size_t End = Report.find("\r\n", Start);
  return Report.substr(Start + 9, End - Start - 9);
}

class CompilerTest : public ::testing::Test {
protected:
  void Compile(std::string_view Script) { CompileText(Parser, Script); }
  std::string Error(std::string_view Script) { return CompileError(Parser, Script); }
  std::string Message(std::string_view Script) { return ReportedMessage(Error(Script)); }

  TOrvikParser Parser{nullptr};
};

} // namespace orvik::testing
