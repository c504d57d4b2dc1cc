#!/usr/bin/env bash
# Times the HTML and RTF export and printing as a user runs them, whole processes, medians of
# several runs in one go:
#   orvscript highlight --lang pascal --format html|rtf on an 8 MiB slice of the Free Pascal
#   corpus (into a file through standard output, and with -o) and on all 64 MiB, beside kate-syntax-highlighter -s Pascal on the same slice (a
#   general highlighter, the peer; it writes HTML only);
#   orvik --print of 1000 lines of Pascal into a PDF, offscreen.
# Installs libkf5syntaxhighlighting-tools and the corpus packages when missing (apt-get; sudo
# when not root) and builds the release preset into build/release. RUNS sets the run count.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
runs=${RUNS:-5}
if ! command -v kate-syntax-highlighter >/dev/null; then
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
    libkf5syntaxhighlighting-tools >/dev/null
fi
corpus=$("$root/bench/make_corpus.sh")
cd "$root"
cmake --preset release >/dev/null
cmake --build build/release -j 8 --target orvscript orvik >/dev/null
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
head -c $((8 * 1024 * 1024)) "$corpus/pascal-64m.pas" > "$work/slice.pas"
head -n 1000 "$corpus/pascal-64m.pas" > "$work/lines1000.pas"
export SOURCE_DATE_EPOCH=0 QT_QPA_PLATFORM=offscreen

# The median wall-clock seconds of $runs runs of the command.
median() {
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s.%N)
    "$@" >/dev/null 2>&1
    end=$(date +%s.%N)
    times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { print b - a }')")
  done
  printf '%s\n' "${times[@]}" | sort -g | awk '{ t[NR] = $1 } END { printf "%.3f", (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

# Runs a command with its standard output in the file $1: written as the peer writes its
# output, without the sync that -o makes before renaming the new file over the old one.
into() {
  local out=$1
  shift
  "$@" >"$out"
}

ratio() { awk -v p="$1" -v s="$2" 'BEGIN { printf "%.1fx", p / s }'; }

orv=build/release/tools/orvscript/orvscript
echo "median of $runs runs, seconds (load: $(cut -d' ' -f1-3 /proc/loadavg))"
peer=$(median kate-syntax-highlighter -s Pascal -o "$work/peer.html" "$work/slice.pas")
echo "peer HTML 8 MiB $peer"
for format in html rtf; do
  plain=$(median into "$work/plain.$format" "$orv" highlight --lang pascal --format $format "$work/slice.pas")
  synced=$(median "$orv" highlight --lang pascal --format $format -o "$work/out.$format" "$work/slice.pas")
  full=$(median into "$work/plain.$format" "$orv" highlight --lang pascal --format $format "$corpus/pascal-64m.pas")
  printf '%-5s 8 MiB %s (ratio %s), with -o and its sync %s (ratio %s); 64 MiB %s\n' "$format" \
    "$plain" "$(ratio "$peer" "$plain")" "$synced" "$(ratio "$peer" "$synced")" "$full"
done
print=$(median build/release/demo/orvik --print "$work/lines1000.pas" --pdf "$work/out.pdf")
pages=$(pdfinfo "$work/out.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
echo "print 1000 lines to PDF: $print (${pages:-?} pages)"
