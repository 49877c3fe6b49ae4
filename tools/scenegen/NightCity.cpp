// Board 3: a city street at night under the moon.

#include "Draw.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace scene {

namespace {

// Draws a window: a vertical gradient from a lighter to a darker shade of warm when lit, a flat
// dark blue when not, then a one-pixel cross of glazing bars through its centre. The bars are
// translucent, brown on lit glass and grey-blue on dark glass. The pen is cleared first, so no
// shape here has an outline, and it is left cleared on return.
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
    // Each bar is 1 px thick and centred on the window's middle. For r = (8, 186, 11, 15) the
    // centre x is 13.5, so the upright bar covers x 13 to 14 over the full height.
    p.drawRect(QRectF(r.center().x() - 0.5, r.top(), 1, r.height()));
    p.drawRect(QRectF(r.left(), r.center().y() - 0.5, r.width(), 1));
}

// Fills the wall with a left-to-right gradient from a lighter to a darker shade of c, so every
// block looks lit from the left. It then caps it with a darker cornice strip.
void building(QPainter &p, const QRectF &r, const QColor &c)
{
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, lighter(c, 0.08));
    g.setColorAt(1, darker(c, 0.25));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawRect(r);
    p.setBrush(darker(c, 0.35));
    // The cornice starts 3 px above the wall and is 4 px tall, so it overlaps the wall's top
    // pixel. It overhangs 1 px on each side: for r = (150, 210, 95, 250) it is (149, 207, 97, 4).
    p.drawRect(QRectF(r.left() - 1, r.top() - 3, r.width() + 2, 4));
}

// All geometry is given as fractions of w and h in a frame centred on r. The car therefore scales
// with r, and scale(-1, 1) mirrors it. Unmirrored, the headlight is at +x and the red tail light
// at -x, so faceLeft = false points it right. The save/restore pair keeps the transform from
// leaking into later drawing.
void car(QPainter &p, const QRectF &r, const QColor &paint, bool faceLeft)
{
    p.save();
    p.translate(r.center());
    if (faceLeft)
        p.scale(-1, 1);
    const double w = r.width(), h = r.height();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 90));
    // The shadow runs from 0.32h to 0.5h below the centre. That is the same line the wheel bottoms
    // reach (centre 0.3h, radius 0.2h), so the car appears to stand on it.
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
    // The gradient runs from the roof line (-0.45h) to the sill (0.3h), so the highlight sits on
    // the roof and the dark shade along the bottom.
    QLinearGradient g(0, -h * 0.45, 0, h * 0.3);
    g.setColorAt(0, lighter(paint, 0.3));
    g.setColorAt(0.5, paint);
    g.setColorAt(1, darker(paint, 0.4));
    p.setBrush(g);
    p.drawPath(body);
    p.setBrush(QColor(170, 200, 230));
    QPolygonF win;
    win << QPointF(-w * 0.17, -h * 0.38) << QPointF(w * 0.15, -h * 0.38) << QPointF(w * 0.25, -h * 0.14)
        << QPointF(-w * 0.25, -h * 0.14);
    p.drawPolygon(win);
    p.setBrush(paint);
    // A paint-coloured pillar is drawn over the glass, splitting the glasshouse into two windows.
    p.drawRect(QRectF(-w * 0.02, -h * 0.4, w * 0.04, h * 0.27));
    p.setBrush(QColor(255, 240, 170));
    p.drawEllipse(QPointF(w * 0.46, h * 0.02), w * 0.035, h * 0.07);
    p.setBrush(QColor(220, 40, 40));
    p.drawRect(QRectF(-w * 0.49, -h * 0.02, w * 0.03, h * 0.1));
    for (double x : {-0.28, 0.28}) {
        p.setBrush(QColor(20, 20, 25));
        // Both wheel radii come from h, so the wheels stay round whatever r's aspect ratio is.
        p.drawEllipse(QPointF(w * x, h * 0.3), h * 0.2, h * 0.2);
        p.setBrush(QColor(150, 150, 160));
        p.drawEllipse(QPointF(w * x, h * 0.3), h * 0.08, h * 0.08);
    }
    p.restore();
}

