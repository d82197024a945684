// SPDX-License-Identifier: MIT
#include "app/ProgramStart.h"

#include <QApplication>

// Handles the menu argument before QApplication reads argv, and destroys the windows before it
// ends.
int main(int argc, char* argv[])
{
    EnterMenuStartFolder(argc, argv);
    QApplication app(argc, argv);
    StartProgram();
    const int result = app.exec();
    EndProgramWindows();
    return result;
}
