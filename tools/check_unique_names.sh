#!/usr/bin/env bash
# Fails when a type (class, struct, union, enum or alias) of a named project namespace is
# defined in two places: two definitions of one name break the one-definition rule silently.
#   tools/check_unique_names.sh [ROOT]   checks the tree at ROOT (default: this checkout)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/.." && pwd)}
cd "$root"

folders=()
for folder in runtime platform lexer compress text language editor highlighter resources \
  testing qt options demo tools tests bench fuzz; do
  [ -d "$folder" ] && folders+=("$folder")
done

find "${folders[@]}" -type f \( -name '*.h' -o -name '*.cpp' -o -name '*.inc' \) | sort |
  awk '
  # Blanks comments, string and character literals and preprocessor lines, keeping the line.
  function clean(line,    out, i, c, n) {
    out = ""; n = length(line)
    if (!in_comment && line ~ /^[[:space:]]*#/) { continued = line ~ /\\$/; return "" }
    if (continued) { continued = line ~ /\\$/; return "" }
    for (i = 1; i <= n; i++) {
      c = substr(line, i, 1)
      if (in_comment) {
        if (c == "*" && substr(line, i + 1, 1) == "/") { in_comment = 0; i++ }
        continue
      }
      if (c == "/" && substr(line, i + 1, 1) == "/") break
      if (c == "/" && substr(line, i + 1, 1) == "*") { in_comment = 1; i++; continue }
      if (c == "\"" || c == "\x27") {
        for (i++; i <= n && substr(line, i, 1) != c; i++)
          if (substr(line, i, 1) == "\\") i++
        out = out " "
        continue
      }
      out = out c
    }
    return out
  }
  # The qualified namespace of the current scope, or "" inside anything but named namespaces.
  function scope_name(    i, s) {
    s = ""
    for (i = 1; i <= depth; i++) {
      if (kind[i] !~ /^ns:/) return ""
      s = s (s == "" ? "" : "::") substr(kind[i], 4)
    }
    return s
  }
  function record(name, where,    ns) {
    ns = scope_name()
    if (ns == "") return
    name = ns "::" name
    if (name in seen && seen[name] != where) {
      printf "%s defined twice: %s and %s\n", name, seen[name], where
      failures++
    } else seen[name] = where
  }
  # A statement at namespace scope that opens a brace: a namespace or a type definition.
  function open_brace(    name, body) {
    if (match(statement, /namespace[[:space:]]+[A-Za-z_][A-Za-z_0-9:]*[[:space:]]*$/)) {
      name = statement
      sub(/.*namespace[[:space:]]+/, "", name); sub(/[[:space:]]+$/, "", name)
      push_namespaces(name)
      return
    }
    if (statement ~ /(^|[^A-Za-z_0-9])namespace[[:space:]]*$/) { kind[++depth] = "anon"; return }
    if (statement ~ /^[[:space:]]*extern[[:space:]]*$/) { kind[++depth] = "extern"; return }
    body = without_template(statement)
    if (scope_name() != "" && body !~ /[(=]/ &&
        match(body, /(^|[^A-Za-z_0-9])(class|struct|union|enum)[[:space:]]+((class|struct)[[:space:]]+)?(\[\[[^]]*\]\][[:space:]]*)?[A-Za-z_][A-Za-z_0-9]*(::[A-Za-z_][A-Za-z_0-9]*)*/)) {
      name = substr(body, RSTART, RLENGTH)
      sub(/\[\[[^]]*\]\]/, "", name)
      sub(/^.*(class|struct|union|enum)[[:space:]]+/, "", name)
      record(name, current_file ":" statement_line)
    }
    kind[++depth] = "other"
  }
  # The statement without a leading template parameter list (whose defaults may hold "=").
  function without_template(s,    i, n, c, angles) {
    if (s !~ /^[[:space:]]*template[[:space:]]*</) return s
    n = length(s); angles = 0
    for (i = index(s, "<"); i <= n; i++) {
      c = substr(s, i, 1)
      if (c == "<") angles++
      else if (c == ">" && --angles == 0) return substr(s, i + 1)
    }
    return s
  }
  function push_namespaces(name,    parts, n, i) {
    n = split(name, parts, "::")
    for (i = 1; i <= n; i++) kind[++depth] = "ns:" parts[i]
    opened[depth] = n
  }
  function close_brace(    n) {
    if (depth == 0) return
    n = (kind[depth] ~ /^ns:/ && opened[depth]) ? opened[depth] : 1
    opened[depth] = 0
    depth -= n
    if (depth < 0) depth = 0
  }
  function read_file(file,    line) {
    depth = 0; in_comment = 0; continued = 0; statement = ""; split("", opened); line_number = 0; current_file = file
    while ((getline line < file) > 0) { line_number++; scan(line) }
    close(file)
  }
  function scan(line,    text, n, i, c, name) {
    text = clean(line)
    n = length(text)
    for (i = 1; i <= n; i++) {
      c = substr(text, i, 1)
      if (c == "{") { open_brace(); statement = ""; continue }
      if (c == "}") { close_brace(); statement = ""; continue }
      if (c == ";") {
        if (scope_name() != "" &&
            match(statement, /(^|[^A-Za-z_0-9])using[[:space:]]+[A-Za-z_][A-Za-z_0-9]*[[:space:]]*=/)) {
          name = substr(statement, RSTART, RLENGTH)
          sub(/^[^A-Za-z_0-9]*using[[:space:]]+/, "", name); sub(/[[:space:]]*=$/, "", name)
          record(name, current_file ":" statement_line)
        }
        statement = ""
        continue
      }
      if (statement ~ /^[[:space:]]*$/) { statement_line = line_number }
      statement = statement c
    }
    statement = statement " "
  }
  { read_file($0) }
  END {
    if (failures) {
      print failures " name(s) of the project namespaces defined twice" > "/dev/stderr"
      exit 1
    }
  }
'
