// SPDX-License-Identifier: MIT
#pragma once

// Started from the desktop menu (a first argument "--from-menu", which is then taken away), the
// program works in MenuStartFolder, made when missing; where it cannot be made, or from a
// terminal, in the folder it was started in. Before the QApplication sees the arguments.
void EnterMenuStartFolder(int& argc, char** argv);
// What the program does between creating its QApplication and running the event loop: names,
// the translation into the desktop's language, icon, font substitutes and the quit rule, then the
// title window. The start-up benchmark runs the
// same steps, so what it measures is what a user waits for.
void StartProgram();
// The faces the windows' classic font names stand for; the tests that measure captions use them too.
void UseProgramFonts();
// The program's names: the one screen readers announce it by, and its desktop entry.
void NameProgram();
// Connects the windows to the routines below them: the game window and the word list editor show
// what the list routines change, and the game window's activations and close box run the
// program's life cycle. The program and the tests of its windows call it.
void ConnectProgramWindows();
// The game window's life cycle (app/GameCommands.cpp).
void InstallGameLifeCycle();
// The program's own clean-up after the event loop has ended.
void EndProgramWindows();
