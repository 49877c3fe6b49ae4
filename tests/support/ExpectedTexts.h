#pragma once
// Texts the player reads, written out here rather than taken from the game,
// so that a changed text in the game shows up as a failure.

#include <QString>

// The speed screen's caption for a time that is not known yet.
inline const QString kUndetermined = QStringLiteral("نامشخص");

// The warning for a level that has not been reached.
inline const QString kNotReached = QStringLiteral(".شما هنوز به اين مرحله نرسيدهايد");
