// The main menu: its controls, start-up, activation, level gate, buttons and
// pointer, driven in a temporary program folder with recorded services.

#include "ExpectedTexts.h"
#include "MenuFixture.h"
#include "WindowControls.h"

#include "core/shell/ClockFormat.h"
#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "ui/GameContext.h"
#include "ui/PictureBox.h"
#include "ui/TwipsControl.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"

#include <QApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLocale>
#include <QMouseEvent>
#include <QTest>
#include <QTime>
#include <QTimer>
#include <QWindow>

namespace {

// Reads the "l" field of a progress file through storedField and returns it as text, so the tests
// compare it with strings such as "0" rather than with numbers.
QString storedLevel(const QString &path) { return storedField(path, QStringLiteral("l")); }

// Returns the numbers of the lock images 2 to 5 that are marked shown, as strings in ascending
// order. Level 1 has no lock, so a full set is "2","3","4","5" and a fully unlocked menu gives an
// empty list.
QStringList shownLocks(MenuFixture &fx)
{
    QStringList shown;
    for (int n = 2; n <= 5; ++n) {
        QWidget *lock = fx.control(QStringLiteral("ImgLock%1").arg(n));
        // isVisibleTo(parent) checks only the lock's own hidden flag, so the answer is the same
        // before and after the menu itself is shown. A control that cannot be found is skipped
        // rather than failing the test.
        if (lock && lock->isVisibleTo(lock->parentWidget()))
            shown << QString::number(n);
    }
    return shown;
}

void moveMouse(QWidget *w, QPoint p)
{
    // The event goes straight to the widget through sendEvent, so it is handled before the call
    // returns and no real pointer is needed. The global position is derived with mapToGlobal so
    // that both positions name the same spot.
    QMouseEvent e(QEvent::MouseMove, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::NoButton, Qt::NoButton,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void pressMouse(QWidget *w, QPoint p)
{
    QMouseEvent e(QEvent::MouseButtonPress, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
    // The release reports LeftButton as the button that changed and NoButton as the state, because
    // no button is held once it is released.
    QMouseEvent r(QEvent::MouseButtonRelease, QPointF(p), QPointF(w->mapToGlobal(p)), Qt::LeftButton,
                  Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &r);
}

bool showsHand(QWidget *w)
{
    // Holds only when the widget has a cursor of its own (WA_SetCursor) and that cursor is the
    // pointing hand. A widget that merely inherits a cursor counts as showing no hand.
    return w->testAttribute(Qt::WA_SetCursor) && w->cursor().shape() == Qt::PointingHandCursor;
}

} // namespace

// Each private slot is one QtTest case. A slot ending in _data fills the rows for the slot of the
// same name without the suffix, which then runs once per row.
class TstFrmMain : public QObject {
    Q_OBJECT

private slots:
    void controlsInStoredOrderAtTheirPlaces();
    void windowAndShownTexts();
    void builtInBackgroundBeforeItIsBuilt_data();
    void builtInBackgroundBeforeItIsBuilt();
    void centredOnScreen_data();
    void centredOnScreen();
    void playerBackground_data();
    void playerBackground();
    void firstStartCreatesFileAndOpensLinkPageOnce();
    void linkPageOpensAgainWhenTheAnswerIsNotKept();
    void stampMismatchEndsBeforeShowing();
    void completedLabelShowsAtFiveAndOnlyHideStatusHidesIt();
    void locksBeforeFirstPlaced();
    void lockLevels_data();
    void lockLevels();
    void levelGate_data();
    void levelGate();
    void uncoveredStripOfLockedLevelRefuses();
    void activationRunsAfterEachWindowTheMenuOpened();
    void aboutTogglesAtTop100();
    void doubleClickIsOneClick();
    void exitWritesNothing();
    void linkAreasOpenLinkPage();
    void clockTicks();
    void soundsPlayResources();
    void handPointer_data();
    void handPointer();
    void noHandOverPicMainElsewhere();
};

// Checks each control's parent, stored twips rectangle and pixel geometry against one table. It
// then checks the stacking inside PicMain and which controls start hidden. Because both
// twipsRectOf and geometry are compared, the twips record and the placed widget must agree after
// construction.
void TstFrmMain::controlsInStoredOrderAtTheirPlaces()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    QVERIFY(picMain);

    struct Row {
        const char *name;
        // Selects PicMain as the expected parent when true, and the menu window itself when false.
        bool inPicMain;
        QRect twips;
    };
    // clang-format off
    const Row rows[] = {
        {"PicBG", false, {10080, 4680, 375, 375}},
        {"PicToolbar", false, {9600, 4680, 375, 375}},
        {"PicMain", false, {0, -50000, 12750, 4500}},
        {"ImgLock5", true, {10245, -2160, 2250, 2385}},
        {"ImgLock4", true, {7740, -2160, 2250, 2385}},
        {"ImgLock3", true, {5220, -2280, 2250, 2385}},
        {"ImgLock2", true, {2730, -2295, 2250, 2385}},
        {"ImgConfig", true, {11250, 4080, 1480, 420}},
        {"ImgRunSpeedMode", true, {9950, 4080, 1200, 420}},
        {"ImagOpenWeb2", true, {120, 315, 1900, 420}},
        {"imgEnd", true, {12240, 350, 375, 375}},
        {"ImgAbout", true, {11720, 345, 375, 375}},
        {"ImgOpenWeb", true, {0, 4150, 2200, 300}},
        {"ImgLevel5", true, {10230, 1300, 2280, 2400}},
        {"ImgLevel4", true, {7720, 1300, 2280, 2400}},
        {"ImgLevel3", true, {5199, 1300, 2280, 2400}},
        {"ImgLevel2", true, {2710, 1300, 2280, 2400}},
        {"ImgLevel1", true, {210, 1300, 2280, 2400}},
        {"lblVer", false, {9120, 4560, 225, 495}},
        {"lblTime", false, {0, 4560, 3255, 255}},
    };
    // clang-format on
    for (const Row &row : rows) {
        const QString name = QString::fromLatin1(row.name);
        QWidget *w = fx.control(name);
        QVERIFY2(w, row.name);
        // picMain is a PictureBox* and &menu a FrmMain*, so the cast gives both arms of the
        // conditional the same QWidget* type for the pointer comparison.
        QCOMPARE(w->parentWidget(), row.inPicMain ? static_cast<QWidget *>(picMain) : &menu);
        QCOMPARE(twipsRectOf(w), row.twips);
        QCOMPARE(w->geometry(), twips::toPixels(row.twips));
    }
    // Only the top-left corners of ImgAbout2 and lblStatus are pinned down here. The About strip's
    // top is moved to 100 later, when it is toggled.
    QCOMPARE(twipsRectOf(fx.control(QStringLiteral("ImgAbout2"))).topLeft(), QPoint(6800, -615));
    QCOMPARE(twipsRectOf(fx.control(QStringLiteral("lblStatus"))).topLeft(), QPoint(11220, 3760));

    // The first stored lies in front and takes the click.
    QStringList order;
    // ImgAbout2 heads the list, so the About strip covers everything below it. Each lock comes
    // before the level image it overlaps, which is why a shown lock, not the level, receives a
    // click at the level's centre in levelGate.
    for (const auto &w : picMain->storedOrder())
        order << w->objectName();
    QCOMPARE(order,
             QStringList({"ImgAbout2", "ImgLock5", "ImgLock4", "ImgLock3", "ImgLock2", "ImgConfig",
                          "ImgRunSpeedMode", "ImagOpenWeb2", "lblStatus", "imgEnd", "ImgAbout", "ImgOpenWeb",
                          "ImgLevel5", "ImgLevel4", "ImgLevel3", "ImgLevel2", "ImgLevel1"}));
    // A window-level control stored earlier lies in front of a later one.
    const QObjectList children = menu.children();
    // Qt paints later children on top. PicMain having a higher child index than lblTime puts it in
    // front, matching its earlier place among the window-level controls.
    QVERIFY(children.indexOf(fx.control(QStringLiteral("PicMain")))
            > children.indexOf(fx.control(QStringLiteral("lblTime"))));

    // These five start hidden; lblTime is the only one of the window-level labels that is shown
    // from construction.
    for (const char *hidden : {"PicBG", "PicToolbar", "ImgAbout2", "lblStatus", "lblVer"})
        QVERIFY2(fx.control(QString::fromLatin1(hidden))->isHidden(), hidden);
    QVERIFY(!fx.control(QStringLiteral("lblTime"))->isHidden());
    // menuVersion and the lblVer text both read "5", even though lblVer itself stays hidden.
    QCOMPARE(menuVersion(menu), QStringLiteral("5"));
    QCOMPARE(fx.control<QLabel>(QStringLiteral("lblVer"))->text(), QStringLiteral("5"));
    // Timer1 is already running every 100 ms straight after newMenu, before start. clockTicks
    // relies on this to see lblTime refreshed without any direct call.
    auto *timer = menu.findChild<QTimer *>(QStringLiteral("Timer1"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 100);
    QVERIFY(timer->isActive());
}

// One common screen, and one wider than PicBG's 2000 pixels, to prove that the tile repeats past
// that width.
void TstFrmMain::builtInBackgroundBeforeItIsBuilt_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("1024 x 768") << QSize(1024, 768);
    QTest::newRow("wider than the background") << QSize(2100, 700);
}

// The menu's first frames lay the background tile themselves; once PicBG is
// built (another window asks for it) the window shows that picture: both
// must look the same. The window icon follows the first frame.
void TstFrmMain::builtInBackgroundBeforeItIsBuilt()
{
    QFETCH(QSize, screen);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    // start() returns true when the menu has been shown. The first grab is taken before picBG() is
    // ever requested, so it shows the background the menu lays itself.
    QVERIFY(menu.start());
    const QImage laid = menu.grab().toImage();
    // Requesting picBG builds it. The equal cacheKey then shows that the window picture is that
    // same pixmap.
    const QPixmap picBG = menu.picBG();
    QVERIFY(!picBG.isNull());
    QCOMPARE(menu.windowPicture().cacheKey(), picBG.cacheKey());
    const QImage built = menu.grab().toImage();
    // The grab matches the screen size because the menu is shown maximized over the whole screen.
    QCOMPARE(laid.size(), screen);
    QVERIFY(laid == built);
    // Beyond PicBG's 2000 pixels the texture goes on: no flat grey band.
    const QImage tile = menu.context().backgroundTile().toImage();
    // Each column is mapped into the tile with x % tile.width(). On the 2100-pixel screen, pixel
    // 2099 must match tile column 2099 % width, which is only true if the texture keeps repeating
    // beyond PicBG.
    for (int x : {screen.width() - 1, screen.width() - 20})
        QCOMPARE(laid.pixelColor(x, 2), tile.pixelColor(x % tile.width(), 2));
    // QTRY_VERIFY polls because the icon is set after the first frame has been drawn, not during
    // start.
    QTRY_VERIFY(!menu.windowIcon().availableSizes().isEmpty());
}

void TstFrmMain::windowAndShownTexts()
{
    MenuFixture fx(QSize(1024, 768));
    FrmMain &menu = fx.newMenu();
    QCOMPARE(menu.windowTitle(), QStringLiteral("Morvane Quillet"));
    // The window is frameless, yet its type stays a plain Window rather than a tool or dialog, so
    // it keeps a taskbar entry.
    QVERIFY(menu.windowFlags() & Qt::FramelessWindowHint);
    QCOMPARE(menu.windowFlags() & Qt::WindowType_Mask, Qt::Window); // shown in the taskbar
    QVERIFY(menu.font().families().contains(QStringLiteral("Tahoma")));
    QCOMPARE(menu.font().pointSizeF(), 8.25);

    // clang-format off
    const struct { const char *name; QString tip; } tips[] = {
        {"imgEnd", QStringLiteral("خروج")},
        {"ImgAbout", QStringLiteral("درباره برنامه")},
        {"ImgOpenWeb", game::webAddressText()},
        {"ImgLevel1", QStringLiteral(" Level 1 ")},
        {"ImgLevel2", QStringLiteral(" Level 2 ")},
        {"ImgLevel3", QStringLiteral(" Level 3 ")},
        {"ImgLevel4", QStringLiteral(" Level 4 ")},
        {"ImgLevel5", QStringLiteral(" Level 5 ")},
    };
    // clang-format on
    for (const auto &t : tips)
        QCOMPARE(fx.control(QString::fromLatin1(t.name))->toolTip(), t.tip);

    // The status label already holds its text and colour from construction, although it stays
    // hidden until level 5 is reached.
    auto *status = fx.control<QLabel>(QStringLiteral("lblStatus"));
    QCOMPARE(status->text(), QStringLiteral("100% Completed!"));
    QCOMPARE(status->palette().color(QPalette::WindowText), QColor(0xFF, 0xC0, 0x80));
    QVERIFY(status->alignment() & Qt::AlignRight);
    auto *time = fx.control<QLabel>(QStringLiteral("lblTime"));
    QCOMPARE(time->text(), QStringLiteral("time"));
    QCOMPARE(time->palette().color(QPalette::WindowText), QColor(Qt::white));
    QVERIFY(time->alignment() & Qt::AlignRight);

    // Shown over the whole screen, grey where no picture reaches.
    QVERIFY(menu.start());
    QVERIFY(menu.isVisible());
    QVERIFY(menu.windowState() & Qt::WindowMaximized);
    QCOMPARE(menu.geometry(), QRect(0, 0, 1024, 768));
    // With no window picture, every pixel shows the grey base colour (0x80 in each channel).
    menu.setWindowPicture(QPixmap());
    const QImage shot = menu.grab().toImage();
    QCOMPARE(shot.pixelColor(2, 2), QColor(0x80, 0x80, 0x80));
    // A 10x10 blue picture: pixel (2,2) lies inside it and (12,2) lies beyond its right edge. The
    // grey at (12,2) shows that the picture is drawn once at the top-left, not tiled or stretched.
    QPixmap small(10, 10);
    small.fill(Qt::blue);
    menu.setWindowPicture(small);
    const QImage withPicture = menu.grab().toImage();
    QCOMPARE(withPicture.pixelColor(2, 2), QColor(Qt::blue));
    QCOMPARE(withPicture.pixelColor(12, 2), QColor(0x80, 0x80, 0x80));
}

// The columns are the expected twips top-left of PicMain and of lblTime, the layout factor, and
// PicMain's twips size after load.
void TstFrmMain::centredOnScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("picMain");
    QTest::addColumn<QPoint>("lblTime");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSize>("picMainSize");
    // PicMain keeps its stored 12750 x 4500 twips in every row except the shrunk odd one.
    const QSize natural(12750, 4500);
    // clang-format off
    QTest::newRow("1024x768") << QSize(1024, 768) << QPoint(1305, 3510) << QPoint(11960, 11220) << 1.0 << natural;
    QTest::newRow("1280x800") << QSize(1280, 800) << QPoint(3225, 3750) << QPoint(15800, 11700) << 1.0 << natural;
    // An odd difference loses its half twip: 15375 - 12750 = 2625.
    QTest::newRow("odd difference") << QSize(1025, 769) << QPoint(1312, 3517) << QPoint(11975, 11235) << 1.0 << natural;
    // At 600 px, (9000 - 4500) / 2 = 2250 with the factor still 1.0. In the 800 row, (12766 -
    // 12750) / 2 gives the 8 twips left margin.
    QTest::newRow("1024x600: fits, not shrunk") << QSize(1024, 600) << QPoint(1305, 2250) << QPoint(11960, 8700) << 1.0 << natural;
    // Narrower than the artwork: the menu shrinks just enough to fit, and
    // its twips are the screen's at that factor (800 px are 12766 twips).
    QTest::newRow("800x600") << QSize(800, 600) << QPoint(8, 2537) << QPoint(9366, 9274) << 0.94 << natural;
    // 672 x 237 pixels at 0.79: 12759 x 4500 twips.
    QTest::newRow("narrower, odd") << QSize(675, 290) << QPoint(28, 503) << QPoint(9416, 5206) << 0.79 << QSize(12759, 4500);
    // clang-format on
}

void TstFrmMain::centredOnScreen()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, picMain);
    QFETCH(QPoint, lblTime);
    QFETCH(double, scale);
    QFETCH(QSize, picMainSize);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    // load() lays the menu out without showing it, which is enough to fix the layout factor and
    // the positions.
    QVERIFY(menu.load());
    QCOMPARE(menu.gameLayout().factor(), scale);
    const Layout &layout = menu.gameLayout();
    QWidget *box = fx.control(QStringLiteral("PicMain"));
    QCOMPARE(twipsRectOf(box), QRect(picMain, picMainSize));
    // layout.pixels converts twips at the layout's factor, so a shrunk menu's widgets sit where
    // its twips say at that scale.
    QCOMPARE(box->geometry(), layout.pixels(QRect(picMain, picMainSize)));
    // Even when shrunk, PicMain must lie wholly inside the screen.
    QVERIFY(QRect(QPoint(0, 0), screen).contains(box->geometry()));
    QCOMPARE(twipsRectOf(fx.control(QStringLiteral("lblTime"))).topLeft(), lblTime);
    QCOMPARE(fx.control(QStringLiteral("lblTime"))->pos(), layout.pixels(lblTime));
}

