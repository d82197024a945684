// SPDX-License-Identifier: MIT
#include "game/GallowsPicture.h"
#include "game/Hangman.h"
#include "platform/FormRegistry.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QTest>

using namespace ShellSupport;

// Runs the game with a test settings store and judges the chosen picture by its menu check mark,
// its accessible name and the pixels of the picture box. The settings tests write the stored value
// before LoadGame and compare what is in the store afterwards. The drawing tests set the
// visibility of the game's parts directly instead of playing rounds, then compare grabbed images.
// The declaration here lets BoardPicture be a test data column.
Q_DECLARE_METATYPE(BoardPicture)

namespace {

// Asks the widget's accessible interface, the route a screen reader takes, rather than reading the
// accessibleName property.
QString AccessibleName(QWidget* widget)
{
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// The menu items of Options > Picture that carry a check mark, by their captions.
QStringList CheckedPictures(const Hangman& game)
{
    // Gathers every checked item instead of stopping at the first, so comparing with a one-entry
    // list fails both when none is checked and when two are.
    QStringList checked;
    for (const QAction* item : {game.GallowsPictureMenu, game.SnowmanPictureMenu, game.FlowerPictureMenu})
        if (item->isChecked())
            checked << item->text();
    return checked;
}

// The picture box with its first `misses` parts shown.
QImage PictureAt(Hangman& game, int misses)
{
    // Sets all ten parts, not just the shown ones, so a call does not depend on the one before:
    // with 3, parts 0 to 2 are shown and 3 to 9 hidden; with 0, all are hidden.
    for (int i = 0; i < 10; ++i)
        game.GallowsParts[i]->setVisible(i < misses);
    return game.Picture1->grab().toImage();
}

} // namespace

// Options > Picture: the gallows, the snowman and the flower, the choice kept in the settings and
// each drawn a step a miss.
class PicturesTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    TestSettingsStore Store;

private slots:
    // A failure here makes Qt Test skip the test functions, so none runs without a valid store.
    void initTestCase() { QVERIFY(Store.IsValid()); }

    void init()
    {
        // Runs before each data row as well, so a picture stored by one row cannot reach the next.
        Store.Clear();
        StartTest();
    }

    void cleanup() { EndTest(); }

