#include "platform/SessionEnd.h"
#include "windows/shell/EndOfSession.h"
#include "windows/shell/FrmMain.h"
#include "windows/shell/GameSetup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // Log-out, shut-down or a stop signal: the open boards store their time
    // and the game ends, from whichever window is in front, through the exit
    // of the services installed below. Before the first event loop runs no
    // board is open, so a stop signal during the start-up (a file or the
    // display that keeps it waiting) ends the game at once.
    const platform::SessionEndWatch sessionEnd([] { endForSessionEnd(platform::services().exit); },
                                               platform::SessionEndWatch::BeforeTheLoop::EndAtOnce);
    // The desktop services go before the application object does; the menu's
    // context takes them, and every window reaches the desktop through it.
    const auto services = initialiseGame();

    // The menu lives until the program ends; a stamp mismatch ends the
    // program before it is ever shown.
    FrmMain menu;
    if (!menu.start())
        return 0;
    return app.exec();
}
