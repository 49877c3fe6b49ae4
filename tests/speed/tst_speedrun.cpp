/*
 * Tests runs across the chain of speed boards: handing over to the next board, time-outs, the end
 * of a run on board 5 with what it writes to the best-time file, and the order of closing. When a
 * board with a next board completes, the test reaches the new board in a QTimer::singleShot(0)
 * callback. The assertions after checkComplete read values that callback stored, so the callback
 * runs before checkComplete returns. File bytes taken before and after a run show what the run
 * writes.
 */
#include "../levels/BoardFixture.h"
#include "ScreenShots.h"

#include "core/speed/SpeedFile.h"
#include "windows/speed/SpeedBoard.h"

namespace {

// Finds every zone in play of the board and runs its check, as the 10 ms
// timer would; with the clock held still.
void solve(SpeedBoard &b)
{
    // Stopping timerMain keeps the clock at whatever setClock set.
    timerMain(b)->stop();
    findZones(b, zonesInPlay(b.data()));
}

} // namespace

class TstSpeedRun : public QObject {
    Q_OBJECT
private slots:
    void handOverKeepsBothTexts();
    void handOverWithTheTimeUsedUpTimesOutOnTheNextBoard();
    void penaltyRunningTheClockOutWritesNothing();
    void endOfRun_data();
    void endOfRun();
    void runEndingAsTimeRunsOut();
    void leavingBoardThreeClosesTheChainTopFirst();
    void closeMessageThenBack();
};

void TstSpeedRun::handOverKeepsBothTexts()
{
    BoardFixture fx;
    SpeedBoard b1(fx.menu->context(), 1, nullptr);
    // 55 left and 45 used are expected to carry over to board 2.
    b1.setClock(55, QStringLiteral("45"));
    solve(b1);
    // The sound list is cleared so that the callback sees only the sounds played by the
    // completion.
    fx.rec->playedSounds.clear();
    QString timer, shown, count, afterTick, afterTick2;
    bool msgHidden = false, sndEndFirst = false, ownedByBoard1 = false, board1Stopped = false;
    // Results are copied out because a failing QVERIFY inside the lambda returns only from the
    // lambda; the outer test checks the copies afterwards.
    QTimer::singleShot(0, [&] {
        SpeedBoard *b2 = activeBoard<SpeedBoard>();
        QVERIFY(b2);
        QCOMPARE(b2->number(), 2);
        ownedByBoard1 = b2->parentWidget() == &b1;
        sndEndFirst = fx.rec->playedSounds == QList<int>{103};
        msgHidden = picMsg(b1)->isHidden() && picMsg(*b2)->isHidden();
        board1Stopped = !timerMain(b1)->isActive() && !timerCheckComplete(b1)->isActive()
                        && !picMain(b1)->isEnabled();
        timer = lblTimer(*b2)->text();
        shown = lblTimer2(*b2)->text();
        count = lblBaghi(*b2)->text();
        // One tick on board 2 turns 55/45 into 54/46, so the clock continues from the handed-over
        // values.
        b2->round().tick();
        afterTick = lblTimer(*b2)->text();
        afterTick2 = lblTimer2(*b2)->text();
        // Leaving board 2 ends the callback, and board 1 then closes too.
        picToolbar(*b2)->clickAt(centreOf(imgBack(*b2)));
    });
    b1.round().checkComplete();
    QVERIFY(ownedByBoard1);
    QVERIFY(sndEndFirst);
    QVERIFY(msgHidden);
    QVERIFY(board1Stopped);
    QCOMPARE(timer, QStringLiteral("55"));
    QCOMPARE(shown, QStringLiteral("45"));
    QCOMPARE(count, QStringLiteral("10"));
    QCOMPARE(afterTick, QStringLiteral("54"));
    QCOMPARE(afterTick2, QStringLiteral("46"));
    QVERIFY(b1.isClosed()); // closed once the board it handed over to closed
}

void TstSpeedRun::handOverWithTheTimeUsedUpTimesOutOnTheNextBoard()
{
    BoardFixture fx;
    SpeedBoard b3(fx.menu->context(), 3, nullptr);
    // -2 left with 101 used is handed to board 4, which shows "-2".
    b3.setClock(-2, QStringLiteral("101"));
    solve(b3);
    bool timedOut = false;
    QTimer::singleShot(0, [&] {
        SpeedBoard *b4 = activeBoard<SpeedBoard>();
        QVERIFY(b4);
        QCOMPARE(lblTimer(*b4)->text(), QStringLiteral("-2"));
        timerMain(*b4)->stop();
        // Board 4's first check, with time below zero, shows the time-up message, sets the timer
        // label to "0" and disables next.
        b4->round().checkComplete(); // its first check
        timedOut = picMsg(*b4)->isVisibleTo(b4) && lblTimer(*b4)->text() == QLatin1String("0")
                   && !imgNext(*b4)->isEnabled();
        // Clicking the back image on the message closes board 4, and then board 3.
        picMsg(*b4)->clickAt(centreOf(imagBack(*b4)));
    });
    b3.round().checkComplete();
    QVERIFY(timedOut);
    QVERIFY(b3.isClosed());
}

