/*
 * Builds and runs one board of level mode: the constructor gives the base Board level mode, a grey
 * window back and the remaining-time caption, then takes the board picture and runs load, which
 * lays out the pictures and toolbar labels and loads the shared countdown. The back and next
 * handlers either close the board, open the next board from inside the handler, or on the last
 * board bring the menu back.
 */
#include "windows/levels/LevelBoard.h"

#include "ui/GameContext.h"
#include "ui/VbColour.h"

#include <QWidget>

namespace {

Board::Design levelDesign()
{
    Board::Design d;
    d.windowBack = QColor(0x80, 0x80, 0x80);
    d.picMainBack = vbColour(0x80000005);
    d.timeCaption = QStringLiteral(":زمان باقىمانده");
    return d;
}

} // namespace

LevelBoard::LevelBoard(GameContext &context, int number, QWidget *owner)
    : Board(context, boards::Mode::Level, number, owner, levelDesign())
{
    takeBoardPicture();
    load();
}

void LevelBoard::load()
{
    takeSharedBackground(context());
    takeToolbarPicture();
    centreBoxes();
    placeToolbarLabels();
    levelRound().loadCountdown();
    takePlayerBackground();
}

void LevelBoard::returnToMenuIfFinished()
{
    // Read before closeBoard, so the check sees the seconds left when the button was pressed; at
    // zero the board closes and the menu stays hidden.
    const bool timedOut = round().secondsLeft() == 0;
    closeBoard();
    if (!timedOut) {
        if (QWidget *home = context().home()) {
            home->show();
            home->raise();
        }
    }
}

void LevelBoard::onMessageBack()
{
    // Only the last board's message back can bring the menu back; earlier boards just close.
    if (round().isLastBoard())
        returnToMenuIfFinished();
    else
        closeBoard();
}

void LevelBoard::onMessageNext()
{
    closeBoard();
    // The next board opens from inside this handler and is played there; it
    // reads the time that closing this board has just stored.
    LevelBoard next(context(), number() + 1, nullptr);
    next.execMaximized();
}

void LevelBoard::onToolbarBack()
{
    if (round().isLastBoard() && round().differencesLeft() == 0)
        returnToMenuIfFinished();
    closeBoard();
}
