#!/usr/bin/env bash
# The whole programs side by side: `orvscript pack -m kh` and `orvscript unpack` against
# `lz4 -1` and `lz4 -d`, on the Pascal corpus and on 64 MiB of random bytes, taking turns for
# ROUNDS rounds (default 7) on one core (ORVIK_BENCH_CORE, default 2). Prints each median in
# milliseconds and the speed ratio (lz4's time over orvscript's; above 1 is faster than lz4).
# Every unpacked file is compared with its input. Builds the bench preset into build/bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
rounds=${1:-7}
core=${ORVIK_BENCH_CORE:-2}
command -v lz4 >/dev/null || { echo "compare_compress_processes.sh: lz4 is not installed" >&2; exit 1; }
corpus=$("$root/bench/make_corpus.sh")
cd "$root"
cmake --preset bench >/dev/null
cmake --build build/bench --target orvscript >/dev/null
orvscript=$root/build/bench/tools/orvscript/orvscript
work=$(mktemp -d "${TMPDIR:-/tmp}/orvik-compress.XXXXXX")
trap 'rm -rf "$work"' EXIT
head -c $((64 * 1024 * 1024)) /dev/urandom > "$work/random.in"
ln -s "$corpus/pascal-64m.pas" "$work/text.in"

# Runs the command and appends its wall time in milliseconds to the file named first.
timed() {
  local out=$1; shift
  local start end
  start=$(date +%s%N)
  taskset -c "$core" "$@" >/dev/null
  end=$(date +%s%N)
  echo $(((end - start) / 1000000)) >> "$out"
}

median() {
  sort -n "$1" | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

for ((round = 0; round < rounds; round++)); do
  for input in text random; do
    in=$work/$input.in
    timed "$work/$input.kh-pack" "$orvscript" pack -m kh "$in" "$work/$input.kh"
    timed "$work/$input.lz4-pack" lz4 -1 -f -q "$in" "$work/$input.lz4"
    timed "$work/$input.kh-unpack" "$orvscript" unpack "$work/$input.kh" "$work/$input.kh-out"
    timed "$work/$input.lz4-unpack" lz4 -d -f -q "$work/$input.lz4" "$work/$input.lz4-out"
    cmp -s "$in" "$work/$input.kh-out" || { echo "orvscript changed $input" >&2; exit 1; }
    cmp -s "$in" "$work/$input.lz4-out" || { echo "lz4 changed $input" >&2; exit 1; }
  done
done

for input in text random; do
  for step in pack unpack; do
    kh=$(median "$work/$input.kh-$step")
    lz=$(median "$work/$input.lz4-$step")
    printf '%-7s %-7s orvscript %6s ms  lz4 %6s ms  speed vs lz4 %s  (%s bytes packed, lz4 %s)\n' \
      "$input" "$step" "$kh" "$lz" "$(awk -v a="$lz" -v b="$kh" 'BEGIN { printf "%.2f", a / b }')" \
      "$(stat -c %s "$work/$input.kh")" "$(stat -c %s "$work/$input.lz4")"
  done
done
