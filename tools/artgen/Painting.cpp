/*
 * Paints this tool's shapes with QPainter: fonts and text placement, a separable box blur used for
 * soft drop shadows, glossy buttons and panels, and vector glyphs sized from the rectangle they
 * are given. Shadows go through withShadow, which paints a shape into a transparent layer the size
 * of the device, recolours it, blurs it with blurred (built on boxPass) and draws it offset
 * beneath. Buttons pair withShadow with glossyBody and then call a Content callback;
 * captionContent builds such a callback that places a glyph beside fitted, shadowed text. Each
 * glyph function saves and restores the painter, so the caller's pen, brush and transform survive
 * it.
 */
#include "Painting.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTextOption>
#include <QtMath>

#include <algorithm>
#include <vector>

namespace art {

// Converts a rectangle given in twips to pixels at 15 twips per pixel, rounding each field on its
// own; for example 1500 twips becomes 100 px and 22 twips becomes qRound(1.47) = 1 px.
QRect twipsRect(int left, int top, int width, int height)
{
    auto px = [](int t) { return qRound(t / 15.0); };
    return QRect(px(left), px(top), px(width), px(height));
}

// Uses premultiplied ARGB32, the format boxPass reads directly as QRgb words, so canvases made
// here blur with no conversion.
QImage newCanvas(int w, int h, QColor fill)
{
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(fill);
    return img;
}

namespace {
// One horizontal box-blur pass over premultiplied ARGB, edges clamped.
void boxPass(const QImage &src, QImage &dst, int radius, bool horizontal)
{
    // One routine serves both directions: a "line" is a row when horizontal and a column
    // otherwise, and len is the pixel count along it.
    const int w = src.width(), h = src.height();
    const int lines = horizontal ? h : w;
    const int len = horizontal ? w : h;
    const int window = 2 * radius + 1;
    // Each line is copied into this buffer first, because a column is not contiguous in memory and
    // the clamped reads at both ends need random access.
    std::vector<QRgb> line(len);
    for (int l = 0; l < lines; ++l) {
        for (int i = 0; i < len; ++i)
            line[i] = horizontal ? reinterpret_cast<const QRgb *>(src.constScanLine(l))[i]
                                 : reinterpret_cast<const QRgb *>(src.constScanLine(i))[l];
        // Running channel sums over the window; averaging premultiplied channels separately keeps
        // a colour weighted by its alpha, so transparent pixels do not darken the edges.
        long sa = 0, sr = 0, sg = 0, sb = 0;
        // Reads past either end repeat the edge pixel; with radius 1 the first output is (line[0]
        // + line[0] + line[1]) / 3.
        auto at = [&](int i) { return line[std::clamp(i, 0, len - 1)]; };
        // Seeds the sums with the window centred on pixel 0, from -radius to +radius.
        for (int i = -radius; i <= radius; ++i) {
            QRgb c = at(i);
            sa += qAlpha(c);
            sr += qRed(c);
            sg += qGreen(c);
            sb += qBlue(c);
        }
        for (int i = 0; i < len; ++i) {
            // Integer division truncates, so each pass can lower a channel by up to one step.
            QRgb out = qRgba(int(sr / window), int(sg / window), int(sb / window), int(sa / window));
            if (horizontal)
                reinterpret_cast<QRgb *>(dst.scanLine(l))[i] = out;
            else
                reinterpret_cast<QRgb *>(dst.scanLine(i))[l] = out;
            // Slides the window one pixel: adds the pixel entering at i+radius+1 and drops the one
            // leaving at i-radius, so each output costs constant work whatever the radius.
            QRgb in = at(i + radius + 1), gone = at(i - radius);
            sa += qAlpha(in) - qAlpha(gone);
            sr += qRed(in) - qRed(gone);
            sg += qGreen(in) - qGreen(gone);
            sb += qBlue(in) - qBlue(gone);
        }
    }
}
} // namespace

QImage blurred(const QImage &src, int radius)
{
    // A radius of zero or less still returns the converted copy, so callers always get
    // premultiplied ARGB32.
    QImage a = src.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    if (radius <= 0)
        return a;
    QImage b(a.size(), a.format());
    // Three passes of a box a third as wide approximate a Gaussian.
    const int r = std::max(1, radius / 2);
    // Each pass blurs a into b across rows, then b back into a down columns, so after three pairs
    // the result sits in a.
    for (int pass = 0; pass < 3; ++pass) {
        boxPass(a, b, r, true);
        boxPass(b, a, r, false);
    }
    return a;
}

void withShadow(QPainter &p, const std::function<void(QPainter &)> &shape, QPointF offset, int radius,
                QColor color, bool drawShape)
{
    QPaintDevice *dev = p.device();
    // The layer matches the whole device, not the shape's bounds, so the shadow can be drawn at
    // the device origin with no offset bookkeeping beyond the requested one.
    QImage layer(dev->width(), dev->height(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    {
        QPainter lp(&layer);
        lp.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        // Copies the caller's transform so the shape lands where it would on the real device.
        lp.setTransform(p.transform());
        shape(lp);
        lp.resetTransform();
        // SourceIn keeps the layer's alpha and replaces its colour, so every pixel the shape
        // covered becomes the shadow colour at its own coverage, whatever colours the shape used.
        lp.setCompositionMode(QPainter::CompositionMode_SourceIn);
        lp.fillRect(layer.rect(), color);
    }
    QImage shadow = blurred(layer, radius);
    p.save();
    // The shadow image is in device pixels, so the transform is cleared and clipping switched off
    // to draw it whole; save/restore brings both back.
    p.resetTransform();
    p.setClipping(false);
    p.drawImage(offset, shadow);
    p.restore();
    // When drawShape is true the shape is painted on the real painter after its shadow, so it lies
    // on top.
    if (drawShape)
        shape(p);
}

QFont persianFont(qreal pixelSize, bool bold, bool naskh)
{
    QFont f;
    // Font families are tried in this order, so a missing Naskh face falls back to the sans Arabic
    // one and then to Noto Sans.
    f.setFamilies({naskh ? QStringLiteral("Noto Naskh Arabic") : QStringLiteral("Noto Sans Arabic"),
                   QStringLiteral("Noto Sans")});
    // Pixel sizes are rounded and held at 6 or more; fitFont stops shrinking at the same floor.
    f.setPixelSize(std::max(6, qRound(pixelSize)));
    f.setBold(bold);
    // A dot of a small letter (the one of "خ" in a 10-pixel line) is a pixel
    // or two across: unhinted, it falls between two rows and all but fades
    // out. Snapped to the rows it shows whole.
    f.setHintingPreference(f.pixelSize() < kSmallTextPixels ? QFont::PreferVerticalHinting
                                                            : QFont::PreferNoHinting);
    return f;
}

QFont latinFont(qreal pixelSize, bool bold, bool serif)
{
    QFont f;
    f.setFamilies(
        {serif ? QStringLiteral("Noto Serif") : QStringLiteral("Noto Sans"), QStringLiteral("DejaVu Sans")});
    f.setPixelSize(std::max(6, qRound(pixelSize)));
    f.setBold(bold);
    // Latin text always stays unhinted, unlike small Persian text, whose dots need snapping to
    // rows.
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

qreal textWidth(const QFont &font, const QString &text, bool)
{
    // Measures only the advance of the text with this font; the third argument is not used.
    return QFontMetricsF(font).horizontalAdvance(text);
}

// Shrinks one pixel at a time until the text fits 95% of maxWidth or the size reaches 6; with
// maxWidth 100 the text must measure 95 or less, and a zero or negative width drives the size
// straight down to 6.
QFont fitFont(QFont font, const QString &text, qreal maxWidth)
{
    // A little slack: the shaped layout runs a few pixels wider than the advance.
    while (font.pixelSize() > 6 && textWidth(font, text) > maxWidth * 0.95)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}

void drawTextPlain(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &color,
                   Qt::Alignment align, Dir dir)
{
    // Never clipped to its box: a box only places the text, and a dot or a
    // stroke above or below the line must show whole even where the box is
    // shorter than the font's line.
    const int flags = int(align | Qt::AlignAbsolute) | Qt::TextWordWrap | Qt::TextDontClip
                      | (dir == Dir::Rtl ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight);
    p.save();
    p.setFont(font);
    p.setPen(color);
    p.drawText(r, flags, text);
    p.restore();
}

void drawText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &color,
              Qt::Alignment align, Dir dir, qreal shadowAlpha)
{
    // The shadow is the same text drawn in black, blurred with radius 2 and moved one pixel down,
    // at alpha 255 * shadowAlpha; 0.6 gives 153.
    if (shadowAlpha > 0) {
        withShadow(
            p, [&](QPainter &lp) { drawTextPlain(lp, r, text, font, Qt::black, align, dir); }, QPointF(0, 1),
            2, QColor(0, 0, 0, int(255 * shadowAlpha)), false);
    }
    drawTextPlain(p, r, text, font, color, align, dir);
}

void stripedPanel(QPainter &p, const QRectF &r, QColor top, QColor bottom, qreal radius, qreal stripeAlpha,
                  int stripePeriod, qreal glowWidth)
{
    // A width of zero or less makes the glow follow the panel's own width.
    if (glowWidth <= 0)
        glowWidth = r.width();
    QPainterPath path;
    path.addRoundedRect(r, radius, radius);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, top);
    g.setColorAt(1, bottom);
    p.fillPath(path, g);
    // Clipping to the rounded path keeps the stripes and the glow inside the rounded corners.
    p.setClipPath(path);
    // The stripe pen is 0.4 of the period wide; with a period of 10 that gives 4-pixel stripes and
    // 6-pixel gaps.
    QPen pen(QColor(255, 255, 255, int(255 * stripeAlpha)), stripePeriod * 0.4);
    p.setPen(pen);
    // Each stripe rises one panel height over one panel height, a 45-degree line; starting one
    // height left of the panel lets the first stripes still reach the bottom-left corner.
    for (qreal x = r.left() - r.height(); x < r.right() + stripePeriod; x += stripePeriod)
        p.drawLine(QPointF(x, r.bottom()), QPointF(x + r.height(), r.top()));
    // A soft light from the top-left corner.
    QRadialGradient glow(r.topLeft() + QPointF(glowWidth * 0.25, 0), glowWidth * 0.7);
    glow.setColorAt(0, QColor(255, 255, 255, 22));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(r, glow);
    p.restore();
}

namespace {
void glossyBody(QPainter &p, const QPainterPath &path, const QRectF &r, QColor base)
{
    // Lightens the top and darkens the bottom by the same factor around the base colour at
    // mid-height.
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, base.lighter(135));
    g.setColorAt(0.5, base);
    g.setColorAt(1, base.darker(135));
    p.fillPath(path, g);
    // Gloss on the upper half.
    p.save();
    // Only the clip is saved and restored here; the outline's pen and brush stay set after return,
    // and both callers wrap the call in their own save/restore.
    p.setClipPath(path);
    QLinearGradient gloss(r.topLeft(), QPointF(r.left(), r.center().y()));
    gloss.setColorAt(0, QColor(255, 255, 255, 80));
    gloss.setColorAt(1, QColor(255, 255, 255, 8));
    p.fillRect(QRectF(r.left(), r.top(), r.width(), r.height() / 2), gloss);
    p.restore();
    p.setPen(QPen(base.darker(190), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
}
} // namespace

void drawButton(QPainter &p, const QRectF &r, QColor base, qreal radius, const Content &content)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    // Insetting by half a pixel puts the one-pixel outline on pixel centres, so it stays sharp
    // inside r.
    path.addRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), radius, radius);
    withShadow(
        p, [&](QPainter &lp) { lp.fillPath(path, Qt::black); }, QPointF(0, 1.5), 3, QColor(0, 0, 0, 150),
        false);
    glossyBody(p, path, r, base);
    QPainterPath inner;
    // A faint white inner ring one pixel further in, its corner radius reduced by 1 so it stays
    // parallel to the outer edge.
    inner.addRoundedRect(r.adjusted(1.5, 1.5, -1.5, -1.5), radius - 1, radius - 1);
    p.setPen(QPen(QColor(255, 255, 255, 45), 1));
    p.drawPath(inner);
    // The content callback receives the full button rectangle and runs inside the save, so its
    // painter changes are undone with the button's.
    if (content)
        content(p, r);
    p.restore();
}

