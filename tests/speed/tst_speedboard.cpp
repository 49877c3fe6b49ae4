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
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), number, nullptr);
    QCOMPARE(b.backColour(), windowBack);
    QCOMPARE(b.lblTimer()->text(), timerDesign);
    QCOMPARE(b.lblCaptinTime()->text(), QStringLiteral(":زمان سپرىشده"));
    QCOMPARE(b.lblBaghi()->text(), QString::number(b.data().count));
    QCOMPARE(b.picMain()->picture().toImage(), QPixmap(b.data().pictureResource()).toImage());
    QCOMPARE(b.picMain()->size(), QSize(1003, 532));
    QCOMPARE(b.picMain()->pos(), QPoint(twips::toPixels(2077), twips::toPixels(2010)));
    QCOMPARE(b.lblTimer2()->x(), twips::toPixels(19200 - 3900));
    QVERIFY(b.timerMain()->isActive() && b.timerCheckComplete()->isActive());
    QCOMPARE(b.imgNext() == nullptr, number == 5);
    QCOMPARE(b.imagBack()->x(), twips::toPixels(number == 5 ? 2760 : 1170));
    if (number == 5) {
        // The record label comes first in the message box and starts hidden.
        QVERIFY(b.lblRecored());
        QCOMPARE(b.picMsg()->storedOrder().front().data(), static_cast<QWidget *>(b.lblRecored()));
        QCOMPARE(b.lblRecored()->text(), QStringLiteral("!رکـورد جديد ثـبـت شـد"));
        QVERIFY(b.lblRecored()->isHidden());
        QCOMPARE(b.timerFlashRecord()->interval(), 400);
        QCOMPARE(b.timerFlashRecord1()->interval(), 800);
        QVERIFY(!b.timerFlashRecord()->isActive() && !b.timerFlashRecord1()->isActive());
    } else {
        QVERIFY(!b.lblRecored());
    }
}

void TstSpeedBoard::openingTouchesNoLevelBoardNorProgress()
{
    BoardFixture fx;
    const QByteArray progress = BoardFixture::progressBytes();
    {
        SpeedBoard b(fx.menu->context(), 3, nullptr);
        b.setTimerTexts(QStringLiteral("100"), QStringLiteral("0"));
        for (QWidget *w : QApplication::allWidgets())
            QVERIFY2(!w->objectName().startsWith(QLatin1String("FrmLevel")), "a level board was made");
        b.timerMain()->stop();
        findZones(b, {0, 1});
        b.picToolbar()->clickAt(centreOf(b.imgBack()));
        QVERIFY(b.isClosed());
    }
    QCOMPARE(BoardFixture::progressBytes(), progress);
}

void TstSpeedBoard::runClockAndPenalty()
{
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), 1, nullptr);
    b.setTimerTexts(QStringLiteral("100"), QStringLiteral("0"));
    b.startClock();
    QVERIFY(b.timerMain()->isActive());
    b.tickClock();
    QCOMPARE(b.lblTimer()->text(), QStringLiteral("99"));
    QCOMPARE(b.lblTimer2()->text(), QStringLiteral("1"));
    for (int i = 0; i < 36; ++i)
        b.tickClock();
    QCOMPARE(b.lblTimer()->text(), QStringLiteral("63"));
    QCOMPARE(b.lblTimer2()->text(), QStringLiteral("37"));

    // A wrong click at 90: the time drops at once, the shown time at the
    // next tick.
    b.setTimerTexts(QStringLiteral("90"), QStringLiteral("10"));
    QPoint wrong(700, 20);
    QCOMPARE(observe(b, *fx.rec, [&] { b.clickPicture(wrong); }), Outcome::Wrong);
    QCOMPARE(b.lblTimer()->text(), QStringLiteral("80"));
    QCOMPARE(b.lblTimer2()->text(), QStringLiteral("10"));
    b.tickClock();
    QCOMPARE(b.lblTimer()->text(), QStringLiteral("79"));
    QCOMPARE(b.lblTimer2()->text(), QStringLiteral("21"));

    // Past zero the time used goes on counting.
    b.setTimerTexts(QStringLiteral("-2"), QStringLiteral("100"));
    b.tickClock();
    QCOMPARE(b.lblTimer2()->text(), QStringLiteral("103"));
}

void TstSpeedBoard::boardFiveZones()
{
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), 5, nullptr);
    b.setTimerTexts(QStringLiteral("100"), QStringLiteral("0"));
    auto pic = [&](QPoint p) { return observe(b, *fx.rec, [&] { b.clickPicture(p); }); };
    const QPoint z0 = zoneCentre(b.data(), 0);
    QCOMPARE(pic(z0), Outcome::Find); // on the unchanged half, in front of Image1
    QVERIFY(b.zoneOutline(0)->isVisibleTo(b.picMain()));
    QCOMPARE(b.zoneOutline(0)->outlineRectPixels(),
             twips::toPixels(QRect(6480, 6840, 615, 615)).translated(1, 1));
    QCOMPARE(pic(z0), Outcome::Nothing); // found: falls through to Image1
    QCOMPARE(pic(zoneCentre(b.data(), 15)), Outcome::Nothing); // takes the click, no action
    QVERIFY(b.zoneOutline(15)->isHidden());
    QCOMPARE(pic(zoneCentre(b.data(), 14)), Outcome::Nothing);
    QCOMPARE(pic(zoneCentre(b.data(), 19)), Outcome::Nothing);
    QVERIFY(b.zoneOutline(14)->isHidden() && b.zoneOutline(19)->isHidden());
    QCOMPARE(pic(QPoint(715 + 5, 276 + 6)), Outcome::Wrong); // the difference no zone covers
    QCOMPARE(pic(zoneCentre(b.data(), 1)), Outcome::Find);
    QCOMPARE(pic(zoneCentre(b.data(), 1)), Outcome::Wrong); // found on the changed half
    QCOMPARE(b.lblBaghi()->text(), QStringLiteral("12"));
}

void TstSpeedBoard::countsReachZeroWithTheLastZoneInPlay()
{
    BoardFixture fx;
    const int counts[] = {0, 7, 10, 11, 13};
    for (int n = 1; n <= 4; ++n) {
        SpeedBoard b(fx.menu->context(), n, nullptr);
        b.timerMain()->stop();
        const std::vector<int> zones = b.data().zonesInPlay();
        QCOMPARE(int(zones.size()), counts[n]);
        findZones(b, zones);
        QCOMPARE(b.lblBaghi()->text(), QStringLiteral("0"));
        for (int z : zones)
            QVERIFY(b.zoneOutline(z)->isVisibleTo(b.picMain()));
    }
    // Board 3's zone 8 stands off the picture and never shows.
    SpeedBoard b3(fx.menu->context(), 3, nullptr);
    QVERIFY(!b3.zoneOutline(8) || b3.zoneOutline(8)->isHidden());
}

QTEST_MAIN(TstSpeedBoard)
#include "tst_speedboard.moc"
