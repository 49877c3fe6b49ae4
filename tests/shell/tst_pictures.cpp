// The player's background picture as the game reads it: only regular files
// are opened, large JPEGs show while decoding bombs are refused, one decode is
// shared by every window; and a screen smaller than the layout gets the whole
// game drawn smaller, every zone still on screen and still found by a click.

#include "BoardControls.h"
#include "MenuFixture.h"

#include "windows/levels/LevelBoard.h"
#include "core/shell/Codec.h"
#include "ui/PictureBox.h"
#include "core/shell/DataFiles.h"
#include "core/shell/Stores.h"
#include "windows/shell/FrmSetting.h"
#include "ui/PictureWindow.h"
#include "core/shell/Twips.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <atomic>
#include <thread>

#ifdef Q_OS_WIN
#include <windows.h>
// Left over from 16-bit pointers, and in the way of the helper below.
#undef near
#undef far
#else
#include <QLocalServer>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

bool writeJpeg(const QString &path, const QImage &image, bool progressive, int quality = 60)
{
    QImageWriter writer(path, "jpeg");
    writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image);
}

QImage filledImage(QSize size, QColor colour)
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

bool near(QColor a, QColor b, int tolerance = 24)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance
        && qAbs(a.blue() - b.blue()) <= tolerance;
}

#ifndef Q_OS_WIN
// Opens a named pipe for writing once the time is up: a reader blocked in
// open() on it is let go, so a hang shows as a slow test, not a stuck one.
class PipeRelease {
public:
    explicit PipeRelease(const QString &fifo) : m_path(QFile::encodeName(fifo))
    {
        m_thread = std::thread([this] {
            for (int i = 0; i < 40 && !m_done; ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            while (!m_done) {
                const int fd = ::open(m_path.constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            }
        });
    }
    ~PipeRelease()
    {
        m_done = true;
        m_thread.join();
    }

private:
    QByteArray m_path;
    std::atomic<bool> m_done{false};
    std::thread m_thread;
};
#else
// A named pipe in the pipe namespace, served while alive, that nothing ever
// writes to.
class PipeServer {
public:
    explicit PipeServer(const QString &name)
        : m_handle(::CreateNamedPipeW(reinterpret_cast<const wchar_t *>(name.utf16()),
                                      PIPE_ACCESS_OUTBOUND, PIPE_TYPE_BYTE | PIPE_NOWAIT, 4, 0,
                                      0, 0, nullptr))
    {
    }
    ~PipeServer()
    {
        if (ok())
            ::CloseHandle(m_handle);
    }
    PipeServer(const PipeServer &) = delete;
    PipeServer &operator=(const PipeServer &) = delete;
    bool ok() const { return m_handle != INVALID_HANDLE_VALUE; }

private:
    HANDLE m_handle;
};
#endif

// Sets the layout's scale for one test and puts it back.
class ScaleGuard {
public:
    explicit ScaleGuard(double factor) { twips::setScale(factor); }
    ~ScaleGuard() { twips::setScale(1.0); }
};

QPoint zoneCentre(const Board &board, int zone)
{
    for (const boards::Zone &z : board.data().zones)
        if (z.number == zone)
            return ::picMain(board)->pos() + ::picMain(board)->contentOrigin()
                + twips::toPixels(z.hotSpot).center();
    return {};
}

} // namespace

class TstPictures : public QObject {
    Q_OBJECT
private slots:
    void notARegularFile_data();
    void notARegularFile();
    void largeJpegs_data();
    void largeJpegs();
    void oneDecodeForEveryWindow();
    void aClosedBoardLetsItsWindowGo();
    void fitScale_data();
    void fitScale();
    void smallScreenShowsEveryZone_data();
    void smallScreenShowsEveryZone();
};

void TstPictures::notARegularFile_data()
{
    QTest::addColumn<QString>("kind");
#ifndef Q_OS_WIN
    QTest::newRow("named pipe") << "fifo";
    QTest::newRow("link to a named pipe") << "fifo-link";
#endif
    QTest::newRow("folder") << "folder";
#ifndef Q_OS_WIN
    QTest::newRow("endless device") << "device";
    QTest::newRow("socket") << "socket";
#else
    // Names that open a device wherever they stand, and the pipe namespace.
    QTest::newRow("null device") << "NUL";
    QTest::newRow("console with an extension, in a folder") << "con.jpg";
    QTest::newRow("served named pipe") << "pipe";
#endif
}

void TstPictures::notARegularFile()
{
    QFETCH(QString, kind);
    MenuFixture fx;
#ifndef Q_OS_WIN
    const QString path = fx.dir.filePath(QStringLiteral("bg.jpg"));
    const QString fifo = fx.dir.filePath(QStringLiteral("pipe.jpg"));
    QLocalServer socket;
    if (kind.startsWith(QLatin1String("fifo")))
        QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    if (kind == QLatin1String("fifo"))
        QVERIFY(QFile::rename(fifo, path));
    else if (kind == QLatin1String("fifo-link"))
        QVERIFY(QFile::link(fifo, path));
    else if (kind == QLatin1String("folder"))
        QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("bg.jpg")));
    else if (kind == QLatin1String("device"))
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == QLatin1String("socket"))
        QVERIFY(socket.listen(path));
    PipeRelease release(kind.startsWith(QLatin1String("fifo")) ? path : QString());
