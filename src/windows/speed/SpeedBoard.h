#pragma once
// A speed board: one of the five boards of a speed run, played against one
// 100-second clock that each solved board hands to the next. It shows the
// level board's picture and zones and stores nothing but a finished run.

#include "core/speed/SpeedRound.h"
#include "windows/boards/Board.h"

class SpeedBoard : public Board {
    Q_OBJECT
public:
    // Creates speed board N; its Load runs here.
    SpeedBoard(GameContext &context, int number, QWidget *owner);

    // What the caller sets between creating and showing the board: the
    // run's clock, and the clock on.
    void setClock(int secondsLeft, const QString &shownTime);
    void startClock();

public slots:
    // The new-record blink of board 5: shown 800 ms, hidden 400 ms.
    void flashRecordTick();
    void flashRecord1Tick();

protected:
    void onUnload() override;
    void onMessageBack() override;
    void onMessageNext() override;
    void onToolbarBack() override;

private:
    void load();
    void buildRecordLabel();
    SpeedRound &speedRound() const { return static_cast<SpeedRound &>(round()); }
    // A solved board 1 to 4: the next board is created and played here, and
    // closing it closes this board too.
    void handOver(int secondsLeft, const QString &shownTime);
    void showRecord();

    GameLabel *m_lblRecored = nullptr;
    QTimer *m_timerFlashRecord = nullptr;
    QTimer *m_timerFlashRecord1 = nullptr;
};
