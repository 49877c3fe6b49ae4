#include "InstalledStores.h"
#include "NonRegularFiles.h"
#include "RecordingPlatform.h"
#include "TestFiles.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/Stores.h"

#include <QtTest>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fcntl.h>
#include <sys/resource.h>
#include <thread>
#include <unistd.h>

namespace {

const QString kStoredTimeLeft = QStringLiteral("250253249250253248250253250250252256");
const QString kStoredLevelZero = QStringLiteral("250252256");
// A zone with daylight saving time, given as a rule so it needs no zone database.
const char kHomeZone[] = "CET-1CEST,M3.5.0,M10.5.0/3";

void useTimeZone(const char *zone)
{
    qputenv("TZ", zone);
    tzset();
}

// Highest resident memory of this process so far, in kilobytes.
long peakMemoryKb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Stands in for a write that fails: either no file can be opened at all, or
// the file may not grow past a few bytes, so a save is cut short midway.
class ResourceLimit {
public:
    ResourceLimit(int resource, rlim_t soft) : m_resource(resource)
    {
        getrlimit(m_resource, &m_saved);
        rlimit lowered = m_saved;
        lowered.rlim_cur = soft;
        m_ok = setrlimit(m_resource, &lowered) == 0;
    }
    ~ResourceLimit() { setrlimit(m_resource, &m_saved); }
    bool ok() const { return m_ok; }

private:
    int m_resource;
    rlimit m_saved{};
    bool m_ok = false;
};

// Runs one stamp job of this program in a process of its own under the
// locale given (LC_ALL); what it printed.
QByteArray runStampJob(const QString &locale, const QString &job, const QString &path)
{
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--stamp-job"), job, path});
    if (!child.waitForFinished(20000)) {
        child.kill();
        child.waitForFinished();
        return "hung";
    }
    return child.readAllStandardOutput().trimmed();
}

// A stamp job: "write" saves the progress file (level 3) as the game does,
// "check" runs the game's stamp check on it.
int stampJob(const QString &job, const QString &path)
{
    if (job == QLatin1String("write"))
        std::printf("%s\n",
                    datafiles::writeDataFile(path, "t", "3240", "l", "3") ? "written" : "not written");
    else
        std::printf("%s\n", CheckFileStamp(path) ? "pass" : "fail");
    return 0;
}

} // namespace

class TestDataFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void init();
    void cleanup();

    void fileStamp_data();
    void fileStamp();
    void stampUsesOffsetInForceAtThatInstant_data();
    void stampUsesOffsetInForceAtThatInstant();
    void readDataFieldNeverCreatesTheFile();
    void freshProgressFileIsByteExact();
    void writeRoundTripsPersianAndKeepsFiveLines();
    void writeAcrossSecondTurnPassesCheck();
    void changedFileIsDeletedAndRecreated_data();
    void changedFileIsDeletedAndRecreated();
    void stampMatches_data();
    void stampMatches();
    void stampsInOtherNumberFormats_data();
    void stampsInOtherNumberFormats();
    void stampsAcrossLocales_data();
    void stampsAcrossLocales();
    void timeZoneChangeKeepsTheFile_data();
    void timeZoneChangeKeepsTheFile();
    void missingOrUnreadableFilePassesCheck();
    void onlyRegularFilesAreRead_data();
    void onlyRegularFilesAreRead();
    void fileUpToTheBoundIsRead_data();
    void fileUpToTheBoundIsRead();
    void oversizedFileIsNeverReadIntoMemory();
    void fileThatCannotBeOpenedCountsAsNone_data();
    void fileThatCannotBeOpenedCountsAsNone();
    void saveLandsOnlyOnARegularFile_data();
    void saveLandsOnlyOnARegularFile();
    void writableFileInFolderThatIsNot_data();
    void writableFileInFolderThatIsNot();
    void folderThatCannotBeWritten_data();
    void folderThatCannotBeWritten();
    void failedWriteKeepsPreviousFile_data();
    void failedWriteKeepsPreviousFile();

private:
    QTemporaryDir *m_dir = nullptr;
    platform::RecordingServices *m_rec = nullptr;
    QString progressPath() const { return m_dir->path() + "/SaveGame5.sav"; }
};

void TestDataFiles::initTestCase()
{
    useTimeZone(kHomeZone);
    std::signal(SIGXFSZ, SIG_IGN);
}

void TestDataFiles::init()
{
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_rec = new platform::RecordingServices(m_dir->path());
}

