# Run by CPack before it builds the package: the programs go to games/, as
# Debian installs games, also when the build installs them into bin/.
file(GLOB staged_programs LIST_DIRECTORIES false
     "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/vemo" "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/vemo-engine")
foreach(program ${staged_programs})
  get_filename_component(name ${program} NAME)
  file(MAKE_DIRECTORY "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games")
  file(RENAME ${program} "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/games/${name}")
endforeach()
file(GLOB left_in_bin "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin/*")
if(staged_programs AND NOT left_in_bin)
  file(REMOVE_RECURSE "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/usr/bin")
endif()
