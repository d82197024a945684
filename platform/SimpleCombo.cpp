// SPDX-License-Identifier: MIT
#include "platform/SimpleCombo.h"

#include "core/ListCollation.h"
#include "platform/Announcer.h"

#include <QCoreApplication>
#include <QKeyEvent>

SimpleCombo::SimpleCombo(QWidget* parent)
    : QWidget(parent), Field(new QLineEdit(this)), ListBox(new SortedListBox(this)),
      Speech(new Announcer(this))
{
    connect(ListBox, &SortedListBox::Click, this, [this] {
        // Selected, as a combo box leaves it, so that typing starts a new search.
        Field->setText(ListBox->List(ListBox->ListIndex()));
        SelectField();
        emit Click();
    });
    // Only the user's typing: texts set from code leave the list alone.
    connect(Field, &QLineEdit::textEdited, this, &SimpleCombo::FollowTyping);
    Field->installEventFilter(this);
    setFocusProxy(Field);
}

void SimpleCombo::FollowTyping(const QString& text)
{
    const int found = ListBox->FollowTypedText(text);
    if (!TrimSpaces(text).isEmpty())
        Speech->Say(found >= 0 ? TrimSpaces(ListBox->List(found)) : SimpleCombo::tr("No match"));
}

void SimpleCombo::SelectField()
{
    // A screen reader reads out a selection made anywhere, even in a window nobody sees (the
    // editor follows the open list while hidden): such a one waits until the field is shown.
    SelectWhenShown = !Field->isVisible();
    if (!SelectWhenShown)
        Field->selectAll();
}

void SimpleCombo::SetListIndex(int index)
{
    ListBox->SetListIndex(index);
    if (index < 0 || index >= ListBox->ListCount())
        Field->clear();
}

void SimpleCombo::Clear()
{
    ListBox->Clear();
    Field->clear();
    emit Cleared();
}

bool SimpleCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Field && event->type() == QEvent::Show && SelectWhenShown) {
        SelectWhenShown = false;
        Field->selectAll();
    }
    if (watched == Field && event->type() == QEvent::KeyPress) {
        switch (static_cast<QKeyEvent*>(event)->key()) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown: QCoreApplication::sendEvent(ListBox, event); return true;
        default: break;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void SimpleCombo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const int editHeight = Field->sizeHint().height();
    Field->setGeometry(0, 0, width(), editHeight);
    ListBox->setGeometry(0, editHeight, width(), height() - editHeight);
}
