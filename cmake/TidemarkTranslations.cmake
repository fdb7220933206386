# SPDX-License-Identifier: GPL-3.0-or-later
# Interface languages. The texts are written in English in the sources; every
# translations/tidemark_<code>.ts is compiled at build time and embedded as
# :/i18n/tidemark_<code>.qm, so a new language is one new .ts file.
file(GLOB TIDEMARK_TS_FILES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/translations/tidemark_*.ts)

# `cmake --build build --target update_translations` refreshes every .ts file from all
# sources under src/ (new files included), keeping the translations already made.
add_custom_target(update_translations
  COMMAND Qt6::lupdate -recursive src -ts ${TIDEMARK_TS_FILES} -no-obsolete -locations none
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Refreshing the translation sources"
  VERBATIM)

# Embeds the compiled translations into `target` (a library every program links).
function(tidemark_embed_translations target)
  set(qm_folder ${CMAKE_CURRENT_BINARY_DIR}/i18n)
  set_source_files_properties(${TIDEMARK_TS_FILES} PROPERTIES OUTPUT_LOCATION ${qm_folder})
  qt_add_lrelease(${target} TS_FILES ${TIDEMARK_TS_FILES} QM_FILES_OUTPUT_VARIABLE qm_files
                  NO_GLOBAL_TARGET)
  qt_add_resources(${target} tidemark_translations PREFIX /i18n BASE ${qm_folder}
                   FILES ${qm_files})
endfunction()
