#include "ui/PictureWindow.h"

#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "platform/Platform.h"
#include "ui/GameContext.h"

#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

PictureWindow::PictureWindow(QWidget *owner, const QColor &backColour)
    : QDialog(owner, Qt::Window | Qt::FramelessWindowHint), m_back(backColour)
{
    setModal(true);
    setWindowTitle(platform::applicationTitle());
}

void PictureWindow::setWindowPicture(const QPixmap &picture)
{
    m_picture = picture;
    m_builtIn = false;
    update();
}

const QPixmap &PictureWindow::windowPicture() const
{
    if (m_builtIn && m_picture.isNull() && m_context)
        m_picture = m_context->background();
    return m_picture;
}

void PictureWindow::setBackColour(const QColor &c)
{
    m_back = c;
    update();
}

void PictureWindow::takeSharedBackground(const GameContext &context)
{
    m_context = &context;
    // Laid from its tile when painted; PicBG itself is built only when asked.
    m_picture = QPixmap();
    m_builtIn = true;
    update();
}

void PictureWindow::takePlayerBackground()
{
    if (!m_context)
        return;
    const QPixmap picture = playerBackground(*m_context);
    if (!picture.isNull())
        setWindowPicture(picture);
}

int PictureWindow::execMaximized()
{
    const QSize screen = platform::services().screenPixels;
    setGeometry(0, 0, screen.width(), screen.height());
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void PictureWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    if (m_builtIn && m_context && paintBackgroundTexture(p, rect(), *m_context))
        return;
    p.fillRect(rect(), m_back);
    if (!m_picture.isNull())
        p.drawPixmap(0, 0, m_picture);
}

void PictureWindow::keyPressEvent(QKeyEvent *e)
{
    // The game's windows are left through their own buttons only.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PictureWindow::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    // A window that the system hid (minimised) comes back; one the game
    // closed does not.
    if (e->spontaneous())
        return;
    // A closed window of the game is not shown again, but the object may live
    // on: a board closed by its Next button stays on the stack under the
    // boards that follow. Its native window and screen-sized backing store
    // are let go as soon as the event that closed it has been handled (a
    // window shown again would simply get new ones).
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && windowHandle())
            destroy();
    });
}

QPixmap playerBackground(const GameContext &context)
{
    const QString path = context.settings().backgroundPath();
    if (path.isEmpty())
        return {};
    return context.backgrounds().picture(path);
}

double windowScale(QSize natural)
{
    return twips::fitScale(platform::services().screenPixels, natural);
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
