#include "windows/levels/LevelBoard.h"

#include "core/levels/Countdown.h"
#include "core/shell/Codec.h"
#include "ui/Controls.h"
#include "core/shell/Stores.h"
#include "windows/shell/FrmMain.h"
#include "core/shell/GameConstants.h"

#include <QLabel>
#include <QTimer>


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

LevelBoard::LevelBoard(FrmMain &menu, int number, QWidget *owner)
    : Board(menu, boards::Mode::Level, number, owner, levelDesign())
{
    picMain()->setPicture(QPixmap(data().pictureResource()));
    Load();
}

void LevelBoard::Load()
{
    applyBackgroundStep1(menu());
    takeToolbarPicture();
    centreBoxes();
    placeToolbarLabels();
    setTimerSeconds(gameProgress().secondsLeft());
    lblTimer2()->setText(CountdownText(lblTimer()->text()));
    applyBackgroundStep2();
}

void LevelBoard::tickClock()
{
    setTimerSeconds(timerSeconds() - 1);
    lblTimer2()->setText(CountdownText(lblTimer()->text()));
}

void LevelBoard::checkComplete()
{
    if (differencesLeft() == 0) {
        timerMain()->stop();
        picMain()->setEnabled(false);
        timerCheckComplete()->stop(); // this tick still runs to its end
        menu().PlayResSound(platform::Sound::End);
        showMessage(number() < 5 ? menu().picMsgOK() : menu().picMsgFinish());
        Progress progress = gameProgress();
        const int reached = progress.levelReachedRounded();
        if (reached < number())
            progress.write(timerSeconds(), QString::number(reached + 1));
    }
    if (LeadingNumber(lblTimer()->text()) > 0)
        return;
    // Time is up, also when the same tick found the board solved: the
    // progress starts again from level 1.
    showTimeUp();
    gameProgress().reset();
}

void LevelBoard::onUnload()
{
    if (timerSeconds() == 0)
        return; // timed out: the reset stays as written
    Progress progress = gameProgress();
    progress.write(timerSeconds(), progress.levelReachedText());
}

void LevelBoard::imagBackClick()
{
    const bool timedOut = timerSeconds() == 0;
    closeBoard();
    if (number() == 5 && !timedOut) {
        menu().show();
        menu().raise();
    }
}

void LevelBoard::imgNextClick()
{
    closeBoard();
    // The next board opens from inside this handler and is played there; it
    // reads the time that closing this board has just stored.
    LevelBoard next(menu(), number() + 1, nullptr);
    next.execMaximized();
}

void LevelBoard::imgBackClick()
{
    if (number() == 5 && differencesLeft() == 0)
        imagBackClick();
    closeBoard();
}
