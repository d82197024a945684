// SPDX-License-Identifier: MIT
#include "platform/RealDialogs.h"

#include "core/RunError.h"
#include "platform/ProgramWindow.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>

namespace {

RealDialogs::HelpHandler& HelpSlot()
{
    static RealDialogs::HelpHandler handler;
    return handler;
}

// A box belongs to the program window it is opened from. QApplication::activeWindow() will not
// do: on Wayland it is empty until the compositor reports activation, and a box without a parent
// falls behind the game window at the first click on it.
QWidget* BoxOwner()
{
    if (ProgramWindow* owner = ProgramWindow::OwnerFor())
        return owner;
    return QApplication::activeWindow();
}

} // namespace

void RealDialogs::MessageBox(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(),
                    QString(text).replace(QLatin1Char('\r'), QLatin1Char('\n')), QMessageBox::Ok, BoxOwner());
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

bool RealDialogs::Question(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, ApplicationTitle(), text, QMessageBox::Yes | QMessageBox::No,
                    BoxOwner());
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Yes);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

QString RealDialogs::InputBox(const QString& prompt, const QString& defaultAnswer)
{
    QInputDialog dialog(BoxOwner());
    dialog.setWindowTitle(ApplicationTitle());
    dialog.setLabelText(prompt);
    dialog.setTextValue(defaultAnswer);
    dialog.setOkButtonText(QCoreApplication::translate("RealDialogs", "OK"));
    dialog.setCancelButtonText(QCoreApplication::translate("RealDialogs", "Cancel"));
    return dialog.exec() == QDialog::Accepted ? dialog.textValue() : QString();
}

QString RealDialogs::OpenFile(const FileDialogRequest& request)
{
    QFileDialog dialog(BoxOwner(), request.Title);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::AnyFile); // names of lists that do not exist yet are accepted
    if (request.Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(request.DefaultSuffix);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setLabelText(QFileDialog::Accept, QCoreApplication::translate("RealDialogs", "Open"));
    }
    if (!request.Folder.isEmpty())
        dialog.setDirectory(request.Folder);
    if (!request.FileName.isEmpty())
        dialog.selectFile(request.FileName);
    const QStringList filters = QtNameFilters(request.Filter);
    dialog.setNameFilters(filters);
    if (request.FilterIndex >= 1 && request.FilterIndex <= filters.size())
        dialog.selectNameFilter(filters[request.FilterIndex - 1]);
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        const auto applyAnyCase = [model](const QString& filter) {
            model->setNameFilters(AnyCaseGlobs(filter));
        };
        QObject::connect(&dialog, &QFileDialog::filterSelected, model, applyAnyCase);
        applyAnyCase(dialog.selectedNameFilter());
    }
    // A file name's completion list still open as the dialog closes keeps Qt in popup mode, and
    // Qt ignores the window manager handing the keyboard back to the owner: no window of the
    // program is then active, though the owner has the keyboard, and no key reaches it until the
    // user switches windows. The list is closed before the owner gets the keyboard.
    QObject::connect(&dialog, &QDialog::finished, &dialog, [] {
        for (int i = 0; i < 8 && QApplication::activePopupWidget(); ++i)
            QApplication::activePopupWidget()->close();
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        if (request.CancelError)
            throw RunError::FromNumber(ErrorNumber::CancelSelected);
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

void RealDialogs::Beep() { QApplication::beep(); }

void RealDialogs::ShowHelp(const QString& helpFile, int command, int context)
{
    if (HelpSlot())
        HelpSlot()(helpFile, command, context);
}

void RealDialogs::SetBusyPointer(bool busy)
{
    if (busy == Busy)
        return;
    Busy = busy;
    if (busy)
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QGuiApplication::restoreOverrideCursor();
}

void RealDialogs::SetHelpHandler(HelpHandler handler) { HelpSlot() = std::move(handler); }
