#!/usr/bin/env bash
# Fails when a source folder includes a header of a folder it must not see (see docs/ARCHITECTURE.md).
#   tools/check_layering.sh [ROOT]   checks the tree at ROOT (default: this checkout)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

core="runtime platform lexer compress text language spelling editor highlighter resources"
# The folders each folder may include from, itself included. Folders without an entry (tests/,
# bench/, fuzz/) may include anything.
declare -A allowed=(
  [runtime]="runtime resources"
  [platform]="platform runtime resources"
  [lexer]="lexer runtime resources"
  [compress]="compress runtime"
  [text]="text runtime resources"
  [language]="language text runtime resources"
  [spelling]="spelling language text runtime resources"
  [editor]="editor spelling text language platform runtime resources"
  [highlighter]="highlighter language text lexer compress platform runtime resources"
  [testing]="testing platform runtime"
  [qt]="qt $core"
  [options]="options qt $core"
  [demo]="demo options qt $core"
  [tools]="tools $core"
)
# Folders that may include Qt headers.
qt_folders=" qt options demo "
# The top-level folders of the project; an include path starting with another name is not ours.
project_folders=" ${!allowed[*]} resources tests bench fuzz "

failures=0
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  qt_allowed=0
  [[ "$qt_folders" == *" $folder "* ]] && qt_allowed=1
  count=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' \
            '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "$folder" |
    awk -v folder="$folder" -v allowed=" ${allowed[$folder]} " -v project="$project_folders" \
        -v qt_allowed="$qt_allowed" '
      {
        split($0, at, ":"); where = at[1] ":" at[2]
        target = $0; sub(/^[^:]*:[^:]*:[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]/, "", target)
        sub(/[">].*$/, "", target)
        if (target ~ /^(Qt[A-Za-z]*\/|Q[A-Z][A-Za-z0-9]*$|q[a-z0-9_]*\.h$)/) {
          if (!qt_allowed) fail(where " includes the Qt header " target ": " folder "/ must not see Qt")
          next
        }
        if (target ~ /^\.\.\//) { fail(where " includes " target ": name headers from the root"); next }
        if (target !~ /\//) next
        top = target; sub(/\/.*$/, "", top)
        if (index(project, " " top " ") && !index(allowed, " " top " "))
          fail(where " includes " target ": " folder "/ must not see " top "/")
      }
      function fail(message) { print "layering: " message > "/dev/stderr"; ++failed }
      END { print failed + 0 }')
  failures=$((failures + count))
done

if [ "$failures" -gt 0 ]; then
  echo "layering: $failures forbidden include(s)" >&2
  exit 1
fi
echo "layering: ok"
