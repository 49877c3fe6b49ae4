#include "core/speed/SpeedFile.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/speed/ShownTime.h"

#include "platform/Platform.h"

#include <QFile>

#include <cmath>
#include <utility>

namespace {

const QString kLastTag = QStringLiteral("t");
const QString kBestTag = QStringLiteral("b");

} // namespace

BestTimes::BestTimes(QString folder, QString version)
    : m_folder(std::move(folder)), m_version(std::move(version))
{
}

QString BestTimes::path() const { return datafiles::speedFilePath(m_folder, m_version); }
bool BestTimes::exists() const { return QFile::exists(path()); }
bool BestTimes::checkStamp() const { return CheckFileStamp(path()); }

bool BestTimes::ensureExists()
{
    return exists() || write(QStringLiteral("100"), QStringLiteral("0"));
}

BestTimes::Times BestTimes::read() const
{
    const QString text = datafiles::readWholeFile(path());
    return {datafiles::fieldValue(text, kLastTag), datafiles::fieldValue(text, kBestTag)};
}

QString BestTimes::best() const
{
    return datafiles::fieldValue(datafiles::readWholeFile(path()), kBestTag);
}

bool BestTimes::write(const QString &lastTime, const QString &bestTime)
{
    return datafiles::writeDataFile(path(), kLastTag, lastTime, kBestTag, bestTime);
}

BestTimes gameBestTimes() { return BestTimes(platform::services().programFolder, game::version()); }

QString datafiles::speedFilePath() { return gameBestTimes().path(); }

bool WriteSpeedFile(const QString &lastTime, const QString &bestTime)
{
    return gameBestTimes().write(lastTime, bestTime);
}

namespace speed {

bool speedTimeLabel(const QString &decoded, QString *label)
{
    const QString number = hundredMinus(decoded);
    if (number.isEmpty())
        return false;
    if (label)
        *label = number + QStringLiteral(" sec.");
    return true;
}

QString undeterminedText()
{
    return QStringLiteral("نامشخص");
}

QString undeterminedIfEmptyTime(const QString &label)
{
    if (label == QStringLiteral("100 sec.") || label == QStringLiteral("0 sec."))
        return undeterminedText();
    return label;
}

bool isSpeedRecord(const QString &lblTimer, const QString &oldBest)
{
    double best = 0;
    if (!TextAsNumber(oldBest, &best))
        return true;
    return LeadingNumber(lblTimer) > best;
}

} // namespace speed
