#pragma once

#include "ui/ClickArea.h"
#include "ui/TwipsControl.h"

#include <QColor>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

class GameLabel;

// A picture box: draws its picture from its top-left corner over its back
// colour, at its layout's size, optionally inside a one-pixel frame, and
// holds child controls in stored order (the first stored lies in front and
// takes the click). A new layout goes on to the controls it holds.
class PictureBox : public QWidget, public TwipsControl {
    Q_OBJECT
public:
    explicit PictureBox(const Layout &layout, QWidget *parent = nullptr);

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    // A box that sizes itself to its picture takes the picture's size as
    // shown (plus its frame) whenever the picture or the layout changes:
    // that many pixels are its twips.
    void setAutoSize(bool on) { m_autoSize = on; }
    void setFramed(bool on);
    // Offset of the child coordinate origin: (1,1) inside a frame.
    QPoint contentOrigin() const { return m_framed ? QPoint(1, 1) : QPoint(0, 0); }
    void setBackColour(const QColor &c);

    // Registers a child control at the back of the stored order. Controls that
    // do not take clicks (outlines) are drawn but let every click through.
    void addControl(QWidget *control, bool takesClicks = true);
    // Moves a stored control to the front of the stored order: it lies
    // before every other.
    void moveToFront(QWidget *control);
    const std::vector<QPointer<QWidget>> &storedOrder() const { return m_stored; }
    // A button: a transparent click area over a drawn button, with the hand
    // pointer on movement and press, stored next and placed in twips.
    ClickArea *addButton(const QString &name, const QRect &twipsRect, std::function<void()> onClick = {});
    // A label, stored next and placed in twips inside the frame (the
    // picture's own place where the box is framed): its text in the colour, the
    // font (at its design size; none: the window's) and the alignment given.
    // A label takes the clicks on it and does nothing with them, unless it
    // only shows, for a box whose own handler decides what lies where.
    GameLabel *addLabel(const QString &name, const QString &text, const QRect &twipsRect,
                        const QColor &colour, const std::optional<QFont> &font, Qt::Alignment align,
                        bool takesClicks = true);

    // The control that would take a click at p (widget coordinates), or null
    // for the box itself (or for its frame, which nothing takes).
    QWidget *controlAt(QPoint p) const;
    // Whether a click at p reaches the box or a control in it: anywhere
    // inside its frame.
    bool takesClickAt(QPoint p) const;

    // The box's own Click (a click that no control takes).
    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }
    // The same, told where the press and its release fell (in the box's
    // coordinates), in place of the plain handler, for a box whose own
    // handler decides what lies where and whether the two make a click.
    void setPointClickHandler(std::function<void(QPoint pressed, QPoint released)> handler)
    {
        m_onPointClick = std::move(handler);
    }
    // Delivers a click at p as the mouse would (used by tests and by the
    // mouse handlers).
    void clickAt(QPoint p);

protected:
    void place() override;
    void rescale() override;
    void paintEvent(QPaintEvent *) override;
    void mousePressEvent(QMouseEvent *) override;
    void mouseReleaseEvent(QMouseEvent *) override;
    // The second press of a double-click is a double-click, which no control
    // of the game handles: no click, no pointer change.
    void mouseDoubleClickEvent(QMouseEvent *) override;
    void mouseMoveEvent(QMouseEvent *) override;
    bool event(QEvent *) override;

private:
    void updatePointer(QPoint p, bool pressed);
    // A press at `pressed` and its release at p (the same point for clickAt).
    void deliverClick(QPoint pressed, QPoint p);
    // Inside the frame, where the picture and the child controls are.
    QRect clientArea() const;
    // The picture at the layout's size, and the box's size from it.
    void showPicture();

    QPixmap m_picture;
    QPixmap m_shown; // the picture at the layout's scale
    QColor m_back;
    bool m_autoSize = false;
    bool m_framed = false;
    std::vector<QPointer<QWidget>> m_stored;
    std::vector<bool> m_takesClicks;
    QPointer<QWidget> m_pressTarget;
    bool m_pressOnBox = false;
    std::function<void()> m_onClick;
    std::function<void(QPoint, QPoint)> m_onPointClick;
    QPoint m_pressPoint;
};
