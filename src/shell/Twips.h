#pragma once
// Places and sizes of controls are kept in twips, 15 to the pixel, as the
// game's layout tables give them; widgets are placed at the nearest pixel.

#include <QPoint>
#include <QRect>
#include <QSize>
#include <cmath>

namespace twips {

constexpr int kPerPixel = 15;

// Nearest pixel, halves away from zero.
inline int toPixels(int t)
{
    return int(std::lround(double(t) / kPerPixel));
}
inline int fromPixels(int px) { return px * kPerPixel; }

inline QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QRect toPixels(const QRect &t) { return toPixels(t.x(), t.y(), t.width(), t.height()); }

// Left and Top that centre a control of the given size on the screen: each
// difference halved with the remainder dropped toward zero, so an odd
// difference loses its half twip and a control larger than the screen gets a
// negative place.
inline QPoint centerOnScreen(QSize controlTwips, QSize screenTwips)
{
    return QPoint((screenTwips.width() - controlTwips.width()) / 2,
                  (screenTwips.height() - controlTwips.height()) / 2);
}

} // namespace twips
