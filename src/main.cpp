#include "platform/Platform.h"
#include "shell/FrmMain.h"
#include "shell/GameConstants.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Morvane Quillet"));
    QApplication::setOrganizationName(QStringLiteral("Morvane"));
    platform::installRealServices(game::version());

    FrmMain menu;
    if (!menu.start())
        return 0;
    return app.exec();
}
