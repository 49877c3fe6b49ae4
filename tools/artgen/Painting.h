#pragma once
// Drawing helpers shared by every picture of the game: the palette, fonts,
// shaped Persian text, soft shadows, rounded buttons and small glyphs.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QRect>
#include <QString>

#include <functional>

namespace art {

// One palette for the whole game: deep navy panels, warm gold titles,
// teal for "go" buttons, coral for closing and danger.
namespace pal {
const QColor NavyTop(0x24, 0x30, 0x55);
const QColor NavyBottom(0x0d, 0x14, 0x2c);
const QColor NavyLine(0x3d, 0x4c, 0x7a);
const QColor Gold(0xf6, 0xc1, 0x4b);
const QColor GoldDeep(0xd9, 0x8c, 0x1f);
const QColor Teal(0x1f, 0xb0, 0x9c);
const QColor Blue(0x3b, 0x7d, 0xd8);
const QColor Slate(0x55, 0x63, 0x86);
const QColor Coral(0xe0, 0x4f, 0x4f);
const QColor Violet(0x7b, 0x5c, 0xd6);
const QColor Text(0xf2, 0xf4, 0xfa);
const QColor Muted(0xa7, 0xb3, 0xd3);
} // namespace pal

// A control's pixel rectangle: its twips divided by 15, each rounded.
QRect twipsRect(int left, int top, int width, int height);

QImage newCanvas(int w, int h, QColor fill = Qt::transparent);
// Three box-blur passes: close to a Gaussian of the given radius.
QImage blurred(const QImage &src, int radius);
// Draws `shape` into a layer, blurs it into a shadow of `color`, lays the
// shadow under the painter's target at `offset`, then the shape itself.
void withShadow(QPainter &p, const std::function<void(QPainter &)> &shape, QPointF offset, int radius,
                QColor color, bool drawShape = true);

// Persian text below this size is hinted along the vertical, so that its
// dots land on whole rows.
constexpr int kSmallTextPixels = 14;
QFont persianFont(qreal pixelSize, bool bold = false, bool naskh = false);
QFont latinFont(qreal pixelSize, bool bold = false, bool serif = false);
// Shrinks the font until `text` fits `maxWidth`.
QFont fitFont(QFont font, const QString &text, qreal maxWidth);
qreal textWidth(const QFont &font, const QString &text, bool rtl = false);

enum class Dir { Ltr, Rtl };
// Text with a soft dark halo under it so it reads on any ground. The box
// places the text (aligned in it, wrapped at its width) but never cuts it.
void drawText(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &color,
              Qt::Alignment align, Dir dir, qreal shadowAlpha = 0.55);
void drawTextPlain(QPainter &p, const QRectF &r, const QString &text, const QFont &font, const QColor &color,
                   Qt::Alignment align, Dir dir);

// Dark panel with a vertical gradient and fine diagonal stripes, lit from
// the top-left by a glow as wide as the panel or as `glowWidth`.
void stripedPanel(QPainter &p, const QRectF &r, QColor top, QColor bottom, qreal radius,
                  qreal stripeAlpha = 0.045, int stripePeriod = 7, qreal glowWidth = 0);

using Content = std::function<void(QPainter &, const QRectF &)>;
// A glossy rounded button filling `r` with a soft shadow.
void drawButton(QPainter &p, const QRectF &r, QColor base, qreal radius, const Content &content);
// A glossy round button; `glyph` paints inside the circle's square.
void drawRoundButton(QPainter &p, QPointF centre, qreal radius, QColor base, const Content &glyph);
// Persian caption and an optional glyph, laid out right-to-left in `r`.
Content captionContent(const QString &text, qreal px, const Content &glyph = {}, QColor color = Qt::white,
                       bool latin = false, bool glyphOnLeft = false);

// Glyphs, each drawn to fill the square `r`.
void glyphCross(QPainter &p, const QRectF &r, QColor c);
void glyphInfo(QPainter &p, const QRectF &r, QColor c);
void glyphGear(QPainter &p, const QRectF &r, QColor c);
void glyphAlarmClock(QPainter &p, const QRectF &r, QColor c);
void glyphArrow(QPainter &p, const QRectF &r, QColor c, bool pointsLeft);
void glyphPlay(QPainter &p, const QRectF &r, QColor c);
void glyphMagnifier(QPainter &p, const QRectF &r, QColor c);
void glyphPadlock(QPainter &p, const QRectF &r);
void glyphStar(QPainter &p, const QRectF &r, QColor fill, QColor edge);
void glyphTrophy(QPainter &p, const QRectF &r);
void glyphHourglass(QPainter &p, const QRectF &r);
void glyphHome(QPainter &p, const QRectF &r, QColor c);
void glyphUpload(QPainter &p, const QRectF &r, QColor c);
void glyphList(QPainter &p, const QRectF &r, QColor c);
void glyphReset(QPainter &p, const QRectF &r, QColor c);
void glyphFolder(QPainter &p, const QRectF &r, QColor c);
void glyphStopwatch(QPainter &p, const QRectF &r, const QString &label);

} // namespace art
