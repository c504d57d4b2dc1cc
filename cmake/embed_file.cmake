# Writes OUTPUT, a C++ source that defines FUNCTION (declared in HEADER as a function returning
# std::string_view) to return the bytes of INPUT, so that a program carries the file inside it.
#   cmake -DINPUT=file -DOUTPUT=file.cpp -DHEADER=dir/file.h -DFUNCTION=ns::Name -P embed_file.cmake
file(READ "${INPUT}" bytes HEX)
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${bytes}")
string(REGEX REPLACE "((0x..,){24})" "\\1\n" bytes "${bytes}")
get_filename_component(name "${INPUT}" NAME)
# The final 0 keeps the array from being empty; it is not part of the text.
file(WRITE "${OUTPUT}.new"
  "// Generated at build time from ${name}: its bytes, built into the program.\n"
  "#include \"${HEADER}\"\n\n"
  "namespace {\nconstexpr unsigned char Bytes[] = {\n${bytes}0};\n} // namespace\n\n"
  "std::string_view ${FUNCTION}() {\n"
  "  return {reinterpret_cast<const char*>(Bytes), sizeof Bytes - 1};\n}\n")
file(RENAME "${OUTPUT}.new" "${OUTPUT}")
