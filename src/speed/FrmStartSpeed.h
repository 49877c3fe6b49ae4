#pragma once
// The speed challenge's start screen.
#include "shell/PictureWindow.h"

class FrmStartSpeed : public PictureWindow {
    Q_OBJECT
public:
    FrmStartSpeed(FrmMain &menu, QWidget *owner);

    // Load steps; false when the best-time file's stamp did not match (the
    // file is deleted and the end of the program has been asked for).
    bool load();
    // Activation: after Load and after each run.
    void activate();
    // What the menu's speed button runs: load, show modally, activate; returns
    // when the screen has closed.
    static void open(FrmMain &menu);

private:
    FrmMain &m_menu;
};
