/*
 * Tests the best-time file and the text made from it: writing through installedBestTimes(), the
 * stamp check across a time-zone change, labels made from stored times, record detection and the
 * record link. For each test, init makes a temporary folder and a RecordingServices over it.
 * Cleanup clears TZ and deletes both, so every test starts with no files in the default zone.
 * Fields are read back with storedField(path, tag), where "t" is the last time and "b" the best.
 * Each label passes through speedTimeLabel and then undeterminedIfEmptyTime.
 */
#include "ExpectedTexts.h"
#include "InstalledStores.h"
#include "RecordingPlatform.h"
#include "TestFiles.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/speed/RecordLink.h"
#include "core/speed/SpeedFile.h"

#include <QtTest>

#include <ctime>

class TestSpeedFile : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void initialFileIsByteExact();
    void unwritableFolderKeepsNoFile();
    void bestTimeSurvivesAZoneChange_data();
    void bestTimeSurvivesAZoneChange();
    void labelsFromStoredTimes_data();
    void labelsFromStoredTimes();
    void labelsReadFromTheFile_data();
    void labelsReadFromTheFile();
    void isSpeedRecord_data();
    void isSpeedRecord();
    void recordLink();
    void recordLinkPersianName();
    void recordLinkPersianKeyboard();

private:
    QTemporaryDir *m_dir = nullptr;
    platform::RecordingServices *m_rec = nullptr;
    // This is the path installedBestTimes() is expected to use, as initialFileIsByteExact checks;
    // the other tests read the file, or block it, through this path.
    QString speedPath() const { return m_dir->path() + "/SaveGameSpeed5.sav"; }
};

void TestSpeedFile::init()
{
    // It is created on the heap so that cleanup can delete it, which removes the folder between
    // tests.
    m_dir = new QTemporaryDir;
    QVERIFY(m_dir->isValid());
    m_rec = new platform::RecordingServices(m_dir->path());
}

void TestSpeedFile::cleanup()
{
    // TZ is unset and tzset runs again so that a zone set in bestTimeSurvivesAZoneChange does not
    // carry into the next test.
    qunsetenv("TZ");
    tzset();
    delete m_rec;
    m_rec = nullptr;
    delete m_dir;
    m_dir = nullptr;
}

void TestSpeedFile::initialFileIsByteExact()
{
    QCOMPARE(installedBestTimes().path(), speedPath());
    // write takes the last time first, then the best; "100" and "0" are the initial values.
    QVERIFY(installedBestTimes().write("100", "0"));
    QFile f(speedPath());
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    f.close();
    // Lines end in CRLF. Splitting on '\n' leaves '\r' at the end of each line and an empty sixth
    // part after the final terminator.
    QVERIFY(bytes.endsWith("\r\n"));
    const QList<QByteArray> lines = bytes.split('\n');
    QCOMPARE(lines.size(), 6);
    // Only the opening tags of the <d> and <LOCK> lines are checked, while the <t> and <b> lines
    // are compared byte for byte.
    QVERIFY(lines[1].startsWith("<d>"));
    QCOMPARE(lines[2], QByteArray("<t>250252257250252256250252256</t>\r"));
    QCOMPARE(lines[3], QByteArray("<b>250252256</b>\r"));
    QVERIFY(lines[4].startsWith("<LOCK>"));
    QVERIFY(CheckFileStamp(speedPath()));
    // The progress file is a different file and stays untouched.
    QVERIFY(!QFileInfo::exists(installedProgress().path()));
}

void TestSpeedFile::unwritableFolderKeepsNoFile()
{
    // A folder holding the file's name takes its path, so write must fail.
    QVERIFY(QDir(m_dir->path()).mkdir("SaveGameSpeed5.sav"));
    QVERIFY(!installedBestTimes().write("100", "0"));
    QVERIFY(QFileInfo(speedPath()).isDir());
    // CheckFileStamp still returns true here; the failure shows instead as speedTimeLabel
    // returning false and leaving the label at kUndetermined.
    QVERIFY(CheckFileStamp(speedPath()));
    QString label = kUndetermined;
    QVERIFY(!speed::speedTimeLabel(storedField(speedPath(), QStringLiteral("b")), &label));
    QCOMPARE(label, kUndetermined);
}

