/*
 * Turns a stored best time into the time shown, 100 minus it, as exact decimal text. The stored
 * text is split into sign, digits and exponent, and both numbers are scaled to whole numbers of
 * the same power of ten. The digit-string helpers then add or subtract them without going through
 * a double. Texts outside that plain form, or with an exponent past kLongestExponent, go through
 * fromDouble instead, which keeps at most six decimals.
 */
#include "core/speed/ShownTime.h"

#include "core/shell/Codec.h"
#include "core/shell/GameConstants.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace speed {
namespace {

// Whole numbers as strings of decimal digits without a sign.

QString withoutLeadingZeros(const QString &digits)
{
    int i = 0;
    // Stops one short of the end, so "000" keeps a single "0"; an empty string stays empty, which
    // hundredMinus then treats as zero.
    while (i + 1 < digits.size() && digits[i] == QLatin1Char('0'))
        ++i;
    return digits.mid(i);
}

int compareMagnitudes(const QString &a, const QString &b)
{
    // Valid only for strings without leading zeros, where the longer string is the larger number;
    // at equal length, digit order matches character order.
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    return a.compare(b);
}

QString addMagnitudes(const QString &a, const QString &b)
{
    QString sum;
    int carry = 0;
    // Walks both strings from the last digit; the carry term runs the loop one step past the
    // longer string, so "95" + "7" gives "102".
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0 || j >= 0 || carry; --i, --j) {
        const int d = (i >= 0 ? a[i].digitValue() : 0) + (j >= 0 ? b[j].digitValue() : 0) + carry;
        sum.prepend(QChar(u'0' + d % 10));
        carry = d / 10;
    }
    return withoutLeadingZeros(sum);
}

// a - b for a >= b.
QString subtractMagnitudes(const QString &a, const QString &b)
{
    QString diff;
    int borrow = 0;
    for (qsizetype i = a.size() - 1, j = b.size() - 1; i >= 0; --i, --j) {
        // A negative d borrows one from the next digit and is written as d + 10; since a >= b, no
        // borrow is left once the last digit is done.
        int d = a[i].digitValue() - (j >= 0 ? b[j].digitValue() : 0) - borrow;
        borrow = d < 0;
        diff.prepend(QChar(u'0' + (d + 10) % 10));
    }
    return withoutLeadingZeros(diff);
}

// An exponent beyond this only comes with a mantissa of zeros, or makes the
// number round to a value without its own digits in a double: write that one.
constexpr qint64 kLongestExponent = 400;

QString fromDouble(double stored)
{
    const double shown = game::SpeedRunSeconds - stored;
    // Whole results print without decimals; others get six places with trailing zeros trimmed, so
    // a stored 12.3 gives "87.700000", then "87.7".
    QString text = QString::number(shown, 'f', shown == std::trunc(shown) ? 0 : 6);
    if (text.contains(QLatin1Char('.'))) {
        while (text.endsWith(QLatin1Char('0')))
            text.chop(1);
        if (text.endsWith(QLatin1Char('.')))
            text.chop(1);
    }
    // A tiny negative difference prints as "-0.000000" and is trimmed to "-0", which is shown as
    // "0".
    return text == QLatin1String("-0") ? QStringLiteral("0") : text;
}

} // namespace

QString hundredMinus(const QString &stored)
{
    double value = 0;
    // Anything codec::textAsNumber refuses gives the empty text, so the parse below only sees
    // numbers.
    if (!codec::textAsNumber(stored, &value))
        return QString();
    static const QRegularExpression form(
        QStringLiteral("^([+-]?)([0-9]*)(?:\\.([0-9]*))?(?:[eE]([+-]?[0-9]+))?$"));
    const QRegularExpressionMatch m = form.match(stored.trimmed());
    // Numbers written outside plain decimal-with-exponent form are worked out in double precision
    // instead.
    if (!m.hasMatch())
        return fromDouble(value);
    const bool negative = m.captured(1) == QLatin1String("-");
    const QString whole = m.captured(2);
    const QString fraction = m.captured(3);
    bool exponentOk = true;
    const qint64 exponent = m.captured(4).isEmpty() ? 0 : m.captured(4).toLongLong(&exponentOk);
    QString mantissa = withoutLeadingZeros(whole + fraction);
    if (mantissa.isEmpty())
        mantissa = QStringLiteral("0");
    // A zero stored time in any spelling, such as "-0.0" or "0e5", shows as 100.
    if (mantissa == QLatin1String("0"))
        return QString::number(game::SpeedRunSeconds);
    // The bound also keeps the zero padding below to a few hundred characters.
    if (!exponentOk || std::abs(exponent) > kLongestExponent)
        return fromDouble(value);

    // Both numbers as whole numbers of 10^-scale.
    const qint64 point = exponent - fraction.size(); // value = mantissa * 10^point
    const qint64 scale = std::max<qint64>(0, -point);
    const QString hundred = QString::number(game::SpeedRunSeconds) + QString(scale, QLatin1Char('0'));
    const QString number = mantissa + QString(point + scale, QLatin1Char('0'));

    // 100 - (+number) or 100 - (-number).
    QString digits;
    bool resultNegative = false;
    // A negative stored time adds, as in "-3" giving "103"; a stored time above 100 gives a
    // negative result, as in "150" giving "-50".
    if (negative) {
        digits = addMagnitudes(hundred, number);
    } else if (compareMagnitudes(hundred, number) >= 0) {
        digits = subtractMagnitudes(hundred, number);
    } else {
        digits = subtractMagnitudes(number, hundred);
        resultNegative = true;
    }

    if (scale > 0) {
        // Pads so a digit stays before the point: "99.99" leaves 10000 - 9999 = "1", padded to
        // "001" and written "0.01".
        if (digits.size() <= scale)
            digits = QString(scale - digits.size() + 1, QLatin1Char('0')) + digits;
        digits.insert(digits.size() - scale, QLatin1Char('.'));
        // Trailing zeros after the point are dropped, so "875" at scale 1 reads "87.5" and "0.50"
        // gives "99.5".
        while (digits.endsWith(QLatin1Char('0')))
            digits.chop(1);
        if (digits.endsWith(QLatin1Char('.')))
            digits.chop(1);
    }
    if (digits == QLatin1String("0"))
        resultNegative = false;
    return resultNegative ? QLatin1Char('-') + digits : digits;
}

} // namespace speed
