// SPDX-License-Identifier: MIT
#pragma once

#include <QString>

#include <memory>

class QWidget;

// What a file-open dialog is asked for, in the classic filter notation
// "Description|pattern|Description|pattern" with a 1-based filter index.
struct FileDialogRequest {
    QString Filter;
    int FilterIndex = 1;
    QString Title;
    bool CancelError = true; // Cancel throws RunError 32755
    QString Folder;          // where the dialog opens; empty: the current folder
    // A save dialog: the button says Save, a name without an extension gets DefaultSuffix, and
    // an existing file is replaced only once the user has said so.
    bool Save = false;
    QString DefaultSuffix{};
    QString FileName{}; // the name the dialog proposes
};

// Help engine commands.
namespace HelpCommand {
constexpr int Context = 1;
constexpr int Contents = 3;
constexpr int PartialKey = 261;
} // namespace HelpCommand

// The platform's boxes and calls that leave the program's own windows: message box, input box,
// file-open dialog, beep, help viewer and the application-wide mouse pointer. Tests install a
// scripted fake; the program uses the real one.
class DialogService {
public:
    virtual ~DialogService() = default;

    // Shows `text` with one OK button, no icon, titled "Lumo Hangman"; returns when dismissed.
    virtual void MessageBox(const QString& text) = 0;
    // Returns the answer, or an empty text for Cancel.
    virtual QString InputBox(const QString& prompt, const QString& defaultAnswer) = 0;
    // Returns the chosen full path; throws RunError 32755 on Cancel when asked to.
    virtual QString OpenFile(const FileDialogRequest& request) = 0;
    // A question with Yes and No, titled "Lumo Hangman"; true for Yes. Escape is No.
    virtual bool Question(const QString& text) = 0;
    virtual void Beep() = 0;
    virtual void ShowHelp(const QString& helpFile, int command, int context) = 0;
    virtual void SetBusyPointer(bool busy) = 0;
};

DialogService& Dialogs();
// Replaces the service (tests); returns the previous one.
std::unique_ptr<DialogService> InstallDialogService(std::unique_ptr<DialogService> service);

// The title every box carries.
QString ApplicationTitle();

// Turns "Data Files (*.DAT)|*.DAT|All Files (*.*)|*.*" into Qt name filters; patterns match
// regardless of case, so *.DAT also shows words.dat.
QStringList QtNameFilters(const QString& classicFilter);

// The file patterns of one Qt name filter, made to match regardless of case ("*.*" is every file).
QStringList AnyCaseGlobs(const QString& qtFilter);
