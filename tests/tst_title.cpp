// SPDX-License-Identifier: MIT
#include "app/HMTitlePage.h"
#include "game/Hangman.h"
#include "platform/FormLook.h"
#include "platform/FormRegistry.h"
#include "support/FakeClock.h"
#include "support/FakeDialogs.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"
#include "wordlist/Hangman1.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

using namespace Hangman1;
using namespace ShellSupport;

namespace {

// The reveal test paints banner and art in these two solid colours, so a picture of the surface
// can be read as a string: Columns turns what is on screen into letters and ExpectedColumns
// predicts the same letters by arithmetic. The two must differ, or a copied column could not be
// told from an untouched one.
const QRgb Banner = qRgb(0, 0, 255);
const QRgb Art = qRgb(255, 0, 0);

QImage Filled(int width, int height, QRgb colour)
{
    // RGB32 reports an opaque alpha for a pixel, as qRgb does, so the exact comparison with Art
    // and Banner in Columns works.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

// One letter a column of the surface: "#" art from top to bottom, "." banner, "?" anything else.
QString Columns(const QImage& surface)
{
    QString columns;
    for (int x = 0; x < surface.width(); ++x) {
        // Both guesses start true and a single differing pixel ends them, so a stripe copied over
        // just part of the height shows as "?" and matches no expected string.
        bool art = true;
        bool banner = true;
        for (int y = 0; y < surface.height(); ++y) {
            art = art && surface.pixel(x, y) == Art;
            banner = banner && surface.pixel(x, y) == Banner;
        }
        columns += art ? QLatin1Char('#') : banner ? QLatin1Char('.') : QLatin1Char('?');
    }
    return columns;
}

QString ExpectedColumns(int width, int surfaceWidth, int stripeWidth, int stripes, int step)
{
    QString columns;
    for (int x = 0; x < surfaceWidth; ++x) {
        // With width 45, stripes 10 wide, 4 stripes and step 3, columns 0-2, 10-12, 20-22 and
        // 30-32 are copied. Columns 40-44 belong to stripe 40 / 10 = 4, which is past the last
        // one, and keep the banner.
        const bool copied = x < width && x / stripeWidth < stripes && x % stripeWidth < step;
        columns += copied ? QLatin1Char('#') : QLatin1Char('.');
    }
    return columns;
}

} // namespace

// The title screen: the stripe reveal on the millisecond tick, the ticks that follow, and the
// hand-over to the game window.
class TitleTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;
    std::unique_ptr<ScopedFakeClock> Clock;

private slots:
    void initTestCase() { QVERIFY(Store.IsValid()); }

    void init()
    {
        Store.Clear();
        StartTest();
        Clock = std::make_unique<ScopedFakeClock>();
    }

    void cleanup()
    {
        // The fake clock goes last, so whatever EndTest runs still gets the fake time.
        EndTest();
        Clock.reset();
    }

    void beforeTheFirstTickOnlyTheBannerShows()
    {
        HMTitlePage& title = Form<HMTitlePage>();
        QCOMPARE(title.windowTitle(), QStringLiteral("Title"));
        QCOMPARE(title.size(), QSize(415, 132));
        QVERIFY(title.windowFlags() & Qt::FramelessWindowHint);
        // The picture is two rows taller than the window (134 against 132), so comparisons with
        // the surface cut the picture to 132 rows first.
        QCOMPARE(title.TitlePicture->geometry(), QRect(0, 0, 415, 134));
        QVERIFY(title.TitlePicture->isHidden());
        QCOMPARE(title.TitleState, HMTitlePage::TitleStates::Reveal);
        QCOMPARE(title.Timer1->interval(), 1000);
        QVERIFY(title.Timer1->isActive());
        const QImage banner = FormLook::Picture(QStringLiteral("title_banner")).toImage();
        QCOMPARE(banner.size(), QSize(415, 134));
        QCOMPARE(title.Surface(), banner.copy(0, 0, 415, 132).convertToFormat(QImage::Format_RGB32));
        // Guards the comparison above: if banner and art were the same picture, a reveal that had
        // come too early would go unnoticed.
        QVERIFY(title.Surface() != title.TitlePicture->Picture().copy(0, 0, 415, 132));
    }

