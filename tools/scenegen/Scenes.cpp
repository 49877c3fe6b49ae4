#include "Scenes.h"

#include "Draw.h"
#include "core/shell/Twips.h"

#include <QLinearGradient>
#include <QRadialGradient>
#include <cmath>

namespace scene {

QRectF Canvas::zone(int number) const
{
    for (const auto &z : board.zones)
        if (z.number == number)
            return QRectF(twips::toPixels(z.hotSpot).translated(-boards::kChangedHalfStart, 0));
    return QRectF();
}

QRectF Canvas::area(int number) const
{
    for (const auto &z : board.zones)
        if (z.number == number)
            return QRectF(twips::toPixels(z.hotSpot).intersected(twips::toPixels(z.outline))
                              .translated(-boards::kChangedHalfStart, 0));
    return QRectF();
}

namespace {

constexpr double kPi = 3.14159265358979;

// ---------------------------------------------------------------------------
// Board 1: a sunny harbour below a hillside town.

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
    for (int i = 1; i < 4; ++i) {
        double y = wall.top() + 1 - roofH * i / 4.0;
        double inset = wall.width() * 0.2 * i / 4.0;
        p.drawLine(QPointF(wall.left() - 3 + inset + 1, y), QPointF(wall.right() + 3 - inset - 1, y));
    }
    p.setPen(Qt::NoPen);
    const double ww = std::max(3.0, wall.width() * 0.14), wh = std::max(4.0, wall.height() * 0.28);
    for (int i = 0; i < windows; ++i) {
        double x = wall.left() + wall.width() * (i + 0.5) / windows - ww / 2;
        QRectF w(x, wall.top() + wall.height() * 0.2, ww, wh);
        p.setBrush(QColor(60, 90, 120));
        p.drawRect(w);
        p.setBrush(QColor(170, 210, 235, 160));
        p.drawRect(QRectF(w.left(), w.top(), w.width() * 0.45, w.height() * 0.45));
        p.setBrush(QColor(70, 120, 90));
        p.drawRect(QRectF(w.left() - 1.5, w.top(), 1.5, w.height()));
        p.drawRect(QRectF(w.right(), w.top(), 1.5, w.height()));
    }
    if (door) {
        p.setBrush(QColor(110, 60, 35));
        p.drawRect(QRectF(wall.center().x() - ww * 0.6, wall.bottom() - wall.height() * 0.45, ww * 1.2, wall.height() * 0.45));
    }
}

void sailboat(QPainter &p, QPointF water, double s, const QColor &hull, const QColor &sail)
{
    p.setPen(Qt::NoPen);
    // reflection
    p.setBrush(QColor(255, 255, 255, 40));
    p.drawEllipse(QRectF(water.x() - s * 0.5, water.y() - s * 0.02, s, s * 0.14));
    QPainterPath h;
    h.moveTo(water + QPointF(-s * 0.5, -s * 0.14));
    h.lineTo(water + QPointF(s * 0.55, -s * 0.14));
    h.quadTo(water + QPointF(s * 0.4, s * 0.04), water + QPointF(s * 0.25, s * 0.04));
    h.lineTo(water + QPointF(-s * 0.35, s * 0.04));
    h.closeSubpath();
    p.setBrush(hull);
    p.drawPath(h);
    p.setBrush(lighter(hull, 0.5));
    p.drawRect(QRectF(water.x() - s * 0.48, water.y() - s * 0.14, s * 1.0, s * 0.03));
    p.setPen(QPen(QColor(90, 70, 50), std::max(1.0, s * 0.025)));
    p.drawLine(water + QPointF(0, -s * 0.14), water + QPointF(0, -s * 1.05));
    p.setPen(Qt::NoPen);
    QPainterPath main;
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
    jib.moveTo(water + QPointF(s * 0.03, -s * 0.95));
    jib.quadTo(water + QPointF(s * 0.25, -s * 0.55), water + QPointF(s * 0.45, -s * 0.2));
    jib.lineTo(water + QPointF(s * 0.03, -s * 0.2));
    jib.closeSubpath();
    p.setBrush(lighter(sail, 0.1));
    p.drawPath(jib);
}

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
    arms.moveTo(c + QPointF(-h * 0.52, h * 0.08));
    arms.quadTo(c + QPointF(-h * 0.45, h * 0.48), c + QPointF(0, h * 0.42));
    arms.quadTo(c + QPointF(h * 0.45, h * 0.48), c + QPointF(h * 0.52, h * 0.08));
    p.drawPath(arms);
    p.setPen(Qt::NoPen);
    p.setBrush(iron);
    for (int side : {-1, 1}) {
        QPolygonF fluke;
        fluke << c + QPointF(side * h * 0.56, h * 0.0) << c + QPointF(side * h * 0.44, h * 0.18)
              << c + QPointF(side * h * 0.6, h * 0.16);
        p.drawPolygon(fluke);
    }
    p.setPen(QPen(QColor(150, 160, 175), h * 0.025));
    p.drawLine(c + QPointF(-h * 0.015, -h * 0.3), c + QPointF(-h * 0.015, h * 0.3));
}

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

void harbour(Canvas &c)
{
    QPainter &p = c.p;
    Rng rng(1001);
    // Sky, sun and clouds.
    fillVertical(p, QRectF(0, 0, kWidth, 310), QColor(60, 130, 210), QColor(205, 228, 242));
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
    mountains << QPointF(0, 205) << QPointF(45, 172) << QPointF(95, 188) << QPointF(150, 150) << QPointF(215, 182)
              << QPointF(265, 160) << QPointF(322, 192) << QPointF(385, 168) << QPointF(440, 186) << QPointF(500, 162)
              << QPointF(500, 310) << QPointF(0, 310);
    QLinearGradient mg(0, 150, 0, 300);
    mg.setColorAt(0, QColor(120, 145, 175));
    mg.setColorAt(1, QColor(165, 190, 200));
    p.setPen(Qt::NoPen);
    p.setBrush(mg);
    p.drawPolygon(mountains);
    p.setBrush(QColor(240, 245, 250, 200));
    QPolygonF snow;
    snow << QPointF(150, 150) << QPointF(163.5, 159.5) << QPointF(157, 158) << QPointF(151, 163) << QPointF(145, 158)
         << QPointF(139.5, 159.5);
    p.drawPolygon(snow);

    // Hill of the town.
    QPainterPath hill;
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
        const QRectF z = c.zone(3);
        const QRectF wall(z.left() + 6, z.top() + 31, z.width() - 12, z.height() - 33);
        house(p, wall, 26, QColor(250, 240, 215), c.changed ? QColor(60, 110, 160) : QColor(195, 80, 45), 3, true);
        p.setBrush(QColor(120, 70, 50));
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

    // Harbour office with its flag (zone 4), warehouses and the lighthouse.
    const QRectF z4 = c.zone(4);
    house(p, QRectF(300, 262, 40, 40), 12, QColor(215, 190, 150), QColor(140, 80, 55), 2, true);
    p.setPen(Qt::NoPen);
    QLinearGradient og(350, 0, 430, 0);
    og.setColorAt(0, QColor(230, 215, 190));
    og.setColorAt(1, QColor(200, 180, 150));
    p.setBrush(og);
    p.drawRect(QRectF(348, z4.bottom() + 4, 80, 302 - z4.bottom() - 4));
    p.setBrush(QColor(170, 150, 125));
    p.drawRect(QRectF(346, z4.bottom() + 2, 84, 4));
    for (int i = 0; i < 4; ++i) {
        p.setBrush(QColor(70, 95, 120));
        p.drawRoundedRect(QRectF(356 + i * 18, 262, 9, 14), 4, 4);
        p.drawRect(QRectF(356 + i * 18, 282, 9, 12));
    }
    const double poleX = z4.left() + 2.5;
    p.setPen(QPen(QColor(90, 90, 95), 1.4));
    p.drawLine(QPointF(poleX, z4.bottom() + 2), QPointF(poleX, z4.top() + 1));
    p.setPen(Qt::NoPen);
    {
        QPainterPath flag;
        const double fx = poleX + 0.7, fy = z4.top() + 2.5, fw = z4.width() - 6, fh = z4.height() - 7;
        flag.moveTo(fx, fy);
        flag.cubicTo(fx + fw * 0.35, fy - 2, fx + fw * 0.65, fy + 2, fx + fw, fy);
        flag.lineTo(fx + fw, fy + fh);
        flag.cubicTo(fx + fw * 0.65, fy + fh + 2, fx + fw * 0.35, fy + fh - 2, fx, fy + fh);
        flag.closeSubpath();
        p.setBrush(c.changed ? QColor(30, 80, 170) : QColor(210, 35, 40));
        p.drawPath(flag);
        p.save();
        p.setClipPath(flag);
        p.setBrush(c.changed ? QColor(250, 210, 40) : QColor(250, 250, 250));
        p.drawRect(QRectF(fx, fy + fh * 0.36, fw, fh * 0.3));
        p.restore();
    }
    // Lighthouse on its rocks.
    p.setBrush(QColor(95, 90, 85));
    QPolygonF rocks;
    rocks << QPointF(430, 312) << QPointF(445, 292) << QPointF(470, 286) << QPointF(495, 290) << QPointF(500, 300) << QPointF(500, 316);
    p.drawPolygon(rocks);
    {
        QPolygonF tower;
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
        p.setBrush(QColor(200, 40, 40));
        for (int i = 0; i < 3; ++i)
            p.drawRect(QRectF(450, 190 + i * 34, 40, 15));
        p.restore();
        p.setBrush(QColor(60, 60, 65));
        p.drawRect(QRectF(460, 170, 24, 5));
        softGlow(p, QPointF(472, 162), 16, QColor(255, 240, 170, 200));
        p.setBrush(QColor(255, 235, 150));
        p.drawRect(QRectF(465, 156, 14, 14));
        p.setBrush(QColor(190, 40, 40));
        QPolygonF cap;
        cap << QPointF(462, 156) << QPointF(482, 156) << QPointF(472, 145);
        p.drawPolygon(cap);
    }

    // The sea.
    QRectF sea(0, 300, kWidth, 150);
    fillVertical(p, sea, QColor(95, 170, 205), QColor(25, 95, 150));
    for (int i = 0; i < 320; ++i) {
        double x = rng.r(0, kWidth), y = rng.r(302, 448);
        double len = 3 + (y - 300) / 18 + rng.r(0, 5);
        int a = int(rng.r(60, 150));
        p.setPen(QPen(QColor(255, 255, 255, a), 0.8 + (y - 300) / 120));
        p.drawLine(QPointF(x, y), QPointF(x + len, y));
    }
    // Glitter below the sun.
    for (int i = 0; i < 40; ++i) {
        double y = rng.r(302, 360), x = 420 + rng.r(-25, 25) * (1 + (y - 300) / 40);
        p.setPen(QPen(QColor(255, 250, 220, 180), 1));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(2, 6), y));
    }
    p.setPen(Qt::NoPen);
    sailboat(p, QPointF(250, 345), 40, QColor(240, 240, 240), QColor(250, 250, 245));
    sailboat(p, QPointF(345, 326), 26, QColor(40, 70, 130), QColor(245, 240, 225));
    sailboat(p, QPointF(415, 395), 52, QColor(170, 40, 40), QColor(250, 246, 235));
    // Fishing boat.
    {
        QPainterPath h;
        h.moveTo(18, 398);
        h.lineTo(104, 398);
        h.quadTo(96, 416, 84, 418);
        h.lineTo(30, 418);
        h.quadTo(20, 412, 18, 398);
        p.setBrush(QColor(40, 110, 150));
        p.drawPath(h);
        p.setBrush(QColor(240, 240, 230));
        p.drawRect(QRectF(18, 398, 86, 4));
        p.drawRect(QRectF(62, 380, 24, 18));
        p.setBrush(QColor(70, 110, 140));
        p.drawRect(QRectF(66, 384, 7, 6));
        p.drawRect(QRectF(76, 384, 7, 6));
        p.setPen(QPen(QColor(80, 70, 60), 1.5));
        p.drawLine(QPointF(40, 398), QPointF(40, 362));
        p.drawLine(QPointF(40, 364), QPointF(60, 380));
        p.setPen(Qt::NoPen);
    }
    // Rowing boat in zone 1: the rower is gone on the changed half.
    {
        const QRectF z = c.zone(1);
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
        p.drawLine(QPointF(cx - 11, wl - 11), QPointF(cx - 17, wl + 4));
        p.drawLine(QPointF(cx + 11, wl - 11), QPointF(cx + 17, wl + 4));
        p.setPen(Qt::NoPen);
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
        p.drawRect(QRectF(px - 4.5, z.bottom() - 10, 9, 460 - z.bottom()));
        p.setBrush(QColor(140, 105, 70));
        p.drawEllipse(QRectF(px - 4.5, z.bottom() - 11.5, 9, 3));
        if (!c.changed)
            gullSitting(p, QPointF(px, z.bottom() - 10), 12);
    }

    // The quay.
    QRectF quay(0, 446, kWidth, kHeight - 446);
    fillVertical(p, quay, QColor(200, 185, 160), QColor(165, 150, 130));
    p.setBrush(QColor(120, 110, 100));
    p.drawRect(QRectF(0, 446, kWidth, 5));
    p.setPen(QPen(QColor(140, 125, 105), 1));
    for (int row = 0; row < 5; ++row) {
        double y = 451 + row * 16 + row * row * 0.6;
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
        double off = row % 2 ? 0 : 18;
        for (double x = off; x < kWidth; x += 36)
            p.drawLine(QPointF(x, y), QPointF(x, y + 16 + row * 1.2));
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 260; ++i) {
        p.setBrush(QColor(90, 80, 70, int(rng.r(15, 45))));
        p.drawEllipse(QPointF(rng.r(0, kWidth), rng.r(452, kHeight)), rng.r(0.5, 1.6), rng.r(0.5, 1.2));
    }
    // Bollards, barrels, a rope coil and a child flying the kite.
    for (double bx : {120.0, 330.0}) {
        p.setBrush(QColor(40, 40, 45));
        p.drawRoundedRect(QRectF(bx - 6, 452, 12, 14), 3, 3);
        p.drawEllipse(QRectF(bx - 8, 450, 16, 5));
    }
    barrel(p, QRectF(282, 470, 22, 30));
    barrel(p, QRectF(306, 476, 22, 30));
    barrel(p, QRectF(293, 492, 22, 30));
    {
        QPointF rc(445, 505);
        for (int i = 0; i < 5; ++i) {
            p.setPen(QPen(QColor(190 - i * 10, 160 - i * 8, 110 - i * 6), 3));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(rc, 20 - i * 3.5, 11 - i * 2);
        }
        p.setPen(Qt::NoPen);
    }
    // Crates of fish at the left.
    for (int i = 0; i < 2; ++i) {
        QRectF cr(20 + i * 44, 470 + i * 14, 40, 26);
        p.setBrush(QColor(150, 110, 65));
        p.drawRect(cr);
        p.setBrush(QColor(120, 85, 50));
        p.drawRect(QRectF(cr.left(), cr.top() + 12, cr.width(), 2));
        for (int f = 0; f < 4; ++f)
            fish(p, QPointF(cr.left() + 8 + f * 8, cr.top() + 2), 16, 6, QColor(170, 185, 200), QColor(140, 150, 165), f % 2, Qt::transparent);
    }
    // The child holding the kite string.
    {
        QPointF feet(196, 478);
        p.setBrush(QColor(50, 70, 140));
        p.drawRect(QRectF(feet.x() - 4, feet.y() - 12, 3, 12));
        p.drawRect(QRectF(feet.x() + 1, feet.y() - 12, 3, 12));
        p.setBrush(QColor(245, 200, 50));
        p.drawRoundedRect(QRectF(feet.x() - 5, feet.y() - 26, 10, 15), 3, 3);
        p.setBrush(QColor(230, 185, 145));
        p.drawEllipse(QPointF(feet.x(), feet.y() - 30), 4.2, 4.5);
        p.setBrush(QColor(90, 55, 30));
        p.drawChord(QRectF(feet.x() - 4.5, feet.y() - 35, 9, 8), 0, 180 * 16);
        p.setPen(QPen(QColor(230, 185, 145), 2, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(feet.x() + 4, feet.y() - 23), QPointF(feet.x() + 9, feet.y() - 33));
        p.setPen(Qt::NoPen);
    }
    // The kite (zone 11) and its string: the kite's colours change.
    {
        const QRectF z = c.zone(11);
        const QPointF kc(z.center().x() - 2, z.center().y() - 1);
        const double hw = 12, hh = 14;
        QPointF top = kc + QPointF(0, -hh), right = kc + QPointF(hw, -hh * 0.25), bottom = kc + QPointF(0, hh),
                left = kc + QPointF(-hw, -hh * 0.25), mid = kc + QPointF(0, -hh * 0.25);
        QPainterPath string;
        string.moveTo(bottom);
        string.cubicTo(QPointF(130, 260), QPointF(150, 420), QPointF(205, 445));
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.6));
        p.setBrush(Qt::NoBrush);
        p.drawPath(string);
        p.setPen(Qt::NoPen);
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
        for (double t : {0.35, 0.7}) {
            QPointF bp = tail.pointAtPercent(t);
            p.drawEllipse(bp, 2.2, 1.4);
        }
    }
    // The cat on the quay's edge (zone 7) has gone on the changed half.
    if (!c.changed) {
        const QRectF z = c.zone(7);
        cat(p, QPointF(z.center().x(), z.bottom() - 2), 15, QColor(225, 140, 60), true);
    }
    // The anchor lying on the quay (zone 5) is gone on the changed half.
    if (!c.changed) {
        const QRectF z = c.zone(5);
        anchor(p, z.center() + QPointF(0, 1), 36);
    }
}

