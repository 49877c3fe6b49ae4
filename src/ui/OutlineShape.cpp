#include "ui/OutlineShape.h"

#include <QPainter>

OutlineShape::OutlineShape(QWidget *parent, const Layout &layout, QRect twipsRect, QColor colour, Form form,
                           Border border, int borderWidthPixels)
    : QWidget(parent), TwipsControl(layout), m_colour(colour), m_form(form), m_border(border),
      m_width(borderWidthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setTwipsRect(twipsRect);
}

void OutlineShape::place()
{
    m_rect = gameLayout().pixels(twipsRect());
    // A solid border lies half outside the rectangle: leave room for it.
    const int margin = m_width;
    setGeometry(m_rect.adjusted(-margin, -margin, margin, margin));
}

void OutlineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_form == Form::Oval);
    const QRectF r(m_width, m_width, m_rect.width(), m_rect.height());
    // The pen is centred on the path: inside solid keeps the whole line
    // within the rectangle, solid centres it on the edge.
    const qreal inset = m_border == Border::InsideSolid ? m_width / 2.0 : 0.0;
    const QRectF path = r.adjusted(inset, inset, -inset, -inset);
    QPen pen(m_colour, m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (m_form == Form::Oval)
        p.drawEllipse(path);
    else
        p.drawRect(path);
}
