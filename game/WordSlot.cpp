// SPDX-License-Identifier: MIT
#include "game/WordSlot.h"

#include <QPainter>

#include <algorithm>

void WordSlot::paintEvent(QPaintEvent*)
{
    QFont plain = font();
    plain.setUnderline(false);
    const QFontMetricsF metrics(plain);
    const qreal thickness = std::max<qreal>(1, metrics.lineWidth());
    // The line keeps to the foot of the slot, where the font's underline was; the letter is
    // lifted to leave a gap of about a tenth of the font's height above it, at any scale.
    const qreal lineTop = height() - thickness - 1;
    const qreal gap = std::max<qreal>(2, metrics.height() / 10);
    const qreal baseline = lineTop - gap;
    // Every slot's line is at least a blank's width, the letter centred on it: a narrow letter
    // over a line of its own width, lifted clear of it, would read as a different sign (I as !).
    const qreal textWidth = metrics.horizontalAdvance(text());
    const qreal lineWidth = std::max(textWidth, metrics.horizontalAdvance(QStringLiteral("   ")));
    QPainter painter(this);
    painter.setFont(plain);
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(QPointF((lineWidth - textWidth) / 2, baseline), text());
    painter.fillRect(QRectF(0, lineTop, lineWidth, thickness), palette().color(QPalette::WindowText));
}

QString WordPanel::SpokenWord() const
{
    const QList<WordSlot*> cells = findChildren<WordSlot*>(Qt::FindDirectChildrenOnly);
    // Slots are shown from the first on, for as many characters as the word has; a space between
    // words is a hidden slot.
    const auto last = std::find_if(cells.crbegin(), cells.crend(),
                                   [](const WordSlot* s) { return !s->isHidden(); });
    if (last == cells.crend())
        return WordPanel::tr("No word");
    const qsizetype length = cells.crend() - last;
    QStringList spoken;
    int letters = 0;
    for (qsizetype i = 0; i < length; ++i) {
        const WordSlot* slot = cells[i];
        if (slot->isHidden()) {
            spoken << WordPanel::tr("space");
            continue;
        }
        ++letters;
        const QString shown = slot->text().trimmed();
        spoken << (shown.isEmpty() ? WordPanel::tr("blank") : shown);
    }
    return WordPanel::tr("%1, %2 %3")
        .arg(spoken.join(QLatin1Char(' ')))
        .arg(letters)
        .arg(letters == 1 ? WordPanel::tr("letter") : WordPanel::tr("letters"));
}
