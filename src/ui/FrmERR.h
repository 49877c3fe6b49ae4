#pragma once
// The red flash of a wrong click: a borderless pure red window over the whole
// screen that closes itself at the first tick of its 80 ms timer. While it
// shows, no other window takes input, but their timers keep running. It
// covers the screen as it is now, and follows it should it change meanwhile.

#include <QDialog>

class QTimer;

namespace platform {
class Screen;
}

class FrmERR : public QDialog {
    Q_OBJECT
public:
    explicit FrmERR(const platform::Screen &screen);

    // Shows a fresh flash modally with no owner over the screen; returns when
    // it has closed itself.
    static void flash(const platform::Screen &screen);

    // Timer1's handler: unloads the window.
    void endFlash();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;

private:
    QTimer *m_timer1 = nullptr;
};
