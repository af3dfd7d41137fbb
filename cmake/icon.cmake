# SPDX-License-Identifier: GPL-3.0-or-later
# The game's icon: dist/vemo.svg is the one drawing; the PNG sizes are made
# from it at build time with rsvg-convert (Debian's librsvg2-bin) when that is
# installed. vemo_icon_png(SIZE OUTPUT) adds the rule for one size and sets
# VEMO_ICON_PNG_MADE in the caller when it can.
set(VEMO_ICON_SVG ${CMAKE_CURRENT_LIST_DIR}/../dist/vemo.svg)
cmake_path(NORMAL_PATH VEMO_ICON_SVG)
find_program(VEMO_RSVG_CONVERT rsvg-convert)

function(vemo_icon_png size output)
  if(NOT VEMO_RSVG_CONVERT)
    set(VEMO_ICON_PNG_MADE FALSE PARENT_SCOPE)
    return()
  endif()
  get_filename_component(folder ${output} DIRECTORY)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${VEMO_RSVG_CONVERT} -w ${size} -h ${size} -o ${output} ${VEMO_ICON_SVG}
    DEPENDS ${VEMO_ICON_SVG}
    COMMENT "The icon, ${size} x ${size} pixels")
  set(VEMO_ICON_PNG_MADE TRUE PARENT_SCOPE)
endfunction()
