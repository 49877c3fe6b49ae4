/*
 * Painting helpers that the board scenes combine: colour blending, gradient fills and small
 * figures such as clouds, gulls, songbirds, trees, fish, stars, tulips, a cat and a vase. Each
 * figure draws with the caller's QPainter at a given position, and its shape scales with the size
 * arguments. Most figures leave the painter's pen and brush changed, so callers set both again
 * before their own drawing. songbird, fish and cat wrap their work in save and restore because
 * they translate the painter and may mirror it.
 */
#include "Draw.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <cmath>

namespace scene {

// Interpolates every channel, alpha included, linearly in floating point: t = 0 gives a, t = 1
// gives b, and red mixed with white at 0.5 gives roughly (255, 128, 128).
QColor mix(const QColor &a, const QColor &b, double t)
{
    return QColor::fromRgbF(
        float(a.redF() + (b.redF() - a.redF()) * t), float(a.greenF() + (b.greenF() - a.greenF()) * t),
        float(a.blueF() + (b.blueF() - a.blueF()) * t), float(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}
QColor lighter(const QColor &c, double t)
{
    // White takes c's own alpha, so the blend changes only the colour and keeps the opacity;
    // darker does the same with black.
    QColor w(255, 255, 255, c.alpha());
    return mix(c, w, t);
}
QColor darker(const QColor &c, double t)
{
    QColor k(0, 0, 0, c.alpha());
    return mix(c, k, t);
}

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom)
{
    // The gradient runs down the rectangle's left edge, so each row is a single colour and the
    // fill varies only vertically.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillRect(r, g);
}

void shadedEllipse(QPainter &p, const QRectF &r, const QColor &c, double light)
{
    // The highlight sits up and left of centre by 22 % of the width and 25 % of the height, with a
    // radius of 0.75 of the larger side: a 20 × 10 ellipse is lit from centre + (-4.4, -2.5) with
    // radius 15. The colour runs from lighter, to the base colour at 0.55, to 35 % darker at the
    // rim.
    QRadialGradient g(r.center() + QPointF(-r.width() * 0.22, -r.height() * 0.25),
                      std::max(r.width(), r.height()) * 0.75);
    g.setColorAt(0, lighter(c, light));
    g.setColorAt(0.55, c);
    g.setColorAt(1, darker(c, 0.35));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(r);
}

void softGlow(QPainter &p, QPointF c, double r, const QColor &colour)
{
    QRadialGradient g(c, r);
    QColor a = colour;
    g.setColorAt(0, a);
    // The glow keeps the full colour at the centre, drops to 35 % of its alpha at 0.45 of the
    // radius and reaches nothing at the rim; alpha 150 falls to about 52 at the middle stop.
    a.setAlphaF(float(colour.alphaF() * 0.35));
    g.setColorAt(0.45, a);
    a.setAlpha(0);
    g.setColorAt(1, a);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r, r);
}

void cloud(QPainter &p, QPointF c, double w)
{
    const double h = w * 0.32;
    const QPointF blobs[] = {{-0.32, 0.1}, {-0.12, -0.2}, {0.12, -0.28}, {0.32, -0.02},
                             {0.0, 0.12},  {0.4, 0.14},   {-0.42, 0.18}};
    const double radii[] = {0.2, 0.24, 0.26, 0.2, 0.22, 0.13, 0.12};
    p.setPen(Qt::NoPen);
    // Two passes over the same seven blobs: the first lays grey-blue shadows shifted down by 0.18
    // r and flattened, the second paints lit white blobs over them, so only the lower fringe of
    // each shadow shows. Vertical offsets are scaled by h * 1.6, about half the width: with w =
    // 90, blob 0 sits at (-28.8, +4.6) with radius 18.
    for (int pass = 0; pass < 2; ++pass) {
        for (int i = 0; i < 7; ++i) {
            QPointF bc = c + QPointF(blobs[i].x() * w, blobs[i].y() * h * 1.6);
            double r = radii[i] * w;
            if (pass == 0) {
                p.setBrush(QColor(190, 200, 215, 180));
                p.drawEllipse(bc + QPointF(0, r * 0.18), r, r * 0.8);
            } else {
                QRadialGradient g(bc - QPointF(r * 0.3, r * 0.4), r * 1.3);
                g.setColorAt(0, QColor(255, 255, 255));
                g.setColorAt(1, QColor(225, 232, 242));
                p.setBrush(g);
                p.drawEllipse(bc, r, r * 0.78);
            }
        }
    }
}

void gullFlying(QPainter &p, QPointF c, double span, const QColor &colour)
{
    const double s = span / 2;
    // A closed outline of four quadratic curves: an upper edge out to each wing tip, then a lower
    // edge back through a lower centre point, leaving a thin M-shaped band span wide.
    QPainterPath w;
    w.moveTo(c + QPointF(-s, -s * 0.15));
    w.quadTo(c + QPointF(-s * 0.5, -s * 0.55), c + QPointF(0, s * 0.08));
    w.quadTo(c + QPointF(s * 0.5, -s * 0.55), c + QPointF(s, -s * 0.15));
    w.quadTo(c + QPointF(s * 0.5, -s * 0.35), c + QPointF(0, s * 0.22));
    w.quadTo(c + QPointF(-s * 0.5, -s * 0.35), c + QPointF(-s, -s * 0.15));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(w);
}

void gullSitting(QPainter &p, QPointF feet, double size)
{
    const double s = size;
    // The legs are drawn first so that the body painted after them covers their tops; the pen
    // width never falls below 1. The top of the head lies about 0.93 size above the feet (centre
    // at 0.78 plus radius 0.15).
    p.setPen(QPen(QColor(230, 150, 40), std::max(1.0, s * 0.06)));
    p.drawLine(feet + QPointF(-s * 0.1, 0), feet + QPointF(-s * 0.08, -s * 0.2));
    p.drawLine(feet + QPointF(s * 0.1, 0), feet + QPointF(s * 0.08, -s * 0.2));
    // body
    QPainterPath body;
    body.moveTo(feet + QPointF(-s * 0.5, -s * 0.5));
    body.quadTo(feet + QPointF(-s * 0.1, -s * 0.05), feet + QPointF(s * 0.3, -s * 0.3));
    body.quadTo(feet + QPointF(s * 0.42, -s * 0.55), feet + QPointF(s * 0.2, -s * 0.62));
    body.quadTo(feet + QPointF(-s * 0.2, -s * 0.7), feet + QPointF(-s * 0.5, -s * 0.5));
    QLinearGradient g(feet + QPointF(0, -s * 0.7), feet);
    g.setColorAt(0, QColor(250, 250, 252));
    g.setColorAt(1, QColor(200, 205, 215));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(body);
    // grey wing
    QPainterPath wing;
    wing.moveTo(feet + QPointF(-s * 0.55, -s * 0.5));
    wing.quadTo(feet + QPointF(-s * 0.05, -s * 0.62), feet + QPointF(s * 0.15, -s * 0.45));
    wing.quadTo(feet + QPointF(-s * 0.15, -s * 0.3), feet + QPointF(-s * 0.55, -s * 0.5));
    p.setBrush(QColor(130, 140, 155));
    p.drawPath(wing);
    // head
    QPointF head = feet + QPointF(s * 0.28, -s * 0.78);
    p.setBrush(QColor(248, 248, 250));
    p.drawEllipse(head, s * 0.17, s * 0.15);
    p.setBrush(QColor(240, 180, 40));
    QPolygonF beak;
    beak << head + QPointF(s * 0.14, -s * 0.02) << head + QPointF(s * 0.36, s * 0.03)
         << head + QPointF(s * 0.14, s * 0.07);
    p.drawPolygon(beak);
    p.setBrush(QColor(20, 20, 20));
    p.drawEllipse(head + QPointF(s * 0.05, -s * 0.03), s * 0.03, s * 0.03);
}

void songbird(QPainter &p, QPointF c, double s, const QColor &body, bool faceLeft)
{
    // The bird is drawn facing +x around the origin; translating to c and mirroring x flips it
    // about c when faceLeft, and restore undoes both for the caller.
    p.save();
    p.translate(c);
    if (faceLeft)
        p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    // tail
    QPolygonF tail;
    tail << QPointF(-s * 0.35, 0) << QPointF(-s * 0.75, s * 0.25) << QPointF(-s * 0.7, s * 0.05);
    p.setBrush(darker(body, 0.3));
    p.drawPolygon(tail);
    shadedEllipse(p, QRectF(-s * 0.45, -s * 0.25, s * 0.8, s * 0.5), body, 0.35);
    shadedEllipse(p, QRectF(s * 0.15, -s * 0.45, s * 0.38, s * 0.36), body, 0.35);
    p.setBrush(darker(body, 0.35));
    QPainterPath wing;
    wing.moveTo(-s * 0.3, -s * 0.12);
    wing.quadTo(s * 0.05, -s * 0.2, s * 0.15, s * 0.02);
    wing.quadTo(-s * 0.1, s * 0.12, -s * 0.3, -s * 0.12);
    p.drawPath(wing);
    p.setBrush(QColor(240, 170, 40));
    QPolygonF beak;
    beak << QPointF(s * 0.5, -s * 0.3) << QPointF(s * 0.68, -s * 0.25) << QPointF(s * 0.5, -s * 0.2);
    p.drawPolygon(beak);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(s * 0.38, -s * 0.3), s * 0.045, s * 0.045);
    p.restore();
}

