# SPDX-License-Identifier: GPL-3.0-or-later
# tidemark_add_gtest(<name> SOURCES <files...> LIBS <targets...>)
#   A GoogleTest executable for the layers without widgets.
# tidemark_add_qtest(<name> SOURCES <files...> LIBS <targets...>)
#   A QtTest executable; runs on the offscreen platform with a short watchdog so a
#   stray modal dialog fails the test instead of hanging it, in the Japanese interface
#   until the test chooses another language.
# Tests and the programs they run keep their settings in the build folder, never in the
# user's own.
set(TIDEMARK_TEST_ENV
    QT_QPA_PLATFORM=offscreen
    XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config
    QTEST_FUNCTION_TIMEOUT=60000
    ASAN_OPTIONS=detect_leaks=0
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)

function(tidemark_add_gtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gtest_main)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TIDEMARK_TEST_ENV}" TIMEOUT 300)
endfunction()

function(tidemark_add_qtest name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} tdmk_test_japanese Qt6::Test)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${TIDEMARK_TEST_ENV}" TIMEOUT 300)
endfunction()
