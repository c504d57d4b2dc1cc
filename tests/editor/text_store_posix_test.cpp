// The text store on POSIX systems: pipes and /proc files loaded, a save that fails for room.
#include "editor_fixture.h"
#include "runtime/exceptions.h"
#include "runtime/sysutils.h"
#include "tests/runtime/posix_file_test_support.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

using namespace orvik;
using namespace orvik::testing;

namespace {

// Checks loading from sources whose size is not known beforehand, and a save that breaks off
// midway. The tests work on real files in the temporary directory and remove leftovers by name.
std::string TempPath(const std::string& Name) {
  return (std::filesystem::temp_directory_path() / ("orvik_editor_posix_" + Name)).string();
}

class TextStorePipesTest : public EditorTest {};

TEST_F(TextStorePipesTest, PipesAndProcFilesLoadToTheirEnd) {
  std::ifstream Proc("/proc/version", std::ios::binary);
  std::string Expected((std::istreambuf_iterator<char>(Proc)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(Expected.empty());
  // The system reports a size of 0 although there is text to read, so a load that went by the size
  // would come back empty.
  ASSERT_EQ(std::filesystem::file_size("/proc/version"), 0u);
  Editor.LoadFromFile("/proc/version");
  EXPECT_EQ(StoredText(Editor), Expected.substr(0, Expected.size() - 1) + "\r");

  std::string Lines;
  for (int I = 0; I < 20000; ++I) Lines += "line " + std::to_string(I) + "\n";
  std::filesystem::remove(TempPath("pipe"));
  const TPipeFeeder Pipe(TempPath("pipe"), Lines);
  Editor.LoadFromFile(Pipe.Path());
  EXPECT_EQ(Editor.LineCount(), 20000);
  // Each "\n" is stored as one "\r", so the length equals the number of bytes sent.
  EXPECT_EQ(Editor.TextLength(), static_cast<std::int32_t>(Lines.size()));
}

TEST_F(TextStorePipesTest, ASaveThatFailsLeavesTheFileAndTheUndoLog) {
  const std::string Name = TempPath("kept.txt");
  std::ofstream(Name, std::ios::binary) << "the saved text\r\n";
  Load("");
  Send(EM_REPLACESEL, 0, Param(std::string(100000, 'n').c_str()));
  ASSERT_TRUE(Editor.Modified());
  // The value tells the outcomes apart: 0 for the expected error with the text still modified, 2
  // for another message or a cleared flag, 1 when the save raised nothing.
  const int Result = RunWithFileSizeLimit(1000, [&] {
    try {
      Editor.SaveToFile(Name);
    } catch (const EWriteError& E) {
      const bool Named = E.Message() == "Cannot write file \"" + Name + "\": File too large";
      return Named && Editor.Modified() ? 0 : 2;
    }
    return 1;
  });
  EXPECT_EQ(Result, 0);
  std::ifstream In(Name, std::ios::binary);
  EXPECT_EQ(std::string((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>()),
            "the saved text\r\n");
  DeleteFile(Name);
}

} // namespace
