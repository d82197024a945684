// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A line that screen readers speak at once, wherever the keyboard focus is, and that shows nothing
// on screen. Orca speaks a notification as it is shown; a change of name or description on the
// focused control is not spoken under Qt 6.4 (it sends the object in place of the new text), and
// a status bar is read only on request.
class Announcer : public QLabel {
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Speaks `text`, also when it is the same as the last.
    void Say(const QString& text);

protected:
    void paintEvent(QPaintEvent* event) override;
};