#else
    QString path = fx.dir.filePath(QStringLiteral("bg.jpg"));
    const QString pipeName = QStringLiteral("\\\\.\\pipe\\mq-picture-%1")
                                 .arg(QCoreApplication::applicationPid());
    PipeServer pipe(kind == QLatin1String("pipe") ? pipeName : QString());
    if (kind == QLatin1String("folder"))
        QVERIFY(QDir(fx.dir.path()).mkdir(QStringLiteral("bg.jpg")));
    else if (kind == QLatin1String("NUL"))
        path = kind;
    else if (kind == QLatin1String("con.jpg"))
        path = fx.dir.filePath(kind);
    else if (kind == QLatin1String("pipe")) {
        QVERIFY(pipe.ok());
        path = pipeName;
    }
#endif

    fx.rec.settings[QStringLiteral("BG")] = path;
    QElapsedTimer clock;
    clock.start();
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    const qint64 cacheKey = menu.picBG().cacheKey();
    QCOMPARE(menu.windowPicture().cacheKey(), cacheKey);
    {
        LevelBoard board(menu.context(), 1, &menu);
        QCOMPARE(board.windowPicture().cacheKey(), cacheKey);
    }
    {
        FrmStartSpeed screen(menu.context(), &menu);
        QVERIFY(screen.load());
        QCOMPARE(screen.windowPicture().cacheKey(), cacheKey);
    }
    {
        SpeedBoard board(menu.context(), 1, &menu);
        QCOMPARE(board.windowPicture().cacheKey(), cacheKey);
    }
    // The settings dialog closing with the path: stored, and the menu keeps
    // what it showed.
    menu.setWindowPicture(QPixmap());
    {
        FrmSetting dialog(menu.context(), &menu);
        QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("txtImg"))->text(), path);
        dialog.accept();
    }
    QVERIFY(menu.windowPicture().isNull());
    QCOMPARE(fx.rec.settings.value(QStringLiteral("BG")), path);
    QVERIFY(loadPictureFile(path).isNull());
    // Nothing waited for the pipe (it is let go after four seconds).
    QVERIFY2(clock.elapsed() < 3000, qPrintable(QStringLiteral("%1 ms").arg(clock.elapsed())));
}

void TstPictures::largeJpegs_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("shows");
    // Decoded a strip at a time: only the part on the screen is ever held.
    QTest::newRow("9000 x 8000 baseline") << QSize(9000, 8000) << false << true;
    // A progressive JPEG holds the whole picture's coefficients while it
    // decodes, whatever part is kept: this one would take 144 MB.
    QTest::newRow("9000 x 8000 progressive") << QSize(9000, 8000) << true << false;
    QTest::newRow("3000 x 2000 progressive") << QSize(3000, 2000) << true << true;
}

