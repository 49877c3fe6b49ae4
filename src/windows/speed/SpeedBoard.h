#pragma once
// A speed board: one of the five boards of a speed run, played against one
// 100-second clock that each solved board hands to the next. It shows the
// level board's picture and zones and stores nothing but a finished run.

#include "windows/levels/Board.h"

class SpeedBoard : public Board {
    Q_OBJECT
public:
    // Creates speed board N; its Load runs here.
    SpeedBoard(FrmMain &menu, int number, QWidget *owner);

    // What the caller sets between creating and showing the board.
    void setTimerTexts(const QString &lblTimer, const QString &lblTimer2);
    void startClock();

    QLabel *lblRecored() const { return m_lblRecored; } // board 5 only
    QTimer *timerFlashRecord() const { return m_timerFlashRecord; }
    QTimer *timerFlashRecord1() const { return m_timerFlashRecord1; }

public slots:
    void tickClock() override;
    void checkComplete() override;
    // The new-record blink of board 5: shown 800 ms, hidden 400 ms.
    void flashRecordTick();
    void flashRecord1Tick();

protected:
    void onUnload() override;
    void imagBackClick() override;
    void imgNextClick() override;
    void imgBackClick() override;

private:
    void Load();
    void handOver();
    void endOfRun();

    QTimer *m_timerFlashRecord = nullptr;
    QTimer *m_timerFlashRecord1 = nullptr;
};