// ---------------------------------------------------------------------------
// Board 2: a Persian garden before a tiled arcade.

QPainterPath pointedArch(double cx, double hw, double springY, double apexY, double bottomY)
{
    QPainterPath a;
    a.moveTo(cx - hw, bottomY);
    a.lineTo(cx - hw, springY);
    a.cubicTo(cx - hw, springY - (springY - apexY) * 0.6, cx - hw * 0.25, apexY + (springY - apexY) * 0.15, cx, apexY);
    a.cubicTo(cx + hw * 0.25, apexY + (springY - apexY) * 0.15, cx + hw, springY - (springY - apexY) * 0.6, cx + hw, springY);
    a.lineTo(cx + hw, bottomY);
    a.closeSubpath();
    return a;
}

void starTile(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QPolygonF s;
    for (int i = 0; i < 16; ++i) {
        double a = kPi * i / 8 - kPi / 2;
        double rr = i % 2 ? r * 0.55 : r;
        s << c + QPointF(std::cos(a) * rr, std::sin(a) * rr);
    }
    p.setPen(QPen(darker(colour, 0.35), 0.7));
    p.setBrush(colour);
    p.drawPolygon(s);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 245, 230));
    p.drawEllipse(c, r * 0.25, r * 0.25);
}

void medallion(QPainter &p, const QRectF &r, const QColor &field)
{
    p.setPen(QPen(QColor(240, 225, 180), 1.4));
    QRadialGradient g(r.center(), r.width() / 2);
    g.setColorAt(0, lighter(field, 0.25));
    g.setColorAt(1, darker(field, 0.2));
    p.setBrush(g);
    p.drawEllipse(r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 240, 205));
    const QPointF c = r.center();
    for (int i = 0; i < 8; ++i) {
        double a = kPi * i / 4;
        QPointF tip = c + QPointF(std::cos(a) * r.width() * 0.36, std::sin(a) * r.height() * 0.34);
        p.drawEllipse(tip, r.width() * 0.06, r.height() * 0.08);
    }
    p.setBrush(QColor(200, 60, 50));
    p.drawEllipse(c, r.width() * 0.12, r.height() * 0.16);
}

void lantern(QPainter &p, const QRectF &r, bool lit)
{
    const QPointF c = r.center();
    if (lit)
        softGlow(p, c + QPointF(0, 1), r.width() / 2, QColor(255, 220, 120, 170));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(150, 110, 40));
    QPolygonF cap;
    cap << QPointF(c.x(), r.top()) << QPointF(r.right() - 1, r.top() + r.height() * 0.25)
        << QPointF(r.left() + 1, r.top() + r.height() * 0.25);
    p.drawPolygon(cap);
    QRectF glass(r.left() + 1.5, r.top() + r.height() * 0.25, r.width() - 3, r.height() * 0.55);
    QLinearGradient g(glass.topLeft(), glass.topRight());
    if (lit) {
        g.setColorAt(0, QColor(255, 240, 170));
        g.setColorAt(1, QColor(240, 160, 50));
    } else {
        g.setColorAt(0, QColor(70, 90, 110));
        g.setColorAt(1, QColor(30, 40, 55));
    }
    p.setBrush(g);
    p.drawRect(glass);
    p.setBrush(QColor(150, 110, 40));
    p.drawRect(QRectF(c.x() - 0.6, glass.top(), 1.2, glass.height()));
    p.drawRect(QRectF(r.left() + 1, glass.bottom(), r.width() - 2, r.height() * 0.08));
    QPolygonF foot;
    foot << QPointF(r.left() + 3, glass.bottom() + r.height() * 0.08) << QPointF(r.right() - 3, glass.bottom() + r.height() * 0.08)
         << QPointF(c.x(), r.bottom() - 0.5);
    p.drawPolygon(foot);
}

void vase(QPainter &p, const QRectF &r, const QColor &glaze, const QColor &pattern)
{
    const double cx = r.center().x(), w = r.width();
    QPainterPath v;
    v.moveTo(cx - w * 0.18, r.top() + 1);
    v.lineTo(cx + w * 0.18, r.top() + 1);
    v.quadTo(cx + w * 0.12, r.top() + r.height() * 0.2, cx + w * 0.45, r.top() + r.height() * 0.5);
    v.quadTo(cx + w * 0.5, r.top() + r.height() * 0.85, cx + w * 0.22, r.bottom() - 1);
    v.lineTo(cx - w * 0.22, r.bottom() - 1);
    v.quadTo(cx - w * 0.5, r.top() + r.height() * 0.85, cx - w * 0.45, r.top() + r.height() * 0.5);
    v.quadTo(cx - w * 0.12, r.top() + r.height() * 0.2, cx - w * 0.18, r.top() + 1);
    QLinearGradient g(r.left(), 0, r.right(), 0);
    g.setColorAt(0, lighter(glaze, 0.15));
    g.setColorAt(0.35, lighter(glaze, 0.45));
    g.setColorAt(1, darker(glaze, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(v);
    p.save();
    p.setClipPath(v);
    p.setBrush(pattern);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.5, r.width(), r.height() * 0.08));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.72, r.width(), r.height() * 0.05));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(cx - w * 0.25 + i * w * 0.25, r.top() + r.height() * 0.63), w * 0.06, w * 0.06);
    p.restore();
}

