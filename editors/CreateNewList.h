#pragma once

#include "platform/ProgramWindow.h"

#include <array>

class QPushButton;
class QRadioButton;

// The new-list dialog: creates a word list by entering words in the editor or by transferring
// words from another list. This first version is the window and its controls; its commands come
// with the rest of the word list maintenance.
class CreateNewList : public ProgramWindow {
    Q_OBJECT

public:
    CreateNewList();

    // 0: "Create by entering words", 1: "Create by transferring words from another word list".
    std::array<QRadioButton*, 2> CreateOption{};
    QPushButton* OKCommand = nullptr;
    QPushButton* CancelCommand = nullptr;
};
