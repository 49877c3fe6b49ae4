/*
 * Carries the shared window behaviour for both the menu widget and the dialogs. Background state
 * lives in a picture plus three flags: built-in, player's picture, and the context that supplies
 * both. Painting prefers the built-in tile; otherwise it fills the back colour and draws the
 * picture unscaled at the corner. A window follows one screen at a time, and each change covers
 * the screen again if asked, reloads the player's picture if one shows, then calls fitScreen().
 */
#include "ui/GameWindow.h"

#include "core/shell/Stores.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "ui/GameContext.h"
#include "ui/Pictures.h"
#include "ui/TwipsControl.h"

#include <QPainter>
#include <QShowEvent>

template <class QtWindow>
GameWindow<QtWindow>::GameWindow(QWidget *owner, Qt::WindowFlags flags, const QColor &backColour)
    : QtWindow(owner, flags), m_back(backColour)
{
    this->setWindowTitle(platform::applicationTitle());
}

template <class QtWindow>
void GameWindow<QtWindow>::setWindowPicture(const QPixmap &picture)
{
    m_picture = picture;
    // Clearing both flags makes the new picture win over the built-in texture in paintEvent().
    m_builtIn = false;
    m_playerPicture = false;
    this->update();
}

template <class QtWindow>
const QPixmap &GameWindow<QtWindow>::windowPicture() const
{
    // The built-in picture is fetched lazily into the mutable cache on the first ask, and kept
    // until takeSharedBackground() clears it again.
    if (m_builtIn && m_picture.isNull() && m_context)
        m_picture = m_context->background();
    return m_picture;
}

template <class QtWindow>
void GameWindow<QtWindow>::setBackColour(const QColor &c)
{
    m_back = c;
    this->update();
}

template <class QtWindow>
void GameWindow<QtWindow>::takeSharedBackground(const GameContext &context)
{
    m_context = &context;
    // Laid from its tile when painted; PicBG itself is built only when asked.
    m_picture = QPixmap();
    m_builtIn = true;
    m_playerPicture = false;
    this->update();
}

template <class QtWindow>
void GameWindow<QtWindow>::takePlayerBackground()
{
    if (!m_context)
        return;
    const QPixmap picture = playerBackground(*m_context);
    // A setting that is empty or does not load leaves whatever background the window already has.
    if (picture.isNull())
        return;
    setWindowPicture(picture);
    // Set after setWindowPicture(), which clears it, so later screen changes reload this picture.
    m_playerPicture = true;
}

template <class QtWindow>
void GameWindow<QtWindow>::coverScreen()
{
    m_coversScreen = true;
    // The flag is kept even without a screen yet, so the first screen change still covers it.
    if (!m_screen)
        return;
    const QSize size = m_screen->pixels();
    this->setGeometry(0, 0, size.width(), size.height());
    this->setWindowState(this->windowState() | Qt::WindowMaximized);
}

template <class QtWindow>
void GameWindow<QtWindow>::takeFocusBack()
{
    this->raise();
    this->activateWindow();
}

template <class QtWindow>
void GameWindow<QtWindow>::followScreen(const platform::Screen &screen)
{
    // Drops the previous screen's connection so only the followed screen's changes reach this
    // window.
    if (m_screen)
        QObject::disconnect(m_screen, nullptr, this, nullptr);
    m_screen = &screen;
    QObject::connect(&screen, &platform::Screen::changed, this, [this] { screenChanged(); });
}

template <class QtWindow>
void GameWindow<QtWindow>::screenChanged()
{
    // Covering comes first so fitScreen() sees the new geometry.
    if (m_coversScreen)
        coverScreen();
    // The player's picture is held only as far as the screen shows it: a
    // larger screen shows more of it.
    if (m_playerPicture)
        takePlayerBackground();
    fitScreen();
}

template <class QtWindow>
void GameWindow<QtWindow>::setGameLayout(const Layout &layout)
{
    m_layout = layout;
    applyLayout(this, layout);
}

template <class QtWindow>
void GameWindow<QtWindow>::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // Without a tile this falls through to the back colour and picture.
    if (m_builtIn && m_context && paintBackgroundTexture(p, this->rect(), *m_context))
        return;
    p.fillRect(this->rect(), m_back);
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
}

template <class QtWindow>
void GameWindow<QtWindow>::showEvent(QShowEvent *e)
{
    if (m_offTaskbar)
        platform::keepOffTaskbar(this);
    QtWindow::showEvent(e);
}

// These explicit instantiations supply the definitions that the header's extern declarations
// promise.
template class GameWindow<QWidget>;
template class GameWindow<QDialog>;

QPixmap playerBackground(const GameContext &context)
{
    const QString path = context.settings().backgroundPath();
    if (path.isEmpty())
        return {};
    return context.backgrounds().picture(path);
}

bool paintBackgroundTexture(QPainter &painter, const QRect &rect, const GameContext &context)
{
    const QPixmap &tile = context.backgroundTile();
    if (tile.isNull())
        return false;
    // The tile's origin stays at the window's corner whatever part repaints.
    painter.drawTiledPixmap(rect, tile, rect.topLeft());
    return true;
}
