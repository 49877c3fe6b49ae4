// What the game does when the world around it goes wrong: damaged data files,
// a background picture that does not load, and a save killed half way.

#include "BoardClicks.h"
#include "BoardControls.h"
#include "ExpectedTexts.h"
#include "HangGuard.h"
#include "MenuFixture.h"
#include "NonRegularFiles.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "core/speed/SpeedFile.h"
#include "platform/Screen.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QStandardPaths>
#include <QtEndian>
#include <QtTest>

#include <csignal>
#include <cstdio>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Bytes that hold no '<', so no tag can turn up in them by chance.
QByteArray randomBytes(int size, quint32 seed)
{
    QRandomGenerator gen(seed);
    QByteArray out(size, Qt::Uninitialized);
    for (char &c : out) {
        c = char(gen.bounded(256));
        if (c == '<')
            c = '>';
    }
    return out;
}

// Puts a damaged data file in place: "random", "empty", "digits" (a huge
// field between real tags), "directory", "pipe" or "unopenable" (random
// bytes that the player may not read, in a folder the player may not
// write; hold PlayerPermissions for it to bind). "locked " before a kind
// also takes the folder from the player, the file staying theirs.
void damage(const QString &path, const QString &how)
{
    if (how.startsWith(QLatin1String("locked "))) {
        damage(path, how.mid(7));
        QVERIFY(
            QFile::setPermissions(QFileInfo(path).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        return;
    }
    if (how == QLatin1String("pipe")) {
        QString why;
        QVERIFY2(makeNonRegularFile(path, QStringLiteral("fifo"), &why), qPrintable(why));
        return;
    }
    if (how == QLatin1String("unopenable")) {
        QVERIFY(writeBytes(path, randomBytes(4096, 7)));
        QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
        QVERIFY(
            QFile::setPermissions(QFileInfo(path).path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
        return;
    }
    if (how == QLatin1String("random"))
        QVERIFY(writeBytes(path, randomBytes(4096, 7)));
    else if (how == QLatin1String("empty"))
        QVERIFY(writeBytes(path, QByteArray()));
    else if (how == QLatin1String("digits"))
        QVERIFY(writeBytes(path, "<d>" + QByteArray(8 * 1024 * 1024, '5') + "</d>\r\n"));
    else if (how == QLatin1String("directory"))
        QVERIFY(QDir().mkpath(path + QStringLiteral("/inner")));
    else
        QFAIL("unknown damage");
}

// --- pictures made for the background setting ---------------------------

quint32 crc32(const QByteArray &data)
{
    static quint32 table[256];
    static bool ready = false;
    if (!ready) {
        for (quint32 n = 0; n < 256; ++n) {
            quint32 c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            table[n] = c;
        }
        ready = true;
    }
    quint32 c = 0xFFFFFFFFu;
    for (char b : data)
        c = table[(c ^ uchar(b)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

QByteArray pngChunk(const char *type, const QByteArray &data)
{
    QByteArray out(4, Qt::Uninitialized);
    qToBigEndian<quint32>(quint32(data.size()), out.data());
    const QByteArray body = QByteArray(type, 4) + data;
    out += body;
    QByteArray crc(4, Qt::Uninitialized);
    qToBigEndian<quint32>(crc32(body), crc.data());
    return out + crc;
}

QByteArray pngHeader(quint32 w, quint32 h, char depth, char colourType)
{
    QByteArray ihdr(13, '\0');
    qToBigEndian<quint32>(w, ihdr.data());
    qToBigEndian<quint32>(h, ihdr.data() + 4);
    ihdr[8] = depth;
    ihdr[9] = colourType;
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + pngChunk("IHDR", ihdr);
}

// A real, whole PNG of side x side pixels, one bit per pixel, every pixel
// the first palette colour. Small on disk, huge when decoded.
QByteArray hugeMonoPng(quint32 side, const QColor &colour)
{
    QByteArray png = pngHeader(side, side, 1, 3);
    QByteArray palette(6, '\0');
    palette[0] = char(colour.red());
    palette[1] = char(colour.green());
    palette[2] = char(colour.blue());
    png += pngChunk("PLTE", palette);
    const qsizetype row = 1 + (side + 7) / 8;
    const QByteArray raw(row * side, '\0');            // filter 0, index 0 everywhere
    png += pngChunk("IDAT", qCompress(raw, 1).mid(4)); // qCompress adds a length
    png += pngChunk("IEND", QByteArray());
    return png;
}

// A PNG that declares a huge picture and carries almost nothing.
QByteArray declaredHugePng(quint32 w, quint32 h)
{
    QByteArray png = pngHeader(w, h, 8, 6);
    png += pngChunk("IDAT", qCompress(QByteArray(64, '\0'), 9).mid(4));
    png += pngChunk("IEND", QByteArray());
    return png;
}

QByteArray jpegBytes(const QSize &size, const QColor &colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "JPG", 90);
    return bytes;
}

bool sameColour(const QColor &a, const QColor &b, int tolerance)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
           && qAbs(a.blue() - b.blue()) <= tolerance;
}

// The window picture is the menu's PicBG, or the player's picture: its
// top-left corner in the expected colour (a picture larger than the screen
// may be held only as far as the screen reaches).
QString judgeBackground(const QPixmap &shown, const QPixmap &picBG, const QString &expect,
                        const QColor &colour)
{
    if (shown.isNull())
        return QStringLiteral("no picture at all");
    // Windows cover the screen and draw their picture from the top-left
    // corner: nothing beyond the screen is held.
    const QSize screen = platform::services().screen->pixels();
    if (shown.width() > screen.width() || shown.height() > screen.height())
        return QStringLiteral("holds %1 x %2 pixels, more than the screen shows")
            .arg(shown.width())
            .arg(shown.height());
    const bool isPicBG = shown.cacheKey() == picBG.cacheKey()
                         || (shown.size() == picBG.size() && shown.toImage() == picBG.toImage());
    if (expect == QLatin1String("PicBG"))
        return isPicBG ? QString() : QStringLiteral("expected PicBG");
    const bool isOwn = !isPicBG && sameColour(shown.toImage().pixelColor(2, 2), colour, 24);
    if (expect == QLatin1String("own"))
        return isOwn ? QString() : QStringLiteral("expected the player's picture");
    return isPicBG || isOwn ? QString() : QStringLiteral("neither PicBG nor the player's picture");
}

// The user and group ids of the account named, or false.
bool accountIds(const char *name, uid_t *uid, gid_t *gid)
{
    const passwd *pw = ::getpwnam(name);
    if (!pw)
        return false;
    *uid = pw->pw_uid;
    *gid = pw->pw_gid;
    return true;
}

// Makes the settings store lock stuck, as "lock file" (left by a run under
// another user, in a folder this user may not clean: the folder and the
// file are nobody's, the folder open to all with the sticky bit; hold
// PlayerPermissions for it to bind) or "folder" (a folder of the lock's
// name). False, with the reason, where it cannot be made here.
bool makeStuckSettingsLock(const QString &settingsFile, const QString &kind, QString *why)
{
    const QString lock = settingsFile + QStringLiteral(".lock");
    if (kind == QLatin1String("folder"))
        return QDir().mkpath(lock);
    uid_t uid = 0;
    gid_t gid = 0;
    if (::geteuid() != 0 || !accountIds("nobody", &uid, &gid)) {
        *why = QStringLiteral("giving a file to another user needs the superuser and a user nobody");
        return false;
    }
    // The process named in it is gone: the lock is stale, yet stays.
    if (!writeBytes(lock, "999999\nMorvane Quillet\n" + QSysInfo::machineHostName().toUtf8() + "\n"))
        return false;
    const QByteArray folder = QFile::encodeName(QFileInfo(settingsFile).absolutePath());
    return ::chown(QFile::encodeName(lock).constData(), uid, gid) == 0
           && ::chown(folder.constData(), uid, gid) == 0 && ::chmod(folder.constData(), 01777) == 0;
}

#ifdef MQ_SAVEKILLER
// A program folder of its own for the save loop helper (a second copy of the
// game's save) to write in, the recording services installed over it.
struct SaveFolder {
    QTemporaryDir dir;
    platform::RecordingServices rec{dir.path()};
    const QString path = installedProgress().path();

    // Sets the helper going on this folder with the one argument; false when
    // it did not start.
    bool startSaver(QProcess &saver, const QString &argument) const
    {
        saver.start(QStringLiteral(MQ_SAVEKILLER), {dir.path(), argument});
        return saver.waitForStarted(5000);
    }
};

// The game's folder as a player sees it who may write the data files (they
// are theirs) but not the folder they stand in, for the helper run as that
// player: under the superuser as nobody (setpriv), otherwise as this user.
// The helper is copied where that player may run it, and the player's
// settings say the link page was seen.
struct PlayerFolder {
    QTemporaryDir base;
    QString game = base.path() + QStringLiteral("/game");
    QString helper = base.path() + QStringLiteral("/savekiller");
    bool asNobody = ::geteuid() == 0;
    uid_t uid = ::geteuid();
    gid_t gid = ::getegid();

    // False, with the reason, where the player cannot be made here.
    bool prepare(QString *why)
    {
        if (QStandardPaths::findExecutable(QStringLiteral("prlimit")).isEmpty()) {
            *why = QStringLiteral("prlimit (util-linux) is missing");
            return false;
        }
        if (asNobody && QStandardPaths::findExecutable(QStringLiteral("setpriv")).isEmpty()) {
            *why = QStringLiteral("setpriv (util-linux) is missing");
            return false;
        }
        if (asNobody && !accountIds("nobody", &uid, &gid)) {
            *why = QStringLiteral("there is no user nobody to play as");
            return false;
        }
        const QString config = base.path() + QStringLiteral("/config/Morvane");
        return base.isValid() && QDir().mkpath(game) && QDir().mkpath(config)
               && QDir().mkpath(base.path() + QStringLiteral("/home"))
               && QFile::copy(QStringLiteral(MQ_SAVEKILLER), helper)
               && writeBytes(config + QStringLiteral("/Morvane.conf"), "[Ver5]\nInstall=Yes\n")
               && giveToPlayer(base.path() + QStringLiteral("/config")) && giveToPlayer(config)
               && giveToPlayer(config + QStringLiteral("/Morvane.conf"))
               && giveToPlayer(base.path() + QStringLiteral("/home"))
               && ::chmod(QFile::encodeName(base.path()).constData(), 0755) == 0;
    }

    // Hands a data file (or a folder of the player's) to the player.
    bool giveToPlayer(const QString &path) const
    {
        return ::chown(QFile::encodeName(path).constData(), uid, gid) == 0;
    }

    // Takes the game folder from the player (or gives it back).
    bool lockGameFolder(bool locked) const
    {
        // The superuser keeps the folder, which nobody may not write; a
        // player who owns it may not either once its write bit is gone.
        return ::chmod(QFile::encodeName(game).constData(), locked ? 0555 : 0755) == 0;
    }

    // Runs the helper as the player with one mode, under a file-size limit
    // of 0 when asked; what it printed.
    QByteArray run(const QString &mode, bool noRoomToWrite) const
    {
        QStringList command;
        if (asNobody)
            command << QStringLiteral("setpriv") << QStringLiteral("--reuid=nobody")
                    << QStringLiteral("--regid=nogroup") << QStringLiteral("--clear-groups");
        if (noRoomToWrite)
            command << QStringLiteral("prlimit") << QStringLiteral("--fsize=0") << QStringLiteral("--");
        command << helper << game << mode;
        QProcess player;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), base.path() + QStringLiteral("/config"));
        env.insert(QStringLiteral("HOME"), base.path() + QStringLiteral("/home"));
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        // Under the sanitizers the leak report needs a suppressions file the
        // player may not be able to read; leaks are the suite's own runs' to find.
        if (env.contains(QStringLiteral("ASAN_OPTIONS")))
            env.insert(QStringLiteral("ASAN_OPTIONS"),
                       env.value(QStringLiteral("ASAN_OPTIONS")) + QStringLiteral(":detect_leaks=0"));
        env.remove(QStringLiteral("LSAN_OPTIONS"));
        player.setProcessEnvironment(env);
        player.start(command.takeFirst(), command);
        if (!player.waitForStarted(20000))
            return "did not start: " + player.errorString().toUtf8();
        if (!player.waitForFinished(60000)) {
            player.kill();
            player.waitForFinished();
            return "hung";
        }
        if (player.exitStatus() != QProcess::NormalExit)
            return "killed by a signal";
        return player.readAllStandardOutput().trimmed();
    }
};
#endif

} // namespace

class TstFaults : public QObject {
    Q_OBJECT
private slots:
    void damagedProgressFileAtStart_data();
    void damagedProgressFileAtStart();
    void damagedBestTimeFileAtSpeedScreen_data();
    void damagedBestTimeFileAtSpeedScreen();
    void backgroundThatDoesNotLoad_data();
    void backgroundThatDoesNotLoad();
    void killedSavesLeaveAWholeFile();
    void stampCheckBesideARunningSave();
    void writePastFileSizeLimitIsPassedOver();
    void playerWhoCannotWriteTheFolder_data();
    void playerWhoCannotWriteTheFolder();
    void stuckSettingsLock_data();
    void stuckSettingsLock();
};

void TstFaults::damagedProgressFileAtStart_data()
{
    // "ends": the stamp check fails and ends the program. Otherwise the file
    // cannot be read and counts as none: the game runs from its initial
    // values, and "afterSave" says what stands at the path once a board has
    // saved: "same" (nothing could replace it) or "saved" (a fresh file).
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<QString>("afterSave");
    QTest::newRow("random bytes") << "random" << true << "";
    QTest::newRow("empty file") << "empty" << true << "";
    // It cannot be deleted: it counts as none until a save rewrites it in place.
    QTest::newRow("random bytes in a folder the player cannot write") << "locked random" << false << "saved";
    QTest::newRow("empty file in a folder the player cannot write") << "locked empty" << false << "saved";
    QTest::newRow("8 MB field where the stamp goes") << "digits" << false << "saved";
    QTest::newRow("directory") << "directory" << false << "same";
    QTest::newRow("pipe") << "pipe" << false << "same";
    QTest::newRow("file that cannot be opened for reading") << "unopenable" << false << "same";
}

void TstFaults::damagedProgressFileAtStart()
{
    QFETCH(QString, how);
    QFETCH(bool, ends);
    QFETCH(QString, afterSave);
    MenuFixture fx;
    const QString path = fx.progressFile();
    damage(path, how);
    if (QTest::currentTestFailed())
        return;
    const QString kind = fileKind(path);
    const QByteArray bytes = kind == QLatin1String("file") ? fileBytes(path) : QByteArray();
    auto player = std::make_unique<PlayerPermissions>();
    QVERIFY(player->ok());
    if (how == QLatin1String("unopenable") && QFile(path).open(QIODevice::ReadOnly))
        QSKIP("file permissions do not bind here");

    if (how.startsWith(QLatin1String("locked ")))
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be deleted")));
    QElapsedTimer clock;
    clock.start();
    FrmMain &menu = fx.newMenu();
    const bool started = menu.start();
    // Reading a damaged file is a matter of milliseconds, not a hang; the
    // bound is loose on purpose.
    QVERIFY2(clock.elapsed() < 20000, qPrintable(QString::number(clock.elapsed())));
    QVERIFY(fx.rec.messages.isEmpty());

    if (ends) {
        // The check fails: file gone, program ended before the menu showed.
        QVERIFY(!started);
        QCOMPARE(fx.rec.exitRequests, 1);
        QVERIFY(!menu.isVisible());
        QVERIFY(!QFileInfo::exists(path));
        // The next start creates a fresh file and runs.
        FrmMain &again = fx.newMenu();
        QVERIFY(again.start());
        QCOMPARE(fx.rec.exitRequests, 1);
        QCOMPARE(storedField(path, QStringLiteral("t")), QStringLiteral("3240"));
        QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("0"));
        return;
    }

    // The check passes and leaves the thing alone; the game runs from its
    // initial values: no level solved.
    QVERIFY(started);
    QCOMPARE(fx.rec.exitRequests, 0);
    QVERIFY(menu.isVisible());
    QCOMPARE(fileKind(path), kind);
    for (int n = 2; n <= 5; ++n)
        QVERIFY(fx.control(QStringLiteral("ImgLock%1").arg(n))->isVisibleTo(&menu));
    // Level 1 opens with the full time and is left again, which saves.
    int secondsShown = -1;
    whenModalShows([&secondsShown](QWidget *w) {
        if (auto *b = qobject_cast<LevelBoard *>(w)) {
            secondsShown = codec::leadingInt(lblTimer(*b)->text());
            picToolbar(*b)->clickAt(imgBack(*b)->geometry().center());
        } else {
            w->close();
        }
    });
    menu.openLevel(1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(secondsShown, 540);
    QCOMPARE(fx.rec.exitRequests, 0);
    QVERIFY(fx.rec.messages.isEmpty());
    player.reset();
    if (afterSave == QLatin1String("same")) {
        QCOMPARE(fileKind(path), kind);
        if (!bytes.isEmpty())
            QCOMPARE(fileBytes(path), bytes);
    } else {
        QCOMPARE(fileKind(path), QStringLiteral("file"));
        QVERIFY(QFileInfo(path).size() < 1024);
        QCOMPARE(codec::leadingInt(storedField(path, QStringLiteral("l"))), 0);
        QVERIFY(CheckFileStamp(path));
    }
}

void TstFaults::damagedBestTimeFileAtSpeedScreen_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("ends");
    QTest::newRow("random bytes") << "random" << true;
    QTest::newRow("empty file") << "empty" << true;
    QTest::newRow("directory") << "directory" << false;
    QTest::newRow("pipe") << "pipe" << false;
    QTest::newRow("8 MB field where the stamp goes") << "digits" << false;
}

void TstFaults::damagedBestTimeFileAtSpeedScreen()
{
    QFETCH(QString, how);
    QFETCH(bool, ends);
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    const QByteArray progress = fileBytes(fx.progressFile());
    const QString path = installedBestTimes().path();
    damage(path, how);
    if (QTest::currentTestFailed())
        return;
    const QString kind = fileKind(path);
    const qint64 size = QFileInfo(path).size();

    FrmStartSpeed screen(menu.context(), &menu);
    const bool loaded = screen.load();
    QVERIFY(fx.rec.messages.isEmpty());
    QCOMPARE(fileBytes(fx.progressFile()), progress); // never touched
    if (ends) {
        QVERIFY(!loaded);
        QCOMPARE(fx.rec.exitRequests, 1);
        QVERIFY(!QFileInfo::exists(path));
        return;
    }
    QVERIFY(loaded);
    QCOMPARE(fx.rec.exitRequests, 0);
    screen.activate();
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("lblLastTime"))->text(), kUndetermined);
    QCOMPARE(screen.findChild<QLabel *>(QStringLiteral("lblBestTime"))->text(), kUndetermined);
    // Neither deleted nor rewritten: a run's end may replace only a file.
    QCOMPARE(fileKind(path), kind);
    QCOMPARE(QFileInfo(path).size(), size);
}

