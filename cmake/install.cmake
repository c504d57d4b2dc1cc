# What `cmake --install` puts on a machine: the two programs, and for the editor its desktop
# entry, AppStream metadata, icon in the hicolor sizes and the manual pages.
include(GNUInstallDirs)

install(TARGETS orvscript RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
set(ORVIK_MANUAL_PAGES orvscript)

if(ORVIK_BUILD_GUI)
  install(TARGETS orvik RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  list(APPEND ORVIK_MANUAL_PAGES orvik)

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

# The manual pages, written by hand in docs/man/, are installed compressed.
set(manual_pages)
foreach(page ${ORVIK_MANUAL_PAGES})
  set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.1)
  set(packed ${PROJECT_BINARY_DIR}/man/${page}.1.gz)
  add_custom_command(
    OUTPUT ${packed}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
    COMMAND gzip -9 -n -c ${source} > ${packed}
    DEPENDS ${source}
    COMMENT "Compressing the manual page ${page}.1")
  list(APPEND manual_pages ${packed})
endforeach()
add_custom_target(orvik_manual_pages ALL DEPENDS ${manual_pages})
install(FILES ${manual_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
# The licence where Debian looks for a package's copyright.
install(FILES ${PROJECT_SOURCE_DIR}/LICENSE DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/orvik
        RENAME copyright)