void TestDataFiles::cleanup()
{
    useTimeZone(kHomeZone);
    delete m_rec;
    m_rec = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestDataFiles::fileStamp_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("stamp");
    // clang-format off
    QTest::newRow("afternoon") << QDateTime(QDate(2010, 8, 9), QTime(15, 42, 11)) << "." << "40399.6542939815";
    QTest::newRow("fraction of second dropped") << QDateTime(QDate(2010, 8, 9), QTime(15, 42, 11, 999)) << "." << "40399.6542939815";
    QTest::newRow("midnight") << QDateTime(QDate(2010, 8, 9), QTime(0, 0)) << "." << "40399";
    QTest::newRow("noon") << QDateTime(QDate(2010, 8, 9), QTime(12, 0)) << "." << "40399.5";
    QTest::newRow("day zero") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << "." << "0";
    QTest::newRow("last second") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)) << "." << "45351.9999884259";
    QTest::newRow("afternoon, comma") << QDateTime(QDate(2010, 8, 9), QTime(15, 42, 11)) << "," << "40399,6542939815";
    QTest::newRow("midnight, comma") << QDateTime(QDate(2010, 8, 9), QTime(0, 0)) << "," << "40399";
    // clang-format on
}

void TestDataFiles::fileStamp()
{
    QFETCH(QDateTime, local);
    QFETCH(QString, separator);
    QFETCH(QString, stamp);
    QCOMPARE(datafiles::FileStamp(local, separator), stamp);
}

// The same file read in summer and in winter gives the same stamp: each
// instant is read with the offset in force at that instant, whatever the
// offset is now. One of the two rows is always in the other season.
void TestDataFiles::stampUsesOffsetInForceAtThatInstant_data()
{
    QTest::addColumn<qint64>("utcSecs");
    QTest::addColumn<QString>("stamp");
    // 2010-08-09 13:42:11 UTC is 15:42:11 summer time; 2010-01-15 14:42:11 UTC is 15:42:11 winter time.
    QTest::newRow("summer") << qint64(1281361331) << "40399.6542939815";
    QTest::newRow("winter") << qint64(1263566531) << "40193.6542939815";
}

void TestDataFiles::stampUsesOffsetInForceAtThatInstant()
{
    QFETCH(qint64, utcSecs);
    QFETCH(QString, stamp);
    const QString path = progressPath();
    const QByteArray stored = codec::toCodePage(datafiles::FileBanner()) + "\r\n<d>"
                              + EncodeField(stamp).toLatin1() + "</d>\r\n<t>" + kStoredTimeLeft.toLatin1()
                              + "</t>\r\n<l>" + kStoredLevelZero.toLatin1() + "</l>\r\n<LOCK></LOCK>\r\n";
    QVERIFY(writeBytes(path, stored));
    QVERIFY(setModified(path, QDateTime::fromSecsSinceEpoch(utcSecs, Qt::UTC)));

    QCOMPARE(datafiles::fileTimeStamp(path), stamp);
    QVERIFY(CheckFileStamp(path));
    QVERIFY(QFile::exists(path));
}

void TestDataFiles::readDataFieldNeverCreatesTheFile()
{
    const QString path = progressPath();
    QCOMPARE(storedField(path, QStringLiteral("l")), codec::kDecryptError);
    QCOMPARE(codec::leadingNumber(storedField(path, QStringLiteral("l"))), 0.0);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestDataFiles::freshProgressFileIsByteExact()
{
    QCOMPARE(installedProgress().path(), progressPath());
    QVERIFY(installedProgress().reset());

    const QByteArray bytes = fileBytes(progressPath());
    QVERIFY(bytes.endsWith("\r\n"));
    QCOMPARE(bytes.count('\n'), 5);
    QCOMPARE(bytes.count('\r'), 5);
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 6);
    for (int i = 0; i < 5; ++i)
        QVERIFY(lines[i].endsWith('\r'));

    QVERIFY(lines[0].startsWith('[') && lines[0].endsWith("]\r"));
    QVERIFY(!lines[0].contains('<'));
    QVERIFY(lines[1].startsWith("<d>") && lines[1].endsWith("</d>\r"));
    QCOMPARE(lines[2], QByteArray("<t>250253249250253248250253250250252256</t>\r"));
    QCOMPARE(lines[3], QByteArray("<l>250252256</l>\r"));
    QVERIFY(lines[4].startsWith("<LOCK>") && lines[4].endsWith("</LOCK>\r"));
    QVERIFY(DecodeField(QString::fromLatin1(lines[4].mid(6, lines[4].size() - 14))) != codec::kDecryptError);

    QCOMPARE(storedField(progressPath(), QStringLiteral("t")), QStringLiteral("3240"));
    QCOMPARE(storedField(progressPath(), QStringLiteral("l")), QStringLiteral("0"));
    const QString stamp = storedField(progressPath(), QStringLiteral("d"));
    QCOMPARE(stamp, datafiles::fileTimeStamp(progressPath()));
    QVERIFY(CheckFileStamp(progressPath()));
}

