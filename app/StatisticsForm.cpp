// SPDX-License-Identifier: MIT
#include "app/StatisticsForm.h"

#include "app/RecentGamesChart.h"
#include "core/DialogService.h"
#include "core/PlayStatistics.h"
#include "core/ProgramFiles.h"
#include "platform/Announcer.h"
#include "platform/FormLook.h"
#include "wordlist/Hangman1.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QLocale>

using namespace Hangman1;

namespace {

// Builds the statistics window and fills it from the play records. The constructor only lays out
// empty controls; ShowFigures rereads the records, rebuilds the choice of lists and ends in
// ShowChosenList. That method also runs on its own when the user picks a list, working on the
// records already loaded. It takes one set of games and feeds the labels, the missed words, the
// chart and the spoken summary from it, so they agree.
constexpr int HelpContext = 10;

// A caption for a control, with its access key moving the focus there.
QLabel* Caption(const QString& text, QWidget* buddy, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setBuddy(buddy);
    return label;
}

// How a list is named in the choice: its file name, with its folder where two lists share it.
QString ListName(const QString& path, const QStringList& lists)
{
    const QString name = QFileInfo(path).fileName();
    // The count includes `path` itself, so only a result above one means that another list shares
    // the name.
    const auto sameName = std::count_if(lists.begin(), lists.end(), [&name](const QString& other) {
        return QFileInfo(other).fileName() == name;
    });
    return sameName > 1 ? QDir::toNativeSeparators(path) : name;
}

} // namespace

