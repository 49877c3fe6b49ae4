#pragma once
// Places and sizes of controls are kept in twips, 15 to the pixel, as the
// game's layout tables give them; widgets are placed at the nearest pixel.
//
// A window that does not fit the screen is drawn smaller by one factor: every
// place and size in twips, every picture of a control and every font of that
// window shrink alike. Which factor a window is drawn at is the window's own
// (its Layout, in the ui layer); here is only the arithmetic, at a factor
// given, and at the factor 1, where a twip is a fifteenth of a pixel exactly
// and the rules, which know no screen, measure the picture.

#include <QPoint>
#include <QRect>
#include <QSize>

#include <algorithm>
#include <cmath>

namespace twips {

constexpr int kPerPixel = 15;

// The smallest screen, in pixels, on which the layout shows whole at the
// factor 1: a board's picture in its frame, clear of the toolbar. The menu
// (850 x 300) and every other window need less.
constexpr int kLayoutWidth = 1003;
constexpr int kLayoutHeight = 694;

// The factor that fits the layout on a screen of the given size (the part of
// the primary screen that windows may use, in the desktop's own pixels):
// 1 where it fits (or either size is unknown), else the largest hundredth
// that does.
inline double fitScale(QSize available, QSize needed = QSize(kLayoutWidth, kLayoutHeight))
{
    if (available.width() <= 0 || available.height() <= 0 || needed.width() <= 0 || needed.height() <= 0)
        return 1.0;
    const double fit = std::min(double(available.width()) / needed.width(),
                                double(available.height()) / needed.height());
    if (fit >= 1.0)
        return 1.0;
    return std::max(0.1, std::floor(fit * 100.0) / 100.0);
}

// Nearest pixel at a given factor, halves away from zero.
inline int pixelsAt(int t, double factor) { return int(std::lround(double(t) * factor / kPerPixel)); }
// Twips of a length in pixels at a given factor.
inline int twipsAt(int px, double factor) { return int(std::lround(double(px) * kPerPixel / factor)); }

// Pixels at the factor 1: the picture's own pixels and the layout tables'
// natural sizes.
inline int toPixels(int t) { return pixelsAt(t, 1.0); }
inline QRect toPixels(int left, int top, int width, int height)
{
    return QRect(toPixels(left), toPixels(top), toPixels(width), toPixels(height));
}
inline QRect toPixels(const QRect &t) { return toPixels(t.x(), t.y(), t.width(), t.height()); }
// The same, for the rules.
inline QRect naturalPixels(const QRect &t) { return toPixels(t); }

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
