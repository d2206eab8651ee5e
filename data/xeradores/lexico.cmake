# The main lexicon and the castilianisms of volga.lqd, generated from the
# Hunspell dictionary that vornelt.lex names (see xerar-lexico.cpp).
add_executable(xerar-lexico
  ${CMAKE_CURRENT_LIST_DIR}/xerar-lexico.cpp
  ${CMAKE_CURRENT_LIST_DIR}/DiccionarioHunspell.cpp
  ${CMAKE_SOURCE_DIR}/platform/Ansi.cpp)
target_include_directories(xerar-lexico PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(xerar-lexico PRIVATE Qt6::Core ortcli)

# The dictionary's own files, so that a new dictionary remakes the rows.
set(lex ${CMAKE_CURRENT_SOURCE_DIR}/vornelt.lex)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${lex})
file(STRINGS ${lex} linhas_lex)
set(base_diccionario "")
foreach(linha IN LISTS linhas_lex)
  string(STRIP "${linha}" linha)
  if(base_diccionario STREQUAL "" AND NOT linha STREQUAL "" AND NOT linha MATCHES "^#")
    get_filename_component(base_diccionario "${linha}" ABSOLUTE BASE_DIR ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
endforeach()
if(base_diccionario STREQUAL "")
  message(FATAL_ERROR "${lex} names no dictionary")
endif()

set(principal ${CMAKE_CURRENT_BINARY_DIR}/xerado/diccionario-principal.tsv)
set(dubidas ${CMAKE_CURRENT_BINARY_DIR}/xerado/dubidas.tsv)
add_custom_command(
  OUTPUT ${principal} ${dubidas}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/xerado
  COMMAND xerar-lexico ${lex} ${principal} ${dubidas}
  DEPENDS xerar-lexico ${lex} ${base_diccionario}.aff ${base_diccionario}.dic
  COMMENT "Generating the main lexicon and the castilianisms"
  VERBATIM)
list(APPEND cargas_volga "diccionario principal=${principal}" "dubidas=${dubidas}")
list(APPEND dependencias_volga ${principal} ${dubidas})