void TestDataFiles::writeRoundTripsPersianAndKeepsFiveLines()
{
    const QString path = datafiles::speedFilePath(m_dir->path(), "5");
    QCOMPARE(path, m_dir->path() + "/SaveGameSpeed5.sav");
    const QString persian = QString::fromUtf8("بهترين زمان");
    QVERIFY(datafiles::writeDataFile(path, "t", persian, "b", "45"));
    QVERIFY(datafiles::writeDataFile(path, "t", "37", "b", persian));
    QCOMPARE(fileBytes(path).count("\r\n"), 5);
    QCOMPARE(storedField(path, QStringLiteral("t")), QStringLiteral("37"));
    QCOMPARE(storedField(path, QStringLiteral("b")), persian);
    QVERIFY(CheckFileStamp(path));
}

// The stamp is taken when the file is opened; writing on into the next
// second must not leave a file whose time differs from its stamp.
void TestDataFiles::writeAcrossSecondTurnPassesCheck()
{
    const QString path = progressPath();
    const QString bulky(100000, QChar('7')); // makes each write take a while, within the size bound
    bool crossed = false;
    QElapsedTimer guard;
    guard.start();
    while (!crossed && guard.elapsed() < 5000) {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(installedProgress().writeStored(bulky, "1"));
        crossed = QDateTime::currentSecsSinceEpoch() != before;
    }
    QVERIFY(crossed);
    const QDateTime modified = QFileInfo(path).lastModified();
    QCOMPARE(modified.time().msec(), 0); // the time was set, not left by the last write
    QCOMPARE(storedField(path, QStringLiteral("d")), datafiles::FileStamp(modified));
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(storedField(path, QStringLiteral("t")), bulky);
}

void TestDataFiles::changedFileIsDeletedAndRecreated_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("time one second later") << "time+1";
    QTest::newRow("time one second earlier") << "time-1";
    QTest::newRow("stamp field broken") << "field";
    QTest::newRow("stamp field removed") << "remove";
}

void TestDataFiles::changedFileIsDeletedAndRecreated()
{
    QFETCH(QString, change);
    const QString path = progressPath();
    QVERIFY(installedProgress().writeStored("1200", "3"));
    const QDateTime modified = QFileInfo(path).lastModified();

    if (change.startsWith("time")) {
        QVERIFY(setModified(path, modified.addSecs(change == "time+1" ? 1 : -1)));
    } else {
        QByteArray bytes = fileBytes(path);
        const int open = bytes.indexOf("<d>") + 3;
        if (change == "field")
            bytes[open + 4] = '9';
        else
            bytes.replace("<d>", "<x>");
        QVERIFY(writeBytes(path, bytes));
        QVERIFY(setModified(path, modified));
    }

    QVERIFY(!CheckFileStamp(path));
    QVERIFY(!QFileInfo::exists(path));

    // The next start finds no file and creates a fresh one.
    QVERIFY(installedProgress().reset());
    QCOMPARE(storedField(path, QStringLiteral("t")), QStringLiteral("3240"));
    QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("0"));
    QVERIFY(CheckFileStamp(path));
}

// Besides the exact match, a stamp may differ from the file's time by whole
// quarter hours up to 26 hours either way (a change of time zone), to the
// second; anything else fails.
void TestDataFiles::stampMatches_data()
{
    QTest::addColumn<QString>("actual");
    QTest::addColumn<qint64>("shiftMs"); // stored stamp minus the file's time
    QTest::addColumn<bool>("matches");
    const QString noon = QStringLiteral("45351.5");
    const QString odd = QStringLiteral("40399.6542939815"); // 15:42:11
    QTest::newRow("equal") << odd << qint64(0) << true;
    QTest::newRow("one second later") << odd << qint64(1000) << false;
    QTest::newRow("one second earlier") << noon << qint64(-1000) << false;
    QTest::newRow("a quarter hour") << odd << qint64(900000) << true;
    QTest::newRow("a quarter hour and a second") << odd << qint64(901000) << false;
    QTest::newRow("a second short of a quarter hour") << noon << qint64(899000) << false;
    QTest::newRow("half a second off a quarter hour") << noon << qint64(900500) << false;
    QTest::newRow("UTC read in Tehran") << odd << qint64(-12600000) << true;
    QTest::newRow("Kathmandu read in UTC") << noon << qint64(20700000) << true;
    QTest::newRow("26 hours ahead") << odd << qint64(93600000) << true;
    QTest::newRow("26 hours behind") << noon << qint64(-93600000) << true;
    QTest::newRow("26 hours and a quarter") << odd << qint64(94500000) << false;
    QTest::newRow("27 hours behind") << noon << qint64(-97200000) << false;
    QTest::newRow("whole days") << noon << qint64(-2 * 86400000LL) << false;
}

