#pragma once
// Places and sizes of controls are kept in twips, 15 to the pixel, as the
// game's layout tables give them; widgets are placed at the nearest pixel.
//
// A window that does not fit the screen is drawn smaller by one factor
// (scale()): every place and size in twips, every picture of a control and
// every font of that window shrink alike, so the window fits and each click
// still lands on the control drawn under it. The factor in force is the
// boards' (the largest layout) unless a window that needs less sets its own
// with a ScaleScope while it builds or places its controls; a window that
// fits at natural size keeps the factor 1, where a twip is a fifteenth of a
// pixel exactly.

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

namespace detail {
inline double g_scale = 1.0;
}

// Pixels per fifteen twips: 1 unless the screen is smaller than the layout.
inline double scale() { return detail::g_scale; }
// Set once at start, before any window is built: the boards' factor.
inline void setScale(double factor) { detail::g_scale = factor > 0 ? factor : 1.0; }

// Puts a window's own factor in force for the code inside it and the one
// before back at its end. Windows nest strictly (each opens modally inside a
// handler of the one below), so the scopes do too.
class ScaleScope {
public:
    explicit ScaleScope(double factor) : m_before(detail::g_scale) { setScale(factor); }
    ~ScaleScope() { detail::g_scale = m_before; }
    ScaleScope(const ScaleScope &) = delete;
    ScaleScope &operator=(const ScaleScope &) = delete;

private:
    double m_before;
};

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
inline int pixelsAt(int t, double factor)
{
    return int(std::lround(double(t) * factor / kPerPixel));
}
// The same at the layout's factor, for the windows.
inline int toPixels(int t) { return pixelsAt(t, scale()); }
// The same at the factor 1: the picture's own pixels, for the rules, which
// know no screen.
inline QRect naturalPixels(const QRect &t)
{
    return QRect(pixelsAt(t.x(), 1.0), pixelsAt(t.y(), 1.0), pixelsAt(t.width(), 1.0),
                 pixelsAt(t.height(), 1.0));
}
inline int fromPixels(int px)
{
    if (scale() == 1.0)
        return px * kPerPixel;
    return int(std::lround(double(px) * kPerPixel / scale()));
}
// A picture's size as a control shows it.
inline QSize scaledSize(QSize pixels)
{
    if (scale() == 1.0)
        return pixels;
    return QSize(int(std::lround(pixels.width() * scale())),
                 int(std::lround(pixels.height() * scale())));
}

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