void roundTree(QPainter &p, QPointF crown, double r, const QColor &leaf, double trunkH)
{
    p.setPen(Qt::NoPen);
    QLinearGradient tg(crown + QPointF(-r * 0.1, 0), crown + QPointF(r * 0.1, 0));
    tg.setColorAt(0, QColor(110, 75, 45));
    tg.setColorAt(1, QColor(70, 45, 25));
    p.setBrush(tg);
    // The trunk starts at the crown centre and runs trunkH + 0.4 r down; the six leaf blobs drawn
    // after it hide its top.
    p.drawRect(QRectF(crown.x() - r * 0.09, crown.y(), r * 0.18, trunkH + r * 0.4));
    const QPointF blobs[] = {{0, 0}, {-0.45, 0.2}, {0.45, 0.18}, {-0.25, -0.35}, {0.28, -0.32}, {0, 0.3}};
    for (const auto &b : blobs) {
        QPointF bc = crown + b * r;
        shadedEllipse(p, QRectF(bc.x() - r * 0.55, bc.y() - r * 0.5, r * 1.1, r * 1.0), leaf, 0.3);
    }
}

void cypress(QPainter &p, QPointF base, double h, double w)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 55, 35));
    p.drawRect(QRectF(base.x() - w * 0.08, base.y() - h * 0.08, w * 0.16, h * 0.08));
    QPainterPath path;
    path.moveTo(base + QPointF(0, -h));
    path.cubicTo(base + QPointF(w * 0.6, -h * 0.7), base + QPointF(w * 0.55, -h * 0.2),
                 base + QPointF(0, -h * 0.06));
    path.cubicTo(base + QPointF(-w * 0.55, -h * 0.2), base + QPointF(-w * 0.6, -h * 0.7),
                 base + QPointF(0, -h));
    QLinearGradient g(base + QPointF(-w / 2, 0), base + QPointF(w / 2, 0));
    g.setColorAt(0, QColor(40, 90, 45));
    g.setColorAt(0.4, QColor(30, 75, 38));
    g.setColorAt(1, QColor(15, 45, 25));
    p.setBrush(g);
    p.drawPath(path);
    p.setPen(QPen(QColor(55, 110, 55, 120), 1));
    for (int i = 1; i < 8; ++i) {
        double y = base.y() - h * (0.12 + 0.1 * i);
        // Seven faint arcs cross the foliage, widest near the middle, since sin(π(0.12 + 0.1 i))
        // peaks near i = 4. Qt angles are in sixteenths of a degree, so 200° to 340° takes the
        // lower part of each flat ellipse and the arcs sag downward.
        double hw = w * 0.35 * std::sin(3.14159 * (0.12 + 0.1 * i));
        p.drawArc(QRectF(base.x() - hw, y - 3, hw * 2, 6), 200 * 16, 140 * 16);
    }
}

