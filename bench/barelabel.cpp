// The yardstick for the game's start-up: a bare Qt window, borderless and
// covering the screen like the game's menu, showing one Persian label in the
// font the game asks for. Whatever the menu takes beyond this is the game's
// own work before its first frame.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QScreen>
#include <QWidget>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The same request as the game's window font: Tahoma first, then fonts
    // that can draw Persian.
    QFont font(QStringLiteral("Tahoma"));
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans"),
                      QStringLiteral("Noto Sans"), QStringLiteral("Noto Sans Arabic")});
    font.setPointSizeF(8.25);
    QApplication::setFont(font);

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
