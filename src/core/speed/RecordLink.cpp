#include "core/speed/RecordLink.h"

#include "core/shell/Codec.h"
#include "core/shell/GameConstants.h"

QByteArray RecordLink(const QString &version, const QString &bestTimeShown, const QString &name)
{
    const QString separator = QStringLiteral("  --  ");
    // A name typed on a Persian keyboard holds letters and digits the code
    // page lacks; they go as the system's own conversion would send them.
    const QString query = EncodeField(codec::bestFit(version)) + EncodeField(separator)
                          + EncodeField(codec::bestFit(bestTimeShown)) + EncodeField(separator)
                          + EncodeField(codec::bestFit(name));
    return (game::webHost() + QStringLiteral("/reg/morvane/?i=") + query).toLatin1();
}
