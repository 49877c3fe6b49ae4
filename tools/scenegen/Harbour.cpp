// Board 1: a sunny harbour below a hillside town.

#include "Draw.h"
#include "Scenes.h"

#include <QLinearGradient>

#include <algorithm>
#include <cmath>

namespace scene {

namespace {

// Paints one house on a wall rectangle. The wall is shaded light to dark from left to right. The
// roof is a trapezoid that overhangs the wall by 3 px on each side and narrows by 20% of the wall
// width on each side at the ridge. Windows are spaced evenly, each with two shutters, and a door
// can be added. The pen is left as NoPen.
void house(QPainter &p, const QRectF &wall, double roofH, const QColor &wallC, const QColor &roofC,
           int windows, bool door)
{
    p.setPen(Qt::NoPen);
    QLinearGradient g(wall.topLeft(), wall.topRight());
    g.setColorAt(0, lighter(wallC, 0.15));
    g.setColorAt(1, darker(wallC, 0.12));
    p.setBrush(g);
    p.drawRect(wall);
    QPolygonF roof;
    roof << QPointF(wall.left() - 3, wall.top() + 1) << QPointF(wall.right() + 3, wall.top() + 1)
         << QPointF(wall.right() - wall.width() * 0.2, wall.top() - roofH)
         << QPointF(wall.left() + wall.width() * 0.2, wall.top() - roofH);
    QLinearGradient rg(0, wall.top() - roofH, 0, wall.top());
    rg.setColorAt(0, lighter(roofC, 0.15));
    rg.setColorAt(1, darker(roofC, 0.2));
    p.setBrush(rg);
    p.drawPolygon(roof);
    p.setPen(QPen(darker(roofC, 0.35), 0.6));
    // Tile lines sit at quarter heights of the roof. Their inset grows by 0.2*width*i/4, the same
    // rate as the sloping sides, so the line ends follow the roof edge 1 px inside it. For
    // example, with width 36 and roofH 12, the i=1 line lies 2 px above the wall top and is inset
    // 1.8 px.
    for (int i = 1; i < 4; ++i) {
        double y = wall.top() + 1 - roofH * i / 4.0;
        double inset = wall.width() * 0.2 * i / 4.0;
        p.drawLine(QPointF(wall.left() - 3 + inset + 1, y), QPointF(wall.right() + 3 - inset - 1, y));
    }
    p.setPen(Qt::NoPen);
    // Windows scale with the wall but never shrink below 3 by 4. A 36 by 24 wall gives windows
    // 5.04 wide and 6.72 tall.
    const double ww = std::max(3.0, wall.width() * 0.14), wh = std::max(4.0, wall.height() * 0.28);
    for (int i = 0; i < windows; ++i) {
        // Window i is centred at (i+0.5)/windows of the wall width, so two windows on a 36-wide
        // wall sit 9 and 27 px from the left. The division only runs inside the loop, so windows 0
        // draws none and never divides by zero.
        double x = wall.left() + wall.width() * (i + 0.5) / windows - ww / 2;
        QRectF w(x, wall.top() + wall.height() * 0.2, ww, wh);
        p.setBrush(QColor(60, 90, 120));
        p.drawRect(w);
        p.setBrush(QColor(170, 210, 235, 160));
        // A pale square over the top-left 45% of the pane acts as a glass highlight.
        p.drawRect(QRectF(w.left(), w.top(), w.width() * 0.45, w.height() * 0.45));
        p.setBrush(QColor(70, 120, 90));
        // The shutters are 1.5 px wide, just outside each side of the pane.
        p.drawRect(QRectF(w.left() - 1.5, w.top(), 1.5, w.height()));
        p.drawRect(QRectF(w.right(), w.top(), 1.5, w.height()));
    }
    if (door) {
        p.setBrush(QColor(110, 60, 35));
        // The door is 1.2 times the window width, so it still depends on ww when windows is 0. It
        // stands on the wall bottom and is 45% of the wall tall.
        p.drawRect(QRectF(wall.center().x() - ww * 0.6, wall.bottom() - wall.height() * 0.45, ww * 1.2,
                          wall.height() * 0.45));
    }
}

// Paints a sailboat whose mast foot sits on the waterline point water, with every size scaled by
// s. The hull spans -0.5s to 0.55s, and the sails reach 1.05s above the water. For s=40 at
// (250,345), the mast top is at y 303.
void sailboat(QPainter &p, QPointF water, double s, const QColor &hull, const QColor &sail)
{
    p.setPen(Qt::NoPen);
    // reflection
    p.setBrush(QColor(255, 255, 255, 40));
    // The reflection is drawn first so the hull covers its upper half.
    p.drawEllipse(QRectF(water.x() - s * 0.5, water.y() - s * 0.02, s, s * 0.14));
    QPainterPath h;
    // The hull's top edge is at -0.14s and its keel at +0.04s. The bow curves out on the right.
    h.moveTo(water + QPointF(-s * 0.5, -s * 0.14));
    h.lineTo(water + QPointF(s * 0.55, -s * 0.14));
    h.quadTo(water + QPointF(s * 0.4, s * 0.04), water + QPointF(s * 0.25, s * 0.04));
    h.lineTo(water + QPointF(-s * 0.35, s * 0.04));
    h.closeSubpath();
    p.setBrush(hull);
    p.drawPath(h);
    p.setBrush(lighter(hull, 0.5));
    p.drawRect(QRectF(water.x() - s * 0.48, water.y() - s * 0.14, s * 1.0, s * 0.03));
    // The mast pen is never thinner than 1 px; without the max, any s below 40 would give a
    // hairline.
    p.setPen(QPen(QColor(90, 70, 50), std::max(1.0, s * 0.025)));
    p.drawLine(water + QPointF(0, -s * 0.14), water + QPointF(0, -s * 1.05));
    p.setPen(Qt::NoPen);
    QPainterPath main;
    // The mainsail curves out to the left of the mast down to the boom at -0.22s. Its gradient
    // darkens toward the outer edge.
    main.moveTo(water + QPointF(-s * 0.02, -s * 1.0));
    main.quadTo(water + QPointF(-s * 0.3, -s * 0.6), water + QPointF(-s * 0.42, -s * 0.22));
    main.lineTo(water + QPointF(-s * 0.02, -s * 0.22));
    main.closeSubpath();
    QLinearGradient sg(water + QPointF(-s * 0.4, 0), water);
    sg.setColorAt(0, darker(sail, 0.12));
    sg.setColorAt(1, sail);
    p.setBrush(sg);
    p.drawPath(main);
    QPainterPath jib;
    // The jib mirrors the mainsail on the right of the mast and starts slightly lower.
    jib.moveTo(water + QPointF(s * 0.03, -s * 0.95));
    jib.quadTo(water + QPointF(s * 0.25, -s * 0.55), water + QPointF(s * 0.45, -s * 0.2));
    jib.lineTo(water + QPointF(s * 0.03, -s * 0.2));
    jib.closeSubpath();
    p.setBrush(lighter(sail, 0.1));
    p.drawPath(jib);
}

// Paints an anchor centred at c, with h as its overall height; every part scales with h. For h=36,
// the ring centre is 15.12 above c with radius 2.52.
void anchor(QPainter &p, QPointF c, double h)
{
    QColor iron(55, 60, 70);
    QPen pen(iron, h * 0.09, Qt::SolidLine, Qt::RoundCap);
    p.setBrush(Qt::NoBrush);
    // shadow
    p.setPen(QPen(QColor(0, 0, 0, 50), h * 0.09, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(2, -h * 0.32), c + QPointF(2, h * 0.42));
    p.setPen(pen);
    p.drawLine(c + QPointF(0, -h * 0.34), c + QPointF(0, h * 0.42));
    p.drawLine(c + QPointF(-h * 0.2, -h * 0.2), c + QPointF(h * 0.2, -h * 0.2));
    p.drawEllipse(c + QPointF(0, -h * 0.42), h * 0.07, h * 0.07);
    QPainterPath arms;
    // The arms are two quadratic curves that meet at the shank foot (0, 0.42h) and rise to their
    // tips at 0.08h.
    arms.moveTo(c + QPointF(-h * 0.52, h * 0.08));
    arms.quadTo(c + QPointF(-h * 0.45, h * 0.48), c + QPointF(0, h * 0.42));
    arms.quadTo(c + QPointF(h * 0.45, h * 0.48), c + QPointF(h * 0.52, h * 0.08));
    p.drawPath(arms);
    p.setPen(Qt::NoPen);
    p.setBrush(iron);
    // Side -1 and 1 mirror one triangle onto each arm tip.
    for (int side : {-1, 1}) {
        QPolygonF fluke;
        fluke << c + QPointF(side * h * 0.56, h * 0.0) << c + QPointF(side * h * 0.44, h * 0.18)
              << c + QPointF(side * h * 0.6, h * 0.16);
        p.drawPolygon(fluke);
    }
    // A thin pale line just left of the shank's axis gives it a highlight.
    p.setPen(QPen(QColor(150, 160, 175), h * 0.025));
    p.drawLine(c + QPointF(-h * 0.015, -h * 0.3), c + QPointF(-h * 0.015, h * 0.3));
}

// Paints a barrel in r. A horizontal gradient, brightest at 40%, makes it look round. Two hoops,
// each 6% of the height, sit at 18% and 78%. The lid ellipse straddles the top edge, inset 1 px on
// each side.
void barrel(QPainter &p, const QRectF &r)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(95, 60, 30));
    g.setColorAt(0.4, QColor(165, 110, 60));
    g.setColorAt(1, QColor(80, 50, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRoundedRect(r, r.width() * 0.2, r.height() * 0.08);
    p.setBrush(QColor(60, 60, 65));
    for (double t : {0.18, 0.78})
        p.drawRect(QRectF(r.left(), r.top() + r.height() * t, r.width(), r.height() * 0.06));
    p.setBrush(QColor(120, 80, 45));
    p.drawEllipse(QRectF(r.left() + 1, r.top() - r.height() * 0.06, r.width() - 2, r.height() * 0.14));
}

// The sky over far mountains.
void skyAndMountains(QPainter &p)
{
    // Sky, sun and clouds.
    fillVertical(p, QRectF(0, 0, kWidth, 310), QColor(60, 130, 210), QColor(205, 228, 242));
    // The sky rectangle reaches y 310, below the sea's top at 300, so no gap shows once the sea is
    // drawn over it. The glow is painted before the disc so the sun sits on its halo. The sun's x
    // of 420 is the same centre the sea glitter uses.
    softGlow(p, QPointF(420, 62), 85, QColor(255, 248, 210, 220));
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(QPointF(420, 62), 22, 22);
    cloud(p, QPointF(250, 48), 120);
    cloud(p, QPointF(36, 58), 80);
    cloud(p, QPointF(330, 150), 60);
    gullFlying(p, QPointF(300, 92), 18);
    gullFlying(p, QPointF(328, 78), 13);
    gullFlying(p, QPointF(205, 120), 11);

    // Far mountains.
    QPolygonF mountains;
    // The ridge points run left to right, then down to the bottom corners at y 310. The smallest
    // y, 150 at x 150, is the highest peak, and the snow polygon is built around it.
    mountains << QPointF(0, 205) << QPointF(45, 172) << QPointF(95, 188) << QPointF(150, 150)
              << QPointF(215, 182) << QPointF(265, 160) << QPointF(322, 192) << QPointF(385, 168)
              << QPointF(440, 186) << QPointF(500, 162) << QPointF(500, 310) << QPointF(0, 310);
    QLinearGradient mg(0, 150, 0, 300);
    mg.setColorAt(0, QColor(120, 145, 175));
    mg.setColorAt(1, QColor(165, 190, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(mg);
    p.drawPolygon(mountains);
    p.setBrush(QColor(240, 245, 250, 200));
    QPolygonF snow;
    // The snow cap shares the exact peak vertex (150,150) and hangs a jagged edge down to y 163.
    snow << QPointF(150, 150) << QPointF(163.5, 159.5) << QPointF(157, 158) << QPointF(151, 163)
         << QPointF(145, 158) << QPointF(139.5, 159.5);
    p.drawPolygon(snow);
}

// The hillside town, with the house of zone 3.
void hillTown(Canvas &c)
{
    QPainter &p = c.p;
    // Hill of the town.
    QPainterPath hill;
    // The hill rises from y 214 at the left and falls to (345,302). It closes along y 302, 2 px
    // under the sea's top, so the sea drawn later leaves no seam.
    hill.moveTo(0, 214);
    hill.cubicTo(60, 192, 140, 190, 205, 204);
    hill.cubicTo(260, 216, 300, 250, 345, 302);
    hill.lineTo(0, 302);
    hill.closeSubpath();
    QLinearGradient hg(0, 190, 0, 300);
    hg.setColorAt(0, QColor(120, 165, 80));
    hg.setColorAt(1, QColor(75, 125, 60));
    p.setBrush(hg);
    p.drawPath(hill);
    // Back row of houses.
    house(p, QRectF(16, 206, 36, 24), 12, QColor(240, 225, 190), QColor(185, 85, 55), 2, false);
    house(p, QRectF(62, 200, 34, 24), 11, QColor(245, 245, 240), QColor(170, 70, 50), 2, false);
    house(p, QRectF(212, 214, 36, 24), 11, QColor(250, 215, 150), QColor(160, 75, 60), 2, false);
    house(p, QRectF(258, 232, 32, 22), 10, QColor(235, 235, 225), QColor(175, 90, 55), 2, false);
    // The house under zone 3: its roof changes colour.
    {
        // The wall is inset 6 px on each side and 31 px from the zone top. With a 26-high roof,
        // the peak lands at z.top()+5 and the wall bottom at z.bottom()-2, so the whole house fits
        // inside zone 3.
        const QRectF z = c.zone(3);
        const QRectF wall(z.left() + 6, z.top() + 31, z.width() - 12, z.height() - 33);
        // Only the roof colour follows changed; the walls, windows and door are the same in both
        // cases.
        house(p, wall, 26, QColor(250, 240, 215), c.changed ? QColor(60, 110, 160) : QColor(195, 80, 45), 3,
              true);
        p.setBrush(QColor(120, 70, 50));
        // The chimney's top is level with the roof peak at z.top()+5.
        p.drawRect(QRectF(z.right() - 20, z.top() + 5, 6, 12));
    }
    // Trees and the front rows of houses.
    roundTree(p, QPointF(160, 268), 10, QColor(70, 130, 55), 8);
    roundTree(p, QPointF(190, 272), 9, QColor(85, 140, 60), 8);
    roundTree(p, QPointF(104, 236), 9, QColor(75, 135, 55), 6);
    house(p, QRectF(0, 252, 42, 30), 12, QColor(245, 200, 140), QColor(180, 80, 50), 2, true);
    house(p, QRectF(50, 258, 38, 28), 12, QColor(240, 240, 235), QColor(150, 70, 55), 2, true);
    house(p, QRectF(96, 262, 38, 30), 12, QColor(200, 225, 235), QColor(185, 95, 50), 2, true);
    house(p, QRectF(210, 264, 44, 30), 12, QColor(245, 230, 170), QColor(175, 75, 50), 3, true);
    house(p, QRectF(262, 276, 36, 24), 10, QColor(240, 210, 200), QColor(165, 80, 55), 2, true);
}

// The harbour office with its flag (zone 4), the warehouses and the lighthouse.
void officeAndLighthouse(Canvas &c)
{
    QPainter &p = c.p;
    // Harbour office with its flag (zone 4), warehouses and the lighthouse.
    const QRectF z4 = c.zone(4);
    // The office is at fixed coordinates (300 to 340) and does not depend on zone 4.
    house(p, QRectF(300, 262, 40, 40), 12, QColor(215, 190, 150), QColor(140, 80, 55), 2, true);
    p.setPen(Qt::NoPen);
    QLinearGradient og(350, 0, 430, 0);
    og.setColorAt(0, QColor(230, 215, 190));
    og.setColorAt(1, QColor(200, 180, 150));
    p.setBrush(og);
    // The warehouse top hangs 4 px below zone 4's bottom. Its height is computed so its bottom
    // always lands at y 302, wherever the zone lies.
    p.drawRect(QRectF(348, z4.bottom() + 4, 80, 302 - z4.bottom() - 4));
    p.setBrush(QColor(170, 150, 125));
    // The ledge is 2 px wider on each side and covers the warehouse's top edge.
    p.drawRect(QRectF(346, z4.bottom() + 2, 84, 4));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(70, 95, 120));
        // Window columns are 18 apart, at x 356, 374, 392 and 410. The upper row has rounded
        // corners.
        p.drawRoundedRect(QRectF(356 + i * 18, 262, 9, 14), 4, 4);
        p.drawRect(QRectF(356 + i * 18, 282, 9, 12));
    }
    // The pole stands 2.5 px inside the zone's left edge. It runs from the ledge up to 1 px below
    // the zone top.
    const double poleX = z4.left() + 2.5;
    p.setPen(QPen(QColor(90, 90, 95), 1.4));
    p.drawLine(QPointF(poleX, z4.bottom() + 2), QPointF(poleX, z4.top() + 1));
    p.setPen(Qt::NoPen);
    {
        QPainterPath flag;
        // The flag fills the zone less margins: the zone width minus 6 and the zone height minus
        // 7. It starts 0.7 px right of the pole's centre line.
        const double fx = poleX + 0.7, fy = z4.top() + 2.5, fw = z4.width() - 6, fh = z4.height() - 7;
        flag.moveTo(fx, fy);
        // The top edge waves through control points 2 px above and below. The bottom edge repeats
        // the same wave, so the flag keeps a constant depth.
        flag.cubicTo(fx + fw * 0.35, fy - 2, fx + fw * 0.65, fy + 2, fx + fw, fy);
        flag.lineTo(fx + fw, fy + fh);
        flag.cubicTo(fx + fw * 0.65, fy + fh + 2, fx + fw * 0.35, fy + fh - 2, fx, fy + fh);
        flag.closeSubpath();
        p.setBrush(c.changed ? QColor(30, 80, 170) : QColor(210, 35, 40));
        p.drawPath(flag);
        // Clipping to the flag outline lets the straight stripe rectangle follow the wavy edges.
        // save and restore drop the clip before the lighthouse is drawn.
        p.save();
        p.setClipPath(flag);
        p.setBrush(c.changed ? QColor(250, 210, 40) : QColor(250, 250, 250));
        // The stripe covers 36% to 66% of the flag height. Both flag colours switch with changed.
        p.drawRect(QRectF(fx, fy + fh * 0.36, fw, fh * 0.3));
        p.restore();
    }
    // Lighthouse on its rocks.
    p.setBrush(QColor(95, 90, 85));
    QPolygonF rocks;
    // The rocks reach down to y 316. The sea, drawn later from y 300, covers them below that line,
    // so only their tops show above the water.
    rocks << QPointF(430, 312) << QPointF(445, 292) << QPointF(470, 286) << QPointF(495, 290)
          << QPointF(500, 300) << QPointF(500, 316);
    p.drawPolygon(rocks);
    {
        QPolygonF tower;
        // The tower tapers from 28 px wide at its base (y 292) to 18 px at its top (y 175).
        tower << QPointF(458, 292) << QPointF(486, 292) << QPointF(481, 175) << QPointF(463, 175);
        QLinearGradient tg(458, 0, 486, 0);
        tg.setColorAt(0, QColor(255, 255, 255));
        tg.setColorAt(1, QColor(200, 200, 205));
        p.setBrush(tg);
        p.drawPolygon(tower);
        p.save();
        QPainterPath tp;
        tp.addPolygon(tower);
        p.setClipPath(tp);
        // Three bands start at y 190, 224 and 258, each 15 tall. The rectangles span x 450 to 490,
        // wider than the tower, and the clip trims them to its tapered sides.
        p.setBrush(QColor(200, 40, 40));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(450, 190 + i * 34, 40, 15));
        p.restore();
        p.setBrush(QColor(60, 60, 65));
        // The gallery sits on the tower top at 175. The lantern spans 156 to 170 above it, and the
        // cap's apex is at 145.
        p.drawRect(QRectF(460, 170, 24, 5));
        softGlow(p, QPointF(472, 162), 16, QColor(255, 240, 170, 200));
        p.setBrush(QColor(255, 235, 150));
        p.drawRect(QRectF(465, 156, 14, 14));
        p.setBrush(QColor(190, 40, 40));
        QPolygonF cap;
        cap << QPointF(462, 156) << QPointF(482, 156) << QPointF(472, 145);
        p.drawPolygon(cap);
    }
}

// The sea with its boats and the mooring post (zones 1 and 10).
void seaAndBoats(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // The sea.
    QRectF sea(0, 300, kWidth, 150);
    // The sea spans y 300 to 450. The quay, drawn later from 446, overlaps its bottom edge.
    fillVertical(p, sea, QColor(95, 170, 205), QColor(25, 95, 150));
    // Stroke length and pen width grow with depth, so nearer water looks rougher. At y 390, the
    // length is 8 plus 0 to 5 and the width is 1.55. Every value comes from the shared rng in a
    // fixed order, so adding or reordering draws here shifts all random details that follow,
    // including the quay specks.
    for (int i = 0; i < 320; ++i) {
        double x = rng.r(0, kWidth), y = rng.r(302, 448);
        double len = 3 + (y - 300) / 18 + rng.r(0, 5);
        int a = int(rng.r(60, 150));
        p.setPen(QPen(QColor(255, 255, 255, a), 0.8 + (y - 300) / 120));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // Glitter below the sun.
    for (int i = 0; i < 40; ++i) {
        // y is drawn before x because declarators run left to right. The spread factor
        // 1+(y-300)/40 widens the glitter column with depth: at y 360 it is 2.5, giving plus or
        // minus 62.5 around x 420.
        double y = rng.r(302, 360), x = 420 + rng.r(-25, 25) * (1 + (y - 300) / 40);
        p.setPen(QPen(QColor(255, 250, 220, 180), 1));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(2, 6), y));
    }
    p.setPen(Qt::NoPen);
    // The three sailboats get smaller the higher they sit, so the farther ones look distant.
    sailboat(p, QPointF(250, 345), 40, QColor(240, 240, 240), QColor(250, 250, 245));
    sailboat(p, QPointF(345, 326), 26, QColor(40, 70, 130), QColor(245, 240, 225));
    sailboat(p, QPointF(415, 395), 52, QColor(170, 40, 40), QColor(250, 246, 235));
    // Fishing boat.
    {
        QPainterPath h;
        // The last curve returns to the start point (18,398), which closes the hull outline.
        h.moveTo(18, 398);
        h.lineTo(104, 398);
        h.quadTo(96, 416, 84, 418);
        h.lineTo(30, 418);
        h.quadTo(20, 412, 18, 398);
        p.setBrush(QColor(40, 110, 150));
        p.drawPath(h);
        p.setBrush(QColor(240, 240, 230));
        p.drawRect(QRectF(18, 398, 86, 4));
        // The wheelhouse spans x 62 to 86, with two windows.
        p.drawRect(QRectF(62, 380, 24, 18));
        p.setBrush(QColor(70, 110, 140));
        p.drawRect(QRectF(66, 384, 7, 6));
        p.drawRect(QRectF(76, 384, 7, 6));
        p.setPen(QPen(QColor(80, 70, 60), 1.5));
        // The mast stands at x 40, and a second line runs from it down toward the wheelhouse roof.
        p.drawLine(QPointF(40, 398), QPointF(40, 362));
        p.drawLine(QPointF(40, 364), QPointF(60, 380));
        p.setPen(Qt::NoPen);
    }
    // Rowing boat in zone 1: the rower is gone on the changed half.
    {
        const QRectF z = c.zone(1);
        // wl is a waterline 8 px above the zone bottom, and every part of the rowing boat is
        // placed relative to it.
        const double cx = z.center().x(), wl = z.bottom() - 8;
        p.setBrush(QColor(255, 255, 255, 45));
        p.drawEllipse(QRectF(z.left() + 3, wl + 2, z.width() - 6, 5));
        QPainterPath h;
        h.moveTo(z.left() + 2, wl - 7);
        h.lineTo(z.right() - 2, wl - 7);
        h.quadTo(z.right() - 6, wl + 3, z.right() - 12, wl + 3);
        h.lineTo(z.left() + 9, wl + 3);
        h.quadTo(z.left() + 4, wl + 1, z.left() + 2, wl - 7);
        p.setBrush(QColor(230, 180, 60));
        p.drawPath(h);
        p.setBrush(QColor(150, 90, 40));
        p.drawRect(QRectF(z.left() + 2, wl - 7, z.width() - 4, 2));
        p.setPen(QPen(QColor(120, 80, 40), 1.3));
        // The oars are drawn in both cases. Their upper ends (cx±11, wl-11) are where the rower's
        // arms end, so only the figure disappears when changed.
        p.drawLine(QPointF(cx - 11, wl - 11), QPointF(cx - 17, wl + 4));
        p.drawLine(QPointF(cx + 11, wl - 11), QPointF(cx + 17, wl + 4));
        p.setPen(Qt::NoPen);
        // The rower is built upward: body from wl-20 to wl-6, head centred at wl-24, then the
        // hat's brim and crown above.
        if (!c.changed) {
            p.setBrush(QColor(200, 50, 50));
            p.drawRoundedRect(QRectF(cx - 5, wl - 20, 10, 14), 3, 3);
            p.setPen(QPen(QColor(200, 50, 50), 2.2, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(QPointF(cx - 4, wl - 17), QPointF(cx - 11, wl - 11));
            p.drawLine(QPointF(cx + 4, wl - 17), QPointF(cx + 11, wl - 11));
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(235, 190, 150));
            p.drawEllipse(QPointF(cx, wl - 24), 4, 4);
            p.setBrush(QColor(245, 225, 120));
            p.drawEllipse(QRectF(cx - 7, wl - 29, 14, 4));
            p.drawEllipse(QRectF(cx - 4, wl - 32, 8, 6));
        }
    }
    // Mooring post with a resting gull (zone 10): the gull has flown on the changed half.
    {
        const QRectF z = c.zone(10);
        const double px = z.center().x() - 1;
        QLinearGradient pg(px - 5, 0, px + 5, 0);
        pg.setColorAt(0, QColor(120, 85, 50));
        pg.setColorAt(1, QColor(70, 45, 25));
        p.setBrush(pg);
        // The post's top is at z.bottom()-10, and its height of 460-z.bottom() puts its bottom at
        // y 450. The quay drawn later from 446 hides its foot.
        p.drawRect(QRectF(px - 4.5, z.bottom() - 10, 9, 460 - z.bottom()));
        p.setBrush(QColor(140, 105, 70));
        // An end-grain cap is centred on the post top, where the gull's feet point is also placed.
        p.drawEllipse(QRectF(px - 4.5, z.bottom() - 11.5, 9, 3));
        if (!c.changed)
            gullSitting(p, QPointF(px, z.bottom() - 10), 12);
    }
}

// The quay with its crates, the child and the kite (zone 11), the cat (zone 7) and the anchor (zone 5).
void quay(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // The quay.
    QRectF quay(0, 446, kWidth, kHeight - 446);
    fillVertical(p, quay, QColor(200, 185, 160), QColor(165, 150, 130));
    p.setBrush(QColor(120, 110, 100));
    // A dark 5 px kerb runs from 446 to 451, where the stone rows begin.
    p.drawRect(QRectF(0, 446, kWidth, 5));
    p.setPen(QPen(QColor(140, 125, 105), 1));
    for (int row = 0; row < 5; ++row) {
        // The row lines fall at 451, 467.6, 485.4, 504.4 and 524.6. The squared term widens the
        // rows toward the viewer.
        double y = 451 + row * 16 + row * row * 0.6;
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
        // Even rows start their joints at 18 and odd rows at 0, offsetting the joints by half of
        // the 36 px slab. Each joint is 16+1.2*row tall.
        double off = row % 2 ? 0 : 18;
        for (double x = off; x < kWidth; x += 36)
            p.drawLine(QPointF(x, y), QPointF(x, y + 16 + row * 1.2));
    }
    p.setPen(Qt::NoPen);
    // The specks continue the shared rng sequence left by the sea loops.
    for (int i = 0; i < 260; ++i) {
        p.setBrush(QColor(90, 80, 70, int(rng.r(15, 45))));
        p.drawEllipse(QPointF(rng.r(0, kWidth), rng.r(452, kHeight)), rng.r(0.5, 1.6), rng.r(0.5, 1.2));
    }
    // The nearest course is long slabs of pale dressed stone, smooth and
    // sunlit: the maker's address stands on it at the bottom left.
    {
        // top works out to 504.9, 0.5 px below the row-3 line at 504.4. That line stays visible as
        // the course's upper edge, while the course hides the lower joints, row 4 and any specks
        // below it.
        const double top = 451 + 3 * 16 + 9 * 0.6 + 0.5;
        const QRectF course(0, top, kWidth, kHeight - top);
        fillVertical(p, course, QColor(228, 219, 199), QColor(214, 204, 183));
        p.setBrush(QColor(245, 240, 228));
        p.drawRect(QRectF(0, top, kWidth, 1.2));
        p.setPen(QPen(QColor(178, 165, 143), 1));
        // Slab joints fall at 196, 346 and every 150 px after that.
        for (double x = 196; x < kWidth; x += 150)
            p.drawLine(QPointF(x, top + 1), QPointF(x, kHeight));
        p.setPen(Qt::NoPen);
        // A separate fixed seed keeps this texture independent of the shared rng and leaves that
        // sequence untouched.
        Rng grain(1101);
        for (int i = 0; i < 70; ++i) {
            p.setBrush(QColor(150, 135, 115, int(grain.r(12, 30))));
            p.drawEllipse(QPointF(grain.r(0, kWidth), grain.r(top + 3, kHeight)), grain.r(0.5, 1.3),
                          grain.r(0.4, 0.9));
        }
    }
    // Bollards, barrels, a rope coil and a child flying the kite.
    for (double bx : {120.0, 330.0}) {
        p.setBrush(QColor(40, 40, 45));
        p.drawRoundedRect(QRectF(bx - 6, 452, 12, 14), 3, 3);
        p.drawEllipse(QRectF(bx - 8, 450, 16, 5));
    }
    // The lower barrel is drawn last, so it sits in front of the two above it.
    barrel(p, QRectF(282, 470, 22, 30));
    barrel(p, QRectF(306, 476, 22, 30));
    barrel(p, QRectF(293, 492, 22, 30));
    {
        QPointF rc(445, 505);
        // Each of the five rings shrinks by 3.5 px across and 2 px down, and darkens, toward the
        // centre.
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(QColor(190 - i * 10, 160 - i * 8, 110 - i * 6), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(rc, 20 - i * 3.5, 11 - i * 2);
        }
        p.setPen(Qt::NoPen);
    }
    // Crates of fish at the left.
    for (int i = 0; i < 2; ++i) {
        // The second crate is shifted 44 px right and 14 px down.
        QRectF cr(20 + i * 44, 466 + i * 14, 40, 26);
        p.setBrush(QColor(150, 110, 65));
        p.drawRect(cr);
        p.setBrush(QColor(120, 85, 50));
        p.drawRect(QRectF(cr.left(), cr.top() + 12, cr.width(), 2));
        // The four fish are spaced 8 px apart, with f%2 passing 0 and 1 alternately in that
        // argument.
        for (int f = 0; f < 4; ++f)
            fish(p, QPointF(cr.left() + 8 + f * 8, cr.top() + 2), 16, 6, QColor(170, 185, 200),
                 QColor(140, 150, 165), f % 2, Qt::transparent);
    }
    // The child holding the kite string.
    {
        // The child is built upward from the feet: 12 px legs, a body, and a head centred 30 px
        // above the feet.
        QPointF feet(196, 478);
        p.setBrush(QColor(50, 70, 140));
        p.drawRect(QRectF(feet.x() - 4, feet.y() - 12, 3, 12));
        p.drawRect(QRectF(feet.x() + 1, feet.y() - 12, 3, 12));
        p.setBrush(QColor(245, 200, 50));
        p.drawRoundedRect(QRectF(feet.x() - 5, feet.y() - 26, 10, 15), 3, 3);
        p.setBrush(QColor(230, 185, 145));
        p.drawEllipse(QPointF(feet.x(), feet.y() - 30), 4.2, 4.5);
        p.setBrush(QColor(90, 55, 30));
        // Qt angles are in sixteenths of a degree, so 0 to 180*16 gives the upper half of the
        // ellipse as hair.
        p.drawChord(QRectF(feet.x() - 4.5, feet.y() - 35, 9, 8), 0, 180 * 16);
        p.setPen(QPen(QColor(230, 185, 145), 2, Qt::SolidLine, Qt::RoundCap));
        // The raised arm ends at (205,445), the same point where the kite string ends.
        p.drawLine(QPointF(feet.x() + 4, feet.y() - 23), QPointF(feet.x() + 9, feet.y() - 33));
        p.setPen(Qt::NoPen);
    }
    // The kite (zone 11) and its string: the kite's colours change.
    {
        const QRectF z = c.zone(11);
        // The kite is centred 2 px left of and 1 px above the zone centre. The cross point mid
        // sits a quarter of the half-height above that centre.
        const QPointF kc(z.center().x() - 2, z.center().y() - 1);
        const double hw = 12, hh = 14;
        QPointF top = kc + QPointF(0, -hh), right = kc + QPointF(hw, -hh * 0.25),
                bottom = kc + QPointF(0, hh), left = kc + QPointF(-hw, -hh * 0.25),
                mid = kc + QPointF(0, -hh * 0.25);
        QPainterPath string;
        string.moveTo(bottom);
        // The string is drawn before the kite so the kite covers its start. It runs from the
        // kite's bottom tip to the child's hand.
        string.cubicTo(QPointF(130, 260), QPointF(150, 420), QPointF(205, 445));
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        p.setPen(Qt::NoPen);
        // Colour a fills the top-left and bottom-right triangles and b the other two, giving a
        // quartered pattern. Both colours switch with changed.
        const QColor a = c.changed ? QColor(40, 90, 200) : QColor(225, 40, 45);
        const QColor b = c.changed ? QColor(60, 170, 80) : QColor(250, 205, 40);
        p.setBrush(a);
        p.drawPolygon(QPolygonF({top, mid, left}));
        p.drawPolygon(QPolygonF({mid, right, bottom}));
        p.setBrush(b);
        p.drawPolygon(QPolygonF({top, right, mid}));
        p.drawPolygon(QPolygonF({mid, bottom, left}));
        p.setPen(QPen(QColor(60, 40, 30), 0.8));
        p.drawLine(top, bottom);
        p.drawLine(left, right);
        p.setPen(QPen(QColor(80, 60, 50), 0.8));
        QPainterPath tail;
        tail.moveTo(bottom);
        tail.cubicTo(bottom + QPointF(-8, 10), bottom + QPointF(6, 16), bottom + QPointF(-4, 30));
        p.setBrush(Qt::NoBrush);
        p.drawPath(tail);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(240, 240, 240));
        // The bows sit at 35% and 70% of the tail's length.
        for (double t : {0.35, 0.7}) {
            QPointF bp = tail.pointAtPercent(t);
            p.drawEllipse(bp, 2.2, 1.4);
        }
    }
    // The cat on the quay's edge (zone 7) has gone on the changed half.
    if (!c.changed) {
        const QRectF z = c.zone(7);
        // The cat stands 2 px above zone 7's bottom.
        cat(p, QPointF(z.center().x(), z.bottom() - 2), 15, QColor(225, 140, 60), true);
    }
    // The anchor lying on the quay (zone 5) is gone on the changed half.
    if (!c.changed) {
        const QRectF z = c.zone(5);
        // The anchor, 36 px tall, is centred 1 px below zone 5's centre.
        anchor(p, z.center() + QPointF(0, 1), 36);
    }
}

} // namespace

// Paints the scene back to front: sky, hill town, office and lighthouse, sea, then quay. Each
// later layer covers what it overlaps, such as the sea over the hill foot and rocks and the quay
// over the post foot. The rng is reseeded to 1001 on each call, and no draw from it depends on
// changed, so waves, glitter and specks match whether changed is set or not. Sea must run before
// quay because they share rng in that order.
void harbour(Canvas &c)
{
    QPainter &p = c.p;
    Rng rng(1001);
    skyAndMountains(p);
    hillTown(c);
    officeAndLighthouse(c);
    seaAndBoats(c, rng);
    quay(c, rng);
}

} // namespace scene
