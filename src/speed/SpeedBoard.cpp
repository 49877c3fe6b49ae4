/*
 * A picture window on an orange back that keeps the menu and its board number.
 */
#include "speed/SpeedBoard.h"

SpeedBoard::SpeedBoard(FrmMain &menu, int number, QWidget *owner)
    : PictureWindow(owner, QColor(0xFF, 0x80, 0x00)), m_menu(menu), m_number(number)
{
}
void SpeedBoard::setTimerTexts(const QString &, const QString &) {}
void SpeedBoard::startClock() {}