void drawRoundButton(QPainter &p, QPointF centre, qreal radius, QColor base, const Content &glyph)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    path.addEllipse(r);
    withShadow(
        p, [&](QPainter &lp) { lp.fillPath(path, Qt::black); }, QPointF(0, 1.5), 3, QColor(0, 0, 0, 160),
        false);
    glossyBody(p, path, r, base);
    if (glyph)
        glyph(p, r.adjusted(radius * 0.45, radius * 0.45, -radius * 0.45, -radius * 0.45));
    p.restore();
}

Content captionContent(const QString &text, qreal px, const Content &glyph, QColor color, bool latin,
                       bool glyphOnLeft)
{
    // Captures by value, so the returned callback keeps its own copies of the text and glyph and
    // can run after the caller's variables are gone.
    return [=](QPainter &p, const QRectF &r) {
        QFont f = latin ? latinFont(px, true) : persianFont(px, true);
        // The glyph square is 52% of the button height, with a gap of 14% of the height but at
        // least 3 px; at height 30 that is 15.6 and 4.2.
        const qreal g = glyph ? r.height() * 0.52 : 0;
        const qreal gap = glyph ? std::max(3.0, r.height() * 0.14) : 0;
        // The font is fitted to the width left after the glyph, the gap and 5 px of margin, so it
        // only ever shrinks from the requested size.
        f = fitFont(f, text, r.width() - g - gap - 5);
        const qreal tw = textWidth(f, text);
        const qreal total = tw + g + gap;
        // The glyph and the text are centred together as one group of width tw + g + gap.
        qreal x = r.center().x() - total / 2;
        QRectF glyphRect, textRect;
        if (glyphOnLeft) {
            glyphRect = QRectF(x, r.center().y() - g / 2, g, g);
            // The text box is only 2 px wider than the measured advance, and centred alignment
            // inside it keeps the text next to the glyph.
            textRect = QRectF(x + g + gap, r.top(), tw + 2, r.height());
        } else {
            textRect = QRectF(x, r.top(), tw + 2, r.height());
            glyphRect = QRectF(x + tw + gap, r.center().y() - g / 2, g, g);
        }
        if (glyph)
            glyph(p, glyphRect);
        // Arabic script sits a little high in its box; nudge it down.
        textRect.translate(0, latin ? 0 : r.height() * 0.03);
        // Shadowed at 0.6 alpha; Persian text is drawn right-to-left, Latin left-to-right.
        drawText(p, textRect, text, f, color, Qt::AlignCenter, latin ? Dir::Ltr : Dir::Rtl, 0.6);
    };
}

