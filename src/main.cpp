#include "platform/Platform.h"
#include "shell/FrmMain.h"
#include "shell/GameConstants.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    // Every window of the game, message boxes included, starts from the same
    // font; Tahoma where the system has it.
    QApplication::setFont(gameFont());
    platform::installRealServices(game::version());

    // The menu lives until the program ends; a stamp mismatch ends the
    // program before it is ever shown.
    FrmMain menu;
    if (!menu.start())
        return 0;
    return app.exec();
}
