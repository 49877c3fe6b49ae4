#pragma once
// Driving the game's modal windows from a test. A modal window blocks the
// call that shows it, so what is to happen inside it is queued before that
// call and runs once the window is in front.

#include <QPoint>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

// A left click at p on w, pressed and released as the mouse would.
void leftClick(QWidget *w, QPoint p);

// Closes modal windows from the front one until none is left.
void closeEveryModalWindow();

// Polls for a modal window in front that `accept` takes, and runs `shown` on
// it; runs `never` instead (when given) once `patienceMs` have passed.
void onModalWindow(std::function<bool(QWidget &)> accept, int patienceMs,
                   std::function<void(QWidget &)> shown, std::function<void()> never = {});

// Runs inspect on the next modal window as soon as it shows; inspect must
// close it. Queue this before the call that blocks.
void whenModalShows(std::function<void(QWidget *)> inspect);

// Fails the running test with the message and closes every modal window,
// so that the test ends and reports instead of hanging.
void failAndCloseEveryModalWindow(const QString &message);

// Runs act on the modal window in front as soon as it is a W that `wanted`
// accepts. A failed check inside act, or a window that never comes, closes
// every modal window so that the test ends and reports instead of hanging.
template <class W>
void whenShows(const QString &what, std::function<bool(W &)> wanted, std::function<void(W &)> act)
{
    onModalWindow(
        [wanted](QWidget &w) {
            auto *window = qobject_cast<W *>(&w);
            return window && window->isVisible() && wanted(*window);
        },
        10000,
        [act](QWidget &w) {
            act(*static_cast<W *>(&w));
            if (QTest::currentTestFailed())
                closeEveryModalWindow();
        },
        [what] { failAndCloseEveryModalWindow(what + QStringLiteral(" never showed")); });
}

// whenShows for the board B with the given number.
template <class B>
void whenBoardShows(int number, std::function<void(B &)> act)
{
    whenShows<B>(
        QStringLiteral("board %1").arg(number), [number](B &b) { return b.number() == number; },
        std::move(act));
}

// For a call that must show no modal window: closes the first one that
// shows while the trap is alive, and remembers that one did.
class ModalTrap {
public:
    ModalTrap();
    bool caught() const { return m_caught; }

private:
    QTimer m_timer;
    bool m_caught = false;
};
