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
        const double n = codec::leadingNumber(text);
        if (!std::isfinite(n))
            abort();
        const int i = codec::leadingInt(text);
        // Rounding moves a number by at most one half, unless it was clamped.
        if (std::fabs(n) < 2e9 && std::fabs(double(i) - n) > 0.5)
            abort();
        double v = 0;
        if (codec::textAsNumber(text, &v) && !std::isfinite(v))
            abort();
    }
    // Every text matches itself as a stamp. Between texts with "." as the
    // only separator the comparison is symmetric; a stored stamp whose
    // fraction follows another separator is read by whole days, against
    // the file's time read in full, which is not.
    const qsizetype half = bytes.size() / 2;
    const QString a = codec::fromCodePage(bytes.left(half));
    const QString b = codec::fromCodePage(bytes.mid(half));
    const auto dotOnly = [](const QString &text) {
        for (const QChar c : text) {
            if ((c < u'0' || c > u'9') && c != u'.' && c != u' ' && c != u'\t' && c != u'\n')
                return false;
        }
        return true;
    };
    if (!datafiles::stampMatches(a, a) || !datafiles::stampMatches(b, b))
        abort();
    if (dotOnly(a) && dotOnly(b) && datafiles::stampMatches(a, b) != datafiles::stampMatches(b, a))
        abort();
    return 0;
}