void TestDataFiles::stampMatches()
{
    QFETCH(QString, actual);
    QFETCH(qint64, shiftMs);
    QFETCH(bool, matches);
    const QString stored = QString::number(codec::leadingNumber(actual) + double(shiftMs) / 86400000.0, 'g',
                                           15);
    QCOMPARE(datafiles::stampMatches(stored, actual), matches);
    QCOMPARE(datafiles::stampMatches(actual, stored), matches);
    // What no write ever stores never matches a real file time.
    QVERIFY(!datafiles::stampMatches(codec::kDecryptError, actual));
    QVERIFY(!datafiles::stampMatches(QString(), actual));
}

// Where the user's decimal separator is not ".", a stamp reads as its
// leading number, whole days, as the files of that locale always have; a
// stamp with "." is read to the second whatever the separator is now. The
// zone tolerance holds for both.
void TestDataFiles::stampsInOtherNumberFormats_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("actual"); // the file's time as read now
    QTest::addColumn<bool>("matches");
    // 15:42:11 and 15:42:10 on 9 August 2010; 23:30 that day, 02:00 the next.
    const QString at154211 = QStringLiteral("40399.6542939815");
    const QString at154210 = QStringLiteral("40399.6542824074");
    // clang-format off
    QTest::newRow("comma, same second") << "40399,6542939815" << at154211 << true;
    QTest::newRow("comma, later the same day") << "40399,1" << at154211 << true;
    QTest::newRow("comma, read where the separator is a comma") << "40399,1" << "40399,6542939815" << true;
    QTest::newRow("comma, the next day") << "40398,9" << "40399,1" << false;
    QTest::newRow("comma, two days later") << "40401,6542939815" << at154211 << false;
    QTest::newRow("comma, zone change across midnight") << "40399,9791666666667" << "40400.0833333333333" << true;
    QTest::newRow("slash of older Persian systems") << "40399/25" << at154211 << true;
    QTest::newRow("dot, read where the separator is a comma") << at154211 << "40399,6542939815" << true;
    QTest::newRow("dot, a second off, read where it is a comma") << at154210 << "40399,6542939815" << false;
    QTest::newRow("dot, a second off") << at154210 << at154211 << false;
    QTest::newRow("whole day without separator") << "40399" << at154211 << false;
    QTest::newRow("comma with nothing after it") << "40399," << at154211 << false;
    // clang-format on
}

void TestDataFiles::stampsInOtherNumberFormats()
{
    QFETCH(QString, stored);
    QFETCH(QString, actual);
    QFETCH(bool, matches);
    QCOMPARE(datafiles::stampMatches(stored, actual), matches);
}

// The real thing: a file written or checked by the game under a locale of
// its own (LC_ALL), in a process of its own, since the system locale is read
// once. Files of the earlier releases (a comma where the locale had one) and
// files this game wrote with "." keep their progress in every locale.
void TestDataFiles::stampsAcrossLocales_data()
{
    QTest::addColumn<QString>("writtenBy"); // "comma file", "dot file", or a locale the game wrote under
    QTest::addColumn<QString>("checkedIn");
    QTest::addColumn<int>("touchSecs"); // moves the file's time after the write
    QTest::addColumn<bool>("passes");
    // clang-format off
    QTest::newRow("comma file, German") << "comma file" << "de_DE.UTF-8" << 0 << true;
    QTest::newRow("comma file, Persian") << "comma file" << "fa_IR.UTF-8" << 0 << true;
    QTest::newRow("comma file, C") << "comma file" << "C" << 0 << true;
    QTest::newRow("comma file touched hours later, German") << "comma file" << "de_DE.UTF-8" << 5 * 3600 << true;
    QTest::newRow("comma file touched two days later, German") << "comma file" << "de_DE.UTF-8" << 2 * 86400 << false;
    QTest::newRow("dot file, German") << "dot file" << "de_DE.UTF-8" << 0 << true;
    QTest::newRow("dot file, Egyptian Arabic") << "dot file" << "ar_EG.UTF-8" << 0 << true;
    QTest::newRow("dot file touched a second later, German") << "dot file" << "de_DE.UTF-8" << 1 << false;
    QTest::newRow("written in German, German") << "de_DE.UTF-8" << "de_DE.UTF-8" << 0 << true;
    QTest::newRow("written in German, C") << "de_DE.UTF-8" << "C" << 0 << true;
    QTest::newRow("written in Persian, Egyptian Arabic") << "fa_IR.UTF-8" << "ar_EG.UTF-8" << 0 << true;
    QTest::newRow("written in Persian, touched two days later") << "fa_IR.UTF-8" << "fa_IR.UTF-8" << 2 * 86400 << false;
    // clang-format on
}

