#pragma once
// A control placed in twips keeps its rectangle and the layout it is drawn
// at: that is the one place its twips are known. Its window hands it a new
// layout when the screen asks for another factor, and it draws and places
// itself again from the same twips.

#include "ui/Layout.h"

#include <QRect>

class QWidget;

class TwipsControl {
public:
    virtual ~TwipsControl() = default;

    // Left, Top, Width and Height in twips within the parent, as last set.
    QRect twipsRect() const { return m_twips; }
    const Layout &gameLayout() const { return m_layout; }

    void setTwipsRect(const QRect &twips);
    void setTwipsPos(QPoint topLeft) { setTwipsRect(QRect(topLeft, m_twips.size())); }
    // Where the twips' origin lies in the parent, in pixels: (1,1) inside a
    // picture box's frame, whatever the factor.
    void setOrigin(QPoint pixels) { m_origin = pixels; }
    // Draws the control at another factor: its pictures and fonts, then its
    // place, from the same twips.
    void setGameLayout(const Layout &layout);

protected:
    explicit TwipsControl(const Layout &layout) : m_layout(layout) {}
    // Its size in twips, for a control that takes its size from what it
    // shows (a picture box sized to its picture); the place is unchanged.
    void keepTwipsSize(QSize twips) { m_twips.setSize(twips); }
    bool isPlaced() const { return m_placed; }
    // The rectangle in the parent's pixels.
    QRect pixelRect() const { return m_layout.pixels(m_twips).translated(m_origin); }
    // Puts the control where its rectangle lies at its layout.
    virtual void place() = 0;
    // What else the factor changes: pictures, fonts, the controls inside.
    virtual void rescale() {}

private:
    QRect m_twips;
    QPoint m_origin;
    Layout m_layout;
    bool m_placed = false;
};

// The twips rectangle of a control placed in twips; empty for another.
QRect twipsRectOf(const QWidget *control);

// Puts a layout in force over a window: its font at the layout's size, then
// each of its controls placed in twips (a picture box, the controls it
// holds). Windows the window owns (a board's next board) are their own.
void applyLayout(QWidget *window, const Layout &layout);