void TstSpeedRun::penaltyRunningTheClockOutWritesNothing()
{
    BoardFixture fx;
    // Known times are written first, so the byte comparison at the end shows that a penalty
    // time-out writes neither file.
    QVERIFY(installedBestTimes().write(QStringLiteral("30"), QStringLiteral("40")));
    const QByteArray speed = BoardFixture::speedBytes();
    const QByteArray progress = BoardFixture::progressBytes();
    // Board 2 has a next button and board 5 has none, so both layouts of the time-up message are
    // checked.
    for (int n : {2, 5}) {
        SpeedBoard b(fx.menu->context(), n, nullptr);
        // With 4 left, the wrong click's penalty drops the clock below zero; the label then shows
        // "0" while the used text stays "96".
        b.setClock(4, QStringLiteral("96"));
        timerMain(b)->stop();
        fx.rec->playedSounds.clear();
        // The check runs during the red flash.
        clickPicture(b, QPoint(500, 300));
        QCOMPARE(fx.rec->playedSounds, QList<int>{102});
        QCOMPARE(lblTimer(b)->text(), QStringLiteral("0"));
        QCOMPARE(lblTimer2(b)->text(), QStringLiteral("96"));
        QVERIFY(picMsg(b)->isVisibleTo(&b));
        QCOMPARE(picMsg(b)->picture().toImage(), fx.menu->context().msgTimeUp().toImage());
        QVERIFY(!picMain(b)->isEnabled());
        QVERIFY(!timerMain(b)->isActive() && !timerCheckComplete(b)->isActive());
        QCOMPARE(imagBack(b)->x(), twips::toPixels(2800));
        if (imgNext(b)) {
            QVERIFY(!imgNext(b)->isEnabled());
            // On a board with a next button, the back image covers next's centre, so a click there
            // reaches back.
            QCOMPARE(picMsg(b)->controlAt(centreOf(imgNext(b))), imagBack(b));
        }
        // The one drawn button leaves the board.
        clickWindow(b, picMsg(b)->pos() + imagBack(b)->geometry().center());
        QVERIFY(b.isClosed());
    }
    QCOMPARE(BoardFixture::speedBytes(), speed);
    QCOMPARE(BoardFixture::progressBytes(), progress);
}

void TstSpeedRun::endOfRun_data()
{
    QTest::addColumn<QString>("oldLast"); // empty: no best-time file
    QTest::addColumn<QString>("oldBest");
    QTest::addColumn<QString>("left");
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("storedBest");
    // clang-format off
    QTest::newRow("beats the best") << "30" << "40" << "55" << true << "55";
    QTest::newRow("equals the best") << "30" << "55" << "55" << false << "55";
    QTest::newRow("below the best") << "30" << "70" << "12" << false << "70";
    QTest::newRow("first run beats 0") << "100" << "0" << "1" << true << "1";
    // With no file, or a best that is not a number, any time left counts as a record.
    QTest::newRow("no file") << "" << "" << "20" << true << "20";
    QTest::newRow("best not a number") << "30" << "xyz" << "5" << true << "5";
    // clang-format on
}

void TstSpeedRun::endOfRun()
{
    QFETCH(QString, oldLast);
    QFETCH(QString, oldBest);
    QFETCH(QString, left);
    QFETCH(bool, record);
    QFETCH(QString, storedBest);
    BoardFixture fx;
    // An empty oldLast removes the file so that the run starts without one.
    if (oldLast.isEmpty())
        QFile::remove(installedBestTimes().path());
    else
        QVERIFY(installedBestTimes().write(oldLast, oldBest));
    const QByteArray progress = BoardFixture::progressBytes();

    SpeedBoard b(fx.menu->context(), 5, nullptr);
    // The used text is 100 minus the seconds left: 55 left gives "45".
    b.setClock(left.toInt(), QString::number(100 - left.toInt()));
    timerMain(b)->stop();
    // Any 14 of its 15 zones in play finish the run.
    findZones(b, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 18});
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    fx.rec->playedSounds.clear();
    // Completion stores "t" as the time left and "b" as the new time when it is a record,
    // otherwise the old best, and leaves the progress bytes alone.
    b.round().checkComplete();
    QCOMPARE(fx.rec->playedSounds, QList<int>{103});
    QVERIFY(picMsg(b)->isVisibleTo(&b));
    QCOMPARE(picMsg(b)->picture().toImage(), fx.menu->context().msgFinish().toImage());
    QVERIFY(!b.isClosed());
    QVERIFY(!timerCheckComplete(b)->isActive() && !picMain(b)->isEnabled());
    QCOMPARE(zoneOutline(b, 16)->isHidden(), true); // the zone left over
    QCOMPARE(BoardFixture::speedField("t"), left);
    QCOMPARE(BoardFixture::speedField("b"), storedBest);
    QCOMPARE(BoardFixture::progressBytes(), progress);

    QCOMPARE(lblRecored(b)->isVisibleTo(&b), record);
    QCOMPARE(timerFlashRecord(b)->isActive(), record);
    QVERIFY(!timerFlashRecord1(b)->isActive());
    if (!record)
        return;
    saveScreenShot(b, QStringLiteral("speed5-record.png"), "MQ_BOARD_SHOTS");
    // The blink: exactly one of the two timers runs at any time.
    b.flashRecordTick();
    QVERIFY(lblRecored(b)->isVisibleTo(&b));
    QVERIFY(!timerFlashRecord(b)->isActive() && timerFlashRecord1(b)->isActive());
    b.flashRecord1Tick();
    QVERIFY(!lblRecored(b)->isVisibleTo(&b));
    QVERIFY(timerFlashRecord(b)->isActive() && !timerFlashRecord1(b)->isActive());
    b.flashRecordTick();
    QVERIFY(lblRecored(b)->isVisibleTo(&b));
    // imgClose hides the label with the box; closing the board ends the blink.
    picMsg(b)->clickAt(centreOf(imgClose(b)));
    QVERIFY(!lblRecored(b)->isVisibleTo(&b));
    // Closing the board also stops both flash timers.
    picToolbar(b)->clickAt(centreOf(imgBack(b)));
    QVERIFY(b.isClosed());
    QVERIFY(!timerFlashRecord(b)->isActive() && !timerFlashRecord1(b)->isActive());
}

