#include "ui/Controls.h"

#include "core/shell/Twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QPalette>
#include <QToolTip>

namespace {

// A control's picture as it is drawn: the same pixels at the factor 1,
// otherwise a copy shrunk once to the layout's scale.
QPixmap shownPicture(const QPixmap &picture)
{
    if (picture.isNull() || twips::scale() == 1.0)
        return picture;
    return picture.scaled(twips::scaledSize(picture.deviceIndependentSize().toSize()),
                          Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

} // namespace

// ---------------------------------------------------------------- ClickArea

ClickArea::ClickArea(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ClickArea::setTwipsGeometry(int left, int top, int width, int height)
{
    setGeometry(twips::toPixels(left, top, width, height));
}

void ClickArea::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_shown = shownPicture(picture);
    update();
}

void ClickArea::setHandPointer(bool onMove, bool onPress)
{
    m_handOnMove = onMove;
    m_handOnPress = onPress;
}

void ClickArea::click()
{
    if (m_onClick)
        m_onClick();
}

void ClickArea::paintEvent(QPaintEvent *)
{
    if (m_shown.isNull())
        return;
    QPainter p(this);
    p.drawPixmap(0, 0, m_shown);
}

// ------------------------------------------------------------- OutlineShape

OutlineShape::OutlineShape(QWidget *parent, QRect twipsRect, QColor colour, Form form,
                           Border border, int borderWidthPixels)
    : QWidget(parent), m_rect(twips::toPixels(twipsRect)), m_colour(colour), m_form(form),
      m_border(border), m_width(borderWidthPixels)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // A solid border lies half outside the rectangle: leave room for it.
    const int margin = m_width;
    setGeometry(m_rect.adjusted(-margin, -margin, margin, margin));
}

void OutlineShape::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing, m_form == Form::Oval);
    const QRectF r(m_width, m_width, m_rect.width(), m_rect.height());
    // The pen is centred on the path: inside solid keeps the whole line
    // within the rectangle, solid centres it on the edge.
    const qreal inset = m_border == Border::InsideSolid ? m_width / 2.0 : 0.0;
    const QRectF path = r.adjusted(inset, inset, -inset, -inset);
    QPen pen(m_colour, m_width);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    if (m_form == Form::Oval)
        p.drawEllipse(path);
    else
        p.drawRect(path);
}

