// The languages a file may be highlighted in, chosen by its name and its first line.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace orvik {

// One language: Name is what the command line calls it, Component the highlighter component
// of the window's form that carries its tables. The lists are separated by blanks, except
// FirstLines, separated by '|':
//   Extensions  what follows a file name's last dot, any case ("pas inc")
//   FileNames   whole file names, any case ("Makefile GNUmakefile")
//   FirstLines  "#!NAME" for a script run by the program NAME (a version after it, as in
//               python3.11, and "env" before it are passed over); any other entry is how the
//               first line starts, any case, after a byte order mark and blanks ("<?xml")
struct TFileLanguage {
  std::string_view Name;
  std::string_view Component;
  std::string_view Extensions;
  std::string_view FileNames;
  std::string_view FirstLines;
};

std::span<const TFileLanguage> FileLanguages();
// The language of a text that nothing in the table claims.
const TFileLanguage& PlainTextLanguage();
// The language called Name, or null.
const TFileLanguage* FindFileLanguage(std::string_view Name);

struct TLanguageChoice {
  const TFileLanguage* Language;
  std::string Reason; // what decided it: "file name Makefile", "extension .pas", ...
};

// The program a "#!" line runs, without its folder and version: "python" for
// "#!/usr/bin/env python3.11"; empty for any other line.
std::string_view ScriptProgram(std::string_view FirstLine);

// The language of the file FileName (a path; empty for standard input) that begins with
// FirstBytes: a whole file name first, then the extension, then the first line, else plain
// text.
TLanguageChoice ChooseFileLanguage(std::string_view FileName, std::string_view FirstBytes);

} // namespace orvik
