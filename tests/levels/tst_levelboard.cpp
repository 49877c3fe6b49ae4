/*
 * Tests a level board, one spot-the-difference round, through the shared BoardFixture, which
 * supplies a menu, a recorder of sounds and screen size, and an installed progress file. Each test
 * builds a LevelBoard from the menu's context and a board number, then works it through round()
 * (tick, setSecondsLeft, checkComplete, classify, targetAt) or through simulated clicks. It then
 * checks labels, outline visibility, the message box and the stored "t" and "l" progress fields.
 * Tests that open further boards queue a single-shot lambda before the call that opens one, so the
 * lambda can drive and close that board while the call is still running.
 */
#include "BoardFixture.h"
#include "ScreenShots.h"

#include "windows/levels/LevelBoard.h"

namespace {

// A pixel of the changed half that no zone of the board covers.
QPoint freeChangedPixel(const boards::BoardTable &data)
{
    // Scans a 7-pixel grid that starts 5 pixels into the changed half and runs to the picture's
    // right and bottom edges. It returns the first point that lies outside every zone's hot spot,
    // with each hot spot widened by 2 pixels on all sides, so a click there can only count as a
    // wrong click.
    for (int y = 5; y < boards::kPictureHeight; y += 7)
        for (int x = boards::kChangedHalfStart + 5; x < boards::kPictureWidth; x += 7) {
            // Reset for each grid point; any one covering zone is enough to reject the point.
            bool free = true;
            for (const boards::Zone &z : data.zones)
                if (twips::toPixels(z.hotSpot).adjusted(-2, -2, 2, 2).contains(x, y))
                    free = false;
            if (free)
                return {x, y};
        }
    // Aborts the whole test run rather than hand back a point the callers would treat as free.
    qFatal("no free pixel");
    return {};
}

// Writes both stored progress fields before a board is built, since a board reads them when it
// opens. Being a helper, a failed QVERIFY here only returns from it; the calling test goes on.
void setProgress(const QString &timeLeft, const QString &levelReached)
{
    QVERIFY(installedProgress().writeStored(timeLeft, levelReached));
}

// Shows the board over the whole screen, for clicks through the window
// system; false when its window never came up.
bool showOverTheScreen(LevelBoard &b, const BoardFixture &fx)
{
    // Sizes the board to the recorded screen from the top-left corner, so window coordinates match
    // the 1280-wide layout the tests expect.
    b.setGeometry(QRect(QPoint(0, 0), fx.rec->screen.pixels()));
    b.show();
    // Real mouse events through QTest need an exposed native window; callers fail at once when
    // this returns false.
    return QTest::qWaitForWindowExposed(&b);
}

// The top-left pixel of the board's picture, in the board's window.
QPoint pictureOrigin(LevelBoard &b) { return picMain(b)->pos() + picMain(b)->contentOrigin(); }

} // namespace

// Each private slot is one QtTest case. Data-driven cases pair with a _data slot that fills the
// rows QFETCH reads.
class TstLevelBoard : public QObject {
    Q_OBJECT
private slots:
    void layout();
    void loadReadsTheSharedCountdown_data();
    void loadReadsTheSharedCountdown();
    void clockAndPenaltyKeepTheirQuirks();
    void whichClickReachesWhichControl();
    void boardFiveZonesAndButtons();
    void firstSolveSavesAndNextCarriesTheTime();
    void penaltyRunningTheTimeOutResetsProgress();
    void solvedAndTimedOutInOneTickEndsTimedOut();
    void replayedBoardWritesOnlyOnClose();
    void boardLeftInPlayKeepsTimeAndDropsFinds();
    void progressFileDeletedWhileBoardOpen();
    void boardFiveSolvedBringsTheMenuToCompletion_data();
    void boardFiveSolvedBringsTheMenuToCompletion();
    void boardFiveTimedOutLeavesOnlyLevelOne();
    void closeHandlerRunsOnce();
    void mouseThroughTheWindowSystem();
    void pressAndReleaseMakeAClickOverOneTarget_data();
    void pressAndReleaseMakeAClickOverOneTarget();
    void doubleClickIsOneClick();
    void everyOutlineSitsOnItsPicture();
};