void TstFaults::backgroundThatDoesNotLoad_data()
{
    // What the windows must show: "PicBG", "own" (the player's picture) or
    // "either" (a damaged picture that a decoder may partly show).
    QTest::addColumn<QString>("file");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("expect");
    QTest::addColumn<QColor>("colour");

    const QColor green(20, 200, 40);
    const QByteArray jpeg = jpegBytes(QSize(300, 200), green);
    // clang-format off
    QTest::newRow("missing file") << "gone.jpg" << QByteArray() << "PicBG" << QColor();
    QTest::newRow("text file") << "notes.jpg" << QByteArray("just some words\r\n") << "PicBG" << QColor();
    QTest::newRow("whole JPEG") << "own.jpg" << jpeg << "own" << green;
    QTest::newRow("JPEG larger than the screen") << "big.jpg" << jpegBytes(QSize(3000, 2000), green) << "own" << green;
    QTest::newRow("JPEG cut after its header") << "cut.jpg" << jpeg.left(200) << "either" << green;
    QTest::newRow("JPEG cut in half") << "half.jpg" << jpeg.left(jpeg.size() / 2) << "either" << green;
    QTest::newRow("20000 x 20000 PNG") << "huge.png" << hugeMonoPng(20000, green) << "either" << green;
    QTest::newRow("PNG declaring 20000 x 20000") << "liar.png" << declaredHugePng(20000, 20000) << "PicBG" << QColor();
    QTest::newRow("PNG declaring 8000 x 7000") << "liar2.png" << declaredHugePng(8000, 7000) << "either" << QColor(0, 0, 0);
    // clang-format on
}

