#include "ui/ClickArea.h"

#include <QPainter>

ClickArea::ClickArea(const Layout &layout, QWidget *parent) : QWidget(parent), TwipsControl(layout)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::place() { setGeometry(pixelRect()); }

void ClickArea::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_shown = QPixmap();
    update();
}

void ClickArea::setHandPointer(bool onMove, bool onPress)
{
    m_handOnMove = onMove;
    m_handOnPress = onPress;
}

void ClickArea::click()
{
    if (m_onClick)
        m_onClick();
}

// The picture covers the whole area at any factor. A picture laid over
// another that is shrunk on its own (a lock over the menu artwork) could
// otherwise leave a pixel of what lies beneath showing beside it, from a
// rounded place or size or the smoothed edge: a picture shown smaller
// stretches over every pixel its natural rectangle touches.
void ClickArea::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull())
        return;
    if (m_shown.size() != size())
        m_shown = m_picture.size() == size()
                      ? m_picture
                      : m_picture.scaled(size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPainter p(this);
    p.drawPixmap(0, 0, m_shown);
}
