// The stop signals of a session's end reach the game in its event loop, not
// inside the signal handler, and leave the process alive to close its boards.
#include "platform/SessionEnd.h"

#include <QtTest>

#ifndef Q_OS_WIN
#include <csignal>
#endif

class TstSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void stopSignalsAreHeardInTheEventLoop_data();
    void stopSignalsAreHeardInTheEventLoop();
    void signalIgnoredAtStartStaysIgnored();
    void signalsGetTheirFormerHandlingBack();
};

#ifndef Q_OS_WIN
namespace {
void setDisposition(int sig, void (*handler)(int))
{
    struct sigaction a = {};
    a.sa_handler = handler;
    sigemptyset(&a.sa_mask);
    sigaction(sig, &a, nullptr);
}

void (*disposition(int sig))(int)
{
    struct sigaction a = {};
    sigaction(sig, nullptr, &a);
    return a.sa_handler;
}
} // namespace
#endif

void TstSessionEnd::stopSignalsAreHeardInTheEventLoop_data()
{
#ifndef Q_OS_WIN
    QTest::addColumn<int>("sig");
    QTest::newRow("SIGTERM (log-out, shut-down)") << int(SIGTERM);
    QTest::newRow("SIGHUP (terminal closed)") << int(SIGHUP);
    QTest::newRow("SIGINT (Ctrl+C)") << int(SIGINT);
#endif
}

void TstSessionEnd::stopSignalsAreHeardInTheEventLoop()
{
#ifdef Q_OS_WIN
    QSKIP("stop signals are the Linux form of a session's end");
#else
    QFETCH(int, sig);
    setDisposition(sig, SIG_DFL);
    int heard = 0;
    platform::SessionEndWatch watch([&heard] { ++heard; });
    QVERIFY(std::raise(sig) == 0);
    // The handler only leaves a note; the game hears it once its event loop
    // runs, where it may close windows and write files.
    QCOMPARE(heard, 0);
    QTRY_COMPARE(heard, 1);
    // A second signal is heard again, not swallowed by the first.
    QVERIFY(std::raise(sig) == 0);
    QTRY_COMPARE(heard, 2);
    QTest::qWait(50);
    QCOMPARE(heard, 2);
#endif
}

void TstSessionEnd::signalIgnoredAtStartStaysIgnored()
{
#ifdef Q_OS_WIN
    QSKIP("stop signals are the Linux form of a session's end");
#else
    // Started with nohup: SIGHUP ignored, the others default.
    setDisposition(SIGHUP, SIG_IGN);
    setDisposition(SIGTERM, SIG_DFL);
    int heard = 0;
    {
        platform::SessionEndWatch watch([&heard] { ++heard; });
        QVERIFY(disposition(SIGHUP) == SIG_IGN);
        QVERIFY(std::raise(SIGHUP) == 0);
        QTest::qWait(100);
        QCOMPARE(heard, 0);
        // The others are still watched.
        QVERIFY(std::raise(SIGTERM) == 0);
        QTRY_COMPARE(heard, 1);
    }
    QVERIFY(disposition(SIGHUP) == SIG_IGN);
    setDisposition(SIGHUP, SIG_DFL);
#endif
}

void TstSessionEnd::signalsGetTheirFormerHandlingBack()
{
#ifdef Q_OS_WIN
    QSKIP("stop signals are the Linux form of a session's end");
#else
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        setDisposition(sig, SIG_DFL);
    {
        platform::SessionEndWatch watch([] {});
        for (int sig : {SIGTERM, SIGHUP, SIGINT})
            QVERIFY2(disposition(sig) != SIG_DFL, qPrintable(QString::number(sig)));
    }
    for (int sig : {SIGTERM, SIGHUP, SIGINT})
        QVERIFY2(disposition(sig) == SIG_DFL, qPrintable(QString::number(sig)));
    // A later watch works as the first did.
    int heard = 0;
    platform::SessionEndWatch again([&heard] { ++heard; });
    QVERIFY(std::raise(SIGTERM) == 0);
    QTRY_COMPARE(heard, 1);
#endif
}

QTEST_GUILESS_MAIN(TstSessionEnd)
#include "tst_sessionend.moc"
