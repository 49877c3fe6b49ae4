// The end of the session (a stop signal) from every place the player can be:
// the boards still open close as their back arrow closes them, each exactly
// once and the last opened first, the program is asked to end, and nothing
// else is written.
#include "../levels/BoardFixture.h"
#include "BoardControls.h"
#include "MenuFixture.h"
#include "WindowControls.h"

#include "platform/SessionEnd.h"
#include "ui/FrmERR.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/EndOfSession.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>

#include <csignal>
#include <optional>

namespace {

// The two data files as they lie on the disk.
struct Files {
    QByteArray progress, bestTimes;
    QDateTime progressTime, bestTimesTime;
    bool operator==(const Files &o) const
    {
        return progress == o.progress && bestTimes == o.bestTimes && progressTime == o.progressTime
               && bestTimesTime == o.bestTimesTime;
    }
};

Files files()
{
    return {fileBytes(installedProgress().path()), fileBytes(installedBestTimes().path()),
            QFileInfo(installedProgress().path()).lastModified(),
            QFileInfo(installedBestTimes().path()).lastModified()};
}

// Dates both files back, so that any write shows, even within the second.
void dateFilesBack()
{
    const QDateTime old(QDate(2001, 1, 1), QTime(12, 0));
    for (const QString &path : {installedProgress().path(), installedBestTimes().path()})
        if (QFileInfo::exists(path))
            QVERIFY(setModified(path, old));
}

// What the end of the session did, seen from the window in front before
// anything unwinds.
struct AtEnd {
    bool ran = false;
    QString inFront;    // class of the modal window in front; empty on the menu alone
    QStringList closed; // boards closed by the end of the session, in order
    int exitRequests = 0;
    QString timeLeft, levelReached; // the progress file's values just after
    Files after;
};

QString className(const QWidget *w)
{
    return w ? QString::fromLatin1(w->metaObject()->className()) : QString();
}

// Sends the process SIGTERM, as a log-out does, and waits for the game to
// act on it in the event loop that runs now.
void endSessionHere(MenuFixture &fx, AtEnd &at)
{
    at.ran = true;
    at.inFront = className(QApplication::activeModalWidget());
    QList<QMetaObject::Connection> watching;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *b = qobject_cast<Board *>(w))
            watching << QObject::connect(b, &Board::closed, b, [&at, b] { at.closed << b->objectName(); });
    const int before = fx.rec.exitRequests;
    QVERIFY(std::raise(SIGTERM) == 0);
    QElapsedTimer waited;
    waited.start();
    while (fx.rec.exitRequests == before && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    at.exitRequests = fx.rec.exitRequests - before;
    for (const auto &c : watching)
        QObject::disconnect(c);
    at.timeLeft = BoardFixture::progressField("t");
    at.levelReached = BoardFixture::progressField("l");
    at.after = files();
}

void clickOn(PictureBox *box, QWidget *control)
{
    QVERIFY(box && control);
    box->clickAt(control->geometry().center());
}

void findAll(Board &b)
{
    findZones(b, zonesInPlay(b.data()));
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
}

} // namespace

class TstEndOfSession : public QObject {
    Q_OBJECT
private slots:
    void init();
    void menuAlone();
    void levelBoardStoresItsTime();
    void levelBoardReachedByNext();
    void levelBoardUnderTheRedFlash();
    void speedStartScreen();
    void speedBoardsCloseFromTheTop();
    void settingsDialogAndItsQuestion_data();
    void settingsDialogAndItsQuestion();

private:
    std::unique_ptr<MenuFixture> fx;
    std::unique_ptr<platform::SessionEndWatch> watch;
    Files before;
    AtEnd at;

    void startMenu()
    {
        fx = std::make_unique<MenuFixture>();
        QVERIFY(fx->newMenu().start());
        watch = std::make_unique<platform::SessionEndWatch>(
            [this] { endForSessionEnd(fx->rec.services.exit); });
    }
};