// ---------------------------------------------------------------- glyphs

namespace {
QPen roundPen(QColor c, qreal w) { return QPen(c, w, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin); }
} // namespace

void glyphCross(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The stroke is 20% of the box width but at least 1.6 px.
    const qreal w = std::max(1.6, r.width() * 0.2);
    p.setPen(roundPen(c, w));
    // Pulling the line ends in by half the pen width keeps the round caps inside r.
    QRectF q = r.adjusted(w / 2, w / 2, -w / 2, -w / 2);
    p.drawLine(q.topLeft(), q.bottomRight());
    p.drawLine(q.topRight(), q.bottomLeft());
    p.restore();
}

void glyphInfo(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal w = std::max(1.8, r.width() * 0.22);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // The dot sits near the top, and the stem starts at 42% of the height so a gap shows between
    // them.
    p.drawEllipse(QPointF(r.center().x(), r.top() + w * 0.6), w * 0.62, w * 0.62);
    p.setPen(roundPen(c, w));
    p.drawLine(QPointF(r.center().x(), r.top() + r.height() * 0.42),
               QPointF(r.center().x(), r.bottom() - w / 2));
    p.restore();
}

void glyphGear(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF o = r.center();
    const qreal R = r.width() / 2, Ri = R * 0.74, hole = R * 0.32;
    const int teeth = 8;
    QPolygonF poly;
    for (int i = 0; i < teeth; ++i) {
        const qreal a0 = 2 * M_PI * i / teeth;
        const qreal step = 2 * M_PI / teeth;
        // Each tooth is five points at fractions of the angular step: rising from the root radius
        // Ri to the tip radius R, across the flat top, down again, then a root point at the
        // half-step so neighbouring teeth join.
        const qreal pts[][2] = {{-0.30, Ri}, {-0.18, R}, {0.18, R}, {0.30, Ri}, {0.5, Ri}};
        for (auto &pt : pts) {
            const qreal a = a0 + pt[0] * step;
            poly << o + QPointF(std::cos(a) * pt[1], std::sin(a) * pt[1]);
        }
    }
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    path.addEllipse(o, hole, hole);
    // With the odd-even rule the hole circle, lying inside the polygon, is left unfilled.
    path.setFillRule(Qt::OddEvenFill);
    p.fillPath(path, c);
    p.restore();
}

