#include "ui/GameLabel.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPalette>

namespace {
constexpr int kClear = 1; // blank pixel rows and columns kept at each edge

// How far to move ink that lies from `first` to `last` (inclusive) so that
// it keeps a clear line at both ends of 0..size-1: nothing where it already
// does, just enough where it touches one end, and centred on its ink where
// it cannot keep both.
int shiftInto(int first, int last, int size)
{
    const int lowest = size - 1 - kClear;
    if (last - first > lowest - kClear)
        return (size - 1 - first - last) / 2;
    if (first < kClear)
        return kClear - first;
    if (last > lowest)
        return lowest - last;
    return 0;
}
} // namespace

GameLabel::GameLabel(const QString &text, const Layout &layout, QWidget *parent)
    : QLabel(text, parent), TwipsControl(layout)
{
}

void GameLabel::setSizing(Sizing sizing)
{
    m_sizing = sizing;
    if (isPlaced())
        place();
}

void GameLabel::setDesignFont(const QFont &font)
{
    m_designFont = font;
    rescale();
}

void GameLabel::rescale()
{
    if (m_designFont)
        setFont(gameLayout().font(*m_designFont));
}

void GameLabel::place()
{
    const QRect r = pixelRect();
    switch (m_sizing) {
    case Sizing::Twips: setGeometry(r); break;
    case Sizing::ToText: setGeometry(QRect(r.topLeft(), sizeHint())); break;
    case Sizing::GrowLeft: {
        // On a shrunken layout the text grows wider than the design; a box
        // that cut it would lose the mark at its left end.
        const QSize text = sizeHint();
        const int w = qMax(r.width(), text.width());
        setGeometry(qMax(0, r.right() + 1 - w), r.y(), w, qMax(r.height(), text.height()));
        break;
    }
    }
}

QSize GameLabel::sizeHint() const
{
    const QRect ink = inkBox(font());
    return QLabel::sizeHint().expandedTo(ink.size()) + QSize(2 * kClear, 2 * kClear);
}

QSize GameLabel::minimumSizeHint() const { return QLabel::minimumSizeHint() + QSize(2 * kClear, 2 * kClear); }

QRect GameLabel::inkBox(const QFont &font) const
{
    const QString key = font.key() + QLatin1Char('\n') + text();
    const auto known = m_ink.constFind(key);
    if (known != m_ink.cend())
        return *known;
    // Drawn once off screen the way paintEvent draws it, so that hinting and
    // the fallback faces that shaping picks are the real ones.
    const QFontMetrics fm(font);
    const int lineHeight = fm.height();
    const int margin = lineHeight; // room for ink around the line
    const int width = qMax(1, fm.horizontalAdvance(text()) + 2 * margin);
    QImage img(width, lineHeight + 2 * margin, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(qRound(logicalDpiX() / 0.0254));
    img.setDotsPerMeterY(qRound(logicalDpiY() / 0.0254));
    img.fill(Qt::transparent);
    {
        QPainter p(&img);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QRect(margin, margin, width - margin, lineHeight),
                   Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight, text());
    }
    int top = -1, bottom = -2, left = img.width(), right = -1;
    for (int y = 0; y < img.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if (qAlpha(row[x]) != 0) {
                if (top < 0)
                    top = y;
                bottom = y;
                left = qMin(left, x);
                right = qMax(right, x);
            }
        }
    }
    // A label shows few texts, but a clock label a new one every second.
    if (m_ink.size() > 64)
        m_ink.clear();
    const QRect ink = top < 0 ? QRect()
                              : QRect(QPoint(left - margin, top - margin),
                                      QPoint(right - margin, bottom - margin));
    m_ink.insert(key, ink);
    return ink;
}

QFont GameLabel::drawingFont() const
{
    // A text wider than the label keeps its height and is drawn condensed,
    // just enough to fit: the label shows it whole rather than cut.
    QFont f = font();
    const int room = contentsRect().width() - 2 * kClear;
    QRect ink = inkBox(f);
    if (ink.isEmpty() || ink.width() <= room || room <= 0)
        return f;
    int stretch = qMax(1, 100 * room / ink.width());
    for (; stretch > 1; --stretch) {
        f.setStretch(stretch);
        if (inkBox(f).width() <= room)
            break;
    }
    return f;
}

QPoint GameLabel::inkShift() const
{
    const QFont f = drawingFont();
    const QRect ink = inkBox(f);
    if (ink.isEmpty())
        return {};
    const QPoint line = lineOrigin(f);
    return QPoint(shiftInto(line.x() + ink.left(), line.x() + ink.right(), width()),
                  shiftInto(line.y() + ink.top(), line.y() + ink.bottom(), height()));
}

QPoint GameLabel::lineOrigin(const QFont &font) const
{
    const QRect box = contentsRect();
    const QFontMetrics fm(font);
    const int lineHeight = fm.height();
    const int advance = fm.horizontalAdvance(text());
    // Top-left of the line as the alignment places it.
    int x = box.left();
    if (alignment() & Qt::AlignRight)
        x = box.right() + 1 - advance;
    else if (alignment() & Qt::AlignHCenter)
        x = box.left() + (box.width() - advance) / 2;
    int y = box.top();
    if (alignment() & Qt::AlignBottom)
        y = box.bottom() + 1 - lineHeight;
    else if (alignment() & Qt::AlignVCenter)
        y = box.top() + (box.height() - lineHeight) / 2;
    return QPoint(x, y);
}

void GameLabel::paintEvent(QPaintEvent *)
{
    const QFont f = drawingFont();
    QPainter p(this);
    p.setFont(f);
    p.setPen(palette().color(QPalette::WindowText));
    // Drawn from the left end of its line, where the ink was measured.
    const QPoint at = lineOrigin(f) + inkShift();
    const QFontMetrics fm(f);
    p.drawText(QRect(at, QSize(fm.horizontalAdvance(text()) + 2 * fm.height(), fm.height())),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight | Qt::TextDontClip, text());
}

GameLabel *makeLabel(QWidget *parent, const Layout &layout, const QString &name, const QString &text,
                     const QColor &colour, const std::optional<QFont> &font, Qt::Alignment align)
{
    auto *label = new GameLabel(text, layout, parent);
    label->setObjectName(name);
    if (font)
        label->setDesignFont(*font);
    if (colour.isValid())
        setTextColour(label, colour);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    if (align)
        label->setAlignment(align);
    return label;
}

void setTextColour(QLabel *label, const QColor &colour)
{
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
}