void TestDataFiles::stampsAcrossLocales()
{
    QFETCH(QString, writtenBy);
    QFETCH(QString, checkedIn);
    QFETCH(int, touchSecs);
    QFETCH(bool, passes);
    const QString path = progressPath();

    if (writtenBy.endsWith(QLatin1String(" file"))) {
        // Early in the day, so hours later is still that day.
        const QDateTime modified(QDate(2010, 8, 9), QTime(8, 42, 11));
        const QString stamp = datafiles::FileStamp(modified, writtenBy == "comma file" ? "," : ".");
        QCOMPARE(stamp.contains(writtenBy == "comma file" ? ',' : '.'), true);
        const QByteArray stored = codec::toCodePage(datafiles::FileBanner()) + "\r\n<d>"
                                  + EncodeField(stamp).toLatin1() + "</d>\r\n<t>" + kStoredTimeLeft.toLatin1()
                                  + "</t>\r\n<l>" + EncodeField("3").toLatin1() + "</l>\r\n<LOCK></LOCK>\r\n";
        QVERIFY(writeBytes(path, stored));
        QVERIFY(setModified(path, modified));
    } else {
        QCOMPARE(runStampJob(writtenBy, "write", path), QByteArray("written"));
        // The user's separator as the code page holds it: a comma for both
        // (none at all on the stroke of midnight).
        const QString stamp = storedField(path, QStringLiteral("d"));
        QVERIFY2(
            codec::leadingNumber(stamp) > 40000 && !stamp.contains('.')
                && (stamp.contains(',') || !QFileInfo(path).lastModified().time().msecsSinceStartOfDay()),
            qPrintable(stamp));
    }
    if (touchSecs != 0)
        QVERIFY(setModified(path, QFileInfo(path).lastModified().addSecs(touchSecs)));

    QCOMPARE(runStampJob(checkedIn, "check", path), passes ? QByteArray("pass") : QByteArray("fail"));
    QCOMPARE(QFileInfo::exists(path), passes);
    if (passes)
        QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("3"));
}

// A real file written under one time zone and checked under another: a
// trip or a changed clock setting keeps the progress; a file touched by
// other means still fails, whatever the zone.
void TestDataFiles::timeZoneChangeKeepsTheFile_data()
{
    QTest::addColumn<QByteArray>("writtenIn");
    QTest::addColumn<QByteArray>("checkedIn");
    QTest::addColumn<int>("touchSecs"); // moves the file's time after the write
    QTest::addColumn<bool>("passes");
    const QByteArray tehran = QFileInfo::exists("/usr/share/zoneinfo/Asia/Tehran")
                                  ? QByteArray("Asia/Tehran")
                                  : QByteArray("<+0330>-3:30");
    // clang-format off
    QTest::newRow("UTC to Tehran") << QByteArray("UTC0") << tehran << 0 << true;
    QTest::newRow("Tehran to UTC") << tehran << QByteArray("UTC0") << 0 << true;
    QTest::newRow("UTC to Kathmandu") << QByteArray("UTC0") << QByteArray("<+0545>-5:45") << 0 << true;
    QTest::newRow("Kiribati to Baker Island") << QByteArray("<+14>-14") << QByteArray("<-12>12") << 0 << true;
    QTest::newRow("summer rule to UTC") << QByteArray(kHomeZone) << QByteArray("UTC0") << 0 << true;
    QTest::newRow("UTC to Tehran, touched a second later") << QByteArray("UTC0") << tehran << 1 << false;
    QTest::newRow("UTC to Tehran, touched an hour earlier and a second") << QByteArray("UTC0") << tehran << -3601 << false;
    QTest::newRow("same zone, touched a day later") << QByteArray("UTC0") << QByteArray("UTC0") << 86400 * 2 << false;
    // clang-format on
}