void TstSpeedRun::runEndingAsTimeRunsOut()
{
    BoardFixture fx;
    // The stored best is "-5", so -3 left beats it and is written even though the time has run
    // out.
    QVERIFY(installedBestTimes().write(QStringLiteral("30"), QStringLiteral("-5")));
    SpeedBoard b(fx.menu->context(), 5, nullptr);
    b.setClock(-3, QStringLiteral("102"));
    timerMain(b)->stop();
    // Zone 16 replaces zone 18 here; any 14 of the zones in play finish the run.
    findZones(b, {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16});
    b.round().checkComplete();
    // The run ends first and is stored, then the time-up replaces the message.
    QCOMPARE(BoardFixture::speedField("t"), QStringLiteral("-3"));
    QCOMPARE(BoardFixture::speedField("b"), QStringLiteral("-3"));
    QCOMPARE(picMsg(b)->picture().toImage(), fx.menu->context().msgTimeUp().toImage());
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("0"));
    // The back image moves to 2800 twips, as it does in the penalty time-out.
    QCOMPARE(imagBack(b)->x(), twips::toPixels(2800));
}

void TstSpeedRun::leavingBoardThreeClosesTheChainTopFirst()
{
    BoardFixture fx;
    QVERIFY(installedBestTimes().write(QStringLiteral("30"), QStringLiteral("40")));
    const QByteArray speed = BoardFixture::speedBytes();
    QList<int> closedOrder;
    // track appends each board's number when it emits closed, which records the closing order.
    auto track = [&](SpeedBoard *b) {
        QObject::connect(b, &Board::closed, [&closedOrder, b] { closedOrder << b->number(); });
    };
    SpeedBoard b1(fx.menu->context(), 1, nullptr);
    track(&b1);
    b1.setClock(100, QStringLiteral("0"));
    solve(b1);
    QTimer::singleShot(0, [&] {
        SpeedBoard *b2 = activeBoard<SpeedBoard>();
        QVERIFY(b2 && b2->number() == 2);
        track(b2);
        solve(*b2);
        // This nested callback runs during b2's checkComplete, once board 3 has opened.
        QTimer::singleShot(0, [&] {
            SpeedBoard *b3 = activeBoard<SpeedBoard>();
            QVERIFY(b3 && b3->number() == 3);
            track(b3);
            // Leaving board 3 in the middle of play closes boards 3, 2 and 1 in that order, and
            // the best-time file keeps its bytes.
            picToolbar(*b3)->clickAt(centreOf(imgBack(*b3))); // during play
        });
        b2->round().checkComplete();
    });
    b1.round().checkComplete();
    QCOMPARE(closedOrder, (QList<int>{3, 2, 1}));
    QCOMPARE(BoardFixture::speedBytes(), speed);
}

void TstSpeedRun::closeMessageThenBack()
{
    BoardFixture fx;
    SpeedBoard b(fx.menu->context(), 4, nullptr);
    // With 0 left, the first check shows the time-up message.
    b.setClock(0, QStringLiteral("100"));
    b.round().checkComplete();
    QVERIFY(picMsg(b)->isVisibleTo(&b));
    // The close hot-spot works over the time-up picture too.
    clickWindow(b, picMsg(b)->pos() + centreOf(imgClose(b)));
    QVERIFY(picMsg(b)->isHidden());
    QVERIFY(!b.isClosed());
    clickWindow(b, centreOf(imgBack(b)));
    QVERIFY(b.isClosed());
}

QTEST_MAIN(TstSpeedRun)
#include "tst_speedrun.moc"
