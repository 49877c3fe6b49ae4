/*
 * Tests SpeedBoard, one board of the timed run, built for a given board number from the shared
 * BoardFixture. Most tests set the clock with setClock(seconds left, time-used text) and stop
 * timerMain, so that ticks and clicks are driven by hand. Accessor helpers reach the board's
 * labels, pictures, zone outlines and timers. The checks cover each number's design, that opening
 * and leaving the board make no level board and keep the progress bytes, how ticks and wrong
 * clicks move the two time labels, which of board 5's zones answer a click, and that finding every
 * zone in play brings the count to zero.
 */
#include "../levels/BoardFixture.h"

#include "windows/speed/SpeedBoard.h"

class TstSpeedBoard : public QObject {
    Q_OBJECT
private slots:
    void designDiffersFromTheLevelBoard_data();
    void designDiffersFromTheLevelBoard();
    void openingTouchesNoLevelBoardNorProgress();
    void runClockAndPenalty();
    void boardFiveZones();
    void countsReachZeroWithTheLastZoneInPlay();
};

// Each row pairs a board number with its background colour and the timer label's first text. Board
// 2 starts with "-" instead of a number, and board 5 is the only row without a next button and the
// only one with a record label.
void TstSpeedBoard::designDiffersFromTheLevelBoard_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QColor>("windowBack");
    QTest::addColumn<QString>("timerDesign");
    QTest::newRow("board 1") << 1 << QColor(255, 128, 0) << "100";
    QTest::newRow("board 2") << 2 << QColor(255, 192, 128) << "-";
    QTest::newRow("board 3") << 3 << QColor(255, 192, 128) << "600";
    QTest::newRow("board 5") << 5 << QColor(255, 192, 128) << "100";
}

void TstSpeedBoard::designDiffersFromTheLevelBoard()
{
    QFETCH(int, number);
    QFETCH(QColor, windowBack);
    QFETCH(QString, timerDesign);
    // A fresh fixture for each row supplies the menu context that the board is built from.
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), number, nullptr);
    QCOMPARE(b.backColour(), windowBack);
    QCOMPARE(lblTimer(b)->text(), timerDesign);
    QCOMPARE(lblCaptinTime(b)->text(), QStringLiteral(":زمان سپرىشده"));
    QCOMPARE(lblBaghi(b)->text(), QString::number(b.data().count));
    QCOMPARE(picMain(b)->picture().toImage(), QPixmap(b.data().pictureResource()).toImage());
    QCOMPARE(picMain(b)->size(), QSize(1003, 532));
    // Positions are written in twips and converted with twips::toPixels, so the check holds at
    // whatever pixel scale the conversion gives.
    QCOMPARE(picMain(b)->pos(), QPoint(twips::toPixels(2077), twips::toPixels(2010)));
    QCOMPARE(lblTimer2(b)->x(), twips::toPixels(19200 - 3900));
    // Both timers run from construction, which is why the tests that drive ticks by hand stop
    // timerMain first.
    QVERIFY(timerMain(b)->isActive() && timerCheckComplete(b)->isActive());
    QCOMPARE(imgNext(b) == nullptr, number == 5);
    // Board 5, which has no next button, places the back image at 2760 twips; the other boards
    // place it at 1170.
    QCOMPARE(imagBack(b)->x(), twips::toPixels(number == 5 ? 2760 : 1170));
    if (number == 5) {
        // The record label comes first in the message box and starts hidden.
        QVERIFY(lblRecored(b));
        // Comparing front() as a QWidget pointer requires the record label to be the first child
        // in the message picture's stored order.
        QCOMPARE(picMsg(b)->storedOrder().front().data(), static_cast<QWidget *>(lblRecored(b)));
        QCOMPARE(lblRecored(b)->text(), QStringLiteral("!رکـورد جديد ثـبـت شـد"));
        QVERIFY(lblRecored(b)->isHidden());
        // The record blink alternates between two timers of 400 and 800 ms, and neither runs until
        // a record is set.
        QCOMPARE(timerFlashRecord(b)->interval(), 400);
        QCOMPARE(timerFlashRecord1(b)->interval(), 800);
        QVERIFY(!timerFlashRecord(b)->isActive() && !timerFlashRecord1(b)->isActive());
    } else {
        QVERIFY(!lblRecored(b));
    }
}

void TstSpeedBoard::openingTouchesNoLevelBoardNorProgress()
{
    BoardFixture fx;
    // The progress bytes are taken before the board exists and compared after the inner scope has
    // destroyed it.
    const QByteArray progress = BoardFixture::progressBytes();
    {
        SpeedBoard b(fx.menu->context(), 3, nullptr);
        b.setClock(100, QStringLiteral("0"));
        // Any widget whose object name starts with FrmLevel would mean a level board was made
        // alongside the speed board.
        for (QWidget *w : QApplication::allWidgets())
            QVERIFY2(!w->objectName().startsWith(QLatin1String("FrmLevel")), "a level board was made");
        timerMain(b)->stop();
        // Zones 0 and 1 are found before leaving, so even found zones must leave the progress
        // bytes unchanged.
        findZones(b, {0, 1});
        // Clicking the back image on the toolbar closes the board, and the scope then destroys it
        // before the comparison.
        picToolbar(b)->clickAt(centreOf(imgBack(b)));
        QVERIFY(b.isClosed());
    }
    QCOMPARE(BoardFixture::progressBytes(), progress);
}

