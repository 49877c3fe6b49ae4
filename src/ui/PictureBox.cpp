/*
 * Draws the picture, shrunk to the layout's scale, over the back colour inside an optional
 * one-pixel frame, and holds child controls whose mouse input it takes over. The children are kept
 * in m_stored with a parallel m_takesClicks, so both must always change together at the same
 * index. Each press, release, pointer update and tooltip asks controlAt, which passes every stored
 * control's state to clickrules::resolve and maps the returned index back to a widget. A release
 * completes a click only when it falls on what the press fell on; the click then goes to a
 * ClickArea or to the box's own handlers.
 */
#include "ui/PictureBox.h"

#include "core/boards/ClickRules.h"
#include "ui/GameLabel.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

PictureBox::PictureBox(const Layout &layout, QWidget *parent) : QWidget(parent), TwipsControl(layout)
{
    // Move events arrive with no button held, so the hand pointer can follow the mouse over areas.
    setMouseTracking(true);
    setAutoFillBackground(false);
}

void PictureBox::setPicture(const QPixmap &picture)
{
    m_picture = picture;
    showPicture();
    update();
}

void PictureBox::showPicture()
{
    m_shown = gameLayout().shownPicture(m_picture);
    if (m_autoSize && !m_shown.isNull()) {
        // One pixel of frame on each side: a 100 x 50 shown picture in a frame makes a 102 x 52
        // box.
        const int frame = m_framed ? 2 : 0;
        const QSize size = m_shown.deviceIndependentSize().toSize() + QSize(frame, frame);
        resize(size);
        keepTwipsSize(gameLayout().twips(size));
    }
}

void PictureBox::place() { setGeometry(pixelRect()); }

void PictureBox::rescale()
{
    showPicture();
    update();
    // A QPointer to a deleted control yields null, which dynamic_cast passes through, so that
    // control is skipped.
    for (const QPointer<QWidget> &control : m_stored)
        if (auto *placed = dynamic_cast<TwipsControl *>(control.data()))
            placed->setGameLayout(gameLayout());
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
    // The box receives every press itself and routes it through controlAt, whatever lies on top.
    control->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Later stored controls lie behind the earlier ones.
    if (!m_stored.empty() && m_stored.back())
        control->stackUnder(m_stored.back());
    m_stored.emplace_back(control);
    // Kept at the same index as the control in m_stored.
    m_takesClicks.push_back(takesClicks);
}

void PictureBox::moveToFront(QWidget *control)
{
    const auto at = std::find(m_stored.begin(), m_stored.end(), control);
    if (at == m_stored.end())
        return;
    // The index is taken before erase, which invalidates the iterator.
    const auto index = at - m_stored.begin();
    const bool takesClicks = m_takesClicks[std::size_t(index)];
    m_stored.erase(at);
    m_takesClicks.erase(m_takesClicks.begin() + index);
    // Raising it in the widget stack makes what is drawn match the new front of the stored order.
    control->raise();
    m_stored.emplace(m_stored.begin(), control);
    m_takesClicks.insert(m_takesClicks.begin(), takesClicks);
}

ClickArea *PictureBox::addButton(const QString &name, const QRect &twipsRect, std::function<void()> onClick)
{
    auto *area = new ClickArea(gameLayout());
    area->setObjectName(name);
    area->setHandPointer(true, true);
    addControl(area);
    area->setTwipsRect(twipsRect);
    if (onClick)
        area->setClickHandler(std::move(onClick));
    return area;
}

GameLabel *PictureBox::addLabel(const QString &name, const QString &text, const QRect &twipsRect,
                                const QColor &colour, const std::optional<QFont> &font, Qt::Alignment align,
                                bool takesClicks)
{
    GameLabel *label = makeLabel(nullptr, gameLayout(), name, text, colour, font, align);
    addControl(label, takesClicks);
    // Framed, the label's twips start at (1,1), inside the frame.
    label->setOrigin(contentOrigin());
    label->setTwipsRect(twipsRect);
    return label;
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

QRect PictureBox::clientArea() const { return m_framed ? rect().adjusted(1, 1, -1, -1) : rect(); }

bool PictureBox::takesClickAt(QPoint p) const { return clientArea().contains(p); }

void PictureBox::clickAt(QPoint p) { deliverClick(p, p); }

void PictureBox::deliverClick(QPoint pressed, QPoint p)
{
    // A disabled box, or a point on the frame, drops the click.
    if (!isEnabled() || !takesClickAt(p))
        return;
    if (QWidget *target = controlAt(p)) {
        if (auto *area = qobject_cast<ClickArea *>(target))
            area->click();
        return; // labels and picture boxes without a handler swallow it
    }
    // Only one handler runs, and the point handler wins when both are set.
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
        // The one-pixel pen covers the right and bottom edges only when the rectangle is one pixel
        // smaller.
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
    // A press on the box needs a release on no control; a press on a control needs the same
    // control, so pressing one button and releasing on another does nothing.
    const bool sameTarget = m_pressOnBox ? target == nullptr : (target && target == m_pressTarget);
    m_pressTarget = nullptr;
    m_pressOnBox = false;
    // Dragging out of the box before the release cancels the click.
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
    // A null or non-ClickArea widget gives a null area, so the pointer is unset.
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
        // Children are transparent to the mouse and get no tooltip events of their own, so the box
        // shows the tip of the control under the pointer; returning true keeps the box's own tip
        // from showing.
        if (target && !target->toolTip().isEmpty())
            QToolTip::showText(help->globalPos(), target->toolTip(), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(e);
}
