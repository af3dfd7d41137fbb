# SPDX-License-Identifier: GPL-3.0-or-later
# The browser edition (Emscripten): the game's own libraries with the page's
# console, sound and record store, plus the self-play bench for node. No
# curses, ALSA, engine tool or nlohmann-json here. Included from the top-level
# CMakeLists.txt after the libraries when EMSCRIPTEN is set; the page goes to
# VEMO_WEB_DIR.

set(VEMO_WEB_DIR "${CMAKE_SOURCE_DIR}/build/web" CACHE PATH "Where the static page is written")
set(VEMO_NODE "node" CACHE STRING "The node program that runs the WebAssembly tests")
# Linking at -O2/-Os runs emscripten's JavaScript tools, which need Debian's
# module folder (acorn) that node does not search by itself.
set_property(GLOBAL PROPERTY RULE_LAUNCH_LINK "env NODE_PATH=/usr/share/nodejs")
set(CMAKE_CROSSCOMPILING_EMULATOR "${VEMO_NODE}")

# --- the page: vemo.js + vemo.wasm beside index.html, the CSS, the glue, the font ---
# The page's console, sound, record and journal stores, and the program on
# them; their objects serve both the page and its single-file edition.
add_library(vemo_web_platform OBJECT platform/web_console.cpp platform/web_sound.cpp
  platform/web_record_files.cpp platform/web_journal_store.cpp)
target_link_libraries(vemo_web_platform PUBLIC vemo_platform)
add_library(vemo_web_program OBJECT app/web_main.cpp app/web_page_labels.cpp)
target_link_libraries(vemo_web_program PUBLIC vemo_session vemo_web_platform)
# ASYNCIFY turns the waits for a key and for a tune into awaits of a promise.
# The functions of the libraries below the game never wait: ASYNCIFY leaves
# them alone (web/asyncify-remove.mjs lists them from the libraries' symbols).
set(vemo_web_pure_libraries vemo_state vemo_eval_bewert vemo_eval_fein vemo_eval_abspiel vemo_eval_punkt
  vemo_eval_feld vemo_ai)
set(vemo_web_asyncify_remove "${CMAKE_BINARY_DIR}/asyncify-remove.txt")
set(vemo_web_pure_files "")
foreach(library ${vemo_web_pure_libraries})
  list(APPEND vemo_web_pure_files "$<TARGET_FILE:${library}>")
endforeach()
add_custom_command(OUTPUT "${vemo_web_asyncify_remove}"
  COMMAND ${VEMO_NODE} "${CMAKE_SOURCE_DIR}/web/asyncify-remove.mjs" "${CMAKE_NM}" "${vemo_web_asyncify_remove}"
          ${vemo_web_pure_files}
  DEPENDS "${CMAKE_SOURCE_DIR}/web/asyncify-remove.mjs" ${vemo_web_pure_libraries}
  VERBATIM)
# Above them ASYNCIFY takes an indirect call for one that never waits, and
# instruments what the platform's line reading, the game, the session and the
# page's program define instead (web/asyncify-add.mjs lists it): the waits are
# reached through the platform's interfaces from there alone. A call that may
# throw goes out through the script (invoke_*) and back in, an indirect call
# too: those stay ones that may wait.
set(vemo_web_asyncify_add "${CMAKE_BINARY_DIR}/asyncify-add.txt")
add_custom_command(OUTPUT "${vemo_web_asyncify_add}"
  COMMAND ${VEMO_NODE} "${CMAKE_SOURCE_DIR}/web/asyncify-add.mjs" "${CMAKE_NM}" "${vemo_web_asyncify_add}"
          "$<TARGET_FILE:vemo_platform>" "$<TARGET_FILE:vemo_game>" "$<TARGET_FILE:vemo_session>"
          "$<TARGET_OBJECTS:vemo_web_platform>" "$<TARGET_OBJECTS:vemo_web_program>"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/asyncify-add.mjs" vemo_platform vemo_game vemo_session vemo_web_platform
          vemo_web_program $<TARGET_OBJECTS:vemo_web_platform> $<TARGET_OBJECTS:vemo_web_program>
  COMMAND_EXPAND_LISTS VERBATIM)
