# MinGW-w64 build of the two programs, statically linked so that they need no
# DLL beyond Windows' own, and of the tests that run under Wine.
set(ARCH ${CMAKE_SYSTEM_PROCESSOR})
set(DIST_DIR ${CMAKE_SOURCE_DIR}/build/dist/${ARCH})
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601 WINVER=0x0601)
add_link_options(-static -static-libgcc -static-libstdc++)
# Small programs: optimised for size, and every function and datum the
# programs never reach is left out at link time.
add_compile_options(-Os -ffunction-sections -fdata-sections)
add_link_options(-Wl,--gc-sections)

include(cmake/delay_imports.cmake)
set(WIN32_LIBS gdi32 user32 advapi32)
foreach(dll comctl32 shell32 ole32 oleaut32 shlwapi comdlg32 windowscodecs msimg32 version)
  tessaro_delay_import_library(${dll} library)
  list(APPEND WIN32_LIBS ${library})
endforeach()

tessaro_sources(COMMON_WIN32_SRC common ON)
tessaro_sources(PANEL_WIN32_SRC panel ON)
tessaro_sources(CONFIG_WIN32_SRC config ON)

tessaro_library(tessaro_common "${COMMON_SRC}")
tessaro_library(tessaro_panel "${PANEL_SRC}" tessaro_common)
tessaro_library(tessaro_config "${CONFIG_SRC}" tessaro_common)
tessaro_library(tessaro_common_win32 "${COMMON_WIN32_SRC}" tessaro_common ${WIN32_LIBS})
tessaro_library(tessaro_panel_win32 "${PANEL_WIN32_SRC}" tessaro_panel tessaro_common_win32)
tessaro_library(tessaro_config_win32 "${CONFIG_WIN32_SRC}" tessaro_config tessaro_common_win32)

