// SPDX-License-Identifier: MIT
#pragma once

#include "app/HelpFile.h"

#include <QStringList>
#include <QWidget>

class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QUrl;

// The program's help viewer, standing in for the platform's help engine. It is not a window of
// the program: showing or closing it never counts as an activation of a program window.
//
// It takes a help file, a command and a context number: command 1 shows the topic of the context
// number, 3 the contents topic, 261 (a keyword search with no keyword) the index. A help file
// named without a folder is looked up by FindHelpFile's rule. Problems are shown in the viewer
// itself, but for a file larger than HelpFileLimit: that one is said in a message box naming the
// file, and the viewer is not shown.
class HelpViewer : public QWidget {
    Q_OBJECT

public:
    HelpViewer();

    // The one viewer, created on first use.
    static HelpViewer& Shared();
    // The viewer if it exists, without creating it.
    static HelpViewer* SharedIfAny();
    static void DestroyShared();

    void Run(const QString& helpFile, int command, int context);

    // What is shown: a topic's id, "index", "found:<row>" for the topics of an index entry, or an
    // empty text for a problem page.
    QString CurrentPage() const { return Current; }
    QString LoadedFile() const { return FilePath; }
    const HelpFile& Help() const { return Loaded; }

    void ShowTopic(const QString& id);
    void ShowIndex(const QString& keyword);
    // Opens the index entry selected in the keyword list.
    void DisplaySelectedKeyword();
    void DisplayKeyword(int row);
    void Back();

    QPushButton* ContentsButton = nullptr;
    QPushButton* IndexButton = nullptr;
    QPushButton* BackButton = nullptr;
    QWidget* IndexPage = nullptr; // the keyword box and list, shown in place of the topic
    QTextBrowser* TopicView = nullptr;
    QLineEdit* KeywordBox = nullptr;
    QListWidget* KeywordList = nullptr;
    QPushButton* DisplayButton = nullptr;

private:
    enum class LoadResult { Loaded, Unreadable, TooLarge };
    LoadResult LoadFile(const QString& path);
    void ShowProblem(const QString& text);
    void ShowHtml(const QString& html);
    void Visit(const QString& page);
    void FollowLink(const QUrl& url);
    void SelectKeywordStartingWith(const QString& text);
    void PlaceOnScreen();

    HelpFile Loaded;
    QString FilePath;
    QString Current;
    QStringList History; // pages visited before the current one
    bool Placed = false;
};

// Where a help file named without a folder is found: the program's folder, the current folder,
// then "lumo-hangman" in each data folder (XDG_DATA_DIRS), in that order; in each, the exact name
// first and then the same name in other letter case. A name with a folder is taken as it is.
// Returns an empty text when nothing is found.
QString FindHelpFile(const QString& name);

// The handler the program registers as its help viewer.
void ShowHelpViewer(const QString& helpFile, int command, int context);
