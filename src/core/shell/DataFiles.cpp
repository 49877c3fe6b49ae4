#include "core/shell/DataFiles.h"

#include "core/shell/Codec.h"
#include "core/shell/GameConstants.h"
#include "platform/RegularFile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSet>

#include <cmath>

namespace datafiles {

namespace {

const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

QByteArray fieldLine(const QString &tag, const QString &value)
{
    return codec::toCodePage(QLatin1Char('<') + tag + QLatin1Char('>') + EncodeField(value)
                             + QStringLiteral("</") + tag + QLatin1Char('>'))
           + kLineEnd;
}

// A modification time as whole seconds since the epoch, rounded down.
qint64 wholeSeconds(const QDateTime &t)
{
    const qint64 ms = t.toMSecsSinceEpoch();
    return ms >= 0 ? ms / 1000 : -((-ms + 999) / 1000);
}

// Local wall-clock time of an instant, with the offset in force at that
// instant, so a change of daylight saving time between a write and the next
// check does not change the stamp as read.
QDateTime localAt(qint64 secs) { return QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime); }

// Whether a regular file stands at the path with this modification time at
// whole seconds.
bool stampedTimeIs(const QString &path, qint64 secs)
{
    qint64 actual = 0;
    return platform::regularFileModifiedSecs(path, &actual) && actual == secs;
}

// Sets the modification time of the regular file at the path.
void setModifiedTime(const QString &path, const QDateTime &when)
{
    QFile file(path);
    if (!platform::openRegularFile(file))
        return;
    file.setFileTime(when, QFileDevice::FileModificationTime);
    file.close();
}

// Where a save of the path lands: the end of its chain of symbolic links, as
// the atomic save resolves it. Empty for a chain that never ends.
QString saveTarget(const QString &path)
{
    QFileInfo target(path);
    for (int depth = 0; target.isSymLink(); ++depth) {
        if (depth == 40)
            return QString();
        target.setFile(target.symLinkTarget());
    }
    return target.filePath();
}

// Data files of this run whose stamp failed and that could not be deleted:
// they read as no file until a save rewrites them.
QSet<QString> &setAsideFiles()
{
    static QSet<QString> files;
    return files;
}

QString fileKey(const QString &path) { return QFileInfo(path).absoluteFilePath(); }

// Where no file can be made beside the old one, the old one is rewritten in
// place, and never left shorter or other than its old or its new content: the
// new bytes go over the old ones, the file is cut to the new length only once
// all of them are written, and when any write fails the bytes overwritten so
// far, kept in memory, go back along with the old length and time.
bool rewriteInPlace(const QString &target, const QByteArray &content, const QDateTime &stampTime)
{
    if (!QFileInfo(target).isFile())
        return false;
    QFile file(target);
    // Unbuffered: each write reaches the file at once, so a failed one is
    // known before the next, and nothing is left queued to go out later.
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return false;
    // Whatever replaced the path after the look above, only a regular file
    // is written.
    if (file.isSequential())
        return false;
    const qint64 oldSize = file.size();
    const QDateTime oldTime = file.fileTime(QFileDevice::FileModificationTime);
    const qint64 overwritten = qMin(oldSize, qint64(content.size()));
    const QByteArray old = file.read(overwritten);
    if (old.size() != overwritten || !file.seek(0))
        return false;

    if (file.write(content) == content.size() && file.resize(content.size())) {
        file.setFileTime(stampTime, QFileDevice::FileModificationTime);
        return true;
    }
    if (file.seek(0))
        file.write(old);
    file.resize(oldSize);
    file.setFileTime(oldTime, QFileDevice::FileModificationTime);
    return false;
}

// A stamp as a number. Its fraction follows "." where this game wrote it
// under a "." locale; elsewhere it follows the user's separator (a comma,
// say), where the leading number stops, so only its whole days are read.
struct StampNumber {
    double value = 0;     // with its fraction, whatever the separator
    double wholeDays = 0; // the leading number, where the fraction follows another separator
    bool otherSeparator = false;
};

StampNumber readStamp(const QString &text)
{
    StampNumber n;
    n.value = codec::leadingNumber(text);
    static const QRegularExpression blanks(QStringLiteral("[ \\t\\n]"));
    const QString compact = QString(text).remove(blanks);
    static const QRegularExpression otherSeparator(QStringLiteral("^([+-]?)(\\d+)[^\\d.](\\d+)"));
    const QRegularExpressionMatch m = otherSeparator.match(compact);
    if (m.hasMatch()) {
        n.otherSeparator = true;
        n.wholeDays = n.value;
        n.value = (m.captured(1) + m.captured(2) + QLatin1Char('.') + m.captured(3)).toDouble();
    }
    return n;
}

// Whether two day numbers differ by a change of time zone or daylight saving
// time: a whole number of quarter hours, to the second, within 26 hours.
bool zoneShiftApart(double a, double b)
{
    // Time zones lie between 12 hours behind and 14 ahead of UTC, on whole
    // quarter hours.
    constexpr double kQuarterHour = 900;
    constexpr double kFarthestShift = 26 * 3600;
    const double shift = (a - b) * 86400.0;
    if (!std::isfinite(shift) || std::fabs(shift) > kFarthestShift + 1)
        return false;
    // Stamps carry 15 significant digits, about ten microseconds of a day
    // number: far finer than the second that must match.
    const double seconds = std::round(shift);
    if (std::fabs(shift - seconds) > 0.001)
        return false;
    return std::fabs(seconds) <= kFarthestShift && std::fmod(seconds, kQuarterHour) == 0;
}

} // namespace