void glyphAlarmClock(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    // The centre is dropped 6% of the width below the box centre to leave room for the bells
    // above.
    const QPointF o(r.center().x(), r.center().y() + s * 0.06);
    const qreal R = s * 0.36;
    const qreal w = std::max(1.2, s * 0.1);
    // Bells.
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (int side : {-1, 1}) {
        QPointF b = o + QPointF(side * R * 0.85, -R * 0.95);
        p.drawEllipse(b, s * 0.15, s * 0.15);
    }
    // Legs.
    p.setPen(roundPen(c, w));
    // The legs start on the face's rim, since (0.6R, 0.8R) lies exactly R from the centre, and
    // spread outward below it.
    p.drawLine(o + QPointF(-R * 0.6, R * 0.8), o + QPointF(-R * 0.95, R * 1.25));
    p.drawLine(o + QPointF(R * 0.6, R * 0.8), o + QPointF(R * 0.95, R * 1.25));
    // Face.
    p.setBrush(QColor(255, 255, 255, 60));
    p.drawEllipse(o, R, R);
    p.setPen(roundPen(c, w * 0.85));
    // The two hands point straight up and to the lower right from the centre.
    p.drawLine(o, o + QPointF(0, -R * 0.6));
    p.drawLine(o, o + QPointF(R * 0.45, R * 0.2));
    p.restore();
}