void fish(QPainter &p, QPointF c, double len, double height, const QColor &body, const QColor &fin,
          bool faceLeft, const QColor &stripe)
{
    p.save();
    p.translate(c);
    if (faceLeft)
        p.scale(-1, 1);
    // L and H are half the length and height; the tail lies at -x and the eye at +x, so an
    // unmirrored fish faces right.
    const double L = len / 2, H = height / 2;
    p.setPen(Qt::NoPen);
    // tail (at -x)
    QPainterPath tail;
    tail.moveTo(-L * 0.55, 0);
    tail.lineTo(-L, -H * 0.8);
    tail.quadTo(-L * 0.85, 0, -L, H * 0.8);
    tail.closeSubpath();
    p.setBrush(fin);
    p.drawPath(tail);
    // dorsal fin
    QPainterPath dorsal;
    dorsal.moveTo(-L * 0.3, -H * 0.6);
    dorsal.quadTo(-L * 0.05, -H * 1.05, L * 0.25, -H * 0.7);
    dorsal.closeSubpath();
    p.drawPath(dorsal);
    QPainterPath ventral;
    ventral.moveTo(-L * 0.2, H * 0.6);
    ventral.quadTo(0, H * 0.98, L * 0.15, H * 0.62);
    ventral.closeSubpath();
    p.drawPath(ventral);
    // body
    QPainterPath b;
    b.moveTo(L, 0);
    b.cubicTo(L * 0.7, -H * 0.95, -L * 0.3, -H * 0.85, -L * 0.62, 0);
    b.cubicTo(-L * 0.3, H * 0.85, L * 0.7, H * 0.95, L, 0);
    QLinearGradient g(0, -H, 0, H);
    g.setColorAt(0, darker(body, 0.15));
    g.setColorAt(0.4, lighter(body, 0.25));
    g.setColorAt(1, darker(body, 0.3));
    p.setBrush(g);
    p.drawPath(b);
    // The default stripe is transparent, with alpha 0, so no bands are drawn; otherwise the body
    // path is the clip and the two bands stay inside the outline.
    if (stripe.alpha() > 0) {
        p.save();
        p.setClipPath(b);
        p.setBrush(stripe);
        p.drawRect(QRectF(L * 0.25, -H, L * 0.18, H * 2));
        p.drawRect(QRectF(-L * 0.2, -H, L * 0.2, H * 2));
        p.restore();
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(L * 0.58, -H * 0.2), H * 0.2, H * 0.2);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(L * 0.61, -H * 0.2), H * 0.11, H * 0.11);
    p.restore();
}

