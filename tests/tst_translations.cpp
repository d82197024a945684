// SPDX-License-Identifier: MIT
#include "app/AboutForm.h"
#include "app/HMTitlePage.h"
#include "app/HelpFile.h"
#include "app/ProgramStart.h"
#include "app/StatisticsForm.h"
#include "app/Translations.h"
#include "app/Welcome.h"
#include "core/GameSettings.h"
#include "core/InterfaceLanguage.h"
#include "core/ListCollation.h"
#include "core/Settings.h"
#include "editors/AddToDatabase.h"
#include "editors/CreateNewList.h"
#include "editors/CustomWordListEditor.h"
#include "editors/DatabaseEditor.h"
#include "editors/ImportPreview.h"
#include "game/Congrats.h"
#include "game/Hangman.h"
#include "game/Sorry.h"
#include "game/TwoPlayerWord.h"
#include "platform/FormRegistry.h"
#include "support/ShellSupport.h"
#include "support/WindowTestFixture.h"

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include <algorithm>

namespace {

// A caption as drawn: the access key's "&" is not, "&&" is one "&".
QString Drawn(QString text)
{
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return text;
}

// The captions of `window` that do not fit their control: a label's text (a wrapping one's lines)
// beyond its box, a button's text beyond its face, a check box's or radio button's beyond the box
// beside its mark.
QStringList Clipped(QWidget* window)
{
    QStringList clipped;
    const auto where = [window](const QWidget* w, const QString& text, int need, int have) {
        return QStringLiteral("%1 %2 \"%3\": needs %4, has %5")
            .arg(window->metaObject()->className(), w->objectName(), text)
            .arg(need)
            .arg(have);
    };
    for (const QLabel* label : window->findChildren<QLabel*>()) {
        const QString text = Drawn(label->text());
        // A word slot's blanks are no caption.
        if (text.trimmed().isEmpty() || !label->isVisibleTo(window) || label->textFormat() == Qt::RichText)
            continue;
        const QRect box = label->contentsRect();
        if (label->wordWrap()) {
            const QRect need = label->fontMetrics().boundingRect(box,
                                                                 int(label->alignment()) | Qt::TextWordWrap,
                                                                 text);
            if (need.height() > box.height() || need.width() > box.width())
                clipped << where(label, text, need.height(), box.height());
        } else {
            // A line break in a caption is the translator's, laid out as lines.
            int need = 0;
            for (const QString& line : text.split(QLatin1Char('\n')))
                need = std::max(need, label->fontMetrics().horizontalAdvance(line));
            if (need > box.width())
                clipped << where(label, text, need, box.width());
        }
    }
    for (const QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        const QString text = Drawn(button->text());
        if (text.isEmpty() || !button->isVisibleTo(window))
            continue;
        if (qobject_cast<const QPushButton*>(button)) {
            // The face's frame takes a few pixels on each side.
            const int need = button->fontMetrics().horizontalAdvance(text) + 6;
            if (need > button->width())
                clipped << where(button, text, need, button->width());
        } else if (button->sizeHint().width() > button->width()) {
            clipped << where(button, text, button->sizeHint().width(), button->width());
        }
    }
    return clipped;
}

// Every window the player sees, made afresh in the language now installed.
std::vector<QWidget*> EveryWindow()
{
    std::vector<QWidget*> windows{
        &Form<Hangman>(),       &Form<DatabaseEditor>(), &Form<CustomWordListEditor>(),
        &Form<AddToDatabase>(), &Form<CreateNewList>(),  &Form<Welcome>(),
        &Form<AboutForm>(),     &Form<Congrats>(),       &Form<Sorry>(),
        &Form<HMTitlePage>(),   &Form<TwoPlayerWord>(),  &Form<StatisticsForm>()};
    return windows;
}

// Where the translations, lists and help files are: as built, or, with LUMO_INSTALLED_DATA (the
// package's installed tests), as the package installed them.
QString InstalledData() { return qEnvironmentVariable("LUMO_INSTALLED_DATA"); }
QString TranslationsDir()
{
    return InstalledData().isEmpty() ? QStringLiteral(LUMO_TRANSLATIONS_DIR)
                                     : InstalledData() + QStringLiteral("/translations");
}
QString LanguageDir(const QString& language)
{
    return (InstalledData().isEmpty() ? QStringLiteral(LUMO_BUILD_DIR) : InstalledData()) + QLatin1Char('/') +
           language;
}
QString HelpFileOf(const QString& language)
{
    return InstalledData().isEmpty()
               ? QStringLiteral(LUMO_SOURCE_DIR "/assets/help/") + language + QStringLiteral("/HANGMAN.HLP")
               : LanguageDir(language) + QStringLiteral("/HANGMAN.HLP");
}

// A row for each translated language, and first one for English when asked.
void LanguageRows(bool english = false)
{
    QTest::addColumn<QString>("language");
    if (english)
        QTest::newRow("en") << QString();
    for (const QString& language : TranslatedLanguages())
        QTest::newRow(qPrintable(language)) << language;
}

} // namespace

