#pragma once
// The end of the player's session, as the system tells it: SIGTERM, SIGHUP or
// SIGINT on Linux (log-out, shut-down, the terminal closed, Ctrl+C), the end
// of the Windows session (WM_ENDSESSION). The game hears it in its event loop,
// whichever loop runs at that moment (modal windows included), never inside a
// signal handler; before the game's first loop the signal simply ends it.

#include <functional>
#include <memory>

namespace platform {

// Runs `ending` in the event loop each time the session is told to end,
// while this object lives. One watch at a time; create it after the
// application object and let it go before that object does.
//
// A signal that the program was started with ignored (nohup, a background
// job of a script) stays ignored: whoever started the game asked for that.
class SessionEndWatch {
public:
    // What a stop signal does before any event loop has run since the watch
    // was made. `Wait`: it is noted and heard once a loop runs. `EndAtOnce`:
    // the program ends there with status 0, for a program that has nothing
    // to keep until its first loop runs and whose start-up may wait on
    // something (a file, the display) that no loop ever interrupts. From the
    // first loop on, both are heard in the loop. A Windows session's end
    // comes as a window message, so only through a loop: nothing differs.
    enum class BeforeTheLoop { Wait, EndAtOnce };

    explicit SessionEndWatch(std::function<void()> ending, BeforeTheLoop before = BeforeTheLoop::Wait);
    ~SessionEndWatch();
    SessionEndWatch(const SessionEndWatch &) = delete;
    SessionEndWatch &operator=(const SessionEndWatch &) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
