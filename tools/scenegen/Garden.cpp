// Board 2: a Persian garden before a tiled arcade.

#include "Draw.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace scene {

namespace {

// The arcade's wall runs from its frieze down to the foot of its arches; the
// garden starts below the terrace in front of it.
constexpr double kWallTop = 96, kArchBottom = 256;
// The ground starts 20 below the arch foot, at 276, where the 12-unit terrace and the 8-unit step
// drawn in arcade end.
constexpr double kGardenTop = kArchBottom + 20;

// Closed outline of a pointed arch: straight sides from bottomY up to springY, then two cubic
// curves that meet at the apex. With cx 49, hw 44, springY 190 and apexY 140, the left curve pulls
// through (5, 160) and (38, 147.5) and ends at (49, 140).
QPainterPath pointedArch(double cx, double hw, double springY, double apexY, double bottomY)
{
    QPainterPath a;
    a.moveTo(cx - hw, bottomY);
    a.lineTo(cx - hw, springY);
    a.cubicTo(cx - hw, springY - (springY - apexY) * 0.6, cx - hw * 0.25, apexY + (springY - apexY) * 0.15,
              cx, apexY);
    a.cubicTo(cx + hw * 0.25, apexY + (springY - apexY) * 0.15, cx + hw, springY - (springY - apexY) * 0.6,
              cx + hw, springY);
    a.lineTo(cx + hw, bottomY);
    a.closeSubpath();
    return a;
}

void starTile(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QPolygonF s;
    // Sixteen points alternate between r and 0.55 r, starting straight up at -π/2 and stepping
    // π/8, which makes an eight-pointed star; at r = 5.6 the inner points lie 3.08 from the
    // centre.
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
    // Eight cream petals at 45° steps sit on an ellipse of 0.36 width by 0.34 height around the
    // centre, so the ring follows rectangles that are not square.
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
    // The glow is painted before the lantern so the lantern body lies over it; an unlit lantern
    // gets no glow and dark glass.
    if (lit)
        softGlow(p, c + QPointF(0, 1), r.width() / 2, QColor(255, 220, 120, 170));
    // The rectangle is split from the top down: the cap takes a quarter, the glass 55 %, then an 8
    // % band, and a pointed foot fills the rest down to the bottom.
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
    foot << QPointF(r.left() + 3, glass.bottom() + r.height() * 0.08)
         << QPointF(r.right() - 3, glass.bottom() + r.height() * 0.08) << QPointF(c.x(), r.bottom() - 0.5);
    p.drawPolygon(foot);
}

// The sky, the dome behind the arcade and the swallow (zone 12).
void skyAndDome(Canvas &c)
{
    QPainter &p = c.p;
    // The sky reaches y = 100, but the arcade drawn later starts its wall at 96 with a ledge above
    // it, which hides the lower edge; the dome's base wall at 70 to 100 is partly hidden the same
    // way.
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
        // Nine gold ribs fan out from the dome tip at (430, 12) to points 14 apart at y = 80; the
        // clip keeps them on the dome.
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
        // Drawn only on the unchanged half, centred on zone 12's rectangle; no other element in
        // the sky depends on changed.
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
}

// The arcade with its frieze, medallions (zone 3), lanterns (zone 6), vases (zone 1) and geraniums (zone 13).
void arcade(Canvas &c)
{
    QPainter &p = c.p;
    // The arcade wall with its tiled frieze.
    fillVertical(p, QRectF(0, kWallTop, kWidth, kArchBottom - kWallTop + 2), QColor(230, 205, 165),
                 QColor(205, 175, 135));
    // The wall fill above covers 96 to 258; this ledge covers 92 to 97, and the blue frieze after
    // it covers 97 to 114.
    p.setBrush(QColor(180, 150, 110));
    p.drawRect(QRectF(0, kWallTop - 4, kWidth, 5));
    fillVertical(p, QRectF(0, kWallTop + 1, kWidth, 17), QColor(35, 85, 160), QColor(25, 65, 130));
    p.setPen(QPen(QColor(245, 235, 200), 1.1));
    p.setBrush(Qt::NoBrush);
    // A scroll motif every 16 units along the frieze, each a single cubic curve 12 wide.
    for (double x = 4; x < kWidth; x += 16) {
        QPainterPath s;
        s.moveTo(x, kWallTop + 13);
        s.cubicTo(x + 3, kWallTop + 3, x + 8, kWallTop + 15, x + 12, kWallTop + 6);
        p.drawPath(s);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 170, 180));
    p.drawRect(QRectF(0, kWallTop + 18, kWidth, 3));
    // Brick texture.
    p.setPen(QPen(QColor(190, 160, 120, 90), 0.7));
    for (double y = kWallTop + 26; y < kArchBottom; y += 7) {
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
        // Brick courses every 7 units from 122; vertical joints every 14 shift by 7 on alternate
        // courses: at y = 122, 26 / 7 truncates to 3, which is odd, so that course's joints start
        // at x = 7.
        double off = int((y - kWallTop) / 7) % 2 ? 7 : 0;
        for (double x = off; x < kWidth; x += 14)
            p.drawLine(QPointF(x, y), QPointF(x, y + 7));
    }
    p.setPen(Qt::NoPen);
    // Five bays 98 apart; the medallions drawn later sit midway between them, at 98, 196, 294 and
    // 392.
    const double centers[] = {49, 147, 245, 343, 441};
    for (double cx : centers) {
        // The frame arch is 6 units wider on each side and 8 higher at the apex than the inner
        // opening, so the blue fill clipped to it shows as a border around the dark bay.
        QPainterPath frame = pointedArch(cx, 44, 190, 140, kArchBottom);
        fillVertical(p, QRectF(cx - 44, 138, 88, kArchBottom - 138), QColor(45, 110, 170),
                     QColor(35, 90, 150));
        p.save();
        p.setClipPath(frame);
        fillVertical(p, QRectF(cx - 44, 130, 88, kArchBottom - 130), QColor(45, 110, 170),
                     QColor(35, 90, 150));
        p.restore();
        QPainterPath inner = pointedArch(cx, 38, 192, 148, kArchBottom);
        QLinearGradient ig(0, 148, 0, kArchBottom);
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
        // Lattice lines run along both diagonals, 6 apart, over a span much wider than the 32-unit
        // window; only the inner-arch clip bounds them.
        for (double d = -60; d < 60; d += 6) {
            p.drawLine(QPointF(jali.left() + d, jali.top()), QPointF(jali.left() + d + 60, jali.bottom()));
            p.drawLine(QPointF(jali.right() - d, jali.top()), QPointF(jali.right() - d - 60, jali.bottom()));
        }
        p.setPen(Qt::NoPen);
        p.restore();
    }
    // Tile medallions over the pillars; the one in zone 3 changes colour.
    for (double mx : {98.0, 196.0, 294.0, 392.0}) {
        // The medallion for zone 3 is found by comparing its x with the zone's centre to within 3
        // units. That one takes the zone's rectangle inset by 2 in place of the usual 30 × 18 and
        // turns orange only on the changed half.
        const bool z3 = std::abs(mx - c.zone(3).center().x()) < 3;
        QRectF r(mx - 15, 129, 30, 18);
        if (z3)
            r = c.zone(3).adjusted(2, 2, -2, -2);
        medallion(p, r, z3 && c.changed ? QColor(220, 120, 30) : QColor(40, 150, 165));
    }
    // Lanterns in the outer bays; the right one (zone 6) is out on the changed half.
    {
        const QRectF z6 = c.zone(6);
        // The left lantern mirrors zone 6 about the middle bay's centre at x = 245: a zone centred
        // at 400 would give a partner at 90. Both hang on lines from y = 168.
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
    // The terrace runs 256 to 268, a darker step follows to 276, and tiles sit every 12 units on
    // the step; 276 is where kGardenTop begins.
    p.drawRect(QRectF(0, kArchBottom, kWidth, 12));
    p.setBrush(QColor(160, 135, 100));
    p.drawRect(QRectF(0, kArchBottom + 12, kWidth, 8));
    p.setBrush(QColor(40, 120, 150));
    for (double x = 0; x < kWidth; x += 12)
        p.drawRect(QRectF(x + 2, kArchBottom + 14, 8, 4));
    // Vases at the middle bay; the right one (zone 1) has another glaze.
    {
        const QRectF z1 = c.zone(1);
        // Mirrored about x = 245 as with the lanterns; the left vase is always blue, and only the
        // one in zone 1 changes glaze.
        const double mirror = 2 * 245 - z1.center().x();
        QRectF r = z1.adjusted(1, 1, -1, -1);
        vase(p, QRectF(mirror - r.width() / 2, r.top(), r.width(), r.height()), QColor(30, 90, 170),
             QColor(245, 235, 200));
        vase(p, r, c.changed ? QColor(185, 60, 40) : QColor(30, 90, 170), QColor(245, 235, 200));
    }
    // Pots of geraniums on the sill of the fourth bay; the left one (zone 13) has lost its flowers.
    {
        const QRectF z = c.zone(13);
        p.setBrush(QColor(120, 95, 70));
        p.drawRect(QRectF(z.left() - 6, z.bottom() - 1, 46, 4));
        for (int k = 0; k < 2; ++k) {
            // Two pots 21 apart: pot 0 stands on zone 13's centre and is the only one that loses
            // its flowers. The sill is 46 wide and starts 6 left of the zone.
            const double cx = z.center().x() + k * 21;
            const bool bare = k == 0 && c.changed;
            QPolygonF pot;
            pot << QPointF(cx - 6, z.bottom() - 10) << QPointF(cx + 6, z.bottom() - 10)
                << QPointF(cx + 4.5, z.bottom() - 1) << QPointF(cx - 4.5, z.bottom() - 1);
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
}

// The garden's ground, its lawns and the pool with the goldfish (zone 9).
void lawnsAndPool(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // The garden.
    fillVertical(p, QRectF(0, kGardenTop, kWidth, kHeight - kGardenTop), QColor(220, 205, 175),
                 QColor(195, 175, 140));
    p.setPen(QPen(QColor(170, 150, 115, 120), 0.8));
    // Ground lines spread out lower down, since each step is 10 plus a 25th of the depth below
    // kGardenTop: the first line at 284 is followed by one at 294.32.
    for (double y = kGardenTop + 8; y < kHeight; y += 10 + (y - kGardenTop) / 25)
        p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    p.setPen(Qt::NoPen);
    // Lawns with flowers.
    for (int side : {-1, 1}) {
        QPolygonF lawn;
        if (side < 0)
            lawn << QPointF(60, kGardenTop + 10) << QPointF(170, kGardenTop + 10) << QPointF(150, 470)
                 << QPointF(0, 470) << QPointF(0, kGardenTop + 40);
        else
            lawn << QPointF(330, kGardenTop + 10) << QPointF(440, kGardenTop + 10)
                 << QPointF(500, kGardenTop + 40) << QPointF(500, 470) << QPointF(350, 470);
        QLinearGradient lg(0, kGardenTop, 0, 470);
        lg.setColorAt(0, QColor(110, 160, 70));
        lg.setColorAt(1, QColor(70, 130, 50));
        p.setBrush(lg);
        p.drawPolygon(lawn);
    }
    // Every random draw in this function comes from the shared stream, in a fixed count and order,
    // and none sits inside a changed test. Both halves therefore get the same grass, roses,
    // ripples and spray, and adding or removing a draw shifts every later value.
    for (int i = 0; i < 400; ++i) {
        double y = rng.r(kGardenTop + 12, 468);
        // A coin flip sends each blade to the left lawn band, x 0 to 160, or the right one, x 340
        // to 500.
        double x = rng.next() < 0.5 ? rng.r(0, 160) : rng.r(340, 500);
        p.setPen(QPen(QColor(50, 110, 40, 140), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(-1, 1), y - rng.r(2, 4)));
    }
    p.setPen(Qt::NoPen);
    // Rose bushes at the far corners of the lawns.
    for (const QPointF &b :
         {QPointF(95, kGardenTop + 30), QPointF(405, kGardenTop + 30), QPointF(470, 380)}) {
        shadedEllipse(p, QRectF(b.x() - 16, b.y() - 10, 32, 20), QColor(60, 120, 50), 0.25);
        for (int k = 0; k < 6; ++k) {
            p.setBrush(QColor(240, 100, 140));
            p.drawEllipse(b + QPointF(rng.r(-11, 11), rng.r(-6, 5)), 2.2, 2.2);
        }
    }
    // The pool and its fountain.
    QPolygonF pool;
    pool << QPointF(178, kGardenTop + 8) << QPointF(322, kGardenTop + 8) << QPointF(342, 468)
         << QPointF(158, 468);
    p.setBrush(QColor(60, 165, 180));
    p.drawPolygon(pool.translated(0, 0));
    // The water is the pool polygon inset by about 4 units, so the pool's colour shows around it
    // as a rim.
    QPolygonF water;
    water << QPointF(182, kGardenTop + 12) << QPointF(318, kGardenTop + 12) << QPointF(337, 464)
          << QPointF(163, 464);
    QLinearGradient wg(0, kGardenTop, 0, 464);
    wg.setColorAt(0, QColor(70, 150, 190));
    wg.setColorAt(1, QColor(30, 105, 150));
    p.setBrush(wg);
    p.drawPolygon(water);
    for (int i = 0; i < 60; ++i) {
        double y = rng.r(kGardenTop + 16, 460), x = rng.r(190, 310);
        p.setPen(QPen(QColor(220, 240, 250, 110), 0.8));
        p.drawLine(QPointF(x, y), QPointF(x + rng.r(3, 8), y));
    }
    p.setPen(Qt::NoPen);
    // Goldfish; one of the pair in zone 9 has gone on the changed half.
    {
        const QRectF z = c.zone(9);
        // Zone 9 holds a fish at each end; the right one is left out on the changed half. The fish
        // at (300, 440) and (205, 430) are drawn on both halves.
        fish(p, QPointF(z.left() + 16, z.center().y() + 3), 24, 11, QColor(240, 130, 30),
             QColor(250, 170, 80), false);
        if (!c.changed)
            fish(p, QPointF(z.right() - 17, z.center().y() - 2), 26, 12, QColor(245, 110, 25),
                 QColor(250, 160, 70), true);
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
        // The jet rises 28 units from the basin top to y - 52, and two pairs of arcs fall back
        // from its top on each side.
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
}

// Cypresses, orange trees (zone 0), the rug with tea (zone 4), the tulips (zone 5) and the star paving (zone 11).
void gardenFront(Canvas &c)
{
    QPainter &p = c.p;
    // Cypresses.
    cypress(p, QPointF(28, 430), 210, 34);
    cypress(p, QPointF(472, 430), 210, 34);
    // Orange trees in planters; the left one (zone 0) has no fruit on the changed half.
    {
        const QRectF z = c.zone(0);
        for (int k = 0; k < 2; ++k) {
            // Zone 0's centre holds the left tree; the right tree mirrors it with 500 - x at the
            // same height.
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
                shadedEllipse(p, QRectF(crown.x() + b.x() - 10, crown.y() + b.y() - 8.5, 20, 17),
                              QColor(50, 120, 45), 0.3);
            // On the changed half only the left tree's fruit is skipped; its leaves, trunk and
            // planter are still drawn.
            if (k == 0 && c.changed)
                continue;
            const QPointF fruit[] = {{-9, 2}, {-3, -8}, {6, -4},  {10, 5},
                                     {1, 6},  {-5, 10}, {7, -12}, {-12, -4}};
            for (const auto &f : fruit) {
                QPointF fc = crown + f;
                // A fruit is drawn only within r - 3 = 14.5 of the crown centre; (7, -12) lies
                // 13.9 away and is kept.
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
        diamond << QPointF(rug.center().x() + 22, rug.top() + 14)
                << QPointF(rug.right() - 14, rug.center().y())
                << QPointF(rug.center().x() + 22, rug.bottom() - 14)
                << QPointF(rug.center().x() + 6, rug.center().y());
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
        // Translating, scaling and translating back scales by 0.92 about tc: the spout tip at -15
        // and the handle's outer edge at +15 shrink to about 13.8 on each side.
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
    // A low clipped box hedge along the front of the paving at the left,
    // dark and even below its sunlit crown: the maker's address stands on it.
    {
        const double top = 497, right = 154;
        QPainterPath hedge;
        hedge.moveTo(0, kHeight);
        hedge.lineTo(0, top + 3);
        // Scallops every 19 units along the hedge top, each a quadratic curve rising 6 above its
        // ends; the last end is clamped to right, so the ninth scallop, from 152 to 154, is only 2
        // wide.
        for (double x = 0; x < right - 1; x += 19) {
            const double end = std::min(x + 19, right);
            hedge.quadTo(QPointF((x + end) / 2, top - 3), QPointF(end, top + 3));
        }
        hedge.lineTo(right, kHeight);
        hedge.closeSubpath();
        QLinearGradient hg(0, top - 2, 0, kHeight);
        hg.setColorAt(0, QColor(86, 138, 66));
        hg.setColorAt(0.3, QColor(44, 88, 42));
        hg.setColorAt(1, QColor(30, 64, 32));
        p.setBrush(hg);
        p.drawPath(hedge);
        p.save();
        p.setClipPath(hedge);
        // The leaves use their own stream and seed, so they stay the same however the shared
        // stream is used elsewhere. Leaves above top + 7 get the lit colour and the rest the dark
        // one.
        Rng leaves(2202);
        for (int i = 0; i < 240; ++i) {
            const double y = leaves.r(top - 3, kHeight), x = leaves.r(0, right);
            const bool lit = y < top + 7;
            p.setBrush(lit ? QColor(120, 170, 80, 150) : QColor(20, 48, 24, 130));
            p.drawEllipse(QPointF(x, y), leaves.r(0.8, 1.8), leaves.r(0.6, 1.3));
        }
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
            // Columns start 11 steps of 14 left of zone 5's centre, so one column falls exactly on
            // it; the second row is shifted 7 and drawn 20 lower, and columns left of the bed's
            // edge plus 5 are skipped.
            for (double x = z5.center().x() - 14 * 11 + row * 7; x < bed.right() - 4; x += 14) {
                if (x < bed.left() + 5)
                    continue;
                const double y = row == 0 ? z5.center().y() : z5.center().y() + 20;
                const bool mine = row == 0 && std::abs(x - z5.center().x()) < 1;
                // Every third column by int(x / 14) is yellow and the rest red. The zone-5 tulip
                // overrides this rule: red when unchanged, and when changed a yellow slightly
                // different from the others.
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
        // The grid is anchored two rows above and ten columns left of zone 11's centre, so one
        // tile falls exactly on it; the clip keeps the tiles inside the paving.
        for (double y = z.center().y() - 14 * 2; y < kHeight + 10; y += 14)
            for (double x = z.center().x() - 14 * 10; x < kWidth + 10; x += 14) {
                const bool mine = std::abs(x - z.center().x()) < 1 && std::abs(y - z.center().y()) < 1;
                starTile(p, QPointF(x, y), 5.6,
                         mine && c.changed ? QColor(225, 120, 30) : QColor(40, 110, 170));
            }
        p.restore();
    }
}

} // namespace

void persianGarden(Canvas &c)
{
    // The fixed seed gives both halves, and every run, the same random detail. Each layer paints
    // over the one before: sky and dome, then arcade, then lawns and pool, then the front of the
    // garden.
    Rng rng(2002);
    skyAndDome(c);
    arcade(c);
    lawnsAndPool(c, rng);
    gardenFront(c);
}

} // namespace scene