void TestDataFiles::timeZoneChangeKeepsTheFile()
{
    QFETCH(QByteArray, writtenIn);
    QFETCH(QByteArray, checkedIn);
    QFETCH(int, touchSecs);
    QFETCH(bool, passes);
    const QString path = progressPath();

    useTimeZone(writtenIn.constData());
    QVERIFY(installedProgress().writeStored("1200", "3"));
    if (touchSecs != 0)
        QVERIFY(setModified(path, QFileInfo(path).lastModified().addSecs(touchSecs)));
    const QString stored = storedField(path, QStringLiteral("d"));

    useTimeZone(checkedIn.constData());
    if (writtenIn != checkedIn)
        QVERIFY2(datafiles::fileTimeStamp(path) != stored, "the zone change did not reach the file time");
    QCOMPARE(CheckFileStamp(path), passes);
    QCOMPARE(QFileInfo::exists(path), passes);
    if (passes) {
        QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("3"));
        // Saved again in the new zone, the file holds that zone's stamp.
        QVERIFY(installedProgress().writeStored("1100", "3"));
        QCOMPARE(storedField(path, QStringLiteral("d")), datafiles::fileTimeStamp(path));
        useTimeZone(writtenIn.constData());
        QVERIFY(CheckFileStamp(path));
    }
}

void TestDataFiles::missingOrUnreadableFilePassesCheck()
{
    QVERIFY(CheckFileStamp(progressPath()));
    QVERIFY(!QFileInfo::exists(progressPath()));

    // A folder standing where the file should be is no file: it reads as
    // missing, so the check passes and leaves it alone.
    QVERIFY(QDir(m_dir->path()).mkdir("SaveGame5.sav"));
    QVERIFY(CheckFileStamp(progressPath()));
    QVERIFY(QFileInfo(progressPath()).isDir());
    QCOMPARE(storedField(progressPath(), QStringLiteral("l")), codec::kDecryptError);
}

// A pipe, socket, device or folder at a data file's path is read as a file
// that cannot be read - at once, never waiting on a pipe - and a save never
// replaces it: the game runs from its initial values without saving.
void TestDataFiles::onlyRegularFilesAreRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("pipe") << "fifo";
    QTest::newRow("socket") << "socket";
    QTest::newRow("character device") << "device";
    QTest::newRow("folder") << "folder";
}

void TestDataFiles::onlyRegularFilesAreRead()
{
    QFETCH(QString, kind);
    const QString path = progressPath();
    QString why;
    if (!makeNonRegularFile(path, kind, &why))
        QSKIP(qPrintable(why));

    // Should a read ever wait for a writer on the pipe, this one ends the
    // wait so the test fails instead of hanging.
    std::atomic<bool> done{false};
    std::thread unblocker([&] {
        for (int i = 0; i < 50 && !done; ++i)
            QThread::msleep(100);
        if (!done) {
            const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK);
            if (fd >= 0)
                ::close(fd);
        }
    });
    QElapsedTimer clock;
    clock.start();
    const bool passed = CheckFileStamp(path);
    const QString level = storedField(path, QStringLiteral("l"));
    const QString stamp = datafiles::fileTimeStamp(path);
    const bool saved = installedProgress().reset();
    const qint64 elapsed = clock.elapsed();
    done = true;
    unblocker.join();

    QVERIFY2(elapsed < 2000, qPrintable(QStringLiteral("took %1 ms").arg(elapsed)));
    QVERIFY(passed);
    QCOMPARE(level, codec::kDecryptError);
    QVERIFY(stamp.isEmpty());
    QVERIFY(!saved);
    QCOMPARE(fileKind(path), kind);
}

// The game writes under 1 KB; a file larger than 1 MB is none of its files
// and reads as one that cannot be read, so the check leaves it alone and
// the next save replaces it.
void TestDataFiles::fileUpToTheBoundIsRead_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<bool>("readable");
    QTest::newRow("exactly 1 MB") << qint64(1024 * 1024) << true;
    QTest::newRow("one byte more") << qint64(1024 * 1024 + 1) << false;
}

void TestDataFiles::fileUpToTheBoundIsRead()
{
    QFETCH(qint64, size);
    QFETCH(bool, readable);
    const QString path = progressPath();
    QVERIFY(installedProgress().writeStored("1200", "3"));
    const QDateTime modified = QFileInfo(path).lastModified();
    QByteArray bytes = fileBytes(path);
    bytes.append(QByteArray(size - bytes.size(), ' '));
    QVERIFY(writeBytes(path, bytes));
    QVERIFY(setModified(path, modified));
    QCOMPARE(QFileInfo(path).size(), size);

    QCOMPARE(storedField(path, QStringLiteral("l")), readable ? QStringLiteral("3") : codec::kDecryptError);
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(QFileInfo(path).size(), size); // neither deleted nor changed

    QVERIFY(installedProgress().writeStored("600", "4"));
    QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("4"));
    QVERIFY(CheckFileStamp(path));
}

