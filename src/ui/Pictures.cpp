#include "ui/Pictures.h"

#include "platform/RegularFile.h"
#include "platform/Screen.h"
#include "ui/PictureReader.h"

#include <QFile>
#include <QPainter>

QPixmap BackgroundPictures::picture(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !platform::openRegularFile(file)) {
        // No picture to keep: the built-in background shows from now on.
        *this = BackgroundPictures{m_screenNow};
        return {};
    }
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    const qint64 size = file.size();
    const QSize screen = m_screenNow ? m_screenNow->pixels() : QSize();
    if (m_known && path == m_path && modified == m_modified && size == m_size && screen == m_screen)
        return m_picture;
    // One picture at a time: the one the player chose last.
    m_picture = QPixmap();
    m_picture = decodePicture(file, screen);
    m_path = path;
    m_modified = modified;
    m_size = size;
    m_screen = screen;
    m_known = true;
    return m_picture;
}

namespace {

// An opaque picture is held at three bytes a pixel, not four: the same
// colours in three quarters of the memory. The conversion is done in place.
QPixmap heldPixmap(QImage image)
{
    if (!image.hasAlphaChannel() && image.depth() == 32)
        image = std::move(image).convertToFormat(QImage::Format_RGB888);
    return QPixmap::fromImage(std::move(image), Qt::NoFormatConversion);
}

} // namespace

QPixmap loadPictureFile(const QString &path, QSize screen)
{
    QFile file(path);
    if (!platform::openRegularFile(file))
        return {};
    return decodePicture(file, screen);
}

QPixmap decodePicture(QIODevice &file, QSize screen)
{
    // The game's windows cover the screen and draw their picture unscaled
    // from the top-left corner: only the part the screen shows is kept, and
    // a JPEG decoder never holds the rest at all.
    return heldPixmap(pictures::readPicture(file, screen));
}

QPixmap tiledPicture(const QString &tilePath, QSize size, QSize screen)
{
    const QPixmap tile(tilePath);
    if (tile.isNull())
        return {};
    if (!screen.isEmpty())
        size = size.boundedTo(screen);
    QImage picture(size, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.drawTiledPixmap(picture.rect(), tile);
    }
    return heldPixmap(std::move(picture));
}
