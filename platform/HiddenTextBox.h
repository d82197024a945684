// SPDX-License-Identifier: MIT
#pragma once

#include <QLineEdit>

// A text box whose text, while hidden, is kept out of the line edit itself: the line edit holds one
// mask character for each character typed, so nothing that reads it (screen readers through the
// accessibility events and interface, input methods, the undo history) ever sees the text. Typing,
// the input method's commits and pasting are caught and put into the kept text; keys that move the
// caret or delete go on to the line edit, and what they deleted is deleted from the kept text.
// Undo, the context menu and dropping are not offered while hidden. Shown, it is a plain line edit.
class HiddenTextBox : public QLineEdit {
    Q_OBJECT

public:
    explicit HiddenTextBox(QWidget* parent = nullptr);

    // The text as typed, hidden or shown.
    QString Text() const;
    // Shows the text (a plain line edit, read by screen readers too) or hides it again.
    void SetShown(bool shown);
    bool IsShown() const { return Shown; }
    // Empties the box.
    void Clear();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Puts `typed` in place of the selection, or at the caret, as the line edit would.
    void InsertTyped(const QString& typed);

    QString Kept; // the text while hidden
    bool Shown = false;
};
