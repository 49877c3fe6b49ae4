#pragma once
// Which control of a container takes a click. Controls are listed in stored
// order: the one stored first lies in front. The front-most control under the
// point that is visible, enabled and takes clicks gets it; a disabled or
// hidden control lets the click through to what lies beneath; outline shapes
// never take clicks; when nothing takes it, the container itself does.

#include <QPoint>
#include <QRect>
#include <vector>

namespace clickrules {

struct Control {
    QRect rect;               // in the container's coordinates
    bool visible = true;
    bool enabled = true;
    bool takesClicks = true;  // false for outline shapes
};

constexpr int kContainer = -1;

// Index of the control that takes a click at p, or kContainer.
int resolve(const std::vector<Control> &storedOrder, QPoint p);

} // namespace clickrules
