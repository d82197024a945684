#pragma once

#include "platform/SortedListBox.h"

#include <QLineEdit>
#include <QWidget>

// The simple-style combo box: an edit field above a sorted list that is always open.
// Choosing an item puts its text into the edit field and runs the click handling.
class SimpleCombo : public QWidget {
    Q_OBJECT

public:
    explicit SimpleCombo(QWidget* parent = nullptr);

    QLineEdit* Edit() const { return Field; }
    SortedListBox* Items() const { return ListBox; }

    QString Text() const { return Field->text(); }
    void SetText(const QString& text) { Field->setText(text); }
    // Empties the items and the edit field.
    void Clear();

signals:
    void Click();

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    QLineEdit* Field;
    SortedListBox* ListBox;
};
