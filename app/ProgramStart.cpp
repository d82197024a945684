#include "app/ProgramStart.h"

#include "app/HMTitlePage.h"
#include "app/HelpViewer.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/RealDialogs.h"

#include <QApplication>
#include <QFont>

void StartProgram()
{
    QApplication::setApplicationName(QStringLiteral("Hangman"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.LumoHangman"));
    QApplication::setWindowIcon(FormLook::ProgramIcon());
    // The windows ask for the classic "MS Sans Serif", which fontconfig maps to a much wider face;
    // Liberation Sans (Arial's metrics) keeps captions within the boxes laid out for them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    // The title window hides before the game window shows; the program ends only through the
    // game window's Exit or close box.
    QApplication::setQuitOnLastWindowClosed(false);
    RealDialogs::SetHelpHandler(ShowHelpViewer);

    Form<HMTitlePage>().ShowModeless();
}

void EndProgramWindows()
{
    HelpViewer::DestroyShared();
    FormRegistry::DestroyAll();
}
