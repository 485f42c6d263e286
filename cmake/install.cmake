# cmake --install puts a game that runs from its prefix: the program, its assets and sounds, a desktop entry and
# an icon.
install(TARGETS emberfrost RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/assets/ DESTINATION ${CMAKE_INSTALL_DATADIR}/emberfrost/assets)
install(DIRECTORY ${PROJECT_BINARY_DIR}/rendered/ DESTINATION ${CMAKE_INSTALL_DATADIR}/emberfrost/rendered
    PATTERN "*.stamp" EXCLUDE)
install(FILES ${PROJECT_SOURCE_DIR}/dist/emberfrost.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${PROJECT_SOURCE_DIR}/assets/icon.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps
    RENAME emberfrost.svg)
