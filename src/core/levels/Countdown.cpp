#include "core/levels/Countdown.h"

#include <algorithm>
#include <cmath>

namespace {

QString signedPart(int n) { return n < 0 ? QString::number(n) : QStringLiteral(" ") + QString::number(n); }

} // namespace

QString CountdownText(int secondsLeft)
{
    // The display holds a signed 16-bit second count; anything beyond it is
    // shown at the nearest end of that range.
    const int seconds = std::clamp(secondsLeft, -32768, 32767);
    const int minutes = int(std::floor(seconds / 60.0));
    const int rest = seconds - 60 * (seconds / 60); // sign of the seconds
    return signedPart(minutes) + QStringLiteral(" :") + signedPart(rest);
}
