/*
 * Draws every picture of the game's artwork with QPainter and records, for each one, named spots
 * where the program lays its click areas, labels and panels. drawAllPictures runs the drawers in a
 * fixed order: the menu comes first because the lock pictures blur patches cut from it, and the
 * About strip takes its ground from a JPEG round trip of it. overlay paints a picture's spots onto
 * a copy for checking by eye. savePicture writes a picture under an assets folder, as JPEG when
 * its path ends in .jpg and otherwise as PNG, dropping alpha when every pixel is opaque.
 */
#include "Artwork.h"

#include "Painting.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QImageWriter>
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QRandomGenerator>
#include <QStringList>
#include <QTextOption>
#include <QtMath>

#include <array>

namespace art {

namespace {

// Program-drawn label colours (the program's own settings, as RGB).
const QColor LightOrange(0xff, 0xc0, 0x80);
const QColor LightGreen(0x80, 0xff, 0x80);
const QColor NearWhite(0xf0, 0xf0, 0xf0);

const QString ProductName = QStringLiteral("Morvane Quillet");
const QString Version = QStringLiteral("5");

// Turns on smooth edges, smooth text and smooth scaling for all drawing; every caller must call
// end on the painter before it uses or returns the image.
QPainter *begin(QPainter &p, QImage &img)
{
    p.begin(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing | QPainter::SmoothPixmapTransform);
    return &p;
}

// The dark ground every panel of the game shares.
void panelGround(QPainter &p, const QRectF &r, bool goldFrame = true)
{
    // The striped navy fill goes first, then a one-pixel outline drawn on the half-pixel inset so
    // it lands on whole pixel rows and columns.
    stripedPanel(p, r, pal::NavyTop, pal::NavyBottom, 0);
    p.save();
    p.setPen(QPen(pal::NavyLine, 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(r.adjusted(0.5, 0.5, -0.5, -0.5));
    // The optional gold frame sits 3.5 px inside the edge at alpha 70, so it reads as a faint
    // inner line.
    if (goldFrame) {
        QColor g = pal::Gold;
        g.setAlpha(70);
        p.setPen(QPen(g, 1));
        p.drawRoundedRect(r.adjusted(3.5, 3.5, -3.5, -3.5), 5, 5);
    }
    // save and restore keep the pen and brush changes from leaking into the caller's later
    // drawing.
    p.restore();
}

// A hairline that fades out at both ends.
void fadingLine(QPainter &p, QPointF a, QPointF b, QColor c)
{
    // The gradient runs along the line itself: clear at both ends and full colour from 20% to 80%,
    // so the 822 px menu line fades over its first and last 164 px or so.
    QLinearGradient g(a, b);
    QColor clear = c;
    clear.setAlpha(0);
    g.setColorAt(0, clear);
    g.setColorAt(0.2, c);
    g.setColorAt(0.8, c);
    g.setColorAt(1, clear);
    p.save();
    p.setPen(QPen(QBrush(g), 1));
    p.drawLine(a, b);
    p.restore();
}

// Scattered bits of coloured paper for the happy messages.
void confetti(QPainter &p, const QRectF &area, int count, quint32 seed)
{
    // A fixed seed gives the same pieces in the same places on every run, so regenerating the
    // artwork does not reshuffle the confetti.
    QRandomGenerator rng(seed);
    const QColor colours[] = {pal::Gold, pal::Teal, pal::Coral, QColor(0x8e, 0xc5, 0xff),
                              QColor(0xc3, 0x9b, 0xff)};
    p.save();
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        // bounded(5) picks one of the five colours; alpha falls between 150 and 239, so every
        // piece lets a little of the ground through.
        QColor c = colours[rng.bounded(5)];
        c.setAlpha(150 + rng.bounded(90));
        p.save();
        // Each piece is moved to a random point of the area and turned by up to 180 degrees, then
        // drawn around the origin; the inner save and restore undo that move for the next piece.
        p.translate(area.left() + rng.bounded(area.width()), area.top() + rng.bounded(area.height()));
        p.rotate(rng.bounded(180.0));
        p.setBrush(c);
        // About one piece in three is a round dot of radius 1.6; the rest are 5 x 2 strips.
        if (rng.bounded(3) == 0)
            p.drawEllipse(QPointF(0, 0), 1.6, 1.6);
        else
            p.drawRect(QRectF(-2.5, -1, 5, 2));
        p.restore();
    }
    p.restore();
}

// ---------------------------------------------------------------- menu

const std::array<int, 5> LevelLefts = {210, 2710, 5199, 7720, 10230};
// Left edges in twips of the lock pictures for levels 2 to 5, indexed by level minus 2; they lie
// close to, but not on, the level cards' lefts.
const std::array<int, 4> LockLefts = {2730, 5220, 7740, 10245};
// Where the About strip shows on the menu: 6800 twips from the left, 100
// from the top, its picture's own size.
const QRect AboutPlace(qRound(6800 / 15.0), qRound(100 / 15.0), 320, 50);

// i counts from 0, so level n's card is levelRect(n - 1); all five cards share one top and one
// size.
QRect levelRect(int i) { return twipsRect(LevelLefts[i], 1300, 2280, 2400); }
QRect lockRect(int level) // level 2..5
{
    // Only the left edge is taken from the twips rectangle: the top becomes 1300 twips over 15,
    // 86.67 rounded to 87 px, and the size is fixed at 150 x 159, the size of the picture drawLock
    // cuts.
    const QRect r = twipsRect(LockLefts[level - 2], 1300, 2250, 2385);
    return QRect(r.left(), qRound(1300 / 15.0), 150, 159);
}

// Each character that has a digit value becomes U+06F0 plus that value, the Extended Arabic-Indic
// digit of the same value; anything else passes through, so "12" turns into two Persian digits.
QString persianDigits(const QString &latin)
{
    QString out;
    for (QChar c : latin)
        out += c.isDigit() ? QChar(0x06F0 + c.digitValue()) : c;
    return out;
}

// A small landscape, one mood per level, for when the board scenes are missing.
QImage placeholderScene(int level, QSize size)
{
    QImage img = newCanvas(size.width(), size.height(), Qt::black);
    QPainter p;
    begin(p, img);
    const int hues[] = {200, 28, 140, 265, 340};
    // For levels 1 to 5 each level gets its own hue; the modulo makes level 6 reuse level 1's.
    const int hue = hues[(level - 1) % 5];
    const qreal w = size.width(), h = size.height();
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0, QColor::fromHsv(hue, 120, 235));
    sky.setColorAt(0.65, QColor::fromHsv((hue + 20) % 360, 60, 255));
    p.fillRect(img.rect(), sky);
    // Sun.
    QRadialGradient sun(QPointF(w * 0.72, h * 0.28), w * 0.16);
    // The sun's gradient is fully clear at its radius, 16% of the width, so filling the whole
    // image with it only lights a disc around its centre.
    sun.setColorAt(0, QColor(255, 250, 220));
    sun.setColorAt(0.6, QColor(255, 226, 140));
    sun.setColorAt(1, QColor(255, 226, 140, 0));
    p.fillRect(img.rect(), sun);
    // Three layers of hills.
    for (int layer = 0; layer < 3; ++layer) {
        QPainterPath hill;
        // Each layer's base is 13% of the height lower than the one behind, from 55% to 81%, and
        // is drawn after it, so nearer hills cover farther ones.
        const qreal base = h * (0.55 + layer * 0.13);
        hill.moveTo(0, h);
        hill.lineTo(0, base);
        for (int k = 0; k <= 4; ++k) {
            const qreal x = w * k / 4.0;
            // Five points across the width follow a sine of the point, the level and the layer, so
            // every level and layer gets its own ridge, swinging up to 6% of the height around the
            // base.
            const qreal y = base + std::sin(k * 1.7 + level + layer * 2.1) * h * 0.06;
            hill.lineTo(x, y);
        }
        hill.lineTo(w, h);
        hill.closeSubpath();
        QPainterPath smooth;
        smooth.addPath(hill);
        p.setPen(Qt::NoPen);
        // Nearer layers turn the hue a little further, grow more saturated and darker: value 200,
        // then 155, then 110.
        p.setBrush(QColor::fromHsv((hue + 100 + layer * 10) % 360, 90 + layer * 40, 200 - layer * 45));
        p.drawPath(smooth);
    }
    // A little tree.
    const QPointF t(w * 0.28, h * 0.72);
    // A 4 x 16 px trunk, with the crown an ellipse centred 14 px above the trunk's anchor point.
    p.setBrush(QColor(0x6b, 0x45, 0x2a));
    p.drawRect(QRectF(t.x() - 2, t.y() - 4, 4, 16));
    p.setBrush(QColor::fromHsv((hue + 120) % 360, 150, 130));
    p.drawEllipse(t + QPointF(0, -14), 12, 14);
    p.end();
    return img;
}

QImage levelThumbnail(const QString &boardsDir, int level, QSize size)
{
    // Board pictures are looked up as levelN.jpg in boardsDir; a missing or unreadable file gives
    // a null image, and the drawn landscape takes its place.
    QImage board(QDir(boardsDir).filePath(QStringLiteral("level%1.jpg").arg(level)));
    if (board.isNull())
        return placeholderScene(level, size);
    // The unchanged half of the board: columns 0 to 499.
    QImage half = board.copy(0, 0, std::min(500, board.width()), board.height());
    // Scaling by expanding keeps the aspect ratio while covering the whole size, then the centre
    // is cut: a 500 x 400 half for a 150 x 240 card scales to 300 x 240 and loses 75 px on each
    // side.
    QImage scaled = half.scaled(size, Qt::KeepAspectRatioByExpanding, Qt::SmoothTransformation);
    return scaled.copy((scaled.width() - size.width()) / 2, (scaled.height() - size.height()) / 2,
                       size.width(), size.height());
}

void levelCard(QPainter &p, const QRect &area, int level, const QImage &thumb)
{
    // The card is inset by one pixel on each side of its area.
    const QRectF card = QRectF(area).adjusted(1, 1, -1, -1);
    const qreal radius = 8;
    QPainterPath outer;
    outer.addRoundedRect(card, radius, radius);
    // The shadow is laid down first, from the black-filled rounded shape, so the gold frame
    // painted next covers its middle and only its blurred edge shows.
    withShadow(
        p, [&](QPainter &lp) { lp.fillPath(outer, Qt::black); }, QPointF(0, 2), 5, QColor(0, 0, 0, 190),
        false);
    // Gold frame.
    QLinearGradient frame(card.topLeft(), card.bottomRight());
    // The frame is the whole rounded card filled with a diagonal gold gradient; the thumbnail
    // later covers all but a 3 px rim of it.
    frame.setColorAt(0, pal::Gold.lighter(120));
    frame.setColorAt(0.5, pal::GoldDeep);
    frame.setColorAt(1, pal::Gold);
    p.fillPath(outer, frame);
    const QRectF inner = card.adjusted(3, 3, -3, -3);
    QPainterPath innerPath;
    // The inner corner radius shrinks by 2.5 along with the 3 px inset, so the rim keeps a
    // near-even width around the corners.
    innerPath.addRoundedRect(inner, radius - 2.5, radius - 2.5);
    p.save();
    // The clip keeps the thumbnail, the dark foot and the sheen inside the inner rounded shape;
    // restore drops it before the outline and the texts.
    p.setClipPath(innerPath);
    // drawMenu sizes the thumbnail to the area less 4 px per side, the same rectangle as this
    // inner one (1 + 3 px), so it lands at almost exactly its own size.
    p.drawImage(inner, thumb);
    // A darker foot so the caption reads on any scene.
    QLinearGradient foot(inner.left(), inner.bottom() - 38, inner.left(), inner.bottom());
    foot.setColorAt(0, QColor(10, 16, 36, 0));
    foot.setColorAt(1, QColor(10, 16, 36, 215));
    // The bottom 38 px darken from clear to alpha 215, under the caption box that starts 25 px
    // above the bottom.
    p.fillRect(QRectF(inner.left(), inner.bottom() - 38, inner.width(), 38), foot);
    // Soft sheen from the top.
    QLinearGradient sheen(inner.topLeft(), QPointF(inner.left(), inner.top() + 40));
    sheen.setColorAt(0, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRectF(inner.left(), inner.top(), inner.width(), 40), sheen);
    p.restore();
    // A soft dark line along the inner edge separates the picture from the gold rim.
    p.setPen(QPen(QColor(0, 0, 0, 120), 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(innerPath);

    // Caption "level N" in Persian at the foot.
    drawText(p, QRectF(inner.left(), inner.bottom() - 25, inner.width(), 22),
             QStringLiteral("مرحله ") + persianDigits(QString::number(level)), persianFont(14, true),
             pal::Text, Qt::AlignCenter, Dir::Rtl, 0.8);
    // The number in a badge at the top-left corner.
    const QPointF c(inner.left() + 15, inner.top() + 15);
    // The badge is a coral disc of radius 13 centred 15 px in from the inner top-left corner, with
    // the Latin number centred in its 26 px square.
    drawRoundButton(p, c, 13, pal::Coral, {});
    drawText(p, QRectF(c.x() - 13, c.y() - 13, 26, 26), QString::number(level), latinFont(16, true),
             Qt::white, Qt::AlignCenter, Dir::Ltr, 0.6);
}

Picture drawMenu(const QString &boardsDir)
{
    // The menu is 850 x 300 and is stored as JPEG because its path ends in .jpg; each control adds
    // its spot to pic.spots as it is drawn.
    Picture pic{QStringLiteral("menu/menu.jpg"), newCanvas(850, 300, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    panelGround(p, QRectF(0, 0, 850, 300));

    // Title with the version badge, inside the title link area.
    const QRect title = twipsRect(120, 315, 1900, 420);
    const qreal badge = 22;
    // The title font is shrunk to fit the title area less the badge and a 6 px gap, then measured,
    // so the badge can follow the text at whatever width the fit produced.
    QFont tf = fitFont(latinFont(19, true, true), ProductName, title.width() - badge - 6);
    const qreal tw = textWidth(tf, ProductName);
    const QRectF textRect(title.left() + 1, title.top(), tw + 2, title.height());
    withShadow(
        p,
        [&](QPainter &lp) {
            drawTextPlain(lp, textRect, ProductName, tf, pal::Gold, Qt::AlignLeft | Qt::AlignVCenter,
                          Dir::Ltr);
        },
        QPointF(0, 1.5), 3, QColor(0, 0, 0, 200));
    // The badge centre lies 3 px past the text plus half the 22 px badge, and half a pixel below
    // the title's centre line.
    const QPointF bc(textRect.right() + 3 + badge / 2, title.center().y() + 0.5);
    drawRoundButton(p, bc, badge / 2, pal::Coral, {});
    drawText(p, QRectF(bc.x() - badge / 2, bc.y() - badge / 2, badge, badge), Version, latinFont(14, true),
             Qt::white, Qt::AlignCenter, Dir::Ltr, 0.5);
    // The whole title area becomes the click spot, not just the drawn text.
    pic.spots << Spot{QStringLiteral("ImagOpenWeb2"), title};

    // Tagline beside the title.
    drawText(p, QRectF(bc.x() + badge / 2 + 14, title.top() - 2, 260, title.height() + 4),
             QStringLiteral("تفاوت‌ها را پیدا کنید!"), persianFont(14, false, true),
             pal::Muted, Qt::AlignLeft | Qt::AlignVCenter, Dir::Rtl, 0.5);
    // The magnifier's left is the tagline's left plus the tagline's measured width in the same
    // font plus 8 px, so the glyph follows the text wherever it ends.
    glyphMagnifier(p,
                   QRectF(bc.x() + badge / 2 + 14
                              + textWidth(persianFont(14, false, true),
                                          QStringLiteral("تفاوت‌ها را پیدا کنید!"))
                              + 8,
                          title.top() + 5, 18, 18),
                   pal::Muted);

    // At y 70.5 the one-pixel line falls on a single pixel row instead of spreading over two.
    fadingLine(p, QPointF(14, 70.5), QPointF(836, 70.5), QColor(246, 193, 75, 110));

    // Information and close buttons.
    const QRect about = twipsRect(11720, 345, 375, 375);
    const QRect end = twipsRect(12240, 350, 375, 375);
    // Both round buttons are drawn at radius 12 around the centres of their twips spots.
    drawRoundButton(p, QRectF(about).center(), 12, pal::Blue,
                    [](QPainter &gp, const QRectF &r) { glyphInfo(gp, r, Qt::white); });
    drawRoundButton(p, QRectF(end).center(), 12, pal::Coral, [](QPainter &gp, const QRectF &r) {
        glyphCross(gp, r.adjusted(1, 1, -1, -1), Qt::white);
    });
    pic.spots << Spot{QStringLiteral("ImgAbout"), about} << Spot{QStringLiteral("imgEnd"), end};

    // The five level pictures.
    for (int i = 0; i < 5; ++i) {
        const QRect r = levelRect(i);
        // The thumbnail size is the card less 4 px per side, the inner area levelCard draws it
        // into.
        const QSize inner = QRectF(r).adjusted(4, 4, -4, -4).size().toSize();
        levelCard(p, r, i + 1, levelThumbnail(boardsDir, i + 1, inner));
        // Spots are named ImgLevel1 to ImgLevel5 by the 1-based level.
        pic.spots << Spot{QStringLiteral("ImgLevel%1").arg(i + 1), r};
    }

    // The web address at the bottom left.
    const QRect web = twipsRect(0, 4150, 2200, 300);
    // The text starts 10 px in from the spot's left, and its box is a pixel taller at top and
    // bottom.
    drawText(p, QRectF(web).adjusted(10, -1, 0, 1), QStringLiteral("www.example.com"), latinFont(12, false),
             pal::Muted, Qt::AlignLeft | Qt::AlignVCenter, Dir::Ltr);
    pic.spots << Spot{QStringLiteral("ImgOpenWeb"), web};

    // A hint in the middle of the foot.
    drawText(p, QRectF(200, 262, 420, 30), QStringLiteral("برای شروع، روی تصویر یک مرحله کلیک کنید"),
             persianFont(12), pal::Muted, Qt::AlignCenter, Dir::Rtl);

    // Speed mode and settings.
    const QRect speed = twipsRect(9950, 4080, 1200, 420);
    const QRect config = twipsRect(11250, 4080, 1480, 420);
    // The speed button is inset 1 px on each side within its spot, the settings button 2 px left
    // and right.
    drawButton(p, QRectF(speed).adjusted(1, 1, -1, -1), pal::Teal, 7,
               captionContent(QStringLiteral("حالت سرعتی"), 12,
                              [](QPainter &gp, const QRectF &r) { glyphAlarmClock(gp, r, Qt::white); }));
    drawButton(p, QRectF(config).adjusted(2, 1, -2, -1), pal::Slate, 7,
               captionContent(QStringLiteral("تنظیمات"), 12,
                              [](QPainter &gp, const QRectF &r) { glyphGear(gp, r, Qt::white); }));
    pic.spots << Spot{QStringLiteral("ImgRunSpeedMode"), speed} << Spot{QStringLiteral("ImgConfig"), config};
    // A Label spot draws nothing into the picture: its sample text, colour, alignment and 11 px
    // size are used only by overlay to preview where the program's own label falls.
    pic.spots << Spot{QStringLiteral("lblStatus"),
                      twipsRect(11220, 3760, 1305, 195),
                      Spot::Label,
                      QStringLiteral("100% Completed!"),
                      LightOrange,
                      Qt::AlignRight | Qt::AlignVCenter,
                      11};
    // Lock spots for levels 2 to 5 are Panel spots, only outlined by overlay; the lock pictures
    // come from drawLock.
    for (int n = 2; n <= 5; ++n)
        pic.spots << Spot{QStringLiteral("ImgLock%1").arg(n), lockRect(n), Spot::Panel};
    // The About strip's spot uses the same AboutPlace that drawAbout cuts its ground from.
    pic.spots << Spot{QStringLiteral("ImgAbout2"), AboutPlace, Spot::Panel};
    // end must come before the image is returned, since drawLock and drawAbout read the finished
    // menu.
    p.end();
    return pic;
}

Picture drawLock(const QImage &menu, int level)
{
    // level must be 2 to 5, since lockRect indexes LockLefts by level minus 2.
    const QRect r = lockRect(level);
    // Blur a wider patch so the edges blur from real neighbours, then cut.
    const int m = 12;
    // The patch is grown by 12 px on each side before blurring and cut back to the lock's size
    // afterwards, so the edge pixels blur with real menu pixels around them.
    QImage patch = blurred(menu.copy(r.adjusted(-m, -m, m, m)), 16).copy(m, m, r.width(), r.height());
    Picture pic{QStringLiteral("menu/lock%1.jpg").arg(level), patch, {}};
    QPainter p;
    begin(p, pic.image);
    // The shade darkens from alpha 90 at the top to 190 at the bottom, where the two lines of text
    // sit.
    QLinearGradient shade(0, 0, 0, r.height());
    shade.setColorAt(0, QColor(12, 18, 40, 90));
    shade.setColorAt(1, QColor(12, 18, 40, 190));
    p.fillRect(pic.image.rect(), shade);
    // The padlock is a 60 px square centred across the picture, 30 px from its top.
    glyphPadlock(p, QRectF(r.width() / 2.0 - 30, 30, 60, 60));
    drawText(p, QRectF(4, 100, r.width() - 8, 24), QStringLiteral("قفل"), persianFont(15, true), pal::Gold,
             Qt::AlignCenter, Dir::Rtl, 0.9);
    drawText(p, QRectF(4, 122, r.width() - 8, 22),
             QStringLiteral("مرحله‌ی قبل را حل کنید"), persianFont(11), pal::Text,
             Qt::AlignCenter, Dir::Rtl, 0.9);
    p.end();
    return pic;
}

// The menu's pictures are stored as JPEG; the About strip takes its ground
// from the menu as the player's copy holds it.
void setUpJpeg(QImageWriter &w)
{
    // savePicture and asStored both use these settings, so the About strip's ground matches what
    // the saved menu.jpg decodes to.
    w.setFormat("jpeg");
    w.setQuality(90);
    w.setOptimizedWrite(true);
}

QImage asStored(const QImage &jpegPicture)
{
    // The picture is encoded to JPEG in memory and decoded again, so the result carries the same
    // compression changes as the stored menu.
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter w(&buffer, "jpeg");
    setUpJpeg(w);
    // RGB888 drops any alpha before encoding, the same conversion savePicture makes for .jpg
    // paths.
    w.write(jpegPicture.convertToFormat(QImage::Format_RGB888));
    QImage back;
    back.loadFromData(buffer.data(), "jpeg");
    // The decoded picture comes back as RGB32 for drawing on.
    return back.convertToFormat(QImage::Format_RGB32);
}

// The strip opens over the menu at the top, between the tagline and the
// information button: its ground is the menu's own, stripes and light
// included, so only its rounded panel stands out.
Picture drawAbout(const QImage &menu)
{
    // The ground is the stored menu cut at AboutPlace, 453, 7 and 320 x 50 (6800 and 100 twips
    // over 15, rounded), so when the strip lies at that place its edges match the menu pixels
    // under it.
    Picture pic{QStringLiteral("menu/about.png"), asStored(menu).copy(AboutPlace), {}};
    QPainter p;
    begin(p, pic.image);
    // The 5.5 px inset puts the one-pixel outline on whole pixels and leaves the outer five pixels
    // as plain menu ground, the band the seam test compares three pixels deep.
    const QRectF panel = QRectF(pic.image.rect()).adjusted(5.5, 5.5, -5.5, -5.5);
    QPainterPath shape;
    shape.addRoundedRect(panel, 6, 6);
    // A darker glass over the stripes, which go on under it.
    p.fillPath(shape, QColor(9, 14, 34, 150));
    QColor g = pal::Gold;
    g.setAlpha(110);
    p.setPen(QPen(g, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(shape);
    const QString latin = ProductName + QStringLiteral(" ") + Version;
    QFont lf = latinFont(12, true, true);
    drawText(p, QRectF(14, 0, 120, 50), latin, lf, pal::Gold, Qt::AlignLeft | Qt::AlignVCenter, Dir::Ltr);
    // The Latin title is measured so the gold divider can stand 8.5 px after its end, between rows
    // 14 and 36.
    const qreal lw = textWidth(lf, latin);
    p.setPen(QPen(QColor(246, 193, 75, 120), 1));
    p.drawLine(QPointF(14 + lw + 8.5, 14), QPointF(14 + lw + 8.5, 36));
    const QString credits = QStringLiteral(
        "طراحی و ساخت: گروه بازی‌سازی مروانه");
    // The credits get what remains of the 320 px width after a 14 px left margin, the title, 18 px
    // around the divider and a 14 px right margin: a 150 px title leaves 320 - 182 - 14 = 124 px,
    // and fitFont shrinks the text to that.
    const qreal room = 320 - (14 + lw + 18) - 14;
    // The box is right-aligned against the right margin, so the Persian text ends 14 px from the
    // strip's right edge.
    drawText(p, QRectF(320 - 14 - room, 0, room, 50), credits, fitFont(persianFont(13), credits, room),
             pal::Text, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl);
    p.end();
    return pic;
}

// ---------------------------------------------------------------- shared

Picture drawBackground()
{
    // The texture repeats exactly every 36 pixels along both axes, so the
    // program keeps one tile and lays the 2000 x 2000 texture from it.
    const int period = 36, band = 18, size = period;
    // An 8-bit indexed tile; its colour table holds nine greys from 0x7d to 0x87, each with blue
    // two higher, then one highlight entry at index 9.
    QImage img(size, size, QImage::Format_Indexed8);
    const int levels = 9;
    QVector<QRgb> table;
    const int dark = 0x7d, light = 0x87;
    for (int i = 0; i < levels; ++i) {
        // The greys spread evenly: i = 4 gives 0x7d + 10 * 4 / 8 = 0x82.
        const int v = dark + (light - dark) * i / (levels - 1);
        table << qRgb(v, v, v + 2);
    }
    table << qRgb(0x8e, 0x8e, 0x91); // the fine highlight at a band's edge
    img.setColorTable(table);
    // Coverage of the light band for one pixel, sampled four times across it.
    auto indexAt = [&](int d) {
        // Distance 19, one past the 18-pixel light band, gets the highlight entry instead of a
        // coverage grey.
        if (d == band + 1)
            return levels; // highlight line just after the light band
        int covered = 0;
        // Four samples at d + 0.125, 0.375, 0.625 and 0.875 count how much of the pixel lies in
        // [0.5, 18.5): d = 0 and d = 18 have two inside, index 8 * 2 / 4 = 4; d = 1 to 17 are
        // fully covered, index 8; d = 20 to 35 give 0.
        for (int s = 0; s < 4; ++s) {
            const double x = d + (s + 0.5) / 4.0;
            if (x >= 0.5 && x < band + 0.5)
                ++covered;
        }
        return (levels - 1) * covered / 4;
    };
    std::array<uchar, period> pattern{};
    for (int d = 0; d < period; ++d)
        pattern[d] = uchar(indexAt(d));
    // (x + y) % 36 runs the bands diagonally, and because the tile is exactly one period wide and
    // high it joins itself seamlessly both across and down.
    for (int y = 0; y < size; ++y) {
        uchar *line = img.scanLine(y);
        for (int x = 0; x < size; ++x)
            line[x] = pattern[(x + y) % period];
    }
    return Picture{QStringLiteral("shared/background.png"), img, {}};
}

Picture drawToolbar()
{
    // As wide as the widest screen the game is laid out for (3840 logical
    // pixels): the bar goes on behind the time and the points, which stand
    // at the screen's right edge. Its light and its gold line are those of a
    // 2000-pixel bar, the line running on to the far end.
    const int width = 3840;
    // 82 px tall: an 81 px striped panel, a dark 3 px foot on rows 79 to 81, and the gold line on
    // row 78.
    Picture pic{QStringLiteral("shared/toolbar.png"), newCanvas(width, 82, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    stripedPanel(p, QRectF(0, 0, width, 81), QColor(0x2c, 0x39, 0x62), QColor(0x12, 0x1a, 0x33), 0, 0.04, 8,
                 2000);
    p.fillRect(QRectF(0, 79, width, 3), QColor(0x08, 0x0c, 0x1a));
    {
        const QColor gold(246, 193, 75, 150);
        // The gradient spans only the first 400 px; past its end the pen keeps its last colour, so
        // the line fades in over 400 px and stays gold to the far end.
        QLinearGradient g(QPointF(0, 0), QPointF(400, 0));
        g.setColorAt(0, QColor(246, 193, 75, 0));
        g.setColorAt(1, gold);
        p.setPen(QPen(QBrush(g), 1));
        p.drawLine(QPointF(0, 78.5), QPointF(width, 78.5));
    }
    // A faint white line on the top pixel row lights the bar's upper edge.
    p.setPen(QPen(QColor(255, 255, 255, 35), 1));
    p.drawLine(QPointF(0, 0.5), QPointF(width, 0.5));

    // The back arrow.
    const QRect back = twipsRect(0, 0, 1150, 1215);
    // The button's centre is fixed at 38.5, 39.5 instead of being taken from the back spot; the
    // spot only marks where clicks land.
    drawRoundButton(p, QPointF(38.5, 39.5), 27, pal::Teal, [](QPainter &gp, const QRectF &r) {
        glyphArrow(gp, r.adjusted(-3, 0, 1, 0), Qt::white, true);
    });
    pic.spots << Spot{QStringLiteral("imgBack"), back};
    // A light line at x 84 beside a dark one at x 85 make an engraved divider after the back
    // button.
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    p.drawLine(QPointF(84.5, 14), QPointF(84.5, 66));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(QPointF(85.5, 14), QPointF(85.5, 66));

    // The game's name, well left of the time and points on the right.
    drawText(p, QRectF(100, 12, 300, 30), ProductName + QStringLiteral(" ") + Version,
             latinFont(20, true, true), pal::Gold, Qt::AlignLeft | Qt::AlignVCenter, Dir::Ltr, 0.7);
    drawText(p, QRectF(100, 42, 300, 26),
             QStringLiteral("تفاوت‌ها را در تصویر سمت راست پیدا کنید"),
             persianFont(13), pal::Muted, Qt::AlignLeft | Qt::AlignVCenter, Dir::Rtl);

    // Where the program puts its labels on a 1280-pixel screen.
    const int W = 1280 * 15;
    // W is a 1280 px screen in twips at 15 per pixel, so each label's left is measured back from
    // that screen's right edge: W - 3900 lands at 1020 px.
    pic.spots << Spot{QStringLiteral("lblTimer2"),
                      twipsRect(W - 3900, 90, 2100, 495),
                      Spot::Label,
                      QStringLiteral("8 : 59"),
                      Qt::white,
                      Qt::AlignRight | Qt::AlignVCenter,
                      27}
              << Spot{QStringLiteral("lblBaghi"),
                      twipsRect(W - 3900, 600, 2100, 495),
                      Spot::Label,
                      QStringLiteral("12"),
                      LightGreen,
                      Qt::AlignRight | Qt::AlignVCenter,
                      27}
              << Spot{QStringLiteral("lblCaptinTime"),
                      twipsRect(W - 1600, 240, 1335, 255),
                      Spot::Label,
                      QStringLiteral(":زمان باقىمانده"),
                      Qt::white,
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11}
              << Spot{QStringLiteral("lblCaptionPoints"),
                      twipsRect(W - 1600, 720, 1335, 255),
                      Spot::Label,
                      QStringLiteral(":نقاط باقىمانده"),
                      LightGreen,
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11};
    p.end();
    return pic;
}

// The message pictures: 320 x 190, of which the box shows 305 x 188.
const QRectF MsgBox(0, 0, 305, 188);

// Only the 305 x 188 box gets the panel ground; the rest of the 320 x 190 canvas keeps its navy
// fill.
void msgGround(QPainter &p) { panelGround(p, MsgBox); }

void msgTexts(QPainter &p, const QString &title, QColor titleColour, const QStringList &lines)
{
    // The title sits in a 40 px high box at y 56; the lines below start at y 96, each 19 px under
    // the last.
    drawText(p, QRectF(20, 56, 265, 40), title, persianFont(28, true, true), titleColour, Qt::AlignCenter,
             Dir::Rtl, 0.8);
    for (int i = 0; i < lines.size(); ++i)
        drawText(p, QRectF(14, 96 + i * 19, 277, 20), lines[i], persianFont(13), pal::Text, Qt::AlignCenter,
                 Dir::Rtl);
}

void msgClose(QPainter &p, Picture &pic)
{
    // The close button is drawn at radius 10.5 around its spot's centre and the spot is named
    // imgClose.
    const QRect close = twipsRect(4050, 60, 350, 350);
    drawRoundButton(p, QRectF(close).center(), 10.5, pal::Coral, [](QPainter &gp, const QRectF &r) {
        glyphCross(gp, r.adjusted(0.5, 0.5, -0.5, -0.5), Qt::white);
    });
    pic.spots << Spot{QStringLiteral("imgClose"), close};
}

Content homeCaption(const QString &text)
{
    // The home caption is shared by the success and time-up messages' back buttons.
    return captionContent(text, 13, [](QPainter &gp, const QRectF &r) { glyphHome(gp, r, Qt::white); });
}

Picture drawMsgOK()
{
    Picture pic{QStringLiteral("shared/msg_ok.png"), newCanvas(320, 190, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    msgGround(p);
    // Seed 7 and 34 pieces here, seed 11 and 44 in the finish message, so each message keeps its
    // own fixed scatter.
    confetti(p, QRectF(14, 10, 240, 46), 34, 7);
    glyphStar(p, QRectF(110, 22, 26, 26), pal::Gold, pal::GoldDeep.darker(130));
    // The middle star is larger and higher than the two beside it.
    glyphStar(p, QRectF(136, 10, 34, 34), pal::Gold, pal::GoldDeep.darker(130));
    glyphStar(p, QRectF(170, 22, 26, 26), pal::Gold, pal::GoldDeep.darker(130));
    msgTexts(p, QStringLiteral("آفرین!"), pal::Gold,
             {QStringLiteral("مرحله با موفقیت حل شد."),
              QStringLiteral("همه‌ی تفاوت‌ها را پیدا کردید.")});
    msgClose(p, pic);
    const QRect back = twipsRect(1170, 2130, 1575, 495);
    const QRect next = twipsRect(2800, 2130, 1575, 495);
    drawButton(p, QRectF(back).adjusted(1, 1, -1, -1), pal::Slate, 8,
               homeCaption(QStringLiteral("صفحه اصلی")));
    drawButton(p, QRectF(next).adjusted(1, 1, -1, -1), pal::Teal, 8,
               captionContent(
                   QStringLiteral("مرحله بعد"), 13,
                   [](QPainter &gp, const QRectF &r) { glyphArrow(gp, r, Qt::white, true); }, Qt::white,
                   false, true));
    // picMsg is a Panel spot marking the message box inside the larger picture.
    pic.spots << Spot{QStringLiteral("ImagBack"), back} << Spot{QStringLiteral("ImgNext"), next}
              << Spot{QStringLiteral("picMsg"), MsgBox.toRect(), Spot::Panel};
    p.end();
    return pic;
}

Picture drawMsgFinish()
{
    Picture pic{QStringLiteral("shared/msg_finish.png"), newCanvas(320, 190, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    msgGround(p);
    confetti(p, QRectF(14, 8, 250, 50), 44, 11);
    glyphTrophy(p, QRectF(130, 8, 46, 46));
    msgTexts(p, QStringLiteral("تبریک!"), pal::Gold,
             {QStringLiteral("هر پنج مرحله را حل کردید"),
              QStringLiteral("و بازی را با موفقیت به پایان رساندید.")});
    msgClose(p, pic);
    // The finish message's only button takes the spot name ImagBack, the name the other messages
    // give their back button.
    const QRect end = twipsRect(2760, 2130, 1575, 495);
    drawButton(p, QRectF(end).adjusted(1, 1, -1, -1), pal::Teal, 8,
               captionContent(QStringLiteral("پایان"), 14, [](QPainter &gp, const QRectF &r) {
                   glyphStar(gp, r, Qt::white, QColor(0, 0, 0, 0));
               }));
    pic.spots << Spot{QStringLiteral("ImagBack"), end}
              << Spot{QStringLiteral("lblRecord"),
                      twipsRect(255, 2280, 1695, 195),
                      Spot::Label,
                      QStringLiteral("!رکـورد جديد ثـبـت شـد"),
                      pal::Gold,
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11}
              << Spot{QStringLiteral("picMsg"), MsgBox.toRect(), Spot::Panel};
    p.end();
    return pic;
}

Picture drawMsgTimeUp()
{
    Picture pic{QStringLiteral("shared/msg_timeup.png"), newCanvas(320, 190, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    msgGround(p);
    glyphHourglass(p, QRectF(131, 10, 44, 44));
    // Shown by the level boards and the speed boards alike: nothing here may
    // say what happens next, which differs between the two.
    msgTexts(p, QStringLiteral("وقت تمام شد."), QColor(0xff, 0x8a, 0x6e),
             {QStringLiteral("همه‌ی تفاوت‌ها پیدا نشدند."),
              QStringLiteral("بار دیگر امتحان کنید!")});
    const QRect back = twipsRect(2800, 2130, 1575, 495);
    drawButton(p, QRectF(back).adjusted(1, 1, -1, -1), pal::Blue, 8,
               homeCaption(QStringLiteral("صفحه اصلی")));
    // The time-up message draws no close button; its spot is a Panel, so overlay only outlines
    // where a cross would stand.
    pic.spots << Spot{QStringLiteral("ImagBack"), back}
              << Spot{QStringLiteral("imgClose (no cross)"), twipsRect(4050, 60, 350, 350), Spot::Panel}
              << Spot{QStringLiteral("picMsg"), MsgBox.toRect(), Spot::Panel};
    p.end();
    return pic;
}

// ---------------------------------------------------------------- speed

Picture drawStart()
{
    // The speed start picture is 480 x 300 and stored as PNG.
    Picture pic{QStringLiteral("speed/start.png"), newCanvas(480, 300, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    panelGround(p, QRectF(0, 0, 480, 300));

    // Title line: the words for speed mode, then the product and version.
    drawText(p, QRectF(150, 10, 280, 40), QStringLiteral("حالت سرعتی"), persianFont(26, true, true),
             pal::Gold, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl, 0.8);
    drawText(p, QRectF(16, 14, 200, 32), ProductName + QStringLiteral(" ") + Version,
             latinFont(16, true, true), pal::Muted, Qt::AlignLeft | Qt::AlignVCenter, Dir::Ltr);
    fadingLine(p, QPointF(12, 56.5), QPointF(468, 56.5), QColor(246, 193, 75, 110));

    const QRect end = twipsRect(6680, 320, 375, 375);
    drawRoundButton(p, QRectF(end).center(), 12, pal::Coral, [](QPainter &gp, const QRectF &r) {
        glyphCross(gp, r.adjusted(1, 1, -1, -1), Qt::white);
    });
    pic.spots << Spot{QStringLiteral("imgEnd"), end};

    // A big stopwatch on the left.
    glyphStopwatch(p, QRectF(40, 64, 140, 140), QStringLiteral("100"));

    const QRect start = twipsRect(4700, 1280, 2270, 650);
    drawButton(p, QRectF(start).adjusted(1, 1, -1, -1), pal::Teal, 10,
               captionContent(
                   QStringLiteral("شروع"), 22,
                   [](QPainter &gp, const QRectF &r) { glyphPlay(gp, r, Qt::white); }, Qt::white, false,
                   true));
    pic.spots << Spot{QStringLiteral("ImgSTART"), start};

    // Two rows: value (drawn by the program) on the left, caption on the right.
    const QRect last = twipsRect(3420, 2280, 1935, 255);
    const QRect best = twipsRect(3420, 2650, 1935, 255);
    // Each row's dark band runs from 6 px left of the value's spot to x 468, behind both the value
    // and its caption.
    for (const QRect &row : {last, best}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 70));
        p.drawRoundedRect(QRectF(row.left() - 6, row.top() - 3, 468 - row.left() + 6, row.height() + 6), 6,
                          6);
    }
    // Each caption stands on the baseline of the value beside it: the
    // program's labels are Tahoma 8.25 pt (11 px), top-aligned, so their
    // baseline lies one ascent, 11 px, below the label's top.
    const qreal capLeft = last.right() + 6;
    const QFont capFont = persianFont(12, true);
    const qreal labelAscent = 11;
    auto caption = [&](const QRect &row, const QString &text, QColor colour) {
        // The caption box's top is the label's baseline less the caption font's own ascent, so
        // both baselines meet: with an ascent of 13 px, a row at top 152 puts the caption's top at
        // 150.
        const qreal baseline = row.top() + labelAscent;
        drawText(p, QRectF(capLeft, baseline - QFontMetricsF(capFont).ascent(), 464 - capLeft, row.height()),
                 text, capFont, colour, Qt::AlignRight | Qt::AlignTop, Dir::Rtl);
    };
    caption(last, QStringLiteral("آخرین زمان:"), pal::Text);
    caption(best, QStringLiteral("بهترین زمان:"), pal::Gold);
    // The value labels are drawn by the program; these samples only feed overlay's preview.
    pic.spots
        << Spot{QStringLiteral("lblLastTime"),     last, Spot::Label, QStringLiteral("63 sec."), NearWhite,
                Qt::AlignRight | Qt::AlignVCenter, 11}
        << Spot{QStringLiteral("lblBestTime"),     best, Spot::Label, QStringLiteral("نامشخص"), NearWhite,
                Qt::AlignRight | Qt::AlignVCenter, 11};

    const QRect view = twipsRect(3270, 3315, 1800, 525);
    const QRect send = twipsRect(5160, 3315, 1800, 525);
    drawButton(p, QRectF(view).adjusted(1, 1, -1, -1), pal::Blue, 8,
               captionContent(QStringLiteral("بهترین رکوردها"), 12,
                              [](QPainter &gp, const QRectF &r) { glyphList(gp, r, Qt::white); }));
    drawButton(p, QRectF(send).adjusted(1, 1, -1, -1), pal::Violet, 8,
               captionContent(QStringLiteral("ارسال رکورد"), 12,
                              [](QPainter &gp, const QRectF &r) { glyphUpload(gp, r, Qt::white); }));
    pic.spots << Spot{QStringLiteral("ImgViewRecord"), view} << Spot{QStringLiteral("ImgSendToSite"), send};

    drawText(
        p, QRectF(14, 262, 452, 34),
        QStringLiteral(
            "در حالت سرعتی ۱۰۰ ثانیه فرصت دارید تا همه‌ی مراحل را در کوتاه‌ترین زمان به پایان برسانید."),
        persianFont(11), pal::Muted, Qt::AlignCenter, Dir::Rtl);
    // The panel spot is 6960 x 840 twips, 464 x 56 px at 15 per pixel, the size of drawUserPanel's
    // picture laid over it.
    pic.spots << Spot{QStringLiteral("PicUser (open)"), twipsRect(120, 3185, 6960, 840), Spot::Panel};
    p.end();
    return pic;
}

Picture drawUserPanel()
{
    Picture pic{QStringLiteral("speed/user.png"), newCanvas(464, 56, pal::NavyBottom), {}};
    QPainter p;
    begin(p, pic.image);
    // A striped panel with a navy outline on the half-pixel inset and a gold line on the second
    // pixel row.
    stripedPanel(p, QRectF(0, 0, 464, 56), QColor(0x2a, 0x36, 0x60), QColor(0x10, 0x17, 0x30), 0, 0.05, 6);
    p.setPen(QPen(pal::NavyLine, 1));
    p.drawRect(QRectF(0.5, 0.5, 463, 55));
    QColor g = pal::Gold;
    g.setAlpha(90);
    p.setPen(QPen(g, 1));
    p.drawLine(QPointF(1, 1.5), QPointF(463, 1.5));

    const QRect cancel = twipsRect(120, 120, 1200, 585);
    const QRect send = twipsRect(1400, 120, 1200, 585);
    drawButton(p, QRectF(cancel).adjusted(1, 1, -1, -1), pal::Slate, 8,
               captionContent(QStringLiteral("انصراف"), 13, [](QPainter &gp, const QRectF &r) {
                   glyphCross(gp, r.adjusted(2, 2, -2, -2), Qt::white);
               }));
    drawButton(p, QRectF(send).adjusted(1, 1, -1, -1), pal::Teal, 8,
               captionContent(QStringLiteral("ارسال"), 13,
                              [](QPainter &gp, const QRectF &r) { glyphUpload(gp, r, Qt::white); }));
    pic.spots << Spot{QStringLiteral("ImgCancel"), cancel} << Spot{QStringLiteral("ImgSend"), send};

    // A quiet divider between the buttons and the form the program lays on the right.
    p.setPen(QPen(QColor(255, 255, 255, 30), 1));
    // The same engraved divider as the toolbar's, a light line at x 184 and a dark one at x 185.
    p.drawLine(QPointF(184.5, 10), QPointF(184.5, 46));
    p.setPen(QPen(QColor(0, 0, 0, 90), 1));
    p.drawLine(QPointF(185.5, 10), QPointF(185.5, 46));
    // At alpha 40 the upload glyph is only a faint mark on the ground.
    glyphUpload(p, QRectF(212, 14, 28, 28), QColor(255, 255, 255, 40));

    // txtName's sample is dark grey because overlay fills txt spots with a light box behind it.
    pic.spots << Spot{QStringLiteral("txtName"),
                      twipsRect(4080, 120, 1815, 285),
                      Spot::Label,
                      QStringLiteral("Your Name"),
                      QColor(0x40, 0x40, 0x40),
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11}
              << Spot{QStringLiteral("lblBestTimeUSER"),
                      twipsRect(3960, 480, 1935, 255),
                      Spot::Label,
                      QStringLiteral("63 sec."),
                      Qt::white,
                      Qt::AlignRight | Qt::AlignVCenter,
                      11}
              << Spot{QStringLiteral("Label2"),
                      twipsRect(6000, 480, 840, 195),
                      Spot::Label,
                      QStringLiteral(":بهترين زمان"),
                      Qt::white,
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11}
              << Spot{QStringLiteral("Label1"),
                      twipsRect(6000, 140, 750, 195),
                      Spot::Label,
                      QStringLiteral(":نام کاربرى"),
                      Qt::white,
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11};
    p.end();
    return pic;
}

// ---------------------------------------------------------------- settings

Picture drawSetting()
{
    // The canvas is 400 x 400 and white, but only the top-left 325 x 198 is painted.
    Picture pic{QStringLiteral("settings/setting.png"), newCanvas(400, 400, Qt::white), {}};
    QPainter p;
    begin(p, pic.image);
    const QRectF panel(0, 0, 325, 198);
    stripedPanel(p, panel, pal::NavyTop, pal::NavyBottom, 0);
    // Content keeps inside the 313 x 196 client area.
    const qreal right = 305;

    // Each divider is a light line above a dark one, across x 6 to 319.
    auto divider = [&](qreal y) {
        p.setPen(QPen(QColor(0x8a, 0x93, 0xa8), 1));
        p.drawLine(QPointF(6, y + 0.5), QPointF(319, y + 0.5));
        p.setPen(QPen(QColor(0, 0, 0, 120), 1));
        p.drawLine(QPointF(6, y + 1.5), QPointF(319, y + 1.5));
    };

    // Top band: the background picture.
    drawText(p, QRectF(10, 8, right - 10, 26), QStringLiteral("تصویر پس‌زمینه‌ی بازی"),
             persianFont(14, true), pal::Gold, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl);
    const QRect txt = twipsRect(240, 620, 3255, 350);
    p.setPen(QPen(QColor(0, 0, 0, 150), 1));
    p.setBrush(QColor(0, 0, 0, 90));
    // The text box frame stands 2.5 px outside the txtImg spot on every side.
    p.drawRoundedRect(QRectF(txt).adjusted(-2.5, -2.5, 2.5, 2.5), 3, 3);
    const QRect search = twipsRect(3540, 580, 1000, 420);
    drawButton(p, QRectF(search).adjusted(1, 1, -1, -1), pal::Blue, 6,
               captionContent(QStringLiteral("جستجو"), 12,
                              [](QPainter &gp, const QRectF &r) { glyphMagnifier(gp, r, Qt::white); }));
    // Below the search button and its shadow, which would hide the dots above the line.
    drawText(
        p, QRectF(10, 68, right - 10, 16),
        QStringLiteral("خالی بگذارید تا تصویر پیش‌فرض نمایش داده شود"),
        persianFont(10), pal::Muted, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl);
    // The divider at y 84 falls just under the hint line, which ends at y 84.
    divider(84);
    // txtImg is a Label spot: the program shows the path there, and the sample only feeds overlay.
    pic.spots << Spot{QStringLiteral("txtImg"),
                      txt,
                      Spot::Label,
                      QStringLiteral("C:\\Pictures\\sea.jpg"),
                      Qt::black,
                      Qt::AlignLeft | Qt::AlignVCenter,
                      11}
              << Spot{QStringLiteral("ImgSearch"), search};

    // Middle band: the reset.
    drawText(p, QRectF(10, 88, right - 10, 22), QStringLiteral("شروع دوباره‌ی بازی (Reset)"),
             persianFont(14, true), pal::Gold, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl);
    const QRect reset = twipsRect(3550, 1680, 1020, 420);
    // The two lines sit in 218 px boxes at y 113 and 128, left of the reset button.
    drawText(p, QRectF(12, 113, 218, 15),
             QStringLiteral("همه‌ی مراحل به جز مرحله‌ی اول"), persianFont(10),
             pal::Muted, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl);
    drawText(
        p, QRectF(12, 128, 218, 15),
        QStringLiteral("دوباره قفل می‌شوند و زمان از نو آغاز می‌شود."),
        persianFont(10), pal::Muted, Qt::AlignRight | Qt::AlignVCenter, Dir::Rtl);
    drawButton(p, QRectF(reset).adjusted(1, 1, -1, -1), pal::Coral, 6,
               captionContent(
                   QStringLiteral("Reset"), 12,
                   [](QPainter &gp, const QRectF &r) { glyphReset(gp, r, Qt::white); }, Qt::white, true,
                   true));
    // The second divider at y 151 closes the reset band, below the explanation's 143 px bottom.
    divider(151);
    pic.spots << Spot{QStringLiteral("ImgReset"), reset};

    // Bottom band: back.
    const QRect ok = twipsRect(3540, 2400, 1020, 420);
    drawButton(p, QRectF(ok).adjusted(1, 1, -1, -1), pal::Teal, 6,
               captionContent(QStringLiteral("بازگشت"), 12,
                              [](QPainter &gp, const QRectF &r) { glyphArrow(gp, r, Qt::white, false); }));
    drawText(p, QRectF(12, 160, 200, 28), ProductName + QStringLiteral(" ") + Version,
             latinFont(12, true, true), pal::Muted, Qt::AlignLeft | Qt::AlignVCenter, Dir::Ltr);
    // client area marks the 313 x 196 region the content keeps inside.
    pic.spots << Spot{QStringLiteral("ImgOK"), ok}
              << Spot{QStringLiteral("client area"), QRect(0, 0, 313, 196), Spot::Panel};
    p.end();
    return pic;
}

} // namespace

// ---------------------------------------------------------------- icon

QImage drawIcon(int size)
{
    // The tile is inset 3% of the size on each side and rounded at 20% of it.
    QImage img = newCanvas(size, size);
    QPainter p;
    begin(p, img);
    const qreal s = size;
    const QRectF tile(s * 0.03, s * 0.03, s * 0.94, s * 0.94);
    QLinearGradient g(tile.topLeft(), tile.bottomLeft());
    g.setColorAt(0, QColor(0x33, 0x45, 0x7a));
    g.setColorAt(1, pal::NavyBottom);
    // The gold border is 2.5% of the size but never under 1 px, so it still shows on a 16 px icon.
    p.setPen(QPen(pal::Gold, std::max(1.0, s * 0.025)));
    p.setBrush(g);
    p.drawRoundedRect(tile.adjusted(s * 0.01, s * 0.01, -s * 0.01, -s * 0.01), s * 0.2, s * 0.2);

    // At 48 px and above there is room for two small scenes under a magnifier; smaller icons get
    // only the magnifier and a coral dot.
    if (size >= 48) {
        // Two little pictures side by side, the right one with a red difference.
        auto card = [&](const QRectF &r, bool changed) {
            p.save();
            QPainterPath clip;
            clip.addRoundedRect(r, s * 0.03, s * 0.03);
            p.setClipPath(clip);
            QLinearGradient sky(r.topLeft(), r.bottomLeft());
            sky.setColorAt(0, QColor(0x8e, 0xc5, 0xff));
            sky.setColorAt(1, QColor(0xe8, 0xf4, 0xff));
            p.fillRect(r, sky);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0x4c, 0xae, 0x5a));
            // The hill ellipse is centred a quarter of the card's height below its bottom, so only
            // its upper arc shows inside the clip.
            p.drawEllipse(QPointF(r.center().x(), r.bottom() + r.height() * 0.25), r.width() * 0.9,
                          r.height() * 0.55);
            // The sun's colour is the only thing that differs between the two cards.
            p.setBrush(changed ? pal::Coral : QColor(0xff, 0xd8, 0x4d));
            p.drawEllipse(QPointF(r.left() + r.width() * 0.68, r.top() + r.height() * 0.3), r.width() * 0.15,
                          r.width() * 0.15);
            p.restore();
            p.setPen(QPen(Qt::white, std::max(1.0, s * 0.012)));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(r, s * 0.03, s * 0.03);
        };
        card(QRectF(s * 0.12, s * 0.2, s * 0.36, s * 0.42), false);
        card(QRectF(s * 0.52, s * 0.2, s * 0.36, s * 0.42), true);
        // The magnifier covers the lower right, over the changed card.
        glyphMagnifier(p, QRectF(s * 0.36, s * 0.36, s * 0.52, s * 0.52), pal::Gold);
    } else {
        // The small icon's magnifier fills the tile less about 15% on each side, with the coral
        // dot set inside its lens area.
        glyphMagnifier(p, tile.adjusted(s * 0.16, s * 0.14, -s * 0.14, -s * 0.16), pal::Gold);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::Coral);
        p.drawEllipse(QPointF(s * 0.43, s * 0.41), s * 0.1, s * 0.1);
    }
    p.end();
    return img;
}

QList<Picture> drawAllPictures(const QString &boardsDir)
{
    QList<Picture> all;
    // The menu is drawn once, and its image is handed to all four lock pictures and the About
    // strip.
    Picture menu = drawMenu(boardsDir);
    all << menu;
    for (int n = 2; n <= 5; ++n)
        all << drawLock(menu.image, n);
    all << drawAbout(menu.image) << drawBackground() << drawToolbar() << drawMsgOK() << drawMsgFinish()
        << drawMsgTimeUp() << drawStart() << drawUserPanel() << drawSetting();
    // The icon is drawn at 256 px and saved as PNG.
    all << Picture{QStringLiteral("icons/morvane.png"), drawIcon(256), {}};
    return all;
}

QImage overlay(const Picture &pic)
{
    // Drawing goes onto a premultiplied ARGB copy, so the picture itself is left as it was.
    QImage img = pic.image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont tag = latinFont(9, true);
    for (const Spot &s : pic.spots) {
        // The half-pixel inset puts each one-pixel outline on whole pixels inside the spot.
        const QRectF r = QRectF(s.rect).adjusted(0.5, 0.5, -0.5, -0.5);
        switch (s.kind) {
        case Spot::Click:
            // Click spots get a translucent red fill, a red outline and their name in yellow at
            // the top-left.
            p.fillRect(s.rect, QColor(255, 0, 80, 45));
            p.setPen(QPen(QColor(255, 40, 90), 1));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            drawTextPlain(p, QRectF(s.rect).adjusted(2, 1, 0, 0), s.name, tag, QColor(255, 230, 0),
                          Qt::AlignLeft | Qt::AlignTop, Dir::Ltr);
            break;
        case Spot::Label: {
            p.setPen(QPen(QColor(0, 230, 255), 1, Qt::DashLine));
            p.setBrush(Qt::NoBrush);
            // Spots named txt get a filled box like an input field: near-white for txtName, light
            // grey for the others.
            if (s.name.startsWith(QStringLiteral("txt"))) {
                p.fillRect(s.rect,
                           s.name == QStringLiteral("txtName") ? NearWhite : QColor(0xc0, 0xc0, 0xc0));
            }
            p.drawRect(r);
            QFont f;
            f.setFamilies({QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
            f.setPixelSize(s.samplePx);
            // Bold only under 20 px and only for names not starting with lbl: an 11 px txtName
            // sample is bold, an 11 px lblStatus sample and the 27 px lblTimer2 sample are not.
            f.setBold(s.samplePx < 20 && !s.name.startsWith(QStringLiteral("lbl")));
            // Labels size themselves to their text: let the sample run over.
            QTextOption o(s.align | Qt::AlignAbsolute);
            o.setWrapMode(QTextOption::NoWrap);
            // The direction comes from the first character only: "8 : 59" starts with a Latin
            // digit and runs left to right, and a sample starting with an Arabic-script letter
            // runs right to left.
            o.setTextDirection(s.sample.front().script() == QChar::Script_Arabic ? Qt::RightToLeft
                                                                                 : Qt::LeftToRight);
            p.setFont(f);
            p.setPen(s.color);
            p.drawText(QRectF(s.rect).adjusted(2, 0, -2, 0), s.sample, o);
            break;
        }
        case Spot::Panel:
            // Panel spots get a dotted yellow outline and their name in yellow.
            p.setPen(QPen(QColor(255, 255, 0), 1, Qt::DotLine));
            p.setBrush(Qt::NoBrush);
            p.drawRect(r);
            drawTextPlain(p, QRectF(s.rect).adjusted(2, 1, 0, 0), s.name, tag, QColor(255, 255, 0),
                          Qt::AlignLeft | Qt::AlignTop, Dir::Ltr);
            break;
        }
    }
    return img;
}

bool savePicture(const Picture &pic, const QString &assetsDir, QString *error)
{
    // The picture's folder is created under assetsDir before writing; error is written through on
    // failure, so callers must pass a valid pointer.
    const QString path = QDir(assetsDir).filePath(pic.path);
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImageWriter w(path);
    // Paths ending in .jpg go through the shared JPEG settings with alpha dropped; every other
    // path is written as PNG.
    if (path.endsWith(QStringLiteral(".jpg"))) {
        setUpJpeg(w);
        if (!w.write(pic.image.convertToFormat(QImage::Format_RGB888))) {
            *error = path + QStringLiteral(": ") + w.errorString();
            return false;
        }
        return true;
    }
    w.setFormat("png");
    w.setQuality(0); // the PNG writer reads quality 0 as the strongest deflate
    // Opaque pictures lose their alpha channel; the background keeps its palette.
    QImage out = pic.image;
    // Formats without alpha go straight to RGB888; formats with alpha are checked pixel by pixel;
    // an indexed image such as the background tile is written as it is.
    if (out.format() != QImage::Format_Indexed8 && !out.hasAlphaChannel())
        out = out.convertToFormat(QImage::Format_RGB888);
    else if (out.format() != QImage::Format_Indexed8) {
        bool opaque = true;
        const QImage a = out.convertToFormat(QImage::Format_ARGB32);
        // The outer loop ends once opaque turns false, and the break leaves the inner loop at the
        // first translucent pixel.
        for (int y = 0; y < a.height() && opaque; ++y) {
            const QRgb *line = reinterpret_cast<const QRgb *>(a.constScanLine(y));
            for (int x = 0; x < a.width(); ++x)
                if (qAlpha(line[x]) != 255) {
                    opaque = false;
                    break;
                }
        }
        // A picture with any translucent pixel is written from the non-premultiplied ARGB32 copy.
        out = opaque ? out.convertToFormat(QImage::Format_RGB888) : a;
    }
    if (!w.write(out)) {
        *error = path + QStringLiteral(": ") + w.errorString();
        return false;
    }
    return true;
}

} // namespace art
