// SPDX-License-Identifier: MIT
#include "app/RecentGamesChart.h"

#include "core/GameRound.h"

#include <QPainter>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace {

// Draws the most recent games as bars and describes them in words for screen readers. ShowGames
// keeps the tail of the games in Shown, renews the description and asks for a repaint; paintEvent
// works from Shown and the widget's current size alone, so words and picture stay in step.
const QColor WonColour(0, 128, 0);
const QColor LostColour(192, 0, 0);
constexpr int Margin = 6;
constexpr int AxisWidth = 18;

} // namespace

RecentGamesChart::RecentGamesChart(QWidget* parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    // 12 pixels a game: 12 + 18 + 240 makes a minimum width of 270.
    setMinimumSize(2 * Margin + AxisWidth + MaxGames * 12, 110);
    setAccessibleName(tr("Chart of the last games"));
    setAccessibleDescription(Description(Shown));
}

void RecentGamesChart::ShowGames(const std::vector<PlayedGame>& games)
{
    // The sizes are unsigned, so they are compared before subtracting: 25 games start at index 5,
    // 8 games at 0.
    const size_t first = games.size() > size_t(MaxGames) ? games.size() - size_t(MaxGames) : 0;
    Shown.assign(games.begin() + qsizetype(first), games.end());
    setAccessibleDescription(Description(Shown));
    update();
}

QString RecentGamesChart::Description(const std::vector<PlayedGame>& shown)
{
    if (shown.empty())
        return tr("No games played yet.");
    const auto won = std::count_if(shown.begin(), shown.end(),
                                   [](const PlayedGame& game) { return game.Won; });
    QStringList games;
    for (const PlayedGame& game : shown)
        games << (game.Won ? tr("won, misses: %1").arg(game.Misses) : tr("lost"));
    return tr("The last games, oldest first: %1 in all, %2 won, %3 lost.")
               .arg(shown.size())
               .arg(won)
               .arg(qsizetype(shown.size()) - won) +
           QLatin1Char(' ') + games.join(QStringLiteral("; ")) + QLatin1Char('.');
}

void RecentGamesChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect area = rect().adjusted(Margin + AxisWidth, Margin, -Margin, -Margin);
    painter.fillRect(rect(), Qt::white);
    painter.setPen(Qt::black);
    // The misses axis: 0 at the bottom, the ten that lose a game at the top.
    painter.drawLine(area.bottomLeft(), area.topLeft());
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    const int parts = GameRound::Parts;
    for (const int misses : {0, 5, parts}) {
        // Multiplying before dividing keeps the whole-number result: with an area 98 high, 5
        // misses of 10 lie 49 pixels up, where 5 / 10 first would give 0.
        const int y = area.bottom() - area.height() * misses / parts;
        painter.drawText(QRect(Margin - 2, y - 8, AxisWidth - 2, 16), Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(misses));
    }
    const int slot = area.width() / MaxGames;
    for (size_t i = 0; i < Shown.size(); ++i) {
        const PlayedGame& game = Shown[i];
        // At least two pixels, or a game without a miss would leave no bar.
        const int height = std::max(2, area.height() * game.Misses / parts);
        // In a slot of 12 the bar is 9 wide, leaving a gap of 3. It ends one pixel above
        // area.bottom(), so the axis line stays visible.
        const QRect bar(area.left() + 2 + int(i) * slot + 1, area.bottom() - height, slot - 3, height);
        painter.fillRect(bar, game.Won ? WonColour : LostColour);
    }
    // Drawn last, so that no bar covers the focus frame.
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.rect = rect().adjusted(1, 1, -1, -1);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}
