#pragma once
// The best-time file SaveGameSpeed: the seconds left at the end of the last
// finished run ("<t>") and the most seconds ever left ("<b>"), and the rules
// the start screen and the end of a run apply to them.

#include <QString>

// Rewrites the best-time file whole (the program's folder, the game's version).
// False when it could not be written; the old file then stays as it was.
bool WriteSpeedFile(const QString &lastTime, const QString &bestTime);

namespace speed {

// Caption for a stored time: 100 minus the seconds left, then " sec.".
// False, with the label untouched, when the decoded value is not a number
// (including "Error decrypting string").
bool speedTimeLabel(const QString &decoded, QString *label);

// "100 sec." (nothing stored yet) and "0 sec." (no run finished) show as
// "نامشخص" (undetermined); any other caption stays.
QString undeterminedIfEmptyTime(const QString &label);

// The caption that means no time is known.
QString undeterminedText();

// A finished run is a record when the number in lblTimer is strictly greater
// than the old best. An old best that is not a number (missing file, broken
// field) is always beaten.
bool isSpeedRecord(const QString &lblTimer, const QString &oldBest);

} // namespace speed
