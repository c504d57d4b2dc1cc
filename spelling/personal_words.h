// TPersonalWords: the user's own words, one a line in a UTF-8 file that is replaced whole on
// each addition, so that a failed write leaves the list as it was.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orvik {

class TPersonalWords {
public:
  explicit TPersonalWords(std::string FileName);

  // Reads the file; a missing file is an empty list. Blank lines and a CR before each line
  // break are left out. Raises EFOpenError or EReadError when it cannot be read.
  void Load();
  const std::vector<std::string>& Words() const { return FWords; }
  // Adds a UTF-8 word (nothing for one already there, or one with a line break or none of
  // its characters) and writes the file, creating its folder. Raises EFCreateError or
  // EWriteError naming the file when that fails; the word is then not in the list.
  void Add(std::string_view Word);

private:
  std::string FFileName;
  std::vector<std::string> FWords;
};

} // namespace orvik
