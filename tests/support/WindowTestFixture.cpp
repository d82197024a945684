// SPDX-License-Identifier: MIT
#include "support/WindowTestFixture.h"

#include "app/HelpViewer.h"
#include "core/Random.h"
#include "platform/FormRegistry.h"
#include "platform/RealDialogs.h"
#include "support/FaultyFiles.h"
#include "support/WordFiles.h"

#include <QDir>
#include <QTest>

// Gives one window test its surroundings and takes them away again: setup makes the temporary
// folder before it can become the current one, and teardown frees windows, state and folder before
// it asserts anything.
void WindowTestFixture::StartTest(Folder folder)
{
    Work = std::make_unique<QTemporaryDir>();
    if (folder == Folder::Current) {
        OldCurrent = QDir::currentPath();
        QDir::setCurrent(Work->path());
        QDir(Work->path()).mkdir(QStringLiteral("lists"));
    }
    Fake = std::make_unique<ScopedFakeDialogs>();
}

void WindowTestFixture::EndTest()
{
    // Both results are copied out before the fake goes, and checked last, because a failed
    // QVERIFY2 returns at once and would skip the cleanup below.
    const QStringList unexpected = (*Fake)->Unexpected;
    const bool exhausted = (*Fake)->Exhausted();
    FaultyFiles::Disarm();
    FormRegistry::DestroyAll();
    HelpViewer::DestroyShared();
    Fake.reset();
    // The program state, and with it the list watcher and the game's shell, as a start makes them.
    UseFreshProgramState();
    SetRndOverride({});
    RealDialogs::SetHelpHandler({});
    // The process leaves the temporary folder before that is deleted. The exchange empties
    // OldCurrent, so a later Elsewhere test skips this step.
    if (!OldCurrent.isEmpty())
        QDir::setCurrent(std::exchange(OldCurrent, QString()));
    Work.reset();
    QVERIFY2(unexpected.isEmpty(), qPrintable(unexpected.join(QLatin1Char(';'))));
    QVERIFY2(exhausted, "expected dialog calls did not come");
}
