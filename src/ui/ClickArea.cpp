#include "ui/ClickArea.h"

#include "core/shell/Twips.h"
#include "ui/ShownPicture.h"

#include <QPainter>

ClickArea::ClickArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::setTwipsGeometry(int left, int top, int width, int height)
{
    setGeometry(twips::toPixels(left, top, width, height));
}

void ClickArea::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_shown = shownPicture(picture);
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

void ClickArea::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_shown);
}