void TstFaults::backgroundThatDoesNotLoad()
{
    QFETCH(QString, file);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, expect);
    QFETCH(QColor, colour);
    MenuFixture fx;
    const QString path = fx.dir.filePath(file);
    if (!bytes.isEmpty())
        QVERIFY(writeBytes(path, bytes));
    fx.rec.settings[QStringLiteral("BG")] = path;

    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    const QPixmap picBG = menu.picBG();
    QString verdict = judgeBackground(menu.windowPicture(), picBG, expect, colour);
    QVERIFY2(verdict.isEmpty(), qPrintable(QStringLiteral("menu: ") + verdict));

    {
        LevelBoard board(menu.context(), 1, &menu);
        verdict = judgeBackground(board.windowPicture(), picBG, expect, colour);
        QVERIFY2(verdict.isEmpty(), qPrintable(QStringLiteral("level board: ") + verdict));
        // The board still plays: a find is a find.
        timerMain(board)->stop();
        const int left = codec::leadingInt(lblBaghi(board)->text());
        const int zone = zonesInPlay(board.data()).front();
        for (const boards::Zone &z : board.data().zones)
            if (z.number == zone)
                clickPicture(board, twips::toPixels(z.hotSpot).center());
        QCOMPARE(codec::leadingInt(lblBaghi(board)->text()), left - 1);
    }
    {
        FrmStartSpeed screen(menu.context(), &menu);
        QVERIFY(screen.load());
        verdict = judgeBackground(screen.windowPicture(), picBG, expect, colour);
        QVERIFY2(verdict.isEmpty(), qPrintable(QStringLiteral("speed start screen: ") + verdict));
    }
    {
        SpeedBoard board(menu.context(), 1, &menu);
        verdict = judgeBackground(board.windowPicture(), picBG, expect, colour);
        QVERIFY2(verdict.isEmpty(), qPrintable(QStringLiteral("speed board: ") + verdict));
    }
    QVERIFY(fx.rec.messages.isEmpty());
    QCOMPARE(fx.rec.exitRequests, 0);
}