void TstLevelBoard::layout()
{
    BoardFixture fx;
    // Board 1, parented to the menu widget.
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    // Every named control is there, in its container.
    for (const char *name :
         {"picMsg", "imgClose", "ImgNext", "ImagBack", "PicToolbar", "imgBack", "lblTimer2", "lblCaptinTime",
          "lblCaptionPoints", "lblBaghi", "picMain", "lblCopyRight", "lblTimer", "Label1", "Label2",
          "TimerCheckComplete", "TimerMain", "ok1", "ok11"})
        QVERIFY2(b.findChild<QObject *>(QString::fromLatin1(name)), name);
    // Board 1 numbers its zones from 1; board 5 below does have a zone 0.
    QVERIFY(!zoneOutline(b, 0)); // board 1 has no zone 0

    // picMain and picMsg centred on a 1280 x 800 screen, in whole twips.
    QCOMPARE(picMain(b)->size(), QSize(1003, 532));
    // Positions are converted from whole twips, so each checked pixel position must equal a
    // converted twip value exactly.
    QCOMPARE(picMain(b)->pos(), QPoint(twips::toPixels(2077), twips::toPixels(2010)));
    QCOMPARE(picMsg(b)->size(), QSize(305, 188));
    QCOMPARE(picMsg(b)->pos(), QPoint(twips::toPixels(7315), twips::toPixels(4590)));
    // The message box exists from the start but stays hidden until the round ends.
    QVERIFY(picMsg(b)->isHidden());

    // The toolbar across the top, its labels placed from the right edge.
    QCOMPARE(picToolbar(b)->geometry(), QRect(0, 0, 1280, 81));
    // Both captions share one x and both values share another, each measured back from 19200
    // twips, the right edge.
    QCOMPARE(lblCaptinTime(b)->x(), twips::toPixels(19200 - 1600));
    QCOMPARE(lblCaptionPoints(b)->x(), twips::toPixels(19200 - 1600));
    QCOMPARE(lblTimer2(b)->x(), twips::toPixels(19200 - 3900));
    QCOMPARE(lblBaghi(b)->x(), twips::toPixels(19200 - 3900));
    QCOMPARE(lblCaptinTime(b)->text(), QStringLiteral(":زمان باقىمانده"));
    QCOMPARE(lblCaptionPoints(b)->text(), QStringLiteral(":نقاط باقىمانده"));
    // Seven zones remain to be found on a fresh board 1, matching the seven zones in play counted
    // in firstSolveSavesAndNextCarriesTheTime.
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("7"));

    // The message box lies in front of the picture and the toolbar.
    const QObjectList kids = b.children();
    // A later widget child is stacked above earlier ones, so an index past both others keeps the
    // message box in front of them.
    QVERIFY(kids.indexOf(picMsg(b)) > kids.indexOf(picMain(b)));
    QVERIFY(kids.indexOf(picMsg(b)) > kids.indexOf(picToolbar(b)));

    // Zones at their twips inside the picture's frame; outlines hidden.
    // Zone 1 takes the clicks on its 41 x 41 pixels from 632, 376 of the
    // picture, and no pixel beside them.
    const int zone1 = b.round().targetAt(QPoint(632, 376));
    QVERIFY(zone1 >= 0);
    // 632 + 40 = 672 and 376 + 40 = 416, so both corners of the 41-pixel square map to the same
    // target.
    QCOMPARE(b.round().targetAt(QPoint(672, 416)), zone1);
    // One pixel past each edge on either side must land on some other target, or on none.
    for (QPoint beside : {QPoint(631, 376), QPoint(632, 375), QPoint(673, 416), QPoint(672, 417)})
        QVERIFY(b.round().targetAt(beside) != zone1);
    QVERIFY(zoneOutline(b, 4)->isHidden());
    // The drawn outline is the zone's twip rectangle in pixels, shifted one pixel right and one
    // down.
    QCOMPARE(drawnOutline(*zoneOutline(b, 4)),
             twips::toPixels(QRect(13150, 3320, 435, 315)).translated(1, 1));
    // Zone 6 is out of play: it takes no click, and its outline stays hidden.
    const QPoint z6 = zoneCentre(b.data(), 6);
    // Pressing and releasing on zone 6's own centre gives no outcome at all, not even a wrong
    // click.
    QCOMPARE(b.round().classify(z6, z6).outcome, BoardRound::Outcome::Nothing);
    QVERIFY(zoneOutline(b, 6)->isHidden());
    QCOMPARE(imagBack(b)->x(), twips::toPixels(1170));
    // The one-second timer drives the countdown; the 10 ms timer drives the completion check.
    QVERIFY(timerMain(b)->isActive() && timerMain(b)->interval() == 1000);
    QVERIFY(timerCheckComplete(b)->isActive() && timerCheckComplete(b)->interval() == 10);
    QCOMPARE(picToolbar(b)->picture().toImage(), fx.menu->context().toolbar().toImage());

    // Board 5 has no Next button, and its end button sits further right than board 1's, at 2760
    // twips instead of 1170.
    LevelBoard b5(fx.menu->context(), 5, fx.menu.get());
    QVERIFY(!imgNext(b5));
    QCOMPARE(imagBack(b5)->x(), twips::toPixels(2760));
    QVERIFY(zoneOutline(b5, 0));
}

void TstLevelBoard::loadReadsTheSharedCountdown_data()
{
    // The stored time is six times the seconds shown, as in 3240 → 540 and 390 → 65; seconds are
    // then shown as minutes and remaining seconds.
    QTest::addColumn<QString>("timeLeft"); // empty: no progress file at all
    QTest::addColumn<QString>("seconds");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("full countdown") << "3240" << "540" << " 9 : 0";
    QTest::newRow("65 seconds") << "390" << "65" << " 1 : 5";
    QTest::newRow("300 seconds") << "1800" << "300" << " 5 : 0";
    // A missing, non-numeric or undecodable stored time all fall back to the full 540-second
    // countdown.
    QTest::newRow("missing file") << "" << "540" << " 9 : 0";
    QTest::newRow("not a number") << "abc" << "540" << " 9 : 0";
    QTest::newRow("decoding error text") << "Error decrypting string" << "540" << " 9 : 0";
    // clang-format on
}

void TstLevelBoard::loadReadsTheSharedCountdown()
{
    QFETCH(QString, timeLeft);
    QFETCH(QString, seconds);
    QFETCH(QString, shown);
    BoardFixture fx;
    // The empty row deletes the fixture's progress file instead of writing an empty value.
    if (timeLeft.isEmpty())
        QVERIFY(QFile::remove(installedProgress().path()));
    else
        setProgress(timeLeft, QStringLiteral("0"));
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    QCOMPARE(lblTimer(b)->text(), seconds);
    QCOMPARE(lblTimer2(b)->text(), shown);
    // Opening a board writes nothing.
    QCOMPARE(QFile::exists(installedProgress().path()), !timeLeft.isEmpty());
}

