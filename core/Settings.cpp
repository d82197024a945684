// SPDX-License-Identifier: MIT
#include "core/Settings.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include <algorithm>
#include <memory>

#include <sys/stat.h>

namespace {

const QString Organization = QStringLiteral("Hangman");

// The file QSettings keeps `Organization` in for `scope`. QSettings reads its files as it is
// made, so the folder is learnt from a store of a name that no file has (it reads nothing) and
// the settings' own file is never opened to find it.
QString StoreFile(QSettings::Scope scope)
{
    const QSettings probe(QSettings::NativeFormat, scope, QStringLiteral(".lumo-hangman-settings-folder"));
    return QFileInfo(probe.fileName()).path() + u'/' + Organization + QStringLiteral(".conf");
}

// Why `path` must be left alone, as the sentence that says so, or empty when it may be used (a
// regular file within the limit, or none at all): it is there but is not a regular file (a FIFO,
// a folder, ...), which QSettings would wait on for ever or fail over, or it is too large.
QString Problem(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return {};
    if (S_ISREG(target.st_mode)) {
        if (target.st_size <= SettingsFileLimit)
            return {};
        return QStringLiteral("The settings file %1 holds %2 bytes, more than the %3 the game reads: it "
                              "is ignored and the default settings are used.")
            .arg(path)
            .arg(qint64(target.st_size))
            .arg(SettingsFileLimit);
    }
    const mode_t type = target.st_mode & S_IFMT;
    QString kind = type == S_IFDIR                      ? QStringLiteral("a folder")
                   : type == S_IFIFO                    ? QStringLiteral("a FIFO")
                   : type == S_IFSOCK                   ? QStringLiteral("a socket")
                   : type == S_IFCHR || type == S_IFBLK ? QStringLiteral("a device")
                                                        : QStringLiteral("a special file");
    struct stat link {};
    if (::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode))
        kind = QStringLiteral("a link to ") + kind;
    return QStringLiteral("The settings file %1 is %2, not a regular file: it is ignored and the default "
                          "settings are used.")
        .arg(path, kind);
}

// Whether the settings file `path` must be left alone. Each start reads it several times, so it
// is reported once for as long as it stays what it is.
bool Unusable(const QString& path)
{
    static QString reported; // path and problem last reported
    const QString problem = Problem(path);
    const QString what = path + u'\n' + problem;
    if (problem.isEmpty()) {
        if (reported.startsWith(path + u'\n'))
            reported.clear();
        return false;
    }
    if (reported != what) {
        reported = what;
        qWarning().noquote() << problem;
    }
    return true;
}

// The store, or none when the user's settings file cannot be used: every value is then its
// default and nothing is written. "Hangman" is given as QSettings' organization and no
// application name: the file is then "Hangman.conf" directly in the configuration folder,
// whatever the program calls itself. A system-wide fallback file that is not a regular file is
// left out rather than read.
std::unique_ptr<QSettings> OpenStore()
{
    const QString userFile = StoreFile(QSettings::UserScope);
    if (Unusable(userFile))
        return nullptr;
    if (Unusable(StoreFile(QSettings::SystemScope)))
        return std::make_unique<QSettings>(userFile, QSettings::NativeFormat);
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, Organization);
}

constexpr qint64 Saturated = 1'000'000'000'000'000;

// The text after "key=" in the section's last line for the key, without the blanks around it.
std::optional<QString> RawValue(const QString& fileName, const QString& section, const QString& key)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return std::nullopt;
    std::optional<QString> found;
    bool inSection = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'[')) {
            inSection = line == u'[' + section + u']';
            continue;
        }
        const qsizetype equals = line.indexOf(u'=');
        if (inSection && equals > 0 && line.left(equals).trimmed() == key)
            found = line.mid(equals + 1).trimmed();
    }
    return found;
}

} // namespace

QString GetSetting(const QString& section, const QString& key, const QString& defaultValue)
{
    const std::unique_ptr<QSettings> store = OpenStore();
    if (!store)
        return defaultValue;
    store->beginGroup(section);
    const QVariant value = store->value(key);
    if (!value.isValid())
        return defaultValue;
    // An unquoted comma, as in a hand-edited path, makes QSettings read a list: the value is
    // taken whole from its line instead.
    if (value.typeId() == QMetaType::QStringList)
        return RawValue(store->fileName(), section, key).value_or(value.toStringList().join(u','));
    return value.toString();
}

void SaveSetting(const QString& section, const QString& key, const QString& value)
{
    const std::unique_ptr<QSettings> store = OpenStore();
    if (!store)
        return;
    store->beginGroup(section);
    store->setValue(key, value);
    store->endGroup();
    store->sync();
}

QString BoolText(bool on) { return on ? QStringLiteral("True") : QStringLiteral("False"); }

std::optional<bool> BoolFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
        return true;
    if (trimmed.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
        return false;
    bool isNumber = false;
    const double number = trimmed.toDouble(&isNumber);
    if (isNumber)
        return number != 0.0;
    return std::nullopt;
}

std::optional<qint64> RoundedNumber(const QString& text)
{
    // White space (ASCII, as a pattern's \s), an optional sign, digits, an optional point and
    // digits, white space. Read by hand: the game reads its settings before its first paint, and
    // a pattern engine would be loaded for this alone.
    const auto space = [](QChar c) { return c == QLatin1Char(' ') || (c >= QChar(9) && c <= QChar(13)); };
    const auto digits = [](QStringView from) {
        qsizetype n = 0;
        while (n < from.size() && from[n] >= QLatin1Char('0') && from[n] <= QLatin1Char('9'))
            ++n;
        return from.first(n);
    };
    QStringView rest(text);
    while (!rest.isEmpty() && space(rest.front()))
        rest = rest.sliced(1);
    while (!rest.isEmpty() && space(rest.back()))
        rest.chop(1);
    bool negative = false;
    // U+2212 is the minus sign that typography and some keyboards produce instead of "-".
    if (!rest.isEmpty() && (rest.front() == QLatin1Char('+') || rest.front() == QLatin1Char('-') ||
                            rest.front() == QChar(0x2212))) {
        negative = rest.front() != QLatin1Char('+');
        rest = rest.sliced(1);
    }
    QStringView whole = digits(rest);
    rest = rest.sliced(whole.size());
    QStringView fraction;
    if (!rest.isEmpty() && rest.front() == QLatin1Char('.')) {
        fraction = digits(rest.sliced(1));
        rest = rest.sliced(1 + fraction.size());
    }
    if (!rest.isEmpty() || (whole.isEmpty() && fraction.isEmpty()))
        return std::nullopt;
    while (whole.startsWith(QLatin1Char('0')))
        whole = whole.sliced(1);

    qint64 value = 0;
    if (whole.size() > 15) {
        value = Saturated;
    } else {
        value = whole.isEmpty() ? 0 : whole.toLongLong();
        if (!fraction.isEmpty()) {
            const QChar first = fraction.front();
            const bool moreAfterFirst = std::any_of(fraction.begin() + 1, fraction.end(),
                                                    [](QChar c) { return c != QLatin1Char('0'); });
            // Above a half up; an exact half to the even neighbour.
            if (first > QLatin1Char('5') || (first == QLatin1Char('5') && (moreAfterFirst || value % 2 != 0)))
                ++value;
        }
    }
    return negative ? -value : value;
}

std::optional<qint16> Int16FromText(const QString& text)
{
    const std::optional<qint64> value = RoundedNumber(text);
    if (!value || *value < -32768 || *value > 32767)
        return std::nullopt;
    return qint16(*value);
}
