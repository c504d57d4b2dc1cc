// A highlighter compiled from script text and a headless editor holding the text it scans.
#pragma once

#include "compile_helpers.h"
#include "editor/orvik.h"
#include "text/ed_stream.h"

#include <gtest/gtest.h>
#include <string_view>
#include <vector>

namespace orvik::testing {

struct TScannedToken {
  int Value;
  int Length;
  // The characters the stream moved over.
  int Stepped;
  bool operator==(const TScannedToken&) const = default;
};

inline std::ostream& operator<<(std::ostream& Out, const TScannedToken& T) {
  return Out << "{" << T.Value << ", " << T.Length << ", " << T.Stepped << "}";
}

class ScannerTest : public ::testing::Test {
protected:
  void Compile(std::string_view Script) { CompileText(Parser, Script); }

  void Load(std::string_view Text) {
    Editor.SetText(Text);
    Stream.SetStart(Editor.FirstLine(), 0, 0);
  }

  TScannedToken Next() {
    const int Start = Stream.GetPos();
    std::int32_t Length = 0;
    const int Value = Parser.ScanToken(&Editor, Stream, Length);
    return {Value, Length, Stream.GetPos() - Start};
  }

  // Every token from the start of Text to its end, after StartScan(Restart).
  std::vector<TScannedToken> ScanAll(std::string_view Text, std::uint8_t Restart = 0) {
    Load(Text);
    Parser.StartScan(Restart);
    std::vector<TScannedToken> Tokens;
    while (!Stream.AtEnd() && Tokens.size() < Text.size() + 1) Tokens.push_back(Next());
    return Tokens;
  }

  TOrvikParser Parser{nullptr};
  TOrvik Editor{nullptr};
  TEdStream Stream{Editor.LineList()};
};

} // namespace orvik::testing