void persianGarden(Canvas &c)
{
    QPainter &p = c.p;
    Rng rng(2002);
    fillVertical(p, QRectF(0, 0, kWidth, 100), QColor(70, 140, 215), QColor(175, 210, 235));
    cloud(p, QPointF(90, 36), 90);
    cloud(p, QPointF(300, 22), 60);
    // Turquoise dome behind the arcade.
    {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 175, 135));
        p.drawRect(QRectF(385, 70, 90, 30));
        QPainterPath dome;
        dome.moveTo(380, 76);
        dome.cubicTo(378, 40, 420, 30, 430, 12);
        dome.cubicTo(440, 30, 482, 40, 480, 76);
        dome.closeSubpath();
        QLinearGradient dg(380, 0, 480, 0);
        dg.setColorAt(0, QColor(90, 200, 210));
        dg.setColorAt(0.4, QColor(60, 170, 190));
        dg.setColorAt(1, QColor(25, 100, 130));
        p.setBrush(dg);
        p.drawPath(dome);
        p.save();
        p.setClipPath(dome);
        p.setPen(QPen(QColor(250, 230, 160, 150), 0.8));
        for (int i = -4; i <= 4; ++i)
            p.drawLine(QPointF(430, 12), QPointF(430 + i * 14, 80));
        p.restore();
        p.setPen(QPen(QColor(220, 180, 70), 1.5));
        p.drawLine(QPointF(430, 12), QPointF(430, 2));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(225, 185, 70));
        p.drawEllipse(QPointF(430, 4), 2.5, 2.5);
    }
    songbird(p, QPointF(150, 70), 9, QColor(40, 45, 60), false);
    gullFlying(p, QPointF(330, 58), 14, QColor(45, 50, 65));
    // A swallow high over the arcade (zone 12) has flown on the changed half.
    if (!c.changed) {
        const QRectF z = c.zone(12);
        const QPointF sc = z.center();
        QPainterPath sw;
        sw.moveTo(sc + QPointF(-14, -5));
        sw.quadTo(sc + QPointF(-6, -4), sc + QPointF(-2, 1));
        sw.lineTo(sc + QPointF(2, 1));
        sw.quadTo(sc + QPointF(6, -4), sc + QPointF(14, -5));
        sw.quadTo(sc + QPointF(6, 0), sc + QPointF(2, 4));
        sw.lineTo(sc + QPointF(0, 6));
        sw.lineTo(sc + QPointF(-2, 4));
        sw.quadTo(sc + QPointF(-6, 0), sc + QPointF(-14, -5));
        p.setBrush(QColor(30, 35, 55));
        p.drawPath(sw);
        p.setBrush(QColor(190, 70, 50));
        p.drawEllipse(sc + QPointF(0, 0.5), 1.6, 1.4);
    }

    // The arcade wall with its tiled frieze.
    const double wallTop = 96, archBottom = 256;
    fillVertical(p, QRectF(0, wallTop, kWidth, archBottom - wallTop + 2), QColor(230, 205, 165), QColor(205, 175, 135));
    p.setBrush(QColor(180, 150, 110));
    p.drawRect(QRectF(0, wallTop - 4, kWidth, 5));
    fillVertical(p, QRectF(0, wallTop + 1, kWidth, 17), QColor(35, 85, 160), QColor(25, 65, 130));
    p.setPen(QPen(QColor(245, 235, 200), 1.1));
    p.setBrush(Qt::NoBrush);
    for (double x = 4; x < kWidth; x += 16) {
        QPainterPath s;
        s.moveTo(x, wallTop + 13);
        s.cubicTo(x + 3, wallTop + 3, x + 8, wallTop + 15, x + 12, wallTop + 6);
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 180));
    p.drawRect(QRectF(0, wallTop + 18, kWidth, 3));
    // Brick texture.
    p.setPen(QPen(QColor(190, 160, 120, 90), 0.7));
    for (double y = wallTop + 26; y < archBottom; y += 7) {
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
        double off = int((y - wallTop) / 7) % 2 ? 7 : 0;
        for (double x = off; x < kWidth; x += 14)
            p.drawLine(QPointF(x, y), QPointF(x, y + 7));
    }
    p.setPen(Qt::NoPen);
    const double centers[] = {49, 147, 245, 343, 441};
    for (double cx : centers) {
        QPainterPath frame = pointedArch(cx, 44, 190, 140, archBottom);
        fillVertical(p, QRectF(cx - 44, 138, 88, archBottom - 138), QColor(45, 110, 170), QColor(35, 90, 150));
        p.save();
        p.setClipPath(frame);
        fillVertical(p, QRectF(cx - 44, 130, 88, archBottom - 130), QColor(45, 110, 170), QColor(35, 90, 150));
        p.restore();
        QPainterPath inner = pointedArch(cx, 38, 192, 148, archBottom);
        QLinearGradient ig(0, 148, 0, archBottom);
        ig.setColorAt(0, QColor(55, 40, 35));
        ig.setColorAt(1, QColor(110, 85, 65));
        p.setBrush(ig);
        p.drawPath(inner);
        // A lattice window at the back of each bay.
        p.save();
        p.setClipPath(inner);
        QRectF jali(cx - 16, 175, 32, 60);
        p.setBrush(QColor(150, 120, 85));
        p.drawRect(jali);
        p.setPen(QPen(QColor(85, 60, 45), 1));
        for (double d = -60; d < 60; d += 6) {
            p.drawLine(QPointF(jali.left() + d, jali.top()), QPointF(jali.left() + d + 60, jali.bottom()));
            p.drawLine(QPointF(jali.right() - d, jali.top()), QPointF(jali.right() - d - 60, jali.bottom()));
        }
        p.setPen(Qt::NoPen);
        p.restore();
    }
    // Tile medallions over the pillars; the one in zone 3 changes colour.
    for (double mx : {98.0, 196.0, 294.0, 392.0}) {
        const bool z3 = std::abs(mx - c.zone(3).center().x()) < 3;
        QRectF r(mx - 15, 129, 30, 18);
        if (z3)
            r = c.zone(3).adjusted(2, 2, -2, -2);
        medallion(p, r, z3 && c.changed ? QColor(220, 120, 30) : QColor(40, 150, 165));
    }
    // Lanterns in the outer bays; the right one (zone 6) is out on the changed half.
    {
        const QRectF z6 = c.zone(6);
        const double mirror = 2 * 245 - z6.center().x();
        QRectF left(mirror - z6.width() / 2, z6.top(), z6.width(), z6.height());
        p.setPen(QPen(QColor(60, 50, 40), 0.8));
        p.drawLine(QPointF(z6.center().x(), 168), QPointF(z6.center().x(), z6.top() + 1));
        p.drawLine(QPointF(mirror, 168), QPointF(mirror, z6.top() + 1));
        p.setPen(Qt::NoPen);
        lantern(p, left.adjusted(1, 0, -1, 0), true);
        lantern(p, z6.adjusted(1, 0, -1, 0), !c.changed);
    }
    // The terrace of the arcade.
    p.setBrush(QColor(215, 195, 160));
    p.drawRect(QRectF(0, archBottom, kWidth, 12));
    p.setBrush(QColor(160, 135, 100));
    p.drawRect(QRectF(0, archBottom + 12, kWidth, 8));
    p.setBrush(QColor(40, 120, 150));
    for (double x = 0; x < kWidth; x += 12)
        p.drawRect(QRectF(x + 2, archBottom + 14, 8, 4));
    // Vases at the middle bay; the right one (zone 1) has another glaze.
    {
        const QRectF z1 = c.zone(1);
        const double mirror = 2 * 245 - z1.center().x();
        QRectF r = z1.adjusted(1, 1, -1, -1);
        vase(p, QRectF(mirror - r.width() / 2, r.top(), r.width(), r.height()), QColor(30, 90, 170), QColor(245, 235, 200));
        vase(p, r, c.changed ? QColor(185, 60, 40) : QColor(30, 90, 170), QColor(245, 235, 200));
    }
    // Pots of geraniums on the sill of the fourth bay; the left one (zone 13) has lost its flowers.
    {
        const QRectF z = c.zone(13);
        p.setBrush(QColor(120, 95, 70));
        p.drawRect(QRectF(z.left() - 6, z.bottom() - 1, 46, 4));
        for (int k = 0; k < 2; ++k) {
            const double cx = z.center().x() + k * 21;
            const bool bare = k == 0 && c.changed;
            QPolygonF pot;
            pot << QPointF(cx - 6, z.bottom() - 10) << QPointF(cx + 6, z.bottom() - 10) << QPointF(cx + 4.5, z.bottom() - 1)
                << QPointF(cx - 4.5, z.bottom() - 1);
            p.setBrush(QColor(190, 95, 55));
            p.drawPolygon(pot);
            p.setBrush(QColor(60, 130, 55));
            p.drawEllipse(QPointF(cx - 3, z.bottom() - 13), 4, 3.2);
            p.drawEllipse(QPointF(cx + 3, z.bottom() - 13), 4, 3.2);
            p.drawEllipse(QPointF(cx, z.bottom() - 16), 3.5, 3);
            if (!bare) {
                // The top flower keeps a pixel below the hot-spot's top edge.
                for (const QPointF &f : {QPointF(-3, -17), QPointF(3, -16.5), QPointF(0, -18.5)}) {
                    p.setBrush(QColor(225, 40, 60));
                    p.drawEllipse(QPointF(cx, z.bottom()) + f, 2.6, 2.6);
                    p.setBrush(QColor(255, 120, 130));
                    p.drawEllipse(QPointF(cx, z.bottom()) + f + QPointF(-0.7, -0.7), 1, 1);
                }
            }
        }
    }

    // The garden.
    const double gTop = archBottom + 20;
    fillVertical(p, QRectF(0, gTop, kWidth, kHeight - gTop), QColor(220, 205, 175), QColor(195, 175, 140));
    p.setPen(QPen(QColor(170, 150, 115, 120), 0.8));
    for (double y = gTop + 8; y < kHeight; y += 10 + (y - gTop) / 25)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.setPen(Qt::NoPen);
    // Lawns with flowers.
    for (int side : {-1, 1}) {
        QPolygonF lawn;
        if (side < 0)
            lawn << QPointF(60, gTop + 10) << QPointF(170, gTop + 10) << QPointF(150, 470) << QPointF(0, 470) << QPointF(0, gTop + 40);
        else
            lawn << QPointF(330, gTop + 10) << QPointF(440, gTop + 10) << QPointF(500, gTop + 40) << QPointF(500, 470) << QPointF(350, 470);
        QLinearGradient lg(0, gTop, 0, 470);
        lg.setColorAt(0, QColor(110, 160, 70));
        lg.setColorAt(1, QColor(70, 130, 50));
        p.setBrush(lg);
        p.drawPolygon(lawn);
    }
    for (int i = 0; i < 400; ++i) {
        double y = rng.r(gTop + 12, 468);
        double x = rng.next() < 0.5 ? rng.r(0, 160) : rng.r(340, 500);
        p.setPen(QPen(QColor(50, 110, 40, 140), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(-1, 1), y - rng.r(2, 4)));
    }
    p.setPen(Qt::NoPen);
    // Rose bushes at the far corners of the lawns.
    for (const QPointF &b : {QPointF(95, gTop + 30), QPointF(405, gTop + 30), QPointF(470, 380)}) {
        shadedEllipse(p, QRectF(b.x() - 16, b.y() - 10, 32, 20), QColor(60, 120, 50), 0.25);
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor(240, 100, 140));
            p.drawEllipse(b + QPointF(rng.r(-11, 11), rng.r(-6, 5)), 2.2, 2.2);
        }
    }
    // The pool and its fountain.
    QPolygonF pool;
    pool << QPointF(178, gTop + 8) << QPointF(322, gTop + 8) << QPointF(342, 468) << QPointF(158, 468);
    p.setBrush(QColor(60, 165, 180));
    p.drawPolygon(pool.translated(0, 0));
    QPolygonF water;
    water << QPointF(182, gTop + 12) << QPointF(318, gTop + 12) << QPointF(337, 464) << QPointF(163, 464);
    QLinearGradient wg(0, gTop, 0, 464);
    wg.setColorAt(0, QColor(70, 150, 190));
    wg.setColorAt(1, QColor(30, 105, 150));
    p.setBrush(wg);
    p.drawPolygon(water);
    for (int i = 0; i < 60; ++i) {
        double y = rng.r(gTop + 16, 460), x = rng.r(190, 310);
        p.setPen(QPen(QColor(220, 240, 250, 110), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(3, 8), y));
    }
    p.setPen(Qt::NoPen);
    // Goldfish; one of the pair in zone 9 has gone on the changed half.
    {
        const QRectF z = c.zone(9);
        fish(p, QPointF(z.left() + 16, z.center().y() + 3), 24, 11, QColor(240, 130, 30), QColor(250, 170, 80), false);
        if (!c.changed)
            fish(p, QPointF(z.right() - 17, z.center().y() - 2), 26, 12, QColor(245, 110, 25), QColor(250, 160, 70), true);
        fish(p, QPointF(300, 440), 22, 10, QColor(245, 245, 240), QColor(240, 120, 40), true);
        fish(p, QPointF(205, 430), 20, 9, QColor(240, 120, 30), QColor(250, 170, 80), false);
    }
    {
        QPointF f(250, 405);
        p.setBrush(QColor(200, 190, 170));
        p.drawEllipse(QRectF(f.x() - 28, f.y() - 8, 56, 16));
        p.setBrush(QColor(80, 160, 195));
        p.drawEllipse(QRectF(f.x() - 24, f.y() - 6, 48, 11));
        p.setBrush(QColor(200, 190, 170));
        p.drawRect(QRectF(f.x() - 3, f.y() - 20, 6, 16));
        p.drawEllipse(QRectF(f.x() - 12, f.y() - 24, 24, 7));
        QPainterPath jet;
        jet.moveTo(f.x() - 1.5, f.y() - 24);
        jet.lineTo(f.x() + 1.5, f.y() - 24);
        jet.lineTo(f.x() + 1, f.y() - 52);
        jet.lineTo(f.x() - 1, f.y() - 52);
        p.setBrush(QColor(235, 248, 255, 220));
        p.drawPath(jet);
        p.setPen(QPen(QColor(235, 248, 255, 170), 1.1));
        p.setBrush(Qt::NoBrush);
        for (int s : {-1, 1}) {
            QPainterPath arc;
            arc.moveTo(f.x(), f.y() - 52);
            arc.quadTo(f.x() + s * 12, f.y() - 58, f.x() + s * 18, f.y() - 26);
            p.drawPath(arc);
            QPainterPath arc2;
            arc2.moveTo(f.x(), f.y() - 50);
            arc2.quadTo(f.x() + s * 7, f.y() - 54, f.x() + s * 11, f.y() - 25);
            p.drawPath(arc2);
        }
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 18; ++i) {
            p.setBrush(QColor(240, 250, 255, 150));
            p.drawEllipse(QPointF(f.x() + rng.r(-20, 20), f.y() - rng.r(20, 30)), 0.9, 0.9);
        }
    }
    // Cypresses.
    cypress(p, QPointF(28, 430), 210, 34);
    cypress(p, QPointF(472, 430), 210, 34);
    // Orange trees in planters; the left one (zone 0) has no fruit on the changed half.
    {
        const QRectF z = c.zone(0);
        for (int k = 0; k < 2; ++k) {
            const QPointF crown = k == 0 ? z.center() : QPointF(500 - z.center().x(), z.center().y());
            p.setBrush(QColor(95, 65, 40));
            p.drawRect(QRectF(crown.x() - 2, crown.y() + 10, 4, 30));
            p.setBrush(QColor(170, 90, 60));
            p.drawRect(QRectF(crown.x() - 11, crown.y() + 36, 22, 14));
            p.setBrush(QColor(40, 120, 150));
            p.drawRect(QRectF(crown.x() - 12, crown.y() + 36, 24, 3));
            const double r = 17.5;
            const QPointF blobs[] = {{0, 1}, {-8, 4}, {8, 4}, {-6, -6}, {6, -6}, {0, -9}};
            for (const auto &b : blobs)
                shadedEllipse(p, QRectF(crown.x() + b.x() - 10, crown.y() + b.y() - 8.5, 20, 17), QColor(50, 120, 45), 0.3);
            if (k == 0 && c.changed)
                continue;
            const QPointF fruit[] = {{-9, 2}, {-3, -8}, {6, -4}, {10, 5}, {1, 6}, {-5, 10}, {7, -12}, {-12, -4}};
            for (const auto &f : fruit) {
                QPointF fc = crown + f;
                if (std::hypot(f.x(), f.y()) > r - 3)
                    continue;
                shadedEllipse(p, QRectF(fc.x() - 2.6, fc.y() - 2.6, 5.2, 5.2), QColor(245, 140, 20), 0.5);
            }
        }
    }
    // The rug with tea; the teapot (zone 4) is brass on the changed half.
    {
        const QRectF z = c.zone(4);
        QRectF rug(4, 400, 120, 64);
        p.setBrush(QColor(150, 30, 35));
        p.drawRect(rug);
        p.setPen(QPen(QColor(235, 200, 120), 1.5));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rug.adjusted(4, 4, -4, -4));
        p.setPen(QPen(QColor(30, 50, 100), 1.2));
        p.drawRect(rug.adjusted(8, 8, -8, -8));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 50, 100));
        QPolygonF diamond;
        diamond << QPointF(rug.center().x() + 22, rug.top() + 14) << QPointF(rug.right() - 14, rug.center().y())
                << QPointF(rug.center().x() + 22, rug.bottom() - 14) << QPointF(rug.center().x() + 6, rug.center().y());
        p.drawPolygon(diamond);
        p.setPen(QPen(QColor(235, 220, 190), 1));
        for (double x = rug.left(); x <= rug.right(); x += 3)
            p.drawLine(QPointF(x, rug.bottom()), QPointF(x, rug.bottom() + 3));
        p.setPen(Qt::NoPen);
        // tray, glasses
        p.setBrush(QColor(200, 170, 90));
        p.drawEllipse(QRectF(60, 420, 50, 22));
        for (const QPointF &g : {QPointF(72, 428), QPointF(88, 433), QPointF(100, 426)}) {
            p.setBrush(QColor(150, 40, 20, 220));
            p.drawRect(QRectF(g.x() - 3, g.y() - 7, 6, 8));
            p.setBrush(QColor(230, 230, 230, 160));
            p.drawRect(QRectF(g.x() - 3.5, g.y() - 9, 7, 2));
            p.setBrush(QColor(210, 180, 90));
            p.drawEllipse(QRectF(g.x() - 4.5, g.y() + 0.5, 9, 3));
        }
        const QColor body = c.changed ? QColor(200, 150, 50) : QColor(240, 245, 250);
        const QColor trim = c.changed ? QColor(120, 80, 20) : QColor(40, 80, 170);
        // A touch smaller than the hot-spot's width, spout to handle, so the
        // change keeps a pixel clear of both sides.
        const QPointF tc = z.center() + QPointF(-0.5, 2);
        p.save();
        p.translate(tc);
        p.scale(0.92, 0.92);
        p.translate(-tc);
        p.setPen(QPen(body, 2.2));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(tc.x() + 6, tc.y() - 7, 9, 11), -90 * 16, 180 * 16);
        p.setPen(Qt::NoPen);
        QPainterPath spout;
        spout.moveTo(tc + QPointF(-7, 1));
        spout.quadTo(tc + QPointF(-12, 1), tc + QPointF(-15, -7));
        spout.lineTo(tc + QPointF(-13, -7));
        spout.quadTo(tc + QPointF(-10, -2), tc + QPointF(-6, -3));
        p.setBrush(body);
        p.drawPath(spout);
        shadedEllipse(p, QRectF(tc.x() - 10, tc.y() - 8, 20, 15), body, 0.4);
        p.setBrush(trim);
        p.drawRect(QRectF(tc.x() - 9, tc.y() - 2, 18, 2));
        p.drawEllipse(QPointF(tc.x() - 3, tc.y() + 2.5), 1.6, 1.6);
        p.drawEllipse(QPointF(tc.x() + 3, tc.y() + 2.5), 1.6, 1.6);
        p.setBrush(body);
        p.drawEllipse(QRectF(tc.x() - 5, tc.y() - 10.5, 10, 4));
        p.setBrush(trim);
        p.drawEllipse(QPointF(tc.x(), tc.y() - 11), 1.6, 1.6);
        p.restore();
    }
    // Tulip bed at the front; the tulip in zone 5 is yellow on the changed half.
    {
        const QRectF z5 = c.zone(5);
        QRectF bed(150, 478, 210, 52);
        fillVertical(p, bed, QColor(110, 80, 55), QColor(90, 65, 45));
        p.setBrush(QColor(40, 120, 150));
        p.drawRect(QRectF(bed.left(), bed.top() - 3, bed.width(), 3));
        for (int row = 0; row < 2; ++row) {
            for (double x = z5.center().x() - 14 * 11 + row * 7; x < bed.right() - 4; x += 14) {
                if (x < bed.left() + 5)
                    continue;
                const double y = row == 0 ? z5.center().y() : z5.center().y() + 20;
                const bool mine = row == 0 && std::abs(x - z5.center().x()) < 1;
                QColor col = (int(x / 14) % 3 == 0) ? QColor(250, 210, 40) : QColor(215, 30, 45);
                if (mine)
                    col = c.changed ? QColor(250, 215, 40) : QColor(215, 30, 45);
                tulip(p, QPointF(x, y), 10, col, 22);
            }
        }
    }
    // Star-tiled paving at the front right; the star in zone 11 is another colour on the changed half.
    {
        const QRectF z = c.zone(11);
        QRectF pav(362, 474, 138, 56);
        p.setBrush(QColor(235, 225, 200));
        p.drawRect(pav);
        p.save();
        p.setClipRect(pav);
        for (double y = z.center().y() - 14 * 2; y < kHeight + 10; y += 14)
            for (double x = z.center().x() - 14 * 10; x < kWidth + 10; x += 14) {
                const bool mine = std::abs(x - z.center().x()) < 1 && std::abs(y - z.center().y()) < 1;
                starTile(p, QPointF(x, y), 5.6, mine && c.changed ? QColor(225, 120, 30) : QColor(40, 110, 170));
            }
        p.restore();
    }
}

