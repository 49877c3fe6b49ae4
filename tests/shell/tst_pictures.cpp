// The player's background picture as the game reads it: only regular files
// are opened, only the formats the game offers are read, and within the
// picture cap; large JPEGs show while decoding bombs are refused, and no file
// is read further than the cap allows; one decode is shared by every window; and a screen smaller than the layout gets the whole
// game drawn smaller, every zone still on screen and still found by a click.

#include "BoardClicks.h"
#include "BoardControls.h"
#include "MenuFixture.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "ui/GameContext.h"
#include "ui/PictureBox.h"
#include "ui/PictureReader.h"
#include "ui/PictureWindow.h"
#include "ui/Pictures.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QSet>
#include <QtEndian>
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

QByteArray jpegBytes(const QImage &image, bool progressive)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "jpeg");
    writer.setQuality(50);
    writer.setProgressiveScanWrite(progressive);
    return writer.write(image) ? buffer.data() : QByteArray();
}

QByteArray imageBytes(const QImage &image, const char *format)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    return image.save(&buffer, format) ? buffer.data() : QByteArray();
}

// The frame header of a JPEG made to declare another size.
QByteArray withFrameSize(QByteArray jpeg, QSize size)
{
    for (int i = 2; i + 8 < jpeg.size(); ++i) {
        const uchar m = uchar(jpeg.at(i + 1));
        if (uchar(jpeg.at(i)) == 0xFF && (m == 0xC0 || m == 0xC2)) {
            jpeg[i + 5] = char(size.height() >> 8);
            jpeg[i + 6] = char(size.height() & 0xFF);
            jpeg[i + 7] = char(size.width() >> 8);
            jpeg[i + 8] = char(size.width() & 0xFF);
            return jpeg;
        }
    }
    return {};
}

// A 1 x 1 GIF of one red pixel, its screen declared `width` x `height`.
QByteArray gifBytes(quint16 width = 1, quint16 height = 1)
{
    QByteArray gif("GIF89a", 6);
    gif += char(width & 0xFF);
    gif += char(width >> 8);
    gif += char(height & 0xFF);
    gif += char(height >> 8);
    gif += QByteArray::fromHex("800000ff0000000000"
                               "2c00000000010001000002024401003b");
    return gif;
}

bool writeFile(const QString &path, const QByteArray &bytes, qint64 size = -1)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()
           && (size < 0 || file.resize(size));
}

// A file that counts what is read of it.
class CountingFile : public QFile {
public:
    using QFile::QFile;
    qint64 bytesRead = 0;

protected:
    qint64 readData(char *data, qint64 max) override
    {
        const qint64 n = QFile::readData(data, max);
        bytesRead += qMax<qint64>(n, 0);
        return n;
    }
};

constexpr qint64 kGiB = 1024LL * 1024 * 1024;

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
        : m_handle(::CreateNamedPipeW(reinterpret_cast<const wchar_t *>(name.utf16()), PIPE_ACCESS_OUTBOUND,
                                      PIPE_TYPE_BYTE | PIPE_NOWAIT, 4, 0, 0, 0, nullptr))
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