void TstSpeedBoard::runClockAndPenalty()
{
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), 1, nullptr);
    // With 100 left and "0" used, each tick takes one from lblTimer and adds one to lblTimer2.
    // After 37 ticks the labels read 63 and 37.
    b.setClock(100, QStringLiteral("0"));
    b.startClock();
    QVERIFY(timerMain(b)->isActive());
    b.round().tick();
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("99"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral("1"));
    for (int i = 0; i < 36; ++i)
        b.round().tick();
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("63"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral("37"));

    // A wrong click at 90: the time drops at once, the shown time at the
    // next tick.
    b.setClock(90, QStringLiteral("10"));
    QPoint wrong(700, 20);
    // The penalty takes 10 from lblTimer at once (90 to 80), while lblTimer2 keeps its set text
    // "10". The next tick shows 79 left and 21 used, that is 100 minus 79.
    QCOMPARE(observe(b, *fx.rec, [&] { clickPicture(b, wrong); }), Outcome::Wrong);
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("80"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral("10"));
    b.round().tick();
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("79"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral("21"));

    // Past zero the time used goes on counting.
    b.setClock(-2, QStringLiteral("100"));
    // With -2 left, one tick gives -3 left, shown as 103 used, so the used count keeps rising
    // below zero.
    b.round().tick();
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral("103"));
}

void TstSpeedBoard::boardFiveZones()
{
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), 5, nullptr);
    b.setClock(100, QStringLiteral("0"));
    // pic clicks the main picture and returns the outcome the recorder saw: Find, Wrong or
    // Nothing.
    auto pic = [&](QPoint p) { return observe(b, *fx.rec, [&] { clickPicture(b, p); }); };
    const QPoint z0 = zoneCentre(b.data(), 0);
    QCOMPARE(pic(z0), Outcome::Find); // on the unchanged half, in front of Image1
    QVERIFY(zoneOutline(b, 0)->isVisibleTo(picMain(b)));
    // The outline is drawn on zone 0's twip rectangle after conversion, shifted one pixel right
    // and one pixel down.
    QCOMPARE(drawnOutline(*zoneOutline(b, 0)), twips::toPixels(QRect(6480, 6840, 615, 615)).translated(1, 1));
    QCOMPARE(pic(z0), Outcome::Nothing);                       // found: falls through to Image1
    // Zones 14, 15 and 19 take the click without a find or a penalty, and their outlines stay
    // hidden.
    QCOMPARE(pic(zoneCentre(b.data(), 15)), Outcome::Nothing); // takes the click, no action
    QVERIFY(zoneOutline(b, 15)->isHidden());
    QCOMPARE(pic(zoneCentre(b.data(), 14)), Outcome::Nothing);
    QCOMPARE(pic(zoneCentre(b.data(), 19)), Outcome::Nothing);
    QVERIFY(zoneOutline(b, 14)->isHidden() && zoneOutline(b, 19)->isHidden());
    QCOMPARE(pic(QPoint(715 + 5, 276 + 6)), Outcome::Wrong); // the difference no zone covers
    QCOMPARE(pic(zoneCentre(b.data(), 1)), Outcome::Find);
    // Zone 1 answers Find once; a second click on it is Wrong, unlike zone 0, which falls through
    // as Nothing.
    QCOMPARE(pic(zoneCentre(b.data(), 1)), Outcome::Wrong); // found on the changed half
    // Two finds leave 12, so board 5 counts down from 14.
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("12"));
}

void TstSpeedBoard::countsReachZeroWithTheLastZoneInPlay()
{
    BoardFixture fx;
    // Index n holds board n's number of zones in play; index 0 is unused.
    const int counts[] = {0, 7, 10, 11, 13};
    for (int n = 1; n <= 4; ++n) {
        SpeedBoard b(fx.menu->context(), n, nullptr);
        // The main timer is stopped so the clock cannot end the round while zones are being found.
        timerMain(b)->stop();
        const std::vector<int> zones = zonesInPlay(b.data());
        QCOMPARE(int(zones.size()), counts[n]);
        findZones(b, zones);
        QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
        for (int z : zones)
            QVERIFY(zoneOutline(b, z)->isVisibleTo(picMain(b)));
    }
    // Board 3's zone 8 stands off the picture and never shows.
    SpeedBoard b3(fx.menu->context(), 3, nullptr);
    // Board 3's zone 8 passes either with no outline at all or with a hidden one.
    QVERIFY(!zoneOutline(b3, 8) || zoneOutline(b3, 8)->isHidden());
}

QTEST_MAIN(TstSpeedBoard)
#include "tst_speedboard.moc"
