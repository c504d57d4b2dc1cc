// LoadScriptFile: a script read whole, and the byte 255 reported with its line.
#include "lexer/lexer_errors.h"
#include "lexer/script_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace orvik;

namespace {

// Scripts are written to temporary files and read back with LoadScriptFile, to check the line it
// reports for a byte 255 and that other content arrives unchanged. The writer uses binary mode,
// since a translated line end would alter what is counted. The name depends only on the process
// and the running test, so a second call in one test overwrites the file, and the caller removes
// it.
std::string TempScript(const std::string& Text) {
  const std::string Name =
      (std::filesystem::temp_directory_path() /
       ("orvik_" + std::to_string(getpid()) + "_" +
        ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".orv"))
          .string();
  std::ofstream(Name, std::ios::binary) << Text;
  return Name;
}

TEST(ScriptFile, AByte255IsReportedWithItsLineAsTheLexerCountsThem) {
  const struct {
    std::string Text;
    int Line;
  } Cases[] = {
      {"\xFF", 1},
      {"a\r\nb\r\n'\xFF'", 3},
      {"a\nb\n\nc \xFF", 4},
      {"a\rb\r\xFF", 3},
      {"a\n\rb\n\r\xFF\r\n", 3},
      {"a\r\r\n\xFF", 3},
      {"%%language\r\nName = 'x'\r\n\xFF\r\n%%words\r\n", 3},
  };
  for (const auto& Case : Cases) {
    const std::string Name = TempScript(Case.Text);
    TMemoryStream Script;
    try {
      LoadScriptFile(Name, Script);
      // Reached only when the load raised nothing, which would otherwise pass unnoticed.
      ADD_FAILURE() << "read " << ::testing::PrintToString(Case.Text);
    } catch (const EEndMarkInInput& E) {
      EXPECT_EQ(E.Message(), "File '" + Name + "', line " + std::to_string(Case.Line) +
                                 ": a byte 255 cannot stand in a script (write \\xFF in a string)");
    }
    std::filesystem::remove(Name);
  }
}

TEST(ScriptFile, AScriptIsReadWholeFromItsStart) {
  std::string Text;
  // This makes 43,890 bytes. 0xFE, the neighbour of the refused byte, must come through.
  for (int I = 0; I < 5000; ++I) Text += "x" + std::to_string(I) + " \xFE\r\n";
  const std::string Name = TempScript(Text);
  TMemoryStream Script;
  // Old content must be replaced, not added to, and the position must go back to 0.
  Script.WriteBuffer("earlier content", 15);
  LoadScriptFile(Name, Script);
  EXPECT_EQ(Script.Position(), 0);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(Script.Memory()),
                        static_cast<std::size_t>(Script.Size())),
            Text);
  std::filesystem::remove(Name);
}

} // namespace
