// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

// The files delivered with the program.

// The folder of the running executable.
QString ProgramFolder();
// The folder of the program's data (help file, sample list, themed lists): the program's own
// folder in a build, where they sit beside it; installed, share/games/lumo-hangman beside the
// games/ folder the program is in (/usr/games -> /usr/share/games/lumo-hangman).
QString DataFolder();
QString DataFolderFor(const QString& programFolder);
// The folder of the interface language's lists, sample and help, `language` in the data folder
// (data/fr); the data folder itself for English or a language whose folder is missing.
QString LanguageFolder();
QString LanguageFolderFor(const QString& dataFolder, const QString& language);
// The application's help file: HANGMAN.HLP in the language folder, else in the data folder.
QString ApplicationHelpFile();
// The sample word list, "words.dat" in lower case, in the language folder.
QString SampleListPath();
// The user's own copy of the sample list, $XDG_DATA_HOME/lumo-hangman/words.dat (under another
// interface language, $XDG_DATA_HOME/lumo-hangman/<language>/words.dat).
QString SampleCopyPath();
// The sample list to open: the one in the program's folder when this user may change it;
// otherwise (an installed game) the user's own copy in the data folder,
// $XDG_DATA_HOME/lumo-hangman/words.dat, made from it the first time and kept after that. The
// program's own file when no copy can be made.
QString SampleListToOpen();

// The records of play, $XDG_DATA_HOME/lumo-hangman/records.json (by default
// ~/.local/share/lumo-hangman/records.json), one file for every player of this user.
QString RecordsFilePath();

// Where a start from the desktop menu works: $XDG_DATA_HOME/lumo-hangman, or
// ~/.local/share/lumo-hangman when that is unset, empty or relative (desktops ignore a relative
// one); empty without either. The word list editors leave their backups there, not in the home
// folder the menu would start in.
QString MenuStartFolder(const QByteArray& xdgDataHome, const QByteArray& home);

// The help file named without a folder, for the help viewer to look up by its own rule.
inline const QString HelpFileName = QStringLiteral("HANGMAN.HLP");