void glyphArrow(QPainter &p, const QRectF &r, QColor c, bool pointsLeft)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width(), h = r.height();
    const qreal x0 = r.left(), y = r.center().y();
    QPolygonF poly;
    // Built pointing left, mirrored when needed.
    poly << QPointF(0, 0) << QPointF(s * 0.48, -h * 0.46) << QPointF(s * 0.48, -h * 0.17)
         << QPointF(s, -h * 0.17) << QPointF(s, h * 0.17) << QPointF(s * 0.48, h * 0.17)
         << QPointF(s * 0.48, h * 0.46);
    // Points are mirrored by x -> s - x when the arrow should point right; y is taken from the
    // box's vertical centre.
    for (QPointF &pt : poly)
        pt = QPointF(pointsLeft ? x0 + pt.x() : x0 + s - pt.x(), y + pt.y());
    // An outline in the fill colour with round joins softens the polygon's corners.
    p.setPen(QPen(c, std::max(1.0, s * 0.06), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(poly);
    p.restore();
}

void glyphPlay(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF tri;
    // The triangle's flat side sits 18% in from the left; the thick round-joined pen both rounds
    // the corners and reaches half its width past r.
    tri << QPointF(r.left() + r.width() * 0.18, r.top()) << QPointF(r.right(), r.center().y())
        << QPointF(r.left() + r.width() * 0.18, r.bottom());
    p.setPen(QPen(c, r.width() * 0.12, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(c);
    p.drawPolygon(tri);
    p.restore();
}

void glyphMagnifier(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    const qreal w = std::max(1.4, s * 0.14);
    const QPointF o = r.topLeft() + QPointF(s * 0.42, s * 0.42);
    const qreal R = s * 0.3;
    p.setPen(roundPen(c, w));
    p.setBrush(QColor(255, 255, 255, 50));
    p.drawEllipse(o, R, R);
    p.setPen(roundPen(c, w * 1.35));
    // The handle pen is 1.35 times thicker, and its end is pulled in by 0.6 of the width so the
    // round cap stays near the box corner.
    p.drawLine(o + QPointF(R * 0.75, R * 0.75), r.bottomRight() - QPointF(w * 0.6, w * 0.6));
    p.restore();
}

void glyphPadlock(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    // The body fills the lower 55% of the box; the shackle arc starts half its stroke width below
    // the top so the stroke is not cut off.
    const QRectF body(r.left() + s * 0.12, r.top() + s * 0.45, s * 0.76, s * 0.55);
    // Shackle: a thick steel arc.
    const qreal sw = s * 0.12;
    QRectF arc(r.left() + s * 0.26, r.top() + sw / 2, s * 0.48, s * 0.56);
    QPainterPath shackle;
    // The shackle legs reach one pixel into the body so no gap shows where they meet; the arc runs
    // 180 degrees clockwise from the left side over the top.
    shackle.moveTo(arc.left(), body.top() + 1);
    shackle.lineTo(arc.left(), arc.center().y());
    shackle.arcTo(arc, 180, -180);
    shackle.lineTo(arc.right(), body.top() + 1);
    // Shackle and body are painted inside the withShadow callback, so one blurred shadow follows
    // their combined outline; drawShape is left to its default.
    withShadow(
        p,
        [&](QPainter &lp) {
            lp.setPen(QPen(QColor(0xc9, 0xcf, 0xda), sw, Qt::SolidLine, Qt::FlatCap));
            lp.drawPath(shackle);
            lp.setPen(QPen(QColor(255, 255, 255, 140), sw * 0.3, Qt::SolidLine, Qt::FlatCap));
            // A thinner, brighter copy of the shackle moved left by 0.18 of its width gives the
            // steel a highlight.
            lp.drawPath(shackle.translated(-sw * 0.18, 0));
            QLinearGradient g(body.topLeft(), body.bottomLeft());
            g.setColorAt(0, pal::Gold.lighter(115));
            g.setColorAt(1, pal::GoldDeep.darker(115));
            lp.setPen(QPen(pal::GoldDeep.darker(160), std::max(1.0, s * 0.02)));
            lp.setBrush(g);
            lp.drawRoundedRect(body, s * 0.1, s * 0.1);
            // Keyhole.
            const QPointF k(body.center().x(), body.top() + body.height() * 0.4);
            lp.setPen(Qt::NoPen);
            lp.setBrush(QColor(0x4a, 0x2c, 0x08));
            lp.drawEllipse(k, s * 0.07, s * 0.07);
            QPolygonF slot;
            slot << k + QPointF(-s * 0.035, 0) << k + QPointF(s * 0.035, 0) << k + QPointF(s * 0.05, s * 0.17)
                 << k + QPointF(-s * 0.05, s * 0.17);
            lp.drawPolygon(slot);
        },
        QPointF(0, s * 0.04), std::max(2, int(s * 0.06)), QColor(0, 0, 0, 170));
    p.restore();
}

void glyphStar(QPainter &p, const QRectF &r, QColor fill, QColor edge)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPolygonF star;
    // The centre is moved 5% of the height down, since a five-point star's lowest points sit above
    // its circle's bottom.
    const QPointF o = r.center() + QPointF(0, r.height() * 0.05);
    const qreal R = r.width() / 2, Ri = R * 0.45;
    for (int i = 0; i < 10; ++i) {
        // Ten points alternate outer radius R and inner radius 0.45R in 36-degree steps, starting
        // straight up at -90 degrees.
        const qreal a = -M_PI / 2 + i * M_PI / 5;
        const qreal rad = i % 2 ? Ri : R;
        star << o + QPointF(std::cos(a) * rad, std::sin(a) * rad);
    }
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0, fill.lighter(125));
    g.setColorAt(1, fill.darker(115));
    // Callers that pass a fully transparent edge get a star with no visible outline.
    p.setPen(QPen(edge, std::max(1.0, r.width() * 0.04), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPolygon(star);
    p.restore();
}

void glyphTrophy(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    const qreal x = r.left(), y = r.top();
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, pal::Gold.lighter(130));
    g.setColorAt(0.45, pal::Gold);
    g.setColorAt(1, pal::GoldDeep);
    const QPen edge(pal::GoldDeep.darker(150), std::max(1.0, s * 0.025));
    // Handles.
    p.setPen(QPen(pal::GoldDeep, s * 0.07));
    p.setBrush(Qt::NoBrush);
    // Angles here are in sixteenths of a degree; the left handle is the left half of its ellipse
    // (90 to 270 degrees) and the right handle the right half (270 to 450).
    p.drawArc(QRectF(x + s * 0.06, y + s * 0.12, s * 0.3, s * 0.32), 90 * 16, 180 * 16);
    p.drawArc(QRectF(x + s * 0.64, y + s * 0.12, s * 0.3, s * 0.32), 270 * 16, 180 * 16);
    // Cup.
    QPainterPath cup;
    cup.moveTo(x + s * 0.22, y + s * 0.08);
    cup.lineTo(x + s * 0.78, y + s * 0.08);
    cup.cubicTo(x + s * 0.78, y + s * 0.45, x + s * 0.62, y + s * 0.58, x + s * 0.5, y + s * 0.6);
    cup.cubicTo(x + s * 0.38, y + s * 0.58, x + s * 0.22, y + s * 0.45, x + s * 0.22, y + s * 0.08);
    p.setPen(edge);
    p.setBrush(g);
    p.drawPath(cup);
    // Stem and base follow, and a light star is placed on the cup's face.
    p.drawRect(QRectF(x + s * 0.45, y + s * 0.6, s * 0.1, s * 0.16));
    p.drawRoundedRect(QRectF(x + s * 0.28, y + s * 0.76, s * 0.44, s * 0.16), s * 0.03, s * 0.03);
    glyphStar(p, QRectF(x + s * 0.38, y + s * 0.16, s * 0.24, s * 0.24), QColor(255, 250, 220),
              QColor(0, 0, 0, 0));
    p.restore();
}

void glyphHourglass(QPainter &p, const QRectF &r)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    const qreal x = r.left(), y = r.top();
    const QColor wood(0x8a, 0x55, 0x2a);
    QPainterPath glass;
    glass.moveTo(x + s * 0.22, y + s * 0.12);
    glass.lineTo(x + s * 0.78, y + s * 0.12);
    glass.cubicTo(x + s * 0.78, y + s * 0.35, x + s * 0.55, y + s * 0.42, x + s * 0.55, y + s * 0.5);
    glass.cubicTo(x + s * 0.55, y + s * 0.58, x + s * 0.78, y + s * 0.65, x + s * 0.78, y + s * 0.88);
    glass.lineTo(x + s * 0.22, y + s * 0.88);
    // The neck is 10% of the width wide, between 0.45 and 0.55, and the two halves mirror each
    // other about the middle.
    glass.cubicTo(x + s * 0.22, y + s * 0.65, x + s * 0.45, y + s * 0.58, x + s * 0.45, y + s * 0.5);
    glass.cubicTo(x + s * 0.45, y + s * 0.42, x + s * 0.22, y + s * 0.35, x + s * 0.22, y + s * 0.12);
    p.setPen(QPen(QColor(0xdd, 0xe6, 0xf5), std::max(1.0, s * 0.03)));
    p.setBrush(QColor(0xcf, 0xe3, 0xff, 70));
    p.drawPath(glass);
    // Sand: all of it has run down.
    p.save();
    // The sand heap is clipped to the glass so the curve's ends do not show outside the bulb.
    p.setClipPath(glass);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::Gold);
    QPainterPath heap;
    heap.moveTo(x + s * 0.2, y + s * 0.9);
    heap.quadTo(x + s * 0.5, y + s * 0.6, x + s * 0.8, y + s * 0.9);
    p.drawPath(heap);
    p.restore();
    p.setPen(QPen(pal::Gold, s * 0.025));
    // A thin line down the neck stands for sand still falling.
    p.drawLine(QPointF(x + s * 0.5, y + s * 0.52), QPointF(x + s * 0.5, y + s * 0.75));
    // Frame.
    p.setPen(QPen(wood.darker(140), std::max(1.0, s * 0.02)));
    p.setBrush(wood);
    p.drawRoundedRect(QRectF(x + s * 0.14, y + s * 0.04, s * 0.72, s * 0.09), s * 0.03, s * 0.03);
    p.drawRoundedRect(QRectF(x + s * 0.14, y + s * 0.87, s * 0.72, s * 0.09), s * 0.03, s * 0.03);
    p.restore();
}

