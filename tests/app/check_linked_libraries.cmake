# SPDX-License-Identifier: GPL-3.0-or-later
# cmake -DPROGRAM=<file> -DFORBIDDEN=<name;name...> -P check_linked_libraries.cmake
# Fails when the program names one of the FORBIDDEN shared libraries among those it needs:
# the libraries of feature modules load with the module, not at start-up.
execute_process(COMMAND readelf --dynamic ${PROGRAM} OUTPUT_VARIABLE dynamic RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "readelf could not read ${PROGRAM}")
endif()
foreach(library IN LISTS FORBIDDEN)
  if(dynamic MATCHES "NEEDED\\)[^\n]*\\[${library}")
    message(FATAL_ERROR "${PROGRAM} is linked with ${library}")
  endif()
endforeach()