void TstFaults::killedSavesLeaveAWholeFile()
{
#ifndef MQ_SAVEKILLER
    QSKIP("the save loop helper was not built");
#else
    SaveFolder folder;
    QVERIFY(folder.dir.isValid());
    const QString &path = folder.path;
    QVERIFY(installedProgress().writeStored(QStringLiteral("0"), QStringLiteral("2")));

    QRandomGenerator gen(20240611);
    qint64 completed = 0; // the last value whose save returned
    int killedMidSave = 0;
    int leftovers = 0;
    const QRegularExpression temporaryName(QStringLiteral("^SaveGame5\\.sav\\.[A-Za-z0-9]{6}$"));
    for (int round = 0; round < 30; ++round) {
        QProcess saver;
        QVERIFY2(folder.startSaver(saver, QString::number(completed + 1)), qPrintable(saver.errorString()));
        // Let it get under way (the first save must at least have begun),
        // then kill it at a random moment.
        QVERIFY(saver.waitForReadyRead(5000));
        QTest::qWait(int(gen.bounded(1, 150)));
        ::kill(pid_t(saver.processId()), SIGKILL);
        QVERIFY(saver.waitForFinished(5000));
        QCOMPARE(saver.exitStatus(), QProcess::CrashExit);

        const QList<QByteArray> lines = saver.readAllStandardOutput().split('\n');
        for (const QByteArray &line : lines) {
            bool ok = false;
            const qint64 v = line.trimmed().toLongLong(&ok);
            if (ok) {
                QVERIFY2(v == completed + 1, "the saves are printed in order");
                completed = v;
            }
        }

        const QString context = QStringLiteral("round %1, last completed save %2").arg(round).arg(completed);
        // Whole and stamped: the check passes (and so deletes nothing).
        QVERIFY2(QFileInfo(path).isFile(), qPrintable(context));
        const QByteArray bytes = fileBytes(path);
        QVERIFY2(CheckFileStamp(path), qPrintable(context + QStringLiteral(": stamp check failed on\n")
                                                  + QString::fromLatin1(bytes)));
        QCOMPARE(bytes.count("\r\n"), 5);
        QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("2"));
        const qint64 stored = storedField(path, QStringLiteral("t")).toLongLong();
        // The last save that returned is there, or the one after it that
        // had finished without being reported; never anything older.
        QVERIFY2(stored == completed || stored == completed + 1,
                 qPrintable(context + QStringLiteral(": file holds %1").arg(stored)));
        if (stored == completed + 1)
            ++killedMidSave;
        completed = stored;

        // A save writes an unnamed file and gives it a name only for the
        // final rename, so a kill leaves a named temporary file behind only
        // when it falls between those two calls. Such a file is never read
        // and the next save goes on beside it; what must not happen is one
        // left behind by (nearly) every kill.
        const QStringList entries =
            QDir(folder.dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        QVERIFY2(entries.contains(QStringLiteral("SaveGame5.sav")), qPrintable(context));
        leftovers = 0;
        for (const QString &e : entries) {
            if (e == QLatin1String("SaveGame5.sav"))
                continue;
            QVERIFY2(temporaryName.match(e).hasMatch(),
                     qPrintable(context + QStringLiteral(": unexpected ") + e));
            ++leftovers;
        }
    }
    QVERIFY2(completed > 30, "the helper saved too little for the kills to mean anything");
    QVERIFY2(leftovers <= 5,
             qPrintable(QStringLiteral("%1 temporary files left by 30 kills").arg(leftovers)));
    qInfo("%lld saves in 30 runs; %d kills fell between a save and its report; %d temporary files left",
          completed, killedMidSave, leftovers);
#endif
}

