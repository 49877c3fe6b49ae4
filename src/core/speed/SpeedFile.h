#pragma once
// The best-time file SaveGameSpeed: the seconds left at the end of the last
// finished run ("<t>") and the most seconds ever left ("<b>"), and the rules
// the start screen and the end of a run apply to them.

#include "core/shell/DataFiles.h"

#include <QString>

// The best-time file SaveGameSpeed<version>.sav in the given folder; its
// tags are spelled here and nowhere else.
class BestTimes : public DataFileStore {
public:
    BestTimes(const QString &folder, const QString &version);

    // A missing file is created holding no finished run ("100" and "0").
    bool ensureExists();

    // Both values decoded from one reading of the file; each is
    // "Error decrypting string" when unreadable.
    struct Times {
        QString last;
        QString best;
    };
    Times read() const;
    QString best() const;

    // Rewrites the file whole. False when it could not be written; the old
    // file then stays as it was.
    bool write(const QString &lastTime, const QString &bestTime);
};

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
