// The typed stores over the settings and the two data files: which key or tag
// each value lands under, the bytes it is stored as, and how a stored text is
// read back (leading numbers, the scale of TimeLeft, unreadable files).
#include "HangGuard.h"
#ifndef Q_OS_WIN
#include "NonRegularFiles.h"
#endif
#include "RecordingPlatform.h"
#include "TestFiles.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/speed/SpeedFile.h"
#include "ui/GameContext.h"

#include <QScopeGuard>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

// The line of a data file that holds the given tag, without its CR.
QByteArray storedLine(const QString &path, const QByteArray &tag)
{
    // The file is read whole and opened read-only. A file that cannot be opened and a tag that no
    // line starts with both give an empty array, so a comparison with an expected line fails
    // instead of matching by accident.
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    // Splitting on LF alone leaves each line's CR as its last byte, which chopped(1) drops. The
    // first line that starts with the opening tag is the one returned.
    for (const QByteArray &line : f.readAll().split('\n')) {
        if (line.startsWith('<' + tag + '>'))
            return line.chopped(1);
    }
    return {};
}

// The progress file as the game writes it, built from the raw fields so the
// store's reading is tested apart from its writing.
bool writeProgressFields(const QString &path, const QString &timeLeft, const QString &level)
{
    // The texts go to the file under "t" and "l" exactly as given, so a test can store values the
    // store's own write would never produce, such as a level with trailing letters.
    return datafiles::writeDataFile(path, QStringLiteral("t"), timeLeft, QStringLiteral("l"), level);
}

} // namespace

// Each test function, and each row of a data-driven one, gets a new temporary folder and new
// recording services through init() and cleanup(), so no stored file or setting carries over from
// one case to the next.
class TstStores : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void settingsKeys_data();
    void settingsKeys();
    void linkPageSeenOnlyForYes_data();
    void linkPageSeenOnlyForYes();
    void settingsWithoutOrFailingStore();
    void desktopSettingsStore_data();
    void desktopSettingsStore();

    void progressWriteStoresScaledSeconds_data();
    void progressWriteStoresScaledSeconds();
    void progressResetIsFullCountdownAtLevelZero();
    void secondsFromTimeLeft_data();
    void secondsFromTimeLeft();
    void levelReachedReadTwoWays_data();
    void levelReachedReadTwoWays();
    void progressMissingFile();
    void progressStampCheckDeletesTamperedFile();

    void bestTimesReadBothValues();
    void bestTimesEnsureExists();
    void bestTimesMissingFile();

    void runningGameUsesProgramFolder();

private:
    // Both are owned raw pointers, made fresh in init() and deleted in cleanup().
    QTemporaryDir *m_dir = nullptr;
    platform::RecordingServices *m_rec = nullptr;
    QString folder() const { return m_dir->path(); }
};

// QTestLib calls this before every test function and every data row. The recording services are
// built on the temporary folder's path, and runningGameUsesProgramFolder expects the game's files
// there.
void TstStores::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_rec = new platform::RecordingServices(m_dir->path());
}

