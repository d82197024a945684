// SPDX-License-Identifier: MIT
#include "app/ProgramStart.h"

#include "app/HMTitlePage.h"
#include "app/HelpViewer.h"
#include "app/Translations.h"
#include "core/InterfaceLanguage.h"
#include "core/ProgramFiles.h"
#include "editors/DatabaseEditor.h"
#include "game/Hangman.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "platform/RealDialogs.h"
#include "wordlist/Hangman1.h"

#include <QApplication>
#include <QDir>
#include <QFont>

#include <cstring>

namespace {

// Passes what the list routines change on to the windows that show it, loading them on first use
// as their controls always hold the open list.
class WindowWatcher final : public Hangman1::ListWatcher {
public:
    void BoardReset() override { Form<Hangman>().ShowIdleBoard(); }
    void ListOpened(const QString& path, std::vector<ListItem> items) override
    {
        Form<DatabaseEditor>().ShowOpenedList(path, std::move(items));
        Form<Hangman>().ShowOpenedList(path);
    }
};

} // namespace

void EnterMenuStartFolder(int& argc, char** argv)
{
    if (argc < 2 || std::strcmp(argv[1], "--from-menu") != 0)
        return;
    for (int i = 1; i < argc; ++i)
        argv[i] = argv[i + 1]; // argv[argc] is the null pointer, which moves down with the rest
    --argc;
    const QString folder = MenuStartFolder(qgetenv("XDG_DATA_HOME"), qgetenv("HOME"));
    if (!folder.isEmpty() && QDir().mkpath(folder))
        QDir::setCurrent(folder);
}

void ConnectProgramWindows()
{
    static WindowWatcher watcher;
    Hangman1::SetListWatcher(&watcher);
    InstallGameLifeCycle();
}

void NameProgram()
{
    // Screen readers announce the program by its application name. The settings store names
    // "Hangman" itself, so this changes no file.
    QApplication::setApplicationName(QStringLiteral("Lumo Hangman"));
    QApplication::setDesktopFileName(QStringLiteral("org.example.LumoHangman"));
}

void UseProgramFonts()
{
    // The windows ask for the classic "MS Sans Serif", which fontconfig maps to a much wider face;
    // Liberation Sans (Arial's metrics) keeps captions within the boxes laid out for them.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
}

void StartProgram()
{
    NameProgram();
    InstallTranslations(InterfaceLanguage());
    UseProgramFonts();
    // The title window hides before the game window shows; the program ends only through the
    // game window's Exit or close box.
    QApplication::setQuitOnLastWindowClosed(false);
    InstallDialogService(std::make_unique<RealDialogs>());
    ConnectProgramWindows();
    RealDialogs::SetHelpHandler(ShowHelpViewer);

    Form<HMTitlePage>().ShowModeless();
}

void EndProgramWindows()
{
    HelpViewer::DestroyShared();
    FormRegistry::DestroyAll();
}