void TstFrmMain::playerBackground_data()
{
    QTest::addColumn<QString>("setting"); // "picture", "missing", "not a picture" or empty
    // Tells whether the player's picture replaces PicBG as the window picture. Every other case
    // falls back to PicBG.
    QTest::addColumn<bool>("own");
    QTest::newRow("no setting") << QString() << false;
    QTest::newRow("picture") << "picture" << true;
    QTest::newRow("missing file") << "missing" << false;
    QTest::newRow("not a picture") << "not a picture" << false;
}

void TstFrmMain::playerBackground()
{
    QFETCH(QString, setting);
    QFETCH(bool, own);
    MenuFixture fx;
    const QString picture = fx.dir.filePath(QStringLiteral("own.png"));
    // A 37x23 green PNG is the valid picture. Its odd size and colour make it easy to tell apart
    // from PicBG.
    QImage image(37, 23, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    QVERIFY(image.save(picture));
    // A .jpg name holding plain text, so the extension alone cannot make it load as a picture.
    const QString text = fx.dir.filePath(QStringLiteral("notes.jpg"));
    QVERIFY(writeBytes(text, "not a picture at all"));
    // With no setting row, the "BG" key is left unset altogether.
    if (setting == QLatin1String("picture"))
        fx.rec.settings[QStringLiteral("BG")] = picture;
    else if (setting == QLatin1String("missing"))
        fx.rec.settings[QStringLiteral("BG")] = fx.dir.filePath(QStringLiteral("gone.png"));
    else if (setting == QLatin1String("not a picture"))
        fx.rec.settings[QStringLiteral("BG")] = text;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    if (own) {
        QCOMPARE(menu.windowPicture().size(), QSize(37, 23));
        QCOMPARE(menu.windowPicture().toImage().pixelColor(5, 5), QColor(10, 200, 30));
    } else {
        // Every failed setting (unset, missing file, undecodable file) yields an image equal to
        // PicBG.
        QCOMPARE(menu.windowPicture().toImage(), menu.picBG().toImage());
    }
}

void TstFrmMain::firstStartCreatesFileAndOpensLinkPageOnce()
{
    MenuFixture fx;
    // The recorder stores bytes, so the expected link is game::linkPage after codec::toCodePage.
    const QByteArray linkPage = codec::toCodePage(game::linkPage());
    QVERIFY(!QFile::exists(fx.progressFile()));
    {
        FrmMain &menu = fx.newMenu();
        QVERIFY(menu.load());
        // Opened during the load, before the menu shows.
        QVERIFY(!menu.isVisible());
        QCOMPARE(fx.rec.openedLinks, QList<QByteArray>{linkPage});
        // The page opens during load, and the Install setting becomes "Yes" at the same time.
        QCOMPARE(fx.rec.settings.value(QStringLiteral("Install")), QStringLiteral("Yes"));
        QVERIFY(QFile::exists(fx.progressFile()));
        // A fresh progress file holds t "3240" and level "0" and causes no exit request.
        QCOMPARE(storedField(fx.progressFile(), QStringLiteral("t")), QStringLiteral("3240"));
        QCOMPARE(storedLevel(fx.progressFile()), QStringLiteral("0"));
        QCOMPARE(fx.rec.exitRequests, 0);
    }
    // The next start keeps the file and does not open the page.
    fx.storeProgress(QStringLiteral("1200"), QStringLiteral("2"));
    // With Install already "Yes", this start opens nothing more and leaves the stored t and level
    // untouched.
    QVERIFY(fx.newMenu().start());
    QCOMPARE(fx.rec.openedLinks.size(), 1);
    QCOMPARE(storedLevel(fx.progressFile()), QStringLiteral("2"));
    QCOMPARE(storedField(fx.progressFile(), QStringLiteral("t")), QStringLiteral("1200"));

    // Only exactly "Yes" counts.
    fx.rec.settings[QStringLiteral("Install")] = QStringLiteral("yes");
    // A lowercase "yes" does not match, so the page opens a second time and the setting is written
    // back as "Yes".
    QVERIFY(fx.newMenu().start());
    QCOMPARE(fx.rec.openedLinks, QList<QByteArray>({linkPage, linkPage}));
    QCOMPARE(fx.rec.settings.value(QStringLiteral("Install")), QStringLiteral("Yes"));
}

void TstFrmMain::linkPageOpensAgainWhenTheAnswerIsNotKept()
{
    MenuFixture fx;
    // Settings written by the menu are not kept, so every start still finds no "Yes" answer.
    fx.rec.settingsWritable = false;
    QVERIFY(fx.newMenu().start());
    QVERIFY(fx.newMenu().start());
    // Two starts, two openings: one per start.
    QCOMPARE(fx.rec.openedLinks.size(), 2);
}

void TstFrmMain::stampMismatchEndsBeforeShowing()
{
    MenuFixture fx;
    fx.rec.settings[QStringLiteral("Install")] = QStringLiteral("Yes");
    fx.storeProgress(QStringLiteral("1200"), QStringLiteral("3"));
    const QString path = fx.progressFile();
    // Moving the file's modification time one second past what storeProgress left makes this start
    // reject the file.
    QVERIFY(setModified(path, QFileInfo(path).lastModified().addSecs(1)));
    FrmMain &menu = fx.newMenu();
    // The rejected start returns false, never shows the menu, asks to exit once, deletes the file
    // and shows no message.
    QVERIFY(!menu.start());
    QVERIFY(!menu.isVisible());
    QCOMPARE(fx.rec.exitRequests, 1);
    QVERIFY(!QFile::exists(path));
    QVERIFY(fx.rec.messages.isEmpty());

    // The start after it begins again from nothing solved.
    QVERIFY(fx.newMenu().start());
    // The following start asks for no further exit and writes a fresh file holding the same fields
    // as a first start.
    QCOMPARE(fx.rec.exitRequests, 1);
    QCOMPARE(storedLevel(path), QStringLiteral("0"));
    QCOMPARE(storedField(path, QStringLiteral("t")), QStringLiteral("3240"));
}

void TstFrmMain::completedLabelShowsAtFiveAndOnlyHideStatusHidesIt()
{
    MenuFixture fx;
    fx.storeProgress(QStringLiteral("600"), QStringLiteral("4"));
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    QWidget *status = fx.control(QStringLiteral("lblStatus"));
    // Level 4 is stored, so the completed label stays hidden after the first activation.
    QVERIFY(!status->isVisible());

    fx.storeProgress(QStringLiteral("600"), QStringLiteral("5"));
    // activate re-reads the progress file, and level 5 now shows the label.
    menu.activate();
    QVERIFY(status->isVisible());
    // A time-up on a board resets the file; the label stays.
    installedProgress().reset();
    // After the reset the locks return (checked just below), but the label stays shown. The locks
    // follow the file, while the label only appears and does not hide again on its own.
    menu.activate();
    QVERIFY(status->isVisible());
    QCOMPARE(shownLocks(fx), QStringList({"2", "3", "4", "5"}));
    // hideStatus is the one call here that hides the label.
    menu.hideStatus();
    QVERIFY(!status->isVisible());

    // Shown at the first activation of a start too.
    fx.storeProgress(QStringLiteral("600"), QStringLiteral("5"));
    QVERIFY(fx.newMenu().start());
    QVERIFY(fx.control(QStringLiteral("lblStatus"))->isVisible());
}

void TstFrmMain::locksBeforeFirstPlaced()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    // The array is indexed by lock number, with slots 0 and 1 unused. storedTops[2] is ImgLock2's
    // -2295 from the stored table.
    const int storedTops[] = {0, 0, -2295, -2280, -2160, -2160};
    for (int n = 2; n <= 5; ++n)
        QCOMPARE(twipsRectOf(fx.control(QStringLiteral("ImgLock%1").arg(n))).top(), storedTops[n]);
    // load moves every lock to top 1300, the same top as the level images, whatever the stored
    // level.
    QVERIFY(menu.load());
    for (int n = 2; n <= 5; ++n)
        QCOMPARE(twipsRectOf(fx.control(QStringLiteral("ImgLock%1").arg(n))).top(), 1300);
}

