#pragma once
// The game's font for every window.

#include <QFont>
#include <QString>

class Layout;

// Tahoma where the system has it, or the free Tahoma that the system keeps
// unlisted (added to the game's own font database at the first call, which
// needs the application object); otherwise a font that draws Persian within
// the height of Tahoma's line. Another family asked for is drawn, where the
// system lacks it, in a face made to its widths when there is one (Arial:
// Liberation Sans or Arimo). At its design size.
QFont gameFont(qreal pointSize = 8.25, bool bold = false, const QString &family = QStringLiteral("Tahoma"));
// The same as a window drawn at the layout shows it.
QFont gameFont(const Layout &layout, qreal pointSize = 8.25, bool bold = false,
               const QString &family = QStringLiteral("Tahoma"));
