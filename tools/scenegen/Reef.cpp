// Board 5: a coral reef under the sea.

#include "Draw.h"
#include "Scenes.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace scene {

namespace {

// The outline width is the larger of 0.8 and a quarter of r: r = 2.6 gives 0.8, and r = 4 gives 1.
// A translucent fill is topped by a highlight of radius 0.28r, offset up-left by 0.35r. The pen is
// left cleared.
void bubble(QPainter &p, QPointF c, double r)
{
    p.setPen(QPen(QColor(230, 250, 255, 220), std::max(0.8, r * 0.25)));
    p.setBrush(QColor(200, 240, 255, 70));
    p.drawEllipse(c, r, r);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 230));
    p.drawEllipse(c + QPointF(-r * 0.35, -r * 0.35), r * 0.28, r * 0.28);
}

// The four tentacles are drawn first, at 20 % to 80 % of the width, from 42 % of the height down
// to 1 px above the bottom, so the bell covers their roots. The bell is a cubic dome with control
// points 1 px above r. Its underside is closed by a quad whose control at 36 % arches upward.
void jellyfish(QPainter &p, const QRectF &r, const QColor &colour)
{
    const double cx = r.center().x();
    p.setPen(QPen(QColor(colour.red(), colour.green(), colour.blue(), 170), 1.1));
    p.setBrush(Qt::NoBrush);
    for (int k = 0; k < 4; ++k) {
        QPainterPath t;
        const double x = r.left() + r.width() * (0.2 + k * 0.2);
        t.moveTo(x, r.top() + r.height() * 0.42);
        t.cubicTo(x - 3, r.top() + r.height() * 0.6, x + 3, r.top() + r.height() * 0.8, x - 1,
                  r.bottom() - 1);
        p.drawPath(t);
    }
    p.setPen(Qt::NoPen);
    QPainterPath bell;
    bell.moveTo(r.left() + 1, r.top() + r.height() * 0.45);
    bell.cubicTo(r.left() + 1, r.top() - 1, r.right() - 1, r.top() - 1, r.right() - 1,
                 r.top() + r.height() * 0.45);
    bell.quadTo(cx, r.top() + r.height() * 0.36, r.left() + 1, r.top() + r.height() * 0.45);
    QRadialGradient g(QPointF(cx - 2, r.top() + r.height() * 0.15), r.width() * 0.7);
    g.setColorAt(0, QColor(255, 255, 255, 230));
    g.setColorAt(0.5, QColor(colour.red(), colour.green(), colour.blue(), 220));
    // Every gradient stop keeps alpha 220, so the whole bell is equally translucent while the body
    // shades toward a darker tone.
    g.setColorAt(
        1, QColor(darker(colour, 0.3).red(), darker(colour, 0.3).green(), darker(colour, 0.3).blue(), 220));
    p.setBrush(g);
    p.drawPath(bell);
}

// The turtle faces right, with its head and eye at +x. The flippers are drawn first and the shell
// last, so the shell covers the flippers' roots.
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
        // The six spokes lie 60° apart. Each starts at (0.16w, 0.2h) of the shell along its angle,
        // which is exactly the radius of the central scute ellipse. Each ends at 0.47 of the
        // shell, just inside its rim.
        double a = kPi * k / 3;
        QPointF from = shell.center()
                       + QPointF(std::cos(a) * shell.width() * 0.16, std::sin(a) * shell.height() * 0.2);
        QPointF to = shell.center()
                     + QPointF(std::cos(a) * shell.width() * 0.47, std::sin(a) * shell.height() * 0.47);
        p.drawLine(from, to);
    }
    p.setPen(Qt::NoPen);
}

// The body is one closed path of cubics scaled to r. The head sits at 5 % from the top, a straight
// snout points left to 5 % of the width, and the curled tail reaches r's bottom.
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
    // Five belly ridges are spaced 8 % of the height apart, from 36 % to 68 %.
    for (int k = 0; k < 5; ++k)
        p.drawLine(QPointF(x + w * 0.55, y + h * (0.36 + k * 0.08)),
                   QPointF(x + w * 0.8, y + h * (0.36 + k * 0.08)));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(x + w * 0.6, y + h * 0.14), 1.1, 1.1);
    p.setBrush(lighter(colour, 0.5));
    QPolygonF fin;
    fin << QPointF(x + w * 0.3, y + h * 0.45) << QPointF(x + w * 0.42, y + h * 0.4)
        << QPointF(x + w * 0.42, y + h * 0.58);
    p.drawPolygon(fin);
}

