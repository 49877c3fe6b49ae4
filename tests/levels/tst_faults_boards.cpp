// Boards played while the progress file goes missing, and while the program
// folder cannot be written at all.

#include "BoardFixture.h"

#include "core/shell/GameConstants.h"
#include "core/speed/SpeedFile.h"
#include "windows/levels/LevelBoard.h"
#include "windows/speed/SpeedBoard.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>

namespace {

QString field(const char *tag) { return BoardFixture::progressField(tag); }

// Every path below the folder with its kind and size: what a save would change.
QStringList tree(const QString &folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        out << QStringLiteral("%1 %2 %3")
                   .arg(fi.filePath().mid(folder.size()),
                        fi.isDir() ? QStringLiteral("dir") : QStringLiteral("file"))
                   .arg(fi.isDir() ? 0 : fi.size());
    }
    out.sort();
    return out;
}

// Finds zones in play until none is left to find, then runs one completion
// check. (Speed board 5 has one zone in play more than its count.)
void solve(Board &b)
{
    timerMain(b)->stop();
    for (int n : zonesInPlay(b.data()))
        if (codec::leadingInt(lblBaghi(b)->text()) > 0)
            findZones(b, {n});
    QCOMPARE(lblBaghi(b)->text(), QStringLiteral("0"));
    b.round().checkComplete();
}

} // namespace

class TstFaultsBoards : public QObject {
    Q_OBJECT
private slots:
    void progressDeletedThenSolvedSurvivesTheNextStart();
    void progressDeletedThenLeftSurvivesTheNextStart();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
};

void TstFaultsBoards::progressDeletedThenSolvedSurvivesTheNextStart()
{
    BoardFixture fx;
    QVERIFY(installedProgress().writeStored(QStringLiteral("1200"), QStringLiteral("0")));
    {
        LevelBoard b1(fx.menu->context(), 1, fx.menu.get());
        b1.round().setSecondsLeft(150);
        QVERIFY(QFile::remove(installedProgress().path()));
        solve(b1);
        QVERIFY(picMsg(b1)->isVisibleTo(&b1));
        QCOMPARE(field("t"), QStringLiteral("900"));
        QCOMPARE(field("l"), QStringLiteral("1"));

        // Next: the close stores the same again, and board 2 starts from it.
        QString board2Timer;
        QTimer::singleShot(0, [&] {
            auto *b2 = activeBoard<LevelBoard>();
            QVERIFY(b2);
            board2Timer = lblTimer(*b2)->text();
            timerMain(*b2)->stop();
            picToolbar(*b2)->clickAt(centreOf(imgBack(*b2)));
        });
        picMsg(b1)->clickAt(centreOf(imgNext(b1)));
        QCOMPARE(board2Timer, QStringLiteral("150"));
    }
    QVERIFY(fx.rec->messages.isEmpty());

    // The recreated file is a proper one: the next start keeps it, and the
    // menu opens level 2.
    fx.menu = std::make_unique<FrmMain>();
    QVERIFY(fx.menu->start());
    QCOMPARE(fx.rec->exitRequests, 0);
    QCOMPARE(field("l"), QStringLiteral("1"));
    QVERIFY(fx.menu->findChild<QWidget *>(QStringLiteral("ImgLock2"))->isHidden());
    QVERIFY(!fx.menu->findChild<QWidget *>(QStringLiteral("ImgLock3"))->isHidden());
}

void TstFaultsBoards::progressDeletedThenLeftSurvivesTheNextStart()
{
    BoardFixture fx;
    QVERIFY(installedProgress().writeStored(QStringLiteral("1200"), QStringLiteral("3")));
    {
        LevelBoard b(fx.menu->context(), 2, fx.menu.get());
        timerMain(b)->stop();
        b.round().setSecondsLeft(77);
        QVERIFY(QFile::remove(installedProgress().path()));
        picToolbar(b)->clickAt(centreOf(imgBack(b)));
        QVERIFY(b.isClosed());
    }
    QVERIFY(fx.rec->messages.isEmpty());
    QCOMPARE(field("t"), QStringLiteral("462"));
    QCOMPARE(field("l"), codec::kDecryptError);

    // The next start keeps the file; the error text counts as no level
    // reached, and level 1 starts from the time that was saved.
    fx.menu = std::make_unique<FrmMain>();
    QVERIFY(fx.menu->start());
    QCOMPARE(fx.rec->exitRequests, 0);
    for (int n = 2; n <= 5; ++n)
        QVERIFY(!fx.menu->findChild<QWidget *>(QStringLiteral("ImgLock%1").arg(n))->isHidden());
    LevelBoard again(fx.menu->context(), 1, fx.menu.get());
    QCOMPARE(lblTimer(again)->text(), QStringLiteral("77"));
    // Solving it writes a number again.
    again.round().setSecondsLeft(70);
    solve(again);
    QCOMPARE(field("l"), QStringLiteral("1"));
    QCOMPARE(field("t"), QStringLiteral("420"));
}

