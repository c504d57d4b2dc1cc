// Choosing a file's language by its name, extension and first line, and the table's soundness.
#include "language/file_languages.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace orvik {
namespace {

// These tests run tables of inputs through the language chooser and the script line parser, then
// walk the whole language table to check that it is consistent. The chooser tries the file name,
// then the extension, then the first line, and falls back to plain text; its reason quotes the
// text that decided, in the case it was given. The last test looks each row up by name and expects
// that very row back.
TEST(FileLanguages, ChoosesByNameThenExtensionThenFirstLine) {
  const struct {
    const char* FileName;
    const char* FirstBytes;
    const char* Language;
    const char* Reason;
  } Cases[] = {
      {"/src/unit.pas", "", "pascal", "extension .pas"},
      {"C:\\src\\UNIT.PAS", "", "pascal", "extension .PAS"},
      {"page.HTML", "", "html", "extension .HTML"},
      // The extension wins over the first line.
      {"notes.txt", "<?xml version=\"1.0\"?>", "text", "extension .txt"},
      {"page", "\xEF\xBB\xBF  <!doctype HTML>\n<html>", "html", "first line <!doctype HTML>"},
      {"", "<?xml version=\"1.0\"?>\r\n", "xml", "first line <?xml version=\"1.0\"?>"},
      // A dot that starts the name begins no extension.
      {".pas", "", "text", "nothing else matched"},
      {"unit.pas.orig", "", "text", "nothing else matched"},
      {"archive.", "", "text", "nothing else matched"},
      {"", "", "text", "nothing else matched"},
      {"x", "\n<html>", "text", "nothing else matched"},
      {"src/lib.rs", "", "rust", "extension .rs"},
      {"/src/CMakeLists.txt", "", "cmake", "file name CMakeLists.txt"},
      {"GNUmakefile", "", "makefile", "file name GNUmakefile"},
      {"main_window.ui", "", "xml", "extension .ui"},
      {"index", "<?php\n", "php", "first line <?php"},
      {"tool", "#!/usr/bin/perl -w\n", "perl", "first line #!/usr/bin/perl -w"},
      {"Main.java", "", "java", "extension .java"},
      {"build.gradle.kts", "", "kotlin", "extension .kts"},
      {"serve", "#!/usr/bin/env ts-node\n", "typescript", "first line #!/usr/bin/env ts-node"},
  };
  for (const auto& C : Cases) {
    SCOPED_TRACE(std::string(C.FileName) + " / " + C.FirstBytes);
    // Only the first line counts: "\n<html>" starts with an empty one and ends as text, while a
    // byte order mark and blanks before the doctype are skipped and left out of the reason.
    const TLanguageChoice Choice = ChooseFileLanguage(C.FileName, C.FirstBytes);
    EXPECT_EQ(Choice.Language->Name, C.Language);
    EXPECT_EQ(Choice.Reason, C.Reason);
  }
}

TEST(FileLanguages, FindsTheProgramOfAScriptLine) {
  const struct {
    const char* Line;
    const char* Program;
  } Cases[] = {
      {"#!/bin/sh", "sh"},
      {"#! /usr/bin/python3.11 -u", "python"},
      {"#!/usr/bin/env python3", "python"},
      {"#!/usr/bin/env -S LC_ALL=C perl -w", "perl"},
      {"#!/usr/bin/env", ""},
      {"#!", ""},
      {"#!/opt/3", ""},
      {"# not a script line", ""},
      {"", ""},
  };
  // Version digits are dropped, so python3.11 gives python and /opt/3 leaves nothing. After env,
  // the -S option and the LC_ALL=C assignment are passed over to reach perl.
  for (const auto& C : Cases) EXPECT_EQ(ScriptProgram(C.Line), C.Program) << C.Line;
}

// Every name, component, extension and file name belongs to one language, so no row hides
// another's.
TEST(FileLanguages, EachEntryBelongsToOneLanguage) {
  std::set<std::string> Seen;
  // The kind is part of the key, so one word may serve as both a name and an extension.
  const auto Claim = [&](const std::string& Kind, std::string_view List) {
    std::size_t Start = 0;
    while (Start < List.size()) {
      // Without a further blank, find gives npos and min cuts it to the size. For "a bc" the
      // entries are [0, 1) and [2, 4); Start then becomes 5 and the loop ends.
      const std::size_t End = std::min(List.find(' ', Start), List.size());
      std::string Entry(List.substr(Start, End - Start));
      // Entries that differ only in case count as duplicates. The cast is needed because tolower
      // is undefined for negative char values.
      for (char& C : Entry) C = static_cast<char>(std::tolower(static_cast<unsigned char>(C)));
      if (!Entry.empty()) {
        EXPECT_TRUE(Seen.insert(Kind + " " + Entry).second) << Kind << " " << Entry;
      }
      Start = End + 1;
    }
  };
  for (const TFileLanguage& Language : FileLanguages()) {
    Claim("name", Language.Name);
    Claim("component", Language.Component);
    Claim("extension", Language.Extensions);
    Claim("file name", Language.FileNames);
    // Compares addresses, so the loop must bind by reference; a copy of the row would never match.
    EXPECT_EQ(FindFileLanguage(Language.Name), &Language);
  }
  EXPECT_EQ(FindFileLanguage("no such language"), nullptr);
  EXPECT_EQ(PlainTextLanguage().Name, "text");
}

} // namespace
} // namespace orvik
