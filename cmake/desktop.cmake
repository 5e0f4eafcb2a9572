# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed Zugwacht brings to the desktop, and the Debian package that carries it.

# The metadata's home page and screenshot, only where the project has a home page.
set(ZUGWACHT_METAINFO_WEB "")
if(ZUGWACHT_HOMEPAGE)
  string(CONCAT ZUGWACHT_METAINFO_WEB
    "  <screenshots>\n"
    "    <screenshot type=\"default\">\n"
    "      <caption>The clock at the start of a game</caption>\n"
    "      <caption xml:lang=\"de\">Die Uhr zu Beginn einer Partie</caption>\n"
    "      <image type=\"source\" width=\"1366\" height=\"768\">${ZUGWACHT_HOMEPAGE}/screenshot.png</image>\n"
    "    </screenshot>\n"
    "  </screenshots>\n"
    "  <url type=\"homepage\">${ZUGWACHT_HOMEPAGE}</url>\n")
endif()
configure_file(data/${ZUGWACHT_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/data/${ZUGWACHT_APP_ID}.metainfo.xml @ONLY)
configure_file(data/zugwacht.6.in ${CMAKE_CURRENT_BINARY_DIR}/data/zugwacht.6 @ONLY)
# The changelog's date as Debian writes it (RFC 5322), from the release date.
execute_process(COMMAND date -u -R -d "${ZUGWACHT_RELEASE_DATE} 12:00"
  OUTPUT_VARIABLE ZUGWACHT_CHANGELOG_DATE OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
configure_file(data/changelog.in ${CMAKE_CURRENT_BINARY_DIR}/data/changelog @ONLY)

# The manual page and the changelog as Debian keeps them: compressed, reproducibly (-n: no
# name, no time stamp).
set(ZUGWACHT_GZIPPED)
foreach(doc zugwacht.6 changelog)
  add_custom_command(OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/data/${doc}.gz
    COMMAND gzip -9n -c ${CMAKE_CURRENT_BINARY_DIR}/data/${doc} > ${CMAKE_CURRENT_BINARY_DIR}/data/${doc}.gz
    DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/data/${doc}
    VERBATIM)
  list(APPEND ZUGWACHT_GZIPPED ${CMAKE_CURRENT_BINARY_DIR}/data/${doc}.gz)
endforeach()
add_custom_target(zugwacht_docs ALL DEPENDS ${ZUGWACHT_GZIPPED})
add_dependencies(zugwacht zugwacht_docs)  # a build of the program alone installs them too

# A game's program lives in games/ (Debian's policy for the section "games"); Debian's PATH
# holds /usr/games and /usr/local/games.
install(TARGETS zugwacht RUNTIME DESTINATION games)
# The tones' module, in the package's own library folder (the program finds it from games/).
install(TARGETS zugwacht_tones LIBRARY DESTINATION ${ZUGWACHT_TONES_INSTALL_DIR})
install(FILES data/${ZUGWACHT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${ZUGWACHT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/${ZUGWACHT_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ZUGWACHT_ICON_SIZES)
  install(FILES data/icons/hicolor/${size}x${size}/apps/${ZUGWACHT_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/zugwacht.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
# Copyright holders and licence in Debian's machine-readable form; the licence's full text is
# the system's (/usr/share/common-licenses/GPL-3).
install(FILES data/copyright ${CMAKE_CURRENT_BINARY_DIR}/data/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zugwacht)

# cpack -G DEB (scripts/package.sh): the libraries' packages are worked out from the binary;
# what Qt loads at run time is named here: the platform plugins, the font the window is
# designed for, and Qt's German texts.
set(CPACK_PACKAGE_NAME zugwacht)
set(CPACK_PACKAGE_VENDOR "Zugwacht-Team")
set(CPACK_PACKAGE_CONTACT "${ZUGWACHT_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess clock for two players at one computer")
# Lines of at most 79 characters, as Debian's description wants them.
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Zugwacht makes the computer a chess clock. The player who has moved presses\n"
  "the space bar, Enter or a mouse button, and the opponent's clock starts.\n"
  "It counts move, remaining and total time over up to three phases, with\n"
  "increments, Bronstein delay, an hourglass mode, pause and take-back.\n"
  "Its texts are German.")
if(ZUGWACHT_HOMEPAGE)
  set(CPACK_PACKAGE_HOMEPAGE_URL "${ZUGWACHT_HOMEPAGE}")
endif()
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_CURRENT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2, qt6-translations-l10n")
# Qt's Wayland platform: on a Wayland desktop Qt takes it where it is installed, and the clock
# then runs natively (full-screen view by the compositor, the desktop's scaling). Without it Qt
# falls back to X11 through Xwayland, so it is no hard dependency.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
include(CPack)
