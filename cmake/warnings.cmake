# Warnings are errors in every target of the project.
add_compile_options(-Wall -Wextra -Werror)
# gcc 12 at -O3 reports overlaps inside std::string's own copies for "literal" + string
# (gcc bug 105329); the warning says nothing about our code there.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  add_compile_options(-Wno-restrict)
endif()
