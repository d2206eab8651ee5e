# Helpers shared by the folders' CMakeLists.txt.

set_property(GLOBAL PROPERTY TOLVEK_CARTAFOLES "")

set(TOLVEK_DEPENDENCIAS
    Qt6::Core Qt6::Gui Qt6::Widgets PkgConfig::SQLCIPHER ${CMAKE_DL_LIBS})

# tolvek_cartafol(<target> [MOC]): the folder's sources (every .cpp in it, not
# in subfolders) as an object library. A folder without sources yet gives an
# interface library, so adding the first file needs no change here. MOC: a
# class of the folder declares Q_OBJECT. Only such folders get the automatic
# moc step, which the Makefile generators run at every build, even with
# nothing else to do.
function(tolvek_cartafol nome)
  cmake_parse_arguments(PARSE_ARGV 1 opcion "MOC" "" "")
  file(GLOB fontes CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  if(fontes)
    add_library(${nome} OBJECT ${fontes})
    set_target_properties(${nome} PROPERTIES AUTOMOC ${opcion_MOC})
    target_include_directories(${nome} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${nome} PUBLIC ${TOLVEK_DEPENDENCIAS})
    set_property(GLOBAL APPEND PROPERTY TOLVEK_CARTAFOLES ${nome})
  else()
    add_library(${nome} INTERFACE)
    target_include_directories(${nome} INTERFACE ${CMAKE_SOURCE_DIR})
  endif()
endfunction()

# tolvek_nucleo: every folder's objects, linked whole into each program and test
# program. Objects rather than one archive, because an archive keeps only one of
# the members that share a file name (each folder has its mocs_compilation.o).
function(tolvek_nucleo)
  get_property(cartafoles GLOBAL PROPERTY TOLVEK_CARTAFOLES)
  add_library(tolvek_nucleo INTERFACE)
  foreach(c IN LISTS cartafoles)
    target_sources(tolvek_nucleo INTERFACE $<TARGET_OBJECTS:${c}>)
    add_dependencies(tolvek_nucleo ${c})
  endforeach()
  target_include_directories(tolvek_nucleo INTERFACE ${CMAKE_SOURCE_DIR})
  target_link_libraries(tolvek_nucleo INTERFACE ${TOLVEK_DEPENDENCIAS})
endfunction()

# tolvek_probas(<name> <folder>): one test program from the .cpp files of a
# tests folder, with the shared test main and helpers.
function(tolvek_probas nome cartafol)
  file(GLOB fontes CONFIGURE_DEPENDS ${cartafol}/*.cpp)
  if(NOT fontes)
    return()
  endif()
  add_executable(${nome} ${fontes})
  target_link_libraries(${nome} PRIVATE tolvek_comun_probas tolvek_nucleo
                                        GTest::gtest GTest::gmock Qt6::Test)
  target_compile_definitions(${nome} PRIVATE
    TOLVEK_FONTE="${CMAKE_SOURCE_DIR}" TOLVEK_BUILD="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${nome} DISCOVERY_MODE PRE_TEST NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
