// SPDX-License-Identifier: MIT
#pragma once

#include "core/DialogService.h"

#include <QStringList>

#include <deque>
#include <functional>
#include <variant>

// A scripted dialog service: each call must have been expected, in order; calls are recorded.
// A call nobody expected fails the test (QFAIL through Unexpected) and answers harmlessly.
class FakeDialogs : public DialogService {
public:
    struct Call {
        QString Kind; // "MessageBox", "InputBox", "OpenFile", "Question", "Beep", "Help", "Busy"
        QString Text;
        int Command = 0;
        int Context = 0;
        FileDialogRequest Request;
    };

    // Expectations
    void ExpectMessageBox(std::function<void(const QString&)> check = {});
    void ExpectInputBox(const QString& answer);
    void ExpectOpenFile(const QString& answer); // an empty answer is Cancel
    // The dialog is left with OK and no name at all.
    void ExpectOpenFileWithoutName();
    void ExpectBeep();
    // A Yes/No question answered `yes`; `check` sees its text.
    void ExpectQuestion(bool yes, std::function<void(const QString&)> check = {});

    void MessageBox(const QString& text) override;
    QString InputBox(const QString& prompt, const QString& defaultAnswer) override;
    QString OpenFile(const FileDialogRequest& request) override;
    bool Question(const QString& text) override;
    void Beep() override;
    void ShowHelp(const QString& helpFile, int command, int context) override;
    void SetBusyPointer(bool busy) override;

    // Message boxes are allowed without expectation when this is set (recorded only).
    bool AllowAnyMessageBox = false;

    std::vector<Call> Calls;
    QStringList Unexpected;
    bool Busy = false;

    bool Exhausted() const { return Expected.empty(); }
    QStringList Messages() const;

private:
    struct Expectation {
        QString Kind;
        QString Answer;
        std::function<void(const QString&)> Check;
        bool NoName = false;
    };
    std::deque<Expectation> Expected;
    bool Take(const QString& kind, Expectation& out);
};

// For cleanup(): every expected call came, and no other.
#define VERIFY_DIALOG_SCRIPT(fake)                                                                           \
    do {                                                                                                     \
        QVERIFY2((fake).Unexpected.isEmpty(), qPrintable((fake).Unexpected.join(QLatin1Char(';'))));         \
        QVERIFY((fake).Exhausted());                                                                         \
    } while (false)

// Installs a FakeDialogs for the life of the object.
class ScopedFakeDialogs {
public:
    ScopedFakeDialogs();
    ~ScopedFakeDialogs();
    FakeDialogs* operator->() { return Fake; }
    FakeDialogs& operator*() { return *Fake; }

private:
    FakeDialogs* Fake;
    std::unique_ptr<DialogService> Previous;
};