void crab(QPainter &p, const QRectF &r)
{
    // The centre is lowered 1.5 px, so the raised claws (up to 15 px above it) fit within r.
    const QPointF c = r.center() + QPointF(0, 1.5);
    const double w = r.width();
    QColor shell(215, 70, 40);
    p.setPen(QPen(darker(shell, 0.15), 1.6, Qt::SolidLine, Qt::RoundCap));
    for (int side : {-1, 1})
        for (int k = 0; k < 3; ++k) {
            // Each leg is two segments: from the body at 0.18w out to a knee, then down to a foot.
            // Higher k moves the knee and foot further out and lower, fanning the three legs.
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
        // Each claw is a 300° pie with a 60° notch. The left claw's notch is centred on 0° and the
        // right claw's on 180°, so both notches face the body. The pen is cleared for the pie and
        // restored for the next arm.
        p.drawPie(QRectF(c.x() + side * w * 0.34 - 5, c.y() - 15, 10, 10), side < 0 ? 30 * 16 : -150 * 16,
                  300 * 16);
        p.setPen(QPen(darker(shell, 0.15), 1.6, Qt::SolidLine, Qt::RoundCap));
    }
    p.setPen(Qt::NoPen);
    // The shaded body is drawn after the legs and arms to cover their inner ends.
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
        // The 10 vertices alternate between the arm radius r and the inner radius 0.42r at 36°
        // steps, starting straight up. The y scale of 0.8 flattens the star. For r = 9 the inner
        // radius is 3.78, and the top tip sits 7.2 px above c.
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

// The stump is 14 × 12 px. Thirteen tentacles spread over 1.05π to 1.95π, the upper half in screen
// coordinates, reaching 0.45 of the width and 0.62 of the height. For example, k = 6 gives 1.5π,
// straight up at the full 0.62h.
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
        // The midpoint is nudged sideways by sin(k) × 3, which gives each tentacle its own bend
        // without drawing from rng.
        t.quadTo((root + tip) / 2 + QPointF(std::sin(k) * 3, 0), tip);
        p.setPen(QPen(colour, 3.2, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(t);
        p.setPen(Qt::NoPen);
        p.setBrush(lighter(colour, 0.55));
        p.drawEllipse(tip, 1.6, 1.6);
    }
}

// The branch is a round-capped stroke plus a highlight 0.35 as wide, shifted left by 0.2 of the
// width. The pen is left cleared.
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
    // The stem swings by sway, then by -sway, and ends at sway/2 from base. A negative sway
    // mirrors the curve.
    k.cubicTo(base + QPointF(sway, -h * 0.33), base + QPointF(-sway, -h * 0.66),
              base + QPointF(sway * 0.5, -h));
    p.setPen(QPen(colour, 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(k);
    p.setPen(Qt::NoPen);
    p.setBrush(lighter(colour, 0.1));
    // Eight leaves sit at 1/9 to 8/9 of the stem's length, alternating right (odd i) and left.
    // Each curls up to 13 px sideways and 14 px up.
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

// The open water with its light rays, far rocks, the manta, the shark and far fish.
void openWater(QPainter &p, Rng &rng)
{
    // This layer never reads c.changed, so it is identical on both halves. It draws from rng once
    // per shimmer scallop and twice per light ray.
    fillVertical(p, QRectF(0, 0, kWidth, kHeight), QColor(70, 185, 215), QColor(10, 60, 115));
    // Surface shimmer and light rays.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 245, 255, 150));
    // The shimmer is a row of 22 px scallops along the top edge, each with a random depth of 6 to
    // 9 px.
    for (double x = 0; x < kWidth; x += 22) {
        QPainterPath w;
        w.moveTo(x, 0);
        w.quadTo(x + 11, 6 + rng.r(0, 3), x + 22, 0);
        p.drawPath(w);
    }
    for (int i = 0; i < 7; ++i) {
        // Seven rays are spaced 72 px apart with ±10 px of jitter. Each widens from 24 px at the
        // top to a random 60 to 90 px at y = 440, fading to transparent on the way.
        double x = 20 + i * 72 + rng.r(-10, 10);
        QPolygonF ray;
        ray << QPointF(x, 0) << QPointF(x + 24, 0) << QPointF(x + 70 + rng.r(0, 30), 440)
            << QPointF(x + 10, 440);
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
        // The body, dorsal fin and tail are separate subpaths in one path. The fill closes the
        // open fin and tail outlines.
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
}

// The sand, the rocks and the corals, with the anemone (zone 13), the branching coral (zone 8) and the seahorse (zone 16).
void reefBed(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // Sand.
    QPainterPath sand;
    // The sand's wavy top runs between about y 430 and 455 and fills down to kHeight.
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
    // Forty ripples are arcs from 20° to 160° (angles in sixteenths of a degree), the top of a
    // flat ellipse. Each takes three rng draws.
    for (int i = 0; i < 40; ++i) {
        double x = rng.r(0, kWidth), y = rng.r(455, kHeight);
        p.drawArc(QRectF(x, y, rng.r(12, 26), 5), 20 * 16, 140 * 16);
    }
    p.setPen(Qt::NoPen);
    // Each of the 60 grains takes seven rng draws: three for the colour, two for position and two
    // for radii.
    for (int i = 0; i < 60; ++i) {
        p.setBrush(QColor(int(rng.r(130, 200)), int(rng.r(120, 180)), int(rng.r(100, 150))));
        p.drawEllipse(QPointF(rng.r(0, kWidth), rng.r(452, kHeight)), rng.r(0.8, 2), rng.r(0.6, 1.4));
    }
    // Rocks.
    for (const QRectF &rr :
         {QRectF(-20, 330, 140, 130), QRectF(90, 400, 70, 60), QRectF(390, 375, 130, 90)}) {
        // Each rock's gradient centre is offset up-left, so all three rocks share the same light
        // direction as the sky.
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
    // The fan coral is nine branches from (60, 335), spread over 1.15π to 1.85π with radii of 40 ×
    // 34.
    for (int k = 0; k < 9; ++k) {
        double a = kPi * (1.15 + 0.7 * k / 8.0);
        coralBranch(p, QPointF(60, 335), QPointF(60, 335) + QPointF(std::cos(a) * 40, std::sin(a) * 34), 2.2,
                    QColor(190, 60, 120));
    }
    // The anemone on the reef (zone 13): purple, orange on the changed half.
    anemone(p, c.zone(13).adjusted(2, 2, -2, -1), c.changed ? QColor(245, 140, 40) : QColor(170, 90, 200));
    // The branching coral (zone 8): it loses a branch on the changed half.
    {
        const QRectF z = c.zone(8);
        const QColor coral(230, 90, 70);
        // The coral's root is 2 px above the zone's bottom. The left branches always stay, and
        // only the three branches to the right (+x) are skipped on the changed half.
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
        // The base rock is drawn last so it covers the branches' round-capped roots.
        p.setBrush(QColor(80, 75, 85));
        p.drawEllipse(QRectF(root.x() - 10, root.y() - 3, 20, 6));
    }
    // Seahorse by the rock (zone 16): gone on the changed half.
    if (!c.changed)
        seahorse(p, c.area(16).adjusted(1.5, 1, -1.5, -1), QColor(240, 180, 50));
}

// The treasure chest, the conch, the starfish (zone 1) and the crab (zone 5) on the sand.
void onTheSand(Canvas &c)
{
    QPainter &p = c.p;
    // Treasure chest half buried in the sand.
    {
        // The chest's lid is the upper half of a chord, and its straps reach 26 px below the
        // chest's top. The sand mound drawn afterwards buries the bottom edge.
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
        // The radius is min(width, 1.25 × height)/2 - 1, because starfish() squeezes y by 0.8. For
        // a 24 × 16 zone this gives 9, and the top tip sits 7.2 px above centre, inside the 8 px
        // half-height.
        starfish(p, z.center(), std::min(z.width(), z.height() * 1.25) / 2 - 1,
                 c.changed ? QColor(140, 70, 200) : QColor(245, 120, 40));
    }
    // A flat ledge of dark rock in the near left corner, a red starfish on its
    // crown: the maker's address stands on its even face.
    {
        // Its crown, through these points, then down to the sand.
        const QPointF crown[] = {{-4, 499},    {18, 494},  {44, 496.5}, {72, 492.5}, {102, 496},
                                 {128, 493.5}, {152, 498}, {168, 506},  {176, 519},  {179, kHeight + 2}};
        // The path starts below the canvas bottom, climbs to crown[0], and then runs quadTo
        // through each inner point as a control with the midpoint to the next point as the end.
        // This gives a smooth crown. For i = 1 the control is (18, 494) and the end is (31,
        // 495.25).
        QPainterPath ledge;
        ledge.moveTo(-4, kHeight + 2);
        ledge.lineTo(crown[0]);
        for (size_t i = 1; i + 1 < std::size(crown); ++i)
            ledge.quadTo(crown[i], (crown[i] + crown[i + 1]) / 2);
        ledge.lineTo(crown[std::size(crown) - 1]);
        ledge.closeSubpath();
        // Its shadow on the sand at its right foot.
        p.setBrush(QColor(90, 80, 60, 60));
        // The shadow is drawn before the ledge, so the rock covers its left part and only the part
        // at the foot shows.
        p.drawEllipse(QRectF(162, 510, 26, 24));
        QLinearGradient lg(0, 492, 0, kHeight);
        lg.setColorAt(0, QColor(116, 112, 126));
        lg.setColorAt(0.22, QColor(70, 66, 82));
        lg.setColorAt(1, QColor(46, 43, 56));
        p.setBrush(lg);
        p.drawPath(ledge);
        // Clipping keeps the specks on the rock. They use their own Rng seeded with 5505, so the
        // 110 specks take nothing from the shared stream that reefFish draws from later.
        p.save();
        p.setClipPath(ledge);
        Rng grain(5505);
        for (int i = 0; i < 110; ++i) {
            const double y = grain.r(494, kHeight), x = grain.r(0, 178);
            // Light catches the crown; lower down the face is pitted.
            p.setBrush(y < 501 ? QColor(150, 146, 160, 110) : QColor(30, 28, 38, int(grain.r(40, 90))));
            p.drawEllipse(QPointF(x, y), grain.r(0.6, 1.8), grain.r(0.5, 1.1));
        }
        p.restore();
        // Barnacles on the crown.
        for (const QPointF &b : {QPointF(96, 497.5), QPointF(101, 498.5), QPointF(138, 497)}) {
            p.setBrush(QColor(215, 210, 195));
            p.drawEllipse(b, 1.8, 1.3);
            p.setBrush(QColor(90, 85, 95));
            p.drawEllipse(b, 0.6, 0.5);
        }
    }
    // The red starfish is drawn after the ledge, so it sits on the crown.
    starfish(p, QPointF(58, 491), 9, QColor(230, 70, 70));
    // Crab on the sand (zone 5): gone on the changed half.
    if (!c.changed)
        crab(p, c.zone(5).adjusted(1, 1, -1, -1));
}

// The fish of the reef.
void reefFish(Canvas &c, Rng &rng)
{
    QPainter &p = c.p;
    // Fish.
    {
        // yellow tang near the surface (zone 3): gone on the changed half
        if (!c.changed) {
            const QRectF z = c.zone(3);
            // The tang is sized from zone 3 less 2 px of width and 5 px of height.
            fish(p, z.center(), z.width() - 2, z.height() - 5, QColor(250, 220, 40), QColor(245, 200, 30),
                 true);
        }
        // angelfish (zone 4): yellow with dark bands, blue on the changed half
        {
            // It swims inside the outline, which ends left of the hot-spot's edge.
            const QRectF z = c.area(4);
            fish(p, z.center(), z.width() - 4, z.height() - 6,
                 c.changed ? QColor(60, 110, 220) : QColor(250, 210, 40),
                 c.changed ? QColor(30, 60, 160) : QColor(240, 180, 30), false, QColor(30, 30, 40));
        }
        // jellyfish (zone 12): pink, violet on the changed half
        jellyfish(p, c.zone(12).adjusted(1, 1, -1, -1),
                  c.changed ? QColor(130, 110, 240) : QColor(250, 140, 190));
        // The second jellyfish is fixed and the same on both halves.
        jellyfish(p, QRectF(40, 40, 22, 32), QColor(250, 170, 210));
        // sea turtle (zone 15): gone on the changed half
        if (!c.changed)
            turtle(p, c.zone(15).adjusted(1, 1, -1, -1));
        // clownfish (zone 11): orange with white bands, a blue tang on the changed half
        {
            const QRectF z = c.zone(11);
            // Both branches pass the same centre and size, so the blue tang replaces the clownfish
            // exactly in place.
            if (c.changed)
                fish(p, z.center(), z.width() - 2, z.height() - 4, QColor(40, 90, 220), QColor(250, 210, 40),
                     true, QColor(20, 30, 80));
            else
                fish(p, z.center(), z.width() - 2, z.height() - 4, QColor(245, 120, 30), QColor(240, 100, 20),
                     true, QColor(250, 250, 250));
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
            fish(p, z.center(), z.width() - 3, z.height() - 3, QColor(250, 150, 40), QColor(240, 110, 30),
                 false);
        }
        // little fish (zone 18): yellow, red on the changed half
        {
            const QRectF z = c.zone(18);
            fish(p, z.center(), z.width() - 1, z.height() - 1,
                 c.changed ? QColor(220, 40, 40) : QColor(250, 220, 50),
                 c.changed ? QColor(200, 30, 30) : QColor(240, 190, 30), true);
        }
        // little fish by the left edge (zone 10): blue, orange on the changed half
        {
            const QRectF z = c.zone(10);
            fish(p, z.center(), z.width() - 3, z.height() - 2,
                 c.changed ? QColor(245, 140, 30) : QColor(70, 120, 230),
                 c.changed ? QColor(230, 110, 20) : QColor(40, 90, 200), false);
        }
        // pufferfish (zone 6): gone on the changed half
        if (!c.changed) {
            const QRectF z = c.zone(6);
            // The puffer is centred 2 px right of the zone's centre, leaving room for the tail at
            // -14 px.
            const QPointF pc = z.center() + QPointF(2, 0);
            p.setBrush(QColor(200, 180, 100));
            QPolygonF tail;
            tail << pc + QPointF(-8, 0) << pc + QPointF(-14, -5) << pc + QPointF(-14, 5);
            p.drawPolygon(tail);
            p.setPen(QPen(QColor(120, 100, 50), 0.8));
            // Fourteen spines lie about 25.7° apart, from the (8, 7) ellipse out to (10.5, 9.5).
            // The shaded body drawn next covers their inner ends.
            for (int k = 0; k < 14; ++k) {
                double a = kPi * 2 * k / 14;
                p.drawLine(pc + QPointF(std::cos(a) * 8, std::sin(a) * 7),
                           pc + QPointF(std::cos(a) * 10.5, std::sin(a) * 9.5));
            }
            p.setPen(Qt::NoPen);
            shadedEllipse(p, QRectF(pc.x() - 8.5, pc.y() - 7.5, 17, 15), QColor(225, 200, 110), 0.45);
            p.setBrush(QColor(110, 90, 50, 150));
            for (const QPointF &d :
                 {QPointF(-3, -3), QPointF(1, -4), QPointF(-4, 1), QPointF(0, 0), QPointF(3, -1)})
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
        fish(p, QPointF(410, 335), 20, 9, QColor(250, 110, 60), QColor(240, 80, 40), false,
             QColor(250, 245, 240));
        // fish that stay the same
        fish(p, QPointF(80, 230), 30, 14, QColor(230, 90, 120), QColor(200, 60, 100), false,
             QColor(250, 230, 240));
        fish(p, QPointF(420, 280), 34, 16, QColor(60, 200, 190), QColor(40, 160, 170), true);
        fish(p, QPointF(230, 120), 22, 10, QColor(250, 200, 60), QColor(240, 170, 30), false);
        fish(p, QPointF(120, 80), 26, 12, QColor(100, 150, 240), QColor(70, 120, 220), true,
             QColor(250, 230, 60));
        // Twelve random bubbles, three rng draws each, are drawn last so they float over every
        // fish.
        for (int i = 0; i < 12; ++i)
            bubble(p, QPointF(rng.r(20, 480), rng.r(20, 420)), rng.r(1, 2.5));
    }
}

} // namespace

void reef(Canvas &c)
{
    QPainter &p = c.p;
    // The layers are painted back to front: water, reef bed, the sand's objects, then the fish.
    // The rng seeded with 5005 feeds openWater, reefBed and reefFish, and none of its draws
    // depends on c.changed, so the random scenery matches on both halves.
    Rng rng(5005);
    openWater(p, rng);
    reefBed(c, rng);
    onTheSand(c);
    reefFish(c, rng);
}

} // namespace scene
