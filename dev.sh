#!/usr/bin/env bash
# Set-up, build and run for Orvik.
#   ./dev.sh run [FILE...]   install what is missing, build the editor (release), start it
#   ./dev.sh test            install what is missing, build under the sanitizers, run every test
#   ./dev.sh package         install what is missing, build a release build and its Debian package
set -euo pipefail
cd "$(dirname "$0")"

# The last line: what the Debian package (dpkg-shlibdeps, file) and the install test need.
PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev fonts-liberation2 poppler-utils git
          dpkg-dev file desktop-file-utils appstream)

install_missing() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -ne 0 ] && sudo=(sudo)
  "${sudo[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

build() {
  local preset=$1
  shift
  [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" >/dev/null
  cmake --build --preset "$preset" "$@"
}

case "${1:-}" in
  run)
    shift
    install_missing
    build release --target orvik
    exec build/release/demo/orvik "$@"
    ;;
  test)
    install_missing
    build asan
    export QT_QPA_PLATFORM=offscreen
    ctest --preset asan -j "$(nproc)"
    ;;
  package)
    install_missing
    build release
    (cd build/release && cpack -G DEB)
    ;;
  *)
    echo "usage: ./dev.sh run [FILE...] | ./dev.sh test | ./dev.sh package" >&2
    exit 2
    ;;
esac
