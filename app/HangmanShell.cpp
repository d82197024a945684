#include "game/Hangman.h"

#include "platform/RecordFile.h"
#include "wordlist/Hangman1.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

using namespace Hangman1;

void Hangman::FormActivate()
{
    DatabaseLabel->setText(WordListPath);
    if (!WordListPath.isEmpty())
        StartNewGame();
    else
        BeginGameMenu->setEnabled(false);
}

void Hangman::FormDeactivate() {}

void Hangman::FormKeyPress(QKeyEvent*) {}

void Hangman::closeEvent(QCloseEvent* event)
{
    RecordFile::CloseAll();
    event->accept();
    QApplication::quit();
}
