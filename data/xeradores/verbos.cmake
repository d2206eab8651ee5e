# Verb rows of volga.lqd, generated from the installed Galician dictionary:
# roots ("VERBOS C1C2C3C4C5"), endings ("xdesinencias do mundo mundial") and
# wrong forms ("dubidas verbos"). Every form without clitics that the tables
# declare valid is then checked with the speller library; the database is built
# only after that check passes. data/README.md describes the codes.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

# The dictionary that the speller uses: the first line of vornelt.lex that is
# neither blank nor a comment names its base path.
set(verbos_lex ${CMAKE_CURRENT_SOURCE_DIR}/vornelt.lex)
file(STRINGS ${verbos_lex} verbos_linhas)
set(verbos_dic "")
foreach(linha IN LISTS verbos_linhas)
  string(STRIP "${linha}" linha)
  if(linha AND NOT linha MATCHES "^#")
    set(verbos_dic "${linha}.dic")
    break()
  endif()
endforeach()
if(NOT EXISTS "${verbos_dic}")
  message(FATAL_ERROR "The Galician dictionary that vornelt.lex names (${verbos_dic}) is missing: run scripts/deps")
endif()

set(verbos_fontes
    ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos.py
    ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos_acentos.py
    ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos_dubidas.py
    ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos_paradigmas.py)
set(verbos_saida ${CMAKE_CURRENT_BINARY_DIR}/verbos)
set(verbos_filas ${verbos_saida}/raices.tsv ${verbos_saida}/desinencias.tsv ${verbos_saida}/dubidas.tsv)
set(verbos_formas ${verbos_saida}/formas.tsv)
set(verbos_cliticas ${verbos_saida}/cliticas.tsv)
set(verbos_excepcions ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos-excepcions.txt)
set(verbos_selo ${verbos_saida}/verificado.selo)

add_custom_command(
  OUTPUT ${verbos_filas} ${verbos_formas} ${verbos_cliticas}
  COMMAND Python3::Interpreter -B ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos.py ${verbos_dic} ${verbos_saida}
  DEPENDS ${verbos_fontes} ${verbos_dic} ${verbos_lex}
  COMMENT "Generating the verb rows from ${verbos_dic}"
  VERBATIM)

add_executable(verificar-verbos ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verificar-verbos.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/CadeasXemelgos.cpp
                                ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/VerificarXemelgos.cpp)
target_include_directories(verificar-verbos PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(verificar-verbos PRIVATE ortcli tolvek_nucleo Qt6::Core)

add_custom_command(
  OUTPUT ${verbos_selo}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${verbos_selo}
  COMMAND verificar-verbos ${verbos_lex} ${verbos_formas} ${verbos_excepcions} ${verbos_selo}
  DEPENDS verificar-verbos ortcli ${verbos_formas} ${verbos_excepcions} ${verbos_lex}
  COMMENT "Checking the generated verb forms with the speller"
  VERBATIM)

list(APPEND cargas_volga
     "VERBOS C1C2C3C4C5=${verbos_saida}/raices.tsv"
     "xdesinencias do mundo mundial=${verbos_saida}/desinencias.tsv"
     "dubidas verbos=${verbos_saida}/dubidas.tsv")
list(APPEND dependencias_volga ${verbos_filas} ${verbos_selo})

# The accent-twin check needs the built database: data/CMakeLists.txt runs it
# after volga.lqd, with these files.
set(verbos_excepcions_xemelgos ${CMAKE_CURRENT_SOURCE_DIR}/xeradores/verbos-xemelgos.txt)
set(verbos_selo_xemelgos ${verbos_saida}/xemelgos.selo)
