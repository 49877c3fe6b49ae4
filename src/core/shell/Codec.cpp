/*
 * Converts text between Unicode and a single-byte code page, and builds the game's digit encoding
 * of stored values on that conversion. toCodePage maps each character to a byte through the ASCII
 * range and a reverse lookup of the high-half table; charOf and fromCodePage map bytes back.
 * EncryptString writes each byte as a length digit and its decimal digits. DecryptString reads
 * that form back, first expanding every character into the decimal text of its code minus 48 when
 * the flag is set; EncodeField and DecodeField run two passes each. GetTagValue cuts a value out
 * of tagged text, and leadingNumber, leadingInt and textAsNumber read numbers from such values;
 * bestFit is a separate path for typed text.
 */
#include "core/shell/Codec.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <limits>

namespace codec {

const QString kEncryptError = QStringLiteral("Error encrypting string");
// DecryptString returns this very text on failure, so a caller can only tell failure by comparing
// the result with it.
const QString kDecryptError = QStringLiteral("Error decrypting string");

namespace {

// Windows-1256, bytes 0x80 to 0xFF. Bytes below 0x80 are ASCII.
// clang-format off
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
// clang-format on

const QHash<char16_t, uchar> &reverseTable()
{
    // Built on the first call and kept for the program's life; a function-local static is
    // initialised once, even when first calls come from several threads.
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
    // ASCII characters are their own code, so no lookup is needed below 0x80.
    if (ch < 0x80)
        return ch;
    const auto &rev = reverseTable();
    const auto it = rev.constFind(ch);
    // '?' is both the miss value and the code of a real question mark; bestFit tells them apart by
    // checking the character itself.
    return it == rev.constEnd() ? '?' : int(*it);
}

// Expects a code from 0 to 255, since codes from 0x80 index the table at code - 0x80;
// DecryptString rejects codes above 255 before calling, and the other callers pass byte values.
QChar charOf(int code) { return code < 0x80 ? QChar(char16_t(code)) : QChar(kHighHalf[code - 0x80]); }

// The fits the system's own conversion gives to characters the page lacks
// (its best-fit table for this page, with the fallbacks ICU carries for it):
// Farsi yeh to Arabic yeh, both sets of Eastern digits to ASCII digits,
// presentation forms to their letters, full-width forms to ASCII, and the
// capitals whose small letters the page holds to their base letters.
struct Fit {
    char16_t ch;
    uchar code;
};
// Must stay sorted by character, ascending: fittedCode searches it with lower_bound, and an entry
// out of order could be missed.
const Fit kBestFit[] = {
    {0x00C0, 0x41}, {0x00C2, 0x41}, {0x00C7, 0x43}, {0x00C8, 0x45}, {0x00C9, 0x45}, {0x00CA, 0x45},
    {0x00CB, 0x45}, {0x00CE, 0x49}, {0x00CF, 0x49}, {0x00D4, 0x4F}, {0x00D9, 0x55}, {0x00DB, 0x55},
    {0x00DC, 0x55}, {0x0191, 0x46}, {0x02CB, 0x60}, {0x0660, 0x30}, {0x0661, 0x31}, {0x0662, 0x32},
    {0x0663, 0x33}, {0x0664, 0x34}, {0x0665, 0x35}, {0x0666, 0x36}, {0x0667, 0x37}, {0x0668, 0x38},
    {0x0669, 0x39}, {0x066B, 0x2C}, {0x066C, 0x2E}, {0x06CC, 0xED}, {0x06F0, 0x30}, {0x06F1, 0x31},
    {0x06F2, 0x32}, {0x06F3, 0x33}, {0x06F4, 0x34}, {0x06F5, 0x35}, {0x06F6, 0x36}, {0x06F7, 0x37},
    {0x06F8, 0x38}, {0x06F9, 0x39}, {0x203E, 0xAF}, {0xFB56, 0x81}, {0xFB57, 0x81}, {0xFB58, 0x81},
    {0xFB59, 0x81}, {0xFB66, 0x8A}, {0xFB67, 0x8A}, {0xFB68, 0x8A}, {0xFB69, 0x8A}, {0xFB7A, 0x8D},
    {0xFB7B, 0x8D}, {0xFB7C, 0x8D}, {0xFB7D, 0x8D}, {0xFB88, 0x8F}, {0xFB89, 0x8F}, {0xFB8A, 0x8E},
    {0xFB8B, 0x8E}, {0xFB8C, 0x9A}, {0xFB8D, 0x9A}, {0xFB8E, 0x98}, {0xFB8F, 0x98}, {0xFB90, 0x98},
    {0xFB91, 0x98}, {0xFB92, 0x90}, {0xFB93, 0x90}, {0xFB94, 0x90}, {0xFB95, 0x90}, {0xFB9E, 0x9F},
    {0xFB9F, 0x9F}, {0xFBA6, 0xC0}, {0xFBA7, 0xC0}, {0xFBA8, 0xC0}, {0xFBA9, 0xC0}, {0xFBAA, 0xAA},
    {0xFBAB, 0xAA}, {0xFBAC, 0xAA}, {0xFBAD, 0xAA}, {0xFBAE, 0xFF}, {0xFBAF, 0xFF}, {0xFE70, 0xF0},
    {0xFE71, 0xF0}, {0xFE72, 0xF1}, {0xFE73, 0x20}, {0xFE74, 0xF2}, {0xFE76, 0xF3}, {0xFE77, 0xF3},
    {0xFE78, 0xF5}, {0xFE79, 0xF5}, {0xFE7A, 0xF6}, {0xFE7B, 0xF6}, {0xFE7C, 0xF8}, {0xFE7D, 0xF8},
    {0xFE7E, 0xFA}, {0xFE7F, 0xFA}, {0xFE80, 0xC1}, {0xFE81, 0xC2}, {0xFE82, 0xC2}, {0xFE83, 0xC3},
    {0xFE84, 0xC3}, {0xFE85, 0xC4}, {0xFE86, 0xC4}, {0xFE87, 0xC5}, {0xFE88, 0xC5}, {0xFE89, 0xC6},
    {0xFE8A, 0xC6}, {0xFE8B, 0xC6}, {0xFE8C, 0xC6}, {0xFE8D, 0xC7}, {0xFE8E, 0xC7}, {0xFE8F, 0xC8},
    {0xFE90, 0xC8}, {0xFE91, 0xC8}, {0xFE92, 0xC8}, {0xFE93, 0xC9}, {0xFE94, 0xC9}, {0xFE95, 0xCA},
    {0xFE96, 0xCA}, {0xFE97, 0xCA}, {0xFE98, 0xCA}, {0xFE99, 0xCB}, {0xFE9A, 0xCB}, {0xFE9B, 0xCB},
    {0xFE9C, 0xCB}, {0xFE9D, 0xCC}, {0xFE9E, 0xCC}, {0xFE9F, 0xCC}, {0xFEA0, 0xCC}, {0xFEA1, 0xCD},
    {0xFEA2, 0xCD}, {0xFEA3, 0xCD}, {0xFEA4, 0xCD}, {0xFEA5, 0xCE}, {0xFEA6, 0xCE}, {0xFEA7, 0xCE},
    {0xFEA8, 0xCE}, {0xFEA9, 0xCF}, {0xFEAA, 0xCF}, {0xFEAB, 0xD0}, {0xFEAC, 0xD0}, {0xFEAD, 0xD1},
    {0xFEAE, 0xD1}, {0xFEAF, 0xD2}, {0xFEB0, 0xD2}, {0xFEB1, 0xD3}, {0xFEB2, 0xD3}, {0xFEB3, 0xD3},
    {0xFEB4, 0xD3}, {0xFEB5, 0xD4}, {0xFEB6, 0xD4}, {0xFEB7, 0xD4}, {0xFEB8, 0xD4}, {0xFEB9, 0xD5},
    {0xFEBA, 0xD5}, {0xFEBB, 0xD5}, {0xFEBC, 0xD5}, {0xFEBD, 0xD6}, {0xFEBE, 0xD6}, {0xFEBF, 0xD6},
    {0xFEC0, 0xD6}, {0xFEC1, 0xD8}, {0xFEC2, 0xD8}, {0xFEC3, 0xD8}, {0xFEC4, 0xD8}, {0xFEC5, 0xD9},
    {0xFEC6, 0xD9}, {0xFEC7, 0xD9}, {0xFEC8, 0xD9}, {0xFEC9, 0xDA}, {0xFECA, 0xDA}, {0xFECB, 0xDA},
    {0xFECC, 0xDA}, {0xFECD, 0xDB}, {0xFECE, 0xDB}, {0xFECF, 0xDB}, {0xFED0, 0xDB}, {0xFED1, 0xDD},
    {0xFED2, 0xDD}, {0xFED3, 0xDD}, {0xFED4, 0xDD}, {0xFED5, 0xDE}, {0xFED6, 0xDE}, {0xFED7, 0xDE},
    {0xFED8, 0xDE}, {0xFED9, 0xDF}, {0xFEDA, 0xDF}, {0xFEDB, 0xDF}, {0xFEDC, 0xDF}, {0xFEDD, 0xE1},
    {0xFEDE, 0xE1}, {0xFEDF, 0xE1}, {0xFEE0, 0xE1}, {0xFEE1, 0xE3}, {0xFEE2, 0xE3}, {0xFEE3, 0xE3},
    {0xFEE4, 0xE3}, {0xFEE5, 0xE4}, {0xFEE6, 0xE4}, {0xFEE7, 0xE4}, {0xFEE8, 0xE4}, {0xFEE9, 0xE5},
    {0xFEEA, 0xE5}, {0xFEEB, 0xE5}, {0xFEEC, 0xE5}, {0xFEED, 0xE6}, {0xFEEE, 0xE6}, {0xFEEF, 0xEC},
    {0xFEF0, 0xEC}, {0xFEF1, 0xED}, {0xFEF2, 0xED}, {0xFEF3, 0xED}, {0xFEF4, 0xED}, {0xFF01, 0x21},
    {0xFF02, 0x22}, {0xFF03, 0x23}, {0xFF04, 0x24}, {0xFF05, 0x25}, {0xFF06, 0x26}, {0xFF07, 0x27},
    {0xFF08, 0x28}, {0xFF09, 0x29}, {0xFF0A, 0x2A}, {0xFF0B, 0x2B}, {0xFF0C, 0x2C}, {0xFF0D, 0x2D},
    {0xFF0E, 0x2E}, {0xFF0F, 0x2F}, {0xFF10, 0x30}, {0xFF11, 0x31}, {0xFF12, 0x32}, {0xFF13, 0x33},
    {0xFF14, 0x34}, {0xFF15, 0x35}, {0xFF16, 0x36}, {0xFF17, 0x37}, {0xFF18, 0x38}, {0xFF19, 0x39},
    {0xFF1A, 0x3A}, {0xFF1B, 0x3B}, {0xFF1C, 0x3C}, {0xFF1D, 0x3D}, {0xFF1E, 0x3E}, {0xFF1F, 0x3F},
    {0xFF20, 0x40}, {0xFF21, 0x41}, {0xFF22, 0x42}, {0xFF23, 0x43}, {0xFF24, 0x44}, {0xFF25, 0x45},
    {0xFF26, 0x46}, {0xFF27, 0x47}, {0xFF28, 0x48}, {0xFF29, 0x49}, {0xFF2A, 0x4A}, {0xFF2B, 0x4B},
    {0xFF2C, 0x4C}, {0xFF2D, 0x4D}, {0xFF2E, 0x4E}, {0xFF2F, 0x4F}, {0xFF30, 0x50}, {0xFF31, 0x51},
    {0xFF32, 0x52}, {0xFF33, 0x53}, {0xFF34, 0x54}, {0xFF35, 0x55}, {0xFF36, 0x56}, {0xFF37, 0x57},
    {0xFF38, 0x58}, {0xFF39, 0x59}, {0xFF3A, 0x5A}, {0xFF3B, 0x5B}, {0xFF3C, 0x5C}, {0xFF3D, 0x5D},
    {0xFF3E, 0x5E}, {0xFF3F, 0x5F}, {0xFF40, 0x60}, {0xFF41, 0x61}, {0xFF42, 0x62}, {0xFF43, 0x63},
    {0xFF44, 0x64}, {0xFF45, 0x65}, {0xFF46, 0x66}, {0xFF47, 0x67}, {0xFF48, 0x68}, {0xFF49, 0x69},
    {0xFF4A, 0x6A}, {0xFF4B, 0x6B}, {0xFF4C, 0x6C}, {0xFF4D, 0x6D}, {0xFF4E, 0x6E}, {0xFF4F, 0x6F},
    {0xFF50, 0x70}, {0xFF51, 0x71}, {0xFF52, 0x72}, {0xFF53, 0x73}, {0xFF54, 0x74}, {0xFF55, 0x75},
    {0xFF56, 0x76}, {0xFF57, 0x77}, {0xFF58, 0x78}, {0xFF59, 0x79}, {0xFF5A, 0x7A}, {0xFF5B, 0x7B},
    {0xFF5C, 0x7C}, {0xFF5D, 0x7D}, {0xFF5E, 0x7E},
};

int fittedCode(char16_t ch)
{
    const auto end = std::end(kBestFit);
    // lower_bound gives the first entry not below the character; it is a hit only when that
    // entry's character is equal. -1 means no entry, a value no byte code can take.
    const auto it = std::lower_bound(std::begin(kBestFit), end, ch,
                                     [](const Fit &f, char16_t c) { return f.ch < c; });
    return it != end && it->ch == ch ? it->code : -1;
}

// A letter the table does not list but that is a letter of the page with
// marks on it (a Latin letter with accents, say) fits as its base letter,
// as long as nothing but the marks is dropped.
int decomposedCode(const QString &single)
{
    // Compatibility decomposition splits a precomposed letter into its base and combining marks; a
    // text that comes back unchanged has nothing to split.
    const QString parts = single.normalized(QString::NormalizationForm_KD);
    if (parts.isEmpty() || parts == single)
        return -1;
    const QChar base = parts.at(0);
    // The first part must be a letter or digit, so a decomposition that starts with a symbol or
    // mark is refused.
    if (!base.isLetterOrNumber())
        return -1;
    // Every later part must be a non-spacing mark; a ligature such as U+FB01, which decomposes to
    // two letters, is refused because the second letter is not a mark.
    for (qsizetype i = 1; i < parts.size(); ++i) {
        if (parts.at(i).category() != QChar::Mark_NonSpacing)
            return -1;
    }
    // The base may itself be missing from the page, so the fit table gets a second try on it. A
    // letter or digit is never '?', so '?' here can only mean a miss.
    const int code = codeOf(base.unicode());
    return code == '?' ? fittedCode(base.unicode()) : code;
}

} // namespace

QByteArray toCodePage(const QString &text)
{
    QByteArray out;
    // At most one byte per UTF-16 unit, since a surrogate pair yields a single byte.
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        // A character outside the basic plane is one character, and the page lacks it.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append('?');
            // Skips the low half so the pair yields one '?', not two; a lone surrogate falls
            // through to codeOf and becomes '?' as well.
            ++i;
            continue;
        }
        out.append(char(codeOf(ch.unicode())));
    }
    return out;
}

