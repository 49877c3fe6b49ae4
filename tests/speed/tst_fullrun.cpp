// A whole speed run played as a player plays it: from the menu to the start
// screen, through the five speed boards by mouse clicks on their pictures, to
// the record on the start screen, the sending of it and back to the menu.

#include "../levels/BoardFixture.h"
#include "MenuFixture.h"
#include "ScreenShots.h"
#include "WindowControls.h"

#include "core/speed/RecordLink.h"
#include "core/speed/SpeedFile.h"
#include "windows/levels/LevelBoard.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QLineEdit>
#include <QPointer>

namespace {

QString labelText(QWidget &window, const char *name)
{
    auto *label = window.findChild<QLabel *>(QString::fromLatin1(name));
    return label ? label->text() : QStringLiteral("<no %1>").arg(QString::fromLatin1(name));
}

// Clock ticks the player lets pass on each speed board, and the texts each
// board shows when it opens: 7 seconds used over the run.
struct Stage {
    int number;
    QString timer;  // lblTimer, seconds left
    QString timer2; // lblTimer2, seconds used
    int ticks;
};
// clang-format off
const Stage kStages[] = {
    {1, "100", "0", 2},
    {2, "98", "2", 1},
    {3, "97", "3", 2},
    {4, "95", "5", 1},
    {5, "94", "6", 1},
};
// clang-format on
constexpr int kLeftAtFinish = 93;

} // namespace

class TstFullRun : public QObject {
    Q_OBJECT
private slots:
    void speedRunFromTheMenuAndBack();

private:
    void playBoard(SpeedBoard &b, MenuFixture &fx, FrmStartSpeed &screen);

    QList<int> m_played;
    QList<int> m_closedOrder;
};

