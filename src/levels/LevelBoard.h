#pragma once
// Placeholder until the board design lands.
#include "shell/PictureWindow.h"

class LevelBoard : public PictureWindow {
    Q_OBJECT
public:
    LevelBoard(FrmMain &menu, int number, QWidget *owner);
    int number() const { return m_number; }

private:
    FrmMain &m_menu;
    int m_number;
};
