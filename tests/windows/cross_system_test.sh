#!/usr/bin/env bash
# orvscript.exe under Wine against the Linux build: every sample's HTML and RTF byte for byte as
# the golden files (which the Linux tests hold it to) and as the Linux orvscript writes them,
# and packs made by either one unpacked by the other.
#   cross_system_test.sh DATA WINE... -- ORVSCRIPT_EXE LINUX_ORVSCRIPT
# Exits 77 (skipped) when LINUX_ORVSCRIPT is not built.
set -euo pipefail
data=$1
shift
wine=()
while [ "$1" != "--" ]; do
  wine+=("$1")
  shift
done
windows=$2
linux=$3
[ -x "$linux" ] || { echo "no Linux orvscript at $linux: build the asan preset first"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SOURCE_DATE_EPOCH=1700000000
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

for styled in "$data"/languages/*.styled; do
  sample=${styled%.styled}
  name=$(basename "$sample")
  for format in html rtf; do
    "${wine[@]}" "$windows" highlight --lang "${name%%_*}" --format $format "$sample" >"$work/win"
    "$linux" highlight --lang "${name%%_*}" --format $format "$sample" >"$work/linux"
    cmp -s "$work/win" "$data/export/$name.$format" || fail "$name.$format differs from its golden file"
    cmp -s "$work/win" "$work/linux" || fail "$name.$format differs from the Linux build's"
  done
done

for i in $(seq 3000); do printf 'procedure TForm%d.Click; { caf\xe9 }\r\n' $((i % 37)); done >"$work/in.pas"
for method in kh lzh; do
  "$linux" pack -m $method "$work/in.pas" "$work/linux.pack"
  "${wine[@]}" "$windows" unpack "$work/linux.pack" "$work/on-windows.pas"
  cmp -s "$work/in.pas" "$work/on-windows.pas" || fail "a $method pack made on Linux unpacks otherwise on Windows"
  "${wine[@]}" "$windows" pack -m $method "$work/on-windows.pas" "$work/windows.pack"
  cmp -s "$work/linux.pack" "$work/windows.pack" || fail "the $method packs of Linux and Windows differ"
  "$linux" unpack "$work/windows.pack" "$work/back.pas"
  cmp -s "$work/in.pas" "$work/back.pas" || fail "a $method pack made on Windows unpacks otherwise on Linux"
done

[ $failures -eq 0 ] && echo "orvscript.exe writes what the Linux build writes"
exit $((failures > 0))
