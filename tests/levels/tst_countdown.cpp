/*
 * Checks that CountdownText writes a signed seconds count as minutes and seconds, with a leading
 * space or minus sign and no zero padding.
 */
#include "core/levels/Countdown.h"

#include <QtTest>

class TstCountdown : public QObject {
    Q_OBJECT
private slots:
    void text_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("shown");
        QTest::newRow("full countdown") << 540 << " 9 : 0";
        QTest::newRow("one second later") << 539 << " 8 : 59";
        QTest::newRow("two-digit minutes") << 600 << " 10 : 0";
        QTest::newRow("no leading zero") << 65 << " 1 : 5";
        QTest::newRow("under a minute") << 9 << " 0 : 9";
        QTest::newRow("zero") << 0 << " 0 : 0";
        // For negatives, minutes round down while seconds keep their sign, so -65 gives -2 and -5.
        QTest::newRow("negative after a penalty") << -5 << "-1 :-5";
        QTest::newRow("negative whole minute") << -60 << "-1 : 0";
        QTest::newRow("negative over a minute") << -65 << "-2 :-5";
        // The seconds are held to the 16-bit range first: 100000 becomes 32767 = 546*60 + 7, and
        // -100000 becomes -32768, whose minutes round down to -547.
        QTest::newRow("beyond 16 bits") << 100000 << " 546 : 7";
        QTest::newRow("below 16 bits") << -100000 << "-547 :-8";
    }
    void text()
    {
        QFETCH(int, seconds);
        QFETCH(QString, shown);
        QCOMPARE(CountdownText(seconds), shown);
    }
};

QTEST_APPLESS_MAIN(TstCountdown)
#include "tst_countdown.moc"