void TstStores::cleanup()
{
    // The services are deleted before the folder whose path they were given. Deleting a null m_rec
    // after a failed init is a no-op in C++.
    delete m_rec;
    m_rec = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

// Each row pairs a setter with a getter of GameSettings, the raw key it must write, and the raw
// text stored under that key.
void TstStores::settingsKeys_data()
{
    using Set = std::function<bool(GameSettings &)>;
    using Get = std::function<QString(const GameSettings &)>;
    QTest::addColumn<Set>("set");
    QTest::addColumn<Get>("get");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    // clang-format off
    QTest::newRow("background") << Set([](GameSettings &s) { return s.setBackgroundPath("/p/ع.jpg"); })
                                << Get([](const GameSettings &s) { return s.backgroundPath(); })
                                << "BG" << "/p/ع.jpg";
    // Clearing stores an empty text under BG rather than removing the key: settingsKeys still
    // finds exactly one entry, with value "".
    QTest::newRow("background cleared") << Set([](GameSettings &s) { return s.setBackgroundPath(""); })
                                        << Get([](const GameSettings &s) { return s.backgroundPath(); })
                                        << "BG" << "";
    QTest::newRow("user") << Set([](GameSettings &s) { return s.setUserName("نام"); })
                          << Get([](const GameSettings &s) { return s.userName(); })
                          << "User" << "نام";
    // The stored text is "Yes", but the getter returns a bool, which QString::number turns into
    // "1". That is why settingsKeys maps the Install key to "1" when it reads back.
    QTest::newRow("link page") << Set([](GameSettings &s) { return s.setLinkPageSeen(); })
                               << Get([](const GameSettings &s) { return QString::number(s.linkPageSeen()); })
                               << "Install" << "Yes";
    // clang-format on
}

void TstStores::settingsKeys()
{
    QFETCH(std::function<bool(GameSettings &)>, set);
    QFETCH(std::function<QString(const GameSettings &)>, get);
    QFETCH(QString, key);
    QFETCH(QString, value);

    // The key is seeded with "old" first. A size of 1 afterwards then shows that the setter
    // replaced that entry and wrote no second key.
    m_rec->settings.insert(key, QStringLiteral("old"));
    GameSettings settings(m_rec->services.settings);
    QVERIFY(settings.available());
    QVERIFY(set(settings));
    QCOMPARE(m_rec->settings.size(), 1);
    QCOMPARE(m_rec->settings.value(key), value);
    // Read back through the store from what the store holds.
    const QString expected = key == QLatin1String("Install") ? QStringLiteral("1") : value;
    QCOMPARE(get(settings), expected);
}

// Only the exact text "Yes" counts as seen: the match is case-sensitive and untrimmed, as the
// "yes" and "Yes " rows show.
void TstStores::linkPageSeenOnlyForYes_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<bool>("seen");
    QTest::newRow("Yes") << "Yes" << true;
    QTest::newRow("yes") << "yes" << false;
    QTest::newRow("Yes and blank") << "Yes " << false;
    QTest::newRow("No") << "No" << false;
    QTest::newRow("empty") << "" << false;
}

void TstStores::linkPageSeenOnlyForYes()
{
    QFETCH(QString, stored);
    QFETCH(bool, seen);
    m_rec->settings.insert(QStringLiteral("Install"), stored);
    QCOMPARE(GameSettings(m_rec->services.settings).linkPageSeen(), seen);
}

// A null store makes every getter return empty or false and every setter return false. A store
// that refuses writes makes the setters report failure even though one is available.
void TstStores::settingsWithoutOrFailingStore()
{
    GameSettings none(nullptr);
    QVERIFY(!none.available());
    QCOMPARE(none.backgroundPath(), QString());
    QCOMPARE(none.userName(), QString());
    QVERIFY(!none.linkPageSeen());
    QVERIFY(!none.setBackgroundPath("/x.jpg"));
    QVERIFY(!none.setUserName("a"));
    QVERIFY(!none.setLinkPageSeen());

    m_rec->settingsWritable = false;
    GameSettings failing(m_rec->services.settings);
    QVERIFY(!failing.setUserName("a"));
    QVERIFY(!failing.setLinkPageSeen());
}

// The desktop's own store in a settings folder of the test's: what it
// writes it reads back, from the first write on; beside a lock that cannot
// be taken, a write gives up within about a second and reads go on. A
// settings file or lock that is no plain file (a pipe, a link to a device)
// is no store: reads give the empty text, a write is skipped, and what
// stands there is left as it was, the device a link points at included.
void TstStores::desktopSettingsStore_data()
{
    QTest::addColumn<QString>("file"); // "nothing", "a setting", "pipe", "link to a device"
    QTest::addColumn<QString>("lock"); // "nothing", "folder", "pipe", "link to an endless device"
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("read"); // BG after the write
    // clang-format off
    QTest::newRow("first write, no folder yet") << "nothing" << "nothing" << true << "/new.jpg";
    QTest::newRow("write over an earlier one") << "a setting" << "nothing" << true << "/new.jpg";
    // Here the lock cannot be taken, so the write fails, yet reads go on and BG still gives the
    // "/old.jpg" that makeAt wrote.
    QTest::newRow("folder named as the lock") << "a setting" << "folder" << false << "/old.jpg";
    QTest::newRow("settings file a link to a device") << "link to a device" << "nothing" << false << "";
    QTest::newRow("settings file a pipe") << "pipe" << "nothing" << false << "";
    QTest::newRow("lock a pipe") << "a setting" << "pipe" << false << "";
    QTest::newRow("lock a link to an endless device")
        << "a setting" << "link to an endless device" << false << "";
    // clang-format on
}

