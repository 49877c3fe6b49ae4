// The stop signals of a session's end reach the game in its event loop, not
// inside the signal handler, and leave the process alive to close its boards;
// before the program's first loop, a watch may end it at once instead.
#include "platform/SessionEnd.h"

#include <QtTest>

#ifndef Q_OS_WIN
#include <QProcess>

#include <csignal>
#endif

class TstSessionEnd : public QObject {
    Q_OBJECT
private slots:
    void stopSignalsAreHeardInTheEventLoop_data();
    void stopSignalsAreHeardInTheEventLoop();
    void signalIgnoredAtStartStaysIgnored();
    void signalsGetTheirFormerHandlingBack();
    void stopSignalAtStartUp_data();
    void stopSignalAtStartUp();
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

// The start of a program in a process of its own (this test program, asked
// with kStartUpArgument): a watch made, an event loop run or not, then the
// signal. Its exit status says what came of it; 0 only from the watch.
const char kStartUpArgument[] = "--start-up";
constexpr int kHeardInTheLoop = 3;
constexpr int kNotHeard = 4;

int startUp(const QString &before, int sig, bool loopFirst)
{
    setDisposition(sig, SIG_DFL);
    int heard = 0;
    platform::SessionEndWatch watch([&heard] { ++heard; },
                                    before == QLatin1String("end at once")
                                        ? platform::SessionEndWatch::BeforeTheLoop::EndAtOnce
                                        : platform::SessionEndWatch::BeforeTheLoop::Wait);
    if (loopFirst) {
        QEventLoop loop;
        QTimer::singleShot(0, &loop, &QEventLoop::quit);
        loop.exec();
    }
    std::raise(sig);
    QElapsedTimer waited;
    waited.start();
    while (heard == 0 && waited.elapsed() < 5000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return heard == 1 ? kHeardInTheLoop : kNotHeard;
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

// A program that waits on something at its start-up (a file, the display)
// runs no loop, and a stop signal that waits for one is never heard: the
// game's watch ends it at once with status 0 until its first loop has run,
// and from then on the loop hears the signal as before.
void TstSessionEnd::stopSignalAtStartUp_data()
{
#ifndef Q_OS_WIN
    QTest::addColumn<QString>("before");
    QTest::addColumn<int>("sig");
    QTest::addColumn<bool>("loopFirst");
    QTest::addColumn<int>("status");
    // clang-format off
    QTest::newRow("SIGTERM before the first loop ends at once") << "end at once" << int(SIGTERM) << false << 0;
    QTest::newRow("SIGHUP before the first loop ends at once") << "end at once" << int(SIGHUP) << false << 0;
    QTest::newRow("SIGINT before the first loop ends at once") << "end at once" << int(SIGINT) << false << 0;
    QTest::newRow("once a loop has run, the loop hears it")
        << "end at once" << int(SIGTERM) << true << kHeardInTheLoop;
    QTest::newRow("a watch that waits: the first loop hears it")
        << "wait" << int(SIGTERM) << false << kHeardInTheLoop;
    // clang-format on
#endif
}

void TstSessionEnd::stopSignalAtStartUp()
{
#ifdef Q_OS_WIN
    QSKIP("stop signals are the Linux form of a session's end");
#else
    QFETCH(QString, before);
    QFETCH(int, sig);
    QFETCH(bool, loopFirst);
    QFETCH(int, status);
    QProcess program;
    program.start(QCoreApplication::applicationFilePath(),
                  {QString::fromLatin1(kStartUpArgument), before, QString::number(sig),
                   loopFirst ? QStringLiteral("loop first") : QStringLiteral("no loop")});
    QVERIFY2(program.waitForStarted(10000), qPrintable(program.errorString()));
    if (!program.waitForFinished(20000)) {
        program.kill();
        program.waitForFinished();
        QFAIL("the program did not end");
    }
    QCOMPARE(program.exitStatus(), QProcess::NormalExit);
    QCOMPARE(program.exitCode(), status);
#endif
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
#ifndef Q_OS_WIN
    const QStringList args = app.arguments();
    if (args.size() == 5 && args.at(1) == QLatin1String(kStartUpArgument))
        return startUp(args.at(2), args.at(3).toInt(), args.at(4) == QLatin1String("loop first"));
#endif
    TstSessionEnd test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_sessionend.moc"