void TstLevelBoard::clockAndPenaltyKeepTheirQuirks()
{
    BoardFixture fx;
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    // One tick takes one second off the 540 start: 539, shown as 8 minutes 59.
    b.round().tick();
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("539"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 8 : 59"));

    // A wrong click with 25 seconds left: the time drops at once, the display
    // only at the next tick.
    b.round().setSecondsLeft(25);
    // setSecondsLeft changes only the count; the display follows at the tick, here 25 − 1 = 24.
    b.round().tick(); // 24, shows " 0 : 24"
    const QPoint wrong = freeChangedPixel(b.data());
    // Wrong is read from the recorder while the free-pixel click is made.
    QCOMPARE(observe(b, *fx.rec, [&] { clickPicture(b, wrong); }), Outcome::Wrong);
    // The wrong click costs ten seconds at once: 24 − 10 = 14 in the raw label.
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("14"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 0 : 24"));
    b.round().tick();
    // The next tick takes 14 to 13, and only now does the minute-and-second label catch up.
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 0 : 13"));

    // The clock itself has no lower bound.
    b.round().setSecondsLeft(0);
    // From 0, one tick gives −1, shown in both labels.
    b.round().tick();
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("-1"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral("-1 :-1"));
}

void TstLevelBoard::whichClickReachesWhichControl()
{
    BoardFixture fx;
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    // pic clicks in picture coordinates and win in board-window coordinates; both return what the
    // recorder saw.
    auto pic = [&](QPoint p) { return observe(b, *fx.rec, [&] { clickPicture(b, p); }); };
    auto win = [&](QPoint p) { return observe(b, *fx.rec, [&] { clickWindow(b, p); }); };

    struct Case {
        const char *what;
        std::function<Outcome()> click;
        Outcome expected;
    };
    // Zone centres come from the board's data, so the cases follow the zone table rather than
    // fixed pixels.
    const QPoint z1 = zoneCentre(b.data(), 1);
    const QPoint z4 = zoneCentre(b.data(), 4);
    // clang-format off
    const std::vector<Case> cases = {
        {"zone 1", [&] { return pic(z1); }, Outcome::Find},
        {"found zone 1 again", [&] { return pic(z1); }, Outcome::Wrong},
        {"edge pixel of zone 4", [&] { return pic(twips::toPixels(QRect(13200, 3360, 330, 270)).topLeft()); }, Outcome::Find},
        {"left half", [&] { return pic({100, 100}); }, Outcome::Nothing},
        {"last column of the left half", [&] { return pic({499, 300}); }, Outcome::Nothing},
        {"out-of-play zone 6 on the left half", [&] { return pic(zoneCentre(b.data(), 6)); }, Outcome::Nothing},
        {"lblCopyRight", [&] { return pic(lblCopyRight(b)->geometry().center() - QPoint(1, 1)); }, Outcome::Nothing},
        {"dividing line", [&] { return pic({500, 300}); }, Outcome::Wrong},
        {"dividing line, top row", [&] { return pic({500, 0}); }, Outcome::Wrong},
        {"last column of the picture", [&] { return pic({1000, 300}); }, Outcome::Wrong},
        {"last row of the picture", [&] { return pic({760, 529}); }, Outcome::Wrong},
        {"frame above the picture", [&] { return pic({760, -1}); }, Outcome::Nothing},
        {"frame below the picture", [&] { return pic({760, 530}); }, Outcome::Nothing},
        {"frame right of the picture", [&] { return pic({1001, 300}); }, Outcome::Nothing},
        {"frame left of the picture", [&] { return pic({-1, 300}); }, Outcome::Nothing},
        {"frame's corner", [&] { return pic({1001, 530}); }, Outcome::Nothing},
        {"changed half away from the zones", [&] { return pic(freeChangedPixel(b.data())); }, Outcome::Wrong},
        {"toolbar away from the back arrow", [&] { return win({600, 40}); }, Outcome::Nothing},
        {"toolbar time label", [&] { return win(lblTimer2(b)->geometry().center()); }, Outcome::Nothing},
        {"toolbar caption", [&] { return win(lblCaptionPoints(b)->geometry().center()); }, Outcome::Nothing},
        {"window background below the picture", [&] { return win({640, 790}); }, Outcome::Nothing},
        {"hidden message box over the picture", [&] { return win(picMsg(b)->geometry().center()); }, Outcome::Wrong},
    };
    // clang-format on
    (void)z4;
    // The cases run in list order and share one board. The second case is Wrong only because the
    // first has already found zone 1.
    for (const Case &c : cases) {
        const Outcome got = c.click();
        QVERIFY2(got == c.expected,
                 qPrintable(QStringLiteral("%1: %2, expected %3")
                                .arg(QString::fromLatin1(c.what), QString::fromLatin1(outcomeName(got)),
                                     QString::fromLatin1(outcomeName(c.expected)))));
    }
    // The board is never shown, so visibility is accepted relative to the picture as well.
    QVERIFY(zoneOutline(b, 1)->isVisible() || zoneOutline(b, 1)->isVisibleTo(picMain(b)));
    // The found zone takes no click of its own any more: the picture does.
    QCOMPARE(b.round().classify(z1, z1).outcome, BoardRound::Outcome::Wrong);

    // Solved: nothing on the picture acts any more, an unfound zone included.
    findZones(b, {3, 5, 7, 10, 11});
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    // Solving is recognised only by checkComplete, the work of the 10 ms timer, so the test calls
    // it directly.
    b.round().checkComplete();
    QVERIFY(picMsg(b)->isVisible() || picMsg(b)->isVisibleTo(&b));
    // Both the changed half and the left half now ignore clicks.
    QCOMPARE(pic(freeChangedPixel(b.data())), Outcome::Nothing);
    QCOMPARE(pic({100, 100}), Outcome::Nothing);
    // imgClose hides the message; the board stays stopped.
    picMsg(b)->clickAt(centreOf(imgClose(b)));
    QVERIFY(picMsg(b)->isHidden());
    // Closing the message restarts neither timer, and the board window stays open.
    QVERIFY(!timerMain(b)->isActive() && !timerCheckComplete(b)->isActive());
    QCOMPARE(pic(freeChangedPixel(b.data())), Outcome::Nothing);
    QVERIFY(!b.isClosed());
}

void TstLevelBoard::boardFiveZonesAndButtons()
{
    BoardFixture fx;
    LevelBoard b(fx.menu->context(), 5, fx.menu.get());
    auto pic = [&](QPoint p) { return observe(b, *fx.rec, [&] { clickPicture(b, p); }); };
    // Zones 0, 14 and 19 take no click, each for the reason noted beside it.
    QCOMPARE(pic(zoneCentre(b.data(), 0)), Outcome::Nothing);  // no Click, behind Image1
    QCOMPARE(pic(zoneCentre(b.data(), 14)), Outcome::Nothing); // disabled, visible
    QCOMPARE(pic(zoneCentre(b.data(), 19)), Outcome::Nothing);
    // Zone 15 still counts as a find even though, per its note, its halves look alike.
    QCOMPARE(pic(zoneCentre(b.data(), 15)), Outcome::Find); // alike halves, still a find
    QVERIFY(zoneOutline(b, 15)->isVisibleTo(picMain(b)));
    QVERIFY(zoneOutline(b, 0)->isHidden() && zoneOutline(b, 14)->isHidden()
            && zoneOutline(b, 19)->isHidden());
    // A spot in the changed half that no zone covers, in picture coordinates; clicking it is a
    // wrong click.
    QCOMPARE(pic(QPoint(715 + 5, 276 + 6)), Outcome::Wrong); // the difference no zone covers
    // Zone 0's outline is drawn as an oval.
    QCOMPARE(zoneOutline(b, 0)->form(), OutlineShape::Form::Oval);

    // Any 14 finds solve it; the zone left over can no longer be found.
    findZones(b, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 16});
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    b.round().checkComplete();
    // Once solved, the remaining zone 18 neither reacts nor shows its outline.
    QCOMPARE(pic(zoneCentre(b.data(), 18)), Outcome::Nothing);
    QVERIFY(zoneOutline(b, 18)->isHidden());
    // Board 5 ends with the finishing picture instead of the usual OK message.
    QCOMPARE(picMsg(b)->picture().toImage(), fx.menu->context().msgFinish().toImage());
}

void TstLevelBoard::firstSolveSavesAndNextCarriesTheTime()
{
    BoardFixture fx;
    // 1800 stored is 300 seconds, shown as 5 minutes 0 seconds.
    setProgress(QStringLiteral("1800"), QStringLiteral("0"));
    LevelBoard b1(fx.menu->context(), 1, fx.menu.get());
    // Stopping the countdown keeps the stored and shown times exact for the checks below.
    timerMain(b1)->stop();
    QCOMPARE(lblTimer2(b1)->text(), QStringLiteral(" 5 : 0"));

    // Solved zone by zone; the count reaches 0 with the last one and not before.
    const std::vector<int> inPlay = zonesInPlay(b1.data());
    QCOMPARE(int(inPlay.size()), 7);
    for (std::size_t i = 0; i < inPlay.size(); ++i) {
        // Checking before each find shows the round is not judged complete early.
        b1.round().checkComplete();
        QVERIFY(picMsg(b1)->isHidden());
        QCOMPARE(observe(b1, *fx.rec, [&] { clickPicture(b1, zoneCentre(b1.data(), inPlay[i])); }),
                 Outcome::Find);
        QVERIFY(zoneOutline(b1, inPlay[i])->isVisibleTo(picMain(b1)));
    }
    QCOMPARE(lblBaghi(b1)->text(), QStringLiteral("0"));
    fx.rec->playedSounds.clear();
    b1.round().checkComplete();
    // A solve plays sound id 103 and nothing else.
    QCOMPARE(fx.rec->playedSounds, QList<int>{103});
    QVERIFY(picMsg(b1)->isVisibleTo(&b1));
    QCOMPARE(picMsg(b1)->picture().toImage(), fx.menu->context().msgOK().toImage());
    QVERIFY(!picMain(b1)->isEnabled());
    QVERIFY(!timerMain(b1)->isActive() && !timerCheckComplete(b1)->isActive());
    // The first solve of board 1 stores the time unchanged and raises the level reached from 0 to
    // 1.
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("1800"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("1"));

    // Next: board 1 closes (storing the same values), then board 2 opens
    // from the stored time with nothing found, and is played in there.
    QString seenTimer, seenShown, seenCount, seenTimeInFile;
    bool board1ClosedFirst = false, outlinesHidden = true;
    int seenNumber = 0;
    QWidget *nextOwner = fx.menu.get();
    QWindow *nextTransient = fx.menu->windowHandle();
    Qt::WindowType nextType = Qt::Widget;
    // Queued before the Next click and run while that click is being handled, since the checks at
    // 334 need its results. It records board 2's state, then closes board 2 with its back arrow so
    // the click can return.
    QTimer::singleShot(0, [&] {
        LevelBoard *b2 = activeBoard<LevelBoard>();
        QVERIFY(b2);
        seenNumber = b2->number();
        nextOwner = b2->parentWidget();
        nextTransient = b2->windowHandle() ? b2->windowHandle()->transientParent() : nullptr;
        nextType = b2->windowType();
        // Board 1 must already be closed and hidden when board 2 runs.
        board1ClosedFirst = b1.isClosed() && !b1.isVisible();
        seenTimer = lblTimer(*b2)->text();
        seenShown = lblTimer2(*b2)->text();
        seenCount = lblBaghi(*b2)->text();
        seenTimeInFile = BoardFixture::progressField("t");
        for (int n : zonesInPlay(b2->data()))
            outlinesHidden = outlinesHidden && zoneOutline(*b2, n)->isHidden();
        timerMain(*b2)->stop();
        picToolbar(*b2)->clickAt(centreOf(imgBack(*b2)));
    });
    // Next is a control drawn inside the message box, so it is clicked at its centre within
    // picMsg.
    picMsg(b1)->clickAt(centreOf(imgNext(b1)));
    QCOMPARE(seenNumber, 2);
    // Opened by Next: no owner, and no taskbar entry either.
    QCOMPARE(nextOwner, nullptr);
    QCOMPARE(nextTransient, nullptr);
    QCOMPARE(nextType, Qt::Tool);
    QVERIFY(board1ClosedFirst);
    QCOMPARE(seenTimeInFile, QStringLiteral("1800"));
    // Board 2 starts from the stored 1800, that is 300 seconds, with its ten zones unfound.
    QCOMPARE(seenTimer, QStringLiteral("300"));
    QCOMPARE(seenShown, QStringLiteral(" 5 : 0"));
    QCOMPARE(seenCount, QStringLiteral("10"));
    QVERIFY(outlinesHidden);
    // Leaving board 2 at once stores the same 1800 and level 1.
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("1800"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("1"));
}

void TstLevelBoard::penaltyRunningTheTimeOutResetsProgress()
{
    BoardFixture fx;
    // 30 / 6 = 5 seconds left, reached level 3, playing board 2.
    setProgress(QStringLiteral("30"), QStringLiteral("3")); // 5 seconds left
    LevelBoard b(fx.menu->context(), 2, fx.menu.get());
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 0 : 5"));
    fx.rec->playedSounds.clear();
    // The completion check runs while the red flash shows: the board has
    // timed out by the time the wrong click returns.
    timerMain(b)->stop();
    clickPicture(b, freeChangedPixel(b.data()));
    // Only sound id 102 plays; running out of time adds no sound of its own.
    QCOMPARE(fx.rec->playedSounds, QList<int>{102}); // no sound at time-up
    // The penalty takes 5 below zero, yet the raw label reads 0 and the shown time keeps its last
    // 0 : 5.
    QCOMPARE(lblTimer(b)->text(), QStringLiteral("0"));
    QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 0 : 5")); // last shown time stays
    QVERIFY(picMsg(b)->isVisibleTo(&b));
    QCOMPARE(picMsg(b)->picture().toImage(), fx.menu->context().msgTimeUp().toImage());
    QVERIFY(!picMain(b)->isEnabled());
    QVERIFY(!imgNext(b)->isEnabled());
    // On time-up the end button moves to 2800 twips.
    QCOMPARE(imagBack(b)->x(), twips::toPixels(2800));
    QVERIFY(!timerMain(b)->isActive() && !timerCheckComplete(b)->isActive());
    // Time-up resets the progress to the full 3240 and level 0.
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("3240"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("0"));

    // Nothing on the picture acts after time-up, an unfound zone included.
    QCOMPARE(observe(b, *fx.rec, [&] { clickPicture(b, zoneCentre(b.data(), 0)); }), Outcome::Nothing);
    QCOMPARE(observe(b, *fx.rec, [&] { clickPicture(b, freeChangedPixel(b.data())); }), Outcome::Nothing);

    // The one drawn button lies under the disabled ImgNext and the moved
    // ImagBack: the click reaches ImagBack, which closes the board, and the
    // close stores nothing.
    const QByteArray before = BoardFixture::progressBytes();
    // Waits over a second so that any rewrite of the file would differ from the saved bytes.
    QTest::qWait(1100); // a rewrite would carry a new stamp
    // At Next's centre, the message box's hit-testing returns ImagBack, not the disabled ImgNext.
    QCOMPARE(picMsg(b)->controlAt(centreOf(imgNext(b))), imagBack(b));
    // A window click at the message box's position plus Next's centre goes through ImagBack and
    // closes the board.
    clickWindow(b, picMsg(b)->pos() + centreOf(imgNext(b)));
    QVERIFY(b.isClosed());
    // Closing after a time-up leaves the file byte-for-byte unchanged.
    QCOMPARE(BoardFixture::progressBytes(), before);
}

void TstLevelBoard::solvedAndTimedOutInOneTickEndsTimedOut()
{
    BoardFixture fx;
    // 600 stored is 100 seconds on board 2, with level 1 reached.
    setProgress(QStringLiteral("600"), QStringLiteral("1"));
    LevelBoard b(fx.menu->context(), 2, fx.menu.get());
    timerMain(b)->stop();
    // All zones found, then the time set to 0, so one checkComplete call sees both a solve and a
    // time-up.
    findZones(b, zonesInPlay(b.data()));
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    b.round().setSecondsLeft(0);
    fx.rec->playedSounds.clear();
    b.round().checkComplete();
    // The solve branch plays its sound id 103, but the time-up result wins: time-up picture, Next
    // disabled, progress reset.
    QCOMPARE(fx.rec->playedSounds, QList<int>{103}); // the solved branch ran first
    QCOMPARE(picMsg(b)->picture().toImage(), fx.menu->context().msgTimeUp().toImage());
    QVERIFY(!imgNext(b)->isEnabled());
    QCOMPARE(imagBack(b)->x(), twips::toPixels(2800));
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("3240"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("0"));
}

void TstLevelBoard::replayedBoardWritesOnlyOnClose()
{
    BoardFixture fx;
    // Level 3 already reached, so solving board 2 replays a finished board.
    setProgress(QStringLiteral("1200"), QStringLiteral("3"));
    LevelBoard b(fx.menu->context(), 2, fx.menu.get());
    timerMain(b)->stop();
    findZones(b, zonesInPlay(b.data()));
    const QByteArray before = BoardFixture::progressBytes();
    QTest::qWait(1100);
    // 150 seconds left when the solve is checked.
    b.round().setSecondsLeft(150);
    b.round().checkComplete();
    QVERIFY(picMsg(b)->isVisibleTo(&b));
    // The replayed solve writes nothing at once, unlike a first solve.
    QCOMPARE(BoardFixture::progressBytes(), before);
    picMsg(b)->clickAt(centreOf(imagBack(b)));
    QVERIFY(b.isClosed());
    // Only the close stores the time: 150 × 6 = 900, while the level stays at 3.
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("900"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("3"));
}

void TstLevelBoard::boardLeftInPlayKeepsTimeAndDropsFinds()
{
    BoardFixture fx;
    // The full 3240 stored, level 2, playing board 3.
    setProgress(QStringLiteral("3240"), QStringLiteral("2"));
    {
        LevelBoard b(fx.menu->context(), 3, fx.menu.get());
        timerMain(b)->stop();
        // Two finds, then 200 seconds left when the board is left.
        findZones(b, {0, 1});
        b.round().setSecondsLeft(200);
        picToolbar(b)->clickAt(centreOf(imgBack(b)));
        QVERIFY(b.isClosed());
    }
    // 200 × 6 = 1200 is stored on close, and the level is unchanged.
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("1200"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("2"));
    LevelBoard again(fx.menu->context(), 3, fx.menu.get());
    // Reopened, the count is back to 11 and zone 0 is findable again, so finds are not kept.
    QCOMPARE(lblBaghi(again)->text(), QStringLiteral("11"));
    const QPoint z0 = zoneCentre(again.data(), 0);
    QVERIFY(zoneOutline(again, 0)->isHidden());
    QCOMPARE(again.round().classify(z0, z0).outcome, BoardRound::Outcome::Find);
    // The time carried over is the 200 seconds stored on close.
    QCOMPARE(lblTimer(again)->text(), QStringLiteral("200"));
}

void TstLevelBoard::progressFileDeletedWhileBoardOpen()
{
    BoardFixture fx;
    {
        LevelBoard b(fx.menu->context(), 1, fx.menu.get());
        timerMain(b)->stop();
        b.round().setSecondsLeft(100);
        // The progress file is removed after loading, before the solve.
        QVERIFY(QFile::remove(installedProgress().path()));
        findZones(b, zonesInPlay(b.data()));
        b.round().checkComplete();
        // The first solve writes a new file: 100 × 6 = 600, and level 1.
        QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("600"));
        QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("1"));
    }
    {
        LevelBoard b(fx.menu->context(), 1, fx.menu.get());
        timerMain(b)->stop();
        // The file from the previous block is read at opening, then removed again before the back
        // arrow closes the board.
        QVERIFY(QFile::remove(installedProgress().path()));
        picToolbar(b)->clickAt(centreOf(imgBack(b)));
        QVERIFY(b.isClosed());
        // The close stores the time read at opening, 600.
        QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("600"));
        // The error text itself is stored as the level reached.
        const QString whole = datafiles::readWholeFile(installedProgress().path());
        QCOMPARE(GetTagValue(1, whole, QStringLiteral("<l>"), QStringLiteral("</l>")),
                 EncodeField(codec::kDecryptError));
    }
}