// --------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget *parent) : QWidget(parent)
{
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void PictureBox::setTwipsGeometry(int left, int top, int width, int height)
{
    setGeometry(twips::toPixels(left, top, width, height));
}

void PictureBox::setTwipsPos(int left, int top)
{
    move(twips::toPixels(left), twips::toPixels(top));
}

QPoint PictureBox::twipsPos() const
{
    return QPoint(twips::fromPixels(x()), twips::fromPixels(y()));
}

QSize PictureBox::twipsSize() const
{
    return QSize(twips::fromPixels(width()), twips::fromPixels(height()));
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_shown = shownPicture(picture);
    if (m_autoSize && !m_shown.isNull()) {
        const int frame = m_framed ? 2 : 0;
        resize(m_shown.deviceIndependentSize().toSize() + QSize(frame, frame));
    }
    update();
}

void PictureBox::setFramed(bool on)
{
    m_framed = on;
    update();
}

void PictureBox::setBackColour(const QColor &c)
{
    m_back = c;
    update();
}

void PictureBox::addControl(QWidget *control, bool takesClicks)
{
    control->setParent(this);
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Later stored controls lie behind the earlier ones.
    if (!m_stored.empty() && m_stored.back())
        control->stackUnder(m_stored.back());
    m_stored.emplace_back(control);
    m_takesClicks.push_back(takesClicks);
}

void PictureBox::addControlInFront(QWidget *control, bool takesClicks)
{
    control->setParent(this);
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    control->raise();
    m_stored.emplace(m_stored.begin(), control);
    m_takesClicks.insert(m_takesClicks.begin(), takesClicks);
}

ClickArea *PictureBox::addButton(const QString &name, const QRect &twipsRect,
                                 std::function<void()> onClick)
{
    auto *area = new ClickArea;
    area->setObjectName(name);
    area->setHandPointer(true, true);
    addControl(area);
    area->setTwipsGeometry(twipsRect.x(), twipsRect.y(), twipsRect.width(), twipsRect.height());
    if (onClick)
        area->setClickHandler(std::move(onClick));
    return area;
}

QWidget *PictureBox::controlAt(QPoint p) const
{
    std::vector<clickrules::Control> controls;
    controls.reserve(m_stored.size());
    for (std::size_t i = 0; i < m_stored.size(); ++i) {
        QWidget *w = m_stored[i];
        clickrules::Control c;
        if (w) {
            c.rect = w->geometry();
            c.visible = w->isVisibleTo(const_cast<PictureBox *>(this));
            c.enabled = w->isEnabledTo(const_cast<PictureBox *>(this));
            c.takesClicks = m_takesClicks[i];
        } else {
            c.takesClicks = false;
        }
        controls.push_back(c);
    }
    const int index = clickrules::resolve(controls, p, clientArea());
    return index < 0 ? nullptr : m_stored[std::size_t(index)].data();
}

QRect PictureBox::clientArea() const
{
    return m_framed ? rect().adjusted(1, 1, -1, -1) : rect();
}

bool PictureBox::takesClickAt(QPoint p) const
{
    return clientArea().contains(p);
}

void PictureBox::clickAt(QPoint p)
{
    deliverClick(p, p);
}

void PictureBox::deliverClick(QPoint pressed, QPoint p)
{
    if (!isEnabled() || !takesClickAt(p))
        return;
    if (QWidget *target = controlAt(p)) {
        if (auto *area = qobject_cast<ClickArea *>(target))
            area->click();
        return; // labels and picture boxes without a handler swallow it
    }
    if (m_onPointClick)
        m_onPointClick(pressed, p);
    else if (m_onClick)
        m_onClick();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_back.isValid())
        p.fillRect(rect(), m_back);
    if (!m_shown.isNull())
        p.drawPixmap(contentOrigin(), m_shown);
    if (m_framed) {
        p.setPen(QColor(0, 0, 0));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::mousePressEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    m_pressTarget = controlAt(p);
    // A press on the frame starts no click.
    m_pressOnBox = !m_pressTarget && takesClickAt(p);
    m_pressPoint = p;
    updatePointer(p, true);
}

void PictureBox::mouseReleaseEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    const QPoint p = e->position().toPoint();
    QWidget *target = controlAt(p);
    const bool sameTarget = m_pressOnBox ? target == nullptr : (target && target == m_pressTarget);
    m_pressTarget = nullptr;
    m_pressOnBox = false;
    if (sameTarget && rect().contains(p))
        deliverClick(m_pressPoint, p);
}

void PictureBox::mouseDoubleClickEvent(QMouseEvent *e)
{
    if (e->button() != Qt::LeftButton) {
        e->ignore();
        return;
    }
    // The release that follows finds no press to complete.
    m_pressTarget = nullptr;
    m_pressOnBox = false;
}

void PictureBox::mouseMoveEvent(QMouseEvent *e)
{
    updatePointer(e->position().toPoint(), false);
    QWidget::mouseMoveEvent(e);
}

void PictureBox::updatePointer(QPoint p, bool pressed)
{
    auto *area = qobject_cast<ClickArea *>(controlAt(p));
    // A press resets the pointer; only areas that handle the press set the hand
    // again (the link areas show it on movement alone).
    const bool hand = area && (pressed ? area->handOnPress() : area->handOnMove());
    if (hand)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
}

bool PictureBox::event(QEvent *e)
{
    if (e->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(e);
        QWidget *target = controlAt(help->pos());
        if (target && !target->toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), target->toolTip(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}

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

QSize GameLabel::sizeHint() const
{
    const QRect ink = inkBox(font());
    return QLabel::sizeHint().expandedTo(ink.size()) + QSize(2 * kClear, 2 * kClear);
}

QSize GameLabel::minimumSizeHint() const
{
    return QLabel::minimumSizeHint() + QSize(2 * kClear, 2 * kClear);
}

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
    const QRect ink = top < 0 ? QRect() : QRect(QPoint(left - margin, top - margin),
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
               Qt::AlignLeft | Qt::AlignTop | Qt::TextForceLeftToRight | Qt::TextDontClip,
               text());
}

QColor vbColour(quint32 stored)
{
    if (stored & 0x80000000u) {
        // System colours: only the window colour is used by the game.
        return QApplication::palette().color(QPalette::Base);
    }
    return QColor(int(stored & 0xFF), int((stored >> 8) & 0xFF), int((stored >> 16) & 0xFF));
}

GameLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                     const QColor &colour, const std::optional<QFont> &font, Qt::Alignment align)
{
    auto *label = new GameLabel(text, parent);
    label->setObjectName(name);
    if (font)
        label->setFont(*font);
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
