#pragma once
// The red flash of a wrong click: a borderless pure red window over the whole
// screen that closes itself at the first tick of its 80 ms timer. While it
// shows, no other window takes input, but their timers keep running.

#include <QDialog>

class QTimer;

class FrmERR : public QDialog {
    Q_OBJECT
public:
    FrmERR();

    // Shows a fresh flash modally with no owner; returns when it has closed
    // itself.
    static void flash();

    // Timer1's handler: unloads the window.
    void endFlash();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    QTimer *m_timer1 = nullptr;
};