// The centre of a zone's hot-spot in the board's window, at the board's layout.
QPoint zoneCentre(const Board &board, int zone)
{
    for (const boards::Zone &z : board.data().zones)
        if (z.number == zone)
            return ::picMain(board)->pos() + ::picMain(board)->contentOrigin()
                   + board.gameLayout().pixels(z.hotSpot).center();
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
    void jpegBombs_data();
    void jpegBombs();
    void whatIsRead_data();
    void whatIsRead();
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
    const QString pipeName =
        QStringLiteral("\\\\.\\pipe\\mq-picture-%1").arg(QCoreApplication::applicationPid());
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
    QVERIFY(loadPictureFile(path, fx.rec.screen.pixels()).isNull());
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

void TstPictures::jpegBombs_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QSize>("declared");
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<bool>("shows");
    // What may stand between the start marker and the frame header without
    // libjpeg giving up: a stray byte, and thousands of segments.
    QByteArray comments;
    for (int i = 0; i < 5000; ++i)
        comments += QByteArray::fromHex("fffe0002");
    const QByteArray stray(1, '\0');
    // A 2 KB file whose decoding would hold 0.6 and 1.2 GB of coefficients.
    // clang-format off
    QTest::newRow("stray byte, progressive 14000 x 14000")
        << stray << QSize(14000, 14000) << true << false;
    QTest::newRow("stray byte, progressive 20000 x 20000")
        << stray << QSize(20000, 20000) << true << false;
    QTest::newRow("5000 segments, progressive 14000 x 14000")
        << comments << QSize(14000, 14000) << true << false;
    QTest::newRow("5000 segments, progressive 20000 x 20000")
        << comments << QSize(20000, 20000) << true << false;
    // Read a strip at a time: only the screen's part is decoded, grey where
    // the data ends.
    QTest::newRow("stray byte, baseline 20000 x 20000")
        << stray << QSize(20000, 20000) << false << true;
    QTest::newRow("5000 segments, baseline 14000 x 14000")
        << comments << QSize(14000, 14000) << false << true;
    QTest::newRow("stray byte, baseline 65000 x 65000")
        << stray << QSize(65000, 65000) << false << true;
    // clang-format on
}

void TstPictures::jpegBombs()
{
    QFETCH(QByteArray, before);
    QFETCH(QSize, declared);
    QFETCH(bool, progressive);
    QFETCH(bool, shows);
    MenuFixture fx;
    const QByteArray small = jpegBytes(filledImage(QSize(64, 64), QColor(90, 120, 200)), progressive);
    QByteArray bomb = withFrameSize(small, declared);
    QVERIFY(!bomb.isEmpty());
    bomb.insert(2, before);
    const QString path = fx.dir.filePath(QStringLiteral("bomb.jpg"));
    QVERIFY(writeFile(path, bomb));
    // libjpeg itself sees the declared size.
    QCOMPARE(QImageReader(path).size(), declared);

    const QPixmap shown = loadPictureFile(path, fx.rec.screen.pixels());
    if (!shows) {
        QVERIFY(shown.isNull());
        return;
    }
    QCOMPARE(shown.size(), QSize(1280, 800));
    QVERIFY(near(shown.toImage().pixelColor(5, 5), QColor(90, 120, 200)));
}

void TstPictures::whatIsRead_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("shows");
    // How much of the file may be read at most; -1: no bound looked at.
    QTest::addColumn<qint64>("maxRead");
    const qint64 aGlance = 64 * 1024;
    // The formats the game offers, and PNG, by their content whatever
    // their name.
    QTest::newRow("PNG named .jpg") << "png" << true << qint64(-1);
    QTest::newRow("BMP") << "bmp" << true << qint64(-1);
    QTest::newRow("GIF") << "gif" << true << qint64(-1);
    QTest::newRow("ICO") << "ico" << true << qint64(-1);
    QTest::newRow("JPEG cut short: its top rows") << "jpeg-cut" << true << qint64(-1);
    QTest::newRow("PNG cut short") << "png-cut" << false << qint64(-1);
    QTest::newRow("empty file") << "empty" << false << aGlance;
    // Formats Qt reads that the game does not offer.
    QTest::newRow("XPM") << "xpm" << false << aGlance;
    QTest::newRow("PPM") << "ppm" << false << aGlance;
    // Sparse files of 4 GB: only their first bytes are looked at.
    QTest::newRow("4 GB beginning like an XPM") << "xpm-4g" << false << aGlance;
    QTest::newRow("4 GB, a small PNG at its start") << "png-4g" << false << aGlance;
    QTest::newRow("4 GB beginning like a BMP") << "bmp-4g" << false << aGlance;
    // Files whose header declares more than the cap allows.
    QTest::newRow("BMP declaring 5000 x 5000") << "bmp-5000" << false << aGlance;
    QTest::newRow("BMP declaring 2147483647 x -2147483647") << "bmp-max" << false << aGlance;
    QTest::newRow("GIF declaring 5000 x 5000") << "gif-5000" << false << aGlance;
    QTest::newRow("ICO whose bitmap declares 5000 x 5000") << "ico-5000" << false << aGlance;
    // The cap itself, 32 MB decoded: PNG and BMP at it and one row over.
    QTest::newRow("PNG 4096 x 2048") << "png-cap" << true << qint64(-1);
    QTest::newRow("PNG 4096 x 2049") << "png-over" << false << aGlance;
    QTest::newRow("BMP 4096 x 2048, 24 bits") << "bmp-cap" << true << qint64(-1);
    QTest::newRow("BMP 4096 x 2049, 24 bits") << "bmp-over" << false << aGlance;
    // A JPEG is read as far as its kept rows need, never beyond the cap:
    // libjpeg would skip stray bytes after the start marker to the end.
    QTest::newRow("4 GB, a start marker and nothing else")
        << "jpeg-4g" << false << pictures::kCapBytes + 1024 * 1024;
    // A progressive JPEG is read whole: beyond the cap, it is not read.
    QTest::newRow("progressive JPEG of 100 MB") << "jpeg-progressive-100m" << false << aGlance;
}

