/*
 * A grey picture window holding the menu reference and board number.
 */
#include "levels/LevelBoard.h"

LevelBoard::LevelBoard(FrmMain &menu, int number, QWidget *owner)
    : PictureWindow(owner, QColor(0x80, 0x80, 0x80)), m_menu(menu), m_number(number)
{
}