void TstFrmMain::lockLevels_data()
{
    QTest::addColumn<QString>("level"); // stored value; "broken" = a field that does not decode
    QTest::addColumn<QStringList>("locks");
    // Level n leaves locks only above n + 1. For example, "2" opens levels 1 to 3 and keeps locks
    // 4 and 5; "4" and "5" keep none. Broken, empty and missing files keep all four.
    QTest::newRow("0") << "0" << QStringList({"2", "3", "4", "5"});
    QTest::newRow("1") << "1" << QStringList({"3", "4", "5"});
    QTest::newRow("2") << "2" << QStringList({"4", "5"});
    QTest::newRow("3") << "3" << QStringList({"5"});
    QTest::newRow("4") << "4" << QStringList();
    QTest::newRow("5") << "5" << QStringList();
    QTest::newRow("broken field") << "broken" << QStringList({"2", "3", "4", "5"});
    QTest::newRow("empty field") << "empty" << QStringList({"2", "3", "4", "5"});
    QTest::newRow("missing file") << "missing" << QStringList({"2", "3", "4", "5"});
}

void TstFrmMain::lockLevels()
{
    QFETCH(QString, level);
    QFETCH(QStringList, locks);
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    // Start from the other extreme so every lock has to move.
    fx.storeProgress(QStringLiteral("3240"),
                     level == QLatin1String("0") ? QStringLiteral("5") : QStringLiteral("0"));
    // LockLevels re-reads the file directly, with no activation needed, so each case starts from
    // every lock in the opposite state.
    menu.LockLevels();

    // The broken row writes a level field that does not decode. The empty row writes an empty
    // field.
    if (level == QLatin1String("broken"))
        fx.replaceLevelField(QStringLiteral("2502x2256"));
    else if (level == QLatin1String("empty"))
        fx.replaceLevelField(QString());
    else if (level == QLatin1String("missing"))
        QFile::remove(fx.progressFile());
    else
        fx.storeProgress(QStringLiteral("3240"), level);
    menu.LockLevels();
    QCOMPARE(shownLocks(fx), locks);
    for (int n = 2; n <= 5; ++n)
        QCOMPARE(twipsRectOf(fx.control(QStringLiteral("ImgLock%1").arg(n))).top(), 1300);
    if (level == QLatin1String("broken")) {
        // The broken field sits behind a matching stamp: a new start keeps it.
        QVERIFY(fx.newMenu().start());
        // No exit request: replaceLevelField leaves the stamp matching, so the undecodable field
        // is read as no level solved rather than as a rejected file.
        QCOMPARE(fx.rec.exitRequests, 0);
        QCOMPARE(shownLocks(fx), locks);
    }
}