// The night sky with its moon and stars (zone 6) over the far skyline.
void skyAndSkyline(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // The sky gradient reaches y = 460, below the pavement that street() lays from y = 440. Sky
    // therefore shows through any gap between buildings.
    fillVertical(p, QRectF(0, 0, kWidth, 460), QColor(8, 14, 42), QColor(70, 45, 100));
    // Each star takes four draws (x, y, radius, alpha). The stars are confined to the top 260 px,
    // above most of the skyline.
    for (int i = 0; i < 180; ++i) {
        QPointF s(rng.r(0, kWidth), rng.r(0, 260));
        double r = rng.r(0.4, 1.1);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 240, int(rng.r(120, 255))));
        p.drawEllipse(s, r, r);
    }
    // Moon.
    softGlow(p, QPointF(112, 48), 60, QColor(200, 210, 255, 90));
    // The three darker ellipses are craters placed inside the 40 px moon disc centred at (112,
    // 48).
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
    // Towers are tiled left to right with random widths of 18 to 40 px, each drawn 1 px wider than
    // its step so neighbours overlap and no seam shows. The last tower may run past kWidth. Each
    // tower's top falls between 190 and 290, and every tower reaches y = 460.
    double x = 0;
    while (x < kWidth) {
        double w = rng.r(18, 40), top = rng.r(190, 290);
        p.drawRect(QRectF(x, top, w + 1, 460 - top));
        x += w;
    }
    // There are 90 tiny lit windows at random over the far skyline. The nearer buildings drawn
    // later cover many of them.
    for (int i = 0; i < 90; ++i) {
        p.setBrush(QColor(255, 220, 140, int(rng.r(90, 200))));
        p.drawRect(QRectF(rng.r(0, kWidth), rng.r(200, 440), 2, 2.5));
    }
}

