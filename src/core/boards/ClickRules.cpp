/*
 * Picks the control that a click at a point goes to by scanning in stored order, so the first hit
 * is the front-most.
 */
#include "core/boards/ClickRules.h"

namespace clickrules {

int resolve(const std::vector<Control> &storedOrder, QPoint p)
{
    for (std::size_t i = 0; i < storedOrder.size(); ++i) {
        const Control &c = storedOrder[i];
        if (c.takesClicks && c.visible && c.enabled && c.rect.contains(p))
            return int(i);
    }
    return kContainer;
}

int resolve(const std::vector<Control> &storedOrder, QPoint p, const QRect &clientArea)
{
    // A point on the border or beyond it returns kNothing before any control is tested.
    if (!clientArea.contains(p))
        return kNothing;
    return resolve(storedOrder, p);
}

} // namespace clickrules
