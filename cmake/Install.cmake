# SPDX-License-Identifier: MIT
# cmake --install, laid out as Debian lays out games: the program and the word list tool in
# games/, their data (sample list, help file, themed lists) in share/games/lumo-hangman/, where the
# program looks for it relative to itself, so any prefix and a staged (DESTDIR) tree work.

set(LUMO_GAMES_DIR "games")
set(LUMO_DATA_DIR "${CMAKE_INSTALL_DATAROOTDIR}/games/lumo-hangman")
if(NOT CMAKE_INSTALL_DATAROOTDIR STREQUAL "share")
    message(FATAL_ERROR "The program finds its data in ../share/games/lumo-hangman; keep DATAROOTDIR share")
endif()

install(TARGETS lumo-hangman lumo-wordlist RUNTIME DESTINATION "${LUMO_GAMES_DIR}")
install(FILES
        "${CMAKE_CURRENT_SOURCE_DIR}/assets/help/HANGMAN.HLP"
        ${LUMO_ENGLISH_LIST_FILES}
    DESTINATION "${LUMO_DATA_DIR}")
# Each other language's lists, sample and help in a folder of its own; the translations together.
foreach(language IN LISTS LUMO_LANGUAGES)
    install(DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}/lists/${language}/" DESTINATION "${LUMO_DATA_DIR}/${language}")
    if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/assets/help/${language}/HANGMAN.HLP")
        install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/assets/help/${language}/HANGMAN.HLP"
            DESTINATION "${LUMO_DATA_DIR}/${language}")
    endif()
endforeach()
install(FILES ${LUMO_TRANSLATION_QM_FILES} DESTINATION "${LUMO_DATA_DIR}/translations")

# The menu starts the program by its full path: not every PATH has games/ (root's has not).
set(LUMO_FULL_GAMES_DIR "${CMAKE_INSTALL_PREFIX}/${LUMO_GAMES_DIR}")
configure_file("${CMAKE_CURRENT_SOURCE_DIR}/dist/org.example.LumoHangman.desktop.in"
    "${CMAKE_CURRENT_BINARY_DIR}/dist/org.example.LumoHangman.desktop" @ONLY)
install(FILES "${CMAKE_CURRENT_BINARY_DIR}/dist/org.example.LumoHangman.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/dist/org.example.LumoHangman.metainfo.xml"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")

foreach(size 16 22 24 32 48 64 128 256)
    install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/hicolor/${size}x${size}/apps/lumo-hangman.png"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/assets/icons/lumo-hangman.svg"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")

# The man pages name the project's version.
foreach(page lumo-hangman.6 lumo-wordlist.6)
    configure_file("${CMAKE_CURRENT_SOURCE_DIR}/dist/${page}.in" "${CMAKE_CURRENT_BINARY_DIR}/dist/${page}" @ONLY)
    lumo_install_man_page("${CMAKE_CURRENT_BINARY_DIR}/dist/${page}" 6)
endforeach()
foreach(language IN LISTS LUMO_LANGUAGES)
    foreach(page lumo-hangman lumo-wordlist)
        if(EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/dist/man/${language}/${page}.6")
            lumo_install_translated_man_page("${CMAKE_CURRENT_SOURCE_DIR}/dist/man/${language}/${page}.6" 6 ${language})
        endif()
    endforeach()
endforeach()

# The Debian package installs its own copyright and changelog (from debian/).
option(LUMO_INSTALL_DOCS "Install the licence and the changelog in share/doc" ON)
if(LUMO_INSTALL_DOCS)
    install(FILES "${CMAKE_CURRENT_SOURCE_DIR}/LICENSE"
        DESTINATION "${CMAKE_INSTALL_DATAROOTDIR}/doc/lumo-hangman")
    lumo_install_compressed("${CMAKE_CURRENT_SOURCE_DIR}/debian/changelog" changelog
        "${CMAKE_INSTALL_DATAROOTDIR}/doc/lumo-hangman")
endif()
