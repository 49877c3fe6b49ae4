#include "windows/shell/FrmMain.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The desktop services go before the application object does.
    const auto services = initialiseGame();

    // The menu lives until the program ends; a stamp mismatch ends the
    // program before it is ever shown.
    FrmMain menu;
    if (!menu.start())
        return 0;
    return app.exec();
}