void TstFrmMain::levelGate_data()
{
    QTest::addColumn<QString>("reached");
    QTest::addColumn<int>("level");
    QTest::addColumn<bool>("opens");
    const struct {
        const char *reached;
        int highestOpen;
    } cases[] = {{"0", 1}, {"1", 2}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 5}, {"broken", 1}};
    // Each of the 7 cases yields 5 rows, 35 in all. A level opens when n <= highestOpen: reached r
    // opens up to r + 1, capped at 5, and a broken field opens only level 1.
    for (const auto &c : cases)
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("reached %s, level %d", c.reached, n)
                << QString::fromLatin1(c.reached) << n << (n <= c.highestOpen);
}

void TstFrmMain::levelGate()
{
    QFETCH(QString, reached);
    QFETCH(int, level);
    QFETCH(bool, opens);
    MenuFixture fx;
    // The broken row first stores a valid "4" and then replaces only the level field, so the
    // expected result comes from the field alone.
    fx.storeProgress(QStringLiteral("3000"),
                     reached == QLatin1String("broken") ? QStringLiteral("4") : reached);
    if (reached == QLatin1String("broken"))
        fx.replaceLevelField(QStringLiteral("99999"));
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    // Start must not ask to exit, so every row reaches the click with a matching stamp.
    QCOMPARE(fx.rec.exitRequests, 0);

    // The click lands on the lock where one is shown, else on the level.
    const QString name = QStringLiteral("ImgLevel%1").arg(level);
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    const QPoint p = fx.centreOf(name);
    // controlAt names the front control at the point; it is checked before clicking so that the
    // click's target is known.
    QWidget *front = picMain->controlAt(p);
    QVERIFY(front);
    QCOMPARE(front->objectName(), opens ? name : QStringLiteral("ImgLock%1").arg(level));

    int openedNumber = 0;
    QWidget *owner = nullptr;
    bool ownerModal = false;
    if (opens) {
        // The callback records the board's number, parent and modality, then closes the window it
        // is given, so the click returns to the test.
        whenModalShows([&](QWidget *w) {
            if (auto *board = qobject_cast<LevelBoard *>(w)) {
                openedNumber = board->number();
                owner = board->parentWidget();
                ownerModal = board->isModal();
            }
            // Any window is closed, not only a LevelBoard, so that a wrong window cannot block the
            // test.
            w->close();
        });
    }
    fx.clickPicMain(p);
    if (opens) {
        QCOMPARE(openedNumber, level);
        QCOMPARE(owner, static_cast<QWidget *>(&menu));
        QVERIFY(ownerModal);
        QVERIFY(fx.rec.messages.isEmpty());
    } else {
        // A refused level gives exactly one warning with kNotReached, owned by the menu, and
        // leaves no modal window active.
        QCOMPARE(fx.rec.messages.size(), 1);
        QCOMPARE(fx.rec.messages.first().kind, QStringLiteral("warning"));
        QCOMPARE(fx.rec.messages.first().text, kNotReached);
        QCOMPARE(fx.rec.messages.first().owner, static_cast<QWidget *>(&menu));
        QVERIFY(!QApplication::activeModalWidget());
        // Still locked afterwards.
        QVERIFY(fx.control(QStringLiteral("ImgLock%1").arg(level))->isVisible());
    }
    // Once closed, no LevelBoard is left as a child of the menu.
    QVERIFY(menu.findChildren<LevelBoard *>().isEmpty());
}

