#!/usr/bin/env bash
# Times the library's languages over real files from Debian packages, per language:
#   - in memory: orvscript highlight --format none over the corpus repeated to 32 MiB, less the
#     same command over an empty file (the process and the language's tables), as MB/s;
#   - whole processes to HTML over the corpus (about 1 MiB): orvscript highlight --format html
#     beside pygmentize -f html and kate-syntax-highlighter -f html, and the ratios.
# Each command runs ROUNDS times (default 5), in turn with the others; the medians are shown.
# Needs python3-pygments and libkf5syntaxhighlighting-tools; builds the release preset.
#   bench/run_language_bench.sh [LANGUAGE ...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-5}
cd "$root"
cmake --preset release >/dev/null
cmake --build build/release -j 5 --target orvscript >/dev/null
orvscript=$root/build/release/tools/orvscript/orvscript
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Language: the Pygments lexer, the kate-syntax-highlighter definition and the corpus files.
declare -A pygments=([c]=c [python]=python [shell]=bash [javascript]=javascript [json]=json
                     [markdown]=markdown)
declare -A kate=([c]=C++ [python]=Python [shell]=Bash [javascript]=JavaScript [json]=JSON
                 [markdown]=Markdown)
declare -A files=(
  [c]="/usr/include/*.h"
  [python]="/usr/lib/python3.11/*.py"
  [shell]="/usr/bin/bzdiff /usr/bin/bashbug /usr/bin/zgrep /usr/bin/gettext.sh /usr/bin/zdiff
           /usr/bin/zless /usr/bin/zmore /usr/bin/apt-key /etc/bash.bashrc /usr/share/doc/*/examples/*.sh"
  [javascript]="/usr/share/doc/python3/_static/[!j]*.js /usr/share/gitweb/static/gitweb.js"
  [json]="/usr/share/*/*.json /usr/share/*/*/*.json /usr/share/*/*/*/*.json"
  [markdown]="/usr/share/doc/*/*.md"
)

seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

languages=("$@")
[ ${#languages[@]} -gt 0 ] || languages=(c python shell javascript json markdown)
printf '| Language | Corpus bytes | in memory MB/s | orvscript html s | pygmentize s | kate s | x pygmentize | x kate |\n'
printf '|---|---|---|---|---|---|---|---|\n'
for language in "${languages[@]}"; do
  corpus=$work/$language.corpus
  : >"$corpus"
  # shellcheck disable=SC2086
  for file in ${files[$language]}; do
    [ -f "$file" ] || continue
    cat "$file" >>"$corpus"
    [ "$(stat -c %s "$corpus")" -lt 1048576 ] || break
  done
  big=$work/$language.big
  : >"$big"
  while [ "$(stat -c %s "$big")" -lt 33554432 ]; do cat "$corpus" >>"$big"; done
  : >"$work/empty"
  for ((round = 0; round < rounds; round++)); do
    seconds "$orvscript" highlight --lang "$language" --format none "$big" >>"$work/$language.none"
    seconds "$orvscript" highlight --lang "$language" --format none "$work/empty" >>"$work/$language.empty"
    seconds "$orvscript" highlight --lang "$language" --format html -o "$work/o.html" "$corpus" \
      >>"$work/$language.orvik"
    seconds pygmentize -l "${pygments[$language]}" -f html -o "$work/p.html" "$corpus" \
      >>"$work/$language.pygments"
    seconds kate-syntax-highlighter -s "${kate[$language]}" -f html -o "$work/k.html" "$corpus" \
      >>"$work/$language.kate"
  done
  none=$(median <"$work/$language.none")
  empty=$(median <"$work/$language.empty")
  orvik=$(median <"$work/$language.orvik")
  pyg=$(median <"$work/$language.pygments")
  kat=$(median <"$work/$language.kate")
  awk -v l="$language" -v cb="$(stat -c %s "$corpus")" -v bb="$(stat -c %s "$big")" -v n="$none" \
      -v e="$empty" -v o="$orvik" -v p="$pyg" -v k="$kat" 'BEGIN {
    printf "| %s | %d | %.0f | %.3f | %.2f | %.3f | %.0f | %.1f |\n", l, cb, bb / (n - e) / 1e6, o, p, k,
           p / o, k / o }'
done
