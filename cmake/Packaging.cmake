# What `cmake --install` puts where, and the Debian package CPack builds from
# the same rules (`cpack -G DEB` in the build folder, or scripts/package).
# The programs carry their fonts and tables inside, so the installed tree
# needs nothing from the source tree.
include(GNUInstallDirs)

set(COMPANION_PACKAGE_NAME esterian-companion)
set(COMPANION_DOC_DIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/${COMPANION_PACKAGE_NAME})

install(TARGETS lattor harvex quindar RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
add_subdirectory(man)
# The viewer's menu entry and icons.
add_subdirectory(desktop)
install(FILES README.md DESTINATION ${COMPANION_DOC_DIR})
# The licences of the two fonts built into the viewer.
install(FILES
  quindar/kit/fonts/LICENSE-font8x8.txt
  quindar/kit/fonts/LICENSE-small-font.txt
  DESTINATION ${COMPANION_DOC_DIR})
file(GLOB sample_captures CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/samples/*.cap)
install(FILES ${sample_captures} DESTINATION ${COMPANION_DOC_DIR}/samples)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ${COMPANION_PACKAGE_NAME})
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Quindar companion crew")
set(CPACK_PACKAGE_CONTACT "Quindar companion crew <crew@quindar.invalid>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${CPACK_PACKAGE_CONTACT})
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# Runtime dependencies from the libraries the programs link (dpkg-shlibdeps).
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
  "Esterian Conquest companion: capture converters and galaxy viewer")
# The summary is the first line of the Debian description; this is the rest.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Three programs for players of the BBS space-conquest game Esterian Conquest.
lattor reads the galaxy map from a terminal capture, harvex turns the capture
of a game session into a small database of planets, fleets, starbases and
empires, and quindar draws the galaxy in a mouse-driven 640x480 window or,
without a display, into a PNG picture.")
include(CPack)
