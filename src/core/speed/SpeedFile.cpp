#include "core/speed/SpeedFile.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/speed/ShownTime.h"

#include <cmath>

bool WriteSpeedFile(const QString &lastTime, const QString &bestTime)
{
    return datafiles::writeDataFile(datafiles::speedFilePath(), QStringLiteral("t"), lastTime,
                                    QStringLiteral("b"), bestTime);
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
