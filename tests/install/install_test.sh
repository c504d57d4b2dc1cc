#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user gets there: programs that
# carry their languages and work from any folder, and a valid desktop entry, metadata, icon and
# manual pages; then makes the build's Debian package and has lintian check it.
#   tests/install/install_test.sh CMAKE BUILD_DIR SOURCE_DIR VERSION APP_ID "ICON_SIZES"
set -euo pipefail
cmake=$1 build=$2 source=$3 version=$4 app_id=$5 icon_sizes=$6

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
mkdir "$work/elsewhere"
cd "$work/elsewhere"

failures=0
fail() {
  echo "install test: $*" >&2
  failures=$((failures + 1))
}
need() {
  command -v "$1" >/dev/null || { echo "install test: $1 is missing (package $2)" >&2; exit 1; }
}

# The built-in languages, from a folder that is neither the build's nor the sources'.
for sample in "$source"/tests/data/languages/*.styled; do
  text=${sample%.styled}
  language=$(basename "$text")
  language=${language%%_*}
  "$prefix/bin/orvscript" highlight --lang "$language" --format styled "$text" >"$work/styled" ||
    fail "orvscript highlight --lang $language $(basename "$text") failed"
  cmp -s "$work/styled" "$sample" ||
    fail "orvscript highlight --lang $language $(basename "$text") differs from $(basename "$sample")"
done

for program in orvscript orvik; do
  line=$(QT_QPA_PLATFORM=offscreen "$prefix/bin/$program" --version 2>/dev/null) ||
    fail "$program --version failed"
  [ "$line" = "$program $version" ] || fail "$program --version printed '$line'"
done

# The desktop entry and the metadata, valid and naming what was installed.
need desktop-file-validate desktop-file-utils
need appstreamcli appstream
desktop=$prefix/share/applications/$app_id.desktop
metainfo=$prefix/share/metainfo/$app_id.metainfo.xml
desktop-file-validate "$desktop" || fail "desktop-file-validate refused $app_id.desktop"
appstreamcli validate --no-net "$metainfo" >"$work/appstream" 2>&1 ||
  fail "appstreamcli refused $app_id.metainfo.xml: $(cat "$work/appstream")"
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$prefix/bin/$exec_program" ] || fail "the desktop entry starts '$exec_program', not installed"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ -f "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch $app_id.desktop"
newest=$(grep -m1 -oE '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest" = "$version" ] || fail "the newest release in the metadata is $newest, not $version"

# Each PNG icon is as large as the folder it is in says (width and height from its header).
for size in $icon_sizes; do
  png=$prefix/share/icons/hicolor/${size}x$size/apps/$icon.png
  if [ ! -f "$png" ]; then
    fail "no icon of $size pixels"
    continue
  fi
  read -r w0 w1 w2 w3 h0 h1 h2 h3 < <(od -An -tu1 -j16 -N8 "$png")
  width=$(((w0 << 24) | (w1 << 16) | (w2 << 8) | w3))
  height=$(((h0 << 24) | (h1 << 16) | (h2 << 8) | h3))
  [ "$width" = "$size" ] && [ "$height" = "$size" ] ||
    fail "the icon in ${size}x$size is $width x $height pixels"
done

# The manual pages, compressed, as written in docs/man.
for page in orvik orvscript; do
  installed=$prefix/share/man/man1/$page.1.gz
  gzip -dc "$installed" 2>/dev/null | cmp -s - "$source/docs/man/$page.1" ||
    fail "share/man/man1/$page.1.gz is missing or not docs/man/$page.1"
done

# The licence where Debian looks for the package's copyright.
cmp -s "$prefix/share/doc/orvik/copyright" "$source/LICENSE" ||
  fail "share/doc/orvik/copyright is missing or not LICENSE"

# The Debian package of this build, checked by lintian: no error and no warning.
need dpkg-shlibdeps dpkg-dev
need lintian lintian
"$(dirname "$cmake")/cpack" -G DEB -B "$work/package" --config "$build/CPackConfig.cmake" \
  >"$work/cpack" 2>&1 || fail "cpack failed: $(cat "$work/cpack")"
deb=$(find "$work/package" -maxdepth 1 -name '*.deb' 2>/dev/null | head -n1 || true)
if [ -n "$deb" ]; then
  # The whole listing first: grep -q stopping early would break dpkg-deb's pipe.
  dpkg-deb -c "$deb" >"$work/contents"
  grep -q ' \./usr/share/doc/orvik/changelog\.gz$' "$work/contents" ||
    fail "the package has no share/doc/orvik/changelog.gz"
  "$source/tools/check_package.sh" "$deb" >"$work/lintian" 2>&1 ||
    fail "lintian found errors or warnings: $(cat "$work/lintian")"
else
  fail "cpack made no package"
fi

[ "$failures" -eq 0 ] || exit 1
echo "install test: ok"
