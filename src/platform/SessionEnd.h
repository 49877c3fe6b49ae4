#pragma once
// The end of the player's session, as the system tells it: SIGTERM, SIGHUP or
// SIGINT on Linux (log-out, shut-down, the terminal closed, Ctrl+C), the end
// of the Windows session (WM_ENDSESSION). The game hears it in its event loop,
// whichever loop runs at that moment (modal windows included), never inside a
// signal handler.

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
    explicit SessionEndWatch(std::function<void()> ending);
    ~SessionEndWatch();
    SessionEndWatch(const SessionEndWatch &) = delete;
    SessionEndWatch &operator=(const SessionEndWatch &) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace platform