void TstLevelBoard::boardFiveSolvedBringsTheMenuToCompletion_data()
{
    QTest::addColumn<QString>("button");
    // Both ways out of a solved board 5, the end button in the message and the toolbar's back
    // arrow, are checked.
    QTest::newRow("end button") << "ImagBack";
    QTest::newRow("toolbar back arrow") << "imgBack";
}

void TstLevelBoard::boardFiveSolvedBringsTheMenuToCompletion()
{
    QFETCH(QString, button);
    BoardFixture fx;
    // 3000 stored, level 4 reached, so solving board 5 completes the levels.
    setProgress(QStringLiteral("3000"), QStringLiteral("4"));
    QLabel *status = fx.menu->findChild<QLabel *>(QStringLiteral("lblStatus"));
    QVERIFY(status);
    // The status label stays hidden until board 5 has been completed.
    QVERIFY(!status->isVisibleTo(fx.menu.get()));
    bool played = false;
    // Runs inside openLevel(5), which returns only after this lambda has closed the board.
    QTimer::singleShot(0, [&] {
        LevelBoard *b = activeBoard<LevelBoard>();
        QVERIFY(b);
        QCOMPARE(b->number(), 5);
        timerMain(*b)->stop();
        findZones(*b, {1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 16});
        b->round().checkComplete();
        // Solving board 5 from level 4 stores level 5.
        QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("5"));
        played = true;
        if (button == QLatin1String("ImagBack"))
            picMsg(*b)->clickAt(centreOf(imagBack(*b)));
        else
            picToolbar(*b)->clickAt(centreOf(imgBack(*b)));
        QVERIFY(b->isClosed());
        // Closing a solved board 5 shows the menu again.
        QVERIFY(fx.menu->isVisible());
    });
    fx.menu->openLevel(5);
    QVERIFY(played);
    QVERIFY(status->isVisibleTo(fx.menu.get()));
    // The menu reports completion once the board returns, and the time is stored unchanged.
    QCOMPARE(status->text(), QStringLiteral("100% Completed!"));
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("3000"));
}

