// The end of a Windows session reaches the game when Windows says the session
// ends (WM_ENDSESSION with TRUE), not at its question before (which another
// program may still cancel), nor when the end was called off.
#include "platform/SessionEnd.h"

#include <QAbstractEventDispatcher>
#include <QtTest>

#include <windows.h>

class TstSessionEndWin : public QObject {
    Q_OBJECT
private slots:
    void onlyTheSessionsEndIsHeard();
};

namespace {
// Hands a message to the native event filters, as the window procedure of
// one of the game's windows does.
bool deliver(UINT message, WPARAM wParam)
{
    MSG msg = {};
    msg.message = message;
    msg.wParam = wParam;
    msg.lParam = LPARAM(ENDSESSION_LOGOFF);
    qintptr result = 0;
    return QAbstractEventDispatcher::instance()->filterNativeEvent(QByteArrayLiteral("windows_generic_MSG"),
                                                                   &msg, &result);
}
} // namespace

void TstSessionEndWin::onlyTheSessionsEndIsHeard()
{
    int heard = 0;
    {
        platform::SessionEndWatch watch([&heard] { ++heard; });
        deliver(WM_QUERYENDSESSION, 0);
        QCOMPARE(heard, 0);
        deliver(WM_ENDSESSION, FALSE);
        QCOMPARE(heard, 0);
        QVERIFY(deliver(WM_ENDSESSION, TRUE));
        QCOMPARE(heard, 1);
    }
    // Gone with the watch.
    QVERIFY(!deliver(WM_ENDSESSION, TRUE));
    QCOMPARE(heard, 1);
}

QTEST_GUILESS_MAIN(TstSessionEndWin)
#include "tst_sessionend_win.moc"
