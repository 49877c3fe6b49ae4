#pragma once
// The menu clock shows the time of day in the user's long time format, but
// without the time zone that many long formats carry ("19:22:59 UTC"): the
// clock tells the time, not where the player is.

#include <QString>

namespace clockformat {

// The format with its time-zone fields (t, tt, ttt, tttt) taken out, together
// with the spaces, comma or brackets that only set the zone apart. Quoted
// text is left as it is.
QString withoutTimeZone(const QString &format);

} // namespace clockformat