void TstLevelBoard::boardFiveTimedOutLeavesOnlyLevelOne()
{
    BoardFixture fx;
    setProgress(QStringLiteral("3000"), QStringLiteral("4"));
    LevelBoard b(fx.menu->context(), 5, fx.menu.get());
    // A board 5 run out of time reaches checkComplete with 0 seconds left.
    b.round().setSecondsLeft(0);
    b.round().checkComplete();
    QCOMPARE(imagBack(b)->x(), twips::toPixels(2800)); // from 2760
    // Time-up resets the level reached to 0, even from 4.
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("0"));
    // The click on the drawn button reaches ImagBack; the menu is not shown.
    picMsg(b)->clickAt(centreOf(imagBack(b)));
    QVERIFY(b.isClosed());
    // Unlike a solve, closing after a time-up does not show the menu.
    QVERIFY(!fx.menu->isVisible());
    // The stored time is reset to the full 3240.
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("3240"));
}

void TstLevelBoard::closeHandlerRunsOnce()
{
    BoardFixture fx;
    setProgress(QStringLiteral("600"), QStringLiteral("0"));
    // Queued so that it runs inside openLevel(1) and closes the board it opened.
    QTimer::singleShot(0, [&] {
        LevelBoard *b = activeBoard<LevelBoard>();
        QVERIFY(b);
        timerMain(*b)->stop();
        b->round().setSecondsLeft(50);
        // The first close saves; removing the file then makes any second save visible.
        b->close(); // the window system's close
        // A close after the close does not save again.
        QVERIFY(QFile::remove(installedProgress().path()));
        // Neither a second close nor the back arrow may write the file again.
        b->close();
        picToolbar(*b)->clickAt(centreOf(imgBack(*b)));
    });
    fx.menu->openLevel(1);
    // The file stays deleted after openLevel returns, so the save ran only once.
    QVERIFY(!QFile::exists(installedProgress().path()));
}