add_custom_target(vemo_web_asyncify_remove DEPENDS "${vemo_web_asyncify_remove}" "${vemo_web_asyncify_add}")
set(vemo_web_link_options -sASYNCIFY -sASYNCIFY_STACK_SIZE=65536 "-sASYNCIFY_REMOVE=@${vemo_web_asyncify_remove}"
  -sASYNCIFY_IGNORE_INDIRECT "-sASYNCIFY_ADD=@${vemo_web_asyncify_add}" "-sASYNCIFY_IMPORTS=[invoke_*]"
  -sENVIRONMENT=web
  -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=0 -sINVOKE_RUN=1
  "-sEXPORTED_RUNTIME_METHODS=[UTF8ToString,stringToUTF8,lengthBytesUTF8]"
  "-sEXPORTED_FUNCTIONS=[_main,_malloc,_free]")
add_executable(vemo_web $<TARGET_OBJECTS:vemo_web_program> $<TARGET_OBJECTS:vemo_web_platform>)
target_link_libraries(vemo_web PRIVATE vemo_session)
set_target_properties(vemo_web PROPERTIES OUTPUT_NAME vemo SUFFIX ".js"
  RUNTIME_OUTPUT_DIRECTORY "${VEMO_WEB_DIR}")
target_link_options(vemo_web PRIVATE ${vemo_web_link_options})
add_dependencies(vemo_web vemo_web_asyncify_remove)
set_target_properties(vemo_web PROPERTIES LINK_DEPENDS "${vemo_web_asyncify_remove};${vemo_web_asyncify_add}")
# Binaryen's size passes once more over the linked program, the asyncified
# code included: about 2 KB less after gzip than the link leaves.
find_program(VEMO_WASM_OPT wasm-opt)
if(VEMO_WASM_OPT)
  add_custom_command(TARGET vemo_web POST_BUILD
    COMMAND ${VEMO_WASM_OPT} -Oz --converge "${VEMO_WEB_DIR}/vemo.wasm" -o "${VEMO_WEB_DIR}/vemo.wasm"
    VERBATIM)
else()
  message(STATUS "wasm-opt not found (binaryen, scripts/deps.sh): vemo.wasm stays as the link leaves it")
endif()
# The same program with the WebAssembly inside the script, for the page that
# plays from disk (the browser fetches no file there).
add_executable(vemo_web_single $<TARGET_OBJECTS:vemo_web_program> $<TARGET_OBJECTS:vemo_web_platform>)
target_link_libraries(vemo_web_single PRIVATE vemo_session)
set_target_properties(vemo_web_single PROPERTIES OUTPUT_NAME vemo-single SUFFIX ".js")
target_link_options(vemo_web_single PRIVATE ${vemo_web_link_options} -sSINGLE_FILE=1)
add_dependencies(vemo_web_single vemo_web_asyncify_remove)
set_target_properties(vemo_web_single PROPERTIES LINK_DEPENDS "${vemo_web_asyncify_remove};${vemo_web_asyncify_add}")

set(vemo_web_font /usr/share/fonts/pc/Px_IBM_VGA9-2x.ttf)
set(vemo_web_icon "${CMAKE_SOURCE_DIR}/dist/vemo.svg")
set(vemo_web_page web/index.html web/vemo.css web/a11y.js web/vemo-page.js web/install.js web/manual.html
  web/vemo.webmanifest dist/vemo.svg web/touch.css web/touch.js)
set(vemo_web_copies "")
foreach(file ${vemo_web_page})
  get_filename_component(name ${file} NAME)
  add_custom_command(OUTPUT "${VEMO_WEB_DIR}/${name}"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/${file}" "${VEMO_WEB_DIR}/${name}"
    DEPENDS "${CMAKE_SOURCE_DIR}/${file}")
  list(APPEND vemo_web_copies "${VEMO_WEB_DIR}/${name}")
endforeach()
# The single-width face of the same package: the help line, and the grid on
# a narrow portrait screen.
set(vemo_web_narrow_font /usr/share/fonts/pc/Px_IBM_VGA9.ttf)
if(EXISTS ${vemo_web_font} AND EXISTS ${vemo_web_narrow_font})
  add_custom_command(OUTPUT "${VEMO_WEB_DIR}/vga9x16.ttf"
    COMMAND ${CMAKE_COMMAND} -E copy "${vemo_web_font}" "${VEMO_WEB_DIR}/vga9x16.ttf"
    DEPENDS "${vemo_web_font}")
  add_custom_command(OUTPUT "${VEMO_WEB_DIR}/vga9x16-1x.ttf"
    COMMAND ${CMAKE_COMMAND} -E copy "${vemo_web_narrow_font}" "${VEMO_WEB_DIR}/vga9x16-1x.ttf"
    DEPENDS "${vemo_web_narrow_font}")
  list(APPEND vemo_web_copies "${VEMO_WEB_DIR}/vga9x16.ttf" "${VEMO_WEB_DIR}/vga9x16-1x.ttf")
