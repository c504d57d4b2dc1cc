#!/usr/bin/env bash
# Builds the benchmark corpora from Debian packages (never committed):
#   $ORVIK_CORPUS_DIR/pascal-64m.pas  64 MiB of Free Pascal sources, concatenated (fpc-source)
# Prints the directory. Installs fpc-source when it is missing (apt-get; sudo when not root).
set -euo pipefail
dir=${ORVIK_CORPUS_DIR:-/tmp/orvik-corpus}
mkdir -p "$dir"
if ! dpkg-query -W -f='${Status}' fpc-source 2>/dev/null | grep -q "ok installed"; then
  sudo=(); [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq fpc-source >/dev/null
fi
pascal="$dir/pascal-64m.pas"
if [ ! -s "$pascal" ]; then
  size=$((64 * 1024 * 1024))
  find /usr/share/fpcsrc -type f \( -name '*.pas' -o -name '*.pp' -o -name '*.inc' \) -print0 \
    | sort -z | xargs -0 cat > "$pascal.all"
  while [ "$(stat -c %s "$pascal.all")" -lt "$size" ]; do cat "$pascal.all" "$pascal.all" > "$pascal.tmp"; mv "$pascal.tmp" "$pascal.all"; done
  head -c "$size" "$pascal.all" > "$pascal"
  rm -f "$pascal.all"
fi
echo "$dir"