// A second copy of the game saving over and over while this one checks the
// stamp: each check sees one whole file, so a valid file is never deleted.
void TstFaults::stampCheckBesideARunningSave()
{
#ifndef MQ_SAVEKILLER
    QSKIP("the save loop helper was not built");
#else
    SaveFolder folder;
    QVERIFY(folder.dir.isValid());
    const QString &path = folder.path;
    QVERIFY(installedProgress().writeStored(QStringLiteral("0"), QStringLiteral("2")));

    QProcess saver;
    QVERIFY2(folder.startSaver(saver, QStringLiteral("1")), qPrintable(saver.errorString()));
    QVERIFY(saver.waitForReadyRead(5000));

    // The stamp changes with each second, so the checks run across several
    // turns of a second, where a check that looks twice would meet two files.
    int checks = 0;
    int failures = 0;
    const qint64 firstSecond = QDateTime::currentSecsSinceEpoch();
    while (QDateTime::currentSecsSinceEpoch() - firstSecond < 8) {
        if (!CheckFileStamp(path)) {
            ++failures;
            // The writer puts a fresh file back at its next save.
            QTest::qWait(5);
        }
        ++checks;
    }
    ::kill(pid_t(saver.processId()), SIGKILL);
    QVERIFY(saver.waitForFinished(5000));
    const QList<QByteArray> saves = saver.readAllStandardOutput().split('\n');

    QVERIFY2(saves.size() > 100, "the helper saved too little to mean anything");
    QVERIFY2(failures == 0,
             qPrintable(QStringLiteral("%1 of %2 checks failed and deleted the file beside %3 saves")
                            .arg(failures)
                            .arg(checks)
                            .arg(saves.size())));
    QVERIFY(CheckFileStamp(path));
    qInfo("%d checks beside %lld saves", checks, qint64(saves.size()));
#endif
}

