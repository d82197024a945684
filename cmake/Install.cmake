# cmake --install: the program, its sample list and its help file in one folder, a launcher on the
# PATH, and the desktop entry, AppStream metadata and icons where desktops look for them.

set(LUMO_PROGRAM_DIR "${CMAKE_INSTALL_LIBDIR}/lumo-hangman")
# Games' commands go in games/ beside bin/ (Debian's rule; both are on a user's PATH there).
set(LUMO_LAUNCHER_DIR "games")

install(TARGETS lumo-hangman RUNTIME DESTINATION "${LUMO_PROGRAM_DIR}")
install(FILES
        "${CMAKE_CURRENT_SOURCE_DIR}/assets/words.dat"
        "${CMAKE_CURRENT_SOURCE_DIR}/assets/help/HANGMAN.HLP"
    DESTINATION "${LUMO_PROGRAM_DIR}")

# The launcher finds the program relative to itself, so a staged (DESTDIR) or moved tree works.
file(RELATIVE_PATH LAUNCHER_TO_PROGRAM
    "${CMAKE_INSTALL_PREFIX}/${LUMO_LAUNCHER_DIR}" "${CMAKE_INSTALL_FULL_LIBDIR}/lumo-hangman")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/dist/lumo-hangman.in"
    "${CMAKE_CURRENT_BINARY_DIR}/launcher/lumo-hangman" @ONLY)
install(PROGRAMS "${CMAKE_CURRENT_BINARY_DIR}/launcher/lumo-hangman"
    DESTINATION "${LUMO_LAUNCHER_DIR}")

install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/dist/org.example.LumoHangman.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/dist/org.example.LumoHangman.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size 16 22 24 32 48 64 128 256)
    install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/lumo-hangman.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/lumo-hangman.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

lumo_install_man_page("${CMAKE_CURRENT_SOURCE_DIR}/dist/lumo-hangman.6" 6)
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/dist/copyright"
    DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/lumo-hangman")
lumo_install_compressed("${CMAKE_CURRENT_SOURCE_DIR}/dist/changelog" changelog
    "${CMAKE_INSTALL_DATAROOTDIR}/doc/lumo-hangman")
