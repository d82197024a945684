// SPDX-License-Identifier: MIT
#include "support/FakeDialogs.h"

#include "core/RunError.h"

// Plays the user's part in tests: the Expect methods queue scripted answers, and the dialog
// methods log each call in Calls and then use up the front of that queue through Take. A call that
// does not match the front is noted in Unexpected and gets a harmless answer such as an empty
// string, a cancel or a no. ShowHelp and SetBusyPointer are logged only and need no expectation.
void FakeDialogs::ExpectMessageBox(std::function<void(const QString&)> check)
{
    Expected.push_back({QStringLiteral("MessageBox"), {}, std::move(check)});
}

void FakeDialogs::ExpectInputBox(const QString& answer)
{
    Expected.push_back({QStringLiteral("InputBox"), answer, {}});
}

void FakeDialogs::ExpectOpenFile(const QString& answer)
{
    Expected.push_back({QStringLiteral("OpenFile"), answer, {}});
}

void FakeDialogs::ExpectOpenFileWithoutName()
{
    // The last value sets NoName, which tells OK without a name apart from Cancel, since both have
    // an empty answer.
    Expected.push_back({QStringLiteral("OpenFile"), {}, {}, true});
}

void FakeDialogs::ExpectQuestion(bool yes, std::function<void(const QString&)> check)
{
    // The reply travels in Answer: any text means yes and an empty string means no, as Question
    // reads it.
    Expected.push_back({QStringLiteral("Question"), yes ? QStringLiteral("yes") : QString(),
                        std::move(check)});
}

void FakeDialogs::ExpectBeep() { Expected.push_back({QStringLiteral("Beep"), {}, {}}); }

bool FakeDialogs::Take(const QString& kind, Expectation& out)
{
    // A mismatch leaves the queue and `out` untouched, so the waiting expectation can still be met
    // by a later call.
    if (Expected.empty() || Expected.front().Kind != kind) {
        Unexpected << kind;
        return false;
    }
    out = Expected.front();
    Expected.pop_front();
    return true;
}

namespace {
FakeDialogs::Call Called(const QString& kind, const QString& text = {}, int command = 0, int context = 0)
{
    FakeDialogs::Call call;
    call.Kind = kind;
    call.Text = text;
    call.Command = command;
    call.Context = context;
    return call;
}
} // namespace

void FakeDialogs::MessageBox(const QString& text)
{
    Calls.push_back(Called(QStringLiteral("MessageBox"), text));
    // The allowance applies only when no message box is next in the script; one that is next is
    // still taken and its check run.
    if (AllowAnyMessageBox && (Expected.empty() || Expected.front().Kind != QLatin1String("MessageBox")))
        return;
    Expectation e;
    // The text is added to a bare "MessageBox" entry that Take has just made. Earlier entries
    // already carry theirs and no longer compare equal, so a matched box without a check changes
    // nothing.
    if (Take(QStringLiteral("MessageBox"), e) && e.Check)
        e.Check(text);
    else if (!Unexpected.isEmpty() && Unexpected.last() == QLatin1String("MessageBox"))
        Unexpected.last() += QStringLiteral(": ") + text;
}

QString FakeDialogs::InputBox(const QString& prompt, const QString& defaultAnswer)
{
    Calls.push_back(Called(QStringLiteral("InputBox"), prompt + QLatin1Char('|') + defaultAnswer));
    Expectation e;
    return Take(QStringLiteral("InputBox"), e) ? e.Answer : QString();
}

QString FakeDialogs::OpenFile(const FileDialogRequest& request)
{
    Call call = Called(QStringLiteral("OpenFile"), request.Title);
    call.Request = request;
    Calls.push_back(call);
    Expectation e;
    const bool taken = Take(QStringLiteral("OpenFile"), e);
    if (taken && e.NoName)
        return {};
    // An unscripted call acts like Cancel: it throws CancelSelected if the request has CancelError
    // set, and otherwise returns an empty name.
    if (!taken || e.Answer.isEmpty()) {
        if (request.CancelError)
            throw RunError::FromNumber(ErrorNumber::CancelSelected);
        return {};
    }
    return e.Answer;
}

bool FakeDialogs::Question(const QString& text)
{
    Calls.push_back(Called(QStringLiteral("Question"), text));
    Expectation e;
    if (!Take(QStringLiteral("Question"), e))
        return false;
    if (e.Check)
        e.Check(text);
    return !e.Answer.isEmpty();
}

void FakeDialogs::Beep()
{
    Calls.push_back(Called(QStringLiteral("Beep")));
    Expectation e;
    // The result is not needed, as Take itself notes an unexpected beep.
    Take(QStringLiteral("Beep"), e);
}

void FakeDialogs::ShowHelp(const QString& helpFile, int command, int context)
{
    Calls.push_back(Called(QStringLiteral("Help"), helpFile, command, context));
}

void FakeDialogs::SetBusyPointer(bool busy)
{
    Busy = busy;
    Calls.push_back(Called(QStringLiteral("Busy"), busy ? QStringLiteral("on") : QStringLiteral("off")));
}

QStringList FakeDialogs::Messages() const
{
    QStringList texts;
    for (const Call& call : Calls)
        if (call.Kind == QLatin1String("MessageBox"))
            texts << call.Text;
    return texts;
}

ScopedFakeDialogs::ScopedFakeDialogs() : Fake(new FakeDialogs)
{
    // The installed service owns the fake; `Fake` is a plain pointer kept for access, and
    // `Previous` holds what the destructor puts back.
    Previous = InstallDialogService(std::unique_ptr<DialogService>(Fake));
}

ScopedFakeDialogs::~ScopedFakeDialogs() { InstallDialogService(std::move(Previous)); }