// Plays one speed board. Boards 1 to 4 hand over to the next board inside
// their own check tick, after this returns; board 5 ends the run and is left
// by its end button.
void TstFullRun::playBoard(SpeedBoard &b, MenuFixture &fx, FrmStartSpeed &screen)
{
    const Stage &stage = kStages[b.number() - 1];
    QCOMPARE(lblTimer(b)->text(), stage.timer);
    QCOMPARE(lblTimer2(b)->text(), stage.timer2);
    QCOMPARE(lblBaghi(b)->text(), QString::number(b.data().count));
    QVERIFY(picMsg(b)->isHidden());
    QVERIFY(timerCheckComplete(b)->isActive());
    QVERIFY(timerMain(b)->isActive());
    connect(&b, &Board::closed, this, [this, n = b.number()] { m_closedOrder << n; });

    // The clock is the player's to advance, one tick at a time.
    timerMain(b)->stop();
    for (int i = 0; i < stage.ticks; ++i)
        b.round().tick();
    const int left = stage.timer.toInt() - stage.ticks;
    QCOMPARE(lblTimer(b)->text(), QString::number(left));
    QCOMPARE(lblTimer2(b)->text(), QString::number(100 - left));

    std::vector<int> zones = zonesInPlay(b.data());
    if (b.number() == 5) {
        // Fifteen zones in play count fourteen: zone 0, on the unchanged
        // half, is one of those found.
        QCOMPARE(int(zones.size()), 15);
        QCOMPARE(zones.front(), 0);
        QVERIFY(zoneCentre(b.data(), 0).x() < boards::kDividerColumn);
        zones.pop_back();
    }
    QCOMPARE(int(zones.size()), b.data().count);

    if (b.number() < 5) {
        // The next board opens inside this board's check tick: its actions
        // are queued before the last find.
        QPointer<SpeedBoard> self(&b);
        whenBoardShows<SpeedBoard>(b.number() + 1, [this, self, &fx, &screen](SpeedBoard &nb) {
            // Handed over: the board below stays on the screen, stopped,
            // showing no message, and owns the new board.
            QVERIFY(self);
            QCOMPARE(nb.parentWidget(), static_cast<QWidget *>(self.data()));
            QVERIFY(self->isVisible() && !self->isClosed());
            QVERIFY(picMsg(*self)->isHidden());
            QVERIFY(!picMain(*self)->isEnabled());
            QVERIFY(!timerMain(*self)->isActive() && !timerCheckComplete(*self)->isActive());
            QCOMPARE(fx.rec.playedSounds.last(), 103);
            // Both time texts pass over unchanged.
            QCOMPARE(lblTimer(nb)->text(), lblTimer(*self)->text());
            QCOMPARE(lblTimer2(nb)->text(), lblTimer2(*self)->text());
            playBoard(nb, fx, screen);
        });
    }

    fx.rec.playedSounds.clear();
    for (int n : zones) {
        leftClick(picMain(b), zonePoint(b, n));
        QVERIFY2(zoneOutline(b, n)->isVisible(), qPrintable(QStringLiteral("zone %1").arg(n)));
    }
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    QCOMPARE(fx.rec.playedSounds, QList<int>(zones.size(), 101));
    m_played << b.number();
    if (b.number() < 5)
        return;

    // The check's own timer ends the run: the finish message and, against
    // the first best of 0, a new record.
    QTRY_VERIFY(picMsg(b)->isVisible());
    QCOMPARE(picMsg(b)->picture().toImage(), fx.menu().context().msgFinish().toImage());
    QCOMPARE(fx.rec.playedSounds.last(), 103);
    QVERIFY(!picMain(b)->isEnabled());
    QVERIFY(!timerMain(b)->isActive() && !timerCheckComplete(b)->isActive());
    QCOMPARE(lblTimer(b)->text(), QString::number(kLeftAtFinish));
    QCOMPARE(lblTimer2(b)->text(), QString::number(100 - kLeftAtFinish));
    QVERIFY(lblRecored(b)->isVisible());
    QVERIFY(timerFlashRecord(b)->isActive() != timerFlashRecord1(b)->isActive());
    QCOMPARE(BoardFixture::speedField("t"), QString::number(kLeftAtFinish));
    QCOMPARE(BoardFixture::speedField("b"), QString::number(kLeftAtFinish));
    QCOMPARE(visibleBoards(), 5);
    // The start screen shows the new times only once the run is over.
    QCOMPARE(labelText(screen, "lblBestTime"), speed::undeterminedText());
    saveScreenShot(b, "fullrun-board5-record.png");

    leftClick(picMsg(b), centreOf(imagBack(b)));
    QVERIFY(b.isClosed());
    QVERIFY(!b.isVisible());
}