QString FileBanner() { return QStringLiteral("[Morvane Quillet - ") + game::webHost() + QLatin1Char(']'); }

QString progressFilePath(const QString &folder, const QString &version)
{
    return folder + QStringLiteral("/SaveGame") + version + QStringLiteral(".sav");
}

QString speedFilePath(const QString &folder, const QString &version)
{
    return folder + QStringLiteral("/SaveGameSpeed") + version + QStringLiteral(".sav");
}

DataFileContent readDataFile(const QString &path)
{
    DataFileContent content;
    if (setAsideFiles().contains(fileKey(path)))
        return content;
    QFile file(path);
    platform::RegularFileFacts facts;
    if (!platform::openRegularFile(file, &facts) || facts.size > kMaxDataFileBytes)
        return content;
    // Read to the end, but never past the bound: the file may grow after
    // its size was taken.
    QByteArray bytes = file.read(facts.size + 1);
    if (bytes.size() > facts.size)
        bytes += file.read(kMaxDataFileBytes + 1 - bytes.size());
    const bool failed = file.error() != QFileDevice::NoError;
    file.close();
    if (failed || bytes.size() > kMaxDataFileBytes)
        return content;
    content.modifiedSecs = facts.modifiedSecs;
    content.readable = true;
    content.text = codec::fromCodePage(bytes);
    return content;
}

QString readWholeFile(const QString &path) { return readDataFile(path).text; }

QString fieldValue(const QString &text, const QString &tag)
{
    return DecodeField(GetTagValue(1, text, QLatin1Char('<') + tag + QLatin1Char('>'),
                                   QStringLiteral("</") + tag + QLatin1Char('>')));
}

QString FileStamp(const QDateTime &modified, const QString &decimalPoint)
{
    const QDateTime local = modified.toLocalTime();
    const qint64 days = QDate(1899, 12, 30).daysTo(local.date());
    const double fraction = (local.time().msecsSinceStartOfDay() / 1000) / 86400.0;
    // Before the epoch day the whole part counts down and the time of day
    // still counts up from it, as the day numbers of the date type do.
    const double value = days >= 0 ? double(days) + fraction : double(days) - fraction;
    QString text = QString::number(value, 'g', 15);
    text.replace(QLatin1Char('.'), decimalPoint);
    return text;
}

QString FileStamp(const QDateTime &modified) { return FileStamp(modified, userDecimalPoint()); }

QString userDecimalPoint()
{
    // Persian and Arabic locales name U+066B, which the code page lacks; its
    // best fit there is the comma.
    return codec::bestFit(QLocale::system().decimalPoint());
}

QString fileTimeStamp(const QString &path)
{
    // Only a file that can be read has a time here: anything else reads like
    // a missing file, so the check cannot lock the game out for good.
    const DataFileContent file = readDataFile(path);
    return file.readable ? FileStamp(localAt(file.modifiedSecs)) : QString();
}

