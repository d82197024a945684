// SPDX-License-Identifier: MIT
#pragma once

#include "platform/SortedListBox.h"

#include <QLineEdit>
#include <QWidget>

// The simple-style combo box: an edit field (the search field) above a sorted list that is
// always open.
//
// Choosing an item, by the user or by code through Items()->SetListIndex(), puts its text into
// the search field, selected, and runs the click handling (Click). Typing into the search field follows the
// list's typing rule (SortedListBox::FollowTypedText): an equal item becomes selected, any other
// text leaves none selected, and the click handling never runs. The arrow and page keys in the
// search field move through the list as if it had the focus.
class SimpleCombo : public QWidget {
    Q_OBJECT

public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QLineEdit* Edit() const { return Field; }
    SortedListBox* Items() const { return ListBox; }

    QString Text() const { return Field->text(); }
    void SetText(const QString& text) { Field->setText(text); }
    // Selects item `index` as SortedListBox::SetListIndex does; an index out of range also
    // empties the search field.
    void SetListIndex(int index);
    // Empties the items and the edit field, and says so (Cleared).
    void Clear();
    // Selects the whole search field, so that typing starts a new search.
    void SelectField();

signals:
    void Click();
    // The items were emptied from code: whatever the window remembered of them is gone.
    void Cleared();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Follows the user's typing in the list and tells a screen reader what it found.
    void FollowTyping(const QString& text);

    QLineEdit* Field;
    SortedListBox* ListBox;
    class Announcer* Speech;
    bool SelectWhenShown = false;
};
