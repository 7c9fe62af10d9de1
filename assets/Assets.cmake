# The program folder beside the executable: pictures, sounds and music drawn by our own
# generator, the data files kept under assets/Data, and under assets/Alkutila the files the
# game rewrites itself, placed only when missing.

find_package(Qt6 REQUIRED COMPONENTS Gui)

file(GLOB TORPI_ASSETGEN_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tools/assetgen/*.cpp)
# The generator compiles the shared table itself, so it does not wait for the whole core.
add_executable(torpi_assetgen ${TORPI_ASSETGEN_SOURCES} ${CMAKE_SOURCE_DIR}/src/platform/Aineistot.cpp)
target_include_directories(torpi_assetgen PRIVATE ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(torpi_assetgen PRIVATE Qt6::Gui)
target_compile_options(torpi_assetgen PRIVATE ${TORPI_WARNINGS})
set_target_properties(torpi_assetgen PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)

file(GLOB TORPI_DATA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Data/*)
file(GLOB TORPI_ALKUTILA_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/assets/Alkutila/*)
set(TORPI_ASSETS_STAMP ${CMAKE_BINARY_DIR}/torpi_assets.stamp)
add_custom_command(
  OUTPUT ${TORPI_ASSETS_STAMP}
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen $<TARGET_FILE:torpi_assetgen> ${CMAKE_BINARY_DIR}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/Data
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${TORPI_DATA_FILES} ${CMAKE_BINARY_DIR}/Data
  COMMAND ${CMAKE_COMMAND} -DLAHDE=${CMAKE_SOURCE_DIR}/assets/Alkutila -DKOHDE=${CMAKE_BINARY_DIR}/Data
          -P ${CMAKE_SOURCE_DIR}/assets/KopioiPuuttuvat.cmake
  COMMAND ${CMAKE_COMMAND} -E touch ${TORPI_ASSETS_STAMP}
  DEPENDS torpi_assetgen ${TORPI_DATA_FILES} ${TORPI_ALKUTILA_FILES}
  COMMENT "Drawing the program folder (Kuvat, Äänet, Midi) and copying Data"
  VERBATIM)
add_custom_target(torpi_assets ALL DEPENDS ${TORPI_ASSETS_STAMP})
add_dependencies(torpi torpi_assets)

# The window tests check the built folder; their target is made after this file is read,
# so the hook runs when the top-level directory is done.
function(torpi_assets_for_tests)
  foreach(kohde torpi_ui_tests torpi_xvfb_tests)
    if(TARGET ${kohde})
      add_dependencies(${kohde} torpi_assets)
      target_compile_definitions(${kohde} PRIVATE
        TORPI_OHJELMAKANSIO="${CMAKE_BINARY_DIR}"
        TORPI_LAHDEKANSIO="${CMAKE_SOURCE_DIR}")
    endif()
  endforeach()
endfunction()
cmake_language(DEFER CALL torpi_assets_for_tests)
