# SPDX-License-Identifier: GPL-3.0-or-later
# Desktop integration: the menu entry and the file types of schedule (.dts) and week
# schedule (.dtw) files, told by their magic. The programs, the help book and the icon
# (hicolor theme) are installed by their own folders.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/tidemark.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/tidemark-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tidemark.xml)

# The manual pages of the three programs and the bash completion of tdmk.
install(FILES ${PROJECT_SOURCE_DIR}/doc/man/tidemark.1 ${PROJECT_SOURCE_DIR}/doc/man/tdmk.1
              ${PROJECT_SOURCE_DIR}/doc/man/DelTdmkCfg.1
        DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${PROJECT_SOURCE_DIR}/completion/tdmk.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tdmk)
