#pragma once
// What the game's full-screen windows share, the menu (a top-level widget
// that lives as long as the program) and the boards and the speed start
// screen (dialogs run modally): the window picture drawn unscaled from the
// top-left corner over the back colour, or the built-in background's texture
// over the whole window however wide the screen; showing over the whole
// screen and covering it again when its size changes; taking the focus back;
// staying off the taskbar. Each window keeps its own Layout and lays itself
// out again from it when the screen changes.

#include "ui/Layout.h"

#include <QColor>
#include <QDialog>
#include <QPixmap>
#include <QWidget>

class GameContext;
class QPainter;

namespace platform {
class Screen;
}

template <class QtWindow>
class GameWindow : public QtWindow {
public:
    GameWindow(QWidget *owner, Qt::WindowFlags flags, const QColor &backColour);

    void setWindowPicture(const QPixmap &picture);
    // PicBG while the built-in background shows (built at this first ask).
    const QPixmap &windowPicture() const;
    void setBackColour(const QColor &c);
    QColor backColour() const { return m_back; }

    // The two halves of taking the background: first the shared PicBG, then
    // the player's picture named by the background setting when it loads.
    void takeSharedBackground(const GameContext &context);
    void takePlayerBackground();

    // The layout the window and its controls are drawn at.
    const Layout &gameLayout() const { return m_layout; }

    // Covers the whole screen, maximised, now and after every change of the
    // screen's size.
    void coverScreen();
    // Makes the window the active one again: without a window manager nobody
    // hands the focus back when a window in front closes, and a window that
    // is not active shows no tooltips.
    void takeFocusBack();

protected:
    // The screen the window is laid out for: its size when it covers it,
    // and word of every change, which the window answers in fitScreen().
    void followScreen(const platform::Screen &screen);
    const platform::Screen &screen() const { return *m_screen; }
    // Puts a layout in force: the window's font and every control placed in
    // twips, drawn and placed again where the factor has changed.
    void setGameLayout(const Layout &layout);
    // The window's answer to a new size of its screen, after it covers the
    // new screen: its layout again, and what it places by the screen.
    virtual void fitScreen() {}
    // A window with no taskbar entry of its own (the tool windows).
    void setOffTaskbar(bool on) { m_offTaskbar = on; }

    void paintEvent(QPaintEvent *) override;
    void showEvent(QShowEvent *) override;

private:
    void screenChanged();

    mutable QPixmap m_picture;
    bool m_builtIn = false;
    bool m_playerPicture = false;
    bool m_coversScreen = false;
    bool m_offTaskbar = false;
    QColor m_back;
    Layout m_layout;
    const platform::Screen *m_screen = nullptr;
    // The context whose pictures this window took; it also holds the decoded
    // player's background that every window shares.
    const GameContext *m_context = nullptr;
};

extern template class GameWindow<QWidget>;
extern template class GameWindow<QDialog>;

// The player's background picture named by the background setting: null
// when the setting is empty or the file does not load as a picture. The
// decoded picture is shared with every window.
QPixmap playerBackground(const GameContext &context);

// Lays the built-in background's tile over the rectangle, from the window's
// top-left corner: the very pixels of PicBG, on any size of screen. False
// when there is no tile to lay.
bool paintBackgroundTexture(QPainter &painter, const QRect &rect, const GameContext &context);