// The best time written in one time zone is still there when the start
// screen checks the file in another; a file touched by other means fails.
void TestSpeedFile::bestTimeSurvivesAZoneChange_data()
{
    QTest::addColumn<QByteArray>("writtenIn");
    QTest::addColumn<QByteArray>("checkedIn");
    // touchSecs moves the modification time forward after writing; a non-zero shift is expected to
    // make the stamp check fail.
    QTest::addColumn<int>("touchSecs");
    QTest::addColumn<bool>("kept");
#ifndef Q_OS_WIN
    // clang-format off
    QTest::newRow("UTC to Tehran") << QByteArray("UTC0") << QByteArray("<+0330>-3:30") << 0 << true;
    // Offsets of 3:30 and 12:45 test zones that are not a whole number of hours from the writing
    // zone.
    QTest::newRow("New York to Chatham") << QByteArray("EST5EDT,M3.2.0,M11.1.0") << QByteArray("<+1245>-12:45") << 0 << true;
    QTest::newRow("UTC to Tehran, touched 20 seconds later") << QByteArray("UTC0") << QByteArray("<+0330>-3:30") << 20 << false;
    // clang-format on
#else
    // The C runtime of Windows reads TZ as a three-letter name and the
    // offset west of UTC, but the system converts file times in its own
    // zone, which TZ does not change: the file is written in the system's
    // zone (TZ unset), and read back in another.
    // clang-format off
    QTest::newRow("system zone to Tehran") << QByteArray() << QByteArray("IRT-3:30") << 0 << true;
    QTest::newRow("system zone to Chatham") << QByteArray() << QByteArray("CHT-12:45") << 0 << true;
    QTest::newRow("system zone to Tehran, touched 20 seconds later") << QByteArray() << QByteArray("IRT-3:30") << 20 << false;
    // clang-format on
#endif
}

void TestSpeedFile::bestTimeSurvivesAZoneChange()
{
    QFETCH(QByteArray, writtenIn);
    QFETCH(QByteArray, checkedIn);
    QFETCH(int, touchSecs);
    QFETCH(bool, kept);
    // TZ is set and tzset called so that the C runtime's local time follows the zone during the
    // write.
    qputenv("TZ", writtenIn);
    tzset();
    QVERIFY(installedBestTimes().write("37", "45"));
    if (touchSecs != 0) {
        QFile f(speedPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        // Only the modification time changes, not the contents, so the stamp alone must account
        // for the failure.
        QVERIFY(f.setFileTime(f.fileTime(QFileDevice::FileModificationTime).addSecs(touchSecs),
                              QFileDevice::FileModificationTime));
    }
    qputenv("TZ", checkedIn);
    tzset();
    QCOMPARE(CheckFileStamp(speedPath()), kept);
    QString label = kUndetermined;
    QCOMPARE(speed::speedTimeLabel(storedField(speedPath(), QStringLiteral("b")), &label), kept);
    // The best is "45" seconds left, so the label shows 100 - 45 = 55 as "55 sec." when the file
    // is kept.
    QCOMPARE(label, kept ? QStringLiteral("55 sec.") : kUndetermined);
}

void TestSpeedFile::labelsFromStoredTimes_data()
{
    // decoded is the field's text after decoding; shown is what undeterminedIfEmptyTime makes of
    // the label.
    QTest::addColumn<QString>("decoded");
    QTest::addColumn<bool>("isNumber");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("shown");
    // clang-format off
    QTest::newRow("37") << "37" << true << "63 sec." << "63 sec.";
    QTest::newRow("45") << "45" << true << "55 sec." << "55 sec.";
    // The initial values give "100 sec." for the best "0" and "0 sec." for the last "100", and
    // both display as kUndetermined.
    QTest::newRow("initial best") << "0" << true << "100 sec." << kUndetermined;
    QTest::newRow("initial last") << "100" << true << "0 sec." << kUndetermined;
    QTest::newRow("negative left") << "-5" << true << "105 sec." << "105 sec.";
    QTest::newRow("over 100 left") << "130" << true << "-30 sec." << "-30 sec.";
    QTest::newRow("blanks around") << " 37 " << true << "63 sec." << "63 sec.";
    QTest::newRow("not whole") << "3.5" << true << "96.5 sec." << "96.5 sec.";
    QTest::newRow("error text") << codec::kDecryptError << false << "" << "";
    QTest::newRow("empty") << "" << false << "" << "";
    QTest::newRow("trailing text") << "37abc" << false << "" << "";
    QTest::newRow("infinite") << "inf" << false << "" << "";
    // clang-format on
}

void TestSpeedFile::labelsFromStoredTimes()
{
    QFETCH(QString, decoded);
    QFETCH(bool, isNumber);
    QFETCH(QString, label);
    QFETCH(QString, shown);
    // text starts as "previous" so that a failed parse can be seen to leave it untouched.
    QString text = QStringLiteral("previous");
    QCOMPARE(speed::speedTimeLabel(decoded, &text), isNumber);
    QCOMPARE(text, isNumber ? label : QStringLiteral("previous"));
    if (isNumber)
        QCOMPARE(speed::undeterminedIfEmptyTime(text), shown);
}

// What the start screen's activation does with the file on disk.
void TestSpeedFile::labelsReadFromTheFile_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("lastShown");
    QTest::addColumn<QString>("bestShown");
    // clang-format off
    QTest::newRow("initial") << "100" << "0" << kUndetermined << kUndetermined;
    QTest::newRow("after runs") << "37" << "45" << "63 sec." << "55 sec.";
    // A last time of "0" gives "100 sec.", which displays as kUndetermined, just as the initial
    // best does.
    QTest::newRow("no time left") << "0" << "45" << kUndetermined << "55 sec.";
    QTest::newRow("negative") << "-5" << "45" << "105 sec." << "55 sec.";
    // clang-format on
}