// The interface in the desktop's language: the choice of language, the translations and help for
// each, captions that fit their controls, the lists' order and the setting whose default follows
// the language.
class TranslationsTest : public QObject, public WindowTestFixture {
    Q_OBJECT

    ShellSupport::TestSettingsStore Store;

private slots:
    void initTestCase()
    {
        QVERIFY(Store.IsValid());
        UseProgramFonts();
    }

    void init()
    {
        Store.Clear();
        StartTest();
    }

    void cleanup()
    {
        EndTest();
        InstallTranslations(QString());
        SetInterfaceLanguage(QString());
    }

    void theLanguageIsTheFirstOfTheDesktopsThatTheGameSpeaks_data()
    {
        QTest::addColumn<QStringList>("desktop");
        QTest::addColumn<QString>("language");
        QTest::newRow("French") << QStringList{"fr_FR.UTF-8"} << "fr";
        QTest::newRow("German, Qt's form") << QStringList{"de-DE"} << "de";
        QTest::newRow("Belgian Dutch") << QStringList{"nl_BE"} << "nl";
        QTest::newRow("Brazilian Portuguese") << QStringList{"pt-BR"} << "pt";
        QTest::newRow("Swedish, then Spanish") << QStringList{"sv_SE", "es_ES"} << "es";
        QTest::newRow("English before Italian") << QStringList{"en_GB", "it_IT"} << "";
        QTest::newRow("C") << QStringList{"C"} << "";
        QTest::newRow("none the game speaks") << QStringList{"sv_SE", "ja_JP"} << "";
        QTest::newRow("nothing") << QStringList{} << "";
    }

    void theLanguageIsTheFirstOfTheDesktopsThatTheGameSpeaks()
    {
        QFETCH(QStringList, desktop);
        QFETCH(QString, language);
        QCOMPARE(InterfaceLanguageFor(desktop), language);
    }

    // lupdate's and lrelease's work: a language whose texts are not all translated fails here
    // before a player sees English in the middle of it.
    void everyLanguageIsTranslatedWithQtsOwnDialogs_data() { LanguageRows(); }

    void everyLanguageIsTranslatedWithQtsOwnDialogs()
    {
        QFETCH(QString, language);
        QVERIFY(InstallTranslations(language, TranslationsDir()));
        QVERIFY(QCoreApplication::translate("Hangman", "&Game") != QLatin1String("&Game"));
        QVERIFY(QCoreApplication::translate("RunError", "File not found") != QLatin1String("File not found"));
        // The message boxes' buttons and the file dialog come from Qt's own translations.
        QVERIFY(QCoreApplication::translate("QPlatformTheme", "Cancel") != QLatin1String("Cancel"));
        QVERIFY(QCoreApplication::translate("QFileDialog", "File &name:") != QLatin1String("File &name:"));
        // English is the program as it was: no translation at all.
        QVERIFY(InstallTranslations(QString()));
        QCOMPARE(QCoreApplication::translate("Hangman", "&Game"), QStringLiteral("&Game"));
    }

    void captionsFitTheirControls_data() { LanguageRows(true); }

