// SPDX-License-Identifier: MIT
#pragma once

#include "core/PlayRecords.h"

#include <QWidget>

#include <vector>

// A small chart of the last games, oldest on the left: one bar a game, as tall as its misses,
// green for a win and red for a loss (a win without a miss is a short green mark). Its
// accessible description says the same in words.
class RecentGamesChart : public QWidget {
    Q_OBJECT

public:
    static constexpr int MaxGames = 20;

    explicit RecentGamesChart(QWidget* parent = nullptr);

    // Shows the last MaxGames of `games`.
    void ShowGames(const std::vector<PlayedGame>& games);
    // What the chart shows, in words.
    static QString Description(const std::vector<PlayedGame>& shown);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<PlayedGame> Shown;
};