void TstEndOfSession::init()
{
    watch.reset();
    fx.reset();
    at = AtEnd();
    startMenu();
}

void TstEndOfSession::menuAlone()
{
    dateFilesBack();
    before = files();
    endSessionHere(*fx, at);
    QCOMPARE(at.exitRequests, 1);
    QVERIFY(at.closed.isEmpty());
    QVERIFY(at.after == before);
}

void TstEndOfSession::levelBoardStoresItsTime()
{
    whenBoardShows<LevelBoard>(1, [&](LevelBoard &b) {
        timerMain(b)->stop();
        for (int i = 0; i < 6; ++i)
            b.round().tick();
        endSessionHere(*fx, at);
        QVERIFY(b.isClosed()); // else the board's loop would run on
    });
    fx->clickControl(QStringLiteral("ImgLevel1"));
    QVERIFY(at.ran);
    QCOMPARE(at.inFront, QStringLiteral("LevelBoard"));
    QCOMPARE(at.exitRequests, 1);
    QCOMPARE(at.closed, QStringList{QStringLiteral("FrmLevel1")});
    // Six seconds of the 540 used, stored six to the second.
    QCOMPARE(at.timeLeft, QString::number(534 * 6));
    QCOMPARE(at.levelReached, QStringLiteral("0"));
}

void TstEndOfSession::levelBoardReachedByNext()
{
    // Board 1 is solved, Next closes it (storing its time) and board 2 is
    // played inside that handler; board 1 stays on the stack, closed.
    QPointer<LevelBoard> first;
    whenBoardShows<LevelBoard>(1, [&](LevelBoard &b1) {
        first = &b1;
        timerMain(b1)->stop();
        findAll(b1);
        b1.round().checkComplete();
        QCOMPARE(BoardFixture::progressField("l"), QStringLiteral("1"));
        whenBoardShows<LevelBoard>(2, [&](LevelBoard &b2) {
            timerMain(b2)->stop();
            for (int i = 0; i < 3; ++i)
                b2.round().tick();
            QVERIFY(first && first->isClosed());
            endSessionHere(*fx, at);
            QVERIFY(b2.isClosed());
        });
        clickOn(picMsg(b1), imgNext(b1));
    });
    fx->clickControl(QStringLiteral("ImgLevel1"));
    QVERIFY(at.ran);
    QCOMPARE(at.exitRequests, 1);
    // Board 2 alone: board 1 stored its time once, when Next closed it.
    QCOMPARE(at.closed, QStringList{QStringLiteral("FrmLevel2")});
    QCOMPARE(at.timeLeft, QString::number(537 * 6));
    QCOMPARE(at.levelReached, QStringLiteral("1"));
}

void TstEndOfSession::levelBoardUnderTheRedFlash()
{
    whenBoardShows<LevelBoard>(1, [&](LevelBoard &b) {
        timerMain(b)->stop();
        whenShows<FrmERR>(
            QStringLiteral("the red flash"), [](FrmERR &) { return true; },
            [&](FrmERR &flash) {
                timer1(flash)->stop(); // held on the screen
                endSessionHere(*fx, at);
                QVERIFY(b.isClosed());
                flash.close();
            });
        // A wrong click on the changed half: ten seconds off, and the flash.
        clickPicture(b, QPoint(760, 20));
    });
    fx->clickControl(QStringLiteral("ImgLevel1"));
    QVERIFY(at.ran);
    QCOMPARE(at.inFront, QStringLiteral("FrmERR"));
    QCOMPARE(at.exitRequests, 1);
    QCOMPARE(at.closed, QStringList{QStringLiteral("FrmLevel1")});
    QCOMPARE(at.timeLeft, QString::number(530 * 6));
}

