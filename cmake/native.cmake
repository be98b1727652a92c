# Native Linux build: the portable logic and its unit tests, under
# AddressSanitizer and UndefinedBehaviorSanitizer.
set(SANITIZE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
add_compile_options(${SANITIZE})
add_link_options(${SANITIZE})

tessaro_library(tessaro_common "${COMMON_SRC}")
tessaro_library(tessaro_panel "${PANEL_SRC}" tessaro_common)
tessaro_library(tessaro_config "${CONFIG_SRC}" tessaro_common)

find_package(GTest REQUIRED)
enable_testing()

file(GLOB_RECURSE UNIT_TEST_SRC CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/*.cpp)
list(FILTER UNIT_TEST_SRC EXCLUDE REGEX "/tests/(wine|e2e|probe|soak)/")
add_executable(unit_tests ${UNIT_TEST_SRC})
target_compile_definitions(unit_tests PRIVATE TESSARO_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
target_link_libraries(unit_tests PRIVATE tessaro_panel tessaro_config tessaro_common GTest::gtest_main GTest::gmock)
add_test(NAME unit_tests COMMAND unit_tests)
