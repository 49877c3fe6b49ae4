#include "ui/PictureWindow.h"

#include <QKeyEvent>
#include <QTimer>

PictureWindow::PictureWindow(QWidget *owner, const QColor &backColour)
    : GameWindow<QDialog>(owner, Qt::Window | Qt::FramelessWindowHint, backColour)
{
    setModal(true);
}

int PictureWindow::execMaximized()
{
    coverScreen();
    return exec();
}

void PictureWindow::keyPressEvent(QKeyEvent *e)
{
    // The game's windows are left through their own buttons only.
    if (e->key() == Qt::Key_Escape) {
        e->accept();
        return;
    }
    QDialog::keyPressEvent(e);
}

void PictureWindow::hideEvent(QHideEvent *e)
{
    QDialog::hideEvent(e);
    // A window that the system hid (minimised) comes back; one the game
    // closed does not.
    if (e->spontaneous())
        return;
    // A closed window of the game is not shown again, but the object may live
    // on: a board closed by its Next button stays on the stack under the
    // boards that follow. Its native window and screen-sized backing store
    // are let go as soon as the event that closed it has been handled (a
    // window shown again would simply get new ones).
    QTimer::singleShot(0, this, [this] {
        if (isHidden() && windowHandle())
            destroy();
    });
}