void TstFrmMain::uncoveredStripOfLockedLevelRefuses()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    // Uses a first start, where only level 1 is open, so levels 2 to 5 are all locked.
    for (int n = 2; n <= 5; ++n) {
        const QRect level = fx.control(QStringLiteral("ImgLevel%1").arg(n))->geometry();
        const QRect lock = fx.control(QStringLiteral("ImgLock%1").arg(n))->geometry();
        // The left and bottom strips of the level image that the lock leaves.
        const QList<QPoint> strips = {QPoint(level.left(), level.center().y()),
                                      QPoint(level.center().x(), level.bottom())};
        // These points lie on the level image's left edge and bottom edge, outside the lock. The
        // refusal therefore has to come from the level image itself, not from the lock.
        for (const QPoint &p : strips) {
            QVERIFY2(!lock.contains(p), qPrintable(QStringLiteral("level %1").arg(n)));
            QCOMPARE(picMain->controlAt(p)->objectName(), QStringLiteral("ImgLevel%1").arg(n));
            // Cleared before each click, so the count of one belongs to that click alone.
            fx.rec.messages.clear();
            fx.clickPicMain(p);
            QCOMPARE(fx.rec.messages.size(), 1);
            QCOMPARE(fx.rec.messages.first().text, kNotReached);
        }
    }
}

