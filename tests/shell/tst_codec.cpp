/*
 * Checks the game's Windows-1256 conversion and its field cipher against fixed rows and outside
 * references. codec::fromCodePage and toCodePage are compared byte for byte with the C library's
 * iconv converter, and the best-fit mapping with Windows' own table when Wine's file is present.
 * EncryptString writes each character as the digit count of its code followed by the code, and
 * EncodeField's stored rows match two such passes. DecryptString and DecodeField read text back or
 * give codec::kDecryptError. GetTagValue, leadingNumber and leadingInt pull values out of stored
 * text.
 */
#include "core/shell/Codec.h"

#include <QFile>
#include <QtTest>

#include <iconv.h>
#include <limits>

// Each slot ending in _data fills the rows that Qt Test feeds, one at a time, to the slot of the
// same name without the suffix.
class TestCodec : public QObject {
    Q_OBJECT
private slots:
    void codePageMatchesIconv();
    void codePageRoundTripsAndMarksMissing();
    void bestFit_data();
    void bestFit();
    void bestFitKeepsThePage();
    void bestFitAgreesWithWindowsTable();
    void encodeField_data();
    void encodeField();
    void encryptStringSinglePass();
    void decryptString_data();
    void decryptString();
    void decodeFieldFailures_data();
    void decodeFieldFailures();
    void getTagValue_data();
    void getTagValue();
    void leadingNumber_data();
    void leadingNumber();
    void leadingInt_data();
    void leadingInt();
};

// The high half of the code page must be Windows-1256 exactly: the C
// library's converter is the reference.
void TestCodec::codePageMatchesIconv()
{
    // The conversion runs from CP1256 to UTF-32LE, so each converted byte comes out as a single
    // 32-bit code point that can be compared directly with the QChar's unicode().
    iconv_t cd = iconv_open("UTF-32LE", "CP1256");
    QVERIFY2(cd != iconv_t(-1), "glibc has no CP1256 converter");
    for (int b = 0; b < 256; ++b) {
        char in[1] = {char(b)};
        // Two output units give room to see that iconv writes exactly one.
        char32_t out[2] = {0, 0};
        char *inPtr = in;
        char *outPtr = reinterpret_cast<char *>(out);
        size_t inLeft = 1, outLeft = sizeof(out);
        const size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        QVERIFY2(rc != size_t(-1), qPrintable(QString("iconv cannot convert byte %1").arg(b)));
        // Exactly 4 bytes used means the byte became one code point. This also requires iconv to
        // define every one of the 256 bytes, so no byte of the page is unassigned.
        QCOMPARE(outLeft, sizeof(out) - 4);
        const QString mine = codec::fromCodePage(QByteArray(1, char(b)));
        QCOMPARE(mine.size(), 1);
        QVERIFY2(char32_t(mine.at(0).unicode()) == out[0],
                 qPrintable(QString("byte 0x%1: table U+%2, iconv U+%3")
                                .arg(b, 2, 16, QChar('0'))
                                .arg(mine.at(0).unicode(), 4, 16, QChar('0'))
                                .arg(uint(out[0]), 4, 16, QChar('0'))));
    }
    iconv_close(cd);
}

void TestCodec::codePageRoundTripsAndMarksMissing()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The round trip of all 256 bytes holds only if fromCodePage gives 256 distinct characters and
    // toCodePage maps each one back to its own byte.
    QCOMPARE(codec::toCodePage(codec::fromCodePage(all)), all);

    // Farsi yeh (U+06CC), a CJK character and a character outside the basic
    // plane are not in the page: each becomes one '?'.
    QCOMPARE(codec::toCodePage(QString::fromUtf8("a\u06CC\u4E2D\U0001F600b")), QByteArray("a???b"));
    // Persian letters of the page keep their codes.
    QCOMPARE(codec::toCodePage(QString::fromUtf8("پچژگک")), QByteArray("\x81\x8D\x8E\x90\x98"));
}

