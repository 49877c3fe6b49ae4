/*
 * Maps a board's zones from picture twips onto scene pixels, and sends each board number to its
 * scene; any number other than one to five gets a grey vertical gradient.
 */
#include "Scenes.h"

#include "Draw.h"

#include "core/shell/Twips.h"

namespace scene {

QRectF Canvas::zone(int number) const
{
    // The first zone with the number wins. An unknown number falls through to an empty rectangle.
    for (const auto &z : board.zones)
        if (z.number == number)
            return QRectF(twips::toPixels(z.hotSpot).translated(-boards::kChangedHalfStart, 0));
    return QRectF();
}

QRectF Canvas::area(int number) const
{
    for (const auto &z : board.zones)
        if (z.number == number)
            return QRectF(twips::toPixels(z.hotSpot)
                              .intersected(twips::toPixels(z.outline))
                              .translated(-boards::kChangedHalfStart, 0));
    return QRectF();
}

namespace {

// A grey stand-in for a board that has no scene of its own.
void notYet(Canvas &c)
{
    fillVertical(c.p, QRectF(0, 0, kWidth, kHeight), QColor(120, 120, 140), QColor(60, 60, 70));
}

} // namespace

void drawScene(Canvas &c)
{
    switch (c.board.number) {
    case 1: harbour(c); break;
    case 2: persianGarden(c); break;
    case 3: nightCity(c); break;
    case 4: kitchen(c); break;
    case 5: reef(c); break;
    default: notYet(c); break;
    }
}

} // namespace scene