    // The windows keep their fixed sizes in every language: each translated caption is measured
    // against its control at its font.
    void captionsFitTheirControls()
    {
        QFETCH(QString, language);
        QVERIFY(InstallTranslations(language, TranslationsDir()));
        FormRegistry::DestroyAll();
        QStringList clipped;
        // LUMO_SHOT_DIR names a folder to keep a picture of each window as measured, to look at.
        const QString shots = qEnvironmentVariable("LUMO_SHOT_DIR");
        // The import preview belongs to the editor that opens it, not to the registry.
        ImportPreview preview{QString()};
        std::vector<QWidget*> windows = EveryWindow();
        windows.push_back(&preview);
        for (QWidget* window : windows) {
            window->show();
            clipped << Clipped(window);
            if (!shots.isEmpty())
                window->grab().save(QStringLiteral("%1/%2-%3.png")
                                        .arg(shots, language.isEmpty() ? QStringLiteral("en") : language,
                                             window->metaObject()->className()));
            window->hide();
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QLatin1Char('\n'))));
        if (!language.isEmpty())
            QVERIFY(Form<Hangman>().GameMenu->title() != QLatin1String("&Game"));
        FormRegistry::DestroyAll();
    }

    // Each language's help has the topics the program opens by number and links only to topics it
    // has.
    void everyHelpFileHasTheTopicsOfTheEnglish_data() { LanguageRows(); }

    void everyHelpFileHasTheTopicsOfTheEnglish()
    {
        QFETCH(QString, language);
        const auto read = [](const QString& path) {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(path));
            return HelpFile::Parse(QString::fromUtf8(file.readAll()));
        };
        const QString help = QStringLiteral(LUMO_SOURCE_DIR "/assets/help/");
        QVERIFY2(QFile::exists(HelpFileOf(language)), qPrintable(HelpFileOf(language)));
        const HelpFile english = read(help + QStringLiteral("HANGMAN.HLP"));
        const HelpFile translated = read(HelpFileOf(language));
        const auto ids = [](const HelpFile& file) {
            QStringList list;
            for (const HelpTopic& topic : file.Topics())
                list << topic.Id;
            return list;
        };
        QCOMPARE(ids(translated), ids(english));
        // lintian refuses a source package with longer lines; a paragraph may go on several.
        QFile file(HelpFileOf(language));
        QVERIFY(file.open(QIODevice::ReadOnly));
        for (const QByteArray& line : file.readAll().split('\n'))
            QVERIFY2(line.size() <= 512, line.left(40).constData());
        for (const HelpTopic& topic : translated.Topics()) {
            QVERIFY2(!topic.Keywords.isEmpty(), qPrintable(topic.Id));
            for (const HelpBlock& block : topic.Body)
                for (const HelpLink& link : LinksIn(block.Text))
                    QVERIFY2(translated.Topic(link.TargetId),
                             qPrintable(topic.Id + QLatin1String(" -> ") + link.TargetId));
        }
    }

    // Three themed lists of 150 words or more in each language's folder, and its sample.
    void everyLanguageHasItsListsAndSample_data() { LanguageRows(); }
    void everyLanguageHasItsListsAndSample()
    {
        QFETCH(QString, language);
        const QDir folder(LanguageDir(language));
        const QStringList lists = folder.entryList({QStringLiteral("*.DAT")}, QDir::Files);
        QVERIFY2(lists.size() >= 3, qPrintable(folder.path()));
        for (const QString& name : lists)
            QVERIFY2(QFileInfo(folder.filePath(name)).size() >= 150 * 133, qPrintable(name));
        QVERIFY(QFileInfo(folder.filePath(QStringLiteral("words.dat"))).size() >= 3 * 150 * 133 * 9 / 10);
    }

    void listsSortInTheLanguagesOrder_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("sorted");
        // Accented letters beside their plain one, never after z.
        QTest::newRow("en") << QString() << QStringList{"eta", "été", "etre", "zebra"};
        QTest::newRow("fr") << "fr" << QStringList{"cote", "coté", "côte", "côté", "zèbre"};
        QTest::newRow("de") << "de" << QStringList{"Apfel", "Äpfel", "Bär", "Zucker"};
        // Spanish has ñ as a letter of its own, after n.
        QTest::newRow("es") << "es" << QStringList{"nube", "nutria", "ñandú", "oca"};
    }

    void listsSortInTheLanguagesOrder()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, sorted);
        SetInterfaceLanguage(language);
        QStringList shuffled = sorted;
        std::reverse(shuffled.begin(), shuffled.end());
        std::sort(shuffled.begin(), shuffled.end(),
                  [](const QString& a, const QString& b) { return CompareListText(a, b) < 0; });
        QCOMPARE(shuffled, sorted);
    }

    void accentsByPlainLetterFollowTheLanguageUntilChosen_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<bool>("on");
        QTest::newRow("English, not stored") << QString() << QString() << false;
        QTest::newRow("French, not stored") << "fr" << QString() << true;
        QTest::newRow("Dutch, not stored") << "nl" << QString() << true;
        QTest::newRow("French, chosen off") << "fr"
                                            << "False" << false;
        QTest::newRow("English, chosen on") << QString() << "True" << true;
    }

    void accentsByPlainLetterFollowTheLanguageUntilChosen()
    {
        QFETCH(QString, language);
        QFETCH(QString, stored);
        QFETCH(bool, on);
        SetInterfaceLanguage(language);
        if (!stored.isEmpty())
            SaveSetting(QStringLiteral("Settings"), QStringLiteral("AccentsByPlainLetter"), stored);
        QCOMPARE(GameSettings::Read().AccentsByPlainLetter, on);
        // What the game writes back is read back the same.
        GameSettings::Read().Write();
        QCOMPARE(GetSetting(QStringLiteral("Settings"), QStringLiteral("AccentsByPlainLetter"), QString()),
                 on ? QStringLiteral("True") : QStringLiteral("False"));
    }
};

QTEST_MAIN(TranslationsTest)
#include "tst_translations.moc"