void TstFaultsBoards::folderThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("program folder below a regular file") << "file";
    QTest::newRow("directory where the data files go") << "dirs";
}

void TstFaultsBoards::folderThatCannotBeWritten()
{
    QFETCH(QString, obstacle);
    // Running as root, permissions stop nothing: make the paths themselves
    // impossible to write.
    QTemporaryDir top;
    QString folder = top.path();
    if (obstacle == QLatin1String("file")) {
        QFile plain(top.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.write("x");
        plain.close();
        folder = plain.fileName() + QStringLiteral("/game");
    } else {
        QVERIFY(QDir(folder).mkpath(QStringLiteral("SaveGame5.sav/inner")));
        QVERIFY(QDir(folder).mkpath(QStringLiteral("SaveGameSpeed5.sav/inner")));
    }
    platform::RecordingServices rec(folder);
    const QStringList before = tree(top.path());

    FrmMain menu;
    QVERIFY(menu.start());

    // Level 1 solved: message box up, nothing stored; Next opens level 2
    // from the full time, which then runs out.
    {
        LevelBoard b1(menu.context(), 1, &menu);
        b1.round().setSecondsLeft(300);
        solve(b1);
        QVERIFY(picMsg(b1)->isVisibleTo(&b1));
        QCOMPARE(picMsg(b1)->picture().toImage(), menu.context().msgOK().toImage());
        QVERIFY(!timerCheckComplete(b1)->isActive());

        bool timedOut = false;
        QString board2Timer;
        QTimer::singleShot(0, [&] {
            auto *b2 = activeBoard<LevelBoard>();
            QVERIFY(b2);
            board2Timer = lblTimer(*b2)->text();
            timerMain(*b2)->stop();
            b2->round().setSecondsLeft(1);
            b2->round().tick();
            b2->round().checkComplete();
            timedOut = picMsg(*b2)->isVisibleTo(b2)
                       && picMsg(*b2)->picture().toImage() == menu.context().msgTimeUp().toImage();
            picMsg(*b2)->clickAt(centreOf(imagBack(*b2)));
        });
        picMsg(b1)->clickAt(centreOf(imgNext(b1)));
        QCOMPARE(board2Timer, QString::number(game::LevelTimeSeconds));
        QVERIFY(timedOut);
    }
    QVERIFY(!QApplication::activeModalWidget());

    // A board left with time on the clock.
    {
        LevelBoard b3(menu.context(), 3, &menu);
        timerMain(b3)->stop();
        b3.round().tick();
        picToolbar(b3)->clickAt(centreOf(imgBack(b3)));
        QVERIFY(b3.isClosed());
    }

    // A finished speed run: the finish message and the record blink show.
    {
        SpeedBoard b5(menu.context(), 5, &menu);
        b5.setClock(40, QStringLiteral("60"));
        solve(b5);
        QVERIFY(picMsg(b5)->isVisibleTo(&b5));
        QCOMPARE(picMsg(b5)->picture().toImage(), menu.context().msgFinish().toImage());
        QVERIFY(lblRecored(b5)->isVisibleTo(&b5));
        QVERIFY(timerFlashRecord(b5)->isActive());
        picToolbar(b5)->clickAt(centreOf(imgBack(b5)));
        QVERIFY(b5.isClosed());
    }

    // The menu goes on as before: still only level 1 open.
    menu.activate();
    QVERIFY(!menu.findChild<QWidget *>(QStringLiteral("ImgLock2"))->isHidden());
    QVERIFY(rec.messages.isEmpty());
    QCOMPARE(rec.exitRequests, 0);
    QCOMPARE(tree(top.path()), before);
}

QTEST_MAIN(TstFaultsBoards)
#include "tst_faults_boards.moc"
