// SPDX-License-Identifier: MIT
#pragma once

#include <QPointer>
#include <QPushButton>
#include <QWidget>

class QEventLoop;
class QKeyEvent;

// A window of the program (one of its forms), as opposed to the platform's boxes and dialogs.
//
// The layer keeps track of which program window is active and runs FormActivate only when that
// changes: when a program window is first shown, or the user or a hiding window moves activation
// from one program window to another. Message boxes, the input box, file dialogs and the help
// viewer never cause it. A window that hides or closes while active hands activation back to the
// program window that was active before it. All transitions run from the event loop, queued, so a
// modal loop has returned before the window it leaves is activated again.
//
// Keys every program window answers, once the focused control has passed them on: Return and
// Enter press the focused button, else the default button; Escape presses the cancel button, else
// acts as the close box where the window says so; F1 asks for the window's help topic. Screen
// readers see a window of the dialog type as a dialog and any other as a frame.
//
// A window shown modally, and every box of the platform, is owned by the program window it was
// opened from: that window becomes its transient parent, which keeps it above its owner on
// Wayland (xdg_toplevel.set_parent) and on X11 (WM_TRANSIENT_FOR, for dialog-type windows).
class ProgramWindow : public QWidget {
    Q_OBJECT

public:
    explicit ProgramWindow(QWidget* parent = nullptr);
    ~ProgramWindow() override;

    // Shows the window on its own, with no owner.
    void ShowModeless();
    // Shows the window application-modal, owned by OwnerFor(this), and returns once it is hidden
    // or closed.
    void ShowModal();
    // Hides the window and keeps its state for the next showing.
    void HideForm();

    bool IsModalShowing() const { return ModalLoop != nullptr; }

    // The window the program's activation rule says is active, if any.
    static ProgramWindow* ActiveProgramWindow();
    // The program window that owns a window or box opened now (other than `window`): the active
    // program window, or while activation is being handed back and none is active, the visible
    // one shown or activated most recently. Null when no program window is visible.
    static ProgramWindow* OwnerFor(const QWidget* window = nullptr);

    // Key preview: the window sees every key typed on it before its controls do. The key is not
    // consumed.
    void SetKeyPreview(bool on);
    bool KeyPreview() const { return Preview; }

    // The button Return presses when the focused control does not take the key (only while it
    // is shown and enabled).
    void SetDefaultButton(QPushButton* button) { DefaultButton = button; }
    // The button Escape presses (only while it is shown and enabled).
    void SetCancelButton(QPushButton* button) { CancelButton = button; }
    // Escape with no cancel button to press closes the window as its close box does.
    void SetEscapeCloses(bool on) { EscapeCloses = on; }

signals:
    void Activated();

protected:
    virtual void FormActivate() {}
    virtual void FormDeactivate() {}
    // The close box was used; the window is destroyed afterwards.
    virtual void FormUnload() {}
    virtual void FormKeyPress(QKeyEvent* event) { Q_UNUSED(event); }
    // F1: the help topic of this window; the help's contents unless the window has a topic.
    virtual void FormHelp();

    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetOwner(ProgramWindow* owner);
    void RequestActivation();
    void HandActivationBack();
    static void MakeActive(ProgramWindow* window);

    QPointer<ProgramWindow> PreviousActive;
    bool InActivate = false;
    bool Preview = false;
    const QEvent* Previewed = nullptr; // the key event being delivered after its preview
    QEventLoop* ModalLoop = nullptr;
    QPointer<QPushButton> DefaultButton;
    QPointer<QPushButton> CancelButton;
    bool EscapeCloses = false;
};
