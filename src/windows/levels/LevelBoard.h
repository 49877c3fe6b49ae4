#pragma once
// A level board: one of the five boards of the level mode, sharing one
// countdown that the progress file carries from board to board and from one
// run of the program to the next.

#include "windows/levels/Board.h"

class LevelBoard : public Board {
    Q_OBJECT
public:
    // Creates level board N (1..5) and runs its Load.
    LevelBoard(FrmMain &menu, int number, QWidget *owner);

public slots:
    void tickClock() override;
    void checkComplete() override;

protected:
    void onUnload() override;
    void imagBackClick() override;
    void imgNextClick() override;
    void imgBackClick() override;

private:
    void Load();
};
