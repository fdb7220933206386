# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the menu entry, the software centre's description (AppStream, under
# the menu entry's id) and the file types of schedule (.dts) and week schedule (.dtw) files,
# told by their magic. The programs, the help book and the icon (hicolor theme) are installed
# by their own folders.
set(TIDEMARK_APP_ID org.orbelin.tidemark)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${TIDEMARK_APP_ID}.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/${TIDEMARK_APP_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/tidemark-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tidemark.xml)

# The manual pages of the three programs and the bash completion of tdmk.
install(FILES ${PROJECT_SOURCE_DIR}/doc/man/tidemark.1 ${PROJECT_SOURCE_DIR}/doc/man/tdmk.1
              ${PROJECT_SOURCE_DIR}/doc/man/DelTdmkCfg.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/completion/tdmk.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tdmk)
# The lower-case commands a Debian user types, beside the programs' own names.
foreach(link IN ITEMS "tidemark:Tidemark" "tidemark-remove-settings:DelTdmkCfg")
  string(REPLACE ":" ";" link ${link})
  list(GET link 0 command)
  list(GET link 1 program)
  # The prefix is read at install time: `cmake --install --prefix` moves the links too.
  set(path "\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${command}")
  install(CODE "file(CREATE_LINK ${program} \"${path}\" SYMBOLIC)
                message(STATUS \"Installing: ${path}\")")
endforeach()