void TestSpeedFile::labelsReadFromTheFile()
{
    QFETCH(QString, last);
    QFETCH(QString, best);
    QFETCH(QString, lastShown);
    QFETCH(QString, bestShown);
    QVERIFY(installedBestTimes().write(last, best));
    QString lastLabel = kUndetermined, bestLabel = kUndetermined;
    // The return values are ignored: a field that is not a number leaves its label at
    // kUndetermined.
    speed::speedTimeLabel(storedField(speedPath(), QStringLiteral("t")), &lastLabel);
    speed::speedTimeLabel(storedField(speedPath(), QStringLiteral("b")), &bestLabel);
    QCOMPARE(speed::undeterminedIfEmptyTime(lastLabel), lastShown);
    QCOMPARE(speed::undeterminedIfEmptyTime(bestLabel), bestShown);
}

void TestSpeedFile::isSpeedRecord_data()
{
    // lblTimer is the seconds left at the end of a run; oldBest is the stored best as text.
    QTest::addColumn<QString>("lblTimer");
    QTest::addColumn<QString>("oldBest");
    QTest::addColumn<bool>("record");
    // clang-format off
    QTest::newRow("beats initial best") << "37" << "0" << true;
    QTest::newRow("one left beats initial") << "1" << "0" << true;
    QTest::newRow("nothing left, initial best") << "0" << "0" << false;
    // A record needs strictly more seconds left than the best: 45 against 45 is none, 46 is one.
    QTest::newRow("equal is no record") << "45" << "45" << false;
    QTest::newRow("one more") << "46" << "45" << true;
    QTest::newRow("one less") << "44" << "45" << false;
    QTest::newRow("negative time") << "-3" << "0" << false;
    // When the best is error text or empty, every time counts as a record, including 0 and
    // negative ones. A best with blanks is still compared as 10.
    QTest::newRow("best missing") << "0" << codec::kDecryptError << true;
    QTest::newRow("best missing, negative time") << "-5" << codec::kDecryptError << true;
    QTest::newRow("best empty") << "12" << "" << true;
    QTest::newRow("best with blanks") << "12" << " 10 " << true;
    // 45 is not above 45.5, so a best that is not whole still compares as a number.
    QTest::newRow("best not whole") << "45" << "45.5" << false;
    // clang-format on
}

void TestSpeedFile::isSpeedRecord()
{
    QFETCH(QString, lblTimer);
    QFETCH(QString, oldBest);
    QFETCH(bool, record);
    QCOMPARE(speed::isSpeedRecord(lblTimer, oldBest), record);
}

void TestSpeedFile::recordLink()
{
    // The link carries the board number, the shown time and the name. The query after the prefix
    // is only digits and decodes back to the three parts joined by "  --  ".
    const QByteArray link = RecordLink("5", "63 sec.", "player1");
    const QByteArray prefix = (game::webHost() + "/reg/morvane/?i=").toLatin1();
    QVERIFY(link.startsWith(prefix
                            + "250253251"
                              "250251250250251250250252253250252253250251250250251250"));
    QCOMPARE(link, prefix
                       + "250253251"
                         "250251250250251250250252253250252253250251250250251250"
                         "250253252250253249250251250251249249253251249248249250257257250252254"
                         "250251250250251250250252253250252253250251250250251250"
                         "251249249250251249248256250257255251249250249251249248249251249249252250252257");
    const QByteArray query = link.mid(prefix.size());
    for (char c : query)
        QVERIFY(c >= '0' && c <= '9');
    QCOMPARE(DecodeField(QString::fromLatin1(query)), QStringLiteral("5  --  63 sec.  --  player1"));
}

void TestSpeedFile::recordLinkPersianName()
{
    const QString name = QString::fromUtf8("علي");
    const QByteArray link = RecordLink("5", "63 sec.", name);
    // ع ل ي are 218, 225 and 237 in Windows-1256.
    QVERIFY(link.endsWith("251250249256251250250253251250251255"));
    // EncryptString with true is checked to write each of those codes as plain decimal digits.
    QCOMPARE(EncryptString(name, true), QStringLiteral("321832253237"));
    const QString query = QString::fromLatin1(link.mid(link.indexOf("?i=") + 3));
    QCOMPARE(DecodeField(query), "5  --  63 sec.  --  " + name);
}

// What a Persian keyboard types: Farsi yeh and Persian digits go as the
// Arabic yeh and ASCII digits, never as '?'.
void TestSpeedFile::recordLinkPersianKeyboard()
{
    // The typed text uses the Farsi yeh and Persian digits. The link must decode to, and equal
    // byte for byte, the one made from the Arabic yeh and ASCII digits.
    const QString typed = QString::fromUtf8("علی ۱۳۶۵");
    const QByteArray link = RecordLink(QString::fromUtf8("۵"), QString::fromUtf8("۶۳ sec."), typed);
    const QString query = QString::fromLatin1(link.mid(link.indexOf("?i=") + 3));
    QCOMPARE(DecodeField(query), QString::fromUtf8("5  --  63 sec.  --  علي 1365"));
    QCOMPARE(link, RecordLink("5", "63 sec.", QString::fromUtf8("علي 1365")));
}

QTEST_MAIN(TestSpeedFile)
#include "tst_speedfile.moc"