QString bestFit(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(u'?');
            ++i;
            continue;
        }
        int code = codeOf(ch.unicode());
        // A real '?' already has its own code, so it skips the fallbacks.
        if (code == '?' && ch != u'?') {
            code = fittedCode(ch.unicode());
            // Order of tries: exact code, then the fit table, then the decomposed base, and '?'
            // only after all three fail.
            if (code < 0)
                code = decomposedCode(QString(ch));
            if (code < 0)
                code = '?';
        }
        // Every output character is one the page holds, so toCodePage on the result loses nothing.
        out.append(charOf(code));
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
    // A length digit plus up to three code digits per byte.
    result.reserve(codes.size() * 4);
    for (char c : codes) {
        const int code = uchar(c);
        // Example: byte 7 gives "17", 65 gives "265", 200 gives "3200".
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
            // Bytes below 48 give negative values and a '-'; the largest byte gives 207, so at
            // most three digits follow.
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
    // At least one group is read, so an empty text is an error here, not an empty result.
    do {
        if (pos >= work.size())
            return codec::kDecryptError;
        const QChar lenChar = work.at(pos++);
        if (lenChar < u'0' || lenChar > u'9')
            return codec::kDecryptError;
        const qsizetype n = lenChar.unicode() - u'0';
        // A last group shorter than its length digit is read with the digits that remain: "365" at
        // the end gives 65. A length digit of 0 leaves take at 0 and is an error.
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
        // A group such as "3999" holds a code no byte can have.
        if (code > 255)
            return codec::kDecryptError;
        result.append(codec::charOf(code));
    } while (pos < work.size());
    return result;
}

