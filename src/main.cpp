#include "platform/SessionEnd.h"
#include "windows/shell/EndOfSession.h"
#include "windows/shell/FrmMain.h"
#include "windows/shell/GameSetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The desktop services go before the application object does; the menu's
    // context takes them, and every window reaches the desktop through it.
    const auto services = initialiseGame();

    // The menu lives until the program ends; a stamp mismatch ends the
    // program before it is ever shown.
    FrmMain menu;
    // Log-out, shut-down or a stop signal: the open boards store their time
    // and the game ends, from whichever window is in front.
    const platform::SessionEndWatch sessionEnd([&menu] { endForSessionEnd(menu.context()); });
    if (!menu.start())
        return 0;
    return app.exec();
}