// With no room left under the file-size limit a save fails like any other:
// the program set-up keeps the signal from ending the game.
void TstFaults::writePastFileSizeLimitIsPassedOver()
{
#ifndef MQ_SAVEKILLER
    QSKIP("the save loop helper was not built");
#else
    SaveFolder folder;
    QVERIFY(folder.dir.isValid());
    const QString &path = folder.path;
    QVERIFY(installedProgress().writeStored(QStringLiteral("1200"), QStringLiteral("3")));
    const QByteArray before = fileBytes(path);

    QProcess saver;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    saver.setProcessEnvironment(env);
    QVERIFY2(folder.startSaver(saver, QStringLiteral("--past-size-limit")), qPrintable(saver.errorString()));
    QVERIFY(saver.waitForFinished(20000));
    QVERIFY2(saver.exitStatus() == QProcess::NormalExit, "the save ended the program with a signal");
    QCOMPARE(saver.exitCode(), 0);
    QCOMPARE(saver.readAllStandardOutput().trimmed(), QByteArray("not saved"));

    QCOMPARE(fileBytes(path), before);
    QVERIFY(CheckFileStamp(path));
#endif
}

// A player who may write the data files but not the folder they stand in:
// a save that fails (here at a file-size limit of 0, as a full disk or an
// I/O error would) leaves the file as it was, and every start goes on. A
// file that fails its stamp check and cannot be deleted counts as none: the
// game runs from its initial values, instead of ending at every start.
void TstFaults::playerWhoCannotWriteTheFolder_data()
{
    QTest::addColumn<QString>(
        "progress"); // "whole" (level 3, 200 s), "empty", or "touched" a minute after its save
    QTest::addColumn<bool>("emptyBestTimes");
    QTest::addColumn<QStringList>("runs"); // helper modes, "!" before one run at a file-size limit of 0
    QTest::addColumn<QStringList>("printed");
    QTest::addColumn<bool>("progressKept"); // byte for byte; otherwise it holds the save of level 4
    // clang-format off
    QTest::newRow("save past the size limit, then a start") << "whole" << false
        << QStringList{"!--save", "!--start"} << QStringList{"not saved", "menu level 3 seconds 200"} << true;
    QTest::newRow("save in place, then a start") << "whole" << false
        << QStringList{"--save", "--start"} << QStringList{"saved", "menu level 4 seconds 100"} << false;
    QTest::newRow("empty progress file") << "empty" << false
        << QStringList{"!--start"} << QStringList{"menu level 0 seconds 540"} << true;
    QTest::newRow("progress file touched outside the game") << "touched" << false
        << QStringList{"!--start", "--save", "--start"}
        << QStringList{"menu level 0 seconds 540", "saved", "menu level 4 seconds 100"} << false;
    QTest::newRow("empty best-time file") << "whole" << true
        << QStringList{"!--speed"} << QStringList{"menu level 3 seconds 200\nspeed screen"} << true;
    // clang-format on
}