// The first pass leaves only digits, and the second encodes each digit as "2" and its two-digit
// code: "A" becomes "265" and then "250254253".
QString EncodeField(const QString &value) { return EncryptString(EncryptString(value, true), true); }

// Since the first pass leaves digit text unchanged, both passes here undo one digit encoding each,
// in reverse order.
QString DecodeField(const QString &stored) { return DecryptString(DecryptString(stored, true), true); }

QString GetTagValue(int start, const QString &text, const QString &openTag, const QString &closeTag)
{
    // Start counts from 1, and anything below 1 is read as 1.
    const qsizetype from = qMax(start, 1) - 1;
    const qsizetype open = text.indexOf(openTag, from);
    if (open < 0)
        return QStringLiteral("0");
    const qsizetype begin = open + openTag.size();
    // The closing tag is searched for only after the opening one, so "<a></a>" yields an empty
    // value.
    const qsizetype close = text.indexOf(closeTag, begin);
    if (close < 0)
        return QStringLiteral("0");
    return text.mid(begin, close - begin);
}

double codec::leadingNumber(const QString &text)
{
    QByteArray number;
    bool sawDigit = false;
    bool sawPoint = false;
    for (const QChar ch : text) {
        // Blanks are skipped anywhere, so "1 2" reads as 12.
        if (ch == u' ' || ch == u'\t' || ch == u'\n')
            continue;
        // A sign counts only before anything else has been taken; "--1" stops at the second '-'
        // with no digit and gives 0.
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
    // A text with only signs, points or blanks, or an empty one, gives 0.
    if (!sawDigit)
        return 0.0;
    // The collected text is sign, digits and at most one point: a plain
    // decimal that only overflow or underflow can keep from converting.
    bool ok = false;
    const double value = number.toDouble(&ok);
    if (ok && std::isfinite(value))
        return value;
    // Counts the whole-part digits after the sign and leading zeros. One or none means the number
    // was too small to convert, since a single whole digit cannot overflow; more means it
    // overflowed.
    qsizetype first = (number.startsWith('-') || number.startsWith('+')) ? 1 : 0;
    while (first < number.size() && number.at(first) == '0')
        ++first;
    const qsizetype point = number.indexOf('.');
    const qsizetype wholeDigits = (point < 0 ? number.size() : point) - first;
    if (wholeDigits <= 1)
        return 0.0; // too small to hold
    // The sign picks which end of the double range is returned.
    return number.startsWith('-') ? -std::numeric_limits<double>::max() : std::numeric_limits<double>::max();
}

int codec::leadingInt(const QString &text)
{
    // Example: "2.5" gives 2 and "3.5" gives 4.
    const double value = std::nearbyint(codec::leadingNumber(text)); // ties to even
    // A double outside int's range cannot be converted to int, so it is clamped first:
    // "99999999999" gives the int maximum.
    if (value >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (value <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(value);
}

bool codec::textAsNumber(const QString &text, double *value)
{
    bool ok = false;
    // Unlike leadingNumber, the whole trimmed text must convert: "1 2" fails here, although
    // leadingNumber reads it as 12.
    const double v = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    // A null pointer only tests the text; on failure the value is left untouched.
    if (value)
        *value = v;
    return true;
}