// XDG_CONFIG_HOME is pointed at the temporary folder, and the test expects the desktop store's
// file at folder/Morvane/Morvane.conf, with its lock beside it.
void TstStores::desktopSettingsStore()
{
#ifdef Q_OS_WIN
    QSKIP("the store is the registry there, with no folder and no lock file");
#else
    QFETCH(QString, file);
    QFETCH(QString, lock);
    QFETCH(bool, stored);
    QFETCH(QString, read);
    const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
    // The guard puts the variable back on every exit, including an early return from a failed
    // QVERIFY. A null array means it was unset before, which differs from set but empty.
    const auto restore = qScopeGuard([&configHome] {
        if (configHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", configHome);
    });
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(folder()));
    const QString settingsFile = folder() + QStringLiteral("/Morvane/Morvane.conf");
    const QString lockFile = settingsFile + QStringLiteral(".lock");
    // The folder is made only when something must be placed in it. In the "nothing"/"nothing" row
    // no folder exists, so the store's first write must create it.
    if (file != QLatin1String("nothing") || lock != QLatin1String("nothing"))
        QVERIFY(QDir().mkpath(QFileInfo(settingsFile).path()));
    // Stands where the file or the lock is looked for; the device that a
    // link points at.
    auto makeAt = [this](const QString &path, const QString &kind, QString *device) {
        QString why;
        if (kind == QLatin1String("a setting"))
            return writeBytes(path, "[Ver5]\nBG=/old.jpg\n");
        if (kind == QLatin1String("folder"))
            return QDir().mkpath(path);
        if (kind == QLatin1String("pipe"))
            return makeNonRegularFile(path, QStringLiteral("fifo"), &why);
        *device = deviceToPointAt(folder() + QStringLiteral("/device"),
                                  kind == QLatin1String("link to an endless device"), &why);
        if (device->isEmpty())
            qWarning("%s", qPrintable(why));
        return !device->isEmpty() && QFile::link(*device, path);
    };
    QString device;
    if (file != QLatin1String("nothing"))
        QVERIFY2(makeAt(settingsFile, file, &device), qPrintable(file));
    if (lock != QLatin1String("nothing"))
        QVERIFY2(makeAt(lockFile, lock, &device), qPrintable(lock));
    // Kinds and bytes are captured before the store is made, so a failed write can be checked for
    // leaving everything as it was. Bytes are read only from a plain file, never from a pipe or a
    // device.
    const QString fileKindBefore = fileKind(settingsFile);
    const QString lockKindBefore = fileKind(lockFile);
    const QByteArray bytesBefore = fileKindBefore == QLatin1String("file") ? fileBytes(settingsFile)
                                                                           : QByteArray();
    const std::unique_ptr<platform::SettingsStore> store = platform::makeDesktopSettings(QStringLiteral("5"));

    HangGuard guard("the settings store", 60);
    QElapsedTimer clock;
    clock.start();
    // Only the write is timed; the reads that follow are outside writeMs.
    QCOMPARE(store->setValue(QStringLiteral("BG"), QStringLiteral("/new.jpg")), stored);
    const qint64 writeMs = clock.elapsed();
    QCOMPARE(store->value(QStringLiteral("BG")), read);
    // Install is never written in any row, so its read must be empty whether or not the store
    // works.
    QCOMPARE(store->value(QStringLiteral("Install")), QString());
    // Loose on purpose: without the bound the write never returns.
    QVERIFY2(writeMs < 5000, qPrintable(QString::number(writeMs)));
    // When bytesBefore is empty, because the settings file was absent or was not a plain file,
    // only the kinds are compared.
    if (!stored) {
        QCOMPARE(fileKind(settingsFile), fileKindBefore);
        QCOMPARE(fileKind(lockFile), lockKindBefore);
        if (!bytesBefore.isEmpty())
            QCOMPARE(fileBytes(settingsFile), bytesBefore);
    }
    // The target of a link is still a device after the attempt; the store did not replace it with
    // a file.
    if (!device.isEmpty())
        QCOMPARE(fileKind(device), QStringLiteral("device"));
#endif
}

// The stored time left is six times the seconds, and the level is kept as text. For example, 540
// gives 3240, 65 gives 390, and -5 gives -30; "3abc" is kept verbatim.
void TstStores::progressWriteStoresScaledSeconds_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("level");
    QTest::addColumn<QString>("timeLeft");
    // clang-format off
    QTest::newRow("full") << 540 << "0" << "3240";
    QTest::newRow("one minute five") << 65 << "2" << "390";
    QTest::newRow("zero") << 0 << "4" << "0";
    QTest::newRow("negative after a penalty") << -5 << "1" << "-30";
    QTest::newRow("level kept as text") << 300 << "3abc" << "1800";
    // clang-format on
}