void star4(QPainter &p, QPointF c, double r, const QColor &colour)
{
    softGlow(p, c, r * 0.9, QColor(colour.red(), colour.green(), colour.blue(), 150));
    QPainterPath s;
    // Each quadratic curve bends through the centre, giving a four-pointed star with concave
    // sides; the glow behind it uses the same colour at alpha 150.
    s.moveTo(c + QPointF(0, -r));
    s.quadTo(c, c + QPointF(r, 0));
    s.quadTo(c, c + QPointF(0, r));
    s.quadTo(c, c + QPointF(-r, 0));
    s.quadTo(c, c + QPointF(0, -r));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(s);
    p.setBrush(Qt::white);
    p.drawEllipse(c, r * 0.18, r * 0.18);
}

void tulip(QPainter &p, QPointF head, double s, const QColor &colour, double stem)
{
    p.setPen(QPen(QColor(50, 120, 45), std::max(1.0, s * 0.14)));
    // The stem runs stem units down from the flower head, the leaf springs from its foot, and the
    // cup is drawn last over the top of the stem.
    p.drawLine(head, head + QPointF(0, stem));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 140, 55));
    QPainterPath leaf;
    leaf.moveTo(head + QPointF(0, stem));
    leaf.quadTo(head + QPointF(-s * 0.7, stem * 0.6), head + QPointF(-s * 0.35, stem * 0.3));
    leaf.quadTo(head + QPointF(-s * 0.1, stem * 0.7), head + QPointF(0, stem));
    p.drawPath(leaf);
    QPainterPath cup;
    cup.moveTo(head + QPointF(-s * 0.45, -s * 0.5));
    cup.lineTo(head + QPointF(-s * 0.22, -s * 0.2));
    cup.lineTo(head + QPointF(0, -s * 0.55));
    cup.lineTo(head + QPointF(s * 0.22, -s * 0.2));
    cup.lineTo(head + QPointF(s * 0.45, -s * 0.5));
    cup.quadTo(head + QPointF(s * 0.5, s * 0.3), head + QPointF(0, s * 0.3));
    cup.quadTo(head + QPointF(-s * 0.5, s * 0.3), head + QPointF(-s * 0.45, -s * 0.5));
    QLinearGradient g(head + QPointF(-s * 0.5, 0), head + QPointF(s * 0.5, 0));
    g.setColorAt(0, lighter(colour, 0.25));
    g.setColorAt(1, darker(colour, 0.25));
    p.setBrush(g);
    p.drawPath(cup);
}

