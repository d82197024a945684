// SPDX-License-Identifier: MIT
#include "platform/ProgramWindow.h"

#include "core/DialogService.h"
#include "core/ProgramFiles.h"
#include "platform/WindowAccessibility.h"

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QShortcut>
#include <QTimer>
#include <QWindow>

namespace {
QPointer<ProgramWindow>& Active()
{
    static QPointer<ProgramWindow> active;
    return active;
}

// Program windows, the one shown or activated most recently first.
QList<QPointer<ProgramWindow>>& Recent()
{
    static QList<QPointer<ProgramWindow>> recent;
    return recent;
}

void MarkRecent(ProgramWindow* window)
{
    Recent().removeIf([window](const QPointer<ProgramWindow>& w) { return !w || w == window; });
    Recent().prepend(window);
}
} // namespace

namespace {
// A button a key may press: one the user could click now.
bool Pressable(const QPushButton* button) { return button && button->isVisible() && button->isEnabled(); }
} // namespace

ProgramWindow::ProgramWindow(QWidget* parent) : QWidget(parent, Qt::Window)
{
    InstallWindowAccessibility();
    auto* help = new QShortcut(QKeySequence(Qt::Key_F1), this);
    connect(help, &QShortcut::activated, this, [this] { FormHelp(); });
}

void ProgramWindow::FormHelp() { Dialogs().ShowHelp(HelpFileName, HelpCommand::Contents, 0); }

void ProgramWindow::keyPressEvent(QKeyEvent* event)
{
    // Only keys the focused control left alone arrive here.
    if (event->modifiers() & ~Qt::KeypadModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        // A button outside a dialog takes Space only; Return on it is a press all the same.
        auto* focused = qobject_cast<QPushButton*>(focusWidget());
        QPushButton* button = Pressable(focused) ? focused : DefaultButton.data();
        if (Pressable(button)) {
            button->click();
            return;
        }
        break;
    }
    case Qt::Key_Escape:
        if (Pressable(CancelButton)) {
            CancelButton->click();
            return;
        }
        if (EscapeCloses) {
            close();
            return;
        }
        break;
    default: break;
    }
    QWidget::keyPressEvent(event);
}

ProgramWindow::~ProgramWindow()
{
    if (Preview)
        qApp->removeEventFilter(this);
}

ProgramWindow* ProgramWindow::ActiveProgramWindow() { return Active().data(); }

ProgramWindow* ProgramWindow::OwnerFor(const QWidget* window)
{
    const auto owns = [window](const ProgramWindow* w) { return w && w != window && w->isVisible(); };
    if (owns(Active()))
        return Active();
    // Between a window hiding and the queued return of activation nothing is active, and a box
    // shown then (the end of a game reporting a list too short) still belongs to a window.
    for (const QPointer<ProgramWindow>& w : Recent()) {
        if (owns(w))
            return w;
    }
    return nullptr;
}

void ProgramWindow::ShowModeless()
{
    setWindowModality(Qt::NonModal);
    SetOwner(nullptr);
    MarkRecent(this);
    show();
    raise();
    activateWindow();
    RequestActivation();
}

void ProgramWindow::ShowModal()
{
    QPointer<ProgramWindow> self(this);
    setWindowModality(Qt::ApplicationModal);
    SetOwner(OwnerFor(this));
    MarkRecent(this);
    QEventLoop loop;
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    QEventLoop* outer = ModalLoop;
    ModalLoop = &loop;
    show();
    raise();
    activateWindow();
    RequestActivation();
    if (isVisible()) // hideEvent ends the loop
        loop.exec(QEventLoop::DialogExec);
    if (self) {
        ModalLoop = outer;
        setWindowModality(Qt::NonModal);
    }
}

void ProgramWindow::HideForm() { hide(); }

void ProgramWindow::SetKeyPreview(bool on)
{
    if (on == Preview)
        return;
    Preview = on;
    if (on)
        qApp->installEventFilter(this);
    else
        qApp->removeEventFilter(this);
}

bool ProgramWindow::eventFilter(QObject* watched, QEvent* event)
{
    // After its preview a key goes on up to the window, and the preview may have moved the focus
    // meanwhile (a guess that ends a game): it must not be previewed a second time.
    if (event == Previewed && event->type() == QEvent::KeyPress)
        return false;
    Previewed = nullptr;
    if (event->type() == QEvent::KeyPress && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        // A key travels from the focus widget up to its window; preview it once, at the first.
        QWidget* focus = QApplication::focusWidget();
        QWidget* first = focus && focus->window() == this ? focus : this;
        // While the menu bar or an open menu holds the keyboard, a key is theirs alone (Escape out
        // of a menu leaves the bar holding it): it is not the window's as well.
        const bool menuHasKeyboard = qobject_cast<QMenuBar*>(focus) || QApplication::activePopupWidget();
        if (widget == first && widget->window() == this && isEnabled() && !menuHasKeyboard) {
            QPointer<ProgramWindow> self(this);
            FormKeyPress(static_cast<QKeyEvent*>(event));
            if (self)
                Previewed = event;
        }
    }
    return false;
}

bool ProgramWindow::event(QEvent* event)
{
    // A window blocked by a modal window is only passing through activation.
    if (event->type() == QEvent::WindowActivate &&
        (!QApplication::activeModalWidget() || QApplication::activeModalWidget() == this))
        RequestActivation();
    return QWidget::event(event);
}

void ProgramWindow::closeEvent(QCloseEvent* event)
{
    FormUnload();
    event->accept();
    setAttribute(Qt::WA_DeleteOnClose);
}

void ProgramWindow::hideEvent(QHideEvent* event)
{
    QWidget::hideEvent(event);
    if (event->spontaneous())
        return; // minimised: the window is still there
    if (ModalLoop)
        ModalLoop->quit();
    HandActivationBack();
}

void ProgramWindow::SetOwner(ProgramWindow* owner)
{
    // The platform reads the transient parent when the window is mapped (Wayland makes a new
    // toplevel for each showing), so it is set before show(). A modeless showing clears it: a
    // window shown modally once must not stay tied to that owner.
    create();
    windowHandle()->setTransientParent(owner ? owner->windowHandle() : nullptr);
}

void ProgramWindow::RequestActivation()
{
    QPointer<ProgramWindow> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self && self->isVisible())
            MakeActive(self);
    });
}

void ProgramWindow::HandActivationBack()
{
    if (Active() != this)
        return;
    Active() = nullptr;
    QPointer<ProgramWindow> target = PreviousActive;
    if (!target || !target->isVisible())
        return;
    target->raise();
    target->activateWindow();
    if (target->InActivate) {
        // Shown from inside the target's own activation, which simply carries on.
        Active() = target;
        return;
    }
    QTimer::singleShot(0, target, [target] {
        // Only if no other program window took activation in the meantime.
        if (target && target->isVisible() && !Active())
            MakeActive(target);
    });
}

void ProgramWindow::MakeActive(ProgramWindow* window)
{
    ProgramWindow* old = Active();
    if (old == window)
        return; // the same activation reported again, e.g. by a window manager
    Active() = window;
    MarkRecent(window);
    if (old) {
        window->PreviousActive = old;
        old->FormDeactivate();
    }
    // A modal window shown from inside this window's own activation hands activation back
    // while that activation is still running: it carries on, it does not start again.
    if (window->InActivate)
        return;
    window->InActivate = true;
    QPointer<ProgramWindow> guard(window);
    window->FormActivate();
    if (guard) {
        guard->InActivate = false;
        emit guard->Activated();
    }
}
