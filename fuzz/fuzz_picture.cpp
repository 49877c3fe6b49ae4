// The player's background from arbitrary bytes: the format decided by the
// content, the header checks against the picture cap, and the JPEG decoder
// on libjpeg with its memory, reading and scan bounds.
#include "ui/PictureReader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    QBuffer file(&bytes);
    if (!file.open(QIODevice::ReadOnly))
        abort();
    const QSize keep(1280, 800);
    const QImage image = pictures::readPicture(file, keep);
    // Never more than the screen's part is handed on.
    if (image.width() > keep.width() || image.height() > keep.height())
        abort();
    return 0;
}