void TstLevelBoard::mouseThroughTheWindowSystem()
{
    // Real presses and releases, hit-tested by the toolkit from the window.
    BoardFixture fx;
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    // Real window events need the board shown across the screen.
    QVERIFY(showOverTheScreen(b, fx));
    timerMain(b)->stop();
    QWindow *window = b.windowHandle();
    auto clickWindow = [&](QPoint p) { QTest::mouseClick(window, Qt::LeftButton, {}, p); };
    // Picture coordinates are offset by the picture's origin to give window coordinates.
    const QPoint origin = pictureOrigin(b);
    QCOMPARE(observe(b, *fx.rec, [&] { clickWindow(origin + zoneCentre(b.data(), 3)); }), Outcome::Find);
    QCOMPARE(observe(b, *fx.rec, [&] { clickWindow(origin + QPoint(100, 100)); }), Outcome::Nothing);
    // The toolbar spot checked earlier with clickWindow also gives no outcome through the window
    // system.
    QCOMPARE(observe(b, *fx.rec, [&] { clickWindow(QPoint(600, 40)); }), Outcome::Nothing);
    // Zone 3 is already found, so a second click on it is wrong.
    QCOMPARE(observe(b, *fx.rec, [&] { clickWindow(origin + zoneCentre(b.data(), 3)); }), Outcome::Wrong);

    // With zero seconds, checkComplete ends the round timed out, and zone 4 stops reacting.
    b.round().setSecondsLeft(0);
    b.round().checkComplete();
    QCOMPARE(observe(b, *fx.rec, [&] { clickWindow(origin + zoneCentre(b.data(), 4)); }), Outcome::Nothing);
    // Pressed on the frame and released on the picture: no click either.
    QCOMPARE(observe(b, *fx.rec,
                     [&] {
                         // Pressed one row above the picture and released inside it.
                         QTest::mousePress(window, Qt::LeftButton, {}, origin + QPoint(760, -1));
                         QTest::mouseRelease(window, Qt::LeftButton, {}, origin + QPoint(760, 3));
                     }),
             Outcome::Nothing);

    // A second checkComplete on the finished round still leaves zone 4 inert.
    b.round().setSecondsLeft(0);
    b.round().checkComplete();
    QCOMPARE(observe(b, *fx.rec, [&] { clickWindow(origin + zoneCentre(b.data(), 4)); }), Outcome::Nothing);
    // As in the time-up test, this click at Next's centre goes through ImagBack and closes the
    // board.
    clickWindow(picMsg(b)->pos() + centreOf(imgNext(b)));
    QVERIFY(b.isClosed());
}

