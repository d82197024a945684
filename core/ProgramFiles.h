#pragma once

#include <QString>

// The files delivered beside the program.

// The folder of the running executable.
QString ProgramFolder();
// The application's help file: HANGMAN.HLP in the program's folder.
QString ApplicationHelpFile();
// The sample word list, "words.dat" in lower case, in the program's folder.
QString SampleListPath();

// The help file named without a folder, for the help viewer to look up by its own rule.
inline const QString HelpFileName = QStringLiteral("HANGMAN.HLP");