void glyphHome(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width(), x = r.left(), y = r.top();
    QPolygonF roof;
    roof << QPointF(x, y + s * 0.5) << QPointF(x + s * 0.5, y + s * 0.06) << QPointF(x + s, y + s * 0.5);
    p.setPen(roundPen(c, std::max(1.3, s * 0.13)));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(roof);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    QPainterPath house;
    house.addRect(QRectF(x + s * 0.18, y + s * 0.48, s * 0.64, s * 0.48));
    QPainterPath door;
    door.addRect(QRectF(x + s * 0.42, y + s * 0.66, s * 0.16, s * 0.3));
    // Subtracting the door rectangle leaves a real hole, so whatever lies beneath shows through
    // the doorway.
    p.drawPath(house.subtracted(door));
    p.restore();
}

void glyphUpload(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width(), x = r.left(), y = r.top();
    const qreal w = std::max(1.3, s * 0.12);
    p.setPen(roundPen(c, w));
    // The shaft and both head strokes start at one shared top point.
    p.drawLine(QPointF(x + s * 0.5, y + s * 0.1), QPointF(x + s * 0.5, y + s * 0.66));
    p.drawLine(QPointF(x + s * 0.5, y + s * 0.1), QPointF(x + s * 0.26, y + s * 0.34));
    p.drawLine(QPointF(x + s * 0.5, y + s * 0.1), QPointF(x + s * 0.74, y + s * 0.34));
    QPolygonF tray;
    // The tray is an open polyline, three sides with no top edge.
    tray << QPointF(x + s * 0.08, y + s * 0.62) << QPointF(x + s * 0.08, y + s * 0.9)
         << QPointF(x + s * 0.92, y + s * 0.9) << QPointF(x + s * 0.92, y + s * 0.62);
    p.drawPolyline(tray);
    p.restore();
}