else()
  message(FATAL_ERROR "fonts-pc-extra is not installed (scripts/deps.sh): the page needs its font")
endif()
# The icons of the installed app, drawn from the one SVG icon.
find_program(VEMO_RSVG rsvg-convert REQUIRED)
foreach(size 192 512)
  add_custom_command(OUTPUT "${VEMO_WEB_DIR}/vemo-${size}.png"
    COMMAND ${VEMO_RSVG} -w ${size} -h ${size} -o "${VEMO_WEB_DIR}/vemo-${size}.png" "${vemo_web_icon}"
    DEPENDS "${vemo_web_icon}")
  list(APPEND vemo_web_copies "${VEMO_WEB_DIR}/vemo-${size}.png")
endforeach()
# The terminal's manual as plain text, linked from the browser edition's own.
find_program(VEMO_GROFF groff)
if(VEMO_GROFF)
  add_custom_command(OUTPUT "${VEMO_WEB_DIR}/vemo.6.txt"
    COMMAND sh -c "\"$0\" -man -Tutf8 -P-cbou \"$1\" > \"$2\"" "${VEMO_GROFF}" "${CMAKE_SOURCE_DIR}/doc/vemo.6"
            "${VEMO_WEB_DIR}/vemo.6.txt"
    DEPENDS "${CMAKE_SOURCE_DIR}/doc/vemo.6" VERBATIM)
else()
  add_custom_command(OUTPUT "${VEMO_WEB_DIR}/vemo.6.txt"
    COMMAND ${CMAKE_COMMAND} -E copy "${CMAKE_SOURCE_DIR}/doc/vemo.6" "${VEMO_WEB_DIR}/vemo.6.txt"
    DEPENDS "${CMAKE_SOURCE_DIR}/doc/vemo.6")
endif()
list(APPEND vemo_web_copies "${VEMO_WEB_DIR}/vemo.6.txt")

# The service worker caches every file of the page; its version changes with any of them.
set(vemo_web_cached "")
foreach(path ${vemo_web_copies})
  get_filename_component(name ${path} NAME)
  list(APPEND vemo_web_cached ${name})
endforeach()
list(APPEND vemo_web_cached vemo.js vemo.wasm)
add_custom_command(OUTPUT "${VEMO_WEB_DIR}/sw.js"
  COMMAND ${VEMO_NODE} "${CMAKE_SOURCE_DIR}/web/make-sw.mjs" "${CMAKE_SOURCE_DIR}/web/sw.js" "${VEMO_WEB_DIR}"
          ${vemo_web_cached}
  DEPENDS "${CMAKE_SOURCE_DIR}/web/sw.js" "${CMAKE_SOURCE_DIR}/web/make-sw.mjs" ${vemo_web_copies} vemo_web
  VERBATIM)
# The single file that plays from disk.
add_custom_command(OUTPUT "${VEMO_WEB_DIR}/vemo-single.html"
  COMMAND ${VEMO_NODE} "${CMAKE_SOURCE_DIR}/web/make-single.mjs" "${CMAKE_SOURCE_DIR}/web"
          "$<TARGET_FILE:vemo_web_single>" "${vemo_web_font}" "${vemo_web_narrow_font}" "${vemo_web_icon}"
          "${VEMO_WEB_DIR}/vemo-single.html"
  DEPENDS "${CMAKE_SOURCE_DIR}/web/make-single.mjs" web/index.html web/vemo.css web/a11y.js web/vemo-page.js
          web/touch.css web/touch.js "${vemo_web_font}" "${vemo_web_narrow_font}" "${vemo_web_icon}" vemo_web_single
  VERBATIM)
add_custom_target(vemo_web_page ALL DEPENDS ${vemo_web_copies} "${VEMO_WEB_DIR}/sw.js" "${VEMO_WEB_DIR}/vemo-single.html")

# --- the self-play bench for node: the signature must be the native one's ----------
add_executable(vemo_web_bench app/web_bench.cpp)
target_link_libraries(vemo_web_bench PRIVATE vemo_selfplay)
set_target_properties(vemo_web_bench PROPERTIES OUTPUT_NAME vemo-bench SUFFIX ".js")
# node 20 has fetch(), which cannot read a file path: the wasm goes inside the .js.
target_link_options(vemo_web_bench PRIVATE -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