void TestCodec::bestFit_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QByteArray>("bytes");
    // What a Persian keyboard gives: Farsi yeh and the Persian digits.
    // clang-format off
    QTest::newRow("farsi yeh") << QString::fromUtf8("علی") << QByteArray("\xDA\xE1\xED");
    QTest::newRow("persian digits") << QString::fromUtf8("۰۱۲۳۴۵۶۷۸۹") << QByteArray("0123456789");
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("٠١٢٣٤٥٦٧٨٩") << QByteArray("0123456789");
    QTest::newRow("name with number")
        << QString::fromUtf8("مهدی ۱۳۶۵") << QByteArray("\xE3\xE5\xCF\xED 1365");
    QTest::newRow("decimal and thousands separators")
        << QString::fromUtf8("\u066B\u066C") << QByteArray(",.");
    // Presentation forms fit as their letters: initial, medial, final and
    // isolated ain, Persian gaf and Farsi yeh's final form.
    QTest::newRow("presentation forms")
        << QString::fromUtf8("\uFECB\uFECC\uFECA\uFEC9\uFB94\uFEF2") << QByteArray("\xDA\xDA\xDA\xDA\x90\xED");
    QTest::newRow("full-width") << QString::fromUtf8("\uFF21\uFF42\uFF13\uFF01") << QByteArray("Ab3!");
    // Capitals of the page's small accented letters go by the table...
    QTest::newRow("table capitals") << QString::fromUtf8("ÀÉÜÇ") << QByteArray("AEUC");
    // ...and other accented letters lose their marks.
    QTest::newRow("accents dropped") << QString::fromUtf8("ÁñőŞ") << QByteArray("AnoS");
    // No fit: a ligature of two letters, CJK, a character outside the basic
    // plane; each becomes one '?'.
    QTest::newRow("no fit") << QString::fromUtf8("\uFEFB\u4E2D\U0001F600") << QByteArray("???");
    QTest::newRow("heh with hamza has no fit") << QString::fromUtf8("\u06C0") << QByteArray("?");
    QTest::newRow("question mark stays") << "?" << QByteArray("?");
    QTest::newRow("empty") << "" << QByteArray();
    // clang-format on
}

void TestCodec::bestFit()
{
    QFETCH(QString, typed);
    QFETCH(QByteArray, bytes);
    // The fitted text must both encode to the expected bytes and equal their decoding. This means
    // bestFit only ever returns characters of the page, and a '?' in the bytes stands for a
    // literal '?' in the fitted text.
    const QString fitted = codec::bestFit(typed);
    QCOMPARE(codec::toCodePage(fitted), bytes);
    QCOMPARE(fitted, codec::fromCodePage(bytes));
}

// Every character of the page is its own fit, so a text that converts today
// converts to the same bytes with the best fit.
void TestCodec::bestFitKeepsThePage()
{
    QByteArray all;
    for (int b = 0; b < 256; ++b)
        all.append(char(b));
    // The whole page is fed in as one string, so every byte's character is checked in a single
    // comparison.
    const QString page = codec::fromCodePage(all);
    QCOMPARE(codec::bestFit(page), page);
}

