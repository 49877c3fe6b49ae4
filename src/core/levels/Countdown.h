#pragma once
// The level boards' time display, made from the seconds left: minutes, " :", seconds, each with a blank in front when it is 0 or
// more and a minus sign when negative; no leading zero on the seconds.

#include <QString>

// " 9 : 0" for 540, " 8 : 59" for 539, "-1 :-5" for -5.
QString CountdownText(int seconds);
