/*
 * Turns text into single-byte code-page codes and back, and builds a digit-only field encoding on
 * that. EncryptString writes each code as a digit count followed by its digits, and DecryptString
 * parses those groups back, optionally first rewriting each character as its code minus 48.
 * EncodeField and DecodeField apply each of these twice. Lenient readers for stored text sit
 * alongside: a cut between two tags, a leading number, and a strict whole-text number.
 */
#include "shell/Codec.h"

#include <QHash>

#include <cmath>
#include <limits>

namespace codec {

const QString kEncryptError = QStringLiteral("Error encrypting string");
// DecryptString returns this very text on any malformed input, so a caller tells failure only by
// comparing against it.
const QString kDecryptError = QStringLiteral("Error decrypting string");

namespace {

// Windows-1256, bytes 0x80 to 0xFF. Bytes below 0x80 are ASCII.
const char16_t kHighHalf[128] = {
    0x20AC, 0x067E, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0679, 0x2039, 0x0152, 0x0686, 0x0698, 0x0688,
    0x06AF, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x06A9, 0x2122, 0x0691, 0x203A, 0x0153, 0x200C, 0x200D, 0x06BA,
    0x00A0, 0x060C, 0x00A2, 0x00A3, 0x00A4, 0x00A5, 0x00A6, 0x00A7,
    0x00A8, 0x00A9, 0x06BE, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x00AF,
    0x00B0, 0x00B1, 0x00B2, 0x00B3, 0x00B4, 0x00B5, 0x00B6, 0x00B7,
    0x00B8, 0x00B9, 0x061B, 0x00BB, 0x00BC, 0x00BD, 0x00BE, 0x061F,
    0x06C1, 0x0621, 0x0622, 0x0623, 0x0624, 0x0625, 0x0626, 0x0627,
    0x0628, 0x0629, 0x062A, 0x062B, 0x062C, 0x062D, 0x062E, 0x062F,
    0x0630, 0x0631, 0x0632, 0x0633, 0x0634, 0x0635, 0x0636, 0x00D7,
    0x0637, 0x0638, 0x0639, 0x063A, 0x0640, 0x0641, 0x0642, 0x0643,
    0x00E0, 0x0644, 0x00E2, 0x0645, 0x0646, 0x0647, 0x0648, 0x00E7,
    0x00E8, 0x00E9, 0x00EA, 0x00EB, 0x0649, 0x064A, 0x00EE, 0x00EF,
    0x064B, 0x064C, 0x064D, 0x064E, 0x00F4, 0x064F, 0x0650, 0x00F7,
    0x0651, 0x00F9, 0x0652, 0x00FB, 0x00FC, 0x200E, 0x200F, 0x06D2,
};

// Built once, on first use, by inverting the 128-entry table.
const QHash<char16_t, uchar> &reverseTable()
{
    static const QHash<char16_t, uchar> table = [] {
        QHash<char16_t, uchar> t;
        for (int i = 0; i < 128; ++i)
            t.insert(kHighHalf[i], uchar(0x80 + i));
        return t;
    }();
    return table;
}

// Code of one character in the code page, '?' when the page lacks it.
int codeOf(char16_t ch)
{
    if (ch < 0x80)
        return ch;
    const auto &rev = reverseTable();
    const auto it = rev.constFind(ch);
    return it == rev.constEnd() ? '?' : int(*it);
}

// Takes a code in 0..255 only: a larger one would read past the table, which is why DecryptString
// rejects codes over 255 before calling it.
QChar charOf(int code)
{
    return code < 0x80 ? QChar(char16_t(code)) : QChar(kHighHalf[code - 0x80]);
}

} // namespace

QByteArray toCodePage(const QString &text)
{
    QByteArray out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A character outside the basic plane is one character, and the page lacks it.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');
            ++i;
            continue;
        }
        out.append(char(codeOf(ch.unicode())));
    }
    return out;
}

QString fromCodePage(const QByteArray &bytes)
{
    QString out;
    out.reserve(bytes.size());
    for (char b : bytes)
        out.append(charOf(uchar(b)));
    return out;
}

} // namespace codec

QString EncryptString(const QString &text, bool flag)
{
    // Each code is written as its digit count, then its digits. The second
    // pass (flag set) maps each digit d to the character with code d + 48,
    // which is the digit itself, so both forms are the same text.
    Q_UNUSED(flag);
    QString result;
    const QByteArray codes = codec::toCodePage(text);
    result.reserve(codes.size() * 4);
    for (char c : codes) {
        const int code = uchar(c);
        // Example: code 65 ('A') gives "265", code 7 gives "17", code 200 gives "3200"; at most
        // four characters per byte, as reserved.
        const int digits = code >= 100 ? 3 : code >= 10 ? 2 : 1;
        result.append(QChar(char16_t(u'0' + digits)));
        if (code >= 100)
            result.append(QChar(char16_t(u'0' + code / 100)));
        if (code >= 10)
            result.append(QChar(char16_t(u'0' + code / 10 % 10)));
        result.append(QChar(char16_t(u'0' + code % 10)));
    }
    return result;
}

