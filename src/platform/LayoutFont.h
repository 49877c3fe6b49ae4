#pragma once
// Where the layout's font, Tahoma, may lie when the system's font set-up does
// not list it.

#include <QStringList>

namespace platform {

// Files of a free Tahoma, regular and bold, that the system keeps outside
// the folders its font set-up lists: Debian's fonts-wine installs them for
// Wine alone. None on Windows, whose Tahoma is the system's own.
QStringList unlistedTahomaFiles();

} // namespace platform