// Windows' best-fit table for this page, as Wine carries it in its code page
// file, when one is installed: every fit it gives must be ours.
void TestCodec::bestFitAgreesWithWindowsTable()
{
    QFile nls(QStringLiteral("/usr/share/wine/nls/c_1256.nls"));
    if (!nls.open(QIODevice::ReadOnly))
        QSKIP("no Wine code page table installed");
    const QByteArray data = nls.readAll();
    // Header of 13 words, the offset word, 256 words of the byte-to-char
    // table, a glyph-table flag, a lead-byte count and one more word, then
    // one byte for each of the 65536 characters.
    const qsizetype charTable = 26 + 2 + 512 + 2 + 2 + 2;
    QCOMPARE(data.size(), charTable + 65536);
    // The code page number is stored little-endian in the header's second word, so this rejects a
    // file for another page.
    QCOMPARE(uchar(data.at(2)) | uchar(data.at(3)) << 8, 1256);
    int fits = 0;
    for (int u = 0x80; u < 0x10000; ++u) {
        // Surrogate halves on their own are not characters, so bestFit is not asked about them.
        if (u >= 0xD800 && u < 0xE000)
            continue;
        const uchar windows = uchar(data.at(charTable + u));
        const QByteArray mine = codec::toCodePage(codec::bestFit(QString(QChar(char16_t(u)))));
        // A '?' in Windows' table means it has no fit for that character, and those are left
        // uncompared, so the two mappings are only required to agree where Windows offers a fit.
        if (windows == '?')
            continue;
        ++fits;
        QVERIFY2(mine == QByteArray(1, char(windows)),
                 qPrintable(QString("U+%1: Windows 0x%2, ours 0x%3")
                                .arg(u, 4, 16, QChar('0'))
                                .arg(windows, 2, 16, QChar('0'))
                                .arg(uchar(mine.at(0)), 2, 16, QChar('0'))));
    }
    // A floor on the number of compared fits, so the test cannot pass by skipping almost every
    // character.
    QVERIFY(fits > 128 + 250);
}

void TestCodec::encodeField_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("stored");
    // clang-format off
    QTest::newRow("abc") << "abc" << "250257255250257256250257257";
    // A worked trace: "0" has code 48, two digits, so the first pass gives "248". Each of those
    // digits is then coded again: '2' 50 gives "250", '4' 52 gives "252" and '8' 56 gives "256".
    QTest::newRow("zero") << "0" << "250252256";
    QTest::newRow("3240") << "3240" << "250253249250253248250253250250252256";
    QTest::newRow("100") << "100" << "250252257250252256250252256";
    QTest::newRow("level 5") << "5" << "250253251";
    QTest::newRow("separator") << "  --  " << "250251250250251250250252253250252253250251250250251250";
    QTest::newRow("stamp") << "40399.6542939815"
                           << "250253250250252256250253249250253255250253255250252254250253252250253251250253250"
                              "250253248250253255250253249250253255250253254250252257250253251";
    // The lowest and the highest code pass through both passes. The first pass gives "10" followed
    // by "3255", and the second codes each of those digits.
    QTest::newRow("code 0 and 255") << QString(QChar(0)) + QChar(0x06D2) << "249248251250253253";
    QTest::newRow("63 sec.") << "63 sec." << "250253252250253249250251250251249249253251249248249250257257250252254";
    // Persian letters go by their Windows-1256 codes (checked in the single pass below).
    QTest::newRow("persian") << QString::fromUtf8("بهترين زمان")
                             << EncryptString("3200322932023209323732282323210322731993228", true);
    // clang-format on
}

void TestCodec::encodeField()
{
    QFETCH(QString, value);
    QFETCH(QString, stored);
    const QString encoded = EncodeField(value);
    QCOMPARE(encoded, stored);
    // The first pass writes only digits, and every digit has a two-digit code, so the second pass
    // turns each one into three digits. That is why every stored field is all digits with a length
    // that divides by 3.
    for (QChar c : encoded)
        QVERIFY(c >= u'0' && c <= u'9');
    QCOMPARE(encoded.size() % 3, 0);
    QCOMPARE(DecodeField(encoded), value);
}

void TestCodec::encryptStringSinglePass()
{
    // "abc" comes out as 2 and 97, 2 and 98, 2 and 99: each code is preceded by how many digits it
    // has. The second argument makes no difference for these inputs.
    QCOMPARE(EncryptString("abc", true), QStringLiteral("297298299"));
    QCOMPARE(EncryptString("abc", false), QStringLiteral("297298299"));
    QCOMPARE(EncryptString("", true), QString());
    // The Persian peh is coded by its page byte 0x81, which is 129, rather than by its Unicode
    // value.
    QCOMPARE(EncryptString(QString::fromUtf8("پ"), true), QStringLiteral("3129"));
    QCOMPARE(EncryptString(QString::fromUtf8("بهترين زمان"), true),
             QStringLiteral("3200322932023209323732282323210322731993228"));
    // Farsi yeh is outside the page, so it is coded as 63, the '?' that toCodePage puts in its
    // place.
    QCOMPARE(EncryptString(QString::fromUtf8("\u06CC"), true), QStringLiteral("263"));
    QCOMPARE(EncryptString(QString(QChar(0)), true), QStringLiteral("10"));
}