void TstPictures::whatIsRead()
{
    QFETCH(QString, kind);
    QFETCH(bool, shows);
    QFETCH(qint64, maxRead);
    MenuFixture fx;
    const QString path = fx.dir.filePath(QStringLiteral("bg.jpg"));
    const QImage green = filledImage(QSize(300, 200), QColor(30, 160, 60));
    const QByteArray png = imageBytes(green, "png");
    const QByteArray bmp = imageBytes(green, "bmp");
    const QByteArray ico = imageBytes(green.scaled(32, 32), "ico");
    QColor colour(30, 160, 60);
    bool written = false;
    if (kind == QLatin1String("png"))
        written = writeFile(path, png);
    else if (kind == QLatin1String("bmp"))
        written = writeFile(path, bmp);
    else if (kind == QLatin1String("ico"))
        written = writeFile(path, ico);
    else if (kind == QLatin1String("gif")) {
        written = writeFile(path, gifBytes());
        colour = Qt::red;
    } else if (kind == QLatin1String("jpeg-cut")) {
        const QByteArray jpeg = jpegBytes(filledImage(QSize(600, 400), colour), false);
        written = writeFile(path, jpeg.left(jpeg.size() / 2));
    } else if (kind == QLatin1String("png-cut")) {
        written = writeFile(path, png.left(png.size() / 2));
    } else if (kind == QLatin1String("empty")) {
        written = writeFile(path, QByteArray());
    } else if (kind == QLatin1String("xpm")) {
        written = writeFile(path, imageBytes(green, "xpm"));
    } else if (kind == QLatin1String("ppm")) {
        written = writeFile(path, imageBytes(green, "ppm"));
    } else if (kind == QLatin1String("xpm-4g")) {
        written = writeFile(path, imageBytes(green, "xpm").left(200), 4 * kGiB);
    } else if (kind == QLatin1String("png-4g")) {
        written = writeFile(path, png, 4 * kGiB);
    } else if (kind == QLatin1String("bmp-4g")) {
        written = writeFile(path, bmp.left(54), 4 * kGiB);
    } else if (kind == QLatin1String("bmp-5000") || kind == QLatin1String("ico-5000")) {
        // A 24-bit bitmap's 5000 rows of 15000 bytes: 75 MB on disk (sparse),
        // 100 MB decoded. In an icon, its header's height counts the mask.
        QByteArray header = bmp.left(54);
        qToLittleEndian<qint32>(5000, header.data() + 18);
        qToLittleEndian<qint32>(5000, header.data() + 22);
        if (kind == QLatin1String("bmp-5000")) {
            written = writeFile(path, header, 54 + 75000000);
        } else {
            QByteArray icon = QByteArray::fromHex("0000010001000000000001002000") + QByteArray(8, '\0');
            qToLittleEndian<quint32>(40 + 4 * 32 * 32, icon.data() + 14);
            qToLittleEndian<quint32>(22, icon.data() + 18);
            QByteArray dib = header.mid(14);
            qToLittleEndian<qint32>(10000, dib.data() + 8);
            written = writeFile(path, icon + dib + QByteArray(4 * 32 * 32 + 128, '\0'));
        }
    } else if (kind == QLatin1String("bmp-max")) {
        QByteArray header = bmp.left(54);
        qToLittleEndian<qint32>(2147483647, header.data() + 18);
        qToLittleEndian<qint32>(-2147483647, header.data() + 22);
        written = writeFile(path, header);
    } else if (kind == QLatin1String("gif-5000")) {
        written = writeFile(path, gifBytes(5000, 5000));
    } else if (kind == QLatin1String("png-cap") || kind == QLatin1String("png-over")
               || kind == QLatin1String("bmp-cap") || kind == QLatin1String("bmp-over")) {
        const QSize size(4096, kind.endsWith(QLatin1String("cap")) ? 2048 : 2049);
        QImage big(size, QImage::Format_RGB888);
        big.fill(colour);
        written = big.save(path, kind.startsWith(QLatin1String("png")) ? "png" : "bmp");
    } else if (kind == QLatin1String("jpeg-4g")) {
        written = writeFile(path, QByteArray::fromHex("ffd8"), 4 * kGiB);
    } else if (kind == QLatin1String("jpeg-progressive-100m")) {
        written = writeFile(path, jpegBytes(green, true), 100 * 1024 * 1024);
    }
    QVERIFY(written);

    CountingFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QPixmap shown = decodePicture(file, fx.rec.screen.pixels());
    QCOMPARE(!shown.isNull(), shows);
    if (shows)
        QVERIFY(near(shown.toImage().pixelColor(0, 0), colour));
    if (maxRead >= 0)
        QVERIFY2(file.bytesRead <= maxRead, qPrintable(QString::number(file.bytesRead)));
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
    // Every decode makes pixels of their own, and the picture held is the
    // one decoded last: the pixels the windows show, told apart by their
    // identity, count the decodes.
    QSet<qint64> decodes;
    auto decodesSeen = [&](const QPixmap &picture) {
        decodes.insert(picture.cacheKey());
        return int(decodes.size());
    };
    {
        LevelBoard one(menu.context(), 1, &menu);
        LevelBoard two(menu.context(), 2, nullptr); // as Next opens it, with no owner
        SpeedBoard speed(menu.context(), 1, &menu);
        FrmStartSpeed screen(menu.context(), &menu);
        QVERIFY(screen.load());
        // The same pixels, not a copy each.
        for (const PictureWindow *w :
             std::initializer_list<const PictureWindow *>{&one, &two, &speed, &screen})
            QCOMPARE(w->windowPicture().cacheKey(), shown.cacheKey());
        decodesSeen(menu.windowPicture());
        for (const PictureWindow *w :
             std::initializer_list<const PictureWindow *>{&one, &two, &speed, &screen})
            decodesSeen(w->windowPicture());
        QCOMPARE(decodesSeen(menu.context().backgrounds().picture(path)), 1);
    }
    // The player changes the picture under the same path: the next window
    // shows the new one.
    QVERIFY(writeJpeg(path, filledImage(QSize(2000, 1500), QColor(200, 40, 40)), false));
    {
        LevelBoard board(menu.context(), 1, &menu);
        QVERIFY(near(board.windowPicture().toImage().pixelColor(3, 3), QColor(200, 40, 40)));
        QCOMPARE(decodesSeen(board.windowPicture()), 2);
    }
    // The settings dialog shows it on the menu through the same decode.
    {
        FrmSetting dialog(menu.context(), &menu);
        dialog.accept();
    }
    QVERIFY(near(menu.windowPicture().toImage().pixelColor(3, 3), QColor(200, 40, 40)));
    QCOMPARE(decodesSeen(menu.windowPicture()), 2);
    // Back to the built-in background: the decoded picture is let go.
    {
        FrmSetting dialog(menu.context(), &menu);
        dialog.findChild<QLineEdit *>(QStringLiteral("txtImg"))->clear();
        dialog.accept();
    }
    QCOMPARE(menu.windowPicture().cacheKey(), menu.picBG().cacheKey());
    QVERIFY(menu.context().backgrounds().picture(QString()).isNull());
    fx.rec.settings[QStringLiteral("BG")] = path;
    LevelBoard again(menu.context(), 1, &menu);
    QVERIFY(near(again.windowPicture().toImage().pixelColor(3, 3), QColor(200, 40, 40)));
    QCOMPARE(decodesSeen(again.windowPicture()), 3);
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
    QTest::addColumn<QSize>("needed");
    QTest::addColumn<double>("scale");
    const QSize layout(1003, 694);
    QTest::newRow("1280 x 800") << QSize(1280, 800) << layout << 1.0;
    QTest::newRow("exactly the layout") << QSize(1003, 694) << layout << 1.0;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << layout << 1.0;
    QTest::newRow("800 x 600: the width decides") << QSize(800, 600) << layout << 0.79;
    QTest::newRow("1024 x 600: the height decides") << QSize(1024, 600) << layout << 0.86;
    QTest::newRow("1002 x 694") << QSize(1002, 694) << layout << 0.99;
    QTest::newRow("1366 x 690 below a panel") << QSize(1366, 690) << layout << 0.99;
    QTest::newRow("no screen size known") << QSize() << layout << 1.0;
    QTest::newRow("a window's size unknown") << QSize(800, 600) << QSize() << 1.0;
    QTest::newRow("the menu artwork on 800 x 600") << QSize(800, 600) << QSize(850, 300) << 0.94;
}