void TstPictures::largeJpegs()
{
    QFETCH(QSize, size);
    QFETCH(bool, progressive);
    QFETCH(bool, shows);
    MenuFixture fx;
    const QString path = fx.dir.filePath(QStringLiteral("large.jpg"));
    {
        QImage grey(size, QImage::Format_Grayscale8);
        grey.fill(200);
        QVERIFY(writeJpeg(path, grey, progressive, 30));
    }
    fx.rec.settings[QStringLiteral("BG")] = path;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    LevelBoard board(menu.context(), 1, &menu);
    for (const QPixmap &shown : {menu.windowPicture(), board.windowPicture()}) {
        if (!shows) {
            QCOMPARE(shown.cacheKey(), menu.picBG().cacheKey());
            continue;
        }
        // Only as much as the 1280 x 800 screen shows is held.
        QCOMPARE(shown.size(), size.boundedTo(QSize(1280, 800)));
        QVERIFY(near(shown.toImage().pixelColor(5, 5), QColor(200, 200, 200), 6));
    }
}

void TstPictures::oneDecodeForEveryWindow()
{
    MenuFixture fx;
    const QString path = fx.dir.filePath(QStringLiteral("mine.jpg"));
    QVERIFY(writeJpeg(path, filledImage(QSize(3000, 2000), QColor(30, 160, 60)), false));
    fx.rec.settings[QStringLiteral("BG")] = path;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    const QPixmap shown = menu.windowPicture();
    QVERIFY(near(shown.toImage().pixelColor(3, 3), QColor(30, 160, 60)));
    {
        LevelBoard one(menu.context(), 1, &menu);
        LevelBoard two(menu.context(), 2, nullptr); // as Next opens it, with no owner
        SpeedBoard speed(menu.context(), 1, &menu);
        FrmStartSpeed screen(menu.context(), &menu);
        QVERIFY(screen.load());
        // The same pixels, not a copy each.
        for (const PictureWindow *w : std::initializer_list<const PictureWindow *>{&one, &two, &speed, &screen})
            QCOMPARE(w->windowPicture().cacheKey(), shown.cacheKey());
        QCOMPARE(menu.backgrounds().decodeCount(), 1);
    }
    // The player changes the picture under the same path: the next window
    // shows the new one.
    QVERIFY(writeJpeg(path, filledImage(QSize(2000, 1500), QColor(200, 40, 40)), false));
    {
        LevelBoard board(menu.context(), 1, &menu);
        QVERIFY(near(board.windowPicture().toImage().pixelColor(3, 3), QColor(200, 40, 40)));
        QCOMPARE(menu.backgrounds().decodeCount(), 2);
    }
    // The settings dialog shows it on the menu through the same decode.
    {
        FrmSetting dialog(menu.context(), &menu);
        dialog.accept();
    }
    QVERIFY(near(menu.windowPicture().toImage().pixelColor(3, 3), QColor(200, 40, 40)));
    QCOMPARE(menu.backgrounds().decodeCount(), 2);
    // Back to the built-in background: the decoded picture is let go.
    {
        FrmSetting dialog(menu.context(), &menu);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtImg"))->clear();
        dialog.accept();
    }
    QCOMPARE(menu.windowPicture().cacheKey(), menu.picBG().cacheKey());
    QVERIFY(menu.backgrounds().picture(QString()).isNull());
    fx.rec.settings[QStringLiteral("BG")] = path;
    LevelBoard again(menu.context(), 1, &menu);
    QVERIFY(near(again.windowPicture().toImage().pixelColor(3, 3), QColor(200, 40, 40)));
    QCOMPARE(menu.backgrounds().decodeCount(), 3);
}

void TstPictures::aClosedBoardLetsItsWindowGo()
{
    // A board closed by Next lives on under the boards that follow; its
    // screen-sized window buffer must not.
    MenuFixture fx;
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    LevelBoard board(menu.context(), 1, nullptr);
    timerMain(board)->stop();
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    QVERIFY(board.windowHandle());
    board.close();
    QTRY_VERIFY(!board.windowHandle());
    QVERIFY(menu.windowHandle());
    // Shown again, it gets a window again.
    board.show();
    QVERIFY(QTest::qWaitForWindowExposed(&board));
    board.hide();
}

