// Measures how long the game takes from a click on a difference to that
// difference's outline reaching the screen. It runs the game's own menu and
// level boards on the real window system (under Xvfb in bench/run-bench.sh)
// and touches none of the game's code: the mouse press and release go in
// through Qt's window-system entry point (as the X event reader hands them
// on), and an event filter on each outline notes when it paints. A zero
// timer queued from inside that paint fires once the frame has been flushed
// to the X server, so the second figure is "on screen".
//
// Prints one line: "clicks=N paint_median_ms=.. paint_max_ms=.. flush_median_ms=.. flush_max_ms=.."

#include "BoardControls.h"
#include "RoundSteps.h"
#include "probegame.h"

#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"
#include "platform/Platform.h"
#include "ui/OutlineShape.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

class PaintWatch : public QObject {
public:
    QElapsedTimer *clock = nullptr;
    qint64 painted = -1;
    qint64 flushed = -1;

protected:
    bool eventFilter(QObject *, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && painted < 0) {
            painted = clock->nsecsElapsed();
            QTimer::singleShot(0, this, [this] { flushed = clock->nsecsElapsed(); });
        }
        return false;
    }
};

double median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProbeGame game;
    if (!game.startMenu(300))
        return 1;
    FrmMain &menu = game.menu();

    QElapsedTimer clock;
    clock.start();
    std::vector<double> toPaint, toFlush;
    for (int number = 1; number <= 5; ++number) {
        LevelBoard board(menu.context(), number, &menu);
        board.coverScreen();
        board.show();
        if (!QTest::qWaitForWindowExposed(&board))
            return 2;
        QTest::qWait(300);
        QWindow *window = board.windowHandle();
        for (int zone : zonesInPlay(board.data())) {
            OutlineShape *outline = zoneOutline(board, zone);
            QPoint centre;
            for (const boards::Zone &z : board.data().zones)
                if (z.number == zone)
                    centre = board.gameLayout().pixels(z.hotSpot).center();
            const QPoint at = picMain(board)->mapTo(&board, picMain(board)->contentOrigin() + centre);
            PaintWatch watch;
            watch.clock = &clock;
            outline->installEventFilter(&watch);
            QTest::qWait(50); // the board idles between clicks
            // A solved board takes no more clicks (board 5 is solved with
            // one zone in play still unfound).
            if (!picMain(board)->isEnabled()) {
                outline->removeEventFilter(&watch);
                break;
            }
            const qint64 t0 = clock.nsecsElapsed();
            QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
            QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
            QElapsedTimer wait;
            wait.start();
            while (watch.flushed < 0 && wait.elapsed() < 2000)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            outline->removeEventFilter(&watch);
            if (watch.flushed < 0) {
                std::fprintf(stderr, "board %d zone %d: outline never painted\n", number, zone);
                return 3;
            }
            toPaint.push_back((watch.painted - t0) / 1e6);
            toFlush.push_back((watch.flushed - t0) / 1e6);
        }
        timerMain(board)->stop();
        board.close();
    }
    std::printf("clicks=%zu paint_median_ms=%.2f paint_max_ms=%.2f flush_median_ms=%.2f flush_max_ms=%.2f\n",
                toPaint.size(), median(toPaint), *std::max_element(toPaint.begin(), toPaint.end()),
                median(toFlush), *std::max_element(toFlush.begin(), toFlush.end()));
    return 0;
}
