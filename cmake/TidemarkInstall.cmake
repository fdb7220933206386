# Desktop integration: the menu entry and the file types of schedule (.dts) and week
# schedule (.dtw) files, told by their magic. The programs, the help book and the icon
# (hicolor theme) are installed by their own folders.
install(FILES ${PROJECT_SOURCE_DIR}/desktop/tidemark.desktop
        DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/desktop/tidemark-mime.xml
        DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages RENAME tidemark.xml)
