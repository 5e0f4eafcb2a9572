# SPDX-License-Identifier: GPL-3.0-or-later
# What an installed Zugwacht brings to the desktop, and the Debian package that carries it.

configure_file(data/${ZUGWACHT_APP_ID}.metainfo.xml.in
  ${CMAKE_CURRENT_BINARY_DIR}/data/${ZUGWACHT_APP_ID}.metainfo.xml @ONLY)
configure_file(data/zugwacht.6.in ${CMAKE_CURRENT_BINARY_DIR}/data/zugwacht.6 @ONLY)

install(TARGETS zugwacht RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES data/${ZUGWACHT_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/${ZUGWACHT_APP_ID}.metainfo.xml
  DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES data/icons/${ZUGWACHT_APP_ID}.svg
  DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
foreach(size IN LISTS ZUGWACHT_ICON_SIZES)
  install(FILES data/icons/hicolor/${size}x${size}/apps/${ZUGWACHT_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/data/zugwacht.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/zugwacht RENAME copyright)

# cpack -G DEB (scripts/package.sh): the libraries' packages are worked out from the binary;
# what Qt loads at run time is named here: the platform plugins, the font the window is
# designed for, and Qt's German texts.
set(CPACK_PACKAGE_NAME zugwacht)
set(CPACK_PACKAGE_VENDOR "Das Zugwacht-Team")
set(CPACK_PACKAGE_CONTACT "Das Zugwacht-Team <zugwacht@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "chess clock for two players at one computer")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
  "Zugwacht makes the computer a chess clock. The player who has moved presses the space\n"
  "bar, Enter or a mouse button, and the opponent's clock starts. It counts move,\n"
  "remaining and total time over up to three phases, with increments, Bronstein delay,\n"
  "an hourglass mode, pause and take-back. Its texts are German.")
set(CPACK_PACKAGE_HOMEPAGE_URL "${ZUGWACHT_WEBSITE}")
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
