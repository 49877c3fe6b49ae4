// LeadingNumber, LeadingInt and TextAsNumber on any text, and the stamp
// comparison on any two texts.
#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), int(size));
    for (const QString &text : {codec::fromCodePage(bytes), QString::fromUtf8(bytes)}) {
        const double n = LeadingNumber(text);
        if (!std::isfinite(n))
            abort();
        const int i = LeadingInt(text);
        // Rounding moves a number by at most one half, unless it was clamped.
        if (std::fabs(n) < 2e9 && std::fabs(double(i) - n) > 0.5)
            abort();
        double v = 0;
        if (TextAsNumber(text, &v) && !std::isfinite(v))
            abort();
    }
    // The stamp comparison is symmetric and every text matches itself.
    const qsizetype half = bytes.size() / 2;
    const QString a = codec::fromCodePage(bytes.left(half));
    const QString b = codec::fromCodePage(bytes.mid(half));
    if (datafiles::stampMatches(a, b) != datafiles::stampMatches(b, a) || !datafiles::stampMatches(a, a))
        abort();
    return 0;
}
