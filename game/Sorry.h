#pragma once

#include "platform/ProgramWindow.h"

class QLabel;
class QPushButton;

// The loss dialog: the word and its definition under "SORRY !". Shown modally by the end of a
// lost game; OK hides it and keeps it for the next loss, the close box destroys it.
class Sorry : public ProgramWindow {
    Q_OBJECT

public:
    Sorry();

    QPushButton* OKButton = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* WordLabel = nullptr;
    QLabel* DefLabel = nullptr;
    QLabel* DefinitionLabel = nullptr;

    // Makes the word's and the definition's font smaller where their texts would not fit.
    void FitTexts();

private:
    void OKButton_Click();
};
