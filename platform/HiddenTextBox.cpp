// SPDX-License-Identifier: MIT
#include "platform/HiddenTextBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMouseEvent>

#include <utility>

namespace {

// Keeps two texts in step while hidden: Kept has the real characters and the line edit an equally
// long run of masks, so a caret or selection position means the same in both. The event handlers
// send incoming text through InsertTyped and mirror deletions into Kept. SetShown moves the text
// between the two places.
const QChar Mask = QLatin1Char('*');

// A key that types its text, by the line edit's own rule: printable, with no Ctrl, Alt or Meta.
bool Types(const QKeyEvent* event)
{
    const QString text = event->text();
    // Keys such as Backspace can carry a control character as text; isPrint turns those away.
    return !text.isEmpty() && text.at(0).isPrint() &&
           !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

HiddenTextBox::HiddenTextBox(QWidget* parent) : QLineEdit(parent)
{
    setEchoMode(QLineEdit::Password);
    // A drop would put text into the line edit without passing through InsertTyped.
    setAcceptDrops(false);
    setContextMenuPolicy(Qt::NoContextMenu);
}

QString HiddenTextBox::Text() const { return Shown ? text() : Kept; }

void HiddenTextBox::SetShown(bool shown)
{
    // Hiding twice would otherwise copy the masks over the real text in Kept.
    if (shown == Shown)
        return;
    Shown = shown;
    if (shown) {
        setEchoMode(QLineEdit::Normal);
        setText(std::exchange(Kept, QString()));
    } else {
        // Saved before setText overwrites it with masks: "cat" goes to Kept and "***" to the line
        // edit.
        Kept = text();
        setEchoMode(QLineEdit::Password);
        setText(QString(Kept.size(), Mask));
    }
}

void HiddenTextBox::Clear()
{
    Kept.clear();
    clear();
}

void HiddenTextBox::InsertTyped(const QString& typed)
{
    // Read before insert moves the caret and drops the selection. With "ors" selected in "horse",
    // typing "u" replaces 3 characters from position 1, giving "hue" and three masks.
    const int start = hasSelectedText() ? selectionStart() : cursorPosition();
    Kept.replace(start, selectionLength(), typed);
    insert(QString(typed.size(), Mask));
}

void HiddenTextBox::keyPressEvent(QKeyEvent* event)
{
    if (Shown) {
        QLineEdit::keyPressEvent(event);
        return;
    }
    if (Types(event)) {
        InsertTyped(event->text());
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Paste)) {
        InsertTyped(QGuiApplication::clipboard()->text());
        event->accept();
        return;
    }
    // These would change the masks without changing Kept.
    if (event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ||
        event->matches(QKeySequence::Cut)) {
        event->accept();
        return;
    }
    // A deleting key leaves the caret where what it deleted began.
    const qsizetype before = text().size();
    QLineEdit::keyPressEvent(event);
    // Backspace after "hor" in "horse" shortens the masks from 5 to 4 with the caret at 2, so one
    // character goes from there: "hose".
    const qsizetype deleted = before - text().size();
    if (deleted > 0)
        Kept.remove(cursorPosition(), deleted);
}

void HiddenTextBox::inputMethodEvent(QInputMethodEvent* event)
{
    if (Shown) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    // Only what is committed is taken; a composition in progress is not shown.
    if (!event->commitString().isEmpty())
        InsertTyped(event->commitString());
    event->accept();
}

void HiddenTextBox::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the X11 selection.
    if (!Shown && event->button() == Qt::MiddleButton) {
        if (QGuiApplication::clipboard()->supportsSelection())
            InsertTyped(QGuiApplication::clipboard()->text(QClipboard::Selection));
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}
