#pragma once

#include <QString>

// The files delivered beside the program.

// The folder of the running executable.
QString ProgramFolder();
// The application's help file: HANGMAN.HLP in the program's folder.
QString ApplicationHelpFile();
// The sample word list, "words.dat" in lower case, in the program's folder.
QString SampleListPath();
// The sample list to open: the one in the program's folder when this user may change it;
// otherwise (an installed game) the user's own copy in the data folder,
// $XDG_DATA_HOME/lumo-hangman/words.dat, made from it the first time and kept after that. The
// program's own file when no copy can be made.
QString SampleListToOpen();

// The help file named without a folder, for the help viewer to look up by its own rule.
inline const QString HelpFileName = QStringLiteral("HANGMAN.HLP");
