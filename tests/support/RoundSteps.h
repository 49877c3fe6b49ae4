#pragma once
// Steps that bring a board's round to a state the way play does.

#include "core/boards/BoardRound.h"

// Finds zones in play, in their stored order, until `left` differences are
// left (as far as the board's zones go).
inline void leaveDifferences(BoardRound &round, int left)
{
    for (int n : round.data().zonesInPlay()) {
        if (round.differencesLeft() <= left)
            return;
        if (!round.isFound(n))
            round.find(n);
    }
}
