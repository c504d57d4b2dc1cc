#!/usr/bin/env bash
# Set-up, build and run for Orvik.
#   ./dev.sh run [FILE...]   install what is missing, build the editor (release), start it
#   ./dev.sh test            install what is missing, build under the sanitizers, run every test
#   ./dev.sh package         install what is missing, build a release build and its Debian package,
#                            and check the package with lintian
#   ./dev.sh windows         install the cross compiler and Wine, build the core, its tests and
#                            orvscript.exe for Windows and run the tests under Wine
set -euo pipefail
cd "$(dirname "$0")"

# The last line: what the Debian package (dpkg-shlibdeps, file) and the install test need
# (which makes the package and checks it with lintian).
PACKAGES=(g++ cmake ninja-build qt6-base-dev libgl-dev libgtest-dev libgmock-dev
          libbenchmark-dev libicu-dev fonts-liberation2 poppler-utils git pkgconf libhunspell-dev
          hunspell-en-us
          dpkg-dev file desktop-file-utils appstream lintian)
# The Windows build: the cross compiler, Wine to run what it builds, GoogleTest's sources.
WINDOWS_PACKAGES=(g++-mingw-w64-x86-64-posix wine64 googletest)

# Installs those of the packages given (default: PACKAGES) that are missing.
install_missing() {
  local missing=()
  [ $# -gt 0 ] || set -- "${PACKAGES[@]}"
  for p in "$@"; do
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
  windows)
    install_missing
    install_missing "${WINDOWS_PACKAGES[@]}"
    # The Linux orvscript that the Windows one is compared with.
    build asan --target orvscript
    build windows
    ctest --preset windows -j "$(nproc)"
    ;;
  package)
    install_missing
    build release
    (cd build/release && cpack -G DEB)
    tools/check_package.sh "$(ls -t build/release/orvik_*.deb | head -n1)"
    ;;
  *)
    echo "usage: ./dev.sh run [FILE...] | ./dev.sh test | ./dev.sh package | ./dev.sh windows" >&2
    exit 2
    ;;
esac
