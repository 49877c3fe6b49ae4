#pragma once
// Placeholder until the board design lands.
#include "shell/PictureWindow.h"

class SpeedBoard : public PictureWindow {
    Q_OBJECT
public:
    // Creates speed board N; its Load runs here.
    SpeedBoard(FrmMain &menu, int number, QWidget *owner);
    int number() const { return m_number; }

    // What the caller sets between creating and showing the board.
    void setTimerTexts(const QString &lblTimer, const QString &lblTimer2);
    void startClock();

private:
    FrmMain &m_menu;
    int m_number;
};
