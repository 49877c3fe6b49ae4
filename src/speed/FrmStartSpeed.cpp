/*
 * The speed start screen shows a grey back; open makes it a local child of the menu, and a failed
 * load asks the platform to end the program.
 */
#include "speed/FrmStartSpeed.h"

#include "platform/Platform.h"
#include "shell/FrmMain.h"

FrmStartSpeed::FrmStartSpeed(FrmMain &menu, QWidget *owner)
    : PictureWindow(owner, QColor(0x80, 0x80, 0x80)), m_menu(menu)
{
}

bool FrmStartSpeed::load() { return true; }

void FrmStartSpeed::activate() {}

void FrmStartSpeed::open(FrmMain &menu)
{
    FrmStartSpeed screen(menu, &menu);
    if (!screen.load()) {
        platform::services().exit->endNow();
        return;
    }
    screen.execMaximized();
}