void TestCodec::decryptString_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("expected");
    const QString err = codec::kDecryptError;
    // clang-format off
    QTest::newRow("empty") << "" << err;
    // A digit count of 0 cannot start a code, so the whole text is refused.
    QTest::newRow("length 0") << "0" << err;
    QTest::newRow("nothing behind length") << "1" << err;
    // A three-digit code above 255 lies outside the page and fails the whole text.
    QTest::newRow("code over 255") << "3256" << err;
    QTest::newRow("code 255") << "3255" << QString(QChar(0x06D2));
    QTest::newRow("code 0") << "10" << QString(QChar(0));
    QTest::newRow("abc") << "297298299" << "abc";
    QTest::newRow("leading zeros in code") << "3065" << "A";
    // "3065" reads as 'A'. The next count is 3, but only "5" remains, so that code takes what is
    // left and gives character 5.
    QTest::newRow("short last code takes the rest") << "306535" << "A" + QString(QChar(5));
    // Letters are rewritten as their code minus 48: "2a" reads "249", code 49.
    QTest::newRow("letter rewritten") << "2a" << "1";
    QTest::newRow("letter as length") << "a" << QString(QChar(9));
    // A full stop becomes "-2", and the minus sign is no digit.
    QTest::newRow("full stop") << "1." << err;
    QTest::newRow("full stop first") << ".5" << err;
    // "ab" decodes first, but 999 then fails, and the result is the error text alone rather than
    // "ab" with an error after it.
    QTest::newRow("partial result dropped") << "297298" "3999" << err;
    QTest::newRow("error text") << err << err;
    // clang-format on
}

void TestCodec::decryptString()
{
    QFETCH(QString, text);
    QFETCH(QString, expected);
    QCOMPARE(DecryptString(text, true), expected);
}

void TestCodec::decodeFieldFailures_data()
{
    QTest::addColumn<QString>("stored");
    // Every row here must give kDecryptError, whether the text is empty, not a cipher at all,
    // already the error text, fails in the second pass, or ends partway through a three-digit
    // group.
    QTest::newRow("empty") << "";
    QTest::newRow("missing tag") << "0";
    QTest::newRow("error text") << codec::kDecryptError;
    // Passes through the first decoding step, then fails in the second on the out-of-range code
    // 999.
    QTest::newRow("second pass fails") << EncryptString("3999", true);
    QTest::newRow("truncated") << QStringLiteral("25025325");
}

void TestCodec::decodeFieldFailures()
{
    QFETCH(QString, stored);
    QCOMPARE(DecodeField(stored), codec::kDecryptError);
}

void TestCodec::getTagValue_data()
{
    QTest::addColumn<int>("start");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("open");
    QTest::addColumn<QString>("close");
    QTest::addColumn<QString>("expected");
    // clang-format off
    QTest::newRow("value") << 1 << "x\r\n<l>250252256</l>\r\n" << "<l>" << "</l>" << "250252256";
    // A missing opening or closing tag gives "0", while tags with nothing between them give an
    // empty string, so the two cases can be told apart.
    QTest::newRow("no closing tag") << 1 << "<l>250252256" << "<l>" << "</l>" << "0";
    QTest::newRow("no opening tag") << 1 << "250252256</l>" << "<l>" << "</l>" << "0";
    QTest::newRow("empty value") << 1 << "<l></l>" << "<l>" << "</l>" << "";
    QTest::newRow("case sensitive") << 1 << "<L>1</L><l>2</l>" << "<l>" << "</l>" << "2";
    QTest::newRow("first of two") << 1 << "<t>1</t><t>2</t>" << "<t>" << "</t>" << "1";
    // A closing tag that comes before any opening tag is skipped, and the value is taken from the
    // first complete pair.
    QTest::newRow("closing before opening") << 1 << "</t><t>7</t>" << "<t>" << "</t>" << "7";
    // The start position counts from 1. "<t>1</t>" is 8 characters long, so the search from 9
    // begins at the second pair.
    QTest::newRow("start past first") << 9 << "<t>1</t><t>2</t>" << "<t>" << "</t>" << "2";
    QTest::newRow("empty text") << 1 << "" << "<d>" << "</d>" << "0";
    // clang-format on
}

