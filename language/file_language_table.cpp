// The table of languages by file name and first line: one row per language.
#include "language/file_languages.h"

#include <array>

namespace orvik {

namespace {
// Constant rows that tie each language to its highlighter component and to the file names,
// extensions and first lines that select it. Lookups walk the rows from the top and stop at the
// first match, so order decides when two rows claim the same entry. An empty list matches nothing.
// Names such as .bashrc have to stand among the file names, because a name whose only dot comes
// first has no extension. A "#!" entry must not end in a digit or dot: the program name is
// compared after those are cut off, so "#!python" matches python3.11 but "#!python3" would match
// nothing.
constexpr std::array Table{
    // name, component, extensions, file names, first lines
    TFileLanguage{"pascal", "PascalParser", "pas pp inc dpr dpk lpr dfm", "", ""},
    TFileLanguage{"html", "HTMLParser", "htm html xhtml shtml", "", "<!DOCTYPE html|<html"},
    TFileLanguage{"email", "eMailParser", "eml", "", ""},
    TFileLanguage{"text", "TextParser", "txt text", "", ""},
    TFileLanguage{"c", "CParser", "c h cc cpp cxx c++ hh hpp hxx h++ ipp tpp", "", ""},
    TFileLanguage{"python", "PythonParser", "py pyw pyi", "", "#!python"},
    TFileLanguage{"shell", "ShellParser", "sh bash ksh zsh",
                  ".bashrc .bash_profile .bash_logout .profile .zshrc .kshrc",
                  "#!sh|#!bash|#!dash|#!ksh|#!zsh"},
    TFileLanguage{"javascript", "JavaScriptParser", "js mjs cjs jsx", "", "#!node"},
    TFileLanguage{"json", "JSONParser", "json jsonc", "", ""},
    TFileLanguage{"markdown", "MarkdownParser", "md markdown mkd mdown", "", ""},
    TFileLanguage{"diff", "DiffParser", "diff patch rej", "", ""},
    TFileLanguage{"typescript", "TypeScriptParser", "ts mts cts tsx", "", "#!ts-node|#!deno"},
    TFileLanguage{"java", "JavaParser", "java", "", ""},
    TFileLanguage{"csharp", "CSharpParser", "cs csx", "", ""},
    TFileLanguage{"go", "GoParser", "go", "", ""},
    TFileLanguage{"rust", "RustParser", "rs", "", ""},
    TFileLanguage{"kotlin", "KotlinParser", "kt kts", "", ""},
    TFileLanguage{"swift", "SwiftParser", "swift", "", ""},
    TFileLanguage{"css", "CSSParser", "css", "", ""},
    TFileLanguage{"xml", "XMLParser", "xml xsd xsl xslt svg ui pom plist qrc kml gpx rss atom wsdl",
                  "", "<?xml"},
    TFileLanguage{"yaml", "YAMLParser", "yaml yml", ".clang-format .clang-tidy", ""},
    TFileLanguage{"toml", "TOMLParser", "toml", "Cargo.lock", ""},
    TFileLanguage{"ini", "INIParser", "ini cfg conf desktop service inf properties",
                  ".editorconfig .gitconfig", ""},
    TFileLanguage{"makefile", "MakefileParser", "mk mak make", "Makefile GNUmakefile", "#!make"},
    TFileLanguage{"cmake", "CMakeParser", "cmake", "CMakeLists.txt", ""},
    TFileLanguage{"sql", "SQLParser", "sql", "", ""},
    TFileLanguage{"lua", "LuaParser", "lua", "", "#!lua"},
    TFileLanguage{"ruby", "RubyParser", "rb rake gemspec ru", "Rakefile Gemfile", "#!ruby"},
    TFileLanguage{"php", "PHPParser", "php phtml php3 php4 php5 phps", "", "#!php|<?php"},
    TFileLanguage{"perl", "PerlParser", "pl pm t pod", "", "#!perl"},
};
} // namespace

// The table has static storage, so the span and pointers to its rows stay valid while the program
// runs.
std::span<const TFileLanguage> FileLanguages() {
  return Table;
}

// Relies on the row named "text", compared with exact case: without it the search returns null and
// this dereference is undefined.
const TFileLanguage& PlainTextLanguage() {
  return *FindFileLanguage("text");
}

} // namespace orvik
