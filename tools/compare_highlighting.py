#!/usr/bin/env python3
"""Compares, byte for byte, Orvik's highlighting of real files with Pygments'.

A development tool (it needs python3-pygments; nothing builds or tests with it):

  tools/compare_highlighting.py [--orvscript PROGRAM] [--files N] [--examples] [CORPUS ...]

For each corpus (all of those below when none is named) it highlights the files
with `orvscript highlight --lang LANGUAGE --format tokens` and with the Pygments lexer over the
same bytes, puts every byte of both in a category (comment, string, number, keyword, other;
Orvik's from the name of the token's style, Pygments' from its token type) and prints:

  - the share of non-blank bytes on which both agree, counting numbers and keywords as other;
  - for keywords and for numbers, the bytes both call so out of the bytes either calls so;
  - the main kinds of disagreement: Orvik's category, Pygments' token type, bytes, an example.

Blanks (space, tab, line ends) are left out: where a comment's line end belongs is a
convention, not highlighting a reader sees.
"""

import argparse
import collections
import fnmatch
import glob
import os
import subprocess
import sys
import zipfile

from pygments.lexers import get_lexer_by_name
from pygments.token import Comment, Keyword, Name, Number, Operator, String

# Corpus: Orvik's language, the Pygments lexer and the files of Debian packages compared.
CORPUS = {
    # The C++ headers of ncurses (cursesapp.h and the like) are left to the C++ corpus.
    "c": ("c", "c", ["/usr/include/[!ce]*.h", "/usr/include/c[!u]*.h", "/usr/include/X11/*.h"]),
    "c, C++ lexer": ("c", "cpp", ["/usr/include/[!ce]*.h", "/usr/include/c[!u]*.h",
                                  "/usr/include/X11/*.h"]),
    "c++": ("c", "cpp", ["/usr/include/c++/12/bits/*.h", "/usr/include/c++/12/*[a-z]"]),
    "python": ("python", "python", ["/usr/lib/python3.11/*.py", "/usr/lib/python3.11/json/*.py"]),
    "shell": ("shell", "bash", ["/usr/bin/bzdiff", "/usr/bin/bashbug", "/usr/bin/zgrep", "/usr/bin/gettext.sh",
                       "/usr/bin/zdiff", "/usr/bin/zless", "/usr/bin/zmore", "/usr/bin/apt-key",
                       "/usr/share/doc/*/examples/*.sh", "/etc/profile.d/*.sh", "/etc/bash.bashrc"]),
    "javascript": ("javascript", "javascript", ["/usr/share/doc/python3/_static/[!j]*.js",
                                  "/usr/share/gitweb/static/gitweb.js",
                                  "/usr/share/clang/scan-build-14/share/scan-build/sorttable.js"]),
    "json": ("json", "json", ["/usr/share/**/*.json"]),
    "markdown": ("markdown", "markdown", ["/usr/share/doc/*/*.md"]),
    # openjdk-17-source: members of its source archive.
    "java": ("java", "java", ["/usr/lib/jvm/openjdk-17/lib/src.zip!java.base/java/util/*.java"]),
    # node-typescript.
    "typescript": ("typescript", "typescript", ["/usr/share/nodejs/typescript/lib/*.d.ts"]),
    # golang-golang-x-text-dev and git's contributed helper.
    "go": ("go", "go", ["/usr/share/doc/git/contrib/persistent-https/*.go",
                        "/usr/share/gocode/src/golang.org/x/text/*/*.go"]),
    # librust-libc-dev.
    "rust": ("rust", "rust", ["/usr/share/cargo/registry/libc-*/src/*.rs",
                              "/usr/share/cargo/registry/libc-*/src/unix/*.rs"]),
    "css": ("css", "css", ["/usr/share/doc/*/*.css", "/usr/share/doc/*/*/*.css", "/usr/share/gitweb/static/*.css", "/usr/share/javascript/*/*.css"]),
    "xml": ("xml", "xml", ["/usr/share/maven-repo/*/*/*/*.pom", "/usr/share/maven-repo/*/*/*/*/*.pom", "/usr/share/mime/packages/*.xml", "/usr/share/metainfo/*.xml", "/usr/share/glib-2.0/schemas/*.xml"]),
    "svg": ("xml", "xml", ["/usr/share/doc/*/*.svg", "/usr/share/doc/*/*/*.svg", "/usr/share/doc/*/*/*/*.svg", "/usr/share/icons/*/scalable/*/*.svg"]),
    "yaml": ("yaml", "yaml", ["/usr/share/doc/python3-yaml/examples/*/*.yaml", "/usr/share/lintian/data/*/*.yaml", "/usr/share/perl/5.36.0/CPAN/Kwalify/*.yml", "/usr/lib/google-cloud-sdk/lib/googlecloudsdk/command_lib/*/*.yaml"]),
    "toml": ("toml", "toml", ["/usr/lib/node_modules/npm/node_modules/*/gyp/*.toml", "/usr/lib/google-cloud-sdk/platform/gsutil/third_party/*/*.toml", "/usr/lib/python3/dist-packages/*/*.toml", "/usr/share/cargo/registry/*/Cargo.toml"]),
    "ini": ("ini", "ini", ["/usr/share/doc/fp-compiler/3.2.2/*/*/*.ini", "/usr/lib/python3*/*/*.cfg", "/usr/share/applications/*.desktop"]),
    "makefile": ("makefile", "make", ["/usr/share/dpkg/*.mk", "/usr/share/doc/*/*/Makefile", "/usr/share/doc/*/*/*/Makefile", "/usr/share/doc/*/*/*.mk", "/usr/lib/python3.11/config-3.11-x86_64-linux-gnu/Makefile"]),
    "cmake": ("cmake", "cmake", ["/usr/share/cmake-3.25/Modules/*.cmake"]),
    "sql": ("sql", "sql", ["/usr/share/postgresql-common/t/foo/*/sql/*.sql", "/usr/share/postgresql-common/t/foo/*/*.sql", "/usr/share/postgresql/*/extension/*.sql", "/usr/share/doc/*/examples/*.sql", "/usr/share/doc/*/*.sql"]),
    "php": ("php", "php", ["/usr/lib/google-cloud-sdk/**/*.php", "/usr/share/**/*.php"]),
    "ruby": ("ruby", "ruby", ["/usr/lib/ruby/3.1.0/*.rb", "/usr/lib/ruby/3.1.0/*/*.rb"]),
    "lua": ("lua", "lua", ["/usr/share/lua/5.4/pl/*.lua"]),
    # Pygments gives POD blocks the preprocessor's type: they count as comments here.
    "perl": ("perl", "perl", ["/usr/share/perl/5.36.0/*.pm", "/usr/share/perl/5.36.0/*/*.pm"]),
}

