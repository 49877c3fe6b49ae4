/*
 * A frameless modal dialog paints its back colour and then its picture, unscaled, at the top-left
 * corner; free functions load the pictures it shows. The background is set in two steps: first the
 * menu's picture, then the player's "BG" picture, which replaces it only when it loads.
 * loadPictureFile refuses oversized images, and the loaders keep only the part that fits the
 * screen size given by the platform layer.
 */
#include "shell/PictureWindow.h"

#include "platform/Platform.h"
#include "shell/FrmMain.h"

#include <QImageReader>
#include <QKeyEvent>
#include <QPainter>

PictureWindow::PictureWindow(QWidget *owner, const QColor &backColour)
    : QDialog(owner, Qt::Window | Qt::FramelessWindowHint), m_back(backColour)
{
    setModal(true);
    setWindowTitle(platform::applicationTitle());
}

void PictureWindow::setWindowPicture(const QPixmap &picture)
{
    m_picture = picture;
    update();
}

void PictureWindow::setBackColour(const QColor &c)
{
    m_back = c;
    update();
}

void PictureWindow::applyBackgroundStep1(const FrmMain &menu)
{
    setWindowPicture(menu.picBG());
}

void PictureWindow::applyBackgroundStep2()
{
    const QPixmap picture = playerBackground();
    // A null picture keeps the menu background from step 1 rather than blanking the window.
    if (!picture.isNull())
        setWindowPicture(picture);
}

int PictureWindow::execMaximized()
{
    const QSize screen = platform::services().screenPixels;
    // The geometry is set to the whole screen as well as the maximised state; exec blocks until
    // the dialog closes and returns its result.
    setGeometry(0, 0, screen.width(), screen.height());
    setWindowState(windowState() | Qt::WindowMaximized);
    return exec();
}

void PictureWindow::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    // The fill comes first, so any area the picture leaves uncovered shows the back colour.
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

QPixmap playerBackground()
{
    auto *settings = platform::services().settings;
    // Without a settings object there is no player picture, and the caller keeps its current one.
    if (!settings)
        return {};
    const QString path = settings->value(QStringLiteral("BG"));
    if (path.isEmpty())
        return {};
    return loadPictureFile(path);
}

QPixmap loadPictureFile(const QString &path)
{
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    // Orientation metadata is not applied, so the pixels are read as stored and the clip rectangle
    // below refers to them directly.
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    // A background is drawn unscaled; anything beyond this cannot be seen and
    // would only cost memory.
    constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
    // With a limit of 64 Mi pixels, an 8192 x 8192 image (67,108,864 pixels) still loads, but an
    // 8193 x 8192 one is refused; a format that reports no size skips this check.
    if (size.isValid() && qint64(size.width()) * size.height() > kMaxPixels)
        return {};
    // Only the part that the screen shows is needed; a decoder that can cut
    // while it reads (JPEG) then never holds the rest at all.
    const QSize screen = platform::services().screenPixels;
    // A 2000 x 2000 image on a 1280 x 800 screen is read clipped to 1280 x 800; an image that
    // already fits is read whole.
    if (size.isValid() && !screen.isEmpty() && reader.supportsOption(QImageIOHandler::ClipRect)
        && (size.width() > screen.width() || size.height() > screen.height()))
        reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(screen)));
    // screenPicture crops again, for decoders that cannot clip while reading.
    return screenPicture(reader.read());
}

QPixmap tiledPicture(const QString &tilePath, QSize size)
{
    const QPixmap tile(tilePath);
    if (tile.isNull())
        return {};
    const QSize screen = platform::services().screenPixels;
    // A request for 3000 x 600 on a 1280 x 800 screen becomes 1280 x 600; with no known screen
    // size, the size is used as given.
    if (!screen.isEmpty())
        size = size.boundedTo(screen);
    QPixmap picture(size);
    QPainter painter(&picture);
    painter.drawTiledPixmap(picture.rect(), tile);
    return picture;
}

QPixmap screenPicture(QImage image)
{
    if (image.isNull())
        return {};
    const QSize screen = platform::services().screenPixels;
    // Only the top-left part that fits the screen is copied; an image within the screen in both
    // directions is converted unchanged.
    if (!screen.isEmpty() && (image.width() > screen.width() || image.height() > screen.height()))
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(screen)));
    return QPixmap::fromImage(std::move(image));
}
