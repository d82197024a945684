// SPDX-License-Identifier: MIT
#include "game/Congrats.h"
#include "game/GallowsPicture.h"
#include "game/Hangman.h"
#include "game/Sorry.h"
#include "game/TiledBoard.h"
#include "game/WordSlot.h"
#include "platform/FormRegistry.h"
#include "platform/Twips.h"
#include "support/FakeDialogs.h"
#include "support/WindowTestFixture.h"
#include "support/WordFiles.h"

#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QTest>

#include <memory>

namespace {

// Any name other than the two dialogs' falls through to the game window, so a misspelt form in a
// data row is searched for in Hangman instead of failing here.
QWidget* FormNamed(const QString& name)
{
    if (name == QLatin1String("Congrats"))
        return &Form<Congrats>();
    if (name == QLatin1String("Sorry"))
        return &Form<Sorry>();
    return &Form<Hangman>();
}

// The board's own drawing, without its controls.
QImage Background(QWidget* board)
{
    QImage image(board->size(), QImage::Format_RGB32);
    // A new QImage holds undefined pixels. With the magenta fill, a strip the board leaves
    // unpainted shows up as a definite difference from the tiled image.
    image.fill(Qt::magenta);
    // The default flags would add DrawChildren, and the panels and keys would then cover the tiles
    // that are to be compared.
    board->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

// The area tiled from its top left corner, made independently of the window's tiling.
QImage Tiled(QSize size, const QPixmap& tile)
{
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // A pixmap brush repeats from the painter's origin, here 0, 0, so the first whole tile sits in
    // the top left corner and the right and bottom edges may cut tiles short.
    painter.fillRect(image.rect(), QBrush(tile));
    return image;
}

} // namespace

// The game window's layout, its tiled background and the gallows drawing; the result dialogs'
// layouts.
class GameWindowTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    Hangman& Game() { return Form<Hangman>(); }

    void ShowGame()
    {
        // Activation reaches the window through the event loop, so the next line retries until the
        // game is the active program window before a test goes on to measure or paint it.
        Game().ShowModeless();
        QTRY_COMPARE(ProgramWindow::ActiveProgramWindow(), &Game());
    }

private slots:
    void init() { StartTest(); }

    void cleanup()
    {
        // Hiding, unlike close(), sends no close event, so the windows' close handling does not
        // run between tests.
        for (QWidget* window : QApplication::topLevelWidgets())
            window->hide();
        EndTest();
    }

