# The Debian package, made from the install rules: in the build folder,
#   cpack -G DEB
# writes vemo_<version>_<arch>.deb with both programs in /usr/games (where
# Debian keeps games), the manual page in section 6, the desktop entry and
# the AppStream metadata, and the libraries it needs as its dependencies.
install(FILES ${PROJECT_SOURCE_DIR}/dist/vemo.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/dist/io.github.vemo.Vemo.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vemo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vemo maintainers <maintainers@vemo.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "backgammon against the computer in the terminal (German texts)")
set(CPACK_PACKAGE_DESCRIPTION
    "Vemo plays backgammon against you on a 40x25 colour text screen, with the doubling cube, a running score and saved game records.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_STRIP_FILES TRUE)
# The libraries the programs are linked with (ncursesw, ALSA, the C++ runtime),
# as dpkg-shlibdeps finds them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Programs installed into bin/ move to games/ in the package.
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/package_games.cmake)
include(CPack)