// ---------------------------------------------------------------------------
// Board 3: a city street at night under the moon.

void nightWindow(QPainter &p, const QRectF &r, bool lit, const QColor &warm = QColor(255, 210, 120))
{
    p.setPen(Qt::NoPen);
    if (lit) {
        QLinearGradient g(r.topLeft(), r.bottomLeft());
        g.setColorAt(0, lighter(warm, 0.3));
        g.setColorAt(1, darker(warm, 0.15));
        p.setBrush(g);
    } else {
        p.setBrush(QColor(30, 35, 60));
    }
    p.drawRect(r);
    p.setBrush(lit ? QColor(120, 80, 40, 140) : QColor(60, 70, 100, 160));
    p.drawRect(QRectF(r.center().x() - 0.5, r.top(), 1, r.height()));
    p.drawRect(QRectF(r.left(), r.center().y() - 0.5, r.width(), 1));
}

void building(QPainter &p, const QRectF &r, const QColor &c)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, lighter(c, 0.08));
    g.setColorAt(1, darker(c, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    p.setBrush(darker(c, 0.35));
    p.drawRect(QRectF(r.left() - 1, r.top() - 3, r.width() + 2, 4));
}

void car(QPainter &p, const QRectF &r, const QColor &paint, bool faceLeft)
{
    p.save();
    p.translate(r.center());
    if (faceLeft)
        p.scale(-1, 1);
    const double w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    p.drawEllipse(QRectF(-w * 0.5, h * 0.32, w, h * 0.18));
    QPainterPath body;
    body.moveTo(-w * 0.48, h * 0.3);
    body.lineTo(-w * 0.48, -h * 0.02);
    body.quadTo(-w * 0.45, -h * 0.12, -w * 0.3, -h * 0.14);
    body.lineTo(-w * 0.2, -h * 0.45);
    body.lineTo(w * 0.18, -h * 0.45);
    body.lineTo(w * 0.32, -h * 0.12);
    body.quadTo(w * 0.48, -h * 0.1, w * 0.49, h * 0.05);
    body.lineTo(w * 0.49, h * 0.3);
    body.closeSubpath();
    QLinearGradient g(0, -h * 0.45, 0, h * 0.3);
    g.setColorAt(0, lighter(paint, 0.3));
    g.setColorAt(0.5, paint);
    g.setColorAt(1, darker(paint, 0.4));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(QColor(170, 200, 230));
    QPolygonF win;
    win << QPointF(-w * 0.17, -h * 0.38) << QPointF(w * 0.15, -h * 0.38) << QPointF(w * 0.25, -h * 0.14) << QPointF(-w * 0.25, -h * 0.14);
    p.drawPolygon(win);
    p.setBrush(paint);
    p.drawRect(QRectF(-w * 0.02, -h * 0.4, w * 0.04, h * 0.27));
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(QPointF(w * 0.46, h * 0.02), w * 0.035, h * 0.07);
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(-w * 0.49, -h * 0.02, w * 0.03, h * 0.1));
    for (double x : {-0.28, 0.28}) {
        p.setBrush(QColor(20, 20, 25));
        p.drawEllipse(QPointF(w * x, h * 0.3), h * 0.2, h * 0.2);
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(QPointF(w * x, h * 0.3), h * 0.08, h * 0.08);
    }
    p.restore();
}

