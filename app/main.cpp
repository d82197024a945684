#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    StartProgram();
    const int result = app.exec();
    EndProgramWindows();
    return result;
}
