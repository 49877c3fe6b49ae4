#pragma once
// The start screen's times: 100 minus the seconds left that the best-time
// file holds, in plain decimal digits however large or small the stored
// number (a hand-edited file that passes the stamp check can hold any).

#include <QString>

namespace speed {

// 100 minus the number that `stored` holds as a whole ("37", " -5 ", "3.5",
// "1e3"), worked out exactly on its digits: "37" gives "63",
// "99999999999999999999" gives "-99999999999999999899", "3.5" gives "96.5".
// No exponent, no trailing zeros after a decimal point, never "-0". The empty
// text when `stored` is not a number.
QString hundredMinus(const QString &stored);

} // namespace speed
