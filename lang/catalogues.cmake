# SPDX-License-Identifier: GPL-3.0-or-later
# The message catalogues lang/<language>.po, compiled into the game: CMake
# writes each file's text as a string literal into one generated source, which
# the game reads at start-up (game/po_catalogue.h). No tool beyond CMake, so the
# native and the browser build make it alike: each adds VEMO_CATALOGUE_SOURCE
# to the library with the game's texts. A new language is one more .po file;
# CMake notices it and reruns.
file(GLOB vemo_catalogues CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.po)
list(SORT vemo_catalogues)
set(VEMO_CATALOGUE_SOURCE ${CMAKE_BINARY_DIR}/generated/catalogues.cpp)
set(vemo_catalogue_text "// Made by CMake from lang/*.po (lang/catalogues.cmake); do not edit.\n")
string(APPEND vemo_catalogue_text "#include \"game/po_catalogue.h\"\n\nnamespace vemo {\n\n")
string(APPEND vemo_catalogue_text "const std::vector<EmbeddedCatalogue>& embeddedCatalogues() {\n")
string(APPEND vemo_catalogue_text "    static const std::vector<EmbeddedCatalogue> catalogues{\n")
foreach(catalogue ${vemo_catalogues})
  get_filename_component(language ${catalogue} NAME_WE)
  if(NOT language MATCHES "^[a-z][a-z][a-z]?$" OR language STREQUAL "de")
    message(FATAL_ERROR "lang/${language}.po: a catalogue is named by its language code (two or three small letters), and German (de) needs none")
  endif()
  file(READ ${catalogue} text)
  string(FIND "${text}" ")vemo_po\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "lang/${language}.po must not contain )vemo_po\"")
  endif()
  string(APPEND vemo_catalogue_text "        {\"${language}\", R\"vemo_po(${text})vemo_po\"},\n")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${catalogue})
endforeach()
string(APPEND vemo_catalogue_text "    };\n    return catalogues;\n}\n\n}  // namespace vemo\n")
# Written only when it changed, so that a rerun of CMake rebuilds nothing else.
file(WRITE ${VEMO_CATALOGUE_SOURCE}.new "${vemo_catalogue_text}")
configure_file(${VEMO_CATALOGUE_SOURCE}.new ${VEMO_CATALOGUE_SOURCE} COPYONLY)
