// The yardstick for the game's start-up: a bare Qt window, borderless and
// covering the screen like the game's menu, showing one Persian label in the
// font the game asks for. Whatever the menu takes beyond this is the game's
// own work before its first frame.
#include "ui/Fonts.h"

#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The game's own window font, found as the game finds it: Tahoma, added
    // from its unlisted files where the system lists none, then fonts that
    // can draw Persian.
    QApplication::setFont(gameFont());

    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Morvane Quillet Label"));
    QLabel label(QStringLiteral(".شما هنوز به اين مرحله نرسيدهايد"), &window);
    label.move(40, 40);
    label.adjustSize();
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