// The church with its spire (zone 11), the tall house's attic window (zone 14) and the neon heart (zone 12).
void churchAndNeighbours(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // The church; its spire (zone 11) is gone on the changed half.
    {
        // The church tower is placed from zone 11: it is centred on the zone and starts 4 px below
        // its bottom, while the spire fills the zone itself. Removing the spire therefore changes
        // only the zone.
        const QRectF z = c.zone(11);
        const double cx = z.center().x();
        building(p, QRectF(150, 210, 95, 250), QColor(85, 75, 95));
        p.setBrush(QColor(70, 60, 80));
        QPolygonF roof;
        roof << QPointF(146, 212) << QPointF(249, 212) << QPointF(197.5, 180);
        p.drawPolygon(roof);
        // The height is 330 - z.bottom() from a top at z.bottom() + 4, so the tower always ends at
        // y = 334 whatever the zone's height.
        building(p, QRectF(cx - 11, z.bottom() + 4, 22, 330 - z.bottom()), QColor(95, 85, 105));
        p.setBrush(QColor(70, 60, 80));
        // Four 4 px battlements at a 6.5 px step span cx - 12 to cx + 11.5. They run from
        // z.bottom() + 0.5 to + 4.5, so they meet the tower's cornice.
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
            // drawPie takes angles in sixteenths of a degree. Each of the 8 sectors starts 4° past
            // a 45° step and spans 37°, leaving 8° of the dark disc between sectors as tracery.
            // For example, k = 1 covers 49° to 86°.
            p.drawPie(QRectF(163, 249, 18, 18), k * 45 * 16 + 4 * 16, 37 * 16);
        }
        p.setBrush(QColor(250, 210, 100));
        p.drawEllipse(QPointF(172, 258), 3, 3);
        for (double wx : {162.0, 226.0})
            nightWindow(p, QRectF(wx - 5, 300, 10, 26), true, QColor(255, 180, 100));
        // The spire's base sits 0.3 px below the zone's bottom and its tip 10 px under the zone's
        // top. The cross runs from top + 2 to top + 11, so spire and cross stay inside the zone.
        if (!c.changed) {
            QPolygonF spire;
            spire << QPointF(cx - 6.5, z.bottom() - 0.3) << QPointF(cx + 6.5, z.bottom() - 0.3)
                  << QPointF(cx, z.top() + 10);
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
        // The house is 52 px wide, centred on zone 14, and 460 px tall from 4 px above the zone's
        // bottom. It runs off the canvas, and street() paints over its foot. The gable rises 14 px
        // above the zone's top.
        building(p, QRectF(cx - 26, z.bottom() - 4, 52, 460), QColor(110, 70, 70));
        p.setBrush(QColor(90, 55, 55));
        QPolygonF gable;
        gable << QPointF(cx - 28, z.bottom() - 3) << QPointF(cx + 28, z.bottom() - 3)
              << QPointF(cx, z.top() - 14);
        p.drawPolygon(gable);
        p.setBrush(QColor(60, 40, 40));
        // The dark disc of radius 7.8 under the glass of radius 6.5 leaves a 1.3 px frame ring.
        p.drawEllipse(z.center(), 7.8, 7.8);
        // Both branches only set the brush before the same drawEllipse, so the window's shape is
        // identical on both halves.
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
        // A 12 × 2 grid at a 26 px pitch below the attic. Rows whose top falls strictly between
        // 330 and 345 are skipped and take no rng draw. Every other window takes exactly one draw,
        // with a 60 % chance of being lit.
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
        // The neighbour's wall is 70 px wide, starting 8 px left of zone 12 and 3 px above its
        // top. The heart and its bar therefore sit on the wall's upper part.
        building(p, QRectF(z.left() - 8, z.top() - 3, 70, 470), QColor(60, 80, 95));
        for (int row = 0; row < 9; ++row)
            for (int col = 0; col < 3; ++col) {
                QRectF w(z.left() - 1 + col * 20, z.bottom() + 12 + row * 26, 11, 14);
                // Windows whose bottom passes 440, the top of the pavement, are dropped without an
                // rng draw.
                if (w.bottom() > 440)
                    continue;
                nightWindow(p, w, rng.next() < 0.45, QColor(200, 230, 255));
            }
        // The neon colour is chosen once, and the glow and every stroke derive from it, so the
        // whole sign changes colour together.
        const QColor neon = c.changed ? QColor(80, 220, 255) : QColor(255, 80, 180);
        // The heart is centred 3.5 px above area 12's centre. Two cubic lobes run from the point
        // at hc + (0, 11) up to the notch at hc + (0, -6), with control points reaching ±16 px
        // sideways.
        const QPointF hc = c.area(12).center() + QPointF(0, -3.5);
        QPainterPath heart;
        heart.moveTo(hc + QPointF(0, 11));
        heart.cubicTo(hc + QPointF(-16, 0), hc + QPointF(-10, -14), hc + QPointF(0, -6));
        heart.cubicTo(hc + QPointF(10, -14), hc + QPointF(16, 0), hc + QPointF(0, 11));
        // The sign is built in three layers: a soft glow, a 4 px translucent stroke, then a thin
        // lighter stroke on top. NoBrush keeps the heart's inside unfilled.
        softGlow(p, hc, 13, QColor(neon.red(), neon.green(), neon.blue(), 110));
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(neon.red(), neon.green(), neon.blue(), 120), 4));
        p.drawPath(heart);
        p.setPen(QPen(lighter(neon, 0.55), 1.6));
        p.drawPath(heart);
        p.setPen(QPen(lighter(neon, 0.4), 1.4));
        // The bar under the heart is 4 px above the zone's bottom and inset 5 px from both its
        // sides.
        p.drawLine(QPointF(z.left() + 5, z.bottom() - 4), QPointF(z.right() - 5, z.bottom() - 4));
        p.setPen(Qt::NoPen);
    }
}

