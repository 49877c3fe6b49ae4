// The yardstick for the game's start-up: a bare Qt window, borderless and
// covering the screen like the game's menu, with nothing in it.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QWidget window(nullptr, Qt::Window | Qt::FramelessWindowHint);
    window.setWindowTitle(QStringLiteral("Morvane Quillet Bare"));
    if (QScreen *screen = QGuiApplication::primaryScreen())
        window.setGeometry(screen->geometry());
    window.setWindowState(Qt::WindowMaximized);
    window.show();
    return app.exec();
}
