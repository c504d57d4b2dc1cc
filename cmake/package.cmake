# The Debian package made by CPack from the install rules: `cpack -G DEB` in a release build.
set(CPACK_PACKAGE_NAME orvik)
set(CPACK_PACKAGE_VENDOR "The Orvik developers")
set(CPACK_PACKAGE_CONTACT "The Orvik developers <orvik@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "syntax-highlighting text editor with its files in tabs")
# Debian shows the description as it stands: lines of at most 80 characters.
set(CPACK_PACKAGE_DESCRIPTION
    "Orvik edits plain 8-bit text in tabs and highlights Object Pascal, HTML,
e-mail and plain text as you type, with undo and redo, bookmarks, search and
replace with regular expressions, HTML and RTF export, printing and word wrap.
Highlighting is defined in ORVScript; the command-line tool orvscript compiles
and checks definitions and highlights, exports, searches and replaces in text
files from the shell.")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION editors)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link (Hunspell's among them) are found by dpkg-shlibdeps; the
# editor's font and a dictionary for its spell checking are recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "fonts-liberation2, hunspell-en-us")
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/resources/package/strip_comments.cmake)
include(CPack)
