#pragma once
// The controls of the menu's other windows that the tests look at, found by
// the names the game gives them.

#include "BoardControls.h"

#include "ui/FrmERR.h"
#include "windows/shell/FrmMain.h"
#include "windows/speed/FrmStartSpeed.h"

// The speed start screen's picture, and the player's panel on it.
inline PictureBox *picMain(const FrmStartSpeed &s) { return boardcontrols::named<PictureBox>(&s, "PicMain"); }
inline PictureBox *picUser(const FrmStartSpeed &s)
{
    return boardcontrols::named<PictureBox>(picMain(s), "PicUser");
}

// The red flash's one timer.
inline QTimer *timer1(const FrmERR &flash) { return boardcontrols::named<QTimer>(&flash, "Timer1"); }

// The menu's hidden version label, whose text names the data files.
inline QString menuVersion(const FrmMain &menu)
{
    const QLabel *label = boardcontrols::named<QLabel>(&menu, "lblVer");
    return label ? label->text() : QString();
}
