#pragma once
// How one window draws the game's layout on its screen: the factor that
// scales twips to pixels (1 unless the window does not fit its screen) and
// what follows from it for the controls the window builds: their places and
// sizes, the size their pictures are shown at, the size of their fonts. A
// value: each window computes its own from its screen, hands it to the
// controls it builds, and computes it again when the screen changes.

#include "core/shell/Twips.h"

#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

class Layout {
public:
    // The factor 1: a twip is a fifteenth of a pixel, a picture shows at its
    // own size, a font at its design size.
    Layout() = default;
    explicit Layout(double factor) : m_factor(factor > 0 ? factor : 1.0) {}

    // A window whose content has the given natural size in pixels, on a
    // screen of the given size: the factor 1 where it fits (or either size
    // is unknown), else only as much smaller as it must be to fit.
    static Layout fitting(QSize screen, QSize natural) { return Layout(twips::fitScale(screen, natural)); }
    // The boards', the largest layout: a board's picture in its frame, clear
    // of the toolbar, on the part of the screen that windows may use.
    static Layout forBoards(QSize available)
    {
        return fitting(available, QSize(twips::kLayoutWidth, twips::kLayoutHeight));
    }

    double factor() const { return m_factor; }

    // Nearest pixel of a length in twips, halves away from zero.
    int pixels(int t) const { return twips::pixelsAt(t, m_factor); }
    QPoint pixels(QPoint t) const { return QPoint(pixels(t.x()), pixels(t.y())); }
    QSize pixels(QSize t) const { return QSize(pixels(t.width()), pixels(t.height())); }
    QRect pixels(const QRect &t) const { return QRect(pixels(t.topLeft()), pixels(t.size())); }
    // Twips of a length in pixels.
    int twips(int px) const { return twips::twipsAt(px, m_factor); }
    QSize twips(QSize px) const { return QSize(twips(px.width()), twips(px.height())); }

    // A picture's size as a control shows it, and the picture so: the same
    // pixels at the factor 1, otherwise a copy shrunk once.
    QSize shownSize(QSize natural) const;
    QPixmap shownPicture(const QPixmap &picture) const;
    // The pixel of a picture at its natural size that a shown pixel stands
    // for (the one under its centre), and back.
    QPoint naturalPixel(QPoint shown) const;
    QPoint shownPixel(QPoint natural) const;

    // A font's point size, and a font at its design size, as drawn.
    qreal pointSize(qreal designPoints) const { return designPoints * m_factor; }
    QFont font(QFont design) const
    {
        design.setPointSizeF(pointSize(design.pointSizeF()));
        return design;
    }

    bool operator==(const Layout &other) const { return m_factor == other.m_factor; }
    bool operator!=(const Layout &other) const { return !(*this == other); }

private:
    double m_factor = 1.0;
};