void TstFrmMain::activationRunsAfterEachWindowTheMenuOpened()
{
    // Progress made while a window is open reaches the menu when it closes.
    // A board and the speed start screen have no taskbar entry of their own
    // (tool windows); the settings dialog keeps its kind.
    const struct {
        const char *button;
        const char *windowClass;
        Qt::WindowType windowType;
    } cases[] = {
        {"ImgLevel1", "LevelBoard", Qt::Tool},
        {"ImgRunSpeedMode", "FrmStartSpeed", Qt::Tool},
        {"ImgConfig", "FrmSetting", Qt::Dialog},
    };
    // Each case gets a fresh fixture, so every window opens from a first start with all four locks
    // shown.
    for (const auto &c : cases) {
        MenuFixture fx;
        FrmMain &menu = fx.newMenu();
        QVERIFY(menu.start());
        QCOMPARE(shownLocks(fx).size(), 4);
        QString openedClass;
        QWidget *owner = nullptr;
        QWindow *transientParent = nullptr;
        Qt::WindowType type = Qt::Widget;
        // A value of -1 means the callback never ran.
        int locksWhileOpen = -1;
        whenModalShows([&](QWidget *w) {
            openedClass = QString::fromLatin1(w->metaObject()->className());
            owner = w->parentWidget();
            transientParent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
            type = w->windowType();
            // Counted inside the callback, before the close, while the menu has not yet re-read
            // the file.
            locksWhileOpen = shownLocks(fx).size();
            w->close();
            // Written after the window's own close handler, as a board
            // further down the chain would have.
            fx.storeProgress(QStringLiteral("100"), QStringLiteral("5"));
        });
        // Level 5 is written inside the callback, after the window's own close. The empty locks
        // and the shown label below can only come from an activation that runs once the window has
        // returned.
        fx.clickControl(QString::fromLatin1(c.button));
        QCOMPARE(openedClass, QString::fromLatin1(c.windowClass));
        QCOMPARE(locksWhileOpen, 4); // the menu lags behind while the window is open
        QCOMPARE(owner, static_cast<QWidget *>(&menu));
        // Its transient parent is the menu's window handle, so the opened window stays tied to the
        // menu.
        QCOMPARE(transientParent, menu.windowHandle());
        QCOMPARE(type, c.windowType);
        // Activation after the window read level 5: no lock remains and the completed label shows.
        QVERIFY2(shownLocks(fx).isEmpty(), c.button);
        QVERIFY2(fx.control(QStringLiteral("lblStatus"))->isVisible(), c.button);
        // The menu is the active window again, so its tooltips work.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(&menu));
    }
}

