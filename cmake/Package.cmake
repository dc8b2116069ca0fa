# The Debian package: cpack -G DEB in a build folder (scripts/package.sh makes a clean one) writes
# nifelt_<version>-1_<architecture>.deb with what `cmake --install` installs, below /usr.
# Its dependencies are the shared libraries of the programs (dpkg-shlibdeps) and the fonts and Qt
# plugins the program loads at run time.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME nifelt)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "Nifelt")
set(CPACK_PACKAGE_CONTACT "Nifelt <nifelt@nifelt.dk>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Danish quiz game on a noughts-and-crosses board")
# The long description: lines under 80 characters, as a terminal shows them.
set(CPACK_PACKAGE_DESCRIPTION "Nifelt is a Danish quiz game for one host and two contestants. Nine persons
sit in a 3 x 3 board; a contestant picks a person, the person answers a
question, and the contestant judges whether the answer is right. Three in a
row wins the round.

The host runs the game from a control panel; the board window shows it to the
room, for example on a projector. Quizzes are written inside the program or in
a spreadsheet, and nifelt-quiz shows, checks, exports and imports quiz files.")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Nifelt <nifelt@nifelt.dk>")
# Debian keeps the programs of the section "games" in /usr/games; Nifelt's are in /usr/bin, where a
# desktop program's are, so its section is "misc" (the desktop menu still lists it among the games).
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://www.nifelt.dk")
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Loaded at run time, so dpkg-shlibdeps cannot see them: the windows' font (Tahoma's stand-in,
# DejaVu Sans where it is missing) and the Danish texts of Qt's own dialogs.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-wine, fonts-dejavu-core, qt6-translations-l10n")
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)

include(CPack)
