// Plays the level boards from board 1 to board 5 through their Next buttons,
// as a player does, on the real window system (under Xvfb in
// bench/run-bench-background.sh), with whatever background the settings
// store holds. The menu opens level 1; every board is solved by mouse clicks
// at the centres of its differences, delivered through Qt's window-system
// entry point; then Next is clicked. Measures, for each board, the time from
// the click that opens it (the menu's level button, then Next) to its first
// frame being flushed to the X server, and the process's peak memory (VmHWM)
// once board 5 has shown. Then board 5 is left through its back arrow and
// the whole chain of boards closes.
//
// Prints one line: "open_ms=a,b,c,d,e hwm_kb=N rss_kb=M"

#include "BoardControls.h"
#include "RoundSteps.h"
#include "probegame.h"

#include "core/shell/Twips.h"
#include "platform/Platform.h"
#include "ui/PictureBox.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmMain.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

long statusKilobytes(const char *key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(qstrlen(key))).trimmed().split(' ').front().toLong();
    return 0;
}

void clickAt(QWidget *top, QPoint at)
{
    QWindow *window = top->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at);
}

// Follows the boards as they open. Each step is a fresh single-shot timer, so
// the steps go on inside the nested modal loops that Next opens.
class Driver : public QObject {
public:
    QElapsedTimer clock;
    qint64 clickedAt = 0;
    int expected = 1;
    qint64 painted = -1;
    std::vector<double> openMs;

    void watch()
    {
        QTimer::singleShot(1, this, [this] { poll(); });
    }

protected:
    bool eventFilter(QObject *o, QEvent *e) override
    {
        if (e->type() == QEvent::Paint && painted < 0) {
            auto *board = qobject_cast<LevelBoard *>(o);
            if (board && board->number() == expected) {
                painted = clock.nsecsElapsed();
                // Runs once the frame has been flushed.
                QTimer::singleShot(0, this, [this, board] { opened(board); });
            }
        }
        return false;
    }

private:
    void poll()
    {
        if (painted < 0)
            watch();
    }

    void opened(LevelBoard *board)
    {
        openMs.push_back((clock.nsecsElapsed() - clickedAt) / 1e6);
        QTimer::singleShot(300, this, [this, board] { play(board); });
    }

    void play(LevelBoard *board)
    {
        if (board->number() == 5) {
            QStringList times;
            for (double ms : openMs)
                times << QString::number(ms, 'f', 1);
            std::printf("open_ms=%s hwm_kb=%ld rss_kb=%ld\n", qPrintable(times.join(QLatin1Char(','))),
                        statusKilobytes("VmHWM:"), statusKilobytes("VmRSS:"));
            std::fflush(stdout);
            // Back to the menu: the chain of boards unwinds.
            clickAt(board, picToolbar(*board)->pos() + imgBack(*board)->geometry().center());
            return;
        }
        timerMain(*board)->stop();
        for (int zone : zonesInPlay(board->data())) {
            if (!picMain(*board)->isEnabled())
                break;
            for (const boards::Zone &z : board->data().zones)
                if (z.number == zone)
                    clickAt(board, picMain(*board)->pos() + picMain(*board)->contentOrigin()
                                       + board->gameLayout().pixels(z.hotSpot).center());
            QTest::qWait(20);
        }
        QTest::qWait(100); // the completion check shows the message box
        if (!picMsg(*board)->isVisible() || !imgNext(*board)) {
            std::fprintf(stderr, "board %d was not solved\n", board->number());
            std::_Exit(3);
        }
        expected = board->number() + 1;
        painted = -1;
        watch();
        clickedAt = clock.nsecsElapsed();
        // Opens the next board; returns only when the chain has ended.
        clickAt(board, picMsg(*board)->pos() + imgNext(*board)->geometry().center());
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    ProbeGame game;
    if (!game.startMenu(500))
        return 1;
    FrmMain &menu = game.menu();

    Driver driver;
    app.installEventFilter(&driver);
    driver.clock.start();
    QTimer::singleShot(20000, [] {
        std::fprintf(stderr, "board 5 never showed\n");
        std::_Exit(2);
    });
    auto *level1 = menu.findChild<ClickArea *>(QStringLiteral("ImgLevel1"));
    if (!level1)
        return 4;
    driver.watch();
    driver.clickedAt = driver.clock.nsecsElapsed();
    clickAt(&menu, level1->mapTo(&menu, level1->rect().center()));
    // Returns once board 5 has been left and every board has closed.
    return driver.openMs.size() == 5 && !QApplication::activeModalWidget() ? 0 : 5;
}
