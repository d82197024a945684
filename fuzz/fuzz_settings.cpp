// SPDX-License-Identifier: MIT
// Fuzzes the settings' value readers: any bytes as UTF-8 text to read as a flag or a number. The
// rounding is checked against a second reckoning on the digits, the sign and the blanks around
// the number against the bare number, and the 16-bit reader against the wide one.
#include "FuzzScratch.h"

#include "core/Settings.h"

#include <QByteArray>
#include <QRegularExpression>
#include <QString>

#include <optional>

using FuzzScratch::Check;

namespace {

// The whole number nearest to "whole.fraction" (digits only), an exact half to the even one,
// saturating past 15 digits: the fraction is compared with a half as a text of digits.
std::optional<qint64> Reckoned(QString whole, QString fraction)
{
    if (whole.isEmpty() && fraction.isEmpty())
        return std::nullopt;
    while (whole.startsWith(u'0'))
        whole.remove(0, 1);
    if (whole.size() > 15)
        return 1'000'000'000'000'000;
    const qint64 down = whole.isEmpty() ? 0 : whole.toLongLong();
    while (fraction.endsWith(u'0'))
        fraction.chop(1);
    QString half = QStringLiteral("5");
    while (half.size() < fraction.size())
        half += u'0';
    const int order = fraction.isEmpty() ? -1 : fraction.compare(half);
    return order > 0 || (order == 0 && down % 2 != 0) ? down + 1 : down;
}

void CheckNumber(const QString& text)
{
    const std::optional<qint64> value = RoundedNumber(text);
    const std::optional<qint16> narrow = Int16FromText(text);
    Check(narrow.has_value() == (value && *value >= -32768 && *value <= 32767));
    if (narrow)
        Check(*narrow == *value);
    if (value)
        Check(*value >= -1'000'000'000'000'000 && *value <= 1'000'000'000'000'000);
    // Blanks around it change nothing.
    Check(RoundedNumber(QStringLiteral(" \t") + text + QStringLiteral("  ")) == value);

    static const QRegularExpression bare(QStringLiteral("^([0-9]*)(?:\\.([0-9]*))?$"));
    const QRegularExpressionMatch match = bare.match(text);
    if (!match.hasMatch())
        return;
    const std::optional<qint64> reckoned = Reckoned(match.captured(1), match.captured(2));
    Check(value == reckoned);
    for (const QString& minus : {QStringLiteral("-"), QStringLiteral("\u2212")})
        Check(RoundedNumber(minus + text) == (reckoned ? std::optional<qint64>(-*reckoned) : std::nullopt));
    Check(RoundedNumber(u'+' + text) == reckoned);
    Check(!RoundedNumber(QStringLiteral("+-") + text));
}

void CheckFlag(const QString& text)
{
    const std::optional<bool> flag = BoolFromText(text);
    const QString trimmed = text.trimmed();
    if (trimmed.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        Check(flag == true);
    else if (trimmed.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        Check(flag == false);
    // A flag written is read back; blanks around a flag change nothing.
    if (flag)
        Check(BoolFromText(BoolText(*flag)) == flag);
    Check(BoolFromText(u' ' + text + u' ') == flag);
    // A whole number of up to 15 digits is a flag, true unless zero.
    static const QRegularExpression integer(QStringLiteral("^[ \\t]*[+-]?[0-9]{1,15}[ \\t]*$"));
    if (integer.match(text).hasMatch())
        Check(flag == (RoundedNumber(text) != 0));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    CheckNumber(text);
    CheckFlag(text);
    return 0;
}
