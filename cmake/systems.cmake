# A source file of one system only ends in _posix.cpp or _windows.cpp (a test file in
# _posix_test.cpp or _windows_test.cpp); the other system's are left out of the build, as are
# the sources of the Unicode properties the build does not use (cmake/unicode.cmake).
if(WIN32)
  set(ORVIK_OTHER_SYSTEM posix)
  # 64-bit file offsets in the C runtime's POSIX calls (fseeko, ftello, ftruncate), and the
  # wide-character Win32 calls.
  add_compile_definitions(_FILE_OFFSET_BITS=64 UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
else()
  set(ORVIK_OTHER_SYSTEM windows)
endif()

function(orvik_this_system_only sources_var)
  set(sources ${${sources_var}})
  list(FILTER sources EXCLUDE REGEX "_${ORVIK_OTHER_SYSTEM}(_test)?\\.cpp$")
  list(FILTER sources EXCLUDE REGEX "_${ORVIK_UNICODE_LEFT_OUT}(_test)?\\.cpp$")
  set(${sources_var} ${sources} PARENT_SCOPE)
endfunction()
