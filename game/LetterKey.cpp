#include "game/LetterKey.h"

#include <QMouseEvent>
#include <QPainter>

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
    painter.drawText(rect().translated(1, 1), flags, text());
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(rect(), flags, text());
}
