/*
 * Gives fixed paths to two Tahoma files outside Windows, and an empty list on Windows.
 */
#include "platform/LayoutFont.h"

namespace platform {

QStringList unlistedTahomaFiles()
{
#ifdef Q_OS_WIN
    return {};
#else
    return {QStringLiteral("/usr/share/wine/fonts/tahoma.ttf"),
            QStringLiteral("/usr/share/wine/fonts/tahomabd.ttf")};
#endif
}

} // namespace platform
