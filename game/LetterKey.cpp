#include "game/LetterKey.h"

#include <QMouseEvent>

LetterKey::LetterKey(int index, QWidget* parent)
    : QLabel(QString(QChar('A' + index)), parent), KeyIndex(index)
{
}

void LetterKey::mouseReleaseEvent(QMouseEvent* event)
{
    QLabel::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit Click(KeyIndex);
}
