# What `cmake --install` puts on a machine: the two programs, and for the editor its desktop
# entry, AppStream metadata, icon in the hicolor sizes and the manual pages.
include(GNUInstallDirs)

install(TARGETS orvscript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(ORVIK_MANUAL_PAGES orvscript)

if(ORVIK_BUILD_GUI)
  install(TARGETS orvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND ORVIK_MANUAL_PAGES orvik)

  # The metadata names a homepage, and the README's screenshots under it, once the project has
  # one: ORVIK_HOMEPAGE, the address the docs/ folder of the sources is published under.
  set(ORVIK_HOMEPAGE "" CACHE STRING "The project's web address, for the AppStream metadata")
  set(ORVIK_METAINFO_LINKS "")
  if(ORVIK_HOMEPAGE)
    string(CONCAT ORVIK_METAINFO_LINKS
           "  <url type=\"homepage\">${ORVIK_HOMEPAGE}</url>\n  <screenshots>\n"
           "    <screenshot type=\"default\">\n"
           "      <image>${ORVIK_HOMEPAGE}/docs/screenshot.png</image>\n"
           "      <caption>An Object Pascal unit</caption>\n    </screenshot>\n"
           "    <screenshot>\n      <image>${ORVIK_HOMEPAGE}/docs/screenshot_tabs.png</image>\n"
           "      <caption>Three files in tabs</caption>\n    </screenshot>\n"
           "    <screenshot>\n      <image>${ORVIK_HOMEPAGE}/docs/options_dialog.png</image>\n"
           "      <caption>The Editor Options dialog</caption>\n    </screenshot>\n"
           "  </screenshots>\n")
  endif()
  set(desktop ${PROJECT_SOURCE_DIR}/resources/desktop)
  configure_file(${desktop}/orvik.desktop.in
                 ${PROJECT_BINARY_DIR}/desktop/${ORVIK_APP_ID}.desktop @ONLY)
  configure_file(${desktop}/orvik.metainfo.xml.in
                 ${PROJECT_BINARY_DIR}/desktop/${ORVIK_APP_ID}.metainfo.xml @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/desktop/${ORVIK_APP_ID}.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_BINARY_DIR}/desktop/${ORVIK_APP_ID}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

  set(icons ${PROJECT_SOURCE_DIR}/resources/icons)
  set(hicolor ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
  install(FILES ${icons}/orvik.svg DESTINATION ${hicolor}/scalable/apps RENAME ${ORVIK_APP_ID}.svg)
  foreach(size ${ORVIK_ICON_SIZES})
    install(FILES ${icons}/orvik_${size}.png DESTINATION ${hicolor}/${size}x${size}/apps
            RENAME ${ORVIK_APP_ID}.png)
  endforeach()
endif()

# Files installed compressed: the manual pages, written by hand in docs/man/, and the
# changelog where Debian looks for it.
set(packed_files)
function(orvik_packed source packed)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/packed
    COMMAND gzip -9 -n -c ${source} > ${packed}
    DEPENDS ${source}
    COMMENT "Compressing ${source}")
  set(packed_files ${packed_files} ${packed} PARENT_SCOPE)
endfunction()
set(manual_pages)
foreach(page ${ORVIK_MANUAL_PAGES})
  orvik_packed(${PROJECT_SOURCE_DIR}/docs/man/${page}.1 ${PROJECT_BINARY_DIR}/packed/${page}.1.gz)
  list(APPEND manual_pages ${PROJECT_BINARY_DIR}/packed/${page}.1.gz)
endforeach()
set(changelog ${PROJECT_BINARY_DIR}/packed/changelog.gz)
orvik_packed(${PROJECT_SOURCE_DIR}/resources/package/changelog ${changelog})
add_custom_target(orvik_packed_files ALL DEPENDS ${packed_files})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog} DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvik)
# The licence where Debian looks for a package's copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvik
        RENAME copyright)
