// Board 4: a country kitchen with its table laid with fruit and bread.

#include "Draw.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

// Draws a lidded jar filling r: the body takes the lower 78% starting 22% down, the lid takes the
// top 24% so the two overlap by 2% with no gap, and a pale label band covers 50% to 75% of the
// height. For r 20 tall the body starts 4.4 below the top and the lid ends at 4.8. The body
// gradient runs left to right with its highlight at 30% of the width. The pen is left off and the
// brush is left on the label colour.
void jar(QPainter &p, const QRectF &r, const QColor &content, const QColor &lid)
{
    p.setPen(Qt::NoPen);
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, lighter(content, 0.2));
    g.setColorAt(0.3, lighter(content, 0.45));
    g.setColorAt(1, darker(content, 0.3));
    p.setBrush(g);
    p.drawRoundedRect(QRectF(r.left(), r.top() + r.height() * 0.22, r.width(), r.height() * 0.78), 2, 2);
    p.setBrush(lid);
    p.drawRect(QRectF(r.left() + 1, r.top(), r.width() - 2, r.height() * 0.24));
    p.setBrush(QColor(245, 235, 210));
    p.drawRect(QRectF(r.left() + 1.5, r.top() + r.height() * 0.5, r.width() - 3, r.height() * 0.25));
}

// Draws a crescent between the tips a and b from two quadratic curves that share both ends. Their
// control points sit at the chord's midpoint, pushed along the unit normal by bend+thick and by
// bend-thick. A quadratic curve reaches only half its control offset, so with bend 6 and thick 6
// the outer edge bulges 6 from the chord and the inner edge's control is the midpoint itself,
// which makes that edge straight.
void banana(QPainter &p, QPointF a, QPointF b, double bend, double thick, const QColor &colour)
{
    QPointF mid = (a + b) / 2;
    QPointF dir = b - a;
    // Turning the chord a quarter turn gives (-dy, dx); with y growing down the screen, a chord
    // pointing right gets a normal pointing down, so a positive bend bows below the chord.
    QPointF normal(-dir.y(), dir.x());
    normal /= std::hypot(normal.x(), normal.y());
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(mid + normal * (bend + thick), b);
    path.quadTo(mid + normal * (bend - thick), a);
    // The gradient runs from the outer control point to the inner one, so the light end falls on
    // the convex side.
    QLinearGradient g(mid + normal * (bend + thick), mid + normal * (bend - thick));
    g.setColorAt(0, lighter(colour, 0.3));
    g.setColorAt(1, darker(colour, 0.25));
    p.setPen(QPen(darker(colour, 0.5), 0.6));
    p.setBrush(g);
    p.drawPath(path);
    // Dark dots cap both tips after the outlined body, a slightly larger one at a; the pen is left
    // off afterwards.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 30));
    p.drawEllipse(a, 1.2, 1.2);
    p.drawEllipse(b, 1.0, 1.0);
}

// Traces a pear of total height h, stem included, from its bottom point: a cubic curve swells the
// left side out to h*0.55, two quadratic curves round the top at 0.92h above the bottom, and a
// mirrored cubic brings the right side back to the bottom. For h 20 the body tops out 18.4 above
// the bottom and the stem ends 20 above it, leaning 1.2 to the right.
void pear(QPainter &p, QPointF bottom, double h, const QColor &colour)
{
    QPainterPath path;
    path.moveTo(bottom);
    path.cubicTo(bottom + QPointF(-h * 0.55, 0), bottom + QPointF(-h * 0.45, -h * 0.55),
                 bottom + QPointF(-h * 0.15, -h * 0.72));
    path.quadTo(bottom + QPointF(-h * 0.12, -h * 0.92), bottom + QPointF(0, -h * 0.92));
    path.quadTo(bottom + QPointF(h * 0.12, -h * 0.92), bottom + QPointF(h * 0.15, -h * 0.72));
    path.cubicTo(bottom + QPointF(h * 0.45, -h * 0.55), bottom + QPointF(h * 0.55, 0), bottom);
    // The radial gradient is centred up and to the left of the body's middle, with radius 0.6h, so
    // the highlight sits on the upper left.
    QRadialGradient g(bottom + QPointF(-h * 0.15, -h * 0.45), h * 0.6);
    g.setColorAt(0, lighter(colour, 0.45));
    g.setColorAt(0.6, colour);
    g.setColorAt(1, darker(colour, 0.3));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(QColor(90, 60, 30), 1.2));
    p.drawLine(bottom + QPointF(0, -h * 0.9), bottom + QPointF(h * 0.06, -h));
    p.setPen(Qt::NoPen);
}

void apple(QPainter &p, QPointF c, double r, const QColor &colour)
{
    shadedEllipse(p, QRectF(c.x() - r, c.y() - r * 0.92, r * 2, r * 1.84), colour, 0.4);
    p.setPen(QPen(QColor(90, 60, 30), 1.1));
    p.drawLine(c + QPointF(0, -r * 0.75), c + QPointF(r * 0.12, -r * 1.02));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 50));
    p.drawEllipse(c + QPointF(r * 0.35, -r * 0.98), r * 0.3, r * 0.14);
}

