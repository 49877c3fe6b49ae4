#pragma once
// A level board: one of the five boards of the level mode, sharing one
// countdown that the progress file carries from board to board and from one
// run of the program to the next.

#include "core/levels/LevelRound.h"
#include "windows/boards/Board.h"

class LevelBoard : public Board {
    Q_OBJECT
public:
    // Creates level board N (1..5) and runs its Load.
    LevelBoard(GameContext &context, int number, QWidget *owner);

protected:
    void onMessageBack() override;
    void onMessageNext() override;
    void onToolbarBack() override;

private:
    void load();
    LevelRound &levelRound() const { return static_cast<LevelRound &>(round()); }
    // The last board's end button: closes the board and, when it was solved,
    // brings the menu back.
    void returnToMenuIfFinished();
};
