#!/usr/bin/env bash
# Times orvscript find and replace as a user runs them, whole processes beside the peers doing
# the same work, all in the C locale on the 64 MiB Free Pascal corpus:
#   find --count of a common word, of a rare one and of a regular expression with a literal
#   start, beside grep -o | wc -l (grep -c counts lines, not matches) and rg --count-matches;
#   replace of a common word beside sed s///g.
# In each of ROUNDS rounds (default 11) the commands run one after the other, so that a
# machine whose speed drifts slows them alike; each figure is the median of the rounds, and
# each peak (maximum resident set, from GNU time) the median too, in bytes per input byte.
# ORVSCRIPT names the program to time (default build/release/tools/orvscript/orvscript, built
# here); BEFORE may name a second one, timed in the same rounds. SLICE takes only that many
# bytes from the corpus's start (replace refuses the whole corpus: it holds an ESC byte past
# 17 MiB, which the editor's text cannot give back).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${ROUNDS:-11}
corpus=$("$root/bench/make_corpus.sh")/pascal-64m.pas
cd "$root"
if [ -z "${ORVSCRIPT:-}" ]; then
  cmake --preset release >/dev/null
  cmake --build build/release -j 8 --target orvscript >/dev/null
fi
orv=${ORVSCRIPT:-build/release/tools/orvscript/orvscript}
export LC_ALL=C
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
if [ -n "${SLICE:-}" ]; then
  head -c "$SLICE" "$corpus" >"$work/slice.pas"
  corpus=$work/slice.pas
fi
size=$(stat -c %s "$corpus")

common=begin rare=TProcessInfo regex='[A-Z][a-z]+Count'
# Name and shell command of each case; the commands read $corpus.
cases=(
  "find-common|$orv find --count --match-case $common $corpus"
  "grep-common|grep -o -F $common $corpus | wc -l"
  "rg-common|rg --count-matches -F $common $corpus"
  "find-rare|$orv find --count --match-case $rare $corpus"
  "grep-rare|grep -o -F $rare $corpus | wc -l"
  "rg-rare|rg --count-matches -F $rare $corpus"
  "find-regex|$orv find --count --regex '$regex' $corpus"
  "grep-regex|grep -o -E '$regex' $corpus | wc -l"
  "rg-regex|rg --count-matches '$regex' $corpus"
  "replace-common|$orv replace --match-case $common BEGIN $corpus"
  "sed-common|sed s/$common/BEGIN/g $corpus"
)
if [ -n "${BEFORE:-}" ]; then
  cases+=(
    "before-find-common|$BEFORE find --count --match-case $common $corpus"
    "before-find-rare|$BEFORE find --count --match-case $rare $corpus"
    "before-find-regex|$BEFORE find --count --regex '$regex' $corpus"
    "before-replace-common|$BEFORE replace --match-case $common BEGIN $corpus"
  )
fi

# One run: "SECONDS PEAK-KIB" of the command's largest process (the counting side of a pipe
# is not timed apart), its output thrown away.
run() {
  /usr/bin/time -f "%e %M" -o "$work/time" sh -c "$1 >/dev/null"
  tail -n 1 "$work/time"
}

for _ in $(seq "$rounds"); do
  for entry in "${cases[@]}"; do
    name=${entry%%|*}
    echo "$name $(run "${entry#*|}")" >>"$work/runs"
  done
done

median() {
  sort -g | awk '{ t[NR] = $1 } END { printf "%.3f", (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2 }'
}
echo "$rounds rounds on $(basename "$corpus") ($size bytes), LC_ALL=C, medians (load: $(cut -d' ' -f1-3 /proc/loadavg))"
printf '%-22s %8s %10s\n' case seconds "peak B/B"
for entry in "${cases[@]}"; do
  name=${entry%%|*}
  seconds=$(awk -v n="$name" '$1 == n { print $2 }' "$work/runs" | median)
  peak=$(awk -v n="$name" -v s="$size" '$1 == n { print $3 * 1024 / s }' "$work/runs" | median)
  printf '%-22s %8s %10s\n' "$name" "$seconds" "$peak"
done
