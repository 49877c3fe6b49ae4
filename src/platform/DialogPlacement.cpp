#include "platform/DialogPlacement.h"

#include <QEvent>
#include <QMargins>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace platform {

namespace {

// The frame the window manager drew around the last dialog it framed. A new
// window's own frame is known only once it is mapped; until then the last
// one is the best guess, so that only the first dialog of a run moves.
QMargins g_lastFrame;

// Lives as a child of the dialog it places, so it goes with it.
class OwnerCentring : public QObject {
public:
    explicit OwnerCentring(QWidget *dialog) : QObject(dialog), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_dialog) {
            switch (event->type()) {
            case QEvent::Show:
                // Before the window maps.
                watchWindow();
                place();
                break;
            case QEvent::Resize:
                // A message box takes its size as it shows.
                if (m_dialog->isVisible())
                    place();
                break;
            case QEvent::Move: placeAgainIfFrameChanged(); break;
            default: break;
            }
        } else if (watched == m_window && event->type() == QEvent::Expose) {
            placeAgainIfFrameChanged();
        }
        return false;
    }

private:
    // The frame Qt knows of the dialog's window: nothing before the window
    // manager has framed it, or where there is no window manager. While the
    // window manager wraps the window, Qt may measure the frame against a
    // frame window not yet grown to size: no frame is narrower than nothing.
    QMargins knownFrame() const
    {
        const QWindow *window = m_dialog->windowHandle();
        const QMargins frame = window ? window->frameMargins() : QMargins();
        if (frame.left() < 0 || frame.top() < 0 || frame.right() < 0 || frame.bottom() < 0)
            return QMargins();
        return frame;
    }

    QMargins expectedFrame() const
    {
        const QMargins known = knownFrame();
        if (known.isNull())
            return g_lastFrame;
        g_lastFrame = known;
        return known;
    }

    void watchWindow()
    {
        QWindow *window = m_dialog->windowHandle();
        if (window == m_window)
            return;
        if (m_window)
            m_window->removeEventFilter(this);
        m_window = window;
        if (m_window)
            m_window->installEventFilter(this);
    }

    // The window manager has framed the window otherwise than expected.
    void placeAgainIfFrameChanged()
    {
        if (m_dialog->isVisible() && expectedFrame() != m_placedWith)
            place();
    }

    void place()
    {
        const QMargins frame = expectedFrame();
        m_placedWith = frame;
        const QWidget *owner = m_dialog->parentWidget() ? m_dialog->parentWidget()->window() : nullptr;
        QScreen *screen = owner ? owner->screen() : m_dialog->screen();
        const QRect area = owner ? owner->frameGeometry() : (screen ? screen->geometry() : QRect());
        if (area.isEmpty())
            return;
        const QSize outer = m_dialog->size().grownBy(frame);
        QPoint frameTopLeft(area.x() + (area.width() - outer.width()) / 2,
                            area.y() + (area.height() - outer.height()) / 2);
        // A dialog larger than what it stands on keeps its title bar on the screen.
        if (screen) {
            const QRect visible = screen->availableGeometry();
            frameTopLeft.setX(
                qMax(visible.left(), qMin(frameTopLeft.x(), visible.right() + 1 - outer.width())));
            frameTopLeft.setY(
                qMax(visible.top(), qMin(frameTopLeft.y(), visible.bottom() + 1 - outer.height())));
        }
        // The client area's place, not the frame's: Qt's own idea of the
        // frame lags behind the window manager's.
        m_dialog->setGeometry(QRect(frameTopLeft + QPoint(frame.left(), frame.top()), m_dialog->size()));
    }

    QWidget *m_dialog;
    QWindow *m_window = nullptr;
    QMargins m_placedWith;
};

} // namespace

void centreOnOwner(QWidget *dialog)
{
    if (dialog)
        new OwnerCentring(dialog);
}

} // namespace platform