    // The rectangles are left, top, width and height in twips, relative to the control's parent
    // widget, as geometry() gives them.
    void controlsStandWhereTheFormsPlaceThem_data()
    {
        QTest::addColumn<QString>("form");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("twips");
        // Form and control name the row, as in "Hangman Picture1", so a failure tells which
        // control is out of place.
        const auto row = [](const char* form, const char* control, int l, int t, int w, int h) {
            QTest::addRow("%s %s", form, control) << form << control << QRect(l, t, w, h);
        };
        row("Hangman", "Picture1", 6300, 780, 2415, 3735);
        row("Hangman", "HintButton", 4440, 2760, 1155, 375);
        row("Hangman", "TileBox", 0, 0, 750, 735);
        row("Hangman", "SSPanel2", 240, 780, 5535, 2655);
        row("Hangman", "SSPanel4", 300, 3900, 5535, 615);
        row("Hangman", "SSPanel5", 0, 4800, 9015, 495);
        row("Hangman", "SSPanel7", 60, 60, 8895, 375);
        row("Hangman", "DatabaseLabel", 120, 60, 8715, 255);
        // The keys sampled here fit rows of seven, 780 twips apart: index 25 is column 25 - 21 =
        // 4, at 120 + 4 * 780 = 3240. O and P stand 60 twips below Q, at 1380 against 1320.
        row("Hangman", "Label1_0", 120, 120, 615, 495);    // A
        row("Hangman", "Label1_13", 4800, 720, 615, 495);  // N
        row("Hangman", "Label1_14", 120, 1380, 615, 495);  // O, lower than its row
        row("Hangman", "Label1_15", 900, 1380, 615, 495);  // P, too
        row("Hangman", "Label1_16", 1680, 1320, 615, 495); // Q
        row("Hangman", "Label1_25", 3240, 1920, 615, 495); // Z
        // The letter slots are 480 twips apart, so slot 10 stands at 180 + 10 * 480 = 4980.
        row("Hangman", "Letter_0", 180, 120, 375, 375);
        row("Hangman", "Letter_10", 4980, 120, 375, 375);
        row("Congrats", "OKButton", 5940, 60, 675, 375);
        row("Congrats", "Image1", 4260, 540, 2460, 3345);
        row("Congrats", "WordLabel", 1740, 720, 2535, 375);
        row("Congrats", "DefinitionLabel", 300, 1620, 3555, 2235);
        row("Sorry", "OKButton", 4020, 240, 795, 375);
        row("Sorry", "Image1", 360, 240, 480, 480);
        row("Sorry", "WordLabel", 1800, 960, 3255, 375);
        row("Sorry", "DefinitionLabel", 360, 2220, 4635, 1635);
    }
    void controlsStandWhereTheFormsPlaceThem()
    {
        QFETCH(QString, form);
        QFETCH(QString, control);
        QFETCH(QRect, twips);
        // findChild searches the whole tree below the form by object name, so a control inside a
        // panel is found too. It gives null for an unknown name, which the check below catches
        // before geometry() is read.
        auto* widget = FormNamed(form)->findChild<QWidget*>(control);
        QVERIFY(widget);
        // The expected rectangle goes through the same twips conversion helper, so this checks the
        // placement of the control and not the rounding of the conversion.
        QCOMPARE(widget->geometry(), TwipsRect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    void windowsHaveTheirClientSizes()
    {
        // The game is measured by its Board, the area that carries the tiles, and is shown first
        // so that its layout has been applied. The dialogs are measured directly: size() leaves
        // out the window frame.
        ShowGame();
        QCOMPARE(Game().Board->size(), QSize(Twips(9015), Twips(5295)));
        QCOMPARE(Form<Congrats>().size(), QSize(Twips(6720), Twips(3945)));
        QCOMPARE(Form<Sorry>().size(), QSize(Twips(5595), Twips(4125)));
    }

    void longestWordAndDefinitionFitTheirBoxes_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("Congrats") << "Congrats";
        QTest::newRow("Sorry") << "Sorry";
    }
    void longestWordAndDefinitionFitTheirBoxes()
    {
        QFETCH(QString, form);
        // Eleven of the widest letter, and 120 characters of long words.
        const QString word(11, QLatin1Char('W'));
        const QString definition = QStringLiteral(
            "Extraordinarily magnificent improvisations characterise twentieth-century "
            "Mississippi riverboat orchestras' performances");
        // Guards the sample itself: a change to the sentence that alters its length fails here
        // instead of quietly weakening the test.
        QCOMPARE(definition.size(), 120);
        // Lays the text out as the label would, with its own font, alignment and wrapping, and
        // asks whether the result stays inside the contents rectangle. One word too wide or one
        // line too many makes the bounding rectangle stick out, and contains() then fails.
        const auto fits = [](QLabel* label) {
            const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
            const QRect box = label->contentsRect();
            const QFontMetrics metrics(label->font());
            return box.contains(metrics.boundingRect(box, int(label->alignment()) | wrap, label->text()));
        };
        QWidget* dialog = FormNamed(form);
        auto* wordLabel = dialog->findChild<QLabel*>(QStringLiteral("WordLabel"));
        auto* definitionLabel = dialog->findChild<QLabel*>(QStringLiteral("DefinitionLabel"));
        wordLabel->setText(word);
        definitionLabel->setText(definition);
        // FormNamed gives a plain QWidget, which has no FitTexts, hence the branch on the name.
        // The call comes after both texts are set and before fits reads the labels' fonts, so the
        // measurement sees whatever the fitting changed.
        if (form == QLatin1String("Congrats"))
            Form<Congrats>().FitTexts();
        else
            Form<Sorry>().FitTexts();
        QVERIFY(fits(wordLabel));
        QVERIFY(fits(definitionLabel));
    }

    // The rows with restore set also have maximize set, because restoring is checked as a return
    // to the size the board had before it was maximized.
    void tilesCoverTheClientArea_data()
    {
        QTest::addColumn<bool>("inactive");
        QTest::addColumn<bool>("maximize");
        QTest::addColumn<bool>("restore");
        QTest::newRow("as shown") << false << false << false;
        QTest::newRow("maximized") << false << true << false;
        QTest::newRow("restored") << false << true << true;
        QTest::newRow("inactive, maximized") << true << true << false;
        QTest::newRow("inactive, restored") << true << true << true;
    }
    void tilesCoverTheClientArea()
    {
        QFETCH(bool, inactive);
        QFETCH(bool, maximize);
        QFETCH(bool, restore);
        ShowGame();
        // Taken before any change of window state, as the size that maximizing must exceed and
        // restoring must bring back.
        const QSize normal = Game().Board->size();
        if (inactive)
            Game().SetPersistentDrawing(true); // as deactivation does
        if (maximize) {
            Game().showMaximized();
            // The new size arrives through events, so comparing at once could still see the old
            // board.
            QTRY_VERIFY(Game().Board->width() > normal.width());
        }
        if (restore) {
            Game().showNormal();
            QTRY_COMPARE(Game().Board->size(), normal);
        }
        // In the inactive rows persistent drawing was switched on at the normal size, so the area
        // gained by maximizing has to be tiled as well for this to hold.
        QCOMPARE(Background(Game().Board), Tiled(Game().Board->size(), Game().TileBox->pixmap()));
    }

    void inactiveWindowPaintsFromItsKeptImage()
    {
        ShowGame();
        const QPixmap tile = Game().TileBox->pixmap();
        Game().SetPersistentDrawing(true);
        // The replacement has the tile's size, so the two tilings differ in colour alone. While
        // persistent drawing is on, the old tile must still appear; once it is off, the board must
        // paint from the red one.
        QPixmap red(tile.size());
        red.fill(Qt::red);
        Game().TileBox->setPixmap(red);
        QCOMPARE(Background(Game().Board), Tiled(Game().Board->size(), tile));
        Game().SetPersistentDrawing(false);
        QCOMPARE(Background(Game().Board), Tiled(Game().Board->size(), red));
    }

    // Bold capitals stand on their underline with a clear row between, at every scale: with the
    // font's own underline touching the foot, T read as I. Each stands on a whole blank's line:
    // a line no wider than I, lifted clear of it, made it read as "!".
    void revealedLettersStandClearOfTheirUnderline_data()
    {
        QTest::addColumn<QString>("letter");
        QTest::addColumn<qreal>("scale");
        // Four letters at two scales give eight rows, named like "T at 2".
        for (const char* letter : {"T", "I", "E", "L"})
            for (qreal scale : {1.0, 2.0})
                QTest::addRow("%s at %g", letter, scale) << QString::fromLatin1(letter) << scale;
    }
    void revealedLettersStandClearOfTheirUnderline()
    {
        QFETCH(QString, letter);
        QFETCH(qreal, scale);
        QLabel* slot = Game().Letter[0];
        // The face the program puts in place of the slots' classic font, whose own underline
        // touches the foot of its bold capitals.
        QFont font = slot->font();
        font.setFamily(QStringLiteral("Liberation Sans"));
        slot->setFont(font);
        // The image is sized in device pixels and told its ratio, so a slot 25 wide would fill 50
        // pixels at scale 2. Without DrawWindowBackground the ground stays transparent, and alpha
        // alone then tells ink from paper.
        const auto rendered = [slot, scale](const QString& text) {
            slot->setText(text);
            QImage image((QSizeF(slot->size()) * scale).toSize(), QImage::Format_ARGB32);
            image.setDevicePixelRatio(scale);
            image.fill(Qt::transparent);
            slot->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image;
        };
        // Measures the span from the first to the last inked pixel, gaps included: ink at x = 3
        // and x = 9 gives 9 - 3 + 1 = 7. An alpha of 64 or less counts as clear, so faint
        // smoothing at an edge is no ink. A row without ink gives 0.
        const auto inkedWidth = [](const QImage& image, int y) {
            int first = -1, last = -1;
            for (int x = 0; x < image.width(); ++x) {
                if (qAlpha(image.pixel(x, y)) > 64) {
                    first = first < 0 ? x : first;
                    last = x;
                }
            }
            return first < 0 ? 0 : last - first + 1;
        };
        const auto lowestInkedRow = [&inkedWidth](const QImage& image) {
            int y = image.height() - 1;
            while (y >= 0 && inkedWidth(image, y) == 0)
                --y;
            return y;
        };
        // Three spaces show a slot with its line and no letter, which gives the line width that a
        // revealed letter must keep.
        const QImage blank = rendered(QStringLiteral("   "));
        const QImage image = rendered(letter);
        const auto inked = [&image, &inkedWidth](int y) { return inkedWidth(image, y) > 0; };
        QVERIFY(inkedWidth(image, lowestInkedRow(image)) >= inkedWidth(blank, lowestInkedRow(blank)));
        // From the bottom: the underline's rows, then at least one clear row, then the letter.
        int y = lowestInkedRow(image);
        while (y >= 0 && inked(y))
            --y;
        // The first clear row above the underline. With the line on rows 22 and 23 it is 21; if
        // the letter's foot is on row 19, the next loop stops there and both values are valid. If
        // letter and line touch, the first loop climbs through both, and the second finds no more
        // ink and ends at -1.
        const int gapBottom = y;
        while (y >= 0 && !inked(y))
            --y;
        // A letter on its line leaves no clear row: the scan runs off the top.
        QVERIFY2(gapBottom >= 0 && y >= 0, "the letter touches its underline");
    }

    void gallowsPartIsDrawnOnlyWhileVisible_data()
    {
        // An index into GallowsParts, counted from 0, so 9 is the tenth part.
        QTest::addColumn<int>("part");
        QTest::addColumn<QPoint>("twips"); // a point on the part, in the picture's coordinates
        QTest::newRow("base") << 0 << QPoint(1140, 3120);
        QTest::newRow("upright") << 1 << QPoint(1920, 1800);
        QTest::newRow("head") << 4 << QPoint(765, 1147);
        QTest::newRow("right leg") << 9 << QPoint(1140, 2520);
    }
    void gallowsPartIsDrawnOnlyWhileVisible()
    {
        QFETCH(int, part);
        QFETCH(QPoint, twips);
        GallowsPicture* picture = Game().Picture1;
        // The picture box's border: its coordinates start inside it.
        const QPoint at = picture->contentsRect().topLeft() + QPoint(Twips(twips.x()), Twips(twips.y()));
        // Renders the picture afresh at each call, so it sees the latest show or hide. grab()
        // works on a window that is not on screen, which is why this test does not show the game.
        const auto darkAt = [&] { return qGray(picture->grab().toImage().pixel(at)) < 60; };
        // Without this check, a point that is dark anyway would let the next one pass with no part
        // drawn.
        QVERIFY(!darkAt());
        Game().GallowsParts[part]->show();
        QVERIFY(darkAt());
        Game().GallowsParts[part]->hide();
        QVERIFY(!darkAt());
    }
};

// Supplies main(), which runs the private slots as tests. The class is declared in a .cpp file, so
// its moc output has to be included after it, on the last line.
QTEST_MAIN(GameWindowTest)
#include "tst_gamewindow.moc"
