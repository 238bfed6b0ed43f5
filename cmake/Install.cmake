include(GNUInstallDirs)

# Pictures, texts, fonts and layouts are inside the program.
install(TARGETS quillmere)
install(FILES assets/quillmere.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES assets/quillmere.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
