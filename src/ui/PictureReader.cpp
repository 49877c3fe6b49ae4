#include "ui/PictureReader.h"

#include "ui/JpegReader.h"

#include <QIODevice>
#include <QImageReader>
#include <QtEndian>

#include <limits>

namespace pictures {
namespace {

constexpr int kHeadBytes = 32;

bool startsWith(const QByteArray &head, const char *magic, int length)
{
    return head.size() >= length && memcmp(head.constData(), magic, size_t(length)) == 0;
}

quint32 be32(const QByteArray &b, int at) { return qFromBigEndian<quint32>(b.constData() + at); }
quint32 le32(const QByteArray &b, int at) { return qFromLittleEndian<quint32>(b.constData() + at); }
quint16 le16(const QByteArray &b, int at) { return qFromLittleEndian<quint16>(b.constData() + at); }

QByteArray readAt(QIODevice &file, qint64 at, int length)
{
    if (!file.seek(at))
        return {};
    QByteArray bytes = file.read(length);
    return bytes.size() == length ? bytes : QByteArray();
}

qint64 area(qint64 width, qint64 height, int bytesPerPixel)
{
    if (width <= 0 || height <= 0)
        return -1;
    // Sizes from a header run to 2^32: their product would overflow.
    if (width > kCapBytes || height > kCapBytes)
        return std::numeric_limits<qint64>::max();
    return width * height * bytesPerPixel;
}

// PNG's IHDR: width, height, bit depth.
qint64 pngBytes(const QByteArray &h)
{
    if (h.size() < 25 || h.mid(12, 4) != "IHDR")
        return -1;
    return area(be32(h, 16), be32(h, 20), h.at(24) == 16 ? 8 : 4);
}

// A BMP's info header: the old OS/2 form has 16-bit sizes, every later one
// 32-bit, with a height whose sign says which way the rows run.
qint64 bmpBytes(const QByteArray &h)
{
    if (h.size() < 26)
        return -1;
    if (le32(h, 14) == 12)
        return area(le16(h, 18), le16(h, 20), 4);
    const qint64 height = qint32(le32(h, 22));
    return area(qint32(le32(h, 18)), height < 0 ? -height : height, 4);
}

// An icon is read from its first entry: the directory's size (0 standing
// for 256), or what the image stored there declares, whichever is larger.
qint64 icoBytes(QIODevice &file)
{
    const QByteArray dir = readAt(file, 0, 22);
    if (dir.isEmpty() || le16(dir, 4) == 0)
        return -1;
    const qint64 width = dir.at(6) ? uchar(dir.at(6)) : 256;
    const qint64 height = dir.at(7) ? uchar(dir.at(7)) : 256;
    qint64 bytes = area(width, height, 4);
    const QByteArray image = readAt(file, le32(dir, 18), kHeadBytes);
    if (image.isEmpty())
        return -1;
    if (formatOf(image) == Format::Png) {
        bytes = qMax(bytes, pngBytes(image));
    } else if (image.size() >= 12) {
        // A stored bitmap's height counts its mask too.
        const qint64 h = qint32(le32(image, 8));
        bytes = qMax(bytes, area(qint32(le32(image, 4)), (h < 0 ? -h : h) / 2, 4));
    }
    return bytes;
}

const char *qtFormat(Format format)
{
    switch (format) {
    case Format::Bmp: return "bmp";
    case Format::Gif: return "gif";
    case Format::Ico: return "ico";
    case Format::Png: return "png";
    default: return nullptr;
    }
}

bool withinCap(qint64 bytes) { return bytes >= 0 && bytes <= kCapBytes; }

} // namespace

Format formatOf(const QByteArray &head)
{
    if (startsWith(head, "\xFF\xD8", 2))
        return Format::Jpeg;
    if (startsWith(head, "\x89PNG\r\n\x1A\n", 8))
        return Format::Png;
    if (startsWith(head, "GIF87a", 6) || startsWith(head, "GIF89a", 6))
        return Format::Gif;
    if (startsWith(head, "BM", 2))
        return Format::Bmp;
    if (startsWith(head, "\0\0\1\0", 4))
        return Format::Ico;
    return Format::Other;
}

qint64 declaredBytes(Format format, QIODevice &file)
{
    if (format == Format::Ico)
        return icoBytes(file);
    const QByteArray head = readAt(file, 0, kHeadBytes);
    if (head.isEmpty())
        return -1;
    switch (format) {
    case Format::Png: return pngBytes(head);
    case Format::Bmp: return bmpBytes(head);
    case Format::Gif: return area(le16(head, 6), le16(head, 8), 4);
    default: return -1;
    }
}

QImage readPicture(QIODevice &file, QSize keep)
{
    if (!file.seek(0))
        return {};
    const Format format = formatOf(file.peek(kHeadBytes));
    if (format == Format::Jpeg)
        return jpeg::read(file, keep, kCapBytes);
    const char *name = qtFormat(format);
    if (!name)
        return {};
    // Qt reads these whole: a file beyond the cap is refused unread, and so
    // is one whose header asks for more memory than the cap. Qt's own limit
    // is the same, for what the header does not tell (a frame of a GIF
    // larger than its screen).
    if (!withinCap(file.size()) || !withinCap(declaredBytes(format, file)) || !file.seek(0))
        return {};
    QImageReader::setAllocationLimit(int(kCapBytes / (1024 * 1024)));
    QImageReader reader(&file, name);
    reader.setAutoDetectImageFormat(false);
    reader.setAutoTransform(false);
    QImage image = reader.read();
    if (!keep.isEmpty() && (image.width() > keep.width() || image.height() > keep.height()))
        image = image.copy(QRect(QPoint(0, 0), image.size().boundedTo(keep)));
    return image;
}

} // namespace pictures