void glyphList(QPainter &p, const QRectF &r, QColor c)
{
    // A small podium: the best times.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width(), x = r.left(), y = r.top();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    // Blocks in the middle, left, right order with heights 0.58, 0.40 and 0.28 of the box, so the
    // middle one is tallest.
    p.drawRoundedRect(QRectF(x + s * 0.36, y + s * 0.38, s * 0.28, s * 0.58), s * 0.04, s * 0.04);
    p.drawRoundedRect(QRectF(x + s * 0.04, y + s * 0.56, s * 0.28, s * 0.4), s * 0.04, s * 0.04);
    p.drawRoundedRect(QRectF(x + s * 0.68, y + s * 0.68, s * 0.28, s * 0.28), s * 0.04, s * 0.04);
    glyphStar(p, QRectF(x + s * 0.32, y, s * 0.36, s * 0.36), c, QColor(0, 0, 0, 0));
    p.restore();
}

void glyphReset(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    const qreal w = std::max(1.3, s * 0.13);
    QRectF ring = r.adjusted(w, w, -w, -w);
    p.setPen(roundPen(c, w));
    p.setBrush(Qt::NoBrush);
    // The arc spans 290 of 360 degrees from 60 degrees, leaving a 70-degree gap where the arrow
    // head sits.
    p.drawArc(ring, 60 * 16, 290 * 16);
    // Arrow head at the arc's start (60 degrees).
    const QPointF o = ring.center();
    const qreal R = ring.width() / 2;
    const qreal a = qDegreesToRadians(60.0);
    // Sine is negated because screen y grows downward while Qt's arc angles run counterclockwise.
    const QPointF tip = o + QPointF(std::cos(a) * R, -std::sin(a) * R);
    QPolygonF head;
    head << tip + QPointF(s * 0.26, -s * 0.02) << tip + QPointF(-s * 0.04, -s * 0.24)
         << tip + QPointF(-s * 0.02, s * 0.14);
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

void glyphFolder(QPainter &p, const QRectF &r, QColor c)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width(), x = r.left(), y = r.top();
    QPainterPath back;
    back.moveTo(x, y + s * 0.18);
    back.lineTo(x + s * 0.36, y + s * 0.18);
    back.lineTo(x + s * 0.46, y + s * 0.3);
    back.lineTo(x + s, y + s * 0.3);
    back.lineTo(x + s, y + s * 0.86);
    back.lineTo(x, y + s * 0.86);
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(c.darker(125));
    p.drawPath(back);
    QPolygonF front;
    // The front panel is skewed and reaches 1.04 of the width, a little past the right edge of r.
    front << QPointF(x + s * 0.1, y + s * 0.42) << QPointF(x + s * 1.04, y + s * 0.42)
          << QPointF(x + s * 0.94, y + s * 0.86) << QPointF(x, y + s * 0.86);
    p.setBrush(c);
    p.drawPolygon(front);
    p.restore();
}

