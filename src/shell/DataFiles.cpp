#include "shell/DataFiles.h"

#include "platform/Platform.h"
#include "shell/Codec.h"
#include "shell/GameConstants.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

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
QDateTime localAt(qint64 secs)
{
    return QDateTime::fromSecsSinceEpoch(secs, Qt::LocalTime);
}

bool hasStampedTime(const QString &path, qint64 secs)
{
    const QFileInfo fi(path);
    return fi.isFile() && wholeSeconds(fi.lastModified()) == secs;
}

} // namespace

QString FileBanner()
{
    return QStringLiteral("[Morvane Quillet - ") + game::webHost() + QLatin1Char(']');
}

QString progressFilePath(const QString &folder, const QString &version)
{
    return folder + QStringLiteral("/SaveGame") + version + QStringLiteral(".sav");
}

QString speedFilePath(const QString &folder, const QString &version)
{
    return folder + QStringLiteral("/SaveGameSpeed") + version + QStringLiteral(".sav");
}

QString progressFilePath()
{
    return progressFilePath(platform::services().programFolder, game::version());
}

QString speedFilePath()
{
    return speedFilePath(platform::services().programFolder, game::version());
}

QString readWholeFile(const QString &path)
{
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray bytes = file.readAll();
    file.close();
    return codec::fromCodePage(bytes);
}

QString FileStamp(const QDateTime &modified)
{
    const QDateTime local = modified.toLocalTime();
    const qint64 days = QDate(1899, 12, 30).daysTo(local.date());
    const double fraction = (local.time().msecsSinceStartOfDay() / 1000) / 86400.0;
    // Before the epoch day the whole part counts down and the time of day
    // still counts up from it, as the day numbers of the date type do.
    const double value = days >= 0 ? double(days) + fraction : double(days) - fraction;
    return QString::number(value, 'g', 15);
}

QString fileTimeStamp(const QString &path)
{
    // Only a regular file has a time here: a folder or anything else standing
    // at the path reads like a missing file, so the check cannot lock the
    // game out for good.
    const QFileInfo fi(path);
    if (!fi.isFile())
        return QString();
    return FileStamp(localAt(wholeSeconds(fi.lastModified())));
}

bool writeDataFile(const QString &path, const QString &tag3, const QString &value3,
                   const QString &tag4, const QString &value4)
{
    // The new content goes to a temporary file beside the old one and
    // replaces it in one rename: a save cut short leaves the previous file
    // whole, where emptying the file first would leave a broken one that
    // the next stamp check deletes with all progress.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;

    QDateTime opened = file.fileTime(QFileDevice::FileModificationTime);
    if (!opened.isValid())
        opened = QDateTime::currentDateTime();
    const qint64 stampSecs = wholeSeconds(opened);
    const QDateTime stampTime = localAt(stampSecs);

    const QLocale locale = QLocale::system();
    const QDateTime now = QDateTime::currentDateTime();
    const QString lockText = locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + locale.toString(now.time(), QLocale::LongFormat);

    QByteArray content = codec::toCodePage(FileBanner()) + kLineEnd;
    content += fieldLine(QStringLiteral("d"), FileStamp(stampTime));
    content += fieldLine(tag3, value3);
    content += fieldLine(tag4, value4);
    content += fieldLine(QStringLiteral("LOCK"), lockText);

    if (file.write(content) != content.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    // Set the time on the finished temporary file; the rename keeps it.
    file.setFileTime(stampTime, QFileDevice::FileModificationTime);
    if (!file.commit())
        return false;

    if (!hasStampedTime(path, stampSecs)) {
        QFile done(path);
        if (done.open(QIODevice::ReadOnly)) {
            done.setFileTime(stampTime, QFileDevice::FileModificationTime);
            done.close();
        }
    }
    return hasStampedTime(path, stampSecs);
}

} // namespace datafiles

QString ReadDataField(const QString &path, const QString &openTag, const QString &closeTag)
{
    return DecodeField(GetTagValue(1, datafiles::readWholeFile(path), openTag, closeTag));
}

bool CheckFileStamp(const QString &path)
{
    const QString text = datafiles::readWholeFile(path);
    const QString actual = datafiles::fileTimeStamp(path);
    const QString stored = DecodeField(GetTagValue(1, text, QStringLiteral("<d>"), QStringLiteral("</d>")));
    if (LeadingNumber(stored) == LeadingNumber(actual))
        return true;
    QFile::remove(path); // a deletion that fails is passed over
    return false;
}

bool WriteProgressFile(const QString &timeLeft, const QString &levelReached)
{
    return datafiles::writeDataFile(datafiles::progressFilePath(), QStringLiteral("t"), timeLeft,
                                    QStringLiteral("l"), levelReached);
}

bool ResetProgress()
{
    return WriteProgressFile(QStringLiteral("3240"), QStringLiteral("0"));
}
