#include "TestFiles.h"

#include "platform/RecordingPlatform.h"
#include "shell/Codec.h"
#include "shell/DataFiles.h"

#include <QtTest>

#include <csignal>
#include <ctime>
#include <sys/resource.h>

namespace {

const QString kStoredTimeLeft = QStringLiteral("250253249250253248250253250250252256");
const QString kStoredLevelZero = QStringLiteral("250252256");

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
    void missingOrUnreadableFilePassesCheck();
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
    // A zone with daylight saving time, given as a rule so it needs no zone database.
    qputenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
    tzset();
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
    delete m_rec;
    m_rec = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestDataFiles::fileStamp_data()
{
    QTest::addColumn<QDateTime>("local");
    QTest::addColumn<QString>("stamp");
    QTest::newRow("afternoon") << QDateTime(QDate(2010, 8, 9), QTime(15, 42, 11)) << "40399.6542939815";
    QTest::newRow("fraction of second dropped") << QDateTime(QDate(2010, 8, 9), QTime(15, 42, 11, 999)) << "40399.6542939815";
    QTest::newRow("midnight") << QDateTime(QDate(2010, 8, 9), QTime(0, 0)) << "40399";
    QTest::newRow("noon") << QDateTime(QDate(2010, 8, 9), QTime(12, 0)) << "40399.5";
    QTest::newRow("day zero") << QDateTime(QDate(1899, 12, 30), QTime(0, 0)) << "0";
    QTest::newRow("last second") << QDateTime(QDate(2024, 2, 29), QTime(23, 59, 59)) << "45351.9999884259";
}

void TestDataFiles::fileStamp()
{
    QFETCH(QDateTime, local);
    QFETCH(QString, stamp);
    QCOMPARE(datafiles::FileStamp(local), stamp);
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
        + EncodeField(stamp).toLatin1() + "</d>\r\n<t>" + kStoredTimeLeft.toLatin1() + "</t>\r\n<l>"
        + kStoredLevelZero.toLatin1() + "</l>\r\n<LOCK></LOCK>\r\n";
    QVERIFY(writeBytes(path, stored));
    QVERIFY(setModified(path, QDateTime::fromSecsSinceEpoch(utcSecs, Qt::UTC)));

    QCOMPARE(datafiles::fileTimeStamp(path), stamp);
    QVERIFY(CheckFileStamp(path));
    QVERIFY(QFile::exists(path));
}

void TestDataFiles::readDataFieldNeverCreatesTheFile()
{
    const QString path = progressPath();
    QCOMPARE(ReadDataField(path, "<l>", "</l>"), codec::kDecryptError);
    QCOMPARE(LeadingNumber(ReadDataField(path, "<l>", "</l>")), 0.0);
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty());
}

void TestDataFiles::freshProgressFileIsByteExact()
{
    QCOMPARE(datafiles::progressFilePath(), progressPath());
    QVERIFY(ResetProgress());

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

    QCOMPARE(ReadDataField(progressPath(), "<t>", "</t>"), QStringLiteral("3240"));
    QCOMPARE(ReadDataField(progressPath(), "<l>", "</l>"), QStringLiteral("0"));
    const QString stamp = ReadDataField(progressPath(), "<d>", "</d>");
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
    QCOMPARE(ReadDataField(path, "<t>", "</t>"), QStringLiteral("37"));
    QCOMPARE(ReadDataField(path, "<b>", "</b>"), persian);
    QVERIFY(CheckFileStamp(path));
}

// The stamp is taken when the file is opened; writing on into the next
// second must not leave a file whose time differs from its stamp.
void TestDataFiles::writeAcrossSecondTurnPassesCheck()
{
    const QString path = progressPath();
    const QString bulky(200000, QChar('7')); // makes each write take a while
    bool crossed = false;
    QElapsedTimer guard;
    guard.start();
    while (!crossed && guard.elapsed() < 5000) {
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        QVERIFY(WriteProgressFile(bulky, "1"));
        crossed = QDateTime::currentSecsSinceEpoch() != before;
    }
    QVERIFY(crossed);
    const QDateTime modified = QFileInfo(path).lastModified();
    QCOMPARE(modified.time().msec(), 0); // the time was set, not left by the last write
    QCOMPARE(ReadDataField(path, "<d>", "</d>"), datafiles::FileStamp(modified));
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(ReadDataField(path, "<t>", "</t>"), bulky);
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
    QVERIFY(WriteProgressFile("1200", "3"));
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
    QVERIFY(ResetProgress());
    QCOMPARE(ReadDataField(path, "<t>", "</t>"), QStringLiteral("3240"));
    QCOMPARE(ReadDataField(path, "<l>", "</l>"), QStringLiteral("0"));
    QVERIFY(CheckFileStamp(path));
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
    QCOMPARE(ReadDataField(progressPath(), "<l>", "</l>"), codec::kDecryptError);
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
    const QString path = datafiles::progressFilePath();
    QCOMPARE(path, folder + "/SaveGame5.sav");

    QVERIFY(!ResetProgress());
    QVERIFY(!WriteProgressFile("600", "2"));
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(ReadDataField(path, "<l>", "</l>"), codec::kDecryptError);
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
    QVERIFY(WriteProgressFile("1200", "3"));
    const QByteArray before = fileBytes(path);
    const QDateTime modifiedBefore = QFileInfo(path).lastModified();

    bool written = true;
    {
        ResourceLimit lowered(resource, rlim_t(limit));
        QVERIFY(lowered.ok());
        written = WriteProgressFile("600", "4");
    }
    QVERIFY(!written);

    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modifiedBefore);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
             QStringList{"SaveGame5.sav"});
    QVERIFY(CheckFileStamp(path));
    QCOMPARE(ReadDataField(path, "<l>", "</l>"), QStringLiteral("3"));
}

QTEST_MAIN(TestDataFiles)
#include "tst_datafiles.moc"
