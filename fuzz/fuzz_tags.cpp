// GetTagValue with arbitrary text and tags. The input is split at its first
// two zero bytes into opening tag, closing tag and text (without two zero
// bytes it is all text, read with the stamp's tags). The game always starts
// at position 1; other starts, some before the text, are tried as well.
#include "core/shell/Codec.h"

#include <QList>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QList<QByteArray> parts = bytes.split('\0');
    QString open = QStringLiteral("<d>"), close = QStringLiteral("</d>");
    QString text;
    if (parts.size() >= 3) {
        open = codec::fromCodePage(parts[0]);
        close = codec::fromCodePage(parts[1]);
        text = codec::fromCodePage(bytes.mid(parts[0].size() + parts[1].size() + 2));
    } else {
        text = codec::fromCodePage(bytes);
    }

    for (int start : {1, int(size % 19) - 3}) {
        const QString value = GetTagValue(start, text, open, close);
        // A value stands in the text between the two tags.
        if (value != QStringLiteral("0") && !text.contains(open + value + close))
            abort();
        if (DecodeField(value).isEmpty())
            abort();
    }
    return 0;
}
