// The level mode played from end to end as a player plays it: every click is a
// mouse click on the menu's picture, a board's picture or its message box,
// and every board is reached through the menu or the next-stage button.

#include "BoardFixture.h"
#include "ExpectedTexts.h"
#include "MenuFixture.h"
#include "ScreenShots.h"

#include "core/levels/Countdown.h"
#include "windows/levels/LevelBoard.h"

#include <QPointer>

namespace {

QList<QWidget *> shownLocks(MenuFixture &fx)
{
    QList<QWidget *> shown;
    for (int n = 2; n <= 5; ++n)
        if (QWidget *lock = fx.control(QStringLiteral("ImgLock%1").arg(n)); lock && lock->isVisible())
            shown << lock;
    return shown;
}

// The seconds each board shows when it opens, and the clock ticks the player
// lets pass on it before the last find: the countdown starts at 540 and loses
// 1 + 2 + 3 + 4 + 5 seconds over the five boards.
struct Stage {
    int number;
    QString seconds;
    QString shown;
    int ticks;
};
// clang-format off
const Stage kStages[] = {
    {1, "540", " 9 : 0", 1},
    {2, "539", " 8 : 59", 2},
    {3, "537", " 8 : 57", 3},
    {4, "534", " 8 : 54", 4},
    {5, "530", " 8 : 50", 5},
};
// clang-format on

} // namespace

class TstPlaythrough : public QObject {
    Q_OBJECT
private slots:
    void allFiveLevelsFromTheMenu();

private:
    void playStage(LevelBoard &b, MenuFixture &fx);

    QStringList m_played; // "N" for each board solved, in order
    QList<int> m_closedOrder;
};

// Solves the board the way a player does, checks the solved state and the
// progress file, then leaves through the next-stage button (which plays the
// following boards inside this call) or, on board 5, the end button.
void TstPlaythrough::playStage(LevelBoard &b, MenuFixture &fx)
{
    const Stage &stage = kStages[b.number() - 1];
    // The countdown that the board before stored, and nothing found yet.
    QCOMPARE(lblTimer(b)->text(), stage.seconds);
    QCOMPARE(lblTimer2(b)->text(), stage.shown);
    QCOMPARE(lblBaghi(b)->text(), QString::number(b.data().count));
    QVERIFY(picMsg(b)->isHidden());
    QCOMPARE(b.parentWidget(), b.number() == 1 ? static_cast<QWidget *>(&fx.menu()) : nullptr);
    QCOMPARE(visibleBoards(), 1); // one board loaded at a time
    connect(&b, &Board::closed, this, [this, n = b.number()] { m_closedOrder << n; });

    // The clock is the player's to advance, one tick at a time.
    timerMain(b)->stop();
    for (int i = 0; i < stage.ticks; ++i)
        b.round().tick();
    const int left = stage.seconds.toInt() - stage.ticks;
    QCOMPARE(lblTimer(b)->text(), QString::number(left));
    QCOMPARE(lblTimer2(b)->text(), CountdownText(left));

    // Board 5 counts 14 of its 15 zones in play: any 14 solve it.
    std::vector<int> zones = zonesInPlay(b.data());
    QCOMPARE(int(zones.size()), b.number() < 5 ? b.data().count : 15);
    zones.resize(std::size_t(b.data().count));
    fx.rec.playedSounds.clear();
    for (int n : zones) {
        leftClick(::picMain(b), zonePoint(b, n));
        QVERIFY2(zoneOutline(b, n)->isVisible(), qPrintable(QStringLiteral("zone %1").arg(n)));
    }
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    QCOMPARE(fx.rec.playedSounds, QList<int>(zones.size(), 101));

    // The completion check's own timer notices the last find.
    QTRY_VERIFY(picMsg(b)->isVisible());
    QCOMPARE(picMsg(b)->picture().toImage(),
             (b.number() < 5 ? fx.menu().context().msgOK() : fx.menu().context().msgFinish()).toImage());
    QCOMPARE(fx.rec.playedSounds.last(), 103);
    QVERIFY(!::picMain(b)->isEnabled());
    QVERIFY(!timerMain(b)->isActive() && !timerCheckComplete(b)->isActive());
    QCOMPARE(lblTimer(b)->text(), QString::number(left));
    QCOMPARE(BoardFixture::progressField("l"), QString::number(b.number()));
    QCOMPARE(BoardFixture::progressField("t"), QString::number(left * 6));
    m_played << QString::number(b.number());
    saveScreenShot(b, QStringLiteral("playthrough-board%1-solved.png").arg(b.number()));

    // A click beside the last find now does nothing: the picture is off.
    fx.rec.playedSounds.clear();
    leftClick(::picMain(b), zonePoint(b, zones.front()) + QPoint(0, 1));
    QVERIFY(fx.rec.playedSounds.isEmpty());
    QCOMPARE(lblTimer(b)->text(), QString::number(left));

    if (b.number() == 5) {
        leftClick(picMsg(b), centreOf(imagBack(b)));
        QVERIFY(b.isClosed());
        QVERIFY(!b.isVisible());
        QVERIFY(fx.menu().isVisible());
        return;
    }

    // The next board opens inside the click and is played there.
    bool nextOpened = false;
    const int next = b.number() + 1;
    QPointer<LevelBoard> self(&b);
    whenBoardShows<LevelBoard>(next, [this, &fx, &nextOpened, self, left](LevelBoard &nb) {
        nextOpened = true;
        // This board closed before the next one loaded, storing the same values.
        QVERIFY(self && self->isClosed() && !self->isVisible());
        QCOMPARE(BoardFixture::progressField("t"), QString::number(left * 6));
        QCOMPARE(BoardFixture::progressField("l"), QString::number(nb.number() - 1));
        playStage(nb, fx);
    });
    leftClick(picMsg(b), centreOf(imgNext(b)));
    QVERIFY(nextOpened);
    QVERIFY(b.isClosed());
}