void TstFaults::playerWhoCannotWriteTheFolder()
{
#ifndef MQ_SAVEKILLER
    QSKIP("the save loop helper was not built");
#else
    QFETCH(QString, progress);
    QFETCH(bool, emptyBestTimes);
    QFETCH(QStringList, runs);
    QFETCH(QStringList, printed);
    QFETCH(bool, progressKept);
    PlayerFolder player;
    QString why;
    if (!player.prepare(&why)) {
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QFAIL("the player's folder could not be made");
    }
    const QString path = datafiles::progressFilePath(player.game, game::version());
    const QString speedPath = datafiles::speedFilePath(player.game, game::version());
    if (progress == QLatin1String("empty")) {
        QVERIFY(writeBytes(path, QByteArray()));
    } else {
        QVERIFY(
            Progress(player.game, game::version()).writeStored(QStringLiteral("1200"), QStringLiteral("3")));
        if (progress == QLatin1String("touched"))
            QVERIFY(setModified(path, QFileInfo(path).lastModified().addSecs(60)));
    }
    QVERIFY(player.giveToPlayer(path));
    if (emptyBestTimes) {
        QVERIFY(writeBytes(speedPath, QByteArray()));
        QVERIFY(player.giveToPlayer(speedPath));
    }
    const QByteArray before = fileBytes(path);
    QVERIFY(player.lockGameFolder(true));

    for (int i = 0; i < runs.size(); ++i) {
        const bool noRoom = runs[i].startsWith(QLatin1Char('!'));
        const QString mode = noRoom ? runs[i].mid(1) : runs[i];
        QCOMPARE(QString::fromUtf8(player.run(mode, noRoom)), printed[i]);
    }
    QVERIFY(player.lockGameFolder(false));

    QVERIFY(QFileInfo(path).isFile());
    if (progressKept) {
        QCOMPARE(fileBytes(path), before);
    } else {
        QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("4"));
        QVERIFY(CheckFileStamp(path));
    }
    if (emptyBestTimes)
        QCOMPARE(QFileInfo(speedPath).size(), 0);
    QCOMPARE(QDir(player.game).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(),
             emptyBestTimes ? 2 : 1);