void cat(QPainter &p, QPointF feet, double s, const QColor &colour, bool faceLeft)
{
    p.save();
    p.translate(feet);
    if (faceLeft)
        p.scale(-1, 1);
    p.setPen(Qt::NoPen);
    QColor dark = darker(colour, 0.35);
    // tail curling round the feet
    p.setPen(QPen(dark, s * 0.1, Qt::SolidLine, Qt::RoundCap));
    // The tail is only stroked, with no brush, and drawn before the body so the body covers where
    // it starts.
    QPainterPath tail;
    tail.moveTo(-s * 0.2, -s * 0.08);
    tail.quadTo(-s * 0.5, -s * 0.05, -s * 0.45, -s * 0.35);
    p.setBrush(Qt::NoBrush);
    p.drawPath(tail);
    p.setPen(Qt::NoPen);
    // sitting body
    QPainterPath body;
    body.moveTo(-s * 0.28, 0);
    body.quadTo(-s * 0.32, -s * 0.55, s * 0.02, -s * 0.62);
    body.quadTo(s * 0.3, -s * 0.5, s * 0.24, 0);
    body.closeSubpath();
    QLinearGradient g(-s * 0.3, 0, s * 0.3, 0);
    g.setColorAt(0, lighter(colour, 0.15));
    g.setColorAt(1, dark);
    p.setBrush(g);
    p.drawPath(body);
    // head with ears
    QPointF h(s * 0.08, -s * 0.68);
    p.setBrush(colour);
    p.drawEllipse(h, s * 0.2, s * 0.17);
    QPolygonF ear1, ear2;
    ear1 << h + QPointF(-s * 0.19, -s * 0.04) << h + QPointF(-s * 0.15, -s * 0.3)
         << h + QPointF(-s * 0.03, -s * 0.14);
    ear2 << h + QPointF(s * 0.19, -s * 0.04) << h + QPointF(s * 0.15, -s * 0.3)
         << h + QPointF(s * 0.03, -s * 0.14);
    p.drawPolygon(ear1);
    p.drawPolygon(ear2);
    p.setBrush(QColor(190, 220, 90));
    p.drawEllipse(h + QPointF(-s * 0.07, -s * 0.02), s * 0.04, s * 0.035);
    p.drawEllipse(h + QPointF(s * 0.09, -s * 0.02), s * 0.04, s * 0.035);
    p.restore();
}

void vase(QPainter &p, const QRectF &r, const QColor &glaze, const QColor &pattern)
{
    const double cx = r.center().x(), w = r.width();
    // A symmetric outline with a neck 0.36 w wide, a belly of about 0.9 w near mid-height and a
    // foot 0.44 w wide, set in 1 unit from the top and bottom.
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
    // Bands and dots are clipped to the vase outline, so the full-width rectangles take the vase's
    // shape; the three dots sit at cx - w/4, cx and cx + w/4.
    p.setClipPath(v);
    p.setBrush(pattern);
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.5, r.width(), r.height() * 0.08));
    p.drawRect(QRectF(r.left(), r.top() + r.height() * 0.72, r.width(), r.height() * 0.05));
    for (int i = 0; i < 3; ++i)
        p.drawEllipse(QPointF(cx - w * 0.25 + i * w * 0.25, r.top() + r.height() * 0.63), w * 0.06, w * 0.06);
    p.restore();
}

} // namespace scene