void nightCity(Canvas &c)
{
    QPainter &p = c.p;
    Rng rng(3003);
    fillVertical(p, QRectF(0, 0, kWidth, 460), QColor(8, 14, 42), QColor(70, 45, 100));
    for (int i = 0; i < 180; ++i) {
        QPointF s(rng.r(0, kWidth), rng.r(0, 260));
        double r = rng.r(0.4, 1.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 240, int(rng.r(120, 255))));
        p.drawEllipse(s, r, r);
    }
    // Moon.
    softGlow(p, QPointF(112, 48), 60, QColor(200, 210, 255, 90));
    shadedEllipse(p, QRectF(92, 28, 40, 40), QColor(245, 240, 215), 0.2);
    p.setBrush(QColor(215, 210, 185));
    p.drawEllipse(QPointF(104, 42), 4, 3.5);
    p.drawEllipse(QPointF(118, 55), 5, 4);
    p.drawEllipse(QPointF(121, 38), 2.5, 2.5);
    // A bright star (zone 6) is missing on the changed half.
    if (!c.changed)
        star4(p, c.area(6).center(), 5.2, QColor(230, 240, 255));
    star4(p, QPointF(260, 30), 5, QColor(230, 240, 255));
    star4(p, QPointF(455, 40), 4, QColor(255, 240, 220));

    // Far skyline.
    p.setBrush(QColor(35, 35, 75));
    double x = 0;
    while (x < kWidth) {
        double w = rng.r(18, 40), top = rng.r(190, 290);
        p.drawRect(QRectF(x, top, w + 1, 460 - top));
        x += w;
    }
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 220, 140, int(rng.r(90, 200))));
        p.drawRect(QRectF(rng.r(0, kWidth), rng.r(200, 440), 2, 2.5));
    }

    // The church; its spire (zone 11) is gone on the changed half.
    {
        const QRectF z = c.zone(11);
        const double cx = z.center().x();
        building(p, QRectF(150, 210, 95, 250), QColor(85, 75, 95));
        p.setBrush(QColor(70, 60, 80));
        QPolygonF roof;
        roof << QPointF(146, 212) << QPointF(249, 212) << QPointF(197.5, 180);
        p.drawPolygon(roof);
        building(p, QRectF(cx - 11, z.bottom() + 4, 22, 330 - z.bottom()), QColor(95, 85, 105));
        p.setBrush(QColor(70, 60, 80));
        for (int k = 0; k < 4; ++k)
            p.drawRect(QRectF(cx - 12 + k * 6.5, z.bottom() + 0.5, 4, 4));
        // clock face on the tower
        p.setBrush(QColor(250, 235, 190));
        p.drawEllipse(QPointF(cx, z.bottom() + 22), 7, 7);
        p.setPen(QPen(QColor(40, 30, 30), 1.1));
        p.drawLine(QPointF(cx, z.bottom() + 22), QPointF(cx, z.bottom() + 17));
        p.drawLine(QPointF(cx, z.bottom() + 22), QPointF(cx + 3.5, z.bottom() + 23));
        p.setPen(Qt::NoPen);
        nightWindow(p, QRectF(cx - 4, z.bottom() + 40, 8, 16), true, QColor(255, 190, 110));
        // rose window and doors of the nave
        p.setBrush(QColor(60, 50, 70));
        p.drawEllipse(QPointF(172, 258), 11, 11);
        for (int k = 0; k < 8; ++k) {
            p.setBrush(k % 2 ? QColor(220, 90, 80) : QColor(90, 140, 220));
            p.drawPie(QRectF(163, 249, 18, 18), k * 45 * 16 + 4 * 16, 37 * 16);
        }
        p.setBrush(QColor(250, 210, 100));
        p.drawEllipse(QPointF(172, 258), 3, 3);
        for (double wx : {162.0, 226.0})
            nightWindow(p, QRectF(wx - 5, 300, 10, 26), true, QColor(255, 180, 100));
        if (!c.changed) {
            QPolygonF spire;
            spire << QPointF(cx - 6.5, z.bottom() - 0.3) << QPointF(cx + 6.5, z.bottom() - 0.3) << QPointF(cx, z.top() + 10);
            QLinearGradient sg(cx - 6.5, 0, cx + 6.5, 0);
            sg.setColorAt(0, QColor(80, 110, 120));
            sg.setColorAt(1, QColor(40, 60, 70));
            p.setBrush(sg);
            p.drawPolygon(spire);
            p.setPen(QPen(QColor(220, 190, 90), 1.3));
            p.drawLine(QPointF(cx, z.top() + 11), QPointF(cx, z.top() + 2));
            p.drawLine(QPointF(cx - 3, z.top() + 5), QPointF(cx + 3, z.top() + 5));
            p.setPen(Qt::NoPen);
        }
    }

    // Tall house with its round attic window (zone 14), dark on the changed half.
    {
        const QRectF z = c.zone(14);
        const double cx = z.center().x();
        building(p, QRectF(cx - 26, z.bottom() - 4, 52, 460), QColor(110, 70, 70));
        p.setBrush(QColor(90, 55, 55));
        QPolygonF gable;
        gable << QPointF(cx - 28, z.bottom() - 3) << QPointF(cx + 28, z.bottom() - 3) << QPointF(cx, z.top() - 14);
        p.drawPolygon(gable);
        p.setBrush(QColor(60, 40, 40));
        p.drawEllipse(z.center(), 7.8, 7.8);
        if (c.changed) {
            p.setBrush(QColor(35, 40, 70));
        } else {
            QRadialGradient g(z.center(), 7);
            g.setColorAt(0, QColor(255, 240, 180));
            g.setColorAt(1, QColor(245, 170, 70));
            p.setBrush(g);
        }
        p.drawEllipse(z.center(), 6.5, 6.5);
        p.setBrush(QColor(60, 40, 40));
        p.drawRect(QRectF(cx - 0.5, z.center().y() - 6.5, 1, 13));
        for (int row = 0; row < 12; ++row)
            for (int col = 0; col < 2; ++col) {
                QRectF w(cx - 18 + col * 24, z.bottom() + 14 + row * 26, 12, 15);
                if (w.top() > 330 && w.top() < 345)
                    continue;
                nightWindow(p, w, rng.next() < 0.6);
            }
    }
    // Neighbour with the neon heart (zone 12): pink, turned blue on the changed half.
    {
        const QRectF z = c.zone(12);
        building(p, QRectF(z.left() - 8, z.top() - 3, 70, 470), QColor(60, 80, 95));
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 3; ++col) {
                QRectF w(z.left() - 1 + col * 20, z.bottom() + 12 + row * 26, 11, 14);
                if (w.bottom() > 440)
                    continue;
                nightWindow(p, w, rng.next() < 0.45, QColor(200, 230, 255));
            }
        const QColor neon = c.changed ? QColor(80, 220, 255) : QColor(255, 80, 180);
        const QPointF hc = c.area(12).center() + QPointF(0, -3.5);
        QPainterPath heart;
        heart.moveTo(hc + QPointF(0, 11));
        heart.cubicTo(hc + QPointF(-16, 0), hc + QPointF(-10, -14), hc + QPointF(0, -6));
        heart.cubicTo(hc + QPointF(10, -14), hc + QPointF(16, 0), hc + QPointF(0, 11));
        softGlow(p, hc, 13, QColor(neon.red(), neon.green(), neon.blue(), 110));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(neon.red(), neon.green(), neon.blue(), 120), 4));
        p.drawPath(heart);
        p.setPen(QPen(lighter(neon, 0.55), 1.6));
        p.drawPath(heart);
        p.setPen(QPen(lighter(neon, 0.4), 1.4));
        p.drawLine(QPointF(z.left() + 5, z.bottom() - 4), QPointF(z.right() - 5, z.bottom() - 4));
        p.setPen(Qt::NoPen);
    }
    // Block at the right with the big window and its cat (zone 10).
    {
        const QRectF z = c.zone(10);
        building(p, QRectF(405, 150, 95, 310), QColor(120, 95, 75));
        for (int row = 0; row < 11; ++row)
            for (int col = 0; col < 4; ++col) {
                QRectF w(412 + col * 22, 160 + row * 26, 11, 15);
                if (w.intersects(z.adjusted(-4, -4, 4, 4)) || w.bottom() > 440)
                    continue;
                nightWindow(p, w, rng.next() < 0.5);
            }
        const QRectF win = z.adjusted(2, 1, -2, -3);
        p.setBrush(QColor(70, 50, 40));
        p.drawRect(win.adjusted(-1.5, -1.5, 1.5, 1.5));
        QLinearGradient g(win.topLeft(), win.bottomLeft());
        g.setColorAt(0, QColor(255, 225, 150));
        g.setColorAt(1, QColor(240, 170, 90));
        p.setBrush(g);
        p.drawRect(win);
        // lamp and shelf inside the room
        p.setBrush(QColor(180, 110, 60));
        p.drawRect(QRectF(win.left() + 4, win.top() + 7, 14, 2));
        p.setBrush(QColor(120, 60, 110));
        p.drawRect(QRectF(win.left() + 5, win.top() + 3, 3, 4));
        p.drawRect(QRectF(win.left() + 9, win.top() + 4, 3, 3));
        // curtains
        p.setBrush(QColor(170, 40, 50));
        QPainterPath cl, cr;
        cl.moveTo(win.left(), win.top());
        cl.lineTo(win.left() + 8, win.top());
        cl.quadTo(win.left() + 3, win.center().y(), win.left() + 6, win.bottom());
        cl.lineTo(win.left(), win.bottom());
        cr.moveTo(win.right(), win.top());
        cr.lineTo(win.right() - 8, win.top());
        cr.quadTo(win.right() - 3, win.center().y(), win.right() - 6, win.bottom());
        cr.lineTo(win.right(), win.bottom());
        p.drawPath(cl);
        p.drawPath(cr);
        p.setBrush(QColor(90, 70, 60));
        p.drawRect(QRectF(win.left() - 2, win.bottom(), win.width() + 4, 2.5));
        if (!c.changed)
            cat(p, QPointF(win.center().x() + 5, win.bottom()), 20, QColor(35, 30, 35), false);
    }
    // Houses at the left; one small window (zone 13) goes dark on the changed half.
    building(p, QRectF(0, 175, 80, 290), QColor(90, 90, 120));
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 3; ++col) {
            QRectF w(8 + col * 24, 186 + row * 26, 11, 15);
            if (w.bottom() > 440)
                continue;
            nightWindow(p, w, rng.next() < 0.55);
        }
    {
        const QRectF z = c.zone(13);
        building(p, QRectF(62, 262, 86, 200), QColor(130, 110, 80));
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 3; ++col) {
                QRectF w(z.left() + 1.5 - 24 * 2 + col * 24 + 24, z.top() + 1.5 - 27 * 1 + row * 27, 12, 12);
                const bool mine = std::abs(w.center().x() - z.center().x()) < 1 && std::abs(w.center().y() - z.center().y()) < 1;
                if (w.bottom() > 440 || w.left() < 62)
                    continue;
                if (mine) {
                    p.setBrush(QColor(70, 55, 40));
                    p.drawRect(w.adjusted(-1, -1, 1, 1));
                    nightWindow(p, w, !c.changed, QColor(255, 200, 110));
                } else {
                    nightWindow(p, w, rng.next() < 0.5);
                }
            }
    }
    // The café with its striped awning (zone 4).
    {
        const QRectF z = c.zone(4);
        building(p, QRectF(z.left() - 14, 232, z.width() + 24, 230), QColor(150, 130, 110));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                nightWindow(p, QRectF(z.left() - 4 + col * 24, 244 + row * 30, 12, 17), rng.next() < 0.6);
        QRectF shop(z.left() + 2, z.bottom() + 1, z.width() - 4, 440 - z.bottom() - 1);
        QLinearGradient sg(shop.topLeft(), shop.bottomLeft());
        sg.setColorAt(0, QColor(255, 220, 150));
        sg.setColorAt(1, QColor(230, 150, 80));
        p.setBrush(sg);
        p.drawRect(shop);
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(shop.center().x() - 1, shop.top(), 2, shop.height()));
        p.drawRect(QRectF(shop.left(), shop.bottom() - 12, shop.width(), 12));
        for (double tx : {shop.left() + 10, shop.right() - 12}) {
            p.setBrush(QColor(60, 40, 30));
            p.drawEllipse(QPointF(tx, shop.bottom() - 22), 6, 1.8);
            p.drawRect(QRectF(tx - 0.8, shop.bottom() - 22, 1.6, 10));
        }
        QPolygonF aw;
        aw << QPointF(z.left() + 5, z.top() + 1) << QPointF(z.right() - 5, z.top() + 1) << QPointF(z.right() - 1, z.bottom() - 4)
           << QPointF(z.left() + 1, z.bottom() - 4);
        QPainterPath ap;
        ap.addPolygon(aw);
        p.save();
        p.setClipPath(ap);
        const int stripes = 9;
        for (int i = 0; i < stripes; ++i) {
            p.setBrush(i % 2 ? QColor(250, 245, 235) : (c.changed ? QColor(40, 150, 70) : QColor(200, 40, 45)));
            p.drawRect(QRectF(z.left() + i * z.width() / stripes, z.top(), z.width() / stripes + 0.5, z.height()));
        }
        p.restore();
        for (int i = 0; i < stripes; ++i) {
            p.setBrush(i % 2 ? QColor(250, 245, 235) : (c.changed ? QColor(40, 150, 70) : QColor(200, 40, 45)));
            p.drawChord(QRectF(z.left() + 1 + i * (z.width() - 2) / stripes, z.bottom() - 6.5, (z.width() - 2) / stripes, 5), 180 * 16, 180 * 16);
        }
    }
    // Between the café and the block: a low house.
    building(p, QRectF(300, 300, 35, 160), QColor(100, 85, 110));
    building(p, QRectF(370, 330, 35, 130), QColor(85, 100, 90));
    nightWindow(p, QRectF(308, 320, 10, 14), true);
    nightWindow(p, QRectF(380, 350, 10, 14), false);
    nightWindow(p, QRectF(380, 380, 10, 14), true);

    // Far pavement, road and near pavement.
    p.setBrush(QColor(70, 70, 85));
    p.drawRect(QRectF(0, 440, kWidth, 15));
    fillVertical(p, QRectF(0, 455, kWidth, 42), QColor(40, 40, 50), QColor(28, 28, 36));
    p.setBrush(QColor(220, 210, 160, 200));
    for (double dx = 10; dx < kWidth; dx += 50)
        p.drawRect(QRectF(dx, 475, 24, 2));
    fillVertical(p, QRectF(0, 497, kWidth, 33), QColor(95, 95, 110), QColor(75, 75, 90));
    p.setBrush(QColor(130, 130, 145));
    p.drawRect(QRectF(0, 497, kWidth, 3));
    p.setPen(QPen(QColor(60, 60, 75), 0.8));
    for (double sx = 0; sx < kWidth; sx += 30)
        p.drawLine(QPointF(sx, 500), QPointF(sx - 8, 530));
    p.drawLine(QPointF(0, 514), QPointF(kWidth, 514));
    p.setPen(Qt::NoPen);
    // Street lamps: the one in zone 9 is out on the changed half.
    {
        const QRectF z = c.zone(9);
        for (double lx : {z.center().x(), 95.0}) {
            const bool mine = lx == z.center().x();
            p.setBrush(QColor(40, 45, 50));
            p.drawRect(QRectF(lx - 1.2, z.bottom() - 2, 2.4, 517 - z.bottom()));
            p.drawRect(QRectF(lx - 3, 512, 6, 6));
            const bool lit = !(mine && c.changed);
            if (lit)
                softGlow(p, QPointF(lx, z.center().y()), 6.2, QColor(255, 230, 150, 200));
            p.setBrush(lit ? QColor(255, 240, 180) : QColor(70, 80, 95));
            QPolygonF glass;
            glass << QPointF(lx - 4, z.top() + 3) << QPointF(lx + 4, z.top() + 3) << QPointF(lx + 2.5, z.bottom() - 2)
                  << QPointF(lx - 2.5, z.bottom() - 2);
            p.drawPolygon(glass);
            p.setBrush(QColor(40, 45, 50));
            QPolygonF cap;
            cap << QPointF(lx - 5.5, z.top() + 3.5) << QPointF(lx + 5.5, z.top() + 3.5) << QPointF(lx, z.top() + 0.5);
            p.drawPolygon(cap);
        }
    }
    // Cars: the small one in zone 1 is blue on the changed half.
    car(p, c.area(1).adjusted(1.5, 1, -1.5, -1), c.changed ? QColor(40, 90, 200) : QColor(200, 35, 35), false);
    car(p, QRectF(120, 462, 44, 22), QColor(240, 200, 40), true);
    car(p, QRectF(340, 470, 40, 20), QColor(220, 220, 225), true);
    // A bench on the near pavement (zone 0) is gone on the changed half.
    if (!c.changed) {
        // The bench is a little narrower than the hot-spot, so its going
        // leaves a pixel untouched on either side.
        const QRectF z = c.zone(0).adjusted(1.5, 0, -1.5, -1);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawEllipse(QRectF(z.left() + 2, z.bottom() - 3, z.width() - 4, 3));
        p.setBrush(QColor(35, 35, 40));
        p.drawRect(QRectF(z.left() + 3, z.top() + 1, 1.8, z.height() - 2));
        p.drawRect(QRectF(z.right() - 4.8, z.top() + 1, 1.8, z.height() - 2));
        QLinearGradient bg(0, z.top(), 0, z.bottom());
        bg.setColorAt(0, QColor(190, 130, 70));
        bg.setColorAt(1, QColor(120, 75, 40));
        p.setBrush(bg);
        p.drawRoundedRect(QRectF(z.left() + 1, z.top() + 1.5, z.width() - 2, 3), 1, 1);
        p.drawRoundedRect(QRectF(z.left() + 1, z.top() + 5.5, z.width() - 2, 3), 1, 1);
        p.setBrush(QColor(200, 140, 80));
        p.drawRect(QRectF(z.left() + 0.5, z.top() + 10, z.width() - 1, 2.5));
        p.setBrush(QColor(130, 85, 45));
        p.drawRect(QRectF(z.left() + 0.5, z.top() + 12.5, z.width() - 1, 1.2));
    }
    // Flower pot by the kerb (zone 5): red flowers, yellow on the changed half.
    {
        const QRectF z = c.zone(5);
        const QPointF pc(z.center().x(), z.bottom() - 1);
        p.setBrush(QColor(150, 80, 50));
        QPolygonF pot;
        pot << pc + QPointF(-9, -11) << pc + QPointF(9, -11) << pc + QPointF(6.5, 0) << pc + QPointF(-6.5, 0);
        p.drawPolygon(pot);
        p.setBrush(QColor(40, 90, 45));
        p.drawEllipse(pc + QPointF(0, -15), 10, 6);
        const QColor fl = c.changed ? QColor(250, 210, 50) : QColor(220, 40, 70);
        // The flowers stay below the outline's top edge, which lies under the hot-spot's.
        for (const QPointF &f : {QPointF(-6, -16), QPointF(0, -18), QPointF(6, -16), QPointF(-3, -12.5), QPointF(4, -12.5)}) {
            p.setBrush(fl);
            p.drawEllipse(pc + f, 2.8, 2.8);
            p.setBrush(lighter(fl, 0.5));
            p.drawEllipse(pc + f, 0.9, 0.9);
        }
    }
}

// ---------------------------------------------------------------------------
// Board 4: a country kitchen with its table laid with fruit and bread.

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

void banana(QPainter &p, QPointF a, QPointF b, double bend, double thick, const QColor &colour)
{
    QPointF mid = (a + b) / 2;
    QPointF dir = b - a;
    QPointF normal(-dir.y(), dir.x());
    normal /= std::hypot(normal.x(), normal.y());
    QPainterPath path;
    path.moveTo(a);
    path.quadTo(mid + normal * (bend + thick), b);
    path.quadTo(mid + normal * (bend - thick), a);
    QLinearGradient g(mid + normal * (bend + thick), mid + normal * (bend - thick));
    g.setColorAt(0, lighter(colour, 0.3));
    g.setColorAt(1, darker(colour, 0.25));
    p.setPen(QPen(darker(colour, 0.5), 0.6));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 50, 30));
    p.drawEllipse(a, 1.2, 1.2);
    p.drawEllipse(b, 1.0, 1.0);
}

