# Fuzzing build (clang with TESSARO_FUZZ=ON): the portable logic and one
# libFuzzer program per fuzz/*_fuzz.cpp, under AddressSanitizer and
# UndefinedBehaviorSanitizer. The test doubles give the targets an in-memory
# key tree and a headless GUI.
set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${SANITIZE} -fsanitize=fuzzer-no-link)
add_link_options(${SANITIZE})

tessaro_library(tessaro_common "${COMMON_SRC}")
tessaro_library(tessaro_panel "${PANEL_SRC}" tessaro_common)
tessaro_library(tessaro_config "${CONFIG_SRC}" tessaro_common)

find_package(GTest REQUIRED)
file(GLOB DOUBLES_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/doubles/*.cpp)
add_library(fuzz_doubles STATIC ${DOUBLES_SRC})
target_compile_definitions(fuzz_doubles PUBLIC TESSARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(fuzz_doubles PUBLIC tessaro_panel tessaro_config tessaro_common GTest::gtest)

file(GLOB FUZZ_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*_fuzz.cpp)
foreach(src IN LISTS FUZZ_SRC)
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE fuzz_doubles)
endforeach()
