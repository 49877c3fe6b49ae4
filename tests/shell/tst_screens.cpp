// The windows on screens of every size: the built-in pictures cover wide
// screens, a window that fits is drawn at its natural size, one that does not
// shrinks only as far as it must and still takes its clicks where its
// controls are drawn, and the locks cover their level pictures at every
// factor.

#include "BoardClicks.h"
#include "BoardControls.h"
#include "MenuFixture.h"
#include "WindowControls.h"

#include "core/shell/Twips.h"
#include "ui/ClickArea.h"
#include "ui/FrmERR.h"
#include "ui/GameContext.h"
#include "ui/PictureBox.h"
#include "ui/TwipsControl.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QLabel>
#include <QtTest>

#include <cmath>
#include <memory>

namespace {

const QColor kToolbarGrey(0xC0, 0xC0, 0xC0);

// Every sample point lies on the background texture, not on a flat colour.
QString flatBand(const QImage &shown, const QImage &tile, const QString &window)
{
    const int w = shown.width(), h = shown.height();
    const QPoint samples[] = {{w - 1, h - 1},  {w - 1, 120},
                              {w - 37, h / 2}, {w / 2 + 1000 < w ? w / 2 + 1000 : w - 5, h - 2},
                              {3, h - 1},      {2001, h - 30}};
    for (const QPoint &p : samples) {
        const QColor want = tile.pixelColor(p.x() % tile.width(), p.y() % tile.height());
        if (shown.pixelColor(p) != want)
            return QStringLiteral("%1: %2,%3 is %4, the texture's %5")
                .arg(window)
                .arg(p.x())
                .arg(p.y())
                .arg(shown.pixelColor(p).name(), want.name());
    }
    return {};
}

bool warm(QColor c) { return c.red() > c.blue() + 60; }

// Where every named control of a window lies and the size of its font, by
// the control's place among the window's children: what a window laid out
// again must share with one built for the same screen.
QMap<QString, QString> layoutOf(QWidget *window)
{
    QMap<QString, QString> shown;
    const QList<QWidget *> controls = window->findChildren<QWidget *>();
    for (QWidget *w : controls) {
        if (w->objectName().isEmpty() || w->window() != window)
            continue;
        QString path = w->objectName();
        for (QWidget *p = w->parentWidget(); p && p != window; p = p->parentWidget())
            path = p->objectName() + QLatin1Char('/') + path;
        const QRect r = w->geometry();
        shown[path] = QStringLiteral("%1,%2 %3x%4 %5pt")
                          .arg(r.x())
                          .arg(r.y())
                          .arg(r.width())
                          .arg(r.height())
                          .arg(w->font().pointSizeF());
    }
    shown[QStringLiteral("(window)")] = QStringLiteral("%1pt").arg(window->font().pointSizeF());
    return shown;
}

// The differences between two layouts of a window, one a line.
QString layoutDifferences(const QMap<QString, QString> &got, const QMap<QString, QString> &want)
{
    QStringList lines;
    for (auto it = want.cbegin(); it != want.cend(); ++it)
        if (got.value(it.key()) != it.value())
            lines << QStringLiteral("%1: %2, not %3").arg(it.key(), got.value(it.key()), it.value());
    if (got.size() != want.size())
        lines << QStringLiteral("%1 controls, not %2").arg(got.size()).arg(want.size());
    return lines.join(QLatin1Char('\n'));
}

} // namespace

class TstScreens : public QObject {
    Q_OBJECT
private slots:
    void wideScreens_data();
    void wideScreens();
    void windowsThatFitAreNotShrunk_data();
    void windowsThatFitAreNotShrunk();
    void shrunkMenuTakesClicksWhereItsButtonsAre();
    void locksCoverTheirLevels_data();
    void locksCoverTheirLevels();
    void openWindowsFollowTheScreen();
};

void TstScreens::wideScreens_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("2560 x 1440") << QSize(2560, 1440);
    QTest::newRow("3840 x 2160") << QSize(3840, 2160);
}

