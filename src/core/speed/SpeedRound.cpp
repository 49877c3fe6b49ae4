#include "core/speed/SpeedRound.h"

#include "core/shell/GameConstants.h"
#include "core/speed/SpeedFile.h"

SpeedRound::SpeedRound(int number, BestTimes bestTimes, QObject *parent)
    : BoardRound(boards::Mode::Speed, number, parent), m_bestTimes(std::move(bestTimes))
{
}

void SpeedRound::setClock(int seconds, const QString &shown)
{
    setSecondsLeft(seconds);
    setShownTime(shown);
}

void SpeedRound::tick()
{
    setSecondsLeft(secondsLeft() - 1);
    setShownTime(QString::number(game::SpeedRunSeconds - secondsLeft()));
}

void SpeedRound::checkComplete()
{
    if (differencesLeft() == 0) {
        if (!isLastBoard()) {
            stopSolved(Phase::HandedOver);
            // The next board is played inside this call; it closes this one.
            emit handOver(secondsLeft(), shownTime());
        } else {
            endOfRun();
        }
    }
    if (phase() == Phase::Closed)
        return; // handed over: the run went on and came back down
    if (secondsLeft() > 0)
        return;
    showTimeUp();
}

void SpeedRound::endOfRun()
{
    stopSolved(Phase::Finished);
    const QString oldBest = m_bestTimes.best();
    const QString time = QString::number(secondsLeft());
    const bool record = speed::isSpeedRecord(time, oldBest);
    // A failed write does not keep the record from showing.
    m_bestTimes.write(time, record ? time : oldBest);
    if (record)
        emit recordSet();
}