# Resources are compiled with the res/ folder as include path so that the .rc
# files name their icons, bitmaps and manifests plainly.
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -I${CMAKE_SOURCE_DIR}/res -I${CMAKE_SOURCE_DIR}")
enable_language(RC)
# windres reports no dependencies: a changed picture or manifest rebuilds both resource scripts.
file(GLOB RESOURCE_FILES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/res/*.bmp ${CMAKE_SOURCE_DIR}/res/*.ico
     ${CMAKE_SOURCE_DIR}/res/*.manifest ${CMAKE_SOURCE_DIR}/res/*.h ${CMAKE_SOURCE_DIR}/res/version.rc)
set_source_files_properties(${CMAKE_SOURCE_DIR}/res/tessaro.rc ${CMAKE_SOURCE_DIR}/res/config.rc
                            PROPERTIES OBJECT_DEPENDS "${RESOURCE_FILES}")

# Each program is linked with its debug information into programs/ of the
# build tree; that information is kept there as NAME.debug for crash analysis.
# The copy in the dist folder, the one people get, is stripped and names its
# .debug file through a debug link.
function(tessaro_program name main rc)
  add_executable(${name} WIN32 ${main} ${rc} ${CMAKE_SOURCE_DIR}/common/base/win32/quiet_terminate.cpp)
  target_link_options(${name} PRIVATE -municode)
  target_link_libraries(${name} PRIVATE ${ARGN})
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/programs)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_DIR}
    COMMAND ${CMAKE_OBJCOPY} --only-keep-debug $<TARGET_FILE:${name}> ${CMAKE_BINARY_DIR}/programs/${name}.debug
    COMMAND ${CMAKE_STRIP} --strip-all -o ${DIST_DIR}/${name}.exe $<TARGET_FILE:${name}>
    COMMAND ${CMAKE_OBJCOPY} --add-gnu-debuglink=${CMAKE_BINARY_DIR}/programs/${name}.debug ${DIST_DIR}/${name}.exe
    VERBATIM)
endfunction()

tessaro_program(tessaro ${CMAKE_SOURCE_DIR}/panel/win32/main.cpp ${CMAKE_SOURCE_DIR}/res/tessaro.rc tessaro_panel_win32)
tessaro_program(config ${CMAKE_SOURCE_DIR}/config/win32/main.cpp ${CMAKE_SOURCE_DIR}/res/config.rc tessaro_config_win32)

# The language packs and the help page sit beside the programs. The page's
# pictures go along when there are any; a picture added later is picked up at
# the next build.
file(GLOB HELP_IMAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/help/images/*.png)
set(HELP_IMAGES_COPY "")
if(HELP_IMAGES)
  set(HELP_IMAGES_COPY
    COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_DIR}/HELP/images
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${HELP_IMAGES} ${DIST_DIR}/HELP/images/)
endif()
add_custom_target(dist_files ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory ${DIST_DIR}/HELP
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/lang/ts_eng.lng ${CMAKE_SOURCE_DIR}/lang/cf_eng.lng
          ${CMAKE_SOURCE_DIR}/lang/ts_deu.lng ${CMAKE_SOURCE_DIR}/lang/cf_deu.lng ${DIST_DIR}/
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/help/tessaro.htm ${DIST_DIR}/HELP/
  ${HELP_IMAGES_COPY}
  VERBATIM)

option(TESSARO_WINE_TESTS "Build the tests that run under Wine" OFF)
if(TESSARO_WINE_TESTS)
  set(gtest_disable_pthreads OFF CACHE BOOL "" FORCE)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  add_subdirectory(/usr/src/googletest ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
  # GoogleTest's own sources are not ours to keep warning-free.
  foreach(t gtest gtest_main gmock gmock_main)
    target_compile_options(${t} PRIVATE -Wno-error -w)
  endforeach()
  enable_testing()

  file(GLOB WINE_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/wine/*.cpp)
  # The portable doubles the Wine tests share with the native ones.
  add_executable(wine_tests ${WINE_TEST_SRC} ${CMAKE_SOURCE_DIR}/tests/doubles/ui_dialogs.cpp)
  target_compile_definitions(wine_tests PRIVATE TESSARO_DIST_DIR="${DIST_DIR}")
  target_link_libraries(wine_tests PRIVATE tessaro_panel_win32 tessaro_config_win32 gtest_main gmock)
  add_test(NAME wine_tests COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-exec $<TARGET_FILE:wine_tests>)

  # The soak of the real panel: a short run here, the long one in tools/soak.
  # The panel's language pack sits beside it.
  file(GLOB SOAK_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/soak/*.cpp)
  add_executable(panel_soak ${SOAK_SOURCES} ${CMAKE_SOURCE_DIR}/res/tessaro.rc)
  target_link_options(panel_soak PRIVATE -municode)
  target_link_libraries(panel_soak PRIVATE tessaro_panel_win32 psapi ntdll)
  set_target_properties(panel_soak PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/soak)
  add_custom_command(TARGET panel_soak POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${CMAKE_SOURCE_DIR}/lang/ts_eng.lng $<TARGET_FILE_DIR:panel_soak>/)
  # Rounds, auto-hide cycles, groups and links per group: a small store, so
  # that enough rounds fit for a leak of 1 KB a round to show; the 32-bit
  # run, emulated here, is the shorter one.
  if(ARCH STREQUAL "x86_64")
    set(SOAK_ROUNDS 50 500 5 20)
  else()
    set(SOAK_ROUNDS 30 100 5 20)
  endif()
  add_test(NAME panel_soak COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-exec $<TARGET_FILE:panel_soak> ${SOAK_ROUNDS})
  set_tests_properties(panel_soak PROPERTIES TIMEOUT 600 ENVIRONMENT "WINE_TIMEOUT=590")
  # The same soak keeping 1 KB on purpose each round: the heap row must fail it.
  add_test(NAME panel_soak_catches_a_leak COMMAND ${CMAKE_SOURCE_DIR}/tools/wine-exec $<TARGET_FILE:panel_soak> 10 2 2 5 1024)
  set_tests_properties(panel_soak_catches_a_leak PROPERTIES TIMEOUT 300 ENVIRONMENT "WINE_TIMEOUT=290"
    PASS_REGULAR_EXPRESSION "heap bytes[^\n]*over the limit")

  if(ARCH STREQUAL "x86_64")
    # The whole-program tests' helpers serve both architectures from here: a
    # 32-bit helper would spend a second of emulation on every look.
    # A console tool that lets the whole-program tests look at our windows.
    add_executable(winprobe ${CMAKE_SOURCE_DIR}/tests/probe/winprobe.cpp)
    target_link_options(winprobe PRIVATE -municode)
    # Drags files onto a window through OLE, as another program would.
    add_executable(dragdrop ${CMAKE_SOURCE_DIR}/tests/probe/dragdrop.cpp)
    target_link_options(dragdrop PRIVATE -municode)
    target_link_libraries(dragdrop PRIVATE ole32 shell32 uuid)
    # The 32-bit programs are the ones people get, and every whole-program test
    # runs on them; the 64-bit ones get a short smoke test.
    set(E2E_TESTS ${CMAKE_SOURCE_DIR}/tests/e2e/panel_window_test.sh)
  else()
    file(GLOB E2E_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/*_test.sh)
  endif()

  # Whole-program tests: each script drives the real programs in the Wine desktop.
  foreach(script IN LISTS E2E_TESTS)
    get_filename_component(test_name ${script} NAME_WE)
    add_test(NAME e2e_${test_name} COMMAND bash ${script})
    set_tests_properties(e2e_${test_name} PROPERTIES ENVIRONMENT "DIST_DIR=${DIST_DIR}" TIMEOUT 600)
  endforeach()
  set_tests_properties(wine_tests PROPERTIES TIMEOUT 600 ENVIRONMENT "WINE_TIMEOUT=590")
endif()