void glyphStopwatch(QPainter &p, const QRectF &r, const QString &label)
{
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const qreal s = r.width();
    // The dial centre sits at 56% of the box height, leaving the top for the crown.
    const QPointF o(r.center().x(), r.top() + s * 0.56);
    const qreal R = s * 0.42;
    withShadow(
        p,
        [&](QPainter &lp) {
            // Crown and side button.
            lp.setPen(Qt::NoPen);
            lp.setBrush(QColor(0xc9, 0xcf, 0xda));
            lp.drawRoundedRect(QRectF(o.x() - s * 0.07, r.top(), s * 0.14, s * 0.1), s * 0.02, s * 0.02);
            lp.drawRect(QRectF(o.x() - s * 0.035, r.top() + s * 0.08, s * 0.07, s * 0.08));
            lp.save();
            // The side button is drawn in a frame turned 45 degrees about the dial centre, so it
            // sits at the upper right of the case.
            lp.translate(o);
            lp.rotate(45);
            lp.drawRoundedRect(QRectF(-s * 0.04, -R - s * 0.1, s * 0.08, s * 0.1), s * 0.02, s * 0.02);
            lp.restore();
            // Case.
            QRadialGradient rim(o - QPointF(R * 0.4, R * 0.4), R * 1.6);
            rim.setColorAt(0, pal::Gold.lighter(120));
            rim.setColorAt(1, pal::GoldDeep.darker(130));
            lp.setBrush(rim);
            lp.drawEllipse(o, R, R);
            QRadialGradient face(o - QPointF(R * 0.3, R * 0.3), R * 1.2);
            face.setColorAt(0, QColor(0xff, 0xff, 0xff));
            face.setColorAt(1, QColor(0xdc, 0xe3, 0xf0));
            lp.setBrush(face);
            lp.drawEllipse(o, R * 0.86, R * 0.86);
        },
        QPointF(0, s * 0.03), std::max(2, int(s * 0.05)), QColor(0, 0, 0, 170));
    // Ticks.
    for (int i = 0; i < 60; ++i) {
        // Angles run clockwise from twelve o'clock via (sin, -cos); every fifth tick is longer and
        // thicker.
        const qreal a = 2 * M_PI * i / 60;
        const bool major = i % 5 == 0;
        const qreal r0 = R * (major ? 0.68 : 0.74), r1 = R * 0.8;
        p.setPen(QPen(QColor(0x2a, 0x33, 0x4f), major ? s * 0.018 : s * 0.008));
        p.drawLine(o + QPointF(std::sin(a) * r0, -std::cos(a) * r0),
                   o + QPointF(std::sin(a) * r1, -std::cos(a) * r1));
    }
    // A red sweep for the time already used.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe0, 0x4f, 0x4f, 70));
    // The sweep starts at twelve o'clock and runs 100 degrees clockwise, to the same angle as the
    // hand.
    p.drawPie(QRectF(o.x() - R * 0.6, o.y() - R * 0.6, R * 1.2, R * 1.2), 90 * 16, -100 * 16);
    // An empty label draws no text; otherwise the label is fitted nowhere, only placed in a band
    // just below the centre.
    if (!label.isEmpty()) {
        QFont f = latinFont(s * 0.17, true);
        drawTextPlain(p, QRectF(o.x() - R, o.y() + R * 0.12, 2 * R, R * 0.4), label, f,
                      QColor(0x2a, 0x33, 0x4f), Qt::AlignCenter, Dir::Ltr);
    }
    // Hand.
    p.setPen(QPen(pal::Coral, s * 0.025, Qt::SolidLine, Qt::RoundCap));
    const qreal a = qDegreesToRadians(100.0);
    // The hand is drawn after the sweep and label so it lies on top, and a dark hub covers its
    // base.
    p.drawLine(o, o + QPointF(std::sin(a) * R * 0.66, -std::cos(a) * R * 0.66));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x2a, 0x33, 0x4f));
    p.drawEllipse(o, s * 0.03, s * 0.03);
    p.restore();
}

} // namespace art
