/*
 * Scales pictures by the layout's factor and maps pixels between natural and shown size, taking
 * each pixel at its centre (+0.5) and flooring. At factor 0.5, shown 3 gives (3.5)/0.5 = 7, and
 * natural 7 gives 7.5×0.5 = 3.75, so 3.
 */
#include "ui/Layout.h"

#include <cmath>

QSize Layout::shownSize(QSize natural) const
{
    if (m_factor == 1.0)
        return natural;
    // Halves round away from zero: a width of 101 at 0.5 gives 51.
    return QSize(int(std::lround(natural.width() * m_factor)), int(std::lround(natural.height() * m_factor)));
}

QPixmap Layout::shownPicture(const QPixmap &picture) const
{
    if (picture.isNull() || m_factor == 1.0)
        return picture;
    // The logical size is scaled, so a high-density pixmap shrinks by its shown size, not its
    // device pixels.
    return picture.scaled(shownSize(picture.deviceIndependentSize().toSize()), Qt::IgnoreAspectRatio,
                          Qt::SmoothTransformation);
}

QPoint Layout::naturalPixel(QPoint shown) const
{
    return QPoint(int(std::floor((shown.x() + 0.5) / m_factor)),
                  int(std::floor((shown.y() + 0.5) / m_factor)));
}

QPoint Layout::shownPixel(QPoint natural) const
{
    return QPoint(int(std::floor((natural.x() + 0.5) * m_factor)),
                  int(std::floor((natural.y() + 0.5) * m_factor)));
}