void TstPictures::fitScale_data()
{
    QTest::addColumn<QSize>("available");
    QTest::addColumn<double>("scale");
    QTest::newRow("1280 x 800") << QSize(1280, 800) << 1.0;
    QTest::newRow("exactly the layout") << QSize(1003, 694) << 1.0;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 1.0;
    QTest::newRow("800 x 600: the width decides") << QSize(800, 600) << 0.79;
    QTest::newRow("1024 x 600: the height decides") << QSize(1024, 600) << 0.86;
    QTest::newRow("1002 x 694") << QSize(1002, 694) << 0.99;
    QTest::newRow("1366 x 690 below a panel") << QSize(1366, 690) << 0.99;
    QTest::newRow("no screen size known") << QSize() << 1.0;
}

void TstPictures::fitScale()
{
    QFETCH(QSize, available);
    QFETCH(double, scale);
    QCOMPARE(twips::fitScale(available), scale);
}

void TstPictures::smallScreenShowsEveryZone_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::newRow("800 x 600") << QSize(800, 600);
    QTest::newRow("1024 x 600") << QSize(1024, 600);
    QTest::newRow("640 x 480") << QSize(640, 480);
}

void TstPictures::smallScreenShowsEveryZone()
{
    QFETCH(QSize, screen);
    ScaleGuard scale(twips::fitScale(screen));
    MenuFixture fx(screen);
    const QRect onScreen(QPoint(0, 0), screen);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    // Every control of the menu lies on the screen.
    auto *picMain = fx.control<PictureBox>(QStringLiteral("PicMain"));
    QVERIFY(onScreen.contains(picMain->geometry()));
    for (ClickArea *area : picMain->findChildren<ClickArea *>())
        QVERIFY2(onScreen.contains(area->geometry().translated(picMain->pos())),
                 qPrintable(area->objectName()));

    for (int number = 1; number <= 5; ++number) {
        for (boards::Mode mode : {boards::Mode::Level, boards::Mode::Speed}) {
            std::unique_ptr<Board> board;
            if (mode == boards::Mode::Level)
                board = std::make_unique<LevelBoard>(menu.context(), number, &menu);
            else
                board = std::make_unique<SpeedBoard>(menu.context(), number, &menu);
            timerMain(*board)->stop();
            timerCheckComplete(*board)->stop();
            const QString name = board->objectName();
            // The whole picture shows, below the toolbar, and the message box
            // lies on it.
            const QRect picture = ::picMain(*board)->geometry();
            QVERIFY2(onScreen.contains(picture), qPrintable(name));
            QVERIFY2(picture.top() >= picToolbar(*board)->height(), qPrintable(name));
            QVERIFY2(picture.contains(picMsg(*board)->geometry()), qPrintable(name));
            QCOMPARE(::picMain(*board)->size(),
                     twips::scaledSize(QSize(boards::kPictureWidth, boards::kPictureHeight)) + QSize(2, 2));
            // The toolbar's labels stay on the screen.
            for (QLabel *label : picToolbar(*board)->findChildren<QLabel *>())
                QVERIFY2(onScreen.contains(label->geometry()), qPrintable(label->objectName()));

            // A click at the centre of every zone in play finds it.
            int left = codec::leadingInt(lblBaghi(*board)->text());
            for (int zone : board->data().zonesInPlay()) {
                if (!::picMain(*board)->isEnabled())
                    break;
                const QPoint at = zoneCentre(*board, zone);
                QVERIFY2(onScreen.contains(at), qPrintable(QStringLiteral("%1 zone %2").arg(name).arg(zone)));
                board->clickAtWindow(at);
                QVERIFY2(zoneOutline(*board, zone)->isVisibleTo(board.get()),
                         qPrintable(QStringLiteral("%1 zone %2").arg(name).arg(zone)));
                QCOMPARE(codec::leadingInt(lblBaghi(*board)->text()), --left);
            }
            if (mode == boards::Mode::Level && number == 1) {
                // Level 1 finished on the small screen: the progress file says so.
                QCOMPARE(left, 0);
                board->checkComplete();
                QVERIFY(picMsg(*board)->isVisibleTo(board.get()));
                QCOMPARE(storedField(gameProgress().path(), QStringLiteral("l")),
                         QStringLiteral("1"));
            }
            board->close();
        }
    }
    QVERIFY(fx.rec.messages.isEmpty());
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
