// The start screen's times: 100 minus the stored seconds left, in plain
// decimal digits whatever the stored number.

#include "core/speed/ShownTime.h"
#include "core/speed/SpeedFile.h"

#include <QtTest>

class TestShownTime : public QObject {
    Q_OBJECT
private slots:
    void hundredMinus_data();
    void hundredMinus();
    void hugeStoredTimeShowsEveryDigit();
};

void TestShownTime::hundredMinus_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown"); // empty: not a number

    // Whole seconds, as the game stores them.
    // clang-format off
    QTest::newRow("37") << "37" << "63";
    QTest::newRow("nothing left") << "0" << "100";
    QTest::newRow("initial") << "100" << "0";
    QTest::newRow("negative left") << "-5" << "105";
    QTest::newRow("more than 100 left") << "130" << "-30";
    QTest::newRow("blanks and sign") << "  +37 " << "63";
    QTest::newRow("leading zeros") << "0037" << "63";
    QTest::newRow("minus zero") << "-0" << "100";

    // Far from 100: never an exponent.
    QTest::newRow("20 nines") << "99999999999999999999" << "-99999999999999999899";
    QTest::newRow("minus 20 nines") << "-99999999999999999999" << "100000000000000000099";
    QTest::newRow("past 64 bits") << "123456789012345678901234567890"
                                  << "-123456789012345678901234567790";
    QTest::newRow("exponent") << "1e3" << "-900";
    QTest::newRow("exponent 20") << "1E20" << "-99999999999999999900";
    QTest::newRow("exponent 300") << "1e300" << "-" + QString(298, QLatin1Char('9')) + "00";

    // Not whole: the number as it is, without trailing zeros.
    QTest::newRow("half") << "3.5" << "96.5";
    QTest::newRow("thousandth") << "0.001" << "99.999";
    QTest::newRow("negative half") << "-0.5" << "100.5";
    QTest::newRow("just over 100") << "100.25" << "-0.25";
    QTest::newRow("just under 100") << "99.5" << "0.5";
    QTest::newRow("whole with decimals") << "100.000" << "0";
    QTest::newRow("point first") << ".5" << "99.5";
    QTest::newRow("point last") << "5." << "95";
    QTest::newRow("negative exponent") << "2.5e-3" << "99.9975";
    QTest::newRow("tiny") << "1e-30" << "99." + QString(30, QLatin1Char('9'));
    QTest::newRow("zero with a huge exponent") << "0e999999" << "100";

    // Not a number as a whole: the label keeps its text.
    QTest::newRow("empty") << "" << "";
    QTest::newRow("error text") << "Error decrypting string" << "";
    QTest::newRow("trailing text") << "37abc" << "";
    QTest::newRow("two points") << "1.2.3" << "";
    QTest::newRow("infinite") << "inf" << "";
    QTest::newRow("not a number") << "nan" << "";
    QTest::newRow("too large for a double") << "1e400" << "";
    // clang-format on
}

void TestShownTime::hundredMinus()
{
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QCOMPARE(speed::hundredMinus(stored), shown);
}

// The start screen's caption for a hand-edited file: whole digits and " sec.".
void TestShownTime::hugeStoredTimeShowsEveryDigit()
{
    QString label = QStringLiteral("previous");
    QVERIFY(speed::speedTimeLabel(QStringLiteral("99999999999999999999"), &label));
    QCOMPARE(label, QStringLiteral("-99999999999999999899 sec."));
}

QTEST_MAIN(TestShownTime)
#include "tst_showntime.moc"
