#!/usr/bin/env bash
# Fails when PROGRAM --help lists a command or an option that its manual page PAGE lacks, or the
# page has no exit statuses.
#   tools/check_manual_pages.sh PROGRAM PAGE
set -euo pipefail
program=$1 page=$2
name=$(basename "$program")
help=$("$program" --help)
[ -n "$help" ] || { echo "manual pages: $name --help printed nothing" >&2; exit 1; }

failures=0
missing() {
  echo "manual pages: $(basename "$page") lacks $1" >&2
  failures=$((failures + 1))
}

# Commands: the usage lines "NAME COMMAND ..." of a program with subcommands.
for command in $(sed -nE "s/^[[:space:]]*(usage:[[:space:]]*)?$name ([a-z][a-z-]*).*/\2/p" <<<"$help" |
                 sort -u); do
  grep -qF "$name $command" "$page" || missing "the command $command of '$name --help'"
done
# Options: every word starting with one or two hyphens, written with roff's \- in the page.
for option in $(grep -oE '(^|[^[:alnum:]])--?[[:alpha:]][[:alnum:]-]*' <<<"$help" |
                sed -E 's/^[^-]*//' | sort -u); do
  grep -qF -- "${option//-/\\-}" "$page" || missing "the option $option of '$name --help'"
done
grep -q '^\.SH "\?EXIT STATUS' "$page" || missing "the section EXIT STATUS"

if [ "$failures" -gt 0 ]; then
  exit 1
fi
echo "manual pages: $(basename "$page") covers '$name --help'"