CATEGORIES = ("comment", "string", "number", "keyword", "other")
BLANKS = b" \t\r\n"


def orvik_category(name):
    lower = name.lower()
    for word, category in (("comment", "comment"), ("string", "string"), ("char", "string"),
                           ("number", "number"), ("keyword", "keyword"), ("type", "keyword"),
                           ("reserved", "keyword"), ("marker", "keyword"),
                           ("property", "keyword"), ("unit", "keyword"), ("section", "keyword"),
                           ("code", "string"), ("regular expression", "string")):
        if word in lower:
            return category
    return "other"


def pygments_category(token, preproc="other"):
    if token in Comment.Preproc or token in Comment.PreprocFile:
        return preproc
    if token in Comment:
        return "comment"
    if token in String:
        return "string"
    if token in Number:
        return "number"
    if token in Keyword or token in Operator.Word:
        return "keyword"
    return "other"


def read_bytes(path):
    """A file's bytes; ARCHIVE!MEMBER names a member of a zip archive."""
    if "!" in path:
        archive, member = path.split("!", 1)
        with zipfile.ZipFile(archive) as z:
            return z.read(member)
    with open(path, "rb") as f:
        return f.read()


def orvik_bytes(program, language, data):
    """Per byte, Orvik's category."""
    out = subprocess.run([program, "highlight", "--lang", language, "--format", "tokens"],
                         input=data, check=True, capture_output=True).stdout.decode("latin-1")
    size = len(data)
    cats = ["other"] * size
    for line in out.splitlines():
        offset, length, _slot, *name = line.split(" ", 3)
        cat = orvik_category(name[0] if name else "")
        for i in range(int(offset), min(size, int(offset) + int(length))):
            cats[i] = cat
    return cats


def pygments_bytes(lexer, text, preproc="other"):
    """Per byte, Pygments' category and token type; the text is read as Latin-1, one character
    per byte."""
    cats = ["other"] * len(text)
    kinds = [None] * len(text)
    for index, token, value in lexer.get_tokens_unprocessed(text):
        cat = pygments_category(token, preproc)
        for i in range(index, min(len(text), index + len(value))):
            cats[i] = cat
            kinds[i] = token
    return cats, kinds


