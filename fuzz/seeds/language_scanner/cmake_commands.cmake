#[=======================================================================[.rst:
AddFileDependencies
-------------------
#]=======================================================================]
# From the modules of cmake-data, with a few added lines
function(add_file_dependencies _file)
  set(deps "${ARGN}" "tab\t$ENV{HOME}")
  if(NOT DEFINED _deps AND CMAKE_VERSION VERSION_LESS 3.20)
    set_property(SOURCE "${_file}" APPEND PROPERTY OBJECT_DEPENDS "${ARGN}")
  endif()
  target_compile_options(orvik PRIVATE $<$<CONFIG:Debug>:-g>)
  set(raw [[kept ${as} written]] ON)
endfunction()
