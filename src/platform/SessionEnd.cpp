#include "platform/SessionEnd.h"

#include <QtGlobal>

// The Windows build has its own (SessionEndWin.cpp).
#ifndef Q_OS_WIN

#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <iterator>
#include <unistd.h>

namespace platform {

namespace {

constexpr int kSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The write end of the pipe, for the signal handler. A signal handler may do
// next to nothing safely; writing one byte to a pipe is among what it may.
volatile std::sig_atomic_t g_writeEnd = -1;

// Set while a stop signal is to end the program at once: from the making of
// a watch that asks for it until an event loop first runs.
volatile std::sig_atomic_t g_endAtOnce = 0;

extern "C" void noteSignal(int)
{
    // Before the first loop nothing is open that would need closing; _exit
    // may be called from a handler and runs none of the program's own.
    if (g_endAtOnce)
        ::_exit(0);
    const int saved = errno;
    const char byte = 1;
    if (g_writeEnd >= 0) {
        // A full pipe already holds a note that has not been read: nothing
        // is lost by dropping this one.
        [[maybe_unused]] const ssize_t n = ::write(g_writeEnd, &byte, 1);
    }
    errno = saved;
}

} // namespace

struct SessionEndWatch::Impl {
    std::function<void()> ending;
    int pipeEnds[2] = {-1, -1};
    std::unique_ptr<QSocketNotifier> notifier;
    struct sigaction previous[std::size(kSignals)] = {};
    bool installed[std::size(kSignals)] = {};

    void drain() const
    {
        char bytes[64];
        while (::read(pipeEnds[0], bytes, sizeof bytes) > 0) {
        }
    }
};

SessionEndWatch::SessionEndWatch(std::function<void()> ending, BeforeTheLoop before)
    : d(std::make_unique<Impl>())
{
    d->ending = std::move(ending);
    if (::pipe2(d->pipeEnds, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // no pipe, no watch: the signals keep their default action
    g_writeEnd = d->pipeEnds[1];
    g_endAtOnce = before == BeforeTheLoop::EndAtOnce;

    d->notifier = std::make_unique<QSocketNotifier>(d->pipeEnds[0], QSocketNotifier::Read);
    QObject::connect(d->notifier.get(), &QSocketNotifier::activated, d->notifier.get(), [impl = d.get()] {
        impl->drain();
        if (impl->ending)
            impl->ending();
    });
    if (g_endAtOnce) {
        // Whichever loop runs first (the program's own, a message box's)
        // hears the signals from then on.
        QTimer::singleShot(0, d->notifier.get(), [] { g_endAtOnce = 0; });
    }

    for (std::size_t i = 0; i < std::size(kSignals); ++i) {
        struct sigaction now = {};
        if (::sigaction(kSignals[i], nullptr, &now) != 0 || now.sa_handler == SIG_IGN)
            continue;
        struct sigaction note = {};
        note.sa_handler = noteSignal;
        sigemptyset(&note.sa_mask);
        // Calls that the signal interrupts (a save, a wait for the display)
        // go on as if nothing had happened.
        note.sa_flags = SA_RESTART;
        d->installed[i] = ::sigaction(kSignals[i], &note, &d->previous[i]) == 0;
    }
}

SessionEndWatch::~SessionEndWatch()
{
    g_endAtOnce = 0;
    for (std::size_t i = 0; i < std::size(kSignals); ++i)
        if (d->installed[i])
            ::sigaction(kSignals[i], &d->previous[i], nullptr);
    g_writeEnd = -1;
    d->notifier.reset();
    for (int end : d->pipeEnds)
        if (end >= 0)
            ::close(end);
}

} // namespace platform

#endif
