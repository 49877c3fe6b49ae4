// DecryptString and DecodeField on any text, and the round trip of every
// value the code page can hold.
#include "core/shell/Codec.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    const QString asPage = codec::fromCodePage(bytes);
    const QString asUtf8 = QString::fromUtf8(bytes);

    for (const QString &text : {asPage, asUtf8}) {
        const QString once = DecryptString(text, true);
        const QString raw = DecryptString(text, false);
        const QString decoded = DecodeField(text);
        // A successful decoding never gives an empty text.
        if (once.isEmpty() || raw.isEmpty() || decoded.isEmpty())
            abort();
        // A failure of the first pass reaches the caller unchanged.
        if (once == codec::kDecryptError && decoded != codec::kDecryptError)
            abort();
    }

    // Every value made of code-page characters comes back, and the stored
    // form holds digits only.
    const QString stored = EncodeField(asPage);
    for (QChar c : stored)
        if (c < u'0' || c > u'9')
            abort();
    if (!asPage.isEmpty() && DecodeField(stored) != asPage)
        abort();
    if (codec::toCodePage(asPage) != bytes)
        abort();
    return 0;
}
