#pragma once

#include "core/boards/BoardRound.h"
#include "core/shell/Stores.h"

// A level board's round: one countdown shared by the five boards, carried in
// the progress file.
class LevelRound : public BoardRound {
    Q_OBJECT
public:
    LevelRound(int number, Progress progress, QObject *parent = nullptr);

    // The countdown from the stored TimeLeft, and its first display.
    void loadCountdown();

public slots:
    // One second less, and its CountdownText shown.
    void tick() override;
    // Solved: the solved or finished message, and on the first solve the
    // level reached one higher; then, in the same tick, time-up wins and
    // resets the progress.
    void checkComplete() override;

protected:
    // Stores the seconds left with the level reached as read, unless the time
    // ran out.
    void onClose() override;

private:
    void showCountdown();

    Progress m_progress;
};
