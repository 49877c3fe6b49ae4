#include "ui/FrmERR.h"

#include "platform/Platform.h"
#include "platform/Screen.h"
#include "ui/Fonts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

FrmERR::FrmERR(const platform::Screen &screen) : QDialog(nullptr, Qt::Tool | Qt::FramelessWindowHint)
{
    setObjectName(QStringLiteral("FrmERR"));
    setWindowTitle(platform::applicationTitle());
    setModal(true);
    setFont(gameFont());
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Covers the whole screen by its own geometry: a short-lived tool window
    // gains nothing from a window manager's maximised state.
    auto cover = [this, &screen] { setGeometry(QRect(QPoint(0, 0), screen.pixels())); };
    cover();
    connect(&screen, &platform::Screen::changed, this, cover);

    // The timer starts with the window, so each flash lasts one tick.
    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(80);
    connect(m_timer1, &QTimer::timeout, this, &FrmERR::endFlash);
    m_timer1->start();
}

void FrmERR::flash(const platform::Screen &screen)
{
    FrmERR window(screen);
    window.exec();
}

void FrmERR::endFlash()
{
    m_timer1->stop();
    accept();
}

void FrmERR::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.fillRect(rect(), QColor(0xFF, 0x00, 0x00));
}

void FrmERR::keyPressEvent(QKeyEvent *e)
{
    // Only its own timer closes the flash.
    e->accept();
}