#endif
}

// A lock of the settings store that cannot be taken or cleared: the game
// neither freezes at its first start nor when the settings dialog closes;
// the settings it cannot store are skipped.
void TstFaults::stuckSettingsLock_data()
{
    QTest::addColumn<QString>("lock");
    QTest::addColumn<bool>("linkPageSeen"); // Install=Yes before the start
    QTest::newRow("lock file of another user, first start") << "lock file" << false;
    QTest::newRow("lock file of another user, settings dialog") << "lock file" << true;
    QTest::newRow("folder named as the lock, first start") << "folder" << false;
    QTest::newRow("folder named as the lock, settings dialog") << "folder" << true;
}

void TstFaults::stuckSettingsLock()
{
    QFETCH(QString, lock);
    QFETCH(bool, linkPageSeen);
    QTemporaryDir config;
    QVERIFY(config.isValid());
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    const auto restore = qScopeGuard([&configHome] {
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
    });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config.path()));
    const QString settingsFile = config.path() + QStringLiteral("/Morvane/Morvane.conf");
    QVERIFY(QDir().mkpath(QFileInfo(settingsFile).path()));
    if (linkPageSeen)
        QVERIFY(writeBytes(settingsFile, "[Ver5]\nInstall=Yes\n"));
    QString why;
    if (!makeStuckSettingsLock(settingsFile, lock, &why)) {
        if (!why.isEmpty())
            QSKIP(qPrintable(why));
        QFAIL("the stuck lock could not be made");
    }
    const QByteArray settingsBefore = fileBytes(settingsFile);

    MenuFixture fx;
    const std::unique_ptr<platform::SettingsStore> store = platform::makeDesktopSettings(game::version());
    fx.rec.services.settings = store.get();
    platform::install(fx.rec.services);
    PlayerPermissions player;
    QVERIFY(player.ok());

    HangGuard guard("the game, beside a stuck lock of its settings store,", 60);
    QElapsedTimer clock;
    clock.start();
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    QVERIFY(menu.isVisible());
    QCOMPARE(fx.rec.openedLinks.size(), linkPageSeen ? 0 : 1);
    {
        FrmSetting dialog(menu.context(), &menu);
        dialog.txtImg()->setText(QStringLiteral("/somewhere/picture.jpg"));
        dialog.accept();
    }
    // Each of the two writes waits a second at most.
    QVERIFY2(clock.elapsed() < 10000, qPrintable(QString::number(clock.elapsed())));
    QCOMPARE(store->value(QStringLiteral("Install")), linkPageSeen ? QStringLiteral("Yes") : QString());
    QCOMPARE(store->value(QStringLiteral("BG")), QString());
    QCOMPARE(fileBytes(settingsFile), settingsBefore);
}

QTEST_MAIN(TstFaults)
#include "tst_faults.moc"
