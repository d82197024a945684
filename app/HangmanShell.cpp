#include "game/Hangman.h"

#include "game/LetterKey.h"

#include "platform/RecordFile.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>

using namespace Hangman1;

void Hangman::FormActivate()
{
    SetPersistentDrawing(false);
    DatabaseLabel->setText(WordListPath);
    if (!WordListPath.isEmpty())
        StartNewGame();
    else
        BeginGameMenu->setEnabled(false);
}

void Hangman::FormDeactivate() { SetPersistentDrawing(true); }

void Hangman::FormKeyPress(QKeyEvent* event)
{
    const int code = event->text().isEmpty() ? 0 : event->text().at(0).unicode();
    int index = -1;
    if (code >= 'A' && code <= 'Z')
        index = code - 'A';
    else if (code >= 'a' && code <= 'z')
        index = code - 'a';
    if (index >= 0 && Label1[index]->isEnabled())
        Label1_Click(index);
}

void Hangman::closeEvent(QCloseEvent* event)
{
    RecordFile::CloseAll();
    event->accept();
    QApplication::quit();
}