void TstPictures::fitScale()
{
    QFETCH(QSize, available);
    QFETCH(QSize, needed);
    QFETCH(double, scale);
    QCOMPARE(twips::fitScale(available, needed), scale);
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
                     Layout::forBoards(screen).shownSize(QSize(boards::kPictureWidth, boards::kPictureHeight))
                         + QSize(2, 2));
            // The toolbar's labels stay on the screen.
            for (QLabel *label : picToolbar(*board)->findChildren<QLabel *>())
                QVERIFY2(onScreen.contains(label->geometry()), qPrintable(label->objectName()));

            // A click at the centre of every zone in play finds it.
            int left = codec::leadingInt(lblBaghi(*board)->text());
            for (int zone : zonesInPlay(board->data())) {
                if (!::picMain(*board)->isEnabled())
                    break;
                const QPoint at = zoneCentre(*board, zone);
                QVERIFY2(onScreen.contains(at), qPrintable(QStringLiteral("%1 zone %2").arg(name).arg(zone)));
                clickWindow(*board, at);
                QVERIFY2(zoneOutline(*board, zone)->isVisibleTo(board.get()),
                         qPrintable(QStringLiteral("%1 zone %2").arg(name).arg(zone)));
                QCOMPARE(codec::leadingInt(lblBaghi(*board)->text()), --left);
            }
            if (mode == boards::Mode::Level && number == 1) {
                // Level 1 finished on the small screen: the progress file says so.
                QCOMPARE(left, 0);
                board->round().checkComplete();
                QVERIFY(picMsg(*board)->isVisibleTo(board.get()));
                QCOMPARE(storedField(installedProgress().path(), QStringLiteral("l")), QStringLiteral("1"));
            }
            board->close();
        }
    }
    QVERIFY(fx.rec.messages.isEmpty());
}

QTEST_MAIN(TstPictures)
#include "tst_pictures.moc"
