#pragma once
// Which control of a container takes a click. Controls are listed in stored
// order: the one stored first lies in front. The front-most control under the
// point that is visible, enabled and takes clicks gets it; a disabled or
// hidden control lets the click through to what lies beneath; outline shapes
// never take clicks; when nothing takes it, the container itself does. A
// container with a border takes clicks only inside it: its children are
// clipped to that area, and the border itself is not part of the container's
// picture, so a click there reaches nothing.

#include <QPoint>
#include <QRect>

#include <vector>

namespace clickrules {

struct Control {
    QRect rect; // in the container's coordinates
    bool visible = true;
    bool enabled = true;
    bool takesClicks = true; // false for outline shapes
};

constexpr int kContainer = -1;
constexpr int kNothing = -2;

// Index of the control that takes a click at p, or kContainer.
int resolve(const std::vector<Control> &storedOrder, QPoint p);
// The same within a container whose inside (the area within its border) is
// clientArea: kNothing for a point outside it.
int resolve(const std::vector<Control> &storedOrder, QPoint p, const QRect &clientArea);

} // namespace clickrules