// A press and its release make a click only when both fall on the same
// control: the same zone, the same free part of the picture.
void TstLevelBoard::pressAndReleaseMakeAClickOverOneTarget_data()
{
    // Each named spot is looked up in the map built in the test; outcome holds an Outcome as an
    // int.
    QTest::addColumn<QString>("press");
    QTest::addColumn<QString>("release");
    QTest::addColumn<int>("outcome");
    // clang-format off
    QTest::newRow("zone to another pixel of the zone") << "zone" << "zone corner" << int(Outcome::Find);
    QTest::newRow("zone to the picture") << "zone" << "free" << int(Outcome::Nothing);
    QTest::newRow("picture to a zone") << "free" << "zone" << int(Outcome::Nothing);
    // Two free pixels of the changed half count as one target, so this press and release make one
    // wrong click.
    QTest::newRow("picture to the picture") << "free" << "free elsewhere" << int(Outcome::Wrong);
    QTest::newRow("left half to the picture") << "left" << "free" << int(Outcome::Nothing);
    QTest::newRow("picture to the left half") << "free" << "left" << int(Outcome::Nothing);
    // clang-format on
}

void TstLevelBoard::pressAndReleaseMakeAClickOverOneTarget()
{
    QFETCH(QString, press);
    QFETCH(QString, release);
    QFETCH(int, outcome);
    BoardFixture fx;
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    QVERIFY(showOverTheScreen(b, fx));
    QWindow *window = b.windowHandle();
    const QPoint origin = pictureOrigin(b);
    // The first zone in the board's data gives the zone pixels; its corner point sits one pixel
    // inside the top-left.
    const QRect zone = twips::toPixels(b.data().zones.front().hotSpot);
    const QPoint free = freeChangedPixel(b.data());
    const QMap<QString, QPoint> at = {{"zone", zone.center()},
                                      {"zone corner", zone.topLeft() + QPoint(1, 1)},
                                      {"free", free},
                                      {"free elsewhere", free + QPoint(0, 2)},
                                      {"left", QPoint(200, 200)}};
    QCOMPARE(observe(b, *fx.rec,
                     [&] {
                         // The press and release are sent separately, so a move between targets
                         // happens between them.
                         QTest::mousePress(window, Qt::LeftButton, {}, origin + at.value(press));
                         QTest::mouseRelease(window, Qt::LeftButton, {}, origin + at.value(release));
                     }),
             Outcome(outcome));
}

