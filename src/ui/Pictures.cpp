#include "ui/Pictures.h"

#include "platform/Platform.h"
#include "platform/RegularFile.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace {

// The most memory a picture may take while it decodes. A picture is decoded
// whole before the part the screen shows is kept, except where the decoder
// reads in strips; beyond this it is refused rather than exhausting memory.
constexpr qint64 kMaxPixels = 64LL * 1024 * 1024;
constexpr qint64 kMaxJpegCoefficientBytes = 128LL * 1024 * 1024;

// What a JPEG's headers say about decoding it. A sequential frame coded in
// one scan is decoded a strip of rows at a time, so only the rows kept are
// ever held; any other (progressive, lossless, or a frame coded in several
// scans) holds the coefficients of the whole picture while it decodes.
struct JpegLayout {
    bool isJpeg = false;
    bool inStrips = false;
    qint64 width = 0;
    qint64 height = 0;
    int components = 0;
};

JpegLayout readJpegLayout(QIODevice &d)
{
    JpegLayout j;
    auto byte = [&d](int &out) {
        char c;
        if (!d.getChar(&c))
            return false;
        out = uchar(c);
        return true;
    };
    int a = 0, b = 0;
    if (!d.seek(0) || !byte(a) || !byte(b) || a != 0xFF || b != 0xD8)
        return j;
    j.isJpeg = true;
    bool sequential = false;
    bool haveFrame = false;
    for (int segments = 0; segments < 4096; ++segments) {
        int marker = 0;
        if (!byte(marker) || marker != 0xFF)
            return j;
        do {
            if (!byte(marker))
                return j;
        } while (marker == 0xFF);
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8))
            continue; // no length follows
        if (marker == 0xD9)
            return j;
        int hi = 0, lo = 0;
        if (!byte(hi) || !byte(lo))
            return j;
        const int length = (hi << 8) | lo;
        if (length < 2)
            return j;
        const qint64 next = d.pos() + length - 2;
        const bool frame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8
            && marker != 0xCC;
        if (frame && !haveFrame) {
            int precision = 0, h1 = 0, h2 = 0, w1 = 0, w2 = 0, n = 0;
            if (!byte(precision) || !byte(h1) || !byte(h2) || !byte(w1) || !byte(w2) || !byte(n))
                return j;
            haveFrame = true;
            sequential = marker == 0xC0 || marker == 0xC1;
            j.height = (h1 << 8) | h2;
            j.width = (w1 << 8) | w2;
            j.components = n;
        } else if (marker == 0xDA) {
            int scanComponents = 0;
            if (!haveFrame || !byte(scanComponents))
                return j;
            // One scan holding every component: the whole picture in one pass.
            j.inStrips = sequential && scanComponents == j.components;
            return j;
        }
        if (!d.seek(next))
            return j;
    }
    return j;
}

} // namespace

QPixmap BackgroundPictures::picture(const QString &path)
{
    QFile file(path);
    if (path.isEmpty() || !platform::openRegularFile(file)) {
        // No picture to keep: the built-in background shows from now on.
        *this = BackgroundPictures{m_decodes};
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
    ++m_decodes;
    m_path = path;
    m_modified = modified;
    m_size = size;
    m_screen = screen;
    m_known = true;
    return m_picture;
}

QPixmap loadPictureFile(const QString &path)
{
    QFile file(path);
    if (!platform::openRegularFile(file))
        return {};
    return decodePicture(file);
}

QPixmap decodePicture(QIODevice &file)
{
    const JpegLayout jpeg = readJpegLayout(file);
    if (!file.seek(0))
        return {};
    QImageReader reader(&file);
    reader.setAutoTransform(false);
    const QSize size = reader.size();
    if (size.isValid()) {
        const qint64 pixels = qint64(size.width()) * size.height();
        if (jpeg.isJpeg && !jpeg.inStrips) {
            if (jpeg.width * jpeg.height * qMax(1, jpeg.components) * 2 > kMaxJpegCoefficientBytes)
                return {};
        } else if (!jpeg.isJpeg && pixels > kMaxPixels) {
            return {};
        }
    }
    // Only the part that the screen shows is needed; a decoder that can cut
    // while it reads (JPEG) then never holds the rest at all.
    const QSize screen = platform::services().screenPixels;
    if (size.isValid() && !screen.isEmpty() && reader.supportsOption(QImageIOHandler::ClipRect)
        && (size.width() > screen.width() || size.height() > screen.height()))
        reader.setClipRect(QRect(QPoint(0, 0), size.boundedTo(screen)));
    return screenPicture(reader.read());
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

QPixmap screenPicture(QImage image)
{
    if (image.isNull())
        return {};
    const QSize screen = platform::services().screenPixels;
    if (!screen.isEmpty() && (image.width() > screen.width() || image.height() > screen.height()))
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(screen)));
    return heldPixmap(std::move(image));
}
