#pragma once
// Steps that bring a board's round to a state the way play does.

#include "core/boards/BoardRound.h"
#include "core/shell/Twips.h"

#include <vector>

// The zones a click can find, in stored order.
inline std::vector<int> zonesInPlay(const boards::BoardTable &data)
{
    std::vector<int> out;
    for (const boards::Zone &z : data.zones)
        if (z.inPlay())
            out.push_back(z.number);
    return out;
}

// The pixel of the picture at the centre of a zone's hot-spot.
inline QPoint zoneCentre(const boards::BoardTable &data, int n)
{
    for (const boards::Zone &z : data.zones)
        if (z.number == n)
            return twips::naturalPixels(z.hotSpot).center();
    qFatal("no zone %d", n);
    return {};
}

// Finds zones in play, in their stored order, until `left` differences are
// left (as far as the board's zones go). A zone already found would be a
// wrong click: it is passed over.
inline void leaveDifferences(BoardRound &round, int left)
{
    for (int n : zonesInPlay(round.data())) {
        if (round.differencesLeft() <= left)
            return;
        const QPoint p = zoneCentre(round.data(), n);
        if (round.classify(p, p).outcome == BoardRound::Outcome::Find)
            round.click(p, p);
    }
}