void TstFrmMain::aboutTogglesAtTop100()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    // The About strip starts hidden at its stored top of -615 twips.
    QWidget *strip = fx.control(QStringLiteral("ImgAbout2"));
    QVERIFY(!strip->isVisible());
    fx.clickControl(QStringLiteral("ImgAbout"));
    QVERIFY(strip->isVisible());
    // The first click shows the strip and moves it to top 100 twips. The pixel position follows
    // twips::toPixels for both coordinates.
    QCOMPARE(twipsRectOf(strip).topLeft(), QPoint(6800, 100));
    QCOMPARE(strip->pos(), QPoint(twips::toPixels(6800), twips::toPixels(100)));
    fx.clickControl(QStringLiteral("ImgAbout"));
    QVERIFY(!strip->isVisible());
    // Hiding keeps the moved position, so later toggles only change visibility.
    QCOMPARE(twipsRectOf(strip).topLeft(), QPoint(6800, 100));
    fx.clickControl(QStringLiteral("ImgAbout"));
    QVERIFY(strip->isVisible());
}

void TstFrmMain::doubleClickIsOneClick()
{
    // The second press of a double-click is no click: the About button
    // toggles once, the exit button asks once.
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    auto *picMain = fx.control(QStringLiteral("PicMain"));
    // What the toolkit delivers for a double-click: press, release, then the
    // second press followed by its double-click event, and a release.
    auto doubleClick = [&](const char *name) {
        const QPointF p = fx.centreOf(QString::fromLatin1(name));
        const QPointF g = picMain->mapToGlobal(p);
        // clang-format off
        const std::pair<QEvent::Type, Qt::MouseButtons> steps[] = {
            {QEvent::MouseButtonPress, Qt::LeftButton},
            {QEvent::MouseButtonRelease, Qt::NoButton},
            {QEvent::MouseButtonPress, Qt::LeftButton},
            {QEvent::MouseButtonDblClick, Qt::LeftButton},
            {QEvent::MouseButtonRelease, Qt::NoButton},
        };
        // clang-format on
        for (const auto &[type, buttons] : steps) {
            // LeftButton is always the button that changed. The buttons column gives the state
            // after the event, NoButton after each release.
            QMouseEvent e(type, p, g, Qt::LeftButton, buttons, Qt::NoModifier);
            QApplication::sendEvent(picMain, &e);
        }
    };
    QWidget *strip = fx.control(QStringLiteral("ImgAbout2"));
    doubleClick("ImgAbout");
    QVERIFY(strip->isVisible());
    // The second double-click hides the strip again, so each double-click toggles exactly once.
    doubleClick("ImgAbout");
    QVERIFY(!strip->isVisible());
    // The exit button likewise asks to exit once for a whole double-click.
    doubleClick("imgEnd");
    QCOMPARE(fx.rec.exitRequests, 1);
    // A single click after a double-click is a click again.
    fx.clickControl(QStringLiteral("ImgAbout"));
    QVERIFY(strip->isVisible());
}

void TstFrmMain::exitWritesNothing()
{
    MenuFixture fx;
    fx.storeProgress(QStringLiteral("1500"), QStringLiteral("3"));
    const QString path = fx.progressFile();
    // Let the clock move on, so that any write would show in the file time.
    QTest::qWait(1100);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    const QByteArray before = fileBytes(path);
    const QDateTime modified = QFileInfo(path).lastModified();
    // A copy of the recorded settings taken before the click, to prove the exit writes none.
    const auto settings = fx.rec.settings;
    fx.clickControl(QStringLiteral("imgEnd"));
    QCOMPARE(fx.rec.exitRequests, 1);
    // Neither the bytes nor the modification time of the progress file change on exit.
    QCOMPARE(fileBytes(path), before);
    QCOMPARE(QFileInfo(path).lastModified(), modified);
    QCOMPARE(fx.rec.settings, settings);
    QVERIFY(fx.rec.messages.isEmpty());
}