// The tiled wall and the window, with the potted herb on its sill (zone 10).
void wallAndWindow(Canvas &c)
{
    // Painted first, so everything the later steps draw lies over the wall; the tiled panel runs
    // down to y 240, and the table drawn later covers it from 236 downward.
    QPainter &p = c.p;
    // Wall and tiles.
    fillVertical(p, QRectF(0, 0, kWidth, 240), QColor(245, 230, 200), QColor(230, 210, 175));
    // The white tile panel is laid over the lower 80 pixels of the wall gradient, then ruled into
    // 14 pixel squares.
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(QRectF(0, 160, kWidth, 80));
    p.setPen(QPen(QColor(200, 195, 185), 0.8));
    for (double y = 160; y < 240; y += 14)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    for (double x = 0; x < kWidth; x += 14)
        p.drawLine(QPointF(x, 160), QPointF(x, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 170));
    // Starting at x 7 and y 167 puts each dot in the middle of a tile; the 56 and 28 steps mark
    // every fourth tile across and every second tile down.
    for (double x = 7; x < kWidth; x += 56)
        for (double y = 167; y < 240; y += 28)
            p.drawEllipse(QPointF(x, y), 2.5, 2.5);

    // The window with its garden view.
    {
        // The pane spans x 180 to 330 and y 25 to 225; the cloud is drawn before the clip is set,
        // while the hills, trees and house are clipped to the pane.
        QRectF win(180, 25, 150, 200);
        fillVertical(p, win, QColor(120, 180, 235), QColor(210, 235, 245));
        cloud(p, QPointF(230, 60), 50);
        // save and the clip keep the landscape inside the pane; restore at the end of it lifts the
        // clip before the bars, frame and curtains, which reach outside the pane.
        p.save();
        p.setClipRect(win);
        QPainterPath hills;
        hills.moveTo(win.left(), 150);
        hills.quadTo(230, 120, 280, 145);
        hills.quadTo(310, 160, win.right(), 140);
        hills.lineTo(win.right(), win.bottom());
        hills.lineTo(win.left(), win.bottom());
        p.setBrush(QColor(120, 175, 90));
        p.drawPath(hills);
        roundTree(p, QPointF(300, 130), 16, QColor(70, 140, 60), 20);
        roundTree(p, QPointF(205, 150), 12, QColor(90, 150, 60), 14);
        p.setBrush(QColor(200, 80, 60));
        p.drawRect(QRectF(240, 150, 18, 12));
        QPolygonF hr;
        hr << QPointF(237, 151) << QPointF(261, 151) << QPointF(249, 141);
        p.drawPolygon(hr);
        p.restore();
        p.setBrush(QColor(250, 250, 245));
        p.drawRect(QRectF(win.center().x() - 3, win.top(), 6, win.height()));
        p.drawRect(QRectF(win.left(), 110, win.width(), 5));
        // A 7 pixel pen is centred on the pane's edge, so the frame covers 3.5 pixels inside and
        // outside; NoBrush keeps the view unpainted over.
        p.setPen(QPen(QColor(240, 240, 235), 7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(win);
        p.setPen(Qt::NoPen);
        // curtains
        for (int side : {-1, 1}) {
            QPainterPath cu;
            // side -1 is the left curtain and 1 the right: each outer edge sits 14 outside the
            // pane and its top runs 26 toward the pane, so the left curtain's top spans 166 to 192
            // and overlaps the glass by 12, narrowing to 18 at the hem.
            const double x0 = side < 0 ? win.left() - 14 : win.right() + 14;
            cu.moveTo(x0, 14);
            cu.lineTo(x0 - side * 26, 14);
            cu.quadTo(x0 - side * 10, 100, x0 - side * 18, 215);
            cu.lineTo(x0, 215);
            cu.closeSubpath();
            // The gradient runs from the outer edge to the inner edge, so each curtain darkens
            // toward the window.
            QLinearGradient cg(x0, 0, x0 - side * 26, 0);
            cg.setColorAt(0, QColor(200, 60, 60));
            cg.setColorAt(1, QColor(160, 40, 45));
            p.setBrush(cg);
            p.drawPath(cu);
        }
        // The rod is drawn after the curtains so it covers their top pixel at y 14.
        p.setBrush(QColor(140, 100, 60));
        p.drawRect(QRectF(150, 10, 210, 5));
    }
    // The sill with its potted herb (zone 10): terracotta, blue on the changed half.
    {
        // The sill is built on zone 10's bottom: its top is half a pixel above it and it runs from
        // 172 to 338, 8 wider than the pane on each side.
        const QRectF z = c.zone(10);
        p.setBrush(QColor(235, 230, 220));
        p.drawRect(QRectF(172, z.bottom() - 0.5, 166, 6));
        p.setBrush(QColor(200, 195, 185));
        p.drawRect(QRectF(172, z.bottom() + 5.5, 166, 2));
        // Leaf offsets are taken from the zone's bottom centre; the leaves are drawn before the
        // pot so the pot's rim at 12 to 9 above the bottom hides their lower ends.
        for (const QPointF &leaf : {QPointF(-5, -14), QPointF(5, -14), QPointF(0, -18), QPointF(-8, -10),
                                    QPointF(8, -10), QPointF(-3, -21), QPointF(4, -20)}) {
            shadedEllipse(p, QRectF(z.center().x() + leaf.x() - 3.5, z.bottom() + leaf.y() - 2.5, 7, 5),
                          QColor(70, 150, 60), 0.3);
        }
        const QColor pot = c.changed ? QColor(50, 100, 190) : QColor(195, 100, 55);
        QPolygonF pp;
        // The pot is a trapezoid 18 wide at its top, 10 above the zone's bottom, and 14 wide at
        // its base, 1 above; the rim drawn next is 20 wide, from 12 to 9 above.
        pp << QPointF(z.center().x() - 9, z.bottom() - 10) << QPointF(z.center().x() + 9, z.bottom() - 10)
           << QPointF(z.center().x() + 7, z.bottom() - 1) << QPointF(z.center().x() - 7, z.bottom() - 1);
        QLinearGradient pg(z.center().x() - 9, 0, z.center().x() + 9, 0);
        pg.setColorAt(0, lighter(pot, 0.2));
        pg.setColorAt(1, darker(pot, 0.3));
        p.setBrush(pg);
        p.drawPolygon(pp);
        p.setBrush(darker(pot, 0.1));
        p.drawRect(QRectF(z.center().x() - 10, z.bottom() - 12, 20, 3));
        // a second pot beside it, the same on both halves
        const double ox = z.left() - 40;
        shadedEllipse(p, QRectF(ox - 7, z.bottom() - 22, 14, 14), QColor(80, 140, 60), 0.3);
        p.setBrush(QColor(240, 200, 60));
        p.drawEllipse(QPointF(ox - 2, z.bottom() - 19), 2, 2);
        p.drawEllipse(QPointF(ox + 3, z.bottom() - 16), 2, 2);
        p.setBrush(QColor(230, 230, 225));
        p.drawRect(QRectF(ox - 6, z.bottom() - 10, 12, 9.5));
    }
}

// The shelves, the wall clock (zone 4) and the utensils on their rail.
void shelvesClockAndRail(Canvas &c)
{
    // Both shelves are set at the bottoms of zones 12 and 8, so jars and cups sized from those
    // zones stand on the plank's top.
    QPainter &p = c.p;
    // Shelves on the left wall.
    {
        const QRectF z12 = c.zone(12), z8 = c.zone(8);
        for (double y : {z12.bottom(), z8.bottom()}) {
            p.setBrush(QColor(150, 100, 60));
            p.drawRect(QRectF(0, y, 140, 5));
            p.setBrush(QColor(110, 70, 40));
            p.drawRect(QRectF(0, y + 5, 140, 2));
            p.drawRect(QRectF(120, y + 5, 4, 12));
        }
        // spice jars: the middle one is gone on the changed half
        const double jw = 11;
        const QColor spice[] = {QColor(200, 80, 30), QColor(230, 180, 40), QColor(120, 140, 60)};
        for (int k = 0; k < 3; ++k) {
            if (k == 1 && c.changed)
                continue;
            // The jars are spread so the first starts 3 in from the zone's left and the last ends
            // 3 in from its right. For a zone 41 wide the step is (41-6-11)/2 = 12, giving jars at
            // 3, 15 and 27, the last ending at 38.
            const double jx = z12.left() + 3 + k * (z12.width() - 6 - jw) / 2;
            // Each jar starts 1.5 below the zone's top and ends on its bottom, which is the
            // shelf's top.
            jar(p, QRectF(jx, z12.top() + 1.5, jw, z12.height() - 1.5), spice[k], QColor(60, 60, 65));
        }
        // copper pot and a plant further along the shelf
        shadedEllipse(p, QRectF(58, z12.bottom() - 18, 30, 18), QColor(200, 110, 60), 0.4);
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(86, z12.bottom() - 14, 10, 2.5));
        jar(p, QRectF(100, z12.bottom() - 24, 14, 24), QColor(230, 220, 190), QColor(180, 60, 50));
        // cups and plates on the lower shelf: the cup (zone 8) turns red on the changed half
        // plates leaning against the wall behind a rail
        for (int k = 2; k >= 0; --k) {
            const QRectF plate(48 + k * 14, z8.bottom() - 24, 24, 24);
            // A translucent copy offset by 1.5 and 0.5 is the shadow; the blue ring is stroked 3
            // in from the rim and a flat centre 7 in.
            p.setBrush(QColor(0, 0, 0, 35));
            p.drawEllipse(plate.translated(1.5, 0.5));
            p.setBrush(QColor(245, 245, 240));
            p.drawEllipse(plate);
            p.setPen(QPen(QColor(60, 110, 170), 1.6));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(plate.adjusted(3, 3, -3, -3));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(225, 228, 230));
            p.drawEllipse(plate.adjusted(7, 7, -7, -7));
        }
        p.setBrush(QColor(110, 70, 40));
        p.drawRect(QRectF(44, z8.bottom() - 8, 56, 2));
        const QColor cup = c.changed ? QColor(210, 40, 40) : QColor(50, 110, 200);
        // The cup with its handle keeps a pixel clear of the hot-spot's sides.
        const QPointF cb(z8.center().x() - 1.4, z8.bottom() - 0.5);
        p.setPen(QPen(cup, 1.6));
        p.setBrush(Qt::NoBrush);
        // The handle is drawn before the body, so the body hides the inner half of the ring.
        p.drawEllipse(QPointF(cb.x() + 4.5, cb.y() - 7), 2, 3);
        p.setPen(Qt::NoPen);
        QLinearGradient cg(cb.x() - 5, 0, cb.x() + 5, 0);
        cg.setColorAt(0, lighter(cup, 0.3));
        cg.setColorAt(1, darker(cup, 0.3));
        p.setBrush(cg);
        QPainterPath cp;
        // The body's outline runs from the top edge 12 above cb down two quadratic curves to a
        // point at cb; the pale ellipse from 13 to 10.5 above is the cup's mouth.
        cp.moveTo(cb + QPointF(-4.5, -12));
        cp.lineTo(cb + QPointF(4.5, -12));
        cp.quadTo(cb + QPointF(4.5, -1), cb + QPointF(0, 0));
        cp.quadTo(cb + QPointF(-4.5, -1), cb + QPointF(-4.5, -12));
        p.drawPath(cp);
        p.setBrush(lighter(cup, 0.6));
        p.drawEllipse(QRectF(cb.x() - 4.5, cb.y() - 13, 9, 2.5));
        jar(p, QRectF(95, z8.bottom() - 20, 15, 20), QColor(240, 240, 230), QColor(100, 70, 40));
    }
    // Wall clock (zone 4): the hands show another time on the changed half.
    {
        // The clock hangs inside its outline, which is smaller than the hot-spot.
        const QRectF z = c.area(4);
        const QPointF cc = z.center();
        // The radius comes from the shorter side of the outline less 1; an outline 30 by 32 gives
        // r 14, a rim 2.5 wide and a face of radius 11.5.
        const double r = std::min(z.width(), z.height()) / 2 - 1;
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(cc + QPointF(1, 1.2), r, r);
        p.setBrush(QColor(120, 70, 35));
        p.drawEllipse(cc, r, r);
        p.setBrush(QColor(252, 248, 235));
        p.drawEllipse(cc, r - 2.5, r - 2.5);
        p.setPen(QPen(QColor(60, 50, 40), 1));
        for (int k = 0; k < 12; ++k) {
            // Angles are measured clockwise from twelve o'clock: x uses sin and y uses -cos, since
            // y grows down the screen. Each of the 12 ticks is 30 degrees apart and runs from
            // r-4.5 to r-3.
            double a = kPi * k / 6;
            p.drawLine(cc + QPointF(std::sin(a), -std::cos(a)) * (r - 4.5),
                       cc + QPointF(std::sin(a), -std::cos(a)) * (r - 3));
        }
        const double hour = c.changed ? 7.5 : 2.25, minute = c.changed ? 30 : 15;
        // An hour is 30 degrees and a minute 6. Unchanged, hour 2.25 gives 67.5 degrees and minute
        // 15 gives 90, pointing at three; changed, hour 7.5 gives 225 and minute 30 gives 180,
        // straight down.
        const double ha = kPi * hour / 6, ma = kPi * minute / 30;
        p.setPen(QPen(QColor(30, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
        // The hour hand is half the radius long and the minute hand 0.8 of it, with round caps;
        // the red dot covers where they join at the centre.
        p.drawLine(cc, cc + QPointF(std::sin(ha), -std::cos(ha)) * (r * 0.5));
        p.setPen(QPen(QColor(30, 30, 30), 1.8, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(cc, cc + QPointF(std::sin(ma), -std::cos(ma)) * (r * 0.8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(180, 40, 30));
        p.drawEllipse(cc, 1.4, 1.4);
    }
    // Utensils hanging from a rail.
    {
        p.setBrush(QColor(120, 120, 125));
        p.drawRect(QRectF(352, 55, 80, 3));
        for (int k = 0; k < 4; ++k) {
            // Four utensils hang on a 20 pixel step, at 362 to 422, each from a short hook under
            // the rail at y 55.
            const double ux = 362 + k * 20;
            p.setBrush(QColor(90, 90, 95));
            p.drawRect(QRectF(ux - 0.8, 58, 1.6, 5));
            p.setBrush(k % 2 ? QColor(150, 100, 60) : QColor(170, 170, 180));
            // Odd utensils get a wooden handle 6 longer (44 against 38); even ones end in a round
            // metal head centred at 104 that covers the handle's end, and odd ones in a rounded
            // paddle starting at 104.
            p.drawRoundedRect(QRectF(ux - 1.8, 62, 3.6, 38 + (k % 2) * 6), 1.5, 1.5);
            if (k == 0 || k == 2) {
                p.setBrush(QColor(185, 185, 195));
                p.drawEllipse(QPointF(ux, 104), 6, 5);
            } else {
                p.setBrush(QColor(170, 120, 70));
                p.drawRoundedRect(QRectF(ux - 4, 104, 8, 12), 2, 2);
            }
        }
        // a copper pan
        shadedEllipse(p, QRectF(400, 150, 36, 36), QColor(200, 110, 60), 0.4);
        // The pan's handle is drawn after the pan and reaches one pixel into it, from 118 to 151.
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(416, 118, 4, 33));
    }
}

// The table with its cloth, the bread (zone 7), the bananas (zone 13), the jug and the pear (zone 6).
void table(Canvas &c, Rng &rng)
{
    // Only this step draws from rng, so the wood streaks depend on the generator's state at the
    // call and on the order of the draws below.
    QPainter &p = c.p;
    // The table.
    const double tTop = 238;
    fillVertical(p, QRectF(0, tTop, kWidth, kHeight - tTop), QColor(170, 115, 65), QColor(120, 75, 40));
    p.setPen(QPen(QColor(95, 60, 30, 140), 1));
    // The gap between grain lines grows by 12% each step to suggest depth: lines fall at 248, 260,
    // 273.44, 288.49 and so on.
    for (double y = tTop + 10, step = 12; y < kHeight; y += step, step *= 1.12)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    // Each of the 50 streaks takes its y and x from rng, then its length between 15 and 50 and a
    // slant between -1 and 1.
    for (int i = 0; i < 50; ++i) {
        double y = rng.r(tTop + 4, kHeight), x = rng.r(0, kWidth);
        p.setPen(QPen(QColor(100, 65, 35, 90), 0.7));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(15, 50), y + rng.r(-1, 1)));
    }
    p.setPen(Qt::NoPen);
    // The dark strip from 236 to 239 is drawn over the grain and over the wall's last tiles,
    // marking the table's back edge.
    p.setBrush(QColor(90, 55, 30));
    p.drawRect(QRectF(0, tTop - 2, kWidth, 3));
    // Checked cloth.
    {
        QPolygonF cloth;
        // The cloth is a trapezoid 350 wide at y 290 and 410 wide at 470.
        cloth << QPointF(90, 290) << QPointF(440, 290) << QPointF(470, 470) << QPointF(60, 470);
        QPainterPath cp;
        cp.addPolygon(cloth);
        p.setBrush(QColor(250, 248, 240));
        p.drawPath(cp);
        p.save();
        // Clipping to the cloth keeps the stripes on it; the stripes are translucent, so where a
        // band across crosses a band down the colour builds up into the darker squares of a check.
        p.setClipPath(cp);
        p.setBrush(QColor(200, 40, 50, 110));
        for (double y = 290; y < 470; y += 12)
            p.drawRect(QRectF(0, y, kWidth, 6));
        for (double x = 0; x < kWidth; x += 14)
            p.drawRect(QRectF(x, 290, 7, 180));
        p.restore();
    }
    // Bread board with its loaf (zone 7), gone on the changed half.
    {
        const QRectF z = c.zone(7);
        p.setBrush(QColor(200, 150, 95));
        // The board always stands, reaching 12 left and 18 right of the zone with its top 6 above
        // the zone's bottom; only the loaf depends on the half.
        p.drawRoundedRect(QRectF(z.left() - 12, z.bottom() - 6, z.width() + 30, 9), 3, 3);
        p.setBrush(QColor(160, 110, 65));
        p.drawRect(QRectF(z.left() - 12, z.bottom() + 1, z.width() + 30, 2));
        if (!c.changed) {
            // The loaf is inset 1.5 at the sides and 2 at top and bottom; corner radii of half its
            // height round its ends fully.
            QRectF loaf(z.left() + 1.5, z.top() + 2, z.width() - 3, z.height() - 4);
            QRadialGradient g(loaf.center() + QPointF(-4, -5), loaf.width() * 0.6);
            g.setColorAt(0, QColor(240, 190, 110));
            g.setColorAt(0.6, QColor(205, 135, 60));
            g.setColorAt(1, QColor(150, 85, 35));
            p.setBrush(g);
            p.drawRoundedRect(loaf, loaf.height() * 0.5, loaf.height() * 0.5);
            p.setPen(QPen(QColor(250, 220, 160), 1.3));
            for (int k = 0; k < 3; ++k) {
                // Three slashes cross the top of the loaf at 30%, 50% and 70% of its width.
                double x = loaf.left() + loaf.width() * (0.3 + k * 0.2);
                p.drawLine(QPointF(x - 2, loaf.top() + 3), QPointF(x + 2, loaf.top() + 8));
            }
            p.setPen(Qt::NoPen);
        }
        // a slice in front, the same on both halves
        p.setBrush(QColor(245, 225, 180));
        p.drawRoundedRect(QRectF(z.right() + 4, z.bottom() - 10, 12, 9), 3, 3);
    }
    // Bananas (zone 13): yellow, green on the changed half.
    {
        const QRectF z = c.zone(13);
        const QColor b = c.changed ? QColor(120, 180, 50) : QColor(245, 210, 50);
        // The three bananas share left ends near the zone's left, 8 to 10 below its top, and fan
        // out to the right: high, middle, and down to 4 above the bottom.
        banana(p, QPointF(z.left() + 4, z.top() + 8), QPointF(z.right() - 3, z.top() + 4), 6, 6, b);
        banana(p, QPointF(z.left() + 4, z.top() + 9), QPointF(z.right() - 2, z.top() + 12), 6, 6, b);
        banana(p, QPointF(z.left() + 4, z.top() + 10), QPointF(z.right() - 5, z.bottom() - 4), 5, 5.5, b);
        // The stalk block is drawn last so it covers the joined left ends.
        p.setBrush(QColor(90, 70, 40));
        p.drawRoundedRect(QRectF(z.left() + 1.5, z.top() + 6.5, 5, 5), 1.5, 1.5);
    }
    // Jug and a plate of cheese on the cloth.
    {
        QPointF jb(275, 330);
        QPainterPath jug;
        // The outline flares from 9 to 12 left of the base line at the top, forming a lip on that
        // side; the right side rises straight.
        jug.moveTo(jb + QPointF(-12, 0));
        jug.quadTo(jb + QPointF(-16, -20), jb + QPointF(-9, -32));
        jug.lineTo(jb + QPointF(-12, -40));
        jug.lineTo(jb + QPointF(9, -40));
        jug.lineTo(jb + QPointF(9, -32));
        jug.quadTo(jb + QPointF(16, -20), jb + QPointF(12, 0));
        jug.closeSubpath();
        QLinearGradient jg(jb.x() - 14, 0, jb.x() + 14, 0);
        jg.setColorAt(0, QColor(250, 250, 250));
        jg.setColorAt(1, QColor(190, 200, 210));
        p.setBrush(jg);
        p.drawPath(jug);
        p.setBrush(QColor(40, 80, 170));
        p.drawRect(QRectF(jb.x() - 14, jb.y() - 18, 28, 3));
        p.setPen(QPen(QColor(220, 225, 230), 3));
        p.setBrush(Qt::NoBrush);
        // Qt arc angles are in sixteenths of a degree, counted anticlockwise from three o'clock:
        // starting at -90 and spanning 180 draws the right half of an ellipse from 8 to 20 right
        // of the jug's base point, the handle.
        p.drawArc(QRectF(jb.x() + 8, jb.y() - 32, 12, 20), -90 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(235, 235, 230));
        p.drawEllipse(QRectF(225, 425, 70, 24));
        p.setBrush(QColor(250, 215, 90));
        QPolygonF cheese;
        cheese << QPointF(238, 437) << QPointF(282, 429) << QPointF(282, 441) << QPointF(240, 445);
        p.drawPolygon(cheese);
        p.setBrush(QColor(225, 180, 60));
        p.drawEllipse(QPointF(255, 437), 2.5, 2);
        p.drawEllipse(QPointF(270, 436), 2, 1.6);
    }
    // Pear (zone 6) that is an apple on the changed half.
    {
        // It stands on the outline's bottom edge, a little above the hot-spot's.
        const QRectF z = c.zone(6), a = c.area(6);
        // The shadow is drawn first so the fruit lies on it; it sits at the outline's bottom edge.
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(QRectF(z.left() + 3, a.bottom() - 5, z.width() - 4, 4));
        if (c.changed)
            apple(p, QPointF(a.center().x(), a.bottom() - 12.5), 10, QColor(200, 30, 35));
        else
            pear(p, QPointF(a.center().x(), a.bottom() - 2), a.height() - 4, QColor(170, 200, 60));
    }
}

// The fruit bowl (zone 1), the juice (zone 9), the cherries (zone 3), the vase, the bottle (zone 0), the grapes (zone 11), the cheese board (zone 14) and the salt and pepper.
void tableFront(Canvas &c)
{
    // Each group is drawn over the table and cloth painted before it.
    QPainter &p = c.p;
    // Fruit bowl; the orange on top (zone 1) is a green apple on the changed half.
    {
        const QRectF z = c.zone(1);
        // The bowl's centre sits 20 right of zone 1's centre and 4 below its bottom; the fruits
        // drawn next are hidden by the bowl's front.
        const QPointF bc(z.center().x() + 20, z.bottom() + 4);
        apple(p, bc + QPointF(-32, -4), 10, QColor(200, 40, 40));
        shadedEllipse(p, QRectF(bc.x() + 8, bc.y() - 20, 22, 21), QColor(245, 145, 30), 0.45);
        apple(p, bc + QPointF(28, -6), 9, QColor(220, 190, 50));
        shadedEllipse(p, QRectF(bc.x() - 16, bc.y() - 14, 20, 19), QColor(245, 150, 35), 0.45);
        // Eight grapes on a 5 pixel grid of three columns form rows of 3, 3 and 2.
        for (int k = 0; k < 8; ++k) {
            shadedEllipse(p, QRectF(bc.x() - 2 + (k % 3) * 5, bc.y() - 22 + (k / 3) * 5, 6, 6),
                          QColor(110, 40, 110), 0.4);
        }
        QPainterPath bowl;
        bowl.moveTo(bc + QPointF(-55, 0));
        // The bowl's bottom reaches 36 below its rim line; the rim ellipse drawn after it, 110
        // wide and 6 tall, covers the straight top edge.
        bowl.quadTo(bc + QPointF(-50, 34), bc + QPointF(0, 36));
        bowl.quadTo(bc + QPointF(50, 34), bc + QPointF(55, 0));
        bowl.closeSubpath();
        QLinearGradient bg(bc.x() - 55, 0, bc.x() + 55, 0);
        bg.setColorAt(0, QColor(60, 110, 180));
        bg.setColorAt(0.35, QColor(120, 170, 230));
        bg.setColorAt(1, QColor(30, 60, 120));
        p.setBrush(bg);
        p.drawPath(bowl);
        p.setBrush(QColor(230, 235, 245));
        p.drawRect(QRectF(bc.x() - 50, bc.y() + 10, 100, 3));
        p.setBrush(QColor(40, 80, 150));
        p.drawEllipse(QRectF(bc.x() - 55, bc.y() - 3, 110, 6));
        // Both fruits keep clear of the outline's top edge, a pixel below the hot-spot's.
        const QRectF a = c.area(1);
        // The zone-1 fruit is drawn last, over the rim. The orange is 16 wide, starting 2 below
        // the outline's top and ending 1.5 above its bottom; the apple is centred one pixel below
        // the outline's centre.
        if (c.changed)
            apple(p, QPointF(a.center().x(), a.center().y() + 1), 8, QColor(130, 195, 60));
        else
            shadedEllipse(p, QRectF(a.center().x() - 8, a.top() + 2, 16, a.height() - 3.5),
                          QColor(245, 140, 25), 0.45);
    }
    // A glass of orange juice (zone 9), empty on the changed half.
    {
        // The glass stands inside the outline, which is narrower than the
        // hot-spot; the juice keeps a pixel clear of the outline's edges.
        const QRectF z = c.zone(9), a = c.area(9);
        // The glass ends 2 in from the outline's right and 1.5 in from the zone's top and bottom;
        // its shadow is 2 wider, so it reaches the outline's right edge.
        QRectF glass(a.left() + 1.5, z.top() + 1.5, a.width() - 3.5, z.height() - 3);
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(QRectF(glass.left(), glass.bottom() - 2, glass.width() + 2, 3));
        p.setBrush(QColor(220, 235, 245, 110));
        p.drawRect(glass);
        if (!c.changed) {
            QLinearGradient jg(glass.topLeft(), glass.topRight());
            jg.setColorAt(0, QColor(255, 190, 60));
            jg.setColorAt(1, QColor(235, 130, 20));
            p.setBrush(jg);
            // The juice starts 6 below the glass's top; the lighter ellipse from 4.5 to 7.5 below
            // is its surface and hides the fill's top edge.
            p.drawRect(glass.adjusted(1, 6, -1, -1));
            p.setBrush(QColor(255, 215, 120));
            p.drawEllipse(QRectF(glass.left() + 1, glass.top() + 4.5, glass.width() - 2, 3));
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        p.drawLine(QPointF(glass.left() + 2.5, glass.top() + 3),
                   QPointF(glass.left() + 2.5, glass.bottom() - 3));
        p.setPen(QPen(QColor(150, 170, 185), 0.8));
        p.setBrush(Qt::NoBrush);
        // The outline is stroked last with no brush, so it frames the juice without covering it.
        p.drawRect(glass);
        p.setPen(Qt::NoPen);
    }
    // Small bowl of cherries (zone 3), blueberries on the changed half.
    {
        const QRectF z = c.zone(3);
        const QColor berry = c.changed ? QColor(60, 70, 160) : QColor(200, 20, 40);
        const QPointF bc(z.center().x(), z.top() + 12);
        for (int k = 0; k < 9; ++k) {
            // Berries 0 to 4 form a row 5 apart from -10 to 10; berries 5 to 8 sit 3.5 higher and
            // shifted 2.5 right, at -7.5, -2.5, 2.5 and 7.5, in the gaps of the row below.
            QPointF b = bc + QPointF(-10 + (k % 5) * 5 + (k / 5) * 2.5, -4 + (k / 5) * -3.5);
            shadedEllipse(p, QRectF(b.x() - 3, b.y() - 3, 6, 6), berry, 0.5);
        }
        if (!c.changed) {
            p.setPen(QPen(QColor(80, 120, 40), 0.9));
            p.drawLine(bc + QPointF(-5, -7), bc + QPointF(-2, -10));
            p.drawLine(bc + QPointF(5, -7), bc + QPointF(1, -10));
            p.setPen(Qt::NoPen);
        }
        QPainterPath bowl;
        // The bowl's top edge is 11 below the zone's top, where the lower berries end; it is drawn
        // after them, so they appear to rest inside it.
        bowl.moveTo(z.left() + 1.5, z.top() + 11);
        bowl.quadTo(z.left() + 3, z.bottom() - 1, z.center().x(), z.bottom() - 1);
        bowl.quadTo(z.right() - 3, z.bottom() - 1, z.right() - 1.5, z.top() + 11);
        bowl.closeSubpath();
        QLinearGradient bg(z.left(), 0, z.right(), 0);
        bg.setColorAt(0, QColor(250, 250, 245));
        bg.setColorAt(1, QColor(200, 200, 195));
        p.setBrush(bg);
        p.drawPath(bowl);
        p.setBrush(QColor(210, 160, 60));
        p.drawRect(QRectF(z.left() + 3, z.top() + 14.5, z.width() - 6, 1.5));
    }
    // Vase of flowers at the right edge of the cloth.
    {
        QPointF vb(462, 330);
        // Five flowers share a stem start 28 above the vase's base, inside the vase drawn last,
        // which hides the stems' lower ends.
        for (const QPointF &f :
             {QPointF(-10, -62), QPointF(0, -70), QPointF(11, -60), QPointF(-4, -52), QPointF(7, -50)}) {
            p.setPen(QPen(QColor(60, 120, 50), 1.2));
            p.drawLine(vb + QPointF(0, -28), vb + f);
            p.setPen(Qt::NoPen);
            for (int k = 0; k < 6; ++k) {
                // Six petals sit 60 degrees apart at a distance of 3.5 from each flower's centre,
                // under the yellow centre drawn after them.
                double a = kPi * k / 3;
                p.setBrush(QColor(250, 250, 250));
                p.drawEllipse(vb + f + QPointF(std::cos(a), std::sin(a)) * 3.5, 2.6, 2.6);
            }
            p.setBrush(QColor(250, 200, 40));
            p.drawEllipse(vb + f, 2.2, 2.2);
        }
        vase(p, QRectF(vb.x() - 12, vb.y() - 32, 24, 32), QColor(70, 150, 130), QColor(240, 230, 200));
    }
    // Bottle at the front (zone 0): green glass, amber on the changed half.
    {
        const QRectF z = c.zone(0);
        const QColor glass = c.changed ? QColor(150, 80, 20) : QColor(40, 110, 50);
        const double cx = z.center().x();
        QPainterPath b;
        // The neck is 7 wide from 2 below the zone's top down to 22 below it; quadratic shoulders
        // widen it to 24 by 38 below, and the body ends 2 above the zone's bottom.
        b.moveTo(cx - 3.5, z.top() + 2);
        b.lineTo(cx + 3.5, z.top() + 2);
        b.lineTo(cx + 3.5, z.top() + 22);
        b.quadTo(cx + 12, z.top() + 28, cx + 12, z.top() + 38);
        b.lineTo(cx + 12, z.bottom() - 2);
        b.lineTo(cx - 12, z.bottom() - 2);
        b.lineTo(cx - 12, z.top() + 38);
        b.quadTo(cx - 12, z.top() + 28, cx - 3.5, z.top() + 22);
        b.closeSubpath();
        QLinearGradient g(cx - 12, 0, cx + 12, 0);
        g.setColorAt(0, darker(glass, 0.2));
        g.setColorAt(0.3, lighter(glass, 0.35));
        g.setColorAt(1, darker(glass, 0.45));
        p.setBrush(g);
        p.drawPath(b);
        p.setBrush(QColor(190, 150, 90));
        // The cork overlaps the neck's top by a pixel; the label lies from 44 to 60 below the
        // zone's top.
        p.drawRect(QRectF(cx - 4, z.top() + 1, 8, 6));
        p.setBrush(QColor(245, 235, 205));
        p.drawRect(QRectF(cx - 11, z.top() + 44, 22, 16));
        p.setPen(QPen(QColor(150, 40, 40), 1));
        p.drawLine(QPointF(cx - 7, z.top() + 49), QPointF(cx + 7, z.top() + 49));
        p.drawLine(QPointF(cx - 5, z.top() + 54), QPointF(cx + 5, z.top() + 54));
        p.setPen(QPen(QColor(255, 255, 255, 120), 1.5));
        p.drawLine(QPointF(cx - 7, z.top() + 36), QPointF(cx - 7, z.bottom() - 6));
        p.setPen(Qt::NoPen);
    }
    // Grapes on a saucer (zone 11): purple, green on the changed half.
    {
        const QRectF z = c.zone(11);
        p.setBrush(QColor(235, 235, 228));
        p.drawEllipse(QRectF(z.left() - 8, z.bottom() - 5, z.width() + 16, 9));
        const QColor grape = c.changed ? QColor(150, 200, 70) : QColor(110, 40, 120);
        // Six rows of 5, 5, 4, 3, 2 and 1 make 20 grapes, each row centred on gx: a row of 5 spans
        // from -11.2 to 11.2 and a row of 4 from -8.4 to 8.4, with rows 4.2 apart.
        const int rows[] = {5, 5, 4, 3, 2, 1};
        const double gx = z.center().x() - 1, gy = z.top() + 5;
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < rows[r]; ++k) {
                QPointF g(gx + (k - (rows[r] - 1) / 2.0) * 5.6, gy + r * 4.2);
                shadedEllipse(p, QRectF(g.x() - 3.2, g.y() - 3.2, 6.4, 6.4), grape, 0.45);
            }
        p.setPen(QPen(QColor(90, 70, 40), 1.2));
        // The stalk and leaf sit above the top row at gy.
        p.drawLine(QPointF(gx, gy - 2), QPointF(gx + 3, gy - 5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 150, 60));
        p.drawEllipse(QPointF(gx + 7, gy - 3), 4, 2);
    }
    // Cutting board with cheese and the knife (zone 14), gone on the changed
    // half. The board lies wholly above the table's front edge, where the
    // maker's address stands on the plain wood, and the knife lies along
    // its lower edge, in the top of its zone.
    {
        const QRectF z = c.zone(14);
        // The knife's midline is 5.5 below the zone's top; the blade spans 5 above to 3 below it
        // and the handle 4.5 above to 3.5 below, so the knife fills the zone's top 9 pixels.
        const double ky = z.top() + 5.5;
        // The board runs from 29 above the zone's top to 11 below it, so the knife lies inside its
        // lower edge.
        QRectF board(60, z.top() - 29, 118, 40);
        p.setBrush(QColor(60, 35, 18, 70));
        p.drawRoundedRect(board.translated(1.5, 2), 6, 6);
        QLinearGradient bg(board.topLeft(), board.bottomLeft());
        bg.setColorAt(0, QColor(225, 180, 120));
        bg.setColorAt(1, QColor(195, 145, 90));
        p.setBrush(bg);
        p.drawRoundedRect(board, 6, 6);
        p.setBrush(QColor(170, 120, 70));
        p.drawEllipse(QPointF(70, board.top() + 8), 3, 3);
        p.setBrush(QColor(250, 220, 110));
        QPolygonF wedge;
        wedge << QPointF(80, board.top() + 9) << QPointF(112, board.top() + 4)
              << QPointF(112, board.top() + 17) << QPointF(82, board.top() + 22);
        p.drawPolygon(wedge);
        if (!c.changed) {
            QPainterPath blade;
            // The blade runs from 4 to 44 past the zone's left, and the handle from there to 4
            // short of the zone's right.
            blade.moveTo(z.left() + 4, ky + 2);
            blade.quadTo(z.left() + 10, ky - 5, z.left() + 44, ky - 4);
            blade.lineTo(z.left() + 44, ky + 3);
            blade.closeSubpath();
            QLinearGradient kg(0, ky - 5, 0, ky + 3);
            kg.setColorAt(0, QColor(235, 240, 245));
            kg.setColorAt(1, QColor(140, 150, 160));
            p.setBrush(kg);
            p.drawPath(blade);
            p.setBrush(QColor(60, 35, 25));
            p.drawRoundedRect(QRectF(z.left() + 44, ky - 4.5, z.width() - 48, 8), 3, 3);
            p.setBrush(QColor(210, 210, 210));
            p.drawEllipse(QPointF(z.left() + 50, ky - 0.5), 1, 1);
            p.drawEllipse(QPointF(z.left() + 55, ky - 0.5), 1, 1);
        }
    }
    // Salt and pepper.
    for (int k = 0; k < 2; ++k) {
        // k 0 is the white salt at x 440 and k 1 the dark pepper 14 to its right; each gets a
        // metal cap 4 tall.
        QRectF sh(440 + k * 14, 420, 10, 20);
        QLinearGradient g(sh.topLeft(), sh.topRight());
        g.setColorAt(0, k ? QColor(90, 80, 75) : QColor(250, 250, 250));
        g.setColorAt(1, k ? QColor(40, 35, 30) : QColor(190, 195, 200));
        p.setBrush(g);
        p.drawRoundedRect(sh, 3, 3);
        p.setBrush(QColor(180, 185, 190));
        p.drawRect(QRectF(sh.left() + 1, sh.top(), sh.width() - 2, 4));
    }
}

} // namespace

void kitchen(Canvas &c)
{
    // A new generator from a fixed seed is made on each call and handed only to table(). The steps
    // run back to front, each painting over the last: wall and window, shelves, then the table and
    // what stands on it.
    Rng rng(4004);
    wallAndWindow(c);
    shelvesClockAndRail(c);
    table(c, rng);
    tableFront(c);
}

} // namespace scene
