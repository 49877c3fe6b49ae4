/*
 * Builds a link from the web host and a fixed path, with the version, shown best time and name
 * each encoded and joined by encoded separators, returned as Latin-1 bytes.
 */
#include "speed/RecordLink.h"

#include "shell/Codec.h"
#include "shell/GameConstants.h"

QByteArray RecordLink(const QString &version, const QString &bestTimeShown, const QString &name)
{
    const QString separator = QStringLiteral("  --  ");
    const QString query = EncodeField(version) + EncodeField(separator) + EncodeField(bestTimeShown)
        + EncodeField(separator) + EncodeField(name);
    return (game::webHost() + QStringLiteral("/reg/morvane/?i=") + query).toLatin1();
}
