#pragma once
// The address that sends the best time to the maker's site: the site reads
// the version, the best time as shown and the player's name from the query,
// each part encoded on its own so the query holds digits only.

#include <QByteArray>
#include <QString>

QByteArray RecordLink(const QString &version, const QString &bestTimeShown, const QString &name);
