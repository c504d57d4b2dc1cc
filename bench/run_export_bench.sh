#!/usr/bin/env bash
# Times the HTML and RTF export and printing as a user runs them, whole processes:
#   orvscript highlight --lang pascal --format html|rtf on an 8 MiB slice of the Free Pascal
#   corpus (into a file through standard output, and HTML also with -o), beside
#   kate-syntax-highlighter -s Pascal -o on the same slice (a general highlighter, the peer;
#   it writes HTML only), and on all 64 MiB;
#   orvik --print of 1000 lines of Pascal into a PDF, offscreen.
# The slice's commands run in turn, one after the other, in each of ROUNDS rounds (default 21),
# so that a machine whose speed drifts slows them alike; each ratio is the median of the
# rounds' ratios, each time the median of the rounds.
# Installs libkf5syntaxhighlighting-tools and the corpus packages when missing (apt-get; sudo
# when not root) and builds the release preset into build/release.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-21}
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

# The wall-clock seconds of one run of the command, its output thrown away.
seconds() {
  local start end
  start=$(date +%s.%N)
  "$@" >/dev/null 2>&1
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { print b - a }'
}

# Runs a command with its standard output in the file $1: written as the peer writes its
# output, without the sync that -o makes before renaming the new file over the old one.
into() {
  local out=$1
  shift
  "$@" >"$out"
}

# The median of the numbers on standard input.
median() {
  sort -g | awk '{ t[NR] = $1 } END { printf "%.3f", (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}

orv=build/release/tools/orvscript/orvscript
slice=$work/slice.pas
echo "$rounds rounds, medians (load: $(cut -d' ' -f1-3 /proc/loadavg))"
# The run with -o comes last and its data reaches the disk before the next round: the disk
# writing that its sync starts would otherwise slow the command after it.
for _ in $(seq "$rounds"); do
  echo "$(seconds kate-syntax-highlighter -s Pascal -o "$work/peer.html" "$slice")" \
    "$(seconds into "$work/out.html" "$orv" highlight --lang pascal --format html "$slice")" \
    "$(seconds into "$work/out.rtf" "$orv" highlight --lang pascal --format rtf "$slice")" \
    "$(seconds "$orv" highlight --lang pascal --format html -o "$work/synced.html" "$slice")"
  sync
done >"$work/rounds"
column() { awk -v c="$1" '{ print $c }' "$work/rounds" | median; }
ratio() { awk -v c="$1" '{ print $1 / $c }' "$work/rounds" | median; }
echo "peer HTML 8 MiB $(column 1)"
echo "html 8 MiB $(column 2) (ratio $(ratio 2)x), with -o and its sync $(column 4) (ratio $(ratio 4)x)"
echo "rtf  8 MiB $(column 3) (ratio $(ratio 3)x)"
for format in html rtf; do
  echo "$format 64 MiB $(for _ in $(seq "$rounds"); do
    seconds into "$work/out.$format" "$orv" highlight --lang pascal --format $format \
      "$corpus/pascal-64m.pas"
  done | median)"
done
print=$(for _ in $(seq "$rounds"); do seconds build/release/demo/orvik --print "$work/lines1000.pas" --pdf "$work/out.pdf"; done | median)
pages=$(pdfinfo "$work/out.pdf" 2>/dev/null | awk '/^Pages:/ { print $2 }')
echo "print 1000 lines to PDF: $print (${pages:-?} pages)"
