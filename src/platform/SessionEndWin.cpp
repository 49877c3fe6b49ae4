#include "platform/SessionEnd.h"

#include <QAbstractNativeEventFilter>
#include <QByteArray>
#include <QCoreApplication>

#include <windows.h>

namespace platform {

// Windows asks every top-level window whether the session may end
// (WM_QUERYENDSESSION, which Qt answers yes) and then tells it that it ends
// (WM_ENDSESSION). Only the second is certain: the first may still be
// cancelled by another program, and the game must not close the player's
// board for a log-off that never comes. After the last window has answered
// the second, the process is ended, so the game acts while it handles it.
struct SessionEndWatch::Impl : QAbstractNativeEventFilter {
    std::function<void()> ending;

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override
    {
        if (eventType != "windows_generic_MSG" || !message)
            return false;
        const MSG *msg = static_cast<const MSG *>(message);
        if (msg->message != WM_ENDSESSION || msg->wParam == FALSE)
            return false;
        if (ending)
            ending();
        if (result)
            *result = 0;
        return true;
    }
};

SessionEndWatch::SessionEndWatch(std::function<void()> ending, BeforeTheLoop) : d(std::make_unique<Impl>())
{
    d->ending = std::move(ending);
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installNativeEventFilter(d.get());
}

SessionEndWatch::~SessionEndWatch()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeNativeEventFilter(d.get());
}

} // namespace platform
