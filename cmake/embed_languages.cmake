# Writes OUTPUT, a C++ source that defines orvik::StoredLanguages() (resources/stored_languages.h)
# over the stored tables files in the list TABLES (each NAME.tables), sorted by name.
#   cmake -DTABLES="a.tables;b.tables" -DOUTPUT=file.cpp -P embed_languages.cmake
list(SORT TABLES)
set(arrays "")
set(entries "")
foreach(file IN LISTS TABLES)
  get_filename_component(name "${file}" NAME_WE)
  file(READ "${file}" bytes HEX)
  string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
  string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
  string(APPEND arrays "constexpr unsigned char Tables_${name}[] = {\n${bytes}};\n")
  string(APPEND entries
         "    {\"${name}\", {reinterpret_cast<const char*>(Tables_${name}), sizeof Tables_${name}}},\n")
endforeach()
file(WRITE "${OUTPUT}.new"
  "// Generated at build time from the languages' stored tables, built into the program.\n"
  "#include \"resources/stored_languages.h\"\n\n"
  "namespace {\n${arrays}} // namespace\n\n"
  "std::span<const orvik::TStoredLanguage> orvik::StoredLanguages() {\n"
  "  static const TStoredLanguage Languages[] = {\n${entries}  };\n"
  "  return Languages;\n}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
