// Both data files read from arbitrary bytes: the bytes become the progress
// file and the best-time file, and every reader of the game runs on them -
// the stamp check, the fields, the board's reading of TimeLeft, the level
// reached, the start screen's labels and the record rule.
#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/speed/SpeedFile.h"

#include <QDate>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

QTemporaryDir &folder()
{
    static QTemporaryDir dir;
    if (!dir.isValid())
        abort();
    return dir;
}

bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const bool ok = f.write(bytes) == bytes.size();
    f.close();
    return ok;
}

// Gives the file the modification time its own stamp names, when that is a
// plausible day number, so the fuzzer reaches the passing check as well.
void matchTimeToStamp(const QString &path)
{
    const double stamp = codec::leadingNumber(
        datafiles::fieldValue(datafiles::readWholeFile(path), QStringLiteral("d")));
    if (!(stamp > 1.0 && stamp < 2958465.0))
        return;
    const double days = std::floor(stamp);
    const int secs = int(std::lround((stamp - days) * 86400.0)) % 86400;
    const QDateTime local(QDate(1899, 12, 30).addDays(qint64(days)), QTime(0, 0).addSecs(secs));
    if (!local.isValid())
        return;
    QFile f(path);
    if (f.open(QIODevice::ReadOnly))
        f.setFileTime(local, QFileDevice::FileModificationTime);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const Progress store(folder().path(), game::version());
    const BestTimes bestTimes(folder().path(), game::version());
    const QString progress = store.path();
    const QString speedPath = bestTimes.path();

    // Progress file.
    if (!writeBytes(progress, bytes))
        abort();
    matchTimeToStamp(progress);
    const QString timeLeft = store.timeLeftText();
    const QString level = store.levelReachedText();
    if (timeLeft.isEmpty() || level.isEmpty())
        abort();
    volatile int seconds = store.secondsLeft();
    volatile int reached = store.levelReachedRounded();
    volatile double gate = store.levelReached();
    (void)seconds;
    (void)reached;
    (void)gate;
    const bool passed = store.checkStamp();
    if (passed != store.exists())
        abort(); // a failed check deletes the file, a passed one keeps it
    if (!passed && store.timeLeftText() != codec::kDecryptError)
        abort();

    // Best-time file.
    if (!writeBytes(speedPath, bytes))
        abort();
    matchTimeToStamp(speedPath);
    const BestTimes::Times times = bestTimes.read();
    const QString &last = times.last;
    const QString &best = times.best;
    if (bestTimes.best() != best)
        abort();
    QString lastLabel = speed::undeterminedText();
    QString bestLabel = speed::undeterminedText();
    if (speed::speedTimeLabel(last, &lastLabel) && !lastLabel.endsWith(QStringLiteral(" sec.")))
        abort();
    speed::speedTimeLabel(best, &bestLabel);
    speed::undeterminedIfEmptyTime(lastLabel);
    speed::undeterminedIfEmptyTime(bestLabel);
    speed::isSpeedRecord(last, best);
    bestTimes.checkStamp();

    QFile::remove(progress);
    QFile::remove(speedPath);
    return 0;
}
