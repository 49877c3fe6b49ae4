#pragma once
// A borderless, maximised game window run modally (boards and the speed start
// screen): the game window's picture and screen over a dialog. Every opening
// is modal.

#include "ui/GameWindow.h"

#include <QColor>
#include <QDialog>

class PictureWindow : public GameWindow<QDialog> {
    Q_OBJECT
public:
    PictureWindow(QWidget *owner, const QColor &backColour);

    // Covers the whole screen and runs modally; returns when closed.
    int execMaximized();

protected:
    void keyPressEvent(QKeyEvent *) override;
    void hideEvent(QHideEvent *) override;
};
