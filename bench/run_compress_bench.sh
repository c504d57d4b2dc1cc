#!/usr/bin/env bash
# Runs the compressor benchmark on the Free Pascal corpus beside zlib and LZ4: installs
# zlib1g-dev, liblz4-dev and fpc-source when missing (apt-get; sudo when not root), builds
# the bench preset into build/bench and passes any arguments on to compress_bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
missing=()
for package in zlib1g-dev liblz4-dev fpc-source; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
corpus=$("$root/bench/make_corpus.sh")
cd "$root"
cmake --preset bench >/dev/null
cmake --build build/bench --target compress_bench
ORVIK_CORPUS_DIR="$corpus" build/bench/bench/compress_bench "$@"
