#pragma once
// The game's font for every window.

#include <QFont>
#include <QString>

// Tahoma where the system has it, otherwise a font that draws Persian within
// the height of Tahoma's line; at the layout's scale.
QFont gameFont(qreal pointSize = 8.25, bool bold = false,
               const QString &family = QStringLiteral("Tahoma"));
