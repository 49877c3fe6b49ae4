/*
 * Acts on modal windows from timers, because the call that opens one blocks in that window's event
 * loop, which still runs the timers.
 */
#include "ModalDriver.h"

#include <QApplication>
#include <QElapsedTimer>

#include <memory>

void leftClick(QWidget *w, QPoint p) { QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, p); }

void closeEveryModalWindow()
{
    // At most 20 passes, so a window that refuses to close cannot keep this looping.
    for (int i = 0; i < 20; ++i) {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        w->close();
    }
}

void failAndCloseEveryModalWindow(const QString &message)
{
    QTest::qFail(qPrintable(message), __FILE__, __LINE__);
    closeEveryModalWindow();
}

void onModalWindow(std::function<bool(QWidget &)> accept, int patienceMs,
                   std::function<void(QWidget &)> shown, std::function<void()> never)
{
    // The timer lives on the heap and is freed with deleteLater because its last timeout runs
    // inside its own slot; it stops before shown runs, so a shown that blocks is not polled again.
    auto *poll = new QTimer;
    poll->setInterval(5);
    auto waited = std::make_shared<QElapsedTimer>();
    waited->start();
    QObject::connect(poll, &QTimer::timeout, [poll, waited, patienceMs, accept, shown, never] {
        QWidget *modal = QApplication::activeModalWidget();
        const bool found = modal && accept(*modal);
        if (!found && waited->elapsed() < patienceMs)
            return;
        poll->stop();
        poll->deleteLater();
        if (found)
            shown(*modal);
        else if (never)
            never();
    });
    poll->start();
}

void whenModalShows(std::function<void(QWidget *)> inspect)
{
    onModalWindow([](QWidget &) { return true; }, 2000, [inspect](QWidget &w) { inspect(&w); });
}

ModalTrap::ModalTrap()
{
    // A zero-delay single shot fires once, at the first turn of the event loop, such as the
    // blocking call's modal loop, and closes only the window in front at that moment.
    m_timer.setSingleShot(true);
    QObject::connect(&m_timer, &QTimer::timeout, [this] {
        if (QWidget *modal = QApplication::activeModalWidget()) {
            m_caught = true;
            modal->close();
        }
    });
    m_timer.start(0);
}
