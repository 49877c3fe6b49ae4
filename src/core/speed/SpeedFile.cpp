/*
 * Reads and writes the best-time file through DataFileStore under two tags, and turns its stored
 * values into start-screen captions and end-of-run record decisions; read takes both fields from a
 * single text() call.
 */
#include "core/speed/SpeedFile.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/speed/ShownTime.h"

namespace {

const QString kLastTag = QStringLiteral("t");
const QString kBestTag = QStringLiteral("b");

} // namespace

BestTimes::BestTimes(const QString &folder, const QString &version)
    : DataFileStore(datafiles::speedFilePath(folder, version))
{
}

// An existing file is left alone; a new one gets last "100" and best "0", which show as "0 sec."
// and "100 sec.", both undetermined.
bool BestTimes::ensureExists() { return exists() || write(QStringLiteral("100"), QStringLiteral("0")); }

BestTimes::Times BestTimes::read() const
{
    const QString whole = text();
    return {datafiles::fieldValue(whole, kLastTag), datafiles::fieldValue(whole, kBestTag)};
}

QString BestTimes::best() const { return field(kBestTag); }

bool BestTimes::write(const QString &lastTime, const QString &bestTime)
{
    return writeFields(kLastTag, lastTime, kBestTag, bestTime);
}

namespace speed {

bool speedTimeLabel(const QString &decoded, QString *label)
{
    // Stored "37" becomes the caption "63 sec.".
    const QString number = hundredMinus(decoded);
    if (number.isEmpty())
        return false;
    if (label)
        *label = number + QStringLiteral(" sec.");
    return true;
}

QString undeterminedText() { return QStringLiteral("نامشخص"); }

QString undeterminedIfEmptyTime(const QString &label)
{
    if (label == QStringLiteral("100 sec.") || label == QStringLiteral("0 sec."))
        return undeterminedText();
    return label;
}

bool isSpeedRecord(const QString &lblTimer, const QString &oldBest)
{
    double best = 0;
    // A best that is not a number counts as beaten before the timer is read.
    if (!codec::textAsNumber(oldBest, &best))
        return true;
    return codec::leadingNumber(lblTimer) > best;
}

} // namespace speed
