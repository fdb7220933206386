# SPDX-License-Identifier: GPL-3.0-or-later
# tidemark_add_module(<name> SOURCES <files...> LIBS <targets...> [TEST_ONLY])
#   A feature module (see src/platform/feature_module.h): a shared object loaded on first
#   use, written to the build tree's module folder and installed into <libdir>/tidemark.
#   Programs and tests that load modules depend on tdmk_modules, so all are built first.
#   TEST_ONLY modules are neither installed nor part of tdmk_modules.
set(TIDEMARK_MODULE_DIR ${CMAKE_BINARY_DIR}/modules)
file(RELATIVE_PATH TIDEMARK_INSTALLED_MODULE_DIR_FROM_BIN ${CMAKE_INSTALL_FULL_BINDIR}
     ${CMAKE_INSTALL_FULL_LIBDIR}/tidemark)
# Static libraries end up inside modules too.
set(CMAKE_POSITION_INDEPENDENT_CODE ON)
add_custom_target(tdmk_modules)

function(tidemark_add_module name)
  cmake_parse_arguments(ARG "TEST_ONLY" "" "SOURCES;LIBS" ${ARGN})
  add_library(${name} MODULE ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${TIDEMARK_MODULE_DIR}
                                           CXX_VISIBILITY_PRESET hidden
                                           VISIBILITY_INLINES_HIDDEN ON)
  # A module's undefined symbol is a link error here, not a failed load at run time.
  # Our static libraries inside are the module's own: only the entry is exported.
  target_link_options(${name} PRIVATE -Wl,--no-undefined -Wl,--exclude-libs,ALL)
  # A module that calls libc only through Qt still names libc among its needs, as every
  # shared object should (the linker would otherwise drop it).
  target_link_libraries(${name} PRIVATE -Wl,--no-as-needed c)
  if(NOT ARG_TEST_ONLY)
    install(TARGETS ${name} LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}/tidemark)
    add_dependencies(tdmk_modules ${name})
  endif()
endfunction()