void TstLevelBoard::doubleClickIsOneClick()
{
    // The second press of a double-click does nothing: a double-click on a
    // difference finds it without a penalty, one on the picture costs ten
    // seconds once.
    BoardFixture fx;
    LevelBoard b(fx.menu->context(), 1, fx.menu.get());
    QVERIFY(showOverTheScreen(b, fx));
    timerMain(b)->stop();
    QWindow *window = b.windowHandle();
    auto doubleClick = [&](QPoint p) { QTest::mouseDClick(window, Qt::LeftButton, {}, p); };
    const QPoint origin = pictureOrigin(b);
    // Found once on the first press; the second press is not counted again.
    QCOMPARE(observe(b, *fx.rec, [&] { doubleClick(origin + zoneCentre(b.data(), 3)); }), Outcome::Find);
    // One ten-second penalty, not two.
    QCOMPARE(observe(b, *fx.rec, [&] { doubleClick(origin + freeChangedPixel(b.data())); }), Outcome::Wrong);
    QCOMPARE(observe(b, *fx.rec, [&] { doubleClick(origin + QPoint(100, 100)); }), Outcome::Nothing);
    // Zone 3 is already found, so this double-click makes a single wrong click.
    QCOMPARE(observe(b, *fx.rec, [&] { doubleClick(origin + zoneCentre(b.data(), 3)); }), Outcome::Wrong);
    // The next single click counts as ever.
    QCOMPARE(
        observe(b, *fx.rec,
                [&] { QTest::mouseClick(window, Qt::LeftButton, {}, origin + zoneCentre(b.data(), 4)); }),
        Outcome::Find);
    // On the toolbar's back arrow the board closes once.
    doubleClick(centreOf(imgBack(b)));
    QVERIFY(b.isClosed());
}

void TstLevelBoard::everyOutlineSitsOnItsPicture()
{
    // Every board with all its outlines shown; with MQ_BOARD_SHOTS set to a
    // folder the pictures are saved there to be looked at.
    BoardFixture fx;
    // Screenshots are taken only when the named environment variable gives a folder.
    const bool shots = !shotsFolder("MQ_BOARD_SHOTS").isEmpty();
    for (int n = 1; n <= 5; ++n) {
        // All five boards are checked in turn, with both timers stopped so that only clicks change
        // the round.
        LevelBoard b(fx.menu->context(), n, fx.menu.get());
        timerMain(b)->stop();
        timerCheckComplete(b)->stop();
        // Read before any clicks; the check is made only at the end, after any screenshots.
        const bool hasPicture = !picMain(b)->picture().isNull();
        for (int z : zonesInPlay(b.data()))
            clickPicture(b, zoneCentre(b.data(), z));
        for (int z : zonesInPlay(b.data())) {
            QVERIFY(zoneOutline(b, z)->isVisibleTo(picMain(b)));
            // Each shown outline must overlap the picture's own rectangle.
            QVERIFY(QRect(QPoint(0, 0), picMain(b)->size()).intersects(zoneOutline(b, z)->geometry()));
        }
        if (shots) {
            // Resized to the recorded screen so the window shot has the board's full layout.
            b.resize(fx.rec->screen.pixels());
            saveShot(*picMain(b), QStringLiteral("level%1.png").arg(n), "MQ_BOARD_SHOTS");
            b.round().checkComplete(); // boards 1 to 4 show their message; board 5 is one find past its count
            saveShot(b, QStringLiteral("level%1-window.png").arg(n), "MQ_BOARD_SHOTS");
        }
        // Asserted last, so that the screenshots of a board without a picture are still saved.
        QVERIFY2(hasPicture, "the board has no picture");
    }
}

QTEST_MAIN(TstLevelBoard)
#include "tst_levelboard.moc"
