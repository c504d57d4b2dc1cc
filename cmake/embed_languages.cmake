# Writes OUTPUT, a C++ source that defines orvik::StoredLanguages() (resources/stored_languages.h)
# over the stored tables files in the list TABLES (each NAME.tables), sorted by name, each with
# the name its script SCRIPTS/NAME.orv gives the language.
#   cmake -DTABLES="a.tables;b.tables" -DSCRIPTS=dir -DOUTPUT=file.cpp -P embed_languages.cmake
list(SORT TABLES)
set(arrays "")
set(entries "")
foreach(file IN LISTS TABLES)
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char Tables_${name}[] = {\n${bytes}};\n")
  file(STRINGS "${SCRIPTS}/${name}.orv" title REGEX "^name = '.*'$" LIMIT_COUNT 1)
  string(REGEX REPLACE "^name = '(.*)'$" "\\1" title "${title}")
  string(APPEND entries
         "    {\"${name}\", \"${title}\",\n"
         "     {reinterpret_cast<const char*>(Tables_${name}), sizeof Tables_${name}}},\n")
endforeach()
file(WRITE "${OUTPUT}.new"
  "// Generated at build time from the languages' stored tables, built into the program.\n"
  "#include \"resources/stored_languages.h\"\n\n"
  "namespace {\n${arrays}} // namespace\n\n"
  "std::span<const orvik::TStoredLanguage> orvik::StoredLanguages() {\n"
  "  static const TStoredLanguage Languages[] = {\n${entries}  };\n"
  "  return Languages;\n}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
