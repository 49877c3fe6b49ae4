#include "core/levels/LevelRound.h"

#include "core/levels/Countdown.h"

LevelRound::LevelRound(int number, Progress progress, QObject *parent)
    : BoardRound(boards::Mode::Level, number, parent), m_progress(std::move(progress))
{
}

void LevelRound::showCountdown() { setShownTime(CountdownText(secondsLeft())); }

void LevelRound::loadCountdown()
{
    setSecondsLeft(m_progress.secondsLeft());
    showCountdown();
}

void LevelRound::tick()
{
    setSecondsLeft(secondsLeft() - 1);
    showCountdown();
}

void LevelRound::checkComplete()
{
    if (differencesLeft() == 0) {
        stopSolved(isLastBoard() ? Phase::Finished : Phase::Solved);
        const int reached = m_progress.levelReachedRounded();
        if (reached < number())
            m_progress.write(secondsLeft(), QString::number(reached + 1));
    }
    if (secondsLeft() > 0)
        return;
    // Time is up, also when the same tick found the board solved: the
    // progress starts again from level 1.
    showTimeUp();
    m_progress.reset();
}

void LevelRound::onClose()
{
    if (secondsLeft() == 0)
        return; // timed out: the reset stays as written
    m_progress.write(secondsLeft(), m_progress.levelReachedText());
}
