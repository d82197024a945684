#pragma once

#include "platform/ProgramWindow.h"

class QLabel;
class QPushButton;

// The win dialog: the word and its definition under "CONGRATULATIONS !". Shown modally by the
// end of a won game; OK hides it and keeps it for the next win, the close box destroys it.
class Congrats : public ProgramWindow {
    Q_OBJECT

public:
    Congrats();

    QPushButton* OKButton = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* DefLabel = nullptr;
    QLabel* WordLabel = nullptr;
    QLabel* DefinitionLabel = nullptr;

    // Makes the word's and the definition's font smaller where their texts would not fit.
    void FitTexts();

private:
    void OKButton_Click();
};
