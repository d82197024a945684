// SPDX-License-Identifier: MIT
#include "app/HelpViewer.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "platform/FormLook.h"
#include "platform/WindowAccessibility.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Finds a help file, parses it and shows its topics and keyword index in one shared window.
// ShowHelpViewer hands a request to Run, which loads the file and picks the first page; links,
// buttons and the keyword list lead on from there. Every page passes through Visit, which keeps
// Current and History for Back, and is then drawn by ShowHtml in the text view or by ShowIndex as
// the keyword page. Topics and index rows are looked up in what LoadFile has filled, so loading
// comes first. The slot is a QPointer and turns null when the viewer is deleted.
QPointer<HelpViewer>& SharedSlot()
{
    static QPointer<HelpViewer> viewer;
    return viewer;
}

// Both share Current and History with plain topic ids, and Back tells them apart by these texts:
// "found:4" stands for the topics of row 4 in the keyword list.
const QString IndexPageId = QStringLiteral("index");
const QString FoundPrefix = QStringLiteral("found:");

// Tries the exact spelling first, so a name in other letter case is taken only when the exact one
// is missing. Gives an empty text when nothing matches.
QString FindIn(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    // QDir takes an empty path for the current folder, so without the first test an unset folder
    // would be searched there.
    if (folder.isEmpty() || !dir.exists())
        return {};
    if (QFileInfo(dir.filePath(name)).isFile())
        return dir.filePath(name);
    for (const QString& entry : dir.entryList(QDir::Files | QDir::Readable)) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

} // namespace

