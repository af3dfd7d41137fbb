# SPDX-License-Identifier: GPL-3.0-or-later
# The Debian package, made from the install rules: in the build folder,
#   cpack -G DEB
# writes vemo_<version>-<release>_<arch>.deb: the game in /usr/games (where
# Debian keeps games), vemo-engine and the desktop launcher in /usr/libexec/vemo,
# the manual page in section 6, the desktop entry, the icon, the AppStream
# metadata, the copyright file and the changelog, and the libraries it needs
# as its dependencies. cmake/package_layout.cmake puts the staged files where
# a Debian package has them.
include(cmake/icon.cmake)

# The desktop entry starts the game through vemo-desktop, in the player's
# folder for the records (see dist/vemo-desktop).
set(VEMO_DESKTOP_EXEC ${CMAKE_INSTALL_PREFIX}/libexec/vemo/vemo-desktop)
configure_file(${PROJECT_SOURCE_DIR}/dist/vemo.desktop.in ${CMAKE_BINARY_DIR}/dist/vemo.desktop @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/dist/vemo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(PROGRAMS ${PROJECT_SOURCE_DIR}/dist/vemo-desktop DESTINATION libexec/vemo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/io.github.vemo.Vemo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/copyright ${PROJECT_SOURCE_DIR}/dist/changelog
        DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon: the drawing, and 48 and 256 pixels made from it.
install(FILES ${VEMO_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
set(vemo_icon_pngs)
foreach(size 48 256)
  set(png ${CMAKE_BINARY_DIR}/icons/${size}x${size}/vemo.png)
  vemo_icon_png(${size} ${png})
  if(VEMO_ICON_PNG_MADE)
    list(APPEND vemo_icon_pngs ${png})
    install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
  endif()
endforeach()
if(vemo_icon_pngs)
  add_custom_target(vemo_icons ALL DEPENDS ${vemo_icon_pngs})
else()
  message(STATUS "rsvg-convert not found (librsvg2-bin): the icon is installed as SVG only")
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The package's own revision, as in dist/changelog's first line.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_CONTACT "Vemo maintainers <maintainers@vemo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "backgammon against the computer in the terminal (German texts)")
# Lines of at most 80 characters; an empty line starts a paragraph.
set(CPACK_PACKAGE_DESCRIPTION [[
Vemo plays backgammon against you on a fixed 40x25 colour text screen in the
terminal, as a classic German program played it: the same board, texts,
sounds and game records. It handles the doubling cube for both sides, scores
single games, gammons and backgammons and keeps a running score.

The computer chooses its moves one checker at a time, from an opening book
and some 1,250 hand-written rules. The texts are German, or English with
the option --lang en. Each game can be saved as a record, and as a match
file that GNU Backgammon imports.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES TRUE)
# The libraries the programs are linked with (ncursesw, ALSA, the C++ runtime),
# as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Read by cmake/package_layout.cmake, which CPack runs before it builds the package.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_layout.cmake)
set(CPACK_VEMO_OBJCOPY ${CMAKE_OBJCOPY})
set(CPACK_VEMO_SOURCE_DIR ${PROJECT_SOURCE_DIR})
include(CPack)