bool stampMatches(const QString &stored, const QString &actual)
{
    const StampNumber s = readStamp(stored);
    const StampNumber a = readStamp(actual);
    if (s.value == a.value || zoneShiftApart(s.value, a.value))
        return true;
    return s.otherSeparator && s.wholeDays == std::trunc(a.value);
}

bool writeDataFile(const QString &path, const QString &tag3, const QString &value3, const QString &tag4,
                   const QString &value4)
{
    // The new content goes to a temporary file beside the old one and
    // replaces it in one rename: a save cut short leaves the previous file
    // whole, where emptying the file first would leave a broken one that
    // the next stamp check deletes with all progress.
    const QString target = saveTarget(path);
    if (target.isEmpty())
        return false;
    const QFileInfo standing(target);
    if (standing.exists() && !standing.isFile())
        return false;

    const auto contentStamped = [&](const QDateTime &stampTime) {
        const QLocale locale = QLocale::system();
        const QDateTime now = QDateTime::currentDateTime();
        const QString lockText = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
                                 + locale.toString(now.time(), QLocale::LongFormat);
        QByteArray content = codec::toCodePage(FileBanner()) + kLineEnd;
        content += fieldLine(QStringLiteral("d"), FileStamp(stampTime));
        content += fieldLine(tag3, value3);
        content += fieldLine(tag4, value4);
        content += fieldLine(QStringLiteral("LOCK"), lockText);
        return content;
    };

    bool written = false;
    qint64 stampSecs = 0;
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
        QDateTime opened = file.fileTime(QFileDevice::FileModificationTime);
        if (!opened.isValid())
            opened = QDateTime::currentDateTime();
        stampSecs = wholeSeconds(opened);
        const QDateTime stampTime = localAt(stampSecs);
        const QByteArray content = contentStamped(stampTime);
        if (file.write(content) != content.size() || !file.flush()) {
            file.cancelWriting();
            return false;
        }
        // Set the time on the finished temporary file; the rename keeps it.
        file.setFileTime(stampTime, QFileDevice::FileModificationTime);
        written = file.commit();
    } else {
        // A folder the player cannot write still lets a file there that is
        // theirs be rewritten.
        stampSecs = wholeSeconds(QDateTime::currentDateTime());
        const QDateTime stampTime = localAt(stampSecs);
        written = rewriteInPlace(target, contentStamped(stampTime), stampTime);
    }
    if (!written)
        return false;

    setAsideFiles().remove(fileKey(path));
    if (!stampedTimeIs(path, stampSecs))
        setModifiedTime(path, localAt(stampSecs));
    return stampedTimeIs(path, stampSecs);
}

void setAside(const QString &path) { setAsideFiles().insert(fileKey(path)); }

} // namespace datafiles

bool DataFileStore::exists() const { return QFile::exists(m_path); }
bool DataFileStore::checkStamp() const { return CheckFileStamp(m_path); }
QString DataFileStore::text() const { return datafiles::readWholeFile(m_path); }

QString DataFileStore::field(const QString &tag) const { return datafiles::fieldValue(text(), tag); }

bool DataFileStore::writeFields(const QString &tag3, const QString &value3, const QString &tag4,
                                const QString &value4) const
{
    return datafiles::writeDataFile(m_path, tag3, value3, tag4, value4);
}

bool CheckFileStamp(const QString &path)
{
    const datafiles::DataFileContent file = datafiles::readDataFile(path);
    // A file that cannot be read counts as no file: nothing to compare, and
    // deleting it would not let the next start read it either.
    if (!file.readable)
        return true;
    const QString actual = datafiles::FileStamp(datafiles::localAt(file.modifiedSecs));
    const QString stored = datafiles::fieldValue(file.text, QStringLiteral("d"));
    if (datafiles::stampMatches(stored, actual))
        return true;
    if (QFile::remove(path) || !QFileInfo::exists(path))
        return false;
    // Deleting it would have let the next start begin afresh; a file that
    // stays would end every start. It counts as no file instead.
    datafiles::setAside(path);
    qWarning("%s: changed outside the game and cannot be deleted; the game runs as without it",
             qPrintable(QDir::toNativeSeparators(path)));
    return true;
}
