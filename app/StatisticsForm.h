// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <array>

class Announcer;
class QComboBox;
class QLabel;
class QListWidget;
class RecentGamesChart;

// Players > Statistics: the current player's figures on one list they played or on all of them,
// the words they missed and a chart of their last games. Shown modeless from the game window;
// closed with Close, Escape or its close box.
class StatisticsForm : public ProgramWindow {
    Q_OBJECT

public:
    StatisticsForm();

    // The figures as the records file holds them now, for the current player; the list chosen
    // stays chosen while the player still has it.
    void ShowFigures();

    QLabel* PlayerName = nullptr;
    QComboBox* ListChoice = nullptr;
    // Played, won, lost, current streak, best streak, average misses, hints used.
    std::array<QLabel*, 7> FigureValues{};
    QListWidget* MissedWords = nullptr;
    RecentGamesChart* Chart = nullptr;
    QPushButton* CloseButton = nullptr;

protected:
    void FormHelp() override;

private:
    // The figures of the list ListChoice names (all lists for the first item).
    void ShowChosenList();

    Announcer* Speech = nullptr;
};