QString DecryptString(const QString &text, bool flag)
{
    QString work;
    if (flag) {
        // Every character becomes the decimal text of its code minus 48: a
        // digit stays itself, "a" becomes "49", "." becomes "-2".
        const QByteArray codes = codec::toCodePage(text);
        work.reserve(codes.size() * 2);
        for (char c : codes) {
            int value = int(uchar(c)) - 48;
            if (value < 0) {
                work.append(u'-');
                value = -value;
            }
            if (value >= 100)
                work.append(QChar(char16_t(u'0' + value / 100)));
            if (value >= 10)
                work.append(QChar(char16_t(u'0' + value / 10 % 10)));
            work.append(QChar(char16_t(u'0' + value % 10)));
        }
    } else {
        work = text;
    }

    QString result;
    qsizetype pos = 0;
    do {
        if (pos >= work.size())
            return codec::kDecryptError;
        const QChar lenChar = work.at(pos++);
        if (lenChar < u'0' || lenChar > u'9')
            return codec::kDecryptError;
        const qsizetype n = lenChar.unicode() - u'0';
        // A last group shorter than its count is read with the digits that are there: "26" decodes
        // to code 6, while a count of 0 is an error.
        const qsizetype take = qMin(n, work.size() - pos);
        if (take <= 0)
            return codec::kDecryptError;
        int code = 0;
        for (qsizetype i = pos; i < pos + take; ++i) {
            const QChar d = work.at(i);
            if (d < u'0' || d > u'9')
                return codec::kDecryptError;
            code = code * 10 + (d.unicode() - u'0');
        }
        pos += take;
        if (code > 255)
            return codec::kDecryptError;
        result.append(codec::charOf(code));
    } while (pos < work.size());
    return result;
}

QString EncodeField(const QString &value)
{
    // Two rounds of digit encoding: "A" becomes "265" and then "250254253", each digit of the
    // first round written as its own code.
    return EncryptString(EncryptString(value, true), true);
}

QString DecodeField(const QString &stored)
{
    // Each call's flag pass leaves an all-digit text unchanged, so this undoes EncodeField round
    // by round: "250254253" reads back as "265", then as "A".
    return DecryptString(DecryptString(stored, true), true);
}

QString GetTagValue(int start, const QString &text, const QString &openTag, const QString &closeTag)
{
    // start counts from 1, and anything below 1 is taken as 1; GetTagValue(1, "<v>5</v>", "<v>",
    // "</v>") gives "5", and a missing tag of either kind gives "0".
    const qsizetype from = qMax(start, 1) - 1;
    const qsizetype open = text.indexOf(openTag, from);
    if (open < 0)
        return QStringLiteral("0");
    const qsizetype begin = open + openTag.size();
    const qsizetype close = text.indexOf(closeTag, begin);
    if (close < 0)
        return QStringLiteral("0");
    return text.mid(begin, close - begin);
}

double LeadingNumber(const QString &text)
{
    QByteArray number;
    bool sawDigit = false;
    bool sawPoint = false;
    for (const QChar ch : text) {
        // Blanks are skipped wherever they stand, even between digits: "1 2" reads as 12.
        if (ch == u' ' || ch == u'\t' || ch == u'\n')
            continue;
        // A sign counts only before anything else is collected; a second point or any other
        // character ends the number, so "3.5.1kg" reads as 3.5.
        if ((ch == u'-' || ch == u'+') && number.isEmpty()) {
            number.append(char(ch.unicode()));
        } else if (ch >= u'0' && ch <= u'9') {
            number.append(char(ch.unicode()));
            sawDigit = true;
        } else if (ch == u'.' && !sawPoint) {
            number.append('.');
            sawPoint = true;
        } else {
            break;
        }
    }
    if (!sawDigit)
        return 0.0;
    // The collected text is sign, digits and at most one point: a plain
    // decimal that only overflow or underflow can keep from converting.
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Reaching here means the conversion failed or gave infinity. With at most one whole digit
    // after the sign and leading zeros, the magnitude is under 10, so the value was too small and
    // becomes 0. More digits mean it was too large, and it is clamped to the largest double of
    // that sign.
    qsizetype first = (number.startsWith('-') || number.startsWith('+')) ? 1 : 0;
    while (first < number.size() && number.at(first) == '0')
        ++first;
    const qsizetype point = number.indexOf('.');
    const qsizetype wholeDigits = (point < 0 ? number.size() : point) - first;
    if (wholeDigits <= 1)
        return 0.0; // too small to hold
    return number.startsWith('-') ? -std::numeric_limits<double>::max()
                                  : std::numeric_limits<double>::max();
}

int LeadingInt(const QString &text)
{
    // In the default rounding mode ties go to even: "2.5" gives 2 and "3.5" gives 4.
    const double value = std::nearbyint(LeadingNumber(text)); // ties to even
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

bool TextAsNumber(const QString &text, double *value)
{
    bool ok = false;
    // Unlike LeadingNumber, the whole trimmed text must be a number, and a result of infinity or
    // NaN is refused; *value is left as it was on failure, and a null value only tests.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    if (value)
        *value = v;
    return true;
}