def corpus_files(patterns, limit):
    files = []
    for pattern in patterns:
        if "!" in pattern:
            archive, member = pattern.split("!", 1)
            if os.path.isfile(archive):
                with zipfile.ZipFile(archive) as z:
                    files += [f"{archive}!{name}" for name in sorted(z.namelist())
                              if fnmatch.fnmatchcase(name, member)]
            continue
        for path in sorted(glob.glob(pattern, recursive=True)):
            if os.path.isfile(path) and 0 < os.path.getsize(path) < 400_000 and path not in files:
                files.append(path)
    return files[:limit]


def three(cat):
    return cat if cat in ("comment", "string") else "other"


def example(data, at):
    start = data.rfind(b"\n", 0, at) + 1
    end = data.find(b"\n", at)
    end = len(data) if end < 0 else end
    line = data[max(start, at - 40):min(end, at + 40)].decode("latin-1")
    return line.strip()


def measure(program, language, lexer_name, files):
    lexer = get_lexer_by_name(lexer_name)
    total = agree = 0
    both = {"keyword": 0, "number": 0}
    either = {"keyword": 0, "number": 0}
    kinds = collections.Counter()
    misses = {"keyword": collections.Counter(), "number": collections.Counter()}
    examples = {}
    size = 0
    for path in files:
        data = read_bytes(path)
        size += len(data)
        ours = orvik_bytes(program, language, data)
        theirs, tokens = pygments_bytes(lexer, data.decode("latin-1"),
                                        "comment" if lexer_name == "perl" else "other")
        for i, byte in enumerate(data):
            if byte in BLANKS:
                continue
            total += 1
            o, p = ours[i], theirs[i]
            if three(o) == three(p):
                agree += 1
            else:
                key = (o, str(tokens[i]).replace("Token.", ""))
                kinds[key] += 1
                examples.setdefault(key, f"{os.path.basename(path)}: {example(data, i)}")
            for cat in both:
                if o == cat and p == cat:
                    both[cat] += 1
                if o == cat or p == cat:
                    either[cat] += 1
                    if o != p:
                        key = (o, str(tokens[i]).replace("Token.", ""))
                        misses[cat][key] += 1
                        examples.setdefault(key, f"{os.path.basename(path)}: {example(data, i)}")
    return {
        "files": len(files), "bytes": size,
        "agree": 100.0 * agree / max(1, total),
        "keyword": 100.0 * both["keyword"] / max(1, either["keyword"]),
        "number": 100.0 * both["number"] / max(1, either["number"]),
        "kinds": kinds.most_common(6), "examples": examples, "blank_free": total,
        "keyword misses": misses["keyword"].most_common(6),
        "number misses": misses["number"].most_common(4),
    }


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--orvscript", default="build/asan/tools/orvscript/orvscript")
    parser.add_argument("--files", type=int, default=60, help="files per language at most")
    parser.add_argument("--examples", action="store_true", help="an example of each disagreement")
    parser.add_argument("languages", nargs="*")
    args = parser.parse_args()
    languages = args.languages or list(CORPUS)
    print("| Corpus | Files | Bytes | comment/string/other | keywords | numbers |")
    print("|---|---|---|---|---|---|")
    details = []
    for language in languages:
        orvik_language, lexer_name, patterns = CORPUS[language]
        files = corpus_files(patterns, args.files)
        r = measure(args.orvscript, orvik_language, lexer_name, files)
        print(f"| {language} | {r['files']} | {r['bytes']} | {r['agree']:.1f}% | "
              f"{r['keyword']:.1f}% | {r['number']:.1f}% |")
        details.append((language, r))
    for language, r in details:
        for title, kinds in (("comment/string/other", r["kinds"]),
                             ("keywords", r["keyword misses"]), ("numbers", r["number misses"])):
            print(f"\n{language}, {title}: main disagreements "
                  "(Orvik's category / Pygments' token: bytes)")
            for (ours, theirs), count in kinds:
                share = 100.0 * count / max(1, r["blank_free"])
                line = f"  {ours} / {theirs}: {count} ({share:.2f}%)"
                if args.examples:
                    line += f"\n      {r['examples'][(ours, theirs)]}"
                print(line)
    return 0


if __name__ == "__main__":
    sys.exit(main())
