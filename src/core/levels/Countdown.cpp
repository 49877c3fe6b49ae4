#include "core/levels/Countdown.h"

#include "core/shell/Codec.h"

#include <algorithm>
#include <cmath>

namespace {

QString signedPart(int n)
{
    return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n);
}

} // namespace

QString CountdownText(const QString &lblTimer)
{
    // The display holds a signed 16-bit second count; anything beyond it is
    // shown at the nearest end of that range.
    double s = std::nearbyint(LeadingNumber(lblTimer)); // halves to even
    if (std::isnan(s))
        s = 0;
    s = std::clamp(s, -32768.0, 32767.0);
    const int seconds = int(s);
    const int minutes = int(std::floor(seconds / 60.0));
    const int rest = seconds - 60 * (seconds / 60); // sign of the seconds
    return signedPart(minutes) + QStringLiteral(" :") + signedPart(rest);
}
