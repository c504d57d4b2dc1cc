#!/usr/bin/env bash
# Builds the benchmark corpora from Debian packages (never committed):
#   $ORVIK_CORPUS_DIR/pascal-64m.pas  64 MiB of Free Pascal sources, concatenated (fpc-source)
#   $ORVIK_CORPUS_DIR/html-32m.html   32 MiB of HTML documentation pages (python3-doc)
# A corpus that is not a plain file of the size its name gives (a link to a smaller file, a
# truncated copy) is built again. Prints the directory. Installs the packages when they are
# missing (apt-get; sudo when not root).
set -euo pipefail
dir=${ORVIK_CORPUS_DIR:-/tmp/orvik-corpus}
mkdir -p "$dir"
missing=()
for package in fpc-source python3-doc; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq "${missing[@]}" >/dev/null
fi
# Concatenates the files find selects under $1 (repeated when short) into $2, $3 bytes long.
concatenate() {
  local root=$1 out=$2 size=$3; shift 3
  find "$root/" -type f \( "$@" \) -print0 | sort -z | xargs -0 cat > "$out.all"
  [ -s "$out.all" ] || { echo "make_corpus.sh: no files under $root" >&2; exit 1; }
  while [ "$(stat -c %s "$out.all")" -lt "$size" ]; do cat "$out.all" "$out.all" > "$out.tmp"; mv "$out.tmp" "$out.all"; done
  head -c "$size" "$out.all" > "$out"
  rm -f "$out.all"
}
# Builds $2 ($3 bytes) from the files under $1 that the rest selects, unless it is already a
# plain file (no link) of exactly that size.
corpus() {
  local root=$1 out=$2 size=$3; shift 3
  [ -f "$out" ] && [ ! -L "$out" ] && [ "$(stat -c %s "$out")" -eq "$size" ] && return
  rm -f "$out"
  concatenate "$root" "$out" "$size" "$@"
}
corpus /usr/share/fpcsrc "$dir/pascal-64m.pas" $((64 * 1024 * 1024)) \
  -name '*.pas' -o -name '*.pp' -o -name '*.inc'
corpus /usr/share/doc/python3/html "$dir/html-32m.html" $((32 * 1024 * 1024)) -name '*.html'
echo "$dir"