void pear(QPainter &p, QPointF bottom, double h, const QColor &colour)
{
    QPainterPath path;
    path.moveTo(bottom);
    path.cubicTo(bottom + QPointF(-h * 0.55, 0), bottom + QPointF(-h * 0.45, -h * 0.55), bottom + QPointF(-h * 0.15, -h * 0.72));
    path.quadTo(bottom + QPointF(-h * 0.12, -h * 0.92), bottom + QPointF(0, -h * 0.92));
    path.quadTo(bottom + QPointF(h * 0.12, -h * 0.92), bottom + QPointF(h * 0.15, -h * 0.72));
    path.cubicTo(bottom + QPointF(h * 0.45, -h * 0.55), bottom + QPointF(h * 0.55, 0), bottom);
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

void kitchen(Canvas &c)
{
    QPainter &p = c.p;
    Rng rng(4004);
    // Wall and tiles.
    fillVertical(p, QRectF(0, 0, kWidth, 240), QColor(245, 230, 200), QColor(230, 210, 175));
    p.setBrush(QColor(250, 248, 240));
    p.drawRect(QRectF(0, 160, kWidth, 80));
    p.setPen(QPen(QColor(200, 195, 185), 0.8));
    for (double y = 160; y < 240; y += 14)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    for (double x = 0; x < kWidth; x += 14)
        p.drawLine(QPointF(x, 160), QPointF(x, 240));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 110, 170));
    for (double x = 7; x < kWidth; x += 56)
        for (double y = 167; y < 240; y += 28)
            p.drawEllipse(QPointF(x, y), 2.5, 2.5);

    // The window with its garden view.
    {
        QRectF win(180, 25, 150, 200);
        fillVertical(p, win, QColor(120, 180, 235), QColor(210, 235, 245));
        cloud(p, QPointF(230, 60), 50);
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
        p.setPen(QPen(QColor(240, 240, 235), 7));
        p.setBrush(Qt::NoBrush);
        p.drawRect(win);
        p.setPen(Qt::NoPen);
        // curtains
        for (int side : {-1, 1}) {
            QPainterPath cu;
            const double x0 = side < 0 ? win.left() - 14 : win.right() + 14;
            cu.moveTo(x0, 14);
            cu.lineTo(x0 - side * 26, 14);
            cu.quadTo(x0 - side * 10, 100, x0 - side * 18, 215);
            cu.lineTo(x0, 215);
            cu.closeSubpath();
            QLinearGradient cg(x0, 0, x0 - side * 26, 0);
            cg.setColorAt(0, QColor(200, 60, 60));
            cg.setColorAt(1, QColor(160, 40, 45));
            p.setBrush(cg);
            p.drawPath(cu);
        }
        p.setBrush(QColor(140, 100, 60));
        p.drawRect(QRectF(150, 10, 210, 5));
    }
    // The sill with its potted herb (zone 10): terracotta, blue on the changed half.
    {
        const QRectF z = c.zone(10);
        p.setBrush(QColor(235, 230, 220));
        p.drawRect(QRectF(172, z.bottom() - 0.5, 166, 6));
        p.setBrush(QColor(200, 195, 185));
        p.drawRect(QRectF(172, z.bottom() + 5.5, 166, 2));
        for (const QPointF &leaf : {QPointF(-5, -14), QPointF(5, -14), QPointF(0, -18), QPointF(-8, -10), QPointF(8, -10), QPointF(-3, -21), QPointF(4, -20)}) {
            shadedEllipse(p, QRectF(z.center().x() + leaf.x() - 3.5, z.bottom() + leaf.y() - 2.5, 7, 5), QColor(70, 150, 60), 0.3);
        }
        const QColor pot = c.changed ? QColor(50, 100, 190) : QColor(195, 100, 55);
        QPolygonF pp;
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
            const double jx = z12.left() + 3 + k * (z12.width() - 6 - jw) / 2;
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
        p.drawEllipse(QPointF(cb.x() + 4.5, cb.y() - 7), 2, 3);
        p.setPen(Qt::NoPen);
        QLinearGradient cg(cb.x() - 5, 0, cb.x() + 5, 0);
        cg.setColorAt(0, lighter(cup, 0.3));
        cg.setColorAt(1, darker(cup, 0.3));
        p.setBrush(cg);
        QPainterPath cp;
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
        const double r = std::min(z.width(), z.height()) / 2 - 1;
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(cc + QPointF(1, 1.2), r, r);
        p.setBrush(QColor(120, 70, 35));
        p.drawEllipse(cc, r, r);
        p.setBrush(QColor(252, 248, 235));
        p.drawEllipse(cc, r - 2.5, r - 2.5);
        p.setPen(QPen(QColor(60, 50, 40), 1));
        for (int k = 0; k < 12; ++k) {
            double a = kPi * k / 6;
            p.drawLine(cc + QPointF(std::sin(a), -std::cos(a)) * (r - 4.5), cc + QPointF(std::sin(a), -std::cos(a)) * (r - 3));
        }
        const double hour = c.changed ? 7.5 : 2.25, minute = c.changed ? 30 : 15;
        const double ha = kPi * hour / 6, ma = kPi * minute / 30;
        p.setPen(QPen(QColor(30, 30, 30), 2.6, Qt::SolidLine, Qt::RoundCap));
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
            const double ux = 362 + k * 20;
            p.setBrush(QColor(90, 90, 95));
            p.drawRect(QRectF(ux - 0.8, 58, 1.6, 5));
            p.setBrush(k % 2 ? QColor(150, 100, 60) : QColor(170, 170, 180));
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
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(416, 118, 4, 33));
    }

    // The table.
    const double tTop = 238;
    fillVertical(p, QRectF(0, tTop, kWidth, kHeight - tTop), QColor(170, 115, 65), QColor(120, 75, 40));
    p.setPen(QPen(QColor(95, 60, 30, 140), 1));
    for (double y = tTop + 10, step = 12; y < kHeight; y += step, step *= 1.12)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    for (int i = 0; i < 50; ++i) {
        double y = rng.r(tTop + 4, kHeight), x = rng.r(0, kWidth);
        p.setPen(QPen(QColor(100, 65, 35, 90), 0.7));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(15, 50), y + rng.r(-1, 1)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 55, 30));
    p.drawRect(QRectF(0, tTop - 2, kWidth, 3));
    // Checked cloth.
    {
        QPolygonF cloth;
        cloth << QPointF(90, 290) << QPointF(440, 290) << QPointF(470, 470) << QPointF(60, 470);
        QPainterPath cp;
        cp.addPolygon(cloth);
        p.setBrush(QColor(250, 248, 240));
        p.drawPath(cp);
        p.save();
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
        p.drawRoundedRect(QRectF(z.left() - 12, z.bottom() - 6, z.width() + 30, 9), 3, 3);
        p.setBrush(QColor(160, 110, 65));
        p.drawRect(QRectF(z.left() - 12, z.bottom() + 1, z.width() + 30, 2));
        if (!c.changed) {
            QRectF loaf(z.left() + 1.5, z.top() + 2, z.width() - 3, z.height() - 4);
            QRadialGradient g(loaf.center() + QPointF(-4, -5), loaf.width() * 0.6);
            g.setColorAt(0, QColor(240, 190, 110));
            g.setColorAt(0.6, QColor(205, 135, 60));
            g.setColorAt(1, QColor(150, 85, 35));
            p.setBrush(g);
            p.drawRoundedRect(loaf, loaf.height() * 0.5, loaf.height() * 0.5);
            p.setPen(QPen(QColor(250, 220, 160), 1.3));
            for (int k = 0; k < 3; ++k) {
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
        banana(p, QPointF(z.left() + 4, z.top() + 8), QPointF(z.right() - 3, z.top() + 4), 6, 6, b);
        banana(p, QPointF(z.left() + 4, z.top() + 9), QPointF(z.right() - 2, z.top() + 12), 6, 6, b);
        banana(p, QPointF(z.left() + 4, z.top() + 10), QPointF(z.right() - 5, z.bottom() - 4), 5, 5.5, b);
        p.setBrush(QColor(90, 70, 40));
        p.drawRoundedRect(QRectF(z.left() + 1.5, z.top() + 6.5, 5, 5), 1.5, 1.5);
    }
    // Jug and a plate of cheese on the cloth.
    {
        QPointF jb(275, 330);
        QPainterPath jug;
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
        p.setBrush(QColor(0, 0, 0, 40));
        p.drawEllipse(QRectF(z.left() + 3, a.bottom() - 5, z.width() - 4, 4));
        if (c.changed)
            apple(p, QPointF(a.center().x(), a.bottom() - 12.5), 10, QColor(200, 30, 35));
        else
            pear(p, QPointF(a.center().x(), a.bottom() - 2), a.height() - 4, QColor(170, 200, 60));
    }
    // Fruit bowl; the orange on top (zone 1) is a green apple on the changed half.
    {
        const QRectF z = c.zone(1);
        const QPointF bc(z.center().x() + 20, z.bottom() + 4);
        apple(p, bc + QPointF(-32, -4), 10, QColor(200, 40, 40));
        shadedEllipse(p, QRectF(bc.x() + 8, bc.y() - 20, 22, 21), QColor(245, 145, 30), 0.45);
        apple(p, bc + QPointF(28, -6), 9, QColor(220, 190, 50));
        shadedEllipse(p, QRectF(bc.x() - 16, bc.y() - 14, 20, 19), QColor(245, 150, 35), 0.45);
        for (int k = 0; k < 8; ++k) {
            shadedEllipse(p, QRectF(bc.x() - 2 + (k % 3) * 5, bc.y() - 22 + (k / 3) * 5, 6, 6), QColor(110, 40, 110), 0.4);
        }
        QPainterPath bowl;
        bowl.moveTo(bc + QPointF(-55, 0));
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
        if (c.changed)
            apple(p, QPointF(a.center().x(), a.center().y() + 1), 8, QColor(130, 195, 60));
        else
            shadedEllipse(p, QRectF(a.center().x() - 8, a.top() + 2, 16, a.height() - 3.5), QColor(245, 140, 25), 0.45);
    }
    // A glass of orange juice (zone 9), empty on the changed half.
    {
        // The glass stands inside the outline, which is narrower than the
        // hot-spot; the juice keeps a pixel clear of the outline's edges.
        const QRectF z = c.zone(9), a = c.area(9);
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
            p.drawRect(glass.adjusted(1, 6, -1, -1));
            p.setBrush(QColor(255, 215, 120));
            p.drawEllipse(QRectF(glass.left() + 1, glass.top() + 4.5, glass.width() - 2, 3));
        }
        p.setPen(QPen(QColor(255, 255, 255, 200), 1.2));
        p.drawLine(QPointF(glass.left() + 2.5, glass.top() + 3), QPointF(glass.left() + 2.5, glass.bottom() - 3));
        p.setPen(QPen(QColor(150, 170, 185), 0.8));
        p.setBrush(Qt::NoBrush);
        p.drawRect(glass);
        p.setPen(Qt::NoPen);
    }
    // Small bowl of cherries (zone 3), blueberries on the changed half.
    {
        const QRectF z = c.zone(3);
        const QColor berry = c.changed ? QColor(60, 70, 160) : QColor(200, 20, 40);
        const QPointF bc(z.center().x(), z.top() + 12);
        for (int k = 0; k < 9; ++k) {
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
        for (const QPointF &f : {QPointF(-10, -62), QPointF(0, -70), QPointF(11, -60), QPointF(-4, -52), QPointF(7, -50)}) {
            p.setPen(QPen(QColor(60, 120, 50), 1.2));
            p.drawLine(vb + QPointF(0, -28), vb + f);
            p.setPen(Qt::NoPen);
            for (int k = 0; k < 6; ++k) {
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
        const int rows[] = {5, 5, 4, 3, 2, 1};
        const double gx = z.center().x() - 1, gy = z.top() + 5;
        for (int r = 0; r < 6; ++r)
            for (int k = 0; k < rows[r]; ++k) {
                QPointF g(gx + (k - (rows[r] - 1) / 2.0) * 5.6, gy + r * 4.2);
                shadedEllipse(p, QRectF(g.x() - 3.2, g.y() - 3.2, 6.4, 6.4), grape, 0.45);
            }
        p.setPen(QPen(QColor(90, 70, 40), 1.2));
        p.drawLine(QPointF(gx, gy - 2), QPointF(gx + 3, gy - 5));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(80, 150, 60));
        p.drawEllipse(QPointF(gx + 7, gy - 3), 4, 2);
    }
    // Cutting board with cheese and the knife (zone 14), gone on the changed half.
    {
        const QRectF z = c.zone(14);
        QRectF board(60, z.top() - 6, 118, kHeight - z.top() + 10);
        QLinearGradient bg(board.topLeft(), board.bottomLeft());
        bg.setColorAt(0, QColor(225, 180, 120));
        bg.setColorAt(1, QColor(190, 140, 85));
        p.setBrush(bg);
        p.drawRoundedRect(board, 6, 6);
        p.setBrush(QColor(170, 120, 70));
        p.drawEllipse(QPointF(70, z.top() + 2), 3, 3);
        p.setBrush(QColor(250, 220, 110));
        QPolygonF wedge;
        wedge << QPointF(72, z.top() + 10) << QPointF(104, z.top() + 4) << QPointF(104, z.top() + 18) << QPointF(74, z.top() + 24);
        p.drawPolygon(wedge);
        if (!c.changed) {
            const double ky = z.center().y() + 1;
            QPainterPath blade;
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

// ---------------------------------------------------------------------------
// Board 5: a coral reef under the sea.

void bubble(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(230, 250, 255, 220), std::max(0.8, r * 0.25)));
    p.setBrush(QColor(200, 240, 255, 70));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.28, r * 0.28);
}

void jellyfish(QPainter &p, const QRectF &r, const QColor &colour)
{
    const double cx = r.center().x();
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 170), 1.1));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        QPainterPath t;
        const double x = r.left() + r.width() * (0.2 + k * 0.2);
        t.moveTo(x, r.top() + r.height() * 0.42);
        t.cubicTo(x - 3, r.top() + r.height() * 0.6, x + 3, r.top() + r.height() * 0.8, x - 1, r.bottom() - 1);
        p.drawPath(t);
    }
    p.setPen(Qt::NoPen);
    QPainterPath bell;
    bell.moveTo(r.left() + 1, r.top() + r.height() * 0.45);
    bell.cubicTo(r.left() + 1, r.top() - 1, r.right() - 1, r.top() - 1, r.right() - 1, r.top() + r.height() * 0.45);
    bell.quadTo(cx, r.top() + r.height() * 0.36, r.left() + 1, r.top() + r.height() * 0.45);
    QRadialGradient g(QPointF(cx - 2, r.top() + r.height() * 0.15), r.width() * 0.7);
    g.setColorAt(0, QColor(255, 255, 255, 230));
    g.setColorAt(0.5, QColor(colour.red(), colour.green(), colour.blue(), 220));
    g.setColorAt(1, QColor(darker(colour, 0.3).red(), darker(colour, 0.3).green(), darker(colour, 0.3).blue(), 220));
    p.setBrush(g);
    p.drawPath(bell);
}