    void theStoredPictureIsShownWithItsCheckMark_data()
    {
        QTest::addColumn<QString>("stored"); // "<missing>" for none
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("menu");
        QTest::newRow("missing") << "<missing>"
                                 << "Gallows"
                                 << "&Gallows";
        QTest::newRow("gallows") << "Gallows"
                                 << "Gallows"
                                 << "&Gallows";
        QTest::newRow("snowman") << "Snowman"
                                 << "Snowman"
                                 << "&Snowman";
        QTest::newRow("flower") << "Flower"
                                << "Flower"
                                << "&Flower";
        // The stored text matches despite its case and outer spaces, and is later expected back as
        // plain "Snowman".
        QTest::newRow("hand-edited case and spaces") << " sNOWman "
                                                     << "Snowman"
                                                     << "&Snowman";
        QTest::newRow("unknown") << "Cactus"
                                 << "Gallows"
                                 << "&Gallows";
        QTest::newRow("empty") << ""
                               << "Gallows"
                               << "&Gallows";
        // Digits are not taken as a picture's position; they fall back to the gallows like any
        // unknown name.
        QTest::newRow("a number") << "2"
                                  << "Gallows"
                                  << "&Gallows";
    }
    void theStoredPictureIsShownWithItsCheckMark()
    {
        QFETCH(QString, stored);
        QFETCH(QString, name);
        QFETCH(QString, menu);
        // The marker row leaves the setting out of the cleared store, unlike the "empty" row,
        // which does write a value.
        if (stored != QLatin1String("<missing>"))
            StoreSetting(QStringLiteral("Settings"), QStringLiteral("Picture"), stored);
        Hangman& game = LoadGame();
        QCOMPARE(CheckedPictures(game), QStringList{menu});
        QCOMPARE(AccessibleName(game.Picture1), name);
        // Written back as the picture shown, whatever was stored.
        game.SaveSettings();
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("Picture")), name);
    }

    void theChoiceIsKeptAfterARestart_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("name");
        QTest::newRow("snowman") << "&Snowman"
                                 << "Snowman";
        QTest::newRow("flower") << "&Flower"
                                << "Flower";
        QTest::newRow("back to the gallows") << "&Gallows"
                                             << "Gallows";
    }
    void theChoiceIsKeptAfterARestart()
    {
        QFETCH(QString, item);
        QFETCH(QString, name);
        // Starting from the flower makes the gallows row prove something, since a missing setting
        // would give the gallows too. In the flower row the item is already checked and must stay
        // so when chosen again.
        StoreSetting(QStringLiteral("Settings"), QStringLiteral("Picture"), QStringLiteral("Flower"));
        Hangman& game = LoadGame();
        const auto items = game.PictureMenu->actions();
        const auto chosen = std::find_if(items.begin(), items.end(),
                                         [&](const QAction* action) { return action->text() == item; });
        // Stops the test before the iterator is dereferenced if no caption matches; captions are
        // compared with their ampersand.
        QVERIFY(chosen != items.end());
        (*chosen)->trigger();
        QCOMPARE(CheckedPictures(game), QStringList{item});
        game.ExitMenu->trigger();
        ClearQuitRequest();
        QCOMPARE(StoredSetting(QStringLiteral("Settings"), QStringLiteral("Picture")), name);

        // The first game must be gone before the second load, so that the choice can come only
        // from the store. The reference `game` must not be used after this.
        FormRegistry::DestroyAll();
        Hangman& again = LoadGame();
        QCOMPARE(CheckedPictures(again), QStringList{item});
        QCOMPARE(AccessibleName(again.Picture1), name);
    }

    // The misses so far are drawn in the new picture at once; what a screen reader hears of them
    // stays as it was.
    void aChosenPictureDrawsTheMissesSoFar()
    {
        Hangman& game = LoadGame();
        // Takes the expected image from the same game before switching back to the gallows, so
        // both images come from the same box.
        const QImage snowmanAtThree = [&] {
            game.ShowPicture(BoardPicture::Snowman);
            return PictureAt(game, 3);
        }();
        game.ShowPicture(BoardPicture::Gallows);
        const QImage gallowsAtThree = PictureAt(game, 3);
        const QString described = game.Picture1->accessibleDescription();

        // No part is touched after the gallows was drawn with three misses, so the new picture has
        // to take up those three by itself.
        game.SnowmanPictureMenu->trigger();
        QCOMPARE(CheckedPictures(game), QStringList{QStringLiteral("&Snowman")});
        QCOMPARE(AccessibleName(game.Picture1), QStringLiteral("Snowman"));
        const QImage shown = game.Picture1->grab().toImage();
        QCOMPARE(shown, snowmanAtThree);
        // Guards the comparison above: it would prove little if both pictures looked alike at
        // three misses.
        QVERIFY(shown != gallowsAtThree);
        QCOMPARE(game.Picture1->accessibleDescription(), described);
    }

    void eachMissDrawsTheNextStep_data()
    {
        QTest::addColumn<BoardPicture>("picture");
        QTest::addColumn<int>("misses");
        // Gives 30 rows, "gallows 1" to "flower 10". Misses start at 1 because each row is
        // compared with the step before it.
        const std::pair<const char*, BoardPicture> pictures[] = {{"gallows", BoardPicture::Gallows},
                                                                 {"snowman", BoardPicture::Snowman},
                                                                 {"flower", BoardPicture::Flower}};
        for (const auto& [name, picture] : pictures)
            for (int misses = 1; misses <= 10; ++misses)
                QTest::addRow("%s %d", name, misses) << picture << misses;
    }
    void eachMissDrawsTheNextStep()
    {
        QFETCH(BoardPicture, picture);
        QFETCH(int, misses);
        Hangman& game = LoadGame();
        game.ShowPicture(picture);
        // In the first row of each picture this is the box with no parts shown, so the first miss
        // must change it as well.
        const QImage before = PictureAt(game, misses - 1);
        const QImage after = PictureAt(game, misses);
        QVERIFY(after != before);
        // Every step paints the whole box: nothing of the grey behind it shows through.
        QVERIFY(after.pixelColor(after.rect().center()) != QColor(192, 192, 192));
    }
};

// The include below must stay after the class: its Q_OBJECT is in a source file, so the moc output
// has to be compiled here.
QTEST_MAIN(PicturesTest)
#include "tst_pictures.moc"