// The file is named from the folder and the "5", each field is read both raw and through the
// store, and the stamp check passes right after the store's own write.
void TstStores::progressWriteStoresScaledSeconds()
{
    QFETCH(int, seconds);
    QFETCH(QString, level);
    QFETCH(QString, timeLeft);

    Progress progress(folder(), QStringLiteral("5"));
    QCOMPARE(progress.path(), folder() + "/SaveGame5.sav");
    QVERIFY(progress.write(seconds, level));
    QCOMPARE(storedField(progress.path(), QStringLiteral("t")), timeLeft);
    QCOMPARE(storedField(progress.path(), QStringLiteral("l")), level);
    QCOMPARE(progress.timeLeftText(), timeLeft);
    QCOMPARE(progress.secondsLeft(), seconds);
    QCOMPARE(progress.levelReachedText(), level);
    QVERIFY(progress.checkStamp());
}

// The reset overwrites the earlier write of 12 s at level "4". Its stored lines are compared byte
// for byte, and read back they give 540 s at level 0.
void TstStores::progressResetIsFullCountdownAtLevelZero()
{
    Progress progress(folder(), QStringLiteral("5"));
    QVERIFY(progress.write(12, QStringLiteral("4")));
    QVERIFY(progress.reset());
    QCOMPARE(storedLine(progress.path(), "t"), QByteArray("<t>250253249250253248250253250250252256</t>"));
    QCOMPARE(storedLine(progress.path(), "l"), QByteArray("<l>250252256</l>"));
    QCOMPARE(progress.secondsLeft(), 540);
    QCOMPARE(progress.levelReached(), 0.0);
    // The best-time file is another file.
    QVERIFY(!BestTimes(folder(), QStringLiteral("5")).exists());
}

void TstStores::secondsFromTimeLeft_data()
{
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<int>("seconds");
    QTest::newRow("full") << "3240" << 540;
    QTest::newRow("not a multiple, rounds down") << "3241" << 540;
    QTest::newRow("half, to even below") << "3243" << 540;
    QTest::newRow("half, to even above") << "3249" << 542;
    QTest::newRow("negative") << "-60" << -10;
    QTest::newRow("unreadable") << codec::kDecryptError << 540;
    QTest::newRow("not a number") << "abc" << 540;
}

void TstStores::secondsFromTimeLeft()
{
    QFETCH(QString, decoded);
    QFETCH(int, seconds);
    QCOMPARE(Progress::secondsFromTimeLeft(decoded), seconds);
}

// The level is read as its leading number, so "4abc" gives 4.0 and "abc" gives 0.0. The rounded
// form goes half to even: 2.5 gives 2 and 3.5 gives 4.
void TstStores::levelReachedReadTwoWays_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<double>("asNumber");
    QTest::addColumn<int>("rounded");
    QTest::newRow("whole") << "3" << 3.0 << 3;
    QTest::newRow("half to even below") << "2.5" << 2.5 << 2;
    QTest::newRow("half to even above") << "3.5" << 3.5 << 4;
    QTest::newRow("just below") << "4.4" << 4.4 << 4;
    QTest::newRow("leading number") << "4abc" << 4.0 << 4;
    QTest::newRow("not a number") << "abc" << 0.0 << 0;
}

void TstStores::levelReachedReadTwoWays()
{
    QFETCH(QString, stored);
    QFETCH(double, asNumber);
    QFETCH(int, rounded);
    Progress progress(folder(), QStringLiteral("5"));
    // The raw writer stores the level text untouched, which the store's own write would format;
    // the time left is only filler here.
    QVERIFY(writeProgressFields(progress.path(), QStringLiteral("1200"), stored));
    QCOMPARE(progress.levelReachedText(), stored);
    QCOMPARE(progress.levelReached(), asNumber);
    QCOMPARE(progress.levelReachedRounded(), rounded);
}

// Without a file, both texts read as codec::kDecryptError, and the numbers fall back to 540 s and
// level 0.
void TstStores::progressMissingFile()
{
    const Progress progress(folder(), QStringLiteral("5"));
    QVERIFY(!progress.exists());
    QCOMPARE(progress.timeLeftText(), codec::kDecryptError);
    QCOMPARE(progress.levelReachedText(), codec::kDecryptError);
    QCOMPARE(progress.secondsLeft(), 540);
    QCOMPARE(progress.levelReached(), 0.0);
    QCOMPARE(progress.levelReachedRounded(), 0);
    QVERIFY(progress.checkStamp()); // nothing to compare
    QVERIFY(!progress.exists());    // and nothing created
}