void TestCodec::getTagValue()
{
    QFETCH(int, start);
    QFETCH(QString, text);
    QFETCH(QString, open);
    QFETCH(QString, close);
    QFETCH(QString, expected);
    QCOMPARE(GetTagValue(start, text, open, close), expected);
}

void TestCodec::leadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("stamp") << "40399.6542939815" << 40399.6542939815;
    QTest::newRow("whole") << "40399" << 40399.0;
    // Spaces, tabs and line feeds are skipped wherever they appear, so " 1 2" reads as 12. A
    // carriage return is not skipped and ends the number, as the row further down shows.
    QTest::newRow("blanks anywhere") << " 1 2" << 12.0;
    QTest::newRow("tabs and line feeds") << "\t-\n3 .5x" << -3.5;
    QTest::newRow("plus") << "+7" << 7.0;
    // The number takes one sign, digits and at most one point. It stops at a second point, a comma
    // or an 'e', and keeps what it has read so far.
    QTest::newRow("second point stops") << "1.2.3" << 1.2;
    QTest::newRow("comma stops") << "40399,65" << 40399.0;
    QTest::newRow("trailing text") << "63 sec." << 63.0;
    QTest::newRow("no exponent") << "1e3" << 1.0;
    QTest::newRow("point first") << ".5" << 0.5;
    QTest::newRow("minus point") << "-.5" << -0.5;
    QTest::newRow("point last") << "3." << 3.0;
    QTest::newRow("error text") << codec::kDecryptError << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("sign only") << "-" << 0.0;
    // Two signs give no number, so the result is 0.
    QTest::newRow("two signs") << "+-5" << 0.0;
    QTest::newRow("carriage return is no blank") << "\r5" << 0.0;
    // Numbers beyond the range of a double are clamped to its largest finite value with the
    // matching sign, and numbers too small to represent become 0.
    QTest::newRow("huge") << QString(400, QChar('9')) << std::numeric_limits<double>::max();
    QTest::newRow("tiny") << "0." + QString(400, QChar('0')) + "1" << 0.0;
    QTest::newRow("huge negative") << "-" + QString(400, QChar('9')) << -std::numeric_limits<double>::max();
}

void TestCodec::leadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, expected);
    QCOMPARE(codec::leadingNumber(text), expected);
}

void TestCodec::leadingInt_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected");
    QTest::newRow("whole") << "3240" << 3240;
    // Halves are rounded to the even neighbour, so 2.5 gives 2, 3.5 gives 4 and -2.5 gives -2.
    // Anything above a half, such as 2.51, rounds up to 3.
    QTest::newRow("half down to even") << "2.5" << 2;
    QTest::newRow("half up to even") << "3.5" << 4;
    QTest::newRow("negative half") << "-2.5" << -2;
    QTest::newRow("above half") << "2.51" << 3;
    QTest::newRow("not a number") << "abc" << 0;
    // Values outside the int range are clamped to its ends rather than wrapping around.
    QTest::newRow("too big") << "99999999999" << std::numeric_limits<int>::max();
    QTest::newRow("too small") << "-99999999999" << std::numeric_limits<int>::min();
    QTest::newRow("huge") << QString(400, QChar('9')) << std::numeric_limits<int>::max();
}

void TestCodec::leadingInt()
{
    QFETCH(QString, text);
    QFETCH(int, expected);
    QCOMPARE(codec::leadingInt(text), expected);
}

QTEST_MAIN(TestCodec)
#include "tst_codec.moc"
