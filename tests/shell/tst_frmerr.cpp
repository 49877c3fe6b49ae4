// The red flash of a wrong click.

#include "MenuFixture.h"
#include "WindowControls.h"

#include "ui/FrmERR.h"

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QTimer>

// Tests for the red flash shown by FrmERR::flash. That call runs its own modal loop and does not
// return until the flash has closed, so a test that wants to see the window arms a 1 ms poll timer
// first. The poll fires inside that loop and records the modal widget while it is up. After flash
// returns, the tests check that the window is gone, that other timers ran in the meantime, and
// that two flashes are two separate windows. The last test calls endFlash directly and runs the
// dialog through exec.
class TstFrmERR : public QObject {
    Q_OBJECT

private slots:
    void coversScreenInRedAndClosesItself();
    void otherTimersKeepFiringDuringTheFlash();
    void eachFlashIsAFreshWindow();
    void oneTickOfItsTimerClosesIt();
};

namespace {
struct Seen {
    QPointer<QWidget> window;
    bool isFlash = false;
    QRect geometry;
    Qt::WindowFlags flags;
    // Starts as a non-null pointer, so the null-owner check fails unless the poll really recorded
    // a parent.
    QWidget *owner = reinterpret_cast<QWidget *>(1);
    bool modal = false;
    int interval = 0;
    bool timerActive = false;
    QColor centre;
};

// Notes what the flash looks like as soon as it is up; the flash closes
// itself, so nothing here closes it.
void inspectNextFlash(Seen &seen)
{
    // On the first tick that finds a modal widget, the poll stops and deletes itself, so each
    // flash to be inspected needs its own call.
    auto *poll = new QTimer;
    poll->setInterval(1);
    // Since seen is captured by reference, the Seen must outlive the flash call whose loop runs
    // this timer.
    QObject::connect(poll, &QTimer::timeout, [poll, &seen] {
        QWidget *w = QApplication::activeModalWidget();
        if (!w)
            return;
        poll->stop();
        poll->deleteLater();
        seen.window = w;
        auto *flash = qobject_cast<FrmERR *>(w);
        seen.isFlash = flash != nullptr;
        seen.geometry = w->geometry();
        seen.flags = w->windowFlags();
        seen.owner = w->parentWidget();
        seen.modal = w->isModal();
        if (flash) {
            seen.interval = timer1(*flash)->interval();
            seen.timerActive = timer1(*flash)->isActive();
        }
        // Samples the rendered window at its middle pixel, which is (512, 384) for a 1024×768
        // window.
        seen.centre = w->grab().toImage().pixelColor(w->width() / 2, w->height() / 2);
    });
    poll->start();
}
} // namespace

void TstFrmERR::coversScreenInRedAndClosesItself()
{
    MenuFixture fx(QSize(1024, 768));
    Seen seen;
    inspectNextFlash(seen);
    FrmERR::flash(fx.rec.screen);
    QVERIFY(seen.isFlash);
    QCOMPARE(seen.geometry, QRect(0, 0, 1024, 768));
    QVERIFY(seen.flags & Qt::FramelessWindowHint);
    // The mask drops the other flags and compares only the window type.
    QCOMPARE(seen.flags & Qt::WindowType_Mask, Qt::Tool); // no taskbar entry
    QCOMPARE(seen.owner, nullptr);
    QVERIFY(seen.modal);
    QCOMPARE(seen.interval, 80);
    QVERIFY(seen.timerActive);
    QCOMPARE(seen.centre, QColor(0xFF, 0, 0));
    // Unloaded once it has closed.
    QVERIFY(seen.window.isNull());
    QVERIFY(!QApplication::activeModalWidget());
}

void TstFrmERR::otherTimersKeepFiringDuringTheFlash()
{
    MenuFixture fx;
    QObject board;
    QTimer clock(&board);
    clock.setInterval(5);
    int ticksDuringFlash = 0;
    QObject::connect(&clock, &QTimer::timeout, [&] {
        // Counts a tick only while a FrmERR is the active modal widget, so ticks before or after
        // the flash don't count.
        if (qobject_cast<FrmERR *>(QApplication::activeModalWidget()))
            ++ticksDuringFlash;
    });
    clock.start();
    FrmERR::flash(fx.rec.screen);
    clock.stop();
    QVERIFY(ticksDuringFlash > 0);
}

void TstFrmERR::eachFlashIsAFreshWindow()
{
    MenuFixture fx;
    Seen first, second;
    inspectNextFlash(first);
    FrmERR::flash(fx.rec.screen);
    // Armed only after the first flash has returned, because the first poll has already deleted
    // itself.
    inspectNextFlash(second);
    FrmERR::flash(fx.rec.screen);
    QVERIFY(first.isFlash);
    QVERIFY(second.isFlash);
    QVERIFY(second.timerActive);
    QVERIFY(first.window.isNull());
    QVERIFY(second.window.isNull());
    int left = 0;
    // Any FrmERR left among the top-level widgets would mean a flash was hidden but not deleted.
    for (QWidget *w : QApplication::topLevelWidgets())
        left += qobject_cast<FrmERR *>(w) != nullptr;
    QCOMPARE(left, 0);
}

void TstFrmERR::oneTickOfItsTimerClosesIt()
{
    MenuFixture fx;
    FrmERR window(fx.rec.screen);
    // A zero-delay shot runs endFlash once exec's event loop has started, just as one tick of the
    // timer would.
    QTimer::singleShot(0, &window, [&window] { window.endFlash(); });
    // Expects endFlash to end the dialog with an Accepted result.
    QCOMPARE(window.exec(), int(QDialog::Accepted));
    QVERIFY(!window.isVisible());
    QVERIFY(!timer1(window)->isActive());
}

QTEST_MAIN(TstFrmERR)
#include "tst_frmerr.moc"
