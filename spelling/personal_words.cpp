// The personal word list read and written.
#include "spelling/personal_words.h"

#include "runtime/file_input.h"
#include "runtime/file_output.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace orvik {

namespace {
// Larger files are not a word list.
constexpr std::int64_t MaxListSize = 64 << 20;
} // namespace

TPersonalWords::TPersonalWords(std::string FileName) : FFileName(std::move(FileName)) {}

void TPersonalWords::Load() {
  // Cleared before reading, so a read that raises leaves an empty list and not the former one.
  FWords.clear();
  std::error_code Error;
  if (!std::filesystem::exists(FFileName, Error)) return;
  TMemoryStream Content;
  ReadFileToEnd(FFileName, Content, MaxListSize, "The word list " + FFileName + " is too large");
  const std::string_view Text(reinterpret_cast<const char*>(Content.Memory()),
                              static_cast<std::size_t>(Content.Size()));
  // The last line needs no line break: "a\r\nb" gives "a" from [0, 2) without its CR and "b" from
  // [3, 4).
  for (std::size_t Start = 0; Start < Text.size();) {
    std::size_t End = Text.find('\n', Start);
    if (End == std::string_view::npos) End = Text.size();
    std::string_view Line = Text.substr(Start, End - Start);
    if (!Line.empty() && Line.back() == '\r') Line.remove_suffix(1);
    if (!Line.empty() && std::find(FWords.begin(), FWords.end(), Line) == FWords.end())
      FWords.emplace_back(Line);
    Start = End + 1;
  }
}

// The file is rewritten from FWords, so Load must have run first; otherwise words that are only in
// the file would be lost.
void TPersonalWords::Add(std::string_view Word) {
  // A word with a line break would be read back as two.
  if (Word.empty() || Word.find_first_of("\r\n") != std::string_view::npos ||
      std::find(FWords.begin(), FWords.end(), Word) != FWords.end())
    return;
  const std::filesystem::path Folder = std::filesystem::path(FFileName).parent_path();
  std::error_code Error;
  // Error is not looked at, as a folder that could not be made shows when the file is created in
  // it.
  if (!Folder.empty()) std::filesystem::create_directories(Folder, Error);
  std::string Text;
  for (const std::string& Known : FWords) Text += Known + '\n';
  Text.append(Word);
  Text += '\n';
  TOutputFile Output(FFileName);
  Output.Stream().WriteBuffer(Text.data(), static_cast<std::int64_t>(Text.size()));
  Output.Commit();
  // Comes last, so that when writing raises, the list in memory does not hold a word that was
  // never saved.
  FWords.emplace_back(Word);
}

} // namespace orvik