    // Each step widens every stripe by one pixel from its left edge; the stripe count is rounded
    // half to even, so the last stripe may reach past the art or leave a strip never copied.
    void revealGrowsEveryStripeOnePixelAStep_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("stripeWidth");
        QTest::addColumn<int>("msecdelay");
        QTest::addColumn<int>("stripes");
        QTest::addColumn<int>("pause");
        // The pause is the delay divided by the stripe width, 1500 / 15 = 100. Here 28 stripes of
        // 15 reach column 420, five past the art. In the last row 125 / 10 = 12.5 goes to the even
        // 12, as 4.5 goes to 4 and 5.5 to 6.
        QTest::newRow("the title: 27.67 gives 28") << 415 << 15 << 1500 << 28 << 100;
        QTest::newRow("4.5 gives 4: a strip stays") << 45 << 10 << 1000 << 4 << 100;
        QTest::newRow("5.5 gives 6: cut at the edge") << 55 << 10 << 250 << 6 << 25;
        QTest::newRow("pause 12.5 gives 12") << 30 << 10 << 125 << 3 << 12;
    }
    void revealGrowsEveryStripeOnePixelAStep()
    {
        QFETCH(int, width);
        QFETCH(int, stripeWidth);
        QFETCH(int, msecdelay);
        QFETCH(int, stripes);
        QFETCH(int, pause);
        HMTitlePage& title = Form<HMTitlePage>();
        title.SetPicture(Filled(415, 134, Banner));
        PictureBox source(&title);
        source.SetPicture(Filled(width, 134, Art));
        source.move(0, 0);

        // The busy wait idles once a fake millisecond: each new picture marks a step.
        QStringList steps;
        QList<quint32> stepStarts;
        QString last = Columns(title.Surface());
        (*Clock)->OnIdle = [&] {
            const QString now = Columns(title.Surface());
            if (now != last) {
                steps << now;
                // Just the differences between these entries are compared, so the constant 1 taken
                // off does not affect the result.
                stepStarts << (*Clock)->Time - 1;
                last = now;
            }
        };
        const quint32 start = (*Clock)->Time;
        title.VenetianBlindVert(&source, qint16(stripeWidth), qint16(msecdelay));

        // One picture for each step: two steps drawn without an idle between them would be seen as
        // one and make the count fall short.
        QCOMPARE(steps.size(), stripeWidth);
        for (int step = 1; step <= stripeWidth; ++step)
            QCOMPARE(steps[step - 1], ExpectedColumns(width, 415, stripeWidth, stripes, step));
        for (int i = 1; i < stepStarts.size(); ++i)
            QVERIFY(stepStarts[i] - stepStarts[i - 1] >= quint32(pause));
        QVERIFY((*Clock)->Time - start >= quint32(stripeWidth * pause));
        // Leaves less than two milliseconds a step for overhead: for 15 steps of 100 the whole
        // reveal takes at least 1500 and less than 1530.
        QVERIFY((*Clock)->Time - start < quint32(stripeWidth * (pause + 2)));
    }

    // Pending events run once before the reveal; none run while it lasts.
    void theRevealRunsNoEvents()
    {
        HMTitlePage& title = Form<HMTitlePage>();
        // Stopped so that the form's own tick cannot start the reveal while events are processed;
        // the test calls the tick itself.
        title.Timer1->stop();
        bool pendingRan = false;
        bool postedDuringRan = false;
        bool ranBeforeReveal = false;
        bool posted = false;
        QTimer::singleShot(0, &title, [&] { pendingRan = true; });
        (*Clock)->OnIdle = [&] {
            if (!posted) {
                ranBeforeReveal = pendingRan;
                QTimer::singleShot(0, &title, [&] { postedDuringRan = true; });
                posted = true;
            }
            // A failing check in this lambda leaves the lambda, not the test, so the flag is
            // checked again after the tick returns.
            QVERIFY(!postedDuringRan);
        };
        title.Timer1_Timer();
        QVERIFY(ranBeforeReveal);
        QVERIFY(!postedDuringRan);
        // Shows that the posted event was real and could run; without this the checks that it did
        // not run would prove nothing.
        QTRY_VERIFY(postedDuringRan);
    }

    void fourTicksAfterTheRevealTheGameWindowTakesOver()
    {
        // Emptied so that the path compared at the end has to come from the stored setting.
        Lists().WordListPath.clear();
        const QString list = WriteList(Work->path(), QStringLiteral("PETS.DAT"), TwoWords());
        StoreSetting(QStringLiteral("Files"), QStringLiteral("Words"), list);

        HMTitlePage& title = Form<HMTitlePage>();
        title.ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &title);
        QVERIFY((*Fake)->Busy);
        QVERIFY(title.Timer1->isActive());
        title.Timer1->stop(); // the test ticks by hand

        title.Timer1_Timer();
        QCOMPARE(title.TitleState, HMTitlePage::TitleStates::Waiting);
        QVERIFY(title.TitlePicture->isVisible());
        QCOMPARE(title.Surface(), title.TitlePicture->Picture().copy(0, 0, 415, 132));
        QVERIFY((*Fake)->Busy);

        title.Timer1->start(); // running again, as it is after the reveal
        // WaitTicks goes 1, 2, 3 with the title still up and the game not loaded; the tick after
        // the loop is the fourth and hands over.
        for (int tick = 1; tick <= 3; ++tick) {
            title.Timer1_Timer();
            QCOMPARE(title.WaitTicks, qint16(tick));
            QVERIFY(title.isVisible());
            QVERIFY(!LoadedForm<Hangman>());
        }
        title.Timer1_Timer();
        QVERIFY(!title.Timer1->isActive());
        QVERIFY(!(*Fake)->Busy);
        QVERIFY(!title.isVisible());
        QCOMPARE(LoadedForm<HMTitlePage>(), &title); // hidden, still loaded

        Hangman* game = LoadedForm<Hangman>();
        QVERIFY(game);
        QVERIFY(game->isVisible());
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), game);
        QCOMPARE(Lists().WordListPath, list); // the game window was loaded
        QTRY_VERIFY(!CurrentRound().Word().isEmpty());
    }
};

QTEST_MAIN(TitleTest)
#include "tst_title.moc"
