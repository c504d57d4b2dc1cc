// Choosing a file's language from the table by its name, extension and first line.
#include "language/file_languages.h"

#include <algorithm>
#include <cctype>

namespace orvik {

namespace {

// Picks a table row for a file by testing its whole name, then its extension, then its first line,
// with plain text as the fallback. The helpers cut views out of the text they are given without
// copying, so a view must not outlive that text. Names, extensions and plain first-line entries
// match in any letter case, while the program of a "#!" line must match exactly.
bool SameLetters(std::string_view A, std::string_view B) {
  return A.size() == B.size() && std::equal(A.begin(), A.end(), B.begin(), [](char X, char Y) {
           return std::tolower(static_cast<unsigned char>(X)) ==
                  std::tolower(static_cast<unsigned char>(Y));
         });
}

// Calls Visit with each entry of List, entries separated by Separator, until it returns true.
template <typename TVisit> bool AnyEntry(std::string_view List, char Separator, TVisit Visit) {
  while (!List.empty()) {
    const std::size_t End = std::min(List.find(Separator), List.size());
    const std::string_view Entry = List.substr(0, End);
    if (!Entry.empty() && Visit(Entry)) return true;
    // The last entry has no separator after it, so the step past one is capped at the list's end.
    List.remove_prefix(std::min(End + 1, List.size()));
  }
  return false;
}

bool HasEntry(std::string_view List, std::string_view Value) {
  return AnyEntry(List, ' ', [&](std::string_view Entry) { return SameLetters(Entry, Value); });
}

std::string_view BaseName(std::string_view Path) {
  const std::size_t Slash = Path.find_last_of("/\\");
  return Slash == std::string_view::npos ? Path : Path.substr(Slash + 1);
}

// What follows the last dot of Name, none for a name that starts with its only dot.
std::string_view Extension(std::string_view Name) {
  const std::size_t Dot = Name.rfind('.');
  return Dot == std::string_view::npos || Dot == 0 ? std::string_view() : Name.substr(Dot + 1);
}

constexpr std::string_view Blanks = " \t";

std::string_view FirstLine(std::string_view Bytes) {
  if (Bytes.starts_with("\xEF\xBB\xBF")) Bytes.remove_prefix(3);
  Bytes = Bytes.substr(0, Bytes.find_first_of("\r\n"));
  // A line of blanks alone finds no position; the cap turns that into an empty view where substr
  // would throw.
  return Bytes.substr(std::min(Bytes.find_first_not_of(Blanks), Bytes.size()));
}

// Consumes the word from Text, so repeated calls walk along the line; at its end they return an
// empty word.
std::string_view NextWord(std::string_view& Text) {
  Text.remove_prefix(std::min(Text.find_first_not_of(Blanks), Text.size()));
  const std::size_t End = std::min(Text.find_first_of(Blanks), Text.size());
  const std::string_view Word = Text.substr(0, End);
  Text.remove_prefix(End);
  return Word;
}

} // namespace

std::string_view ScriptProgram(std::string_view Line) {
  if (!Line.starts_with("#!")) return {};
  Line.remove_prefix(2);
  std::string_view Program = BaseName(NextWord(Line));
  // Options and assignments before the program are passed over: "env -S A=1 python3.11" goes on to
  // python3.11. An empty word at the line's end also stops the loop.
  if (Program == "env") do
      Program = NextWord(Line);
    while (Program.starts_with('-') || Program.find('=') != std::string_view::npos);
  // For python3.11 the last character that is no digit or dot is the n at 5, which leaves the
  // first 6 characters, "python". A word of digits and dots alone becomes empty.
  const std::size_t Version = Program.find_last_not_of("0123456789.");
  return Program.substr(0, Version == std::string_view::npos ? 0 : Version + 1);
}

namespace {

bool FirstLineMatches(std::string_view Entries, std::string_view Line) {
  const std::string_view Program = ScriptProgram(Line);
  return AnyEntry(Entries, '|', [&](std::string_view Entry) {
    if (Entry.starts_with("#!")) return !Program.empty() && Entry.substr(2) == Program;
    return Line.size() >= Entry.size() && SameLetters(Line.substr(0, Entry.size()), Entry);
  });
}

} // namespace

const TFileLanguage* FindFileLanguage(std::string_view Name) {
  for (const TFileLanguage& Language : FileLanguages())
    if (Language.Name == Name) return &Language;
  return nullptr;
}

TLanguageChoice ChooseFileLanguage(std::string_view FileName, std::string_view FirstBytes) {
  const std::string_view Name = BaseName(FileName);
  const auto Languages = FileLanguages();
  // Whole names go through every row before extensions are tried, so CMakeLists.txt becomes cmake
  // although txt belongs to text.
  for (const TFileLanguage& Language : Languages)
    if (!Name.empty() && HasEntry(Language.FileNames, Name))
      return {&Language, "file name " + std::string(Name)};
  const std::string_view Suffix = Extension(Name);
  for (const TFileLanguage& Language : Languages)
    if (!Suffix.empty() && HasEntry(Language.Extensions, Suffix))
      return {&Language, "extension ." + std::string(Suffix)};
  const std::string_view Line = FirstLine(FirstBytes);
  for (const TFileLanguage& Language : Languages)
    if (FirstLineMatches(Language.FirstLines, Line))
      return {&Language, "first line " + std::string(Line.substr(0, 40))};
  return {&PlainTextLanguage(), "nothing else matched"};
}

} // namespace orvik