// The block with its cat (zone 10), the houses at the left (zone 13), the café (zone 4) and the low house.
void blocksAndCafe(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // Block at the right with the big window and its cat (zone 10).
    {
        const QRectF z = c.zone(10);
        building(p, QRectF(405, 150, 95, 310), QColor(120, 95, 75));
        for (int row = 0; row < 11; ++row)
            for (int col = 0; col < 4; ++col) {
                QRectF w(412 + col * 22, 160 + row * 26, 11, 15);
                // Any grid window that touches zone 10 grown by 4 px on each side is skipped. So
                // is any window whose bottom passes 440. Skipped windows take no rng draw, which
                // leaves a clear wall round the big window's frame.
                if (w.intersects(z.adjusted(-4, -4, 4, 4)) || w.bottom() > 440)
                    continue;
                nightWindow(p, w, rng.next() < 0.5);
            }
        // The big window is inset from the zone by 2 px at the sides, 1 px at the top and 3 px at
        // the bottom. Its frame is 1.5 px wider all round.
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
        // Each curtain is 8 px wide at the top and 6 px at the bottom. Its inner edge curves
        // toward the window side, with its control point 3 px from that side at mid-height.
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
        // The sill juts 2 px beyond the glass on either side. The cat is then set on its top edge,
        // shifted 5 px right of the window's centre.
        p.drawRect(QRectF(win.left() - 2, win.bottom(), win.width() + 4, 2.5));
        if (!c.changed)
            cat(p, QPointF(win.center().x() + 5, win.bottom()), 20, QColor(35, 30, 35), false);
    }
    // Houses at the left; one small window (zone 13) goes dark on the changed half.
    building(p, QRectF(0, 175, 80, 290), QColor(90, 90, 120));
    for (int row = 0; row < 10; ++row)
        for (int col = 0; col < 3; ++col) {
            // This grid takes one rng draw per window not dropped by the 440 test, each lit with a
            // 55 % chance.
            QRectF w(8 + col * 24, 186 + row * 26, 11, 15);
            if (w.bottom() > 440)
                continue;
            nightWindow(p, w, rng.next() < 0.55);
        }
    {
        const QRectF z = c.zone(13);
        // The second house (x 62 to 148) is drawn over the right edge of the left houses (x 0 to
        // 80).
        building(p, QRectF(62, 262, 86, 200), QColor(130, 110, 80));
        for (int row = 0; row < 6; ++row)
            for (int col = 0; col < 3; ++col) {
                // The grid is anchored on zone 13: x = z.left() + 1.5 - 24 + col × 24 and y =
                // z.top() + 1.5 - 27 + row × 27. Column 1, row 1 therefore sits at the zone's
                // top-left plus 1.5. With a 15 px square zone, that cell's centre equals the
                // zone's centre, and mine is true for it.
                QRectF w(z.left() + 1.5 - 24 * 2 + col * 24 + 24, z.top() + 1.5 - 27 * 1 + row * 27, 12, 12);
                const bool mine = std::abs(w.center().x() - z.center().x()) < 1
                                  && std::abs(w.center().y() - z.center().y()) < 1;
                // Windows left of 62 would fall off this house, and those below 440 would fall
                // behind the pavement. Both are skipped before any drawing or rng draw.
                if (w.bottom() > 440 || w.left() < 62)
                    continue;
                // The zone's window never touches rng. Its lit state comes from c.changed alone,
                // and the draws for the other windows stay the same on both halves.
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
        // The café's wall starts 14 px left of zone 4 and ends 10 px right of it, from y 232 to
        // 462. The awning fills the zone itself, and the shop front hangs below it.
        building(p, QRectF(z.left() - 14, 232, z.width() + 24, 230), QColor(150, 130, 110));
        for (int row = 0; row < 3; ++row)
            for (int col = 0; col < 3; ++col)
                nightWindow(p, QRectF(z.left() - 4 + col * 24, 244 + row * 30, 12, 17), rng.next() < 0.6);
        // The shop front starts 1 px under the awning zone, ends at the pavement (y 440) and is
        // inset 2 px on each side.
        QRectF shop(z.left() + 2, z.bottom() + 1, z.width() - 4, 440 - z.bottom() - 1);
        QLinearGradient sg(shop.topLeft(), shop.bottomLeft());
        sg.setColorAt(0, QColor(255, 220, 150));
        sg.setColorAt(1, QColor(230, 150, 80));
        p.setBrush(sg);
        p.drawRect(shop);
        p.setBrush(QColor(90, 60, 40));
        p.drawRect(QRectF(shop.center().x() - 1, shop.top(), 2, shop.height()));
        p.drawRect(QRectF(shop.left(), shop.bottom() - 12, shop.width(), 12));
        // Each of the two tables is an ellipse top 22 px above the shop's bottom, with a 10 px leg
        // down to the 12 px dark base strip.
        for (double tx : {shop.left() + 10, shop.right() - 12}) {
            p.setBrush(QColor(60, 40, 30));
            p.drawEllipse(QPointF(tx, shop.bottom() - 22), 6, 1.8);
            p.drawRect(QRectF(tx - 0.8, shop.bottom() - 22, 1.6, 10));
        }
        QPolygonF aw;
        // The awning is a trapezoid inset 5 px at the top and 1 px at the bottom. It runs from
        // z.top() + 1 to z.bottom() - 4, so it flares outward.
        aw << QPointF(z.left() + 5, z.top() + 1) << QPointF(z.right() - 5, z.top() + 1)
           << QPointF(z.right() - 1, z.bottom() - 4) << QPointF(z.left() + 1, z.bottom() - 4);
        QPainterPath ap;
        ap.addPolygon(aw);
        // Full-height stripes are clipped to the trapezoid so they take its slanted sides. The
        // save/restore pair drops the clip before the scalloped edge is drawn.
        p.save();
        p.setClipPath(ap);
        const int stripes = 9;
        for (int i = 0; i < stripes; ++i) {
            p.setBrush(i % 2 ? QColor(250, 245, 235)
                             : (c.changed ? QColor(40, 150, 70) : QColor(200, 40, 45)));
            // There are 9 stripes, each z.width() / 9 wide plus 0.5 px of overlap to hide seams.
            // Even indices take the red (or, on the changed half, green) colour and odd indices
            // white. For a 45 px zone, stripe 2 starts at z.left() + 10 and is 5.5 px wide.
            p.drawRect(
                QRectF(z.left() + i * z.width() / stripes, z.top(), z.width() / stripes + 0.5, z.height()));
        }
        p.restore();
        for (int i = 0; i < stripes; ++i) {
            p.setBrush(i % 2 ? QColor(250, 245, 235)
                             : (c.changed ? QColor(40, 150, 70) : QColor(200, 40, 45)));
            // The valance is 9 lower half-chords (start 180°, span 180°) in a 5 px band from
            // z.bottom() - 6.5. They use the same colour rule as the stripes above, so the
            // scallops continue the stripes.
            p.drawChord(QRectF(z.left() + 1 + i * (z.width() - 2) / stripes, z.bottom() - 6.5,
                               (z.width() - 2) / stripes, 5),
                        180 * 16, 180 * 16);
        }
    }
    // Between the café and the block: a low house.
    building(p, QRectF(300, 300, 35, 160), QColor(100, 85, 110));
    // These two low houses and their three windows are fixed and take no rng draw.
    building(p, QRectF(370, 330, 35, 130), QColor(85, 100, 90));
    nightWindow(p, QRectF(308, 320, 10, 14), true);
    nightWindow(p, QRectF(380, 350, 10, 14), false);
    nightWindow(p, QRectF(380, 380, 10, 14), true);
}

// The street with its lamps (zone 9), cars (zone 1), the bench (zone 0) and the flower pot (zone 5).
void street(Canvas &c)
{
    QPainter &p = c.p;
    // Far pavement, road and near pavement.
    p.setBrush(QColor(70, 70, 85));
    // The street is built in bands from back to front: the far pavement (440 to 455), the road
    // (455 to 497) and the near pavement (497 to 530).
    p.drawRect(QRectF(0, 440, kWidth, 15));
    fillVertical(p, QRectF(0, 455, kWidth, 42), QColor(40, 40, 50), QColor(28, 28, 36));
    p.setBrush(QColor(220, 210, 160, 200));
    // Lane dashes 24 px long are drawn every 50 px from x = 10, along y = 475.
    for (double dx = 10; dx < kWidth; dx += 50)
        p.drawRect(QRectF(dx, 475, 24, 2));
    fillVertical(p, QRectF(0, 497, kWidth, 33), QColor(95, 95, 110), QColor(75, 75, 90));
    p.setBrush(QColor(130, 130, 145));
    p.drawRect(QRectF(0, 497, kWidth, 3));
    p.setPen(QPen(QColor(60, 60, 75), 0.8));
    // Paving joints slant 8 px left from y 500 to 530, one every 30 px. A single horizontal joint
    // runs along y = 514.
    for (double sx = 0; sx < kWidth; sx += 30)
        p.drawLine(QPointF(sx, 500), QPointF(sx - 8, 530));
    p.drawLine(QPointF(0, 514), QPointF(kWidth, 514));
    p.setPen(Qt::NoPen);
    // Street lamps: the one in zone 9 is out on the changed half.
    {
        const QRectF z = c.zone(9);
        // Both lamps take their vertical extents from zone 9, so the lamp at x = 95 matches the
        // zone's lamp in height and only differs in position.
        for (double lx : {z.center().x(), 95.0}) {
            const bool mine = lx == z.center().x();
            p.setBrush(QColor(40, 45, 50));
            // Each post runs from 2 px above the zone's bottom down to y = 517, on a 6 px base
            // block from 512 to 518.
            p.drawRect(QRectF(lx - 1.2, z.bottom() - 2, 2.4, 517 - z.bottom()));
            p.drawRect(QRectF(lx - 3, 512, 6, 6));
            // Every lamp is lit except the zone's lamp on the changed half. That lamp also gets no
            // glow and dull glass.
            const bool lit = !(mine && c.changed);
            if (lit)
                softGlow(p, QPointF(lx, z.center().y()), 6.2, QColor(255, 230, 150, 200));
            p.setBrush(lit ? QColor(255, 240, 180) : QColor(70, 80, 95));
            QPolygonF glass;
            // The glass is a trapezoid 8 px wide at the top and 5 px at the bottom. A triangular
            // cap starts 0.5 px below the zone's top, so the lamp head fills the zone.
            glass << QPointF(lx - 4, z.top() + 3) << QPointF(lx + 4, z.top() + 3)
                  << QPointF(lx + 2.5, z.bottom() - 2) << QPointF(lx - 2.5, z.bottom() - 2);
            p.drawPolygon(glass);
            p.setBrush(QColor(40, 45, 50));
            QPolygonF cap;
            cap << QPointF(lx - 5.5, z.top() + 3.5) << QPointF(lx + 5.5, z.top() + 3.5)
                << QPointF(lx, z.top() + 0.5);
            p.drawPolygon(cap);
        }
    }
    // Cars: the small one in zone 1 is blue on the changed half.
    car(p, c.area(1).adjusted(1.5, 1, -1.5, -1), c.changed ? QColor(40, 90, 200) : QColor(200, 35, 35),
        false);
    // The yellow and white cars are fixed and face left.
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
        // The pot is anchored at pc, the bottom centre of zone 5 raised 1 px. The pot is 11 px
        // tall, and the foliage ellipse centred 15 px above pc reaches 21 px up. The highest
        // flower tops out at 20.8 px.
        const QPointF pc(z.center().x(), z.bottom() - 1);
        p.setBrush(QColor(150, 80, 50));
        QPolygonF pot;
        pot << pc + QPointF(-9, -11) << pc + QPointF(9, -11) << pc + QPointF(6.5, 0) << pc + QPointF(-6.5, 0);
        p.drawPolygon(pot);
        p.setBrush(QColor(40, 90, 45));
        p.drawEllipse(pc + QPointF(0, -15), 10, 6);
        const QColor fl = c.changed ? QColor(250, 210, 50) : QColor(220, 40, 70);
        // The flowers stay below the outline's top edge, which lies under the hot-spot's.
        for (const QPointF &f :
             {QPointF(-6, -16), QPointF(0, -18), QPointF(6, -16), QPointF(-3, -12.5), QPointF(4, -12.5)}) {
            p.setBrush(fl);
            p.drawEllipse(pc + f, 2.8, 2.8);
            p.setBrush(lighter(fl, 0.5));
            p.drawEllipse(pc + f, 0.9, 0.9);
        }
    }
}

} // namespace

// The layers are painted back to front: sky, church row, blocks and café, then the street over the
// buildings' feet. The one rng seeded with 3003 runs through the first three, and none of its
// draws depends on c.changed, so both halves share every random detail.
void nightCity(Canvas &c)
{
    Rng rng(3003);
    skyAndSkyline(c, rng);
    churchAndNeighbours(c, rng);
    blocksAndCafe(c, rng);
    street(c);
}

} // namespace scene