void TestDataFiles::oversizedFileIsNeverReadIntoMemory()
{
    // A sparse file of 300 MB whose first lines are a whole progress file.
    const QString path = progressPath();
    QVERIFY(installedProgress().writeStored("1200", "3"));
    const QDateTime modified = QFileInfo(path).lastModified();
    {
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.resize(300LL * 1024 * 1024));
    }
    QVERIFY(setModified(path, modified));

    const long before = peakMemoryKb();
    QCOMPARE(datafiles::readWholeFile(path), QString());
    QCOMPARE(storedField(path, QStringLiteral("l")), codec::kDecryptError);
    QVERIFY(CheckFileStamp(path));
    const long grown = peakMemoryKb() - before;
    QVERIFY2(grown < 32 * 1024, qPrintable(QStringLiteral("peak memory grew by %1 KB").arg(grown)));
    QCOMPARE(QFileInfo(path).size(), 300LL * 1024 * 1024);
}

// A file that exists but cannot be opened for reading counts as no file:
// the check passes and leaves it, the game runs from its initial values,
// and saves go where they can.
void TestDataFiles::fileThatCannotBeOpenedCountsAsNone_data()
{
    QTest::addColumn<bool>("folderWritable");
    QTest::newRow("in a folder the player can write") << true;
    QTest::newRow("in a folder the player cannot write") << false;
}

