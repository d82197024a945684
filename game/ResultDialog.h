// SPDX-License-Identifier: MIT
#pragma once

#include "platform/ProgramWindow.h"

#include <QColor>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

// What the win and loss dialogs share: the word and its definition under a headline, a picture
// and an OK button. Shown modally at the end of a game; OK hides the dialog and keeps it for the
// next result, the close box destroys it.
class ResultDialog : public ProgramWindow {
    Q_OBJECT

public:
    QPushButton* OKButton = nullptr;
    QLabel* Image1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* DefLabel = nullptr;
    QLabel* WordLabel = nullptr;
    QLabel* DefinitionLabel = nullptr;

    // Fills the dialog for a game's end: the word and, when there is one, its definition.
    void ShowResult(const QString& word, const QString& definition);
    // Makes the word's and the definition's font smaller where their texts would not fit.
    void FitTexts();

protected:
    // One dialog's form: its place and size and those of its controls, in twips.
    struct Form {
        QString Name;
        QPoint Position;
        QSize Size;
        bool GreyBack = false;
        QRect OKButton;
        QRect Image1;
        QString Picture;
        QRect Label1;
        QString Headline;
        // "You won" or "You lost", for screen readers.
        QString Outcome;
        qreal HeadlinePoints = 0;
        QColor HeadlineColour;
        QRect Label2;
        QRect WordLabel;
        QString WordCaption;
        QRect DefLabel;
        QRect DefinitionLabel;
    };

    explicit ResultDialog(const Form& form);
    void FormHelp() override;

private:
    QString Outcome;
    void OKButton_Click();
};
