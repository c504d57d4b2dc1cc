// The table of languages by file name and first line: one row per language.
#include "language/file_languages.h"

#include <array>

namespace orvik {

namespace {
constexpr std::array Table{
    // name, component, extensions, file names, first lines
    TFileLanguage{"pascal", "PascalParser", "pas pp inc dpr dpk lpr dfm", "", ""},
    TFileLanguage{"html", "HTMLParser", "htm html xhtml shtml", "", "<?xml|<!DOCTYPE html|<html"},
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
};
} // namespace

std::span<const TFileLanguage> FileLanguages() {
  return Table;
}

const TFileLanguage& PlainTextLanguage() {
  return *FindFileLanguage("text");
}

} // namespace orvik