void TstEndOfSession::speedStartScreen()
{
    whenShows<FrmStartSpeed>(
        QStringLiteral("the speed start screen"), [](FrmStartSpeed &) { return true; },
        [&](FrmStartSpeed &screen) {
            dateFilesBack();
            before = files();
            endSessionHere(*fx, at);
            screen.close();
        });
    fx->clickControl(QStringLiteral("ImgRunSpeedMode"));
    QVERIFY(at.ran);
    QCOMPARE(at.inFront, QStringLiteral("FrmStartSpeed"));
    QCOMPARE(at.exitRequests, 1);
    QVERIFY(at.closed.isEmpty());
    QVERIFY(at.after == before);
}

void TstEndOfSession::speedBoardsCloseFromTheTop()
{
    // Boards 1 and 2 solved: board 3 is played inside board 2's hand-over,
    // inside board 1's, each owned by the one before and all still open.
    whenShows<FrmStartSpeed>(
        QStringLiteral("the speed start screen"), [](FrmStartSpeed &) { return true; },
        [&](FrmStartSpeed &screen) {
            whenBoardShows<SpeedBoard>(1, [&](SpeedBoard &b1) {
                timerMain(b1)->stop();
                whenBoardShows<SpeedBoard>(2, [&](SpeedBoard &b2) {
                    timerMain(b2)->stop();
                    whenBoardShows<SpeedBoard>(3, [&](SpeedBoard &b3) {
                        timerMain(b3)->stop();
                        dateFilesBack();
                        before = files();
                        endSessionHere(*fx, at);
                        QVERIFY(b3.isClosed());
                    });
                    findAll(b2);
                    b2.round().checkComplete();
                });
                findAll(b1);
                b1.round().checkComplete();
            });
            clickOn(picMain(screen), screen.findChild<QWidget *>(QStringLiteral("ImgSTART")));
            screen.close();
        });
    fx->clickControl(QStringLiteral("ImgRunSpeedMode"));
    QVERIFY(at.ran);
    QCOMPARE(at.inFront, QStringLiteral("SpeedBoard"));
    QCOMPARE(at.exitRequests, 1);
    QCOMPARE(at.closed, (QStringList{QStringLiteral("FrmSpeed3"), QStringLiteral("FrmSpeed2"),
                                     QStringLiteral("FrmSpeed1")}));
    // A speed board stores nothing when it is left.
    QVERIFY(at.after == before);
}

void TstEndOfSession::settingsDialogAndItsQuestion_data()
{
    QTest::addColumn<bool>("question");
    QTest::newRow("settings dialog") << false;
    QTest::newRow("its reset question, a real message box") << true;
}

void TstEndOfSession::settingsDialogAndItsQuestion()
{
    QFETCH(bool, question);
    const QMap<QString, QString> settingsBefore = fx->rec.settings;
    std::optional<platform::RealMessageBoxes> real;
    if (question)
        real.emplace();
    whenShows<FrmSetting>(
        QStringLiteral("the settings dialog"), [](FrmSetting &) { return true; },
        [&](FrmSetting &dialog) {
            // A path typed but not confirmed: closing the dialog would store it.
            dialog.txtImg()->setText(QStringLiteral("/nowhere/typed.png"));
            dateFilesBack();
            before = files();
            if (question) {
                whenShows<QMessageBox>(
                    QStringLiteral("the reset question"), [](QMessageBox &) { return true; },
                    [&](QMessageBox &box) {
                        endSessionHere(*fx, at);
                        box.reject();
                    });
                clickOn(dialog.face(), dialog.findChild<QWidget *>(QStringLiteral("ImgReset")));
            } else {
                endSessionHere(*fx, at);
            }
            // What the dialog stores from here on is the test's unwinding, not
            // the game's: the game has ended.
            QCOMPARE(fx->rec.settings, settingsBefore);
            dialog.close();
        });
    fx->clickControl(QStringLiteral("ImgConfig"));
    QVERIFY(at.ran);
    QCOMPARE(at.inFront, question ? QStringLiteral("QMessageBox") : QStringLiteral("FrmSetting"));
    QCOMPARE(at.exitRequests, 1);
    QVERIFY(at.closed.isEmpty());
    QVERIFY(at.after == before);
}

QTEST_MAIN(TstEndOfSession)
#include "tst_endofsession.moc"
