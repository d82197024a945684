#include "game/Hangman.h"
#include "platform/FormRegistry.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Hangman"));
    QApplication::setApplicationDisplayName(QStringLiteral("Lumo Hangman"));
    QApplication::setQuitOnLastWindowClosed(false);
    Form<Hangman>().ShowModeless();
    const int result = app.exec();
    FormRegistry::DestroyAll();
    return result;
}
