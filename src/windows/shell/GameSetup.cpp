#include "windows/shell/GameSetup.h"

#include "core/shell/GameConstants.h"
#include "platform/RegularFile.h"
#include "platform/Screen.h"
#include "ui/Fonts.h"
#include "ui/Layout.h"

#include <QApplication>

std::unique_ptr<platform::RealServices> initialiseGame()
{
    QApplication::setApplicationName(QStringLiteral("Morvane Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    platform::passOverFileSizeLimit();
    auto services = std::make_unique<platform::RealServices>(game::version());
    // Tahoma where the system has it, for every window and message box; as
    // small as the boards are drawn on a screen smaller than their layout,
    // now and after the screen changes.
    const platform::Screen &screen = services->screen();
    auto setFont = [&screen] {
        QApplication::setFont(gameFont(Layout::forBoards(screen.availablePixels())));
    };
    setFont();
    QObject::connect(&screen, &platform::Screen::changed, qApp, setFont);
    return services;
}