// The time and the count stand at the screen's right edge, on the toolbar's
// own picture; the texture goes on to every edge of every window.
void TstScreens::wideScreens()
{
    QFETCH(QSize, screen);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    const QImage tile = menu.context().backgroundTile().toImage();
    QVERIFY(!tile.isNull());
    QString band = flatBand(menu.grab().toImage(), tile, QStringLiteral("menu"));
    QVERIFY2(band.isEmpty(), qPrintable(band));

    {
        FrmStartSpeed start(menu.context(), &menu);
        QVERIFY(start.load());
        start.setGeometry(QRect(QPoint(0, 0), screen));
        band = flatBand(start.grab().toImage(), tile, QStringLiteral("speed start screen"));
        QVERIFY2(band.isEmpty(), qPrintable(band));
    }

    for (boards::Mode mode : {boards::Mode::Level, boards::Mode::Speed}) {
        std::unique_ptr<Board> board;
        if (mode == boards::Mode::Level)
            board = std::make_unique<LevelBoard>(menu.context(), 1, &menu);
        else
            board = std::make_unique<SpeedBoard>(menu.context(), 1, &menu);
        timerMain(*board)->stop();
        timerCheckComplete(*board)->stop();
        board->setGeometry(QRect(QPoint(0, 0), screen));
        const QString name = board->objectName();
        band = flatBand(board->grab().toImage(), tile, name);
        QVERIFY2(band.isEmpty(), qPrintable(band));

        // The toolbar without its labels: what shows behind them.
        PictureBox *toolbar = picToolbar(*board);
        QCOMPARE(toolbar->width(), screen.width());
        const QList<QLabel *> labels = {lblTimer2(*board), lblBaghi(*board), lblCaptinTime(*board),
                                        lblCaptionPoints(*board)};
        for (QLabel *l : labels)
            l->hide();
        const QImage bar = toolbar->grab().toImage();
        for (QLabel *l : labels) {
            QVERIFY2(l->geometry().left() > 2000, qPrintable(l->objectName()));
            const QRect r = l->geometry() & bar.rect();
            QVERIFY(!r.isEmpty());
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    if (bar.pixelColor(x, y) == kToolbarGrey)
                        QFAIL(qPrintable(QStringLiteral("%1: grey behind %2 at %3,%4")
                                             .arg(name, l->objectName())
                                             .arg(x)
                                             .arg(y)));
        }
        board->close();
    }
}

void TstScreens::windowsThatFitAreNotShrunk_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<double>("menuScale");
    // The boards shrink at the first two (to 0.79 and 0.86).
    QTest::newRow("800 x 600: only the menu shrinks, to 0.94") << QSize(800, 600) << 0.94;
    QTest::newRow("1024 x 600") << QSize(1024, 600) << 1.0;
    QTest::newRow("1280 x 800") << QSize(1280, 800) << 1.0;
}

// The settings dialog and the speed start screen fit every one of these
// screens: drawn at their natural size, whatever the boards' factor. The
// menu shrinks on a screen narrower than its artwork, and no further than it
// must: a hundredth more would not fit.
void TstScreens::windowsThatFitAreNotShrunk()
{
    QFETCH(QSize, screen);
    QFETCH(double, menuScale);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    QCOMPARE(menu.gameLayout().factor(), menuScale);
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    QCOMPARE(picMain->size(), QSize(std::lround(850 * menuScale), std::lround(300 * menuScale)));
    QVERIFY(QRect(QPoint(0, 0), screen).contains(picMain->geometry()));
    QVERIFY(menuScale == 1.0 || std::lround(850 * (menuScale + 0.01)) > screen.width());

    {
        FrmSetting dialog(menu.context(), &menu);
        QCOMPARE(dialog.size(), QSize(313, 196));
        auto *ok = dialog.findChild<ClickArea *>(QStringLiteral("ImgOK"));
        QVERIFY(ok);
        QCOMPARE(ok->geometry(), QRect(236, 160, 68, 28));
        QCOMPARE(dialog.font().pointSizeF(), 8.25);
    }
    {
        FrmStartSpeed start(menu.context(), &menu);
        QVERIFY(start.load());
        QCOMPARE(::picMain(start)->size(), QSize(480, 300));
        auto *go = start.findChild<ClickArea *>(QStringLiteral("ImgSTART"));
        QVERIFY(go);
        QCOMPARE(go->geometry(), QRect(313, 85, 151, 43));
        start.findChild<ClickArea *>(QStringLiteral("ImgSendToSite"))->click();
        QCOMPARE(::picUser(start)->pos(), QPoint(8, 212));
    }
    // A board opened afterwards is at the boards' factor still.
    LevelBoard board(menu.context(), 1, &menu);
    timerMain(board)->stop();
    QCOMPARE(::picMain(board)->size(),
             Layout::forBoards(screen).shownSize(QSize(boards::kPictureWidth, boards::kPictureHeight))
                 + QSize(2, 2));
    // A click at a pixel of the picture lands where that pixel is drawn.
    for (int n : zonesInPlay(board.data()))
        for (const boards::Zone &z : board.data().zones)
            if (z.number == n)
                clickPicture(board, twips::naturalPixels(z.hotSpot).center());
    QCOMPARE(lblBaghi(board)->text(), QStringLiteral("0"));
    board.close();
    // And the menu placed again after it (its locks) keeps its own.
    menu.activate();
    QCOMPARE(fx.control(QStringLiteral("ImgLevel1"))->geometry(),
             QRect(std::lround(14 * menuScale), std::lround(1300 / 15.0 * menuScale),
                   std::lround(152 * menuScale), std::lround(160 * menuScale)));
}

