#pragma once

#include "ui/TwipsControl.h"

#include <QPixmap>
#include <QWidget>

#include <functional>

// A transparent clickable image. It never receives mouse events itself: the
// picture box that holds it resolves clicks and pointer shapes for it, so that
// a disabled or hidden image lets clicks through to what lies beneath it.
class ClickArea : public QWidget, public TwipsControl {
    Q_OBJECT
public:
    explicit ClickArea(const Layout &layout, QWidget *parent = nullptr);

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
    void place() override;

private:
    QPixmap m_picture;
    QPixmap m_shown; // the picture at the area's size, made at the first paint
    bool m_handOnMove = false;
    bool m_handOnPress = false;
    std::function<void()> m_onClick;
};
