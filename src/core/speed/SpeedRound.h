#pragma once

#include "core/boards/BoardRound.h"
#include "core/speed/SpeedFile.h"

// A speed board's round: one 100-second clock handed from board to board.
class SpeedRound : public BoardRound {
    Q_OBJECT
public:
    SpeedRound(int number, BestTimes bestTimes, QObject *parent = nullptr);

    // What the caller sets before showing the board: the seconds left on the
    // run's clock and the time shown (the seconds used as the clock last
    // showed them).
    void setClock(int secondsLeft, const QString &shownTime);

public slots:
    // One second less, and the seconds used shown.
    void tick() override;
    // Solved: boards 1 to 4 hand over (the receiver plays the next board and
    // closes this one), board 5 ends the run and stores its time; then, if
    // the board is still open, the time test. A speed board stores nothing
    // at time-up.
    void checkComplete() override;

signals:
    void handOver(int secondsLeft, const QString &shownTime);
    void recordSet();

private:
    void endOfRun();

    BestTimes m_bestTimes;
};
