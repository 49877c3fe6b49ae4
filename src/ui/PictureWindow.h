#pragma once
// A borderless, maximised game window with a window picture drawn unscaled
// from its top-left corner over the back colour (boards and the speed start
// screen). The built-in background is the exception: its texture goes on over
// the whole window, however wide the screen. Every opening is modal.

#include "ui/Pictures.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>

class GameContext;
class QPainter;

class PictureWindow : public QDialog {
    Q_OBJECT
public:
    PictureWindow(QWidget *owner, const QColor &backColour);

    void setWindowPicture(const QPixmap &picture);
    // PicBG while the built-in background shows (built at this first ask).
    const QPixmap &windowPicture() const;
    void setBackColour(const QColor &c);
    QColor backColour() const { return m_back; }

    // The two halves of taking the background: first the shared PicBG, then
    // the player's picture named by the background setting when it loads.
    void takeSharedBackground(const GameContext &context);
    void takePlayerBackground();

    // Covers the whole screen and runs modally; returns when closed.
    int execMaximized();

protected:
    void paintEvent(QPaintEvent *) override;
    void keyPressEvent(QKeyEvent *) override;
    void hideEvent(QHideEvent *) override;

private:
    mutable QPixmap m_picture;
    bool m_builtIn = false;
    QColor m_back;
    // The context whose pictures this window took; it also holds the decoded
    // player's background that every window shares.
    const GameContext *m_context = nullptr;
};

// The player's background picture named by the context's background setting:
// null when the setting is empty or the file does not load as a picture. The
// decoded picture is shared with every window.
QPixmap playerBackground(const GameContext &context);

// The layout's factor for a window whose content has the given natural size
// in pixels: 1 where it fits the screen, else only as much smaller as it
// must be to fit.
double windowScale(QSize natural);

// Lays the built-in background's tile over the rectangle, from the window's
// top-left corner: the very pixels of PicBG, on any size of screen. False
// when there is no tile to lay.
bool paintBackgroundTexture(QPainter &painter, const QRect &rect, const GameContext &context);