void turtle(QPainter &p, const QRectF &r)
{
    const QPointF c = r.center();
    const double w = r.width(), h = r.height();
    QColor skin(120, 150, 90);
    p.setPen(Qt::NoPen);
    p.setBrush(skin);
    // flippers
    QPainterPath f1;
    f1.moveTo(c + QPointF(w * 0.1, -h * 0.15));
    f1.quadTo(c + QPointF(w * 0.2, -h * 0.55), c + QPointF(w * 0.02, -h * 0.48));
    f1.quadTo(c + QPointF(-w * 0.02, -h * 0.3), c + QPointF(w * 0.1, -h * 0.15));
    p.drawPath(f1);
    QPainterPath f2;
    f2.moveTo(c + QPointF(w * 0.1, h * 0.15));
    f2.quadTo(c + QPointF(w * 0.22, h * 0.5), c + QPointF(w * 0.04, h * 0.46));
    f2.quadTo(c + QPointF(0, h * 0.3), c + QPointF(w * 0.1, h * 0.15));
    p.drawPath(f2);
    p.drawEllipse(QRectF(c.x() - w * 0.46, c.y() - h * 0.32, w * 0.16, h * 0.2));
    p.drawEllipse(QRectF(c.x() - w * 0.46, c.y() + h * 0.12, w * 0.16, h * 0.2));
    // head
    p.drawEllipse(QRectF(c.x() + w * 0.3, c.y() - h * 0.16, w * 0.18, h * 0.32));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(c.x() + w * 0.42, c.y() - h * 0.05), 1.1, 1.1);
    // shell
    QRectF shell(c.x() - w * 0.36, c.y() - h * 0.34, w * 0.7, h * 0.68);
    QRadialGradient g(shell.center() + QPointF(-3, -3), shell.width() * 0.6);
    g.setColorAt(0, QColor(190, 150, 80));
    g.setColorAt(1, QColor(100, 70, 35));
    p.setBrush(g);
    p.drawEllipse(shell);
    p.setPen(QPen(QColor(80, 55, 30), 0.9));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QRectF(shell.center().x() - shell.width() * 0.16, shell.center().y() - shell.height() * 0.2,
                         shell.width() * 0.32, shell.height() * 0.4));
    for (int k = 0; k < 6; ++k) {
        double a = kPi * k / 3;
        QPointF from = shell.center() + QPointF(std::cos(a) * shell.width() * 0.16, std::sin(a) * shell.height() * 0.2);
        QPointF to = shell.center() + QPointF(std::cos(a) * shell.width() * 0.47, std::sin(a) * shell.height() * 0.47);
        p.drawLine(from, to);
    }
    p.setPen(Qt::NoPen);
}

void seahorse(QPainter &p, const QRectF &r, const QColor &colour)
{
    const double x = r.left(), y = r.top(), w = r.width(), h = r.height();
    QPainterPath s;
    s.moveTo(x + w * 0.55, y + h * 0.05);
    s.cubicTo(x + w * 0.85, y + h * 0.02, x + w * 0.9, y + h * 0.25, x + w * 0.7, y + h * 0.3);
    s.cubicTo(x + w * 0.95, y + h * 0.45, x + w * 0.85, y + h * 0.7, x + w * 0.55, y + h * 0.75);
    s.cubicTo(x + w * 0.45, y + h * 0.85, x + w * 0.55, y + h * 0.97, x + w * 0.7, y + h * 0.92);
    s.cubicTo(x + w * 0.5, y + h * 1.0, x + w * 0.3, y + h * 0.85, x + w * 0.42, y + h * 0.7);
    s.cubicTo(x + w * 0.55, y + h * 0.58, x + w * 0.5, y + h * 0.42, x + w * 0.42, y + h * 0.33);
    s.lineTo(x + w * 0.05, y + h * 0.22);
    s.lineTo(x + w * 0.07, y + h * 0.14);
    s.lineTo(x + w * 0.42, y + h * 0.16);
    s.cubicTo(x + w * 0.4, y + h * 0.08, x + w * 0.45, y + h * 0.05, x + w * 0.55, y + h * 0.05);
    QLinearGradient g(x, y, x + w, y);
    g.setColorAt(0, lighter(colour, 0.3));
    g.setColorAt(1, darker(colour, 0.3));
    p.setPen(QPen(darker(colour, 0.4), 0.7));
    p.setBrush(g);
    p.drawPath(s);
    p.setPen(QPen(darker(colour, 0.3), 0.6));
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(x + w * 0.55, y + h * (0.36 + k * 0.08)), QPointF(x + w * 0.8, y + h * (0.36 + k * 0.08)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + w * 0.6, y + h * 0.14), 1.1, 1.1);
    p.setBrush(lighter(colour, 0.5));
    QPolygonF fin;
    fin << QPointF(x + w * 0.3, y + h * 0.45) << QPointF(x + w * 0.42, y + h * 0.4) << QPointF(x + w * 0.42, y + h * 0.58);
    p.drawPolygon(fin);
}

void crab(QPainter &p, const QRectF &r)
{
    const QPointF c = r.center() + QPointF(0, 1.5);
    const double w = r.width();
    QColor shell(215, 70, 40);
    p.setPen(QPen(darker(shell, 0.15), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            QPointF a = c + QPointF(side * w * 0.18, 2 + k * 2);
            QPointF m = c + QPointF(side * w * (0.32 + k * 0.04), k * 2);
            QPointF e = c + QPointF(side * w * (0.4 + k * 0.04), 7 + k * 2);
            p.drawLine(a, m);
            p.drawLine(m, e);
        }
    // claws
    for (int side : {-1, 1}) {
        p.drawLine(c + QPointF(side * w * 0.18, -2), c + QPointF(side * w * 0.3, -7));
        p.setPen(Qt::NoPen);
        p.setBrush(shell);
        p.drawPie(QRectF(c.x() + side * w * 0.34 - 5, c.y() - 15, 10, 10), side < 0 ? 30 * 16 : -150 * 16, 300 * 16);
        p.setPen(QPen(darker(shell, 0.15), 1.6, Qt::SolidLine, Qt::RoundCap));
    }
    p.setPen(Qt::NoPen);
    shadedEllipse(p, QRectF(c.x() - w * 0.25, c.y() - 6, w * 0.5, 12), shell, 0.35);
    for (int side : {-1, 1}) {
        p.setBrush(QColor(240, 240, 240));
        p.drawEllipse(c + QPointF(side * 3, -8), 2, 2);
        p.setBrush(Qt::black);
        p.drawEllipse(c + QPointF(side * 3, -8.3), 1, 1);
    }
}

void starfish(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QPolygonF s;
    for (int i = 0; i < 10; ++i) {
        double a = kPi * i / 5 - kPi / 2;
        double rr = i % 2 ? r * 0.42 : r;
        s << c + QPointF(std::cos(a) * rr, std::sin(a) * rr * 0.8);
    }
    QRadialGradient g(c, r);
    g.setColorAt(0, lighter(colour, 0.3));
    g.setColorAt(1, darker(colour, 0.25));
    p.setPen(QPen(darker(colour, 0.4), 0.6));
    p.setBrush(g);
    p.drawPolygon(s);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(colour, 0.6));
    for (int i = 0; i < 5; ++i) {
        double a = kPi * 2 * i / 5 - kPi / 2;
        p.drawEllipse(c + QPointF(std::cos(a) * r * 0.5, std::sin(a) * r * 0.4), 0.8, 0.8);
    }
}

void anemone(QPainter &p, const QRectF &r, const QColor &colour)
{
    const QPointF base(r.center().x(), r.bottom() - 1);
    p.setPen(Qt::NoPen);
    p.setBrush(darker(colour, 0.35));
    p.drawRoundedRect(QRectF(base.x() - 7, base.y() - 12, 14, 12), 4, 4);
    for (int k = 0; k < 13; ++k) {
        double a = kPi * (1.05 + 0.9 * k / 12.0);
        QPointF root = base + QPointF(0, -11);
        QPointF tip = root + QPointF(std::cos(a) * r.width() * 0.45, std::sin(a) * (r.height() * 0.62));
        QPainterPath t;
        t.moveTo(root);
        t.quadTo((root + tip) / 2 + QPointF(std::sin(k) * 3, 0), tip);
        p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(lighter(colour, 0.55));
        p.drawEllipse(tip, 1.6, 1.6);
    }
}

void coralBranch(QPainter &p, QPointF a, QPointF b, double width, const QColor &colour)
{
    p.setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a, b);
    p.setPen(QPen(lighter(colour, 0.35), width * 0.35, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(a + QPointF(-width * 0.2, 0), b + QPointF(-width * 0.2, 0));
    p.setPen(Qt::NoPen);
}

void kelp(QPainter &p, QPointF base, double h, double sway, const QColor &colour)
{
    QPainterPath k;
    k.moveTo(base);
    k.cubicTo(base + QPointF(sway, -h * 0.33), base + QPointF(-sway, -h * 0.66), base + QPointF(sway * 0.5, -h));
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(k);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(colour, 0.1));
    for (int i = 1; i < 9; ++i) {
        QPointF pt = k.pointAtPercent(i / 9.0);
        double side = i % 2 ? 1 : -1;
        QPainterPath leaf;
        leaf.moveTo(pt);
        leaf.quadTo(pt + QPointF(side * 9, -6), pt + QPointF(side * 13, -14));
        leaf.quadTo(pt + QPointF(side * 4, -8), pt);
        p.drawPath(leaf);
    }
}