// Moving the file's modification time 7 s forward makes the stamp check fail, and the failed check
// deletes the progress file.
void TstStores::progressStampCheckDeletesTamperedFile()
{
    Progress progress(folder(), QStringLiteral("5"));
    QVERIFY(progress.write(300, QStringLiteral("2")));
    QFile f(progress.path());
    QVERIFY(f.open(QIODevice::ReadOnly));
    QVERIFY(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(7),
                          QFileDevice::FileModificationTime));
    f.close();
    QVERIFY(!progress.checkStamp());
    QVERIFY(!progress.exists());
}

// The best-time file has its own name and stores the last time under "t" and the best under "b".
// Writing it leaves the progress file uncreated.
void TstStores::bestTimesReadBothValues()
{
    BestTimes times(folder(), QStringLiteral("5"));
    QCOMPARE(times.path(), folder() + "/SaveGameSpeed5.sav");
    QVERIFY(times.write(QStringLiteral("37"), QStringLiteral("45")));
    QCOMPARE(storedField(times.path(), QStringLiteral("t")), QStringLiteral("37"));
    QCOMPARE(storedField(times.path(), QStringLiteral("b")), QStringLiteral("45"));
    const BestTimes::Times read = times.read();
    QCOMPARE(read.last, QStringLiteral("37"));
    QCOMPARE(read.best, QStringLiteral("45"));
    QCOMPARE(times.best(), QStringLiteral("45"));
    QVERIFY(times.checkStamp());
    QVERIFY(!Progress(folder(), QStringLiteral("5")).exists());
}

// ensureExists writes default lines, compared here as exact bytes. The second call, made after a
// real write, must keep the values "20" and "30".
void TstStores::bestTimesEnsureExists()
{
    BestTimes times(folder(), QStringLiteral("5"));
    QVERIFY(times.ensureExists());
    QCOMPARE(storedLine(times.path(), "t"), QByteArray("<t>250252257250252256250252256</t>"));
    QCOMPARE(storedLine(times.path(), "b"), QByteArray("<b>250252256</b>"));

    // A file that is there is left as it is.
    QVERIFY(times.write(QStringLiteral("20"), QStringLiteral("30")));
    QVERIFY(times.ensureExists());
    QCOMPARE(times.read().last, QStringLiteral("20"));
    QCOMPARE(times.read().best, QStringLiteral("30"));
}

// Reading a missing best-time file gives codec::kDecryptError for both values. The stamp check
// passes, and neither call creates the file.
void TstStores::bestTimesMissingFile()
{
    const BestTimes times(folder(), QStringLiteral("5"));
    QCOMPARE(times.read().last, codec::kDecryptError);
    QCOMPARE(times.read().best, codec::kDecryptError);
    QCOMPARE(times.best(), codec::kDecryptError);
    QVERIFY(times.checkStamp());
    QVERIFY(!times.exists());
}

// The stores the game's context hands its windows: the program folder and
// the settings store of the services installed, the game's version.
void TstStores::runningGameUsesProgramFolder()
{
    // The context picks up the recording services installed in init(), so its files land in the
    // temporary folder with "5" in their names. Storing "1200" then reads back as 1200/6 = 200 s.
    const GameContext context(game::version());
    QCOMPARE(context.progress().path(), folder() + "/SaveGame5.sav");
    QCOMPARE(context.bestTimes().path(), folder() + "/SaveGameSpeed5.sav");
    QVERIFY(context.progress().reset());
    QCOMPARE(context.progress().secondsLeft(), 540);
    QVERIFY(context.progress().writeStored(QStringLiteral("1200"), QStringLiteral("3")));
    QCOMPARE(context.progress().secondsLeft(), 200);
    QVERIFY(context.bestTimes().write(QStringLiteral("37"), QStringLiteral("45")));
    QCOMPARE(context.bestTimes().best(), QStringLiteral("45"));

    // A setting inserted after the context was built is what context.settings() reports.
    m_rec->settings.insert(QStringLiteral("User"), QStringLiteral("x"));
    QCOMPARE(context.settings().userName(), QStringLiteral("x"));
}

// The test runs under a QCoreApplication with no GUI, since only files and settings are touched.
QTEST_GUILESS_MAIN(TstStores)
#include "tst_stores.moc"
