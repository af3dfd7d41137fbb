# SPDX-License-Identifier: GPL-3.0-or-later
# Run by CPack before it builds the package, on the staged files: they go
# where a Debian package has them, also when the build installs elsewhere.
# - the game into games/, vemo-engine (a tool for developers) into libexec/vemo/;
# - the programs without their .comment section (the compiler's versions);
# - the manual pages compressed, the changelog as changelog.Debian.gz;
# - the desktop entry runs the launcher where the package puts it;
# - lintian's overrides, each with its reason (dist/vemo.lintian-overrides).
set(root "${CPACK_TEMPORARY_INSTALL_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")

function(move_program name folder)
  foreach(from bin games)
    if(EXISTS "${root}/${from}/${name}" AND NOT from STREQUAL folder)
      file(MAKE_DIRECTORY "${root}/${folder}")
      file(RENAME "${root}/${from}/${name}" "${root}/${folder}/${name}")
    endif()
  endforeach()
endfunction()
move_program(vemo games)
move_program(vemo-engine libexec/vemo)
file(GLOB left_in_bin "${root}/bin/*")
if(EXISTS "${root}/bin" AND NOT left_in_bin)
  file(REMOVE_RECURSE "${root}/bin")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "failed (${status}): ${ARGN}")
  endif()
endfunction()

foreach(program games/vemo libexec/vemo/vemo-engine)
  run(${CPACK_VEMO_OBJCOPY} --remove-section=.comment "${root}/${program}")
endforeach()

# gzip -n: no name or time stamp in the file, so the package is the same each time.
file(GLOB_RECURSE pages "${root}/share/man/*.[1-9]")
foreach(page ${pages})
  run(gzip -9nf "${page}")
endforeach()
set(doc "${root}/share/doc/vemo")
if(EXISTS "${doc}/changelog")
  file(RENAME "${doc}/changelog" "${doc}/changelog.Debian")
  run(gzip -9nf "${doc}/changelog.Debian")
endif()

set(desktop "${root}/share/applications/vemo.desktop")
file(READ "${desktop}" text)
string(REGEX REPLACE "\nExec=[^\n]*" "\nExec=${CPACK_PACKAGING_INSTALL_PREFIX}/libexec/vemo/vemo-desktop" text "${text}")
file(WRITE "${desktop}" "${text}")

file(MAKE_DIRECTORY "${root}/share/lintian/overrides")
file(COPY_FILE "${CPACK_VEMO_SOURCE_DIR}/dist/vemo.lintian-overrides" "${root}/share/lintian/overrides/vemo")
