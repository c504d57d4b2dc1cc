# The hardening of a release build that Debian's tools look for: fortified library calls, a
# stack protector, a read-only relocation table bound at start-up, and position-independent
# programs. Sanitizer and debug builds go without (fortification needs the optimiser), and so
# do Windows programs, whose linker knows none of it.
if(CMAKE_BUILD_TYPE STREQUAL "Release" AND NOT WIN32)
  include(CheckPIESupported)
  check_pie_supported()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-U_FORTIFY_SOURCE -D_FORTIFY_SOURCE=2 -fstack-protector-strong)
  add_link_options(LINKER:-z,relro,-z,now)
endif()
