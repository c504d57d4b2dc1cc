# The Unicode character properties come from ICU where the build finds it (Debian's
# libicu-dev); a build without it (the Windows cross build: Debian packages no ICU for
# mingw-w64) takes each code point as a character of one cell. Sources of one side end in
# _icu.cpp or _plain.cpp (tests in _icu_test.cpp).
find_package(ICU COMPONENTS uc)
if(ICU_FOUND)
  set(ORVIK_UNICODE_LEFT_OUT plain)
else()
  message(STATUS "ICU not found: characters are code points, one cell each")
  set(ORVIK_UNICODE_LEFT_OUT icu)
endif()

function(orvik_link_unicode target)
  if(ICU_FOUND)
    target_link_libraries(${target} PUBLIC ICU::uc)
  endif()
endfunction()
