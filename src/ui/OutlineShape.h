#pragma once

#include <QColor>
#include <QRect>
#include <QWidget>

// An unfilled outline: 2-pixel border drawn inside its rectangle (inside
// solid) or centred on its edge (solid), as a rectangle or an oval.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    enum class Form { Rectangle, Oval };
    enum class Border { InsideSolid, Solid };

    OutlineShape(QWidget *parent, QRect twipsRect, QColor colour, Form form, Border border,
                 int borderWidthPixels = 2);

    QColor colour() const { return m_colour; }
    Form form() const { return m_form; }
    Border border() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRect m_rect;
    QColor m_colour;
    Form m_form;
    Border m_border;
    int m_width;
};
