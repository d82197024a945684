# cpack -G DEB: a Debian package of what cmake --install puts in place, under /usr. Its library
# dependencies come from dpkg-shlibdeps (dpkg-dev); the file list is the install rules'.

set(CPACK_PACKAGE_NAME "lumo-hangman")
set(CPACK_PACKAGE_VENDOR "Lumo Softworks")
set(CPACK_PACKAGE_CONTACT "Lumo Softworks <packages@lumo-hangman.example>")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION "games")
set(CPACK_DEBIAN_PACKAGE_PRIORITY "optional")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://lumo-hangman.example")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Beside what dpkg-shlibdeps finds: the windows' captions are laid out for Liberation Sans.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation")
# Qt's Wayland platform: without it a Wayland desktop runs the game through Xwayland.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
# The first line is the synopsis; CPack starts each further line with the space Debian wants.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[hangman word-guessing game with word list editors
Guess the hidden word one letter at a time by clicking the letter keys or
typing; every miss adds a part to the gallows, and the tenth miss loses.
After each game the word is shown with its definition, which also serves as
a hint with the word blanked out.
.
Word lists are kept in the game: a word list editor, a window that transfers
words between two lists, and the command-line tool lumo-wordlist, which lists,
imports, exports and checks lists. A sample list comes with the game.]=])

include(CPack)
