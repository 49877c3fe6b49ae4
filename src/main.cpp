#include "platform/SessionEnd.h"
#include "windows/shell/EndOfSession.h"
#include "windows/shell/FrmMain.h"

#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "ui/Fonts.h"

#include <QApplication>
#include <QScreen>

#include <memory>

namespace {

// What the program sets up before its first window: names, the game font for
// every window (message boxes included) and the real desktop services, which
// stay installed while the returned object lives. Keep it for the life of the
// application object and no longer.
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

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The desktop services go before the application object does.
    const auto services = initialiseGame();
    // Log-out, shut-down or a stop signal: the open boards store their time
    // and the game ends, from whichever window is in front.
    const platform::SessionEndWatch sessionEnd(endForSessionEnd);

    // The menu lives until the program ends; a stamp mismatch ends the
    // program before it is ever shown.
    FrmMain menu;
    if (!menu.start())
        return 0;
    return app.exec();
}