void TstFrmMain::linkAreasOpenLinkPage()
{
    MenuFixture fx;
    // With Install already "Yes", start opens nothing, so the list below starts empty.
    fx.rec.settings[QStringLiteral("Install")] = QStringLiteral("Yes");
    QVERIFY(fx.newMenu().start());
    QVERIFY(fx.rec.openedLinks.isEmpty());
    const QByteArray linkPage = codec::toCodePage(game::linkPage());
    // Both link areas open the same page, one entry per click.
    fx.clickControl(QStringLiteral("ImgOpenWeb"));
    QCOMPARE(fx.rec.openedLinks, QList<QByteArray>{linkPage});
    fx.clickControl(QStringLiteral("ImagOpenWeb2"));
    QCOMPARE(fx.rec.openedLinks, QList<QByteArray>({linkPage, linkPage}));
    // The converted link keeps this ending in its bytes.
    QVERIFY(linkPage.endsWith("/link/?target=Morvane"));
}

void TstFrmMain::clockTicks()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    auto *time = fx.control<QLabel>(QStringLiteral("lblTime"));
    QCOMPARE(time->text(), QStringLiteral("time"));
    // The user's long time format, without the time zone.
    const QString format = clockformat::withoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
    // Reading the time before and after the tick brackets it, so crossing a second boundary during
    // tickClock still passes.
    const QString before = QLocale().toString(QTime::currentTime(), format);
    menu.tickClock();
    const QString after = QLocale().toString(QTime::currentTime(), format);
    QVERIFY2(time->text() == before || time->text() == after, qPrintable(time->text()));
    const QString zone = QDateTime::currentDateTime().timeZoneAbbreviation();
    // When the zone abbreviation is empty, this check is skipped.
    QVERIFY2(zone.isEmpty() || !time->text().contains(zone), qPrintable(time->text()));
    // The timer drives the same handler.
    time->setText(QStringLiteral("time"));
    // QTRY polls until Timer1 rewrites the text, with no call to tickClock.
    QTRY_VERIFY(time->text() != QLatin1String("time"));
}

void TstFrmMain::soundsPlayResources()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    menu.context().play(platform::Sound::OK);
    menu.context().play(platform::Sound::Bad);
    menu.context().play(platform::Sound::End);
    menu.context().play(platform::Sound::OK);
    // Each kind always maps to the same resource number (OK 101, Bad 102, End 103), so a repeated
    // OK plays 101 again.
    QCOMPARE(fx.rec.playedSounds, QList<int>({101, 102, 103, 101}));
}

void TstFrmMain::handPointer_data()
{
    QTest::addColumn<QString>("reached");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("onPress");
    // Level "4" shows no lock, so these level images and buttons are the front controls at their
    // centres.
    const char *both[] = {"ImgLevel1", "ImgLevel2",       "ImgLevel3", "ImgLevel4", "ImgLevel5",
                          "ImgConfig", "ImgRunSpeedMode", "ImgAbout",  "imgEnd"};
    // With no lock shown the level images themselves lie under the mouse.
    for (const char *n : both)
        QTest::newRow(n) << "4" << n << true;
    // Level "0" shows every lock, so each lock lies in front of its level image.
    for (const char *n : {"ImgLock2", "ImgLock3", "ImgLock4", "ImgLock5"})
        QTest::newRow(n) << "0" << n << true;
    // The two web areas show the hand on move but not on press.
    for (const char *n : {"ImgOpenWeb", "ImagOpenWeb2"})
        QTest::newRow(n) << "4" << n << false;
}

void TstFrmMain::handPointer()
{
    QFETCH(QString, reached);
    QFETCH(QString, name);
    QFETCH(bool, onPress);
    MenuFixture fx;
    fx.storeProgress(QStringLiteral("3000"), reached);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    auto *area = fx.control<ClickArea>(name);
    QVERIFY(area);
    const QPoint p = fx.centreOf(name);
    // The named area must be the front control at its centre, otherwise the hand would belong to
    // another control.
    QCOMPARE(picMain->controlAt(p), static_cast<QWidget *>(area));
    // Before any move, PicMain has no hand cursor of its own.
    QVERIFY(!showsHand(picMain));
    moveMouse(picMain, p);
    QVERIFY(showsHand(picMain));
    // handOnMove and handOnPress are the area's own flags; only handOnPress differs between the
    // rows.
    QVERIFY(area->handOnMove());
    QCOMPARE(area->handOnPress(), onPress);
}

void TstFrmMain::noHandOverPicMainElsewhere()
{
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    // Every pixel of PicMain that no control takes keeps the normal pointer,
    // also after the hand was shown elsewhere.
    int checked = 0;
    // Samples PicMain on a 7-pixel grid and checks only the points that no control covers.
    for (int y = 0; y < picMain->height(); y += 7) {
        for (int x = 0; x < picMain->width(); x += 7) {
            const QPoint p(x, y);
            if (picMain->controlAt(p))
                continue;
            // Moving onto ImgLevel1 first sets the hand, so each empty point proves that the hand
            // is removed, not merely never set.
            moveMouse(picMain, fx.centreOf(QStringLiteral("ImgLevel1")));
            QVERIFY(showsHand(picMain));
            moveMouse(picMain, p);
            QVERIFY2(!showsHand(picMain), qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            ++checked;
        }
    }
    // More than 100 empty points must be checked, so the loop cannot pass by finding none.
    QVERIFY(checked > 100);
    // A click there does nothing.
    fx.clickPicMain(QPoint(picMain->width() / 2, picMain->height() - 15));
    QVERIFY(fx.rec.messages.isEmpty());
    QCOMPARE(fx.rec.exitRequests, 0);
    // A press and release at the same empty point also leaves the normal pointer.
    pressMouse(picMain, QPoint(picMain->width() / 2, picMain->height() - 15));
    QVERIFY(!showsHand(picMain));
}

QTEST_MAIN(TstFrmMain)
#include "tst_frmmain.moc"
