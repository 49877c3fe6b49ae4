#include "windows/shell/EndOfSession.h"

#include "platform/Platform.h"
#include "windows/boards/Board.h"

#include <QApplication>

#include <algorithm>
#include <vector>

namespace {

// How many windows own this one: a speed board lies one deeper than the
// board that handed over to it.
int ownerDepth(const QWidget *w)
{
    int depth = 0;
    for (const QWidget *p = w->parentWidget(); p; p = p->parentWidget())
        ++depth;
    return depth;
}

} // namespace

int closeOpenBoards()
{
    std::vector<Board *> open;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *board = qobject_cast<Board *>(w); board && !board->isClosed())
            open.push_back(board);
    // The chain unwinds from its top, as the boards would close one after
    // another on their own.
    std::stable_sort(open.begin(), open.end(),
                     [](const Board *a, const Board *b) { return ownerDepth(a) > ownerDepth(b); });
    for (Board *board : open)
        board->close(); // the back arrow's close: the round's close handler runs once
    return int(open.size());
}

void endForSessionEnd(platform::ProgramExit *exit)
{
    closeOpenBoards();
    if (exit)
        exit->endNow();
}