QString FindHelpFile(const QString& name)
{
    if (name.contains(QLatin1Char('/')))
        return QFileInfo(name).isFile() ? name : QString();
    // The first hit wins, so a file in the language folder hides one of the same name in the data
    // folder.
    QStringList folders{LanguageFolder(), DataFolder(), QDir::currentPath()};
    for (const QString& data : QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        folders << QDir(data).filePath(QStringLiteral("lumo-hangman"));
    for (const QString& folder : folders) {
        QString found = FindIn(folder, name);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void ShowHelpViewer(const QString& helpFile, int command, int context)
{
    HelpViewer::Shared().Run(helpFile, command, context);
}

// Makes a new viewer if the last one was deleted, as the slot is then null. The reference holds
// until DestroyShared.
HelpViewer& HelpViewer::Shared()
{
    if (!SharedSlot())
        SharedSlot() = new HelpViewer;
    return *SharedSlot();
}

HelpViewer* HelpViewer::SharedIfAny() { return SharedSlot().data(); }

// Deleting null does nothing, so this also works when help was never opened. Call it while the
// QApplication still exists, as widgets must go before it.
void HelpViewer::DestroyShared() { delete SharedSlot().data(); }

HelpViewer::HelpViewer() : QWidget(nullptr, Qt::Window)
{
    InstallWindowAccessibility();
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(HelpViewer::tr("Lumo Hangman Help"));
    setWindowIcon(FormLook::ProgramIcon());

    // The widgets made here without a parent get one when their layout is attached to the viewer
    // or to IndexPage, and are deleted with it.
    ContentsButton = new QPushButton(HelpViewer::tr("&Contents"));
    IndexButton = new QPushButton(HelpViewer::tr("&Index"));
    BackButton = new QPushButton(HelpViewer::tr("&Back"));
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ContentsButton);
    buttons->addWidget(IndexButton);
    buttons->addWidget(BackButton);
    buttons->addStretch();

    TopicView = new QTextBrowser;
    TopicView->setObjectName(QStringLiteral("TopicView"));
    // The browser only reports a clicked link. FollowLink opens the topic instead, so that the
    // step enters History.
    TopicView->setOpenLinks(false);
    TopicView->setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    // A default style sheet applies only to HTML set after it, so it comes before the first
    // setHtml.
    TopicView->document()->setDefaultStyleSheet(
        QStringLiteral("h2 { color: #1f3b73; } h3 { color: #1f3b73; margin-top: 12px; }"));

    IndexPage = new QWidget;
    auto* indexLayout = new QVBoxLayout(IndexPage);
    indexLayout->addWidget(
        new QLabel(HelpViewer::tr("&Type the first few letters of the word you're looking for:")));
    KeywordBox = new QLineEdit;
    KeywordBox->setObjectName(QStringLiteral("KeywordBox"));
    indexLayout->addWidget(KeywordBox);
    indexLayout->addWidget(
        new QLabel(HelpViewer::tr("Click the index entry you want, and then click Display.")));
    KeywordList = new QListWidget;
    KeywordList->setObjectName(QStringLiteral("KeywordList"));
    indexLayout->addWidget(KeywordList);
    DisplayButton = new QPushButton(HelpViewer::tr("&Display"));
    auto* displayRow = new QHBoxLayout;
    displayRow->addStretch();
    displayRow->addWidget(DisplayButton);
    indexLayout->addLayout(displayRow);
    // Item 0 is the label, added before the box existed. With the box as its buddy, the label's
    // Alt+T moves the keyboard there.
    static_cast<QLabel*>(indexLayout->itemAt(0)->widget())->setBuddy(KeywordBox);

    // The two pages take turns in the layout. A stacked widget would be announced as a nameless
    // "layered pane" each time the reader moves into the topic.
    IndexPage->hide();
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(TopicView);
    layout->addWidget(IndexPage);

    connect(ContentsButton, &QPushButton::clicked, this, [this] { ShowTopic(QStringLiteral("contents")); });
    connect(IndexButton, &QPushButton::clicked, this, [this] { ShowIndex(QString()); });
    connect(BackButton, &QPushButton::clicked, this, &HelpViewer::Back);
    connect(TopicView, &QTextBrowser::anchorClicked, this, &HelpViewer::FollowLink);
    // textEdited is sent for typing but not for setText, so filling the box in ShowIndex does not
    // select an entry a second time.
    connect(KeywordBox, &QLineEdit::textEdited, this, &HelpViewer::SelectKeywordStartingWith);
    connect(KeywordBox, &QLineEdit::returnPressed, this, &HelpViewer::DisplaySelectedKeyword);
    connect(KeywordList, &QListWidget::itemActivated, this, &HelpViewer::DisplaySelectedKeyword);
    connect(DisplayButton, &QPushButton::clicked, this, &HelpViewer::DisplaySelectedKeyword);
    BackButton->setEnabled(false);
    // Escape closes the viewer as its close box does; the program's windows behind it stay.
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Closing hides the widget without deleting it, so the next Run finds the same viewer where
    // the reader left it.
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    TopicView->setAccessibleName(QStringLiteral("Topic"));
    KeywordList->setAccessibleName(HelpViewer::tr("Index entries"));
}

// Loads the file, chooses the first page and then shows the window. With HelpCommand::Context and
// context 12 it opens topic "12"; a command other than Context and PartialKey opens the contents.
void HelpViewer::Run(const QString& helpFile, int command, int context)
{
    // Cleared before a page is shown: Visit would otherwise push the old Current, and Back would
    // look for a page of the earlier file in the new one.
    History.clear();
    Current.clear();
    const QString path = FindHelpFile(helpFile);
    if (path.isEmpty()) {
        FilePath.clear();
        Loaded = HelpFile();
        ShowProblem(HelpViewer::tr("The help file \"%1\" could not be found. It is installed in "
                                   "the same folder as Lumo Hangman.")
                        .arg(helpFile));
    } else if (const LoadResult result = LoadFile(path); result == LoadResult::TooLarge) {
        // Nothing of a file shown before stays behind, should the viewer be shown again.
        FilePath.clear();
        Loaded = HelpFile();
        KeywordList->clear();
        ShowProblem(QString());
        Dialogs().MessageBox(HelpViewer::tr("The help file \"%1\" is larger than %2 KB: it is not a help "
                                            "file of Lumo Hangman, and is not read.")
                                 .arg(path)
                                 .arg(HelpFileLimit / 1024));
        return;
    } else if (result == LoadResult::Unreadable) {
        ShowProblem(HelpViewer::tr("The help file \"%1\" could not be read.").arg(path));
    } else if (command == HelpCommand::Context) {
        ShowTopic(QString::number(context));
    } else if (command == HelpCommand::PartialKey) {
        ShowIndex(QString());
    } else {
        ShowTopic(QStringLiteral("contents"));
    }
    // Size and place are set for the first showing only, so later ones keep what the reader has
    // chosen.
    if (!Placed) {
        PlaceOnScreen();
        Placed = true;
    }
    show();
    raise();
    activateWindow();
    // The reader starts in the text, where the arrow keys read it line by line.
    if (TopicView->isVisibleTo(this))
        TopicView->setFocus();
}

void HelpViewer::PlaceOnScreen()
{
    // Beside the program's windows, which open at the left, and whole on small screens.
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    const QRect area = screen->availableGeometry();
    // On a free area of 1920 by 1080 at 0,0 the window is 560 by 500 at x = 1919 - 560 - 20 =
    // 1339, y = 30. On one of 480 by 480 it shrinks to 440 by 400 at x = 19.
    const QSize size(std::min(560, area.width() - 40), std::min(500, area.height() - 80));
    resize(size);
    move(std::max(area.left(), area.right() - size.width() - 20), area.top() + 30);
}

// The fields change only after the size check, so a file that fails to open or is too large leaves
// them as they were.
HelpViewer::LoadResult HelpViewer::LoadFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return LoadResult::Unreadable;
    // One byte past the limit tells a file too large without reading the rest of it.
    const QByteArray bytes = file.read(HelpFileLimit + 1);
    if (bytes.size() > HelpFileLimit)
        return LoadResult::TooLarge;
    Loaded = HelpFile::Parse(QString::fromUtf8(bytes));
    FilePath = path;
    KeywordList->clear();
    for (const HelpIndexEntry& entry : Loaded.Index()) {
        // Giving the list as parent appends the item and makes the list its owner. The topic ids
        // travel with the item, so DisplayKeyword needs only a row.
        auto* item = new QListWidgetItem(entry.Keyword, KeywordList);
        item->setData(Qt::UserRole, entry.TopicIds);
    }
    return LoadResult::Loaded;
}

// The topic is looked up before Visit, so an unknown id never enters the history; the problem page
// takes its place.
void HelpViewer::ShowTopic(const QString& id)
{
    const HelpTopic* topic = Loaded.Topic(id);
    if (!topic) {
        ShowProblem(
            HelpViewer::tr("This help file has no topic %1. Try the <a href=\"topic:contents\">contents</a>.")
                .arg(id.toHtmlEscaped()));
        return;
    }
    Visit(id);
    ShowHtml(TopicToHtml(*topic));
}

void HelpViewer::ShowIndex(const QString& keyword)
{
    Visit(IndexPageId);
    // The order is for screen readers. A list announces its current entry as focused even when
    // it has no focus, so the entry is chosen first and the keyboard's move to the box is the
    // last thing heard; the keyboard moves before the page it leaves is hidden, and before the
    // box is filled, which would otherwise count as the box's first news.
    IndexPage->show();
    SelectKeywordStartingWith(keyword);
    KeywordBox->setFocus();
    TopicView->hide();
    KeywordBox->setText(keyword);
}

void HelpViewer::DisplaySelectedKeyword()
{
    if (KeywordList->currentRow() >= 0)
        DisplayKeyword(KeywordList->currentRow());
}

// Opens the topic at once when the entry has a single id; otherwise builds a page of "topic:"
// links that FollowLink understands. A row outside the list does nothing.
void HelpViewer::DisplayKeyword(int row)
{
    const QListWidgetItem* item = KeywordList->item(row);
    if (!item)
        return;
    const QStringList ids = item->data(Qt::UserRole).toStringList();
    if (ids.size() == 1) {
        ShowTopic(ids.front());
        return;
    }
    // A keyword of several topics: the reader chooses.
    QString html = HelpViewer::tr("<h2>Topics Found</h2>\n<p>Topics about \"%1\":</p>\n<ul>\n")
                       .arg(item->text().toHtmlEscaped());
    for (const QString& id : ids) {
        const HelpTopic* topic = Loaded.Topic(id);
        // An id without a topic is still listed, with the id as its own title.
        html += QStringLiteral("<li><a href=\"topic:%1\">%2</a></li>\n")
                    .arg(id.toHtmlEscaped(), (topic ? topic->Title : id).toHtmlEscaped());
    }
    html += QStringLiteral("</ul>\n");
    Visit(FoundPrefix + QString::number(row));
    ShowHtml(html);
}

// Takes the last page off History and shows it again by its kind. With History "contents" and
// Current "5", it shows the contents and leaves History empty; "5" is not pushed, because Visit
// finds Current empty.
void HelpViewer::Back()
{
    if (History.isEmpty())
        return;
    const QString page = History.takeLast();
    Current.clear(); // the page we leave is not remembered
    if (page == IndexPageId)
        ShowIndex(KeywordBox->text());
    else if (page.startsWith(FoundPrefix))
        DisplayKeyword(page.mid(FoundPrefix.size()).toInt());
    else
        ShowTopic(page);
    // Needed when DisplayKeyword finds no such row and returns without Visit, which otherwise sets
    // the button itself.
    BackButton->setEnabled(!History.isEmpty());
}

// Call before drawing a page. Showing the current page again adds nothing, so Back never seems to
// stand still after a repeated click.
void HelpViewer::Visit(const QString& page)
{
    if (!page.isEmpty() && page == Current)
        return;
    if (!Current.isEmpty())
        History << Current;
    Current = page;
    BackButton->setEnabled(!History.isEmpty());
}

// Visits under an empty name, which Visit does not push later, so Back skips problem pages and
// returns to the page before.
void HelpViewer::ShowProblem(const QString& text)
{
    Visit(QString());
    ShowHtml(HelpViewer::tr("<h2>Lumo Hangman Help</h2>\n<p>%1</p>\n").arg(text));
}

void HelpViewer::ShowHtml(const QString& html)
{
    // A topic opened from the index takes the keyboard, moved as in ShowIndex, and is read from
    // where its keyboard cursor starts.
    TopicView->show();
    // The keyboard moves while the index page is still visible; hiding the focused widget first
    // would let Qt pass the focus on by itself.
    if (IndexPage->isAncestorOf(focusWidget()))
        TopicView->setFocus();
    IndexPage->hide();
    TopicView->setHtml(html);
}

// For "topic:contents" the scheme is "topic" and the path "contents". Links of other schemes are
// ignored.
void HelpViewer::FollowLink(const QUrl& url)
{
    if (url.scheme() == QLatin1String("topic"))
        ShowTopic(url.path());
}

// Selects the first entry that begins with the text, ignoring letter case and outer spaces. Empty
// text matches row 0; without a match the earlier selection stays.
void HelpViewer::SelectKeywordStartingWith(const QString& text)
{
    for (int row = 0; row < KeywordList->count(); ++row) {
        if (KeywordList->item(row)->text().startsWith(text.trimmed(), Qt::CaseInsensitive)) {
            KeywordList->setCurrentRow(row);
            KeywordList->scrollToItem(KeywordList->currentItem(), QAbstractItemView::PositionAtTop);
            return;
        }
    }
}