void TestDataFiles::fileThatCannotBeOpenedCountsAsNone()
{
    QFETCH(bool, folderWritable);
    const QString path = progressPath();
    QVERIFY(installedProgress().writeStored("1200", "3"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    if (!folderWritable)
        QVERIFY(QFile::setPermissions(m_dir->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    bool passed = false;
    bool saved = false;
    QString level;
    {
        PlayerPermissions player;
        QVERIFY(player.ok());
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY);
        if (fd >= 0) {
            ::close(fd);
            QSKIP("file permissions do not bind here");
        }
        passed = CheckFileStamp(path);
        level = storedField(path, QStringLiteral("l"));
        saved = installedProgress().writeStored("600", "4");
    }
    QFile::setPermissions(m_dir->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(passed);
    QCOMPARE(level, codec::kDecryptError);
    QVERIFY(QFileInfo(path).isFile());
    QCOMPARE(saved, folderWritable);
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
    QCOMPARE(storedField(path, QStringLiteral("l")),
             folderWritable ? QStringLiteral("4") : QStringLiteral("3"));
    QVERIFY(CheckFileStamp(path));
}

// A save through symbolic links lands on the final target only when that
// is a regular file or nothing; the link itself always stays.
void TestDataFiles::saveLandsOnlyOnARegularFile_data()
{
    QTest::addColumn<QString>("target"); // what the last link points at
    QTest::addColumn<bool>("twoLinks");
    QTest::addColumn<bool>("saved");
    QTest::newRow("link to a regular file") << "file" << false << true;
    QTest::newRow("link to a link to a regular file") << "file" << true << true;
    QTest::newRow("link to nothing") << "missing" << false << true;
    QTest::newRow("link to a pipe") << "fifo" << false << false;
    QTest::newRow("link to a link to a character device") << "device" << true << false;
    QTest::newRow("link to a socket") << "socket" << false << false;
    QTest::newRow("link to a folder") << "folder" << false << false;
    QTest::newRow("link to itself") << "loop" << false << false;
}

void TestDataFiles::saveLandsOnlyOnARegularFile()
{
    QFETCH(QString, target);
    QFETCH(bool, twoLinks);
    QFETCH(bool, saved);
    const QString path = progressPath();
    QVERIFY(QDir(m_dir->path()).mkdir("elsewhere"));
    const QString end = m_dir->path() + "/elsewhere/thing";
    QString why;
    if (target == "file")
        QVERIFY(writeBytes(end, "not yet a progress file\r\n"));
    else if (target != "missing" && target != "loop" && !makeNonRegularFile(end, target, &why))
        QSKIP(qPrintable(why));
    const QString middle = m_dir->path() + "/middle";
    if (target == "loop") {
        QVERIFY(QFile::link(path, path));
    } else if (twoLinks) {
        QVERIFY(QFile::link(end, middle));
        QVERIFY(QFile::link(middle, path));
    } else {
        QVERIFY(QFile::link(end, path));
    }

    QCOMPARE(installedProgress().writeStored("600", "2"), saved);
    QCOMPARE(fileKind(path), QStringLiteral("link"));
    if (target == "loop")
        return;
    QCOMPARE(fileKind(end), saved ? QStringLiteral("file") : target);
    QCOMPARE(storedField(path, QStringLiteral("l")), saved ? QStringLiteral("2") : codec::kDecryptError);
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(fileKind(path), QStringLiteral("link"));
}

// Where the temporary file of the atomic save cannot be created, a file the
// player can write is rewritten in place.
void TestDataFiles::writableFileInFolderThatIsNot_data()
{
    QTest::addColumn<bool>("fileWritable");
    QTest::newRow("file writable") << true;
    QTest::newRow("file read-only too") << false;
}

void TestDataFiles::writableFileInFolderThatIsNot()
{
    QFETCH(bool, fileWritable);
    const QString folder = m_dir->path() + "/game";
    QVERIFY(QDir(m_dir->path()).mkdir("game"));
    m_rec->services.programFolder = folder;
    platform::install(m_rec->services);
    const QString path = installedProgress().path();
    QVERIFY(installedProgress().writeStored("1200", "3"));
    const QByteArray before = fileBytes(path);
    QVERIFY(QFile::setPermissions(path, fileWritable ? QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                                     : QFileDevice::ReadOwner));
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    bool saved = false;
    {
        PlayerPermissions player;
        QVERIFY(player.ok());
        QFile probe(folder + "/probe");
        if (probe.open(QIODevice::WriteOnly)) {
            probe.remove();
            QSKIP("file permissions do not bind here");
        }
        saved = installedProgress().writeStored("600", "4");
    }
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QCOMPARE(saved, fileWritable);
    if (fileWritable) {
        QCOMPARE(storedField(path, QStringLiteral("t")), QStringLiteral("600"));
        QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("4"));
    } else {
        QCOMPARE(fileBytes(path), before);
    }
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"SaveGame5.sav"});
}

void TestDataFiles::folderThatCannotBeWritten_data()
{
    QTest::addColumn<QString>("obstacle");
    QTest::newRow("program folder is a file") << "file";
    QTest::newRow("folder at the data file's path") << "dir";
    QTest::newRow("folder missing") << "missing";
}

void TestDataFiles::folderThatCannotBeWritten()
{
    QFETCH(QString, obstacle);
    QString folder = m_dir->path();
    if (obstacle == "file") {
        QFile f(m_dir->path() + "/plain");
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.close();
        folder = f.fileName();
    } else if (obstacle == "dir") {
        QVERIFY(QDir(folder).mkpath("SaveGame5.sav/inner"));
    } else {
        folder += "/no/such/folder";
    }
    m_rec->services.programFolder = folder;
    platform::install(m_rec->services);
    const QString path = installedProgress().path();
    QCOMPARE(path, folder + "/SaveGame5.sav");

    QVERIFY(!installedProgress().reset());
    QVERIFY(!installedProgress().writeStored("600", "2"));
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(storedField(path, QStringLiteral("l")), codec::kDecryptError);
    if (obstacle == "dir")
        QVERIFY(QFileInfo(path + "/inner").isDir());
    else
        QVERIFY(!QFileInfo::exists(path));
    // Nothing but the obstacle is left in the temporary folder.
    const QStringList left = QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    QCOMPARE(left.size(), obstacle == "missing" ? 0 : 1);
}

void TestDataFiles::failedWriteKeepsPreviousFile_data()
{
    QTest::addColumn<int>("resource");
    QTest::addColumn<int>("limit");
    QTest::newRow("temporary file cannot be created") << int(RLIMIT_NOFILE) << 0;
    QTest::newRow("write cut short") << int(RLIMIT_FSIZE) << 64;
}

void TestDataFiles::failedWriteKeepsPreviousFile()
{
    QFETCH(int, resource);
    QFETCH(int, limit);
    const QString path = progressPath();
    QVERIFY(installedProgress().writeStored("1200", "3"));
    const QByteArray before = fileBytes(path);
    const QDateTime modifiedBefore = QFileInfo(path).lastModified();

    bool written = true;
    {
        ResourceLimit lowered(resource, rlim_t(limit));
        QVERIFY(lowered.ok());
        written = installedProgress().writeStored("600", "4");
    }
    QVERIFY(!written);

    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modifiedBefore);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"SaveGame5.sav"});
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(storedField(path, QStringLiteral("l")), QStringLiteral("3"));
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--stamp-job") == 0)
        return stampJob(QString::fromLocal8Bit(argv[2]), QString::fromLocal8Bit(argv[3]));
    TestDataFiles test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_datafiles.moc"
