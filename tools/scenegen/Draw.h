#pragma once
// Small painting kit shared by the board scenes: colours, a repeatable random
// stream and the objects the scenes are built from.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>

namespace scene {

constexpr double kPi = 3.14159265358979;

// A fixed-seed stream, so every rendering of a scene is the same picture.
class Rng {
public:
    explicit Rng(quint32 seed) : m_s(seed) {}
    double next()
    {
        m_s = m_s * 1664525u + 1013904223u;
        return double(m_s >> 8) / double(1u << 24);
    }
    double r(double a, double b) { return a + (b - a) * next(); }
    int i(int a, int b) { return a + int(next() * (b - a + 1)) % (b - a + 1); }

private:
    quint32 m_s;
};

QColor mix(const QColor &a, const QColor &b, double t);
QColor lighter(const QColor &c, double t); // toward white by t
QColor darker(const QColor &c, double t);  // toward black by t

void fillVertical(QPainter &p, const QRectF &r, const QColor &top, const QColor &bottom);
void shadedEllipse(QPainter &p, const QRectF &r, const QColor &c, double light = 0.45);
void softGlow(QPainter &p, QPointF c, double r, const QColor &colour);

void cloud(QPainter &p, QPointF c, double w);
void gullFlying(QPainter &p, QPointF c, double span, const QColor &colour = QColor(60, 60, 70));
void gullSitting(QPainter &p, QPointF feet, double size);
void songbird(QPainter &p, QPointF c, double size, const QColor &body, bool faceLeft);
void roundTree(QPainter &p, QPointF crown, double r, const QColor &leaf, double trunkH);
void cypress(QPainter &p, QPointF base, double h, double w);
void fish(QPainter &p, QPointF c, double len, double height, const QColor &body, const QColor &fin,
          bool faceLeft, const QColor &stripe = Qt::transparent);
void star4(QPainter &p, QPointF c, double r, const QColor &colour);
void tulip(QPainter &p, QPointF head, double size, const QColor &colour, double stem);
void cat(QPainter &p, QPointF feet, double size, const QColor &colour, bool faceLeft);
void vase(QPainter &p, const QRectF &r, const QColor &glaze, const QColor &pattern);

} // namespace scene