void reef(Canvas &c)
{
    QPainter &p = c.p;
    Rng rng(5005);
    fillVertical(p, QRectF(0, 0, kWidth, kHeight), QColor(70, 185, 215), QColor(10, 60, 115));
    // Surface shimmer and light rays.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 245, 255, 150));
    for (double x = 0; x < kWidth; x += 22) {
        QPainterPath w;
        w.moveTo(x, 0);
        w.quadTo(x + 11, 6 + rng.r(0, 3), x + 22, 0);
        p.drawPath(w);
    }
    for (int i = 0; i < 7; ++i) {
        double x = 20 + i * 72 + rng.r(-10, 10);
        QPolygonF ray;
        ray << QPointF(x, 0) << QPointF(x + 24, 0) << QPointF(x + 70 + rng.r(0, 30), 440) << QPointF(x + 10, 440);
        QLinearGradient g(0, 0, 0, 440);
        g.setColorAt(0, QColor(255, 255, 255, 45));
        g.setColorAt(1, QColor(255, 255, 255, 0));
        p.setBrush(g);
        p.drawPolygon(ray);
    }
    // Background silhouettes of far rocks.
    p.setBrush(QColor(30, 90, 130, 150));
    QPainterPath far;
    far.moveTo(0, 380);
    far.cubicTo(80, 330, 150, 360, 220, 350);
    far.cubicTo(300, 340, 380, 300, 500, 340);
    far.lineTo(500, 460);
    far.lineTo(0, 460);
    p.drawPath(far);
    // A manta ray and a shark far off in the blue.
    {
        QPainterPath manta;
        const QPointF m(262, 72);
        manta.moveTo(m + QPointF(-32, -2));
        manta.quadTo(m + QPointF(-12, -14), m + QPointF(0, -10));
        manta.quadTo(m + QPointF(12, -14), m + QPointF(32, -2));
        manta.quadTo(m + QPointF(12, 2), m + QPointF(3, 10));
        manta.lineTo(m + QPointF(0, 22));
        manta.lineTo(m + QPointF(-3, 10));
        manta.quadTo(m + QPointF(-12, 2), m + QPointF(-32, -2));
        p.setBrush(QColor(25, 70, 110, 150));
        p.drawPath(manta);
        QPainterPath shark;
        const QPointF s(410, 140);
        shark.moveTo(s + QPointF(-34, 2));
        shark.quadTo(s + QPointF(-10, -10), s + QPointF(22, -3));
        shark.quadTo(s + QPointF(32, 0), s + QPointF(24, 4));
        shark.quadTo(s + QPointF(-6, 10), s + QPointF(-34, 2));
        shark.moveTo(s + QPointF(-4, -7));
        shark.lineTo(s + QPointF(2, -17));
        shark.lineTo(s + QPointF(6, -5));
        shark.moveTo(s + QPointF(-30, 2));
        shark.lineTo(s + QPointF(-40, -8));
        shark.lineTo(s + QPointF(-37, 3));
        shark.lineTo(s + QPointF(-41, 11));
        p.setBrush(QColor(30, 75, 115, 140));
        p.drawPath(shark);
    }
    // Small silver fish far away.
    for (int i = 0; i < 14; ++i) {
        QPointF f(250 + rng.r(0, 70), 215 + rng.r(0, 45));
        fish(p, f, 10, 4, QColor(190, 215, 230), QColor(150, 180, 200), true);
    }
    // Sand.
    QPainterPath sand;
    sand.moveTo(0, 448);
    sand.cubicTo(120, 430, 220, 455, 320, 440);
    sand.cubicTo(400, 430, 460, 445, 500, 438);
    sand.lineTo(500, kHeight);
    sand.lineTo(0, kHeight);
    QLinearGradient sg(0, 430, 0, kHeight);
    sg.setColorAt(0, QColor(200, 190, 150));
    sg.setColorAt(1, QColor(225, 205, 155));
    p.setBrush(sg);
    p.drawPath(sand);
    p.setPen(QPen(QColor(180, 160, 115, 140), 1));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 40; ++i) {
        double x = rng.r(0, kWidth), y = rng.r(455, kHeight);
        p.drawArc(QRectF(x, y, rng.r(12, 26), 5), 20 * 16, 140 * 16);
    }
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(int(rng.r(130, 200)), int(rng.r(120, 180)), int(rng.r(100, 150))));
        p.drawEllipse(QPointF(rng.r(0, kWidth), rng.r(452, kHeight)), rng.r(0.8, 2), rng.r(0.6, 1.4));
    }
    // Rocks.
    for (const QRectF &rr : {QRectF(-20, 330, 140, 130), QRectF(90, 400, 70, 60), QRectF(390, 375, 130, 90)}) {
        QRadialGradient g(rr.center() + QPointF(-rr.width() * 0.2, -rr.height() * 0.3), rr.width() * 0.7);
        g.setColorAt(0, QColor(120, 110, 120));
        g.setColorAt(1, QColor(55, 50, 65));
        p.setBrush(g);
        p.drawEllipse(rr);
    }
    kelp(p, QPointF(300, 450), 190, 14, QColor(60, 130, 60));
    kelp(p, QPointF(312, 452), 150, -10, QColor(80, 150, 70));
    kelp(p, QPointF(488, 440), 180, -12, QColor(60, 130, 60));
    kelp(p, QPointF(150, 440), 60, 6, QColor(90, 150, 70));
    // Brain coral and fan coral, the same on both halves.
    shadedEllipse(p, QRectF(405, 360, 46, 32), QColor(210, 170, 90), 0.35);
    p.setPen(QPen(QColor(160, 120, 60), 0.9));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 5; ++k)
        p.drawArc(QRectF(410 + k * 6, 366, 10, 20), 0, 180 * 16);
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 9; ++k) {
        double a = kPi * (1.15 + 0.7 * k / 8.0);
        coralBranch(p, QPointF(60, 335), QPointF(60, 335) + QPointF(std::cos(a) * 40, std::sin(a) * 34), 2.2, QColor(190, 60, 120));
    }
    // The anemone on the reef (zone 13): purple, orange on the changed half.
    anemone(p, c.zone(13).adjusted(2, 2, -2, -1), c.changed ? QColor(245, 140, 40) : QColor(170, 90, 200));
    // The branching coral (zone 8): it loses a branch on the changed half.
    {
        const QRectF z = c.zone(8);
        const QColor coral(230, 90, 70);
        const QPointF root(z.center().x(), z.bottom() - 2);
        coralBranch(p, root, root + QPointF(0, -24), 5, coral);
        coralBranch(p, root + QPointF(0, -22), root + QPointF(-9, -40), 4, coral);
        coralBranch(p, root + QPointF(-9, -38), root + QPointF(-11, -50), 3.2, coral);
        coralBranch(p, root + QPointF(0, -12), root + QPointF(-11, -22), 3.5, coral);
        coralBranch(p, root + QPointF(-11, -21), root + QPointF(-12, -30), 3, coral);
        if (!c.changed) {
            coralBranch(p, root + QPointF(0, -18), root + QPointF(10, -34), 4, coral);
            coralBranch(p, root + QPointF(10, -33), root + QPointF(11, -47), 3.2, coral);
            coralBranch(p, root + QPointF(4, -25), root + QPointF(11, -26), 2.6, coral);
        }
        p.setBrush(QColor(80, 75, 85));
        p.drawEllipse(QRectF(root.x() - 10, root.y() - 3, 20, 6));
    }
    // Seahorse by the rock (zone 16): gone on the changed half.
    if (!c.changed)
        seahorse(p, c.area(16).adjusted(1.5, 1, -1.5, -1), QColor(240, 180, 50));
    // Treasure chest half buried in the sand.
    {
        QRectF ch(330, 470, 48, 26);
        p.setBrush(QColor(120, 75, 35));
        p.drawRect(ch);
        p.setBrush(QColor(140, 90, 45));
        p.drawChord(QRectF(ch.left(), ch.top() - 14, ch.width(), 28), 0, 180 * 16);
        p.setBrush(QColor(210, 170, 60));
        p.drawRect(QRectF(ch.left() + 6, ch.top() - 12, 4, 38));
        p.drawRect(QRectF(ch.right() - 10, ch.top() - 12, 4, 38));
        p.drawRect(QRectF(ch.center().x() - 4, ch.top() - 2, 8, 8));
        QPainterPath mound;
        mound.moveTo(320, 500);
        mound.quadTo(354, 485, 390, 500);
        mound.lineTo(390, 505);
        mound.lineTo(320, 505);
        p.setBrush(QColor(215, 198, 150));
        p.drawPath(mound);
    }
    // A conch shell on the sand at the left half's lower right (the same on both halves).
    {
        QPointF sc(461, 470);
        QPainterPath sh;
        sh.moveTo(sc + QPointF(-18, 6));
        sh.cubicTo(sc + QPointF(-14, -14), sc + QPointF(8, -16), sc + QPointF(18, -4));
        sh.cubicTo(sc + QPointF(14, 4), sc + QPointF(4, 12), sc + QPointF(-18, 6));
        QLinearGradient g(sc + QPointF(-18, -14), sc + QPointF(10, 12));
        g.setColorAt(0, QColor(250, 225, 200));
        g.setColorAt(1, QColor(225, 140, 110));
        p.setBrush(g);
        p.drawPath(sh);
        p.setPen(QPen(QColor(200, 120, 90), 0.9));
        p.setBrush(Qt::NoBrush);
        for (int k = 0; k < 3; ++k)
            p.drawArc(QRectF(sc.x() - 10 + k * 6, sc.y() - 10 + k, 10, 14), 30 * 16, 200 * 16);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(250, 200, 190));
        p.drawEllipse(QRectF(sc.x() + 6, sc.y() - 4, 10, 7));
    }
    // Starfish on the sand (zone 1): orange, violet on the changed half.
    {
        const QRectF z = c.zone(1);
        starfish(p, z.center(), std::min(z.width(), z.height() * 1.25) / 2 - 1, c.changed ? QColor(140, 70, 200) : QColor(245, 120, 40));
    }
    starfish(p, QPointF(60, 500), 9, QColor(230, 70, 70));
    // Crab on the sand (zone 5): gone on the changed half.
    if (!c.changed)
        crab(p, c.zone(5).adjusted(1, 1, -1, -1));
    // Fish.
    {
        // yellow tang near the surface (zone 3): gone on the changed half
        if (!c.changed) {
            const QRectF z = c.zone(3);
            fish(p, z.center(), z.width() - 2, z.height() - 5, QColor(250, 220, 40), QColor(245, 200, 30), true);
        }
        // angelfish (zone 4): yellow with dark bands, blue on the changed half
        {
            // It swims inside the outline, which ends left of the hot-spot's edge.
            const QRectF z = c.area(4);
            fish(p, z.center(), z.width() - 4, z.height() - 6, c.changed ? QColor(60, 110, 220) : QColor(250, 210, 40),
                 c.changed ? QColor(30, 60, 160) : QColor(240, 180, 30), false, QColor(30, 30, 40));
        }
        // jellyfish (zone 12): pink, violet on the changed half
        jellyfish(p, c.zone(12).adjusted(1, 1, -1, -1), c.changed ? QColor(130, 110, 240) : QColor(250, 140, 190));
        jellyfish(p, QRectF(40, 40, 22, 32), QColor(250, 170, 210));
        // sea turtle (zone 15): gone on the changed half
        if (!c.changed)
            turtle(p, c.zone(15).adjusted(1, 1, -1, -1));
        // clownfish (zone 11): orange with white bands, a blue tang on the changed half
        {
            const QRectF z = c.zone(11);
            if (c.changed)
                fish(p, z.center(), z.width() - 2, z.height() - 4, QColor(40, 90, 220), QColor(250, 210, 40), true, QColor(20, 30, 80));
            else
                fish(p, z.center(), z.width() - 2, z.height() - 4, QColor(245, 120, 30), QColor(240, 100, 20), true, QColor(250, 250, 250));
        }
        // rising bubbles (zone 9): gone on the changed half
        if (!c.changed) {
            const QRectF z = c.zone(9);
            // The narrow hot-spot holds them with a pixel to spare on either side.
            bubble(p, QPointF(z.center().x() - 0.5, z.bottom() - 5), 2.6);
            bubble(p, QPointF(z.center().x() + 1, z.bottom() - 11.5), 2.2);
            bubble(p, QPointF(z.center().x() - 1, z.top() + 9), 2.2);
            bubble(p, QPointF(z.center().x() + 1, z.top() + 3.5), 1.6);
        }
        // small orange fish (zone 7): gone on the changed half
        if (!c.changed) {
            const QRectF z = c.zone(7);
            fish(p, z.center(), z.width() - 3, z.height() - 3, QColor(250, 150, 40), QColor(240, 110, 30), false);
        }
        // little fish (zone 18): yellow, red on the changed half
        {
            const QRectF z = c.zone(18);
            fish(p, z.center(), z.width() - 1, z.height() - 1, c.changed ? QColor(220, 40, 40) : QColor(250, 220, 50),
                 c.changed ? QColor(200, 30, 30) : QColor(240, 190, 30), true);
        }
        // little fish by the left edge (zone 10): blue, orange on the changed half
        {
            const QRectF z = c.zone(10);
            fish(p, z.center(), z.width() - 3, z.height() - 2, c.changed ? QColor(245, 140, 30) : QColor(70, 120, 230),
                 c.changed ? QColor(230, 110, 20) : QColor(40, 90, 200), false);
        }
        // pufferfish (zone 6): gone on the changed half
        if (!c.changed) {
            const QRectF z = c.zone(6);
            const QPointF pc = z.center() + QPointF(2, 0);
            p.setBrush(QColor(200, 180, 100));
            QPolygonF tail;
            tail << pc + QPointF(-8, 0) << pc + QPointF(-14, -5) << pc + QPointF(-14, 5);
            p.drawPolygon(tail);
            p.setPen(QPen(QColor(120, 100, 50), 0.8));
            for (int k = 0; k < 14; ++k) {
                double a = kPi * 2 * k / 14;
                p.drawLine(pc + QPointF(std::cos(a) * 8, std::sin(a) * 7), pc + QPointF(std::cos(a) * 10.5, std::sin(a) * 9.5));
            }
            p.setPen(Qt::NoPen);
            shadedEllipse(p, QRectF(pc.x() - 8.5, pc.y() - 7.5, 17, 15), QColor(225, 200, 110), 0.45);
            p.setBrush(QColor(110, 90, 50, 150));
            for (const QPointF &d : {QPointF(-3, -3), QPointF(1, -4), QPointF(-4, 1), QPointF(0, 0), QPointF(3, -1)})
                p.drawEllipse(pc + d, 1, 1);
            p.setBrush(Qt::white);
            p.drawEllipse(pc + QPointF(4.5, -2), 2.2, 2.2);
            p.setBrush(Qt::black);
            p.drawEllipse(pc + QPointF(5, -2), 1.2, 1.2);
        }
        // a school of little yellow fish, the same on both halves
        for (int i = 0; i < 9; ++i)
            fish(p, QPointF(22 + (i % 3) * 17 + (i / 3) * 5, 158 + (i / 3) * 13 + (i % 2) * 3), 12, 6,
                 QColor(250, 215, 60), QColor(240, 180, 30), false);
        fish(p, QPointF(112, 298), 24, 11, QColor(180, 90, 200), QColor(250, 200, 60), true);
        fish(p, QPointF(410, 335), 20, 9, QColor(250, 110, 60), QColor(240, 80, 40), false, QColor(250, 245, 240));
        // fish that stay the same
        fish(p, QPointF(80, 230), 30, 14, QColor(230, 90, 120), QColor(200, 60, 100), false, QColor(250, 230, 240));
        fish(p, QPointF(420, 280), 34, 16, QColor(60, 200, 190), QColor(40, 160, 170), true);
        fish(p, QPointF(230, 120), 22, 10, QColor(250, 200, 60), QColor(240, 170, 30), false);
        fish(p, QPointF(120, 80), 26, 12, QColor(100, 150, 240), QColor(70, 120, 220), true, QColor(250, 230, 60));
        for (int i = 0; i < 12; ++i)
            bubble(p, QPointF(rng.r(20, 480), rng.r(20, 420)), rng.r(1, 2.5));
    }
}

// ---------------------------------------------------------------------------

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
