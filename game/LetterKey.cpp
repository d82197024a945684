// SPDX-License-Identifier: MIT
#include "game/LetterKey.h"

#include <QAccessible>
#include <QMouseEvent>
#include <QPainter>

// Builds a key from its index, 0 giving A and 25 giving Z; the index is not checked. Mouse
// releases and other presses meet in Press, which emits Click with that index while the key is
// enabled.
LetterKey::LetterKey(int index, QWidget* parent)
    : QLabel(QString(QChar('A' + index)), parent), KeyIndex(index)
{
}

void LetterKey::SetGuess(Guess guess)
{
    if (guess == Outcome)
        return;
    // Stored before the event goes out, so a reader that asks for the description in response gets
    // the new one.
    Outcome = guess;
    QAccessibleEvent event(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString LetterKey::GuessText() const
{
    switch (Outcome) {
    case Guess::InWord: return LetterKey::tr("in the word");
    case Guess::NotInWord: return LetterKey::tr("not in the word");
    case Guess::None: break;
    }
    return {};
}

void LetterKey::Press()
{
    if (isEnabled())
        emit Click(KeyIndex);
}

void LetterKey::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the key that was pressed, even elsewhere, so dragging off it cancels
    // the click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        Press();
}

void LetterKey::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (autoFillBackground())
        painter.fillRect(rect(), palette().color(QPalette::Window));
    painter.setFont(font());
    const int flags = int(alignment());
    if (isEnabled()) {
        painter.setPen(palette().color(QPalette::Active, QPalette::WindowText));
        painter.drawText(rect(), flags, text());
        return;
    }
    // The style's disabled text colour is nearly the grey of the board; engrave instead.
    painter.setPen(Qt::white);
    // The white copy goes first, one pixel down and right; drawn second, it would cover parts of
    // the grey letter.
    painter.drawText(rect().translated(1, 1), flags, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(rect(), flags, text());
}
