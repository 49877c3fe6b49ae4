#include "ui/Pictures.h"

#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "ui/PictureReader.h"

#include <QFile>
#include <QPainter>

QPixmap BackgroundPictures::picture(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !platform::openRegularFile(file)) {
        // No picture to keep: the built-in background shows from now on.
        *this = BackgroundPictures{};
        return {};
    }
    const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
    const qint64 size = file.size();
    const QSize screen = platform::services().screenPixels;
    if (m_known && path == m_path && modified == m_modified && size == m_size && screen == m_screen)
        return m_picture;
    // One picture at a time: the one the player chose last.
    m_picture = QPixmap();
    m_picture = decodePicture(file);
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

QPixmap loadPictureFile(const QString &path)
{
    QFile file(path);
    if (!platform::openRegularFile(file))
        return {};
    return decodePicture(file);
}

QPixmap decodePicture(QIODevice &file)
{
    // The game's windows cover the screen and draw their picture unscaled
    // from the top-left corner: only the part the screen shows is kept, and
    // a JPEG decoder never holds the rest at all.
    return heldPixmap(pictures::readPicture(file, platform::services().screenPixels));
}


QPixmap tiledPicture(const QString &tilePath, QSize size)
{
    const QPixmap tile(tilePath);
    if (tile.isNull())
        return {};
    const QSize screen = platform::services().screenPixels;
    if (!screen.isEmpty())
        size = size.boundedTo(screen);
    QImage picture(size, QImage::Format_RGB32);
    {
        QPainter painter(&picture);
        painter.drawTiledPixmap(picture.rect(), tile);
    }
    return heldPixmap(std::move(picture));
}