void TstFullRun::speedRunFromTheMenuAndBack()
{
    MenuFixture fx;
    fx.storeProgress(QStringLiteral("1800"), QStringLiteral("2"));
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    auto *menuPicMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    QVERIFY(menuPicMain);
    const QString speedFile = installedBestTimes().path();
    QVERIFY(!QFile::exists(speedFile));
    const QByteArray progressBefore = fileBytes(fx.progressFile());
    QVERIFY(!progressBefore.isEmpty());
    fx.rec.openedLinks.clear();

    const QString name = QStringLiteral("Sara 7");
    const QString used = QStringLiteral("%1 sec.").arg(100 - kLeftAtFinish);
    bool screenShown = false, backOnScreen = false;
    QStringList timesAfterRun, panelSeen;
    QList<QByteArray> linksFromSend;
    QByteArray speedAfterRun;
    whenShows<FrmStartSpeed>(
        QStringLiteral("the speed start screen"), [](FrmStartSpeed &) { return true; },
        [&](FrmStartSpeed &screen) {
            screenShown = true;
            QCOMPARE(screen.parentWidget(), static_cast<QWidget *>(&menu));
            // Opening the screen created the best-time file: no time yet.
            QVERIFY(QFile::exists(speedFile));
            QCOMPARE(BoardFixture::speedField("t"), QStringLiteral("100"));
            QCOMPARE(BoardFixture::speedField("b"), QStringLiteral("0"));
            for (const char *label : {"lblLastTime", "lblBestTime", "lblBestTimeUSER"})
                QCOMPARE(labelText(screen, label), speed::undeterminedText());

            PictureBox *picMain = ::picMain(screen);
            auto centreOfControl = [&](const char *n) {
                QWidget *w = screen.findChild<QWidget *>(QString::fromLatin1(n));
                return w ? w->geometry().center() : QPoint(-1, -1);
            };

            // The whole run is played inside the click on Start.
            whenBoardShows<SpeedBoard>(1, [&](SpeedBoard &b) {
                QCOMPARE(b.parentWidget(), static_cast<QWidget *>(&screen));
                playBoard(b, fx, screen);
            });
            leftClick(picMain, centreOfControl("ImgSTART"));
            backOnScreen = QApplication::activeModalWidget() == &screen;
            speedAfterRun = fileBytes(speedFile);
            timesAfterRun << labelText(screen, "lblLastTime") << labelText(screen, "lblBestTime")
                          << labelText(screen, "lblBestTimeUSER");

            // Send the best time under a name typed over the placeholder.
            leftClick(picMain, centreOfControl("ImgSendToSite"));
            auto *txtName = screen.findChild<QLineEdit *>(QStringLiteral("txtName"));
            QVERIFY(txtName);
            QVERIFY(picUser(screen)->isVisible());
            panelSeen << txtName->text();
            QTest::keyClick(txtName, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(txtName, name);
            panelSeen << txtName->text();
            saveScreenShot(screen, "fullrun-start-after-run.png");
            leftClick(picUser(screen), centreOfControl("ImgSend"));
            linksFromSend = fx.rec.openedLinks;

            leftClick(picMain, centreOfControl("imgEnd"));
        });
    leftClick(menuPicMain, fx.centreOf(QStringLiteral("ImgRunSpeedMode")));

    QVERIFY(screenShown);
    QCOMPARE(m_played, QList<int>({1, 2, 3, 4, 5}));
    QCOMPARE(m_closedOrder, QList<int>({5, 4, 3, 2, 1}));
    QVERIFY(backOnScreen);

    // The start screen's activation after the run shows the time used.
    QCOMPARE(timesAfterRun, QStringList({used, used, used}));
    QCOMPARE(panelSeen, QStringList({QStringLiteral("Your Name"), name}));
    QCOMPARE(linksFromSend, QList<QByteArray>({RecordLink(menuVersion(menu), used, name)}));
    QCOMPARE(fx.rec.settings.value(QStringLiteral("User")), name);
    QVERIFY(fx.rec.messages.isEmpty());

    // Back on the menu: no window of the run is left, the best-time file is
    // as the run left it and the level progress was never touched.
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(visibleBoards(), 0);
    QVERIFY(menu.findChildren<FrmStartSpeed *>().isEmpty());
    QCOMPARE(fileBytes(speedFile), speedAfterRun);
    QCOMPARE(fileBytes(fx.progressFile()), progressBefore);

    // A level board goes on from the level countdown the progress file holds.
    bool levelShown = false;
    whenBoardShows<LevelBoard>(1, [&](LevelBoard &b) {
        levelShown = true;
        QCOMPARE(lblTimer(b)->text(), QStringLiteral("300"));
        QCOMPARE(lblTimer2(b)->text(), QStringLiteral(" 5 : 0"));
        QCOMPARE(lblBaghi(b)->text(), QString::number(b.data().count));
        timerMain(b)->stop();
        leftClick(picToolbar(b), centreOf(imgBack(b)));
        QVERIFY(b.isClosed());
    });
    leftClick(menuPicMain, fx.centreOf(QStringLiteral("ImgLevel1")));
    QVERIFY(levelShown);
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(BoardFixture::progressField("t"), QStringLiteral("1800"));
    QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("2"));
}

QTEST_MAIN(TstFullRun)
#include "tst_fullrun.moc"
