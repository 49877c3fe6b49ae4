#pragma once
// A watch on a call that must return: when it has not within the time given,
// the whole test program ends with a message, so a hang fails the test at
// once instead of holding the suite until its time runs out.

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

class HangGuard {
public:
    HangGuard(const char *what, int seconds) : m_what(what)
    {
        m_watch = std::thread([this, seconds] {
            std::unique_lock<std::mutex> lock(m_mutex);
            if (!m_done.wait_for(lock, std::chrono::seconds(seconds), [this] { return m_finished; })) {
                std::fprintf(stderr, "FAIL: %s did not return within %d s\n", m_what, seconds);
                std::fflush(stderr);
                std::_Exit(3);
            }
        });
    }
    ~HangGuard()
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_finished = true;
        }
        m_done.notify_one();
        m_watch.join();
    }

private:
    const char *m_what;
    std::mutex m_mutex;
    std::condition_variable m_done;
    bool m_finished = false;
    std::thread m_watch;
};