// Every button of the menu drawn at 0.94: a click on its drawn centre
// reaches the control laid over it (a closed level's lock stands for it).
void TstScreens::shrunkMenuTakesClicksWhereItsButtonsAre()
{
    const QSize screen(800, 600);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    QCOMPARE(menu.gameLayout().factor(), 0.94);
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    const double sx = picMain->width() / 850.0, sy = picMain->height() / 300.0;
    const struct {
        const char *drawn;
        QRect twips;
        const char *takes;
    } buttons[] = {
        {"level 1", {210, 1300, 2280, 2400}, "ImgLevel1"},
        {"level 2", {2710, 1300, 2280, 2400}, "ImgLock2"},
        {"level 3", {5199, 1300, 2280, 2400}, "ImgLock3"},
        {"level 4", {7720, 1300, 2280, 2400}, "ImgLock4"},
        {"level 5", {10230, 1300, 2280, 2400}, "ImgLock5"},
        {"settings", {11250, 4080, 1480, 420}, "ImgConfig"},
        {"speed mode", {9950, 4080, 1200, 420}, "ImgRunSpeedMode"},
        {"title", {120, 315, 1900, 420}, "ImagOpenWeb2"},
        {"web address", {0, 4150, 2200, 300}, "ImgOpenWeb"},
        {"close", {12240, 350, 375, 375}, "imgEnd"},
        {"information", {11720, 345, 375, 375}, "ImgAbout"},
    };
    for (const auto &b : buttons) {
        const QPointF centre = QRectF(b.twips).center() / twips::kPerPixel;
        const QPoint at(int(centre.x() * sx), int(centre.y() * sy));
        QWidget *hit = picMain->controlAt(at);
        QVERIFY2(hit, b.drawn);
        QCOMPARE(hit->objectName(), QString::fromLatin1(b.takes));
    }
    // A real click on level 3's drawn picture is refused as level 3.
    fx.clickPicMain(QPoint(int((5199 + 1140) / 15.0 * sx), int((1300 + 1200) / 15.0 * sy)));
    QCOMPARE(fx.rec.messages.size(), 1);
}

void TstScreens::locksCoverTheirLevels_data()
{
    QTest::addColumn<double>("factor");
    // Every factor the menu can be drawn at on a screen of 480 pixels or
    // wider, and the smallest the layout allows.
    for (int hundredths = 56; hundredths <= 100; ++hundredths)
        QTest::addRow("%.2f", hundredths / 100.0) << hundredths / 100.0;
    QTest::addRow("0.10") << 0.10;
}

// With every level closed, no pixel of a level picture's gold frame shows
// beside or below its lock.
void TstScreens::locksCoverTheirLevels()
{
    QFETCH(double, factor);
    // A screen just wide enough for the artwork at this factor.
    const QSize screen(int(std::floor(850 * factor + 1e-9)) + 1, 1000);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    QCOMPARE(menu.gameLayout().factor(), factor);
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    const QImage shown = picMain->grab().toImage();
    for (int n = 2; n <= 5; ++n) {
        QWidget *lock = fx.control(QStringLiteral("ImgLock%1").arg(n));
        QVERIFY(lock->isVisible());
        const QRect r = lock->geometry();
        for (int y = r.top() - 1; y <= r.bottom() + 1; ++y) {
            for (int x = r.left() - 1; x <= r.right() + 1; ++x) {
                if (r.contains(x, y) || !shown.rect().contains(x, y))
                    continue;
                if (warm(shown.pixelColor(x, y)))
                    QFAIL(qPrintable(QStringLiteral("lock %1 at %2: frame showing at %3,%4 (%5)")
                                         .arg(n)
                                         .arg(factor)
                                         .arg(x)
                                         .arg(y)
                                         .arg(shown.pixelColor(x, y).name())));
            }
        }
    }
}