void TstPlaythrough::allFiveLevelsFromTheMenu()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    QVERIFY(picMain);
    auto *status = fx.control<QLabel>(QStringLiteral("lblStatus"));
    QVERIFY(status);
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("3240"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("0"));
    QCOMPARE(shownLocks(fx).size(), 4);
    QVERIFY(!status->isVisible());

    // Level 2 is not reached yet: the click is refused and no board opens.
    fx.rec.messages.clear();
    leftClick(picMain, fx.centreOf(QStringLiteral("ImgLevel2")));
    QCOMPARE(fx.rec.messages.size(), 1);
    QCOMPARE(fx.rec.messages.first().kind, QStringLiteral("warning"));
    QCOMPARE(fx.rec.messages.first().text, kNotReached);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(visibleBoards(), 0);
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("0"));

    // Level 1 opens board 1; boards 2 to 5 follow through the next-stage
    // button, all inside this one click.
    bool opened = false;
    whenBoardShows<LevelBoard>(1, [&](LevelBoard &b) {
        opened = true;
        playStage(b, fx);
    });
    leftClick(picMain, fx.centreOf(QStringLiteral("ImgLevel1")));
    QVERIFY(opened);
    QCOMPARE(m_played, QStringList({"1", "2", "3", "4", "5"}));
    QCOMPARE(m_closedOrder, QList<int>({1, 2, 3, 4, 5}));

    // Back on the menu in one step, the game completed.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(visibleBoards(), 0);
    QVERIFY(menu.isVisible());
    QVERIFY(status->isVisible());
    QCOMPARE(status->text(), QStringLiteral("100% Completed!"));
    QVERIFY(shownLocks(fx).isEmpty());
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("5"));
    QCOMPARE(BoardFixture::progressField("t"), QString::number(525 * 6));
    QCOMPARE(fx.rec.messages.size(), 1); // only the refusal
    saveScreenShot(menu, "playthrough-menu-completed.png");

    // Level 3 is open now; leaving it by the back arrow during play stores
    // the time left and keeps the level reached.
    bool replayed = false;
    whenBoardShows<LevelBoard>(3, [&](LevelBoard &b) {
        replayed = true;
        QCOMPARE(lblTimer(b)->text(), QStringLiteral("525"));
        QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 8 : 45"));
        QCOMPARE(lblBaghi(b)->text(), QString::number(b.data().count));
        timerMain(b)->stop();
        b.round().tick();
        const std::vector<int> zones = zonesInPlay(b.data());
        leftClick(::picMain(b), zonePoint(b, zones.front()));
        QCOMPARE(lblBaghi(b)->text(), QString::number(b.data().count - 1));
        leftClick(picToolbar(b), centreOf(imgBack(b)));
        QVERIFY(b.isClosed());
    });
    leftClick(picMain, fx.centreOf(QStringLiteral("ImgLevel3")));
    QVERIFY(replayed);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(visibleBoards(), 0);
    QCOMPARE(BoardFixture::progressField("t"), QString::number(524 * 6));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("5"));
    QVERIFY(status->isVisible());
    QVERIFY(shownLocks(fx).isEmpty());
}

QTEST_MAIN(TstPlaythrough)
#include "tst_playthrough.moc"
