# SPDX-License-Identifier: GPL-3.0-or-later
# What `cmake --install` puts beside the game: the desktop entry with its
# launcher, the icon and the AppStream metadata. With the prefix /usr and
# VEMO_INSTALL_GAMES=ON this is the Debian package's layout as it is
# (debian/rules): the package adds only its copyright file and changelog,
# and compresses the manual page.
include(cmake/icon.cmake)

# The desktop entry runs the launcher, which opens a terminal big enough for
# the board and the help line and starts the game there, in the player's
# folder for the records (see dist/vemo-desktop.in). The entry names the
# launcher by the prefix it is installed under (cmake --install --prefix may
# give another than the build's), so it is written at install time.
install(CODE "
  set(source \"${PROJECT_SOURCE_DIR}/dist/vemo.desktop.in\")
  set(libexec \"${CMAKE_INSTALL_LIBEXECDIR}\")
  cmake_path(ABSOLUTE_PATH libexec BASE_DIRECTORY \"\${CMAKE_INSTALL_PREFIX}\")
  set(folder \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/applications\")
  message(STATUS \"Installing: \${folder}/vemo.desktop\")
  file(READ \"\${source}\" text)
  string(REPLACE \"@VEMO_DESKTOP_EXEC@\" \"\${libexec}/vemo/vemo-desktop\" text \"\${text}\")
  file(MAKE_DIRECTORY \"\${folder}\")
  file(WRITE \"\${folder}/vemo.desktop\" \"\${text}\")")
# The launcher finds the game by its path from the launcher's own folder, so
# that a staged installation (DESTDIR) runs as well.
file(RELATIVE_PATH VEMO_GAME_FROM_LAUNCHER ${CMAKE_INSTALL_FULL_LIBEXECDIR}/vemo
     ${CMAKE_INSTALL_PREFIX}/${VEMO_INSTALL_PROGRAMDIR}/vemo)
configure_file(${PROJECT_SOURCE_DIR}/dist/vemo-desktop.in ${CMAKE_BINARY_DIR}/dist/vemo-desktop @ONLY)
install(PROGRAMS ${CMAKE_BINARY_DIR}/dist/vemo-desktop DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/vemo)
install(FILES ${PROJECT_SOURCE_DIR}/dist/io.github.vemo.Vemo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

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