StatisticsForm::StatisticsForm()
{
    setObjectName(QStringLiteral("StatisticsForm"));
    setWindowTitle(tr("Statistics"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                   Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(FormLook::ProgramIcon());
    setFont(FormLook::SansSerif());
    FormLook::SetBackColour(this, FormLook::Grey);

    auto* grid = new QGridLayout(this);
    // The window takes its size from the layout: it follows longer or shorter texts, and the user
    // cannot resize it.
    grid->setSizeConstraint(QLayout::SetFixedSize);
    PlayerName = new QLabel(this);
    PlayerName->setObjectName(QStringLiteral("PlayerName"));
    // A player's name is free text; as plain text, one such as "<b>Ann</b>" is shown as typed and
    // not as formatting.
    PlayerName->setTextFormat(Qt::PlainText);
    PlayerName->setFont(FormLook::SansSerif(true));
    grid->addWidget(new QLabel(tr("Player:"), this), 0, 0);
    grid->addWidget(PlayerName, 0, 1);

    ListChoice = new QComboBox(this);
    ListChoice->setObjectName(QStringLiteral("ListChoice"));
    ListChoice->setAccessibleName(tr("Word list"));
    ListChoice->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    ListChoice->setMinimumContentsLength(24);
    grid->addWidget(Caption(tr("&Word list:"), ListChoice, this), 1, 0);
    grid->addWidget(ListChoice, 1, 1);
    // `activated` comes only from the user's pick. A signal for each index change would also fire
    // while ShowFigures clears and refills the box, showing and announcing half-built choices.
    connect(ListChoice, &QComboBox::activated, this, [this] { ShowChosenList(); });

    // The order must match `values` in ShowChosenList, since the two are paired by index alone.
    // The seven figures take grid rows 2 to 8, so the missed words start at row 9; another figure
    // would move the rows below.
    const std::array<QString, 7> captions{tr("Games played:"),
                                          tr("Won:"),
                                          tr("Lost:"),
                                          tr("Current winning streak:"),
                                          tr("Best winning streak:"),
                                          tr("Average misses:"),
                                          tr("Games with a hint:")};
    for (size_t i = 0; i < captions.size(); ++i) {
        auto* value = new QLabel(this);
        value->setObjectName(QStringLiteral("Figure%1").arg(i + 1));
        auto* caption = new QLabel(captions[i], this);
        // Tied to its figure, so that a screen reader does not read captions without their
        // figures when the window opens; the announcement says every figure.
        caption->setBuddy(value);
        grid->addWidget(caption, int(i) + 2, 0);
        grid->addWidget(value, int(i) + 2, 1);
        FigureValues[i] = value;
    }

    MissedWords = new QListWidget(this);
    MissedWords->setObjectName(QStringLiteral("MissedWords"));
    MissedWords->setAccessibleName(tr("Words missed"));
    MissedWords->setFixedHeight(90);
    grid->addWidget(Caption(tr("Words &missed:"), MissedWords, this), 9, 0, Qt::AlignTop);
    grid->addWidget(MissedWords, 9, 1);

    Chart = new RecentGamesChart(this);
    Chart->setObjectName(QStringLiteral("Chart"));
    grid->addWidget(Caption(tr("&Last games:"), Chart, this), 10, 0, Qt::AlignTop);
    grid->addWidget(Chart, 10, 1);
    auto* legend = new QLabel(tr("Green: won, red: lost; the taller the bar, the more misses."), this);
    legend->setWordWrap(true);
    grid->addWidget(legend, 11, 1);

    CloseButton = new QPushButton(tr("Close"), this);
    CloseButton->setObjectName(QStringLiteral("CloseButton"));
    connect(CloseButton, &QPushButton::clicked, this, &QWidget::close);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(CloseButton);
    grid->addLayout(buttons, 12, 0, 1, 2);
    SetDefaultButton(CloseButton);
    SetCancelButton(CloseButton);

    Speech = new Announcer(this);
    // The chain follows the window from top to bottom and includes the chart, which takes the
    // focus too.
    setTabOrder(ListChoice, MissedWords);
    setTabOrder(MissedWords, Chart);
    setTabOrder(Chart, CloseButton);
}

void StatisticsForm::ShowFigures()
{
    Records().Refresh();
    const QString player = CurrentPlayer();
    PlayerName->setText(player);
    // Read before the box is cleared, because clearing drops the paths stored with the items.
    const QString chosen = ListChoice->currentData().toString();
    const QStringList lists = PlayStatistics::ListsPlayed(Records().Records(), player);
    ListChoice->clear();
    ListChoice->addItem(tr("All lists"), QString());
    for (const QString& list : lists) {
        // The path goes in as the item's data and identifies the list; the visible name can change
        // from a file name to a full path when a second list shares it.
        ListChoice->addItem(ListName(list, lists), list);
        ListChoice->setItemData(ListChoice->count() - 1, QDir::toNativeSeparators(list), Qt::ToolTipRole);
    }
    // findData gives -1 when the player has no games on that list; max turns this into 0, the "All
    // lists" item.
    ListChoice->setCurrentIndex(std::max(0, ListChoice->findData(chosen)));
    // Setting the index from code does not send `activated`, so the figures have to be filled by
    // this call.
    ShowChosenList();
}

void StatisticsForm::ShowChosenList()
{
    const QString player = CurrentPlayer();
    const std::vector<PlayedGame> games = PlayStatistics::GamesOf(Records().Records(), player,
                                                                  ListChoice->currentData().toString());
    const PlayFigures figures = PlayStatistics::Figures(games);
    // The average is written the locale's way with one decimal, so 2.5 reads "2,5" in French; the
    // other figures are plain whole numbers.
    const std::array<QString, 7> values{
        QString::number(figures.Played),     QString::number(figures.Won),
        QString::number(figures.Lost),       QString::number(figures.CurrentStreak),
        QString::number(figures.BestStreak), QLocale().toString(figures.AverageMisses, 'f', 1),
        QString::number(figures.HintsUsed)};
    for (size_t i = 0; i < values.size(); ++i)
        FigureValues[i]->setText(values[i]);
    // addItems appends, so without the clearing the words of the list shown before would stay.
    MissedWords->clear();
    MissedWords->addItems(figures.MissedWords);
    // The chart gets the same games as the figures and cuts them down itself: with 50 games the
    // figures count all 50, the bars show the last 20.
    Chart->ShowGames(games);
    // The figures are labels, which no key reaches: a screen reader hears them all here.
    Speech->Say(tr("%1 on %2: %3 played, %4 won, %5 lost.")
                    .arg(player, ListChoice->currentText(), values[0], values[1], values[2]) +
                QLatin1Char(' ') +
                tr("Current winning streak: %1, best: %2. Average misses: %3. Games with a hint: %4.")
                    .arg(values[3], values[4], values[5], values[6]));
}

void StatisticsForm::FormHelp()
{
    Dialogs().ShowHelp(ApplicationHelpFile(), HelpCommand::Context, HelpContext);
}
