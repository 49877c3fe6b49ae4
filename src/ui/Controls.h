#pragma once
// The few kinds of control the game's windows are built from: picture boxes
// that hold their children in stored order and decide which one takes a click,
// transparent click areas laid over drawn buttons (optionally showing a
// picture, like the level locks), and outline shapes.

#include "core/shell/ClickRules.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QLabel>
#include <QPair>
#include <QPixmap>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <vector>

// A transparent clickable image. It never receives mouse events itself: the
// picture box that holds it resolves clicks and pointer shapes for it, so that
// a disabled or hidden image lets clicks through to what lies beneath it.
class ClickArea : public QWidget {
    Q_OBJECT
public:
    explicit ClickArea(QWidget *parent = nullptr);

    void setTwipsGeometry(int left, int top, int width, int height);
    void setPicture(const QPixmap &picture); // an image with a picture (locks)
    const QPixmap &picture() const { return m_picture; }

    // Shows the hand pointer when the mouse moves over it (and, with
    // onPress, when a button is pressed on it).
    void setHandPointer(bool onMove, bool onPress = true);
    bool handOnMove() const { return m_handOnMove; }
    bool handOnPress() const { return m_handOnPress; }

    void setClickHandler(std::function<void()> handler) { m_onClick = std::move(handler); }
    // Runs the Click handler as a click would.
    void click();

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QPixmap m_picture;
    QPixmap m_shown; // the picture at the layout's scale
    bool m_handOnMove = false;
    bool m_handOnPress = false;
    std::function<void()> m_onClick;
};

// An unfilled outline: 2-pixel border drawn inside its rectangle (inside
// solid) or centred on its edge (solid), as a rectangle or an oval.
class OutlineShape : public QWidget {
    Q_OBJECT
public:
    enum class Form { Rectangle, Oval };
    enum class Border { InsideSolid, Solid };

    OutlineShape(QWidget *parent, QRect twipsRect, QColor colour, Form form, Border border,
                 int borderWidthPixels = 2);

    QRect outlineRectPixels() const { return m_rect; } // in the parent's coordinates
    QColor colour() const { return m_colour; }
    Form form() const { return m_form; }
    Border border() const { return m_border; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    QRect m_rect;
    QColor m_colour;
    Form m_form;
    Border m_border;
    int m_width;
};

// A picture box: draws its picture unscaled from its top-left corner over its
// back colour, optionally inside a one-pixel frame, and holds child controls
// in stored order (the first stored lies in front and takes the click).
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);

    void setTwipsGeometry(int left, int top, int width, int height);
    // Left and Top in twips of the box within its parent.
    void setTwipsPos(int left, int top);
    QPoint twipsPos() const;
    QSize twipsSize() const;

    void setPicture(const QPixmap &picture);
    const QPixmap &picture() const { return m_picture; }
    // A box that sizes itself to its picture takes the picture's size (plus
    // its frame) whenever the picture changes.
    void setAutoSize(bool on) { m_autoSize = on; }
    void setFramed(bool on);
    // Offset of the child coordinate origin: (1,1) inside a frame.
    QPoint contentOrigin() const { return m_framed ? QPoint(1, 1) : QPoint(0, 0); }
    void setBackColour(const QColor &c);

    // Registers a child control at the back of the stored order. Controls that
    // do not take clicks (outlines) are drawn but let every click through.
    void addControl(QWidget *control, bool takesClicks = true);
    // The same at the front of the stored order: it lies before every
    // control stored so far.
    void addControlInFront(QWidget *control, bool takesClicks = true);
    const std::vector<QPointer<QWidget>> &storedOrder() const { return m_stored; }
    // A button: a transparent click area over a drawn button, with the hand
    // pointer on movement and press, stored next and placed in twips.
    ClickArea *addButton(const QString &name, const QRect &twipsRect,
                         std::function<void()> onClick = {});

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

// A transparent label that lays its text out left to right, as the game's
// labels always have: right-aligned values stay at the right end next to their
// captions, and a caption stored with its colon or exclamation mark first
// shows that mark at the left end, after the Persian words.
//
// The text stands where its alignment puts it, unless its ink would then
// touch an edge of the label (a Persian tail in a short label, a glyph that
// reaches to the end of its advance, a font taller or wider than the
// design's): it is moved just enough to keep a clear pixel line at both
// edges, or centred on its ink when it cannot have both. A text wider than
// the label is drawn condensed to fit.
class GameLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // A label sized to its text keeps a clear pixel line around its ink.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

    // How far the text is moved from where its alignment puts it, for the
    // label's current text, font and size.
    QPoint inkShift() const;
    // The label's font, condensed where the text would not fit otherwise.
    QFont drawingFont() const;

protected:
    void paintEvent(QPaintEvent *) override;

private:
    // Where the text, drawn left-aligned from the origin of its line in the
    // given font, puts ink; empty for a text without ink.
    QRect inkBox(const QFont &font) const;
    // Top-left of the text's line as the alignment places it.
    QPoint lineOrigin(const QFont &font) const;

    mutable QHash<QString, QRect> m_ink; // by font and text
};

// A transparent game label with its object name and text; the colour, font
// and alignment where given, else the label's own.
GameLabel *makeLabel(QWidget *parent, const QString &name, const QString &text,
                     const QColor &colour = QColor(), const std::optional<QFont> &font = {},
                     Qt::Alignment align = {});
// The colour a label draws its text in.
void setTextColour(QLabel *label, const QColor &colour);

// A VB-style colour &H00BBGGRR&; &H80000005& is the system's window colour.
QColor vbColour(quint32 stored);
