#pragma once

#include <QLabel>

// A letter key of the game board: a label that answers clicks while it is enabled. A disabled
// key shows its letter greyed and engraved, as classic disabled captions are.
class LetterKey : public QLabel {
    Q_OBJECT

public:
    LetterKey(int index, QWidget* parent = nullptr);
    int Index() const { return KeyIndex; }

signals:
    void Click(int index);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int KeyIndex;
};
