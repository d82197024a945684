// SPDX-License-Identifier: MIT
#pragma once

#include "support/FakeDialogs.h"

#include <QString>
#include <QTemporaryDir>

#include <memory>

// What every test of the program's windows starts from and leaves behind: a temporary folder,
// the scripted dialogs and a fresh program state; at the end the dialog script is checked, every
// window (the help viewer too) is destroyed, armed file faults are disarmed, and every global a
// test may swap is put back: the dialog service, the program state with its list watcher and the
// game's shell, the random source, the help handler and the current folder. A fake clock is the
// test's own (ScopedFakeClock puts the tick back as it goes). A test class derives from it beside
// QObject and calls StartTest() in init() and EndTest() in cleanup().
class WindowTestFixture {
protected:
    enum class Folder {
        Elsewhere,
        // The temporary folder is the current folder (where compaction leaves its backups), with
        // a folder "lists" in it for the lists themselves.
        Current,
    };

    void StartTest(Folder folder = Folder::Elsewhere);
    // Tears everything down even when the dialog script was not kept, then reports that.
    void EndTest();

    std::unique_ptr<QTemporaryDir> Work;
    std::unique_ptr<ScopedFakeDialogs> Fake;

private:
    QString OldCurrent;
};