// The screen changes while a board is open over the menu, with the speed
// start screen and the settings dialog open too: every window covers the
// new screen and lies exactly as a window built for it would, the factor
// recomputed where the layout no longer fits or fits again; the board's
// clock, count and found difference are the round's still, and a difference
// is found where it is drawn at the new factor.
void TstScreens::openWindowsFollowTheScreen()
{
    MenuFixture fx(QSize(1280, 800));
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    FrmStartSpeed start(menu.context(), &menu);
    QVERIFY(start.load());
    start.coverScreen();
    FrmSetting settings(menu.context(), &menu);
    LevelBoard board(menu.context(), 1, &menu);
    timerMain(board)->stop();
    timerCheckComplete(board)->stop();
    board.coverScreen();
    FrmERR flash(fx.rec.screen);

    // Zone 1 found, three seconds gone.
    const boards::Zone &zone1 = board.data().zones.front();
    QCOMPARE(zone1.number, 1);
    auto findAt = [&board](const boards::Zone &z) {
        PictureBox *pic = ::picMain(board);
        pic->clickAt(pic->contentOrigin() + board.gameLayout().pixels(z.hotSpot).center());
    };
    findAt(zone1);
    for (int i = 0; i < 3; ++i)
        board.round().tick();
    const QString count = lblBaghi(board)->text();
    const QString time = lblTimer2(board)->text();
    const int seconds = board.round().secondsLeft();
    QCOMPARE(count, QString::number(board.data().count - 1));

    const struct {
        QSize screen;
        double boards, menu;
    } steps[] = {{QSize(1024, 768), 1.0, 1.0}, {QSize(800, 600), 0.79, 0.94}, {QSize(1280, 800), 1.0, 1.0}};
    for (const auto &step : steps) {
        const QString at = QStringLiteral("%1x%2").arg(step.screen.width()).arg(step.screen.height());
        fx.rec.screen.resize(step.screen);
        const QRect whole(QPoint(0, 0), step.screen);
        for (QWidget *w : std::initializer_list<QWidget *>{&menu, &start, &board, &flash})
            QVERIFY2(w->geometry() == whole, qPrintable(at + QLatin1Char(' ') + w->objectName()));
        QCOMPARE(board.gameLayout().factor(), step.boards);
        QCOMPARE(menu.gameLayout().factor(), step.menu);

        // Each window as a fresh one built for this screen lies.
        {
            FrmMain fresh;
            QVERIFY(fresh.start());
            const QString diff = layoutDifferences(layoutOf(&menu), layoutOf(&fresh));
            QVERIFY2(diff.isEmpty(), qPrintable(at + QStringLiteral(" menu\n") + diff));
        }
        {
            FrmStartSpeed fresh(menu.context(), &menu);
            QVERIFY(fresh.load());
            fresh.coverScreen();
            const QString diff = layoutDifferences(layoutOf(&start), layoutOf(&fresh));
            QVERIFY2(diff.isEmpty(), qPrintable(at + QStringLiteral(" speed start screen\n") + diff));
        }
        {
            FrmSetting fresh(menu.context(), &menu);
            QCOMPARE(settings.size(), fresh.size());
            const QString diff = layoutDifferences(layoutOf(&settings), layoutOf(&fresh));
            QVERIFY2(diff.isEmpty(), qPrintable(at + QStringLiteral(" settings\n") + diff));
        }
        {
            LevelBoard fresh(menu.context(), 1, &menu);
            timerMain(fresh)->stop();
            fresh.coverScreen();
            const QString diff = layoutDifferences(layoutOf(&board), layoutOf(&fresh));
            QVERIFY2(diff.isEmpty(), qPrintable(at + QStringLiteral(" board\n") + diff));
            fresh.close();
        }
        // The whole picture on the screen, clear of the toolbar.
        QVERIFY(whole.contains(::picMain(board)->geometry()));
        QVERIFY(::picMain(board)->y() >= picToolbar(board)->height());
        QCOMPARE(picToolbar(board)->width(), step.screen.width());

        // The round goes on as it was.
        QCOMPARE(lblBaghi(board)->text(), count);
        QCOMPARE(lblTimer2(board)->text(), time);
        QCOMPARE(board.round().secondsLeft(), seconds);
        QVERIFY(zoneOutline(board, 1)->isVisibleTo(::picMain(board)));
        QCOMPARE(zoneOutline(board, 1)->twipsRect(), zone1.outline.translated(15, 15));
    }

    // A click where a difference is drawn after all that still finds it.
    findAt(board.data().zones.at(1));
    QCOMPARE(lblBaghi(board)->text(), QString::number(board.data().count - 2));
    board.close();
}

QTEST_MAIN(TstScreens)
#include "tst_screens.moc"
