#!/usr/bin/env bash
# Runs Debian's package checker on a built package, pedantic, and fails on any error or warning.
# What it still says below warnings is printed; docs/ARCHITECTURE.md says why each is kept.
#   tools/check_package.sh PACKAGE.deb
set -euo pipefail
deb=$1
command -v lintian >/dev/null || { echo "check package: lintian is missing (package lintian)" >&2; exit 1; }
lintian --pedantic --info --fail-on error,warning "$deb"
