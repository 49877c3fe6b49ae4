#include "windows/shell/GameSetup.h"

#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"
#include "platform/RegularFile.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QScreen>

std::unique_ptr<platform::RealServices> initialiseGame()
{
    QApplication::setApplicationName(QStringLiteral("Morvane Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    // A screen smaller than the layout draws it smaller, before any window
    // or font is made.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        twips::setScale(twips::fitScale(screen->availableSize()));
    // Tahoma where the system has it.
    QApplication::setFont(gameFont());
    platform::passOverFileSizeLimit();
    return std::make_unique<platform::RealServices>(game::version());
}
