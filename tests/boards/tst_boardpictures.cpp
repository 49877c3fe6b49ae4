#include "../levels/BoardFixture.h"

#include "core/boards/BoardTable.h"
#include "core/shell/Twips.h"
#include "windows/levels/LevelBoard.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <vector>

// The board pictures are checked as the player sees them: the changed half
// must differ from the unchanged half under every zone in play and nowhere
// else. JPEG noise differs between the halves (their 8x8 blocks fall
// differently), so both halves are compared after a 3x3 average.

namespace {

constexpr int kHalf = 500;
// A place counts as different when its averaged colours lie this far apart.
constexpr double kVisible = 60.0;
// Beyond the zones nothing may come close to a visible change.
constexpr double kNoise = 40.0;
// Room left around each hot-spot for JPEG ringing and the averaging.
constexpr int kMargin = 2;

struct Plane {
    int w = 0, h = 0;
    std::vector<float> rgb; // averaged colour per pixel
    const float *at(int x, int y) const { return &rgb[size_t(3 * (y * w + x))]; }
};

Plane averaged(const QImage &img, int left)
{
    Plane p;
    p.w = kHalf;
    p.h = img.height();
    p.rgb.resize(size_t(3 * p.w * p.h));
    for (int y = 0; y < p.h; ++y)
        for (int x = 0; x < p.w; ++x) {
            float s[3] = {0, 0, 0};
            int n = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int xx = x + dx, yy = y + dy;
                    if (xx < 0 || xx >= p.w || yy < 0 || yy >= p.h)
                        continue;
                    const QRgb c = img.pixel(left + xx, yy);
                    s[0] += qRed(c);
                    s[1] += qGreen(c);
                    s[2] += qBlue(c);
                    ++n;
                }
            float *d = &p.rgb[size_t(3 * (y * p.w + x))];
            for (int k = 0; k < 3; ++k)
                d[k] = s[k] / float(n);
        }
    return p;
}

double distance(const Plane &a, const Plane &b, int x, int y)
{
    const float *u = a.at(x, y), *v = b.at(x, y);
    return std::sqrt(double((u[0] - v[0]) * (u[0] - v[0]) + (u[1] - v[1]) * (u[1] - v[1])
                            + (u[2] - v[2]) * (u[2] - v[2])));
}

// The hot-spot on the scene's coordinates (the same place on both halves).
QRect onScene(const boards::Zone &z)
{
    return twips::toPixels(z.hotSpot).translated(-boards::kChangedHalfStart, 0);
}

// Pixel by pixel, a place differs when its colour lies outside the range of
// colours around the same place on the other half, in either direction:
// JPEG moves an edge's colours about a little but adds no new colour to a
// neighbourhood. Brightness is stored at full resolution; colour at half,
// and the halves start on different colour pixels (501 is odd), so fine
// coloured lines come out a little different on each half: colour gets the
// wider allowance.
constexpr double kLumaNoise = 18.0;
constexpr double kChromaNoise = 27.0;

struct Ycc {
    double c[3];
};

Ycc ycc(QRgb rgb)
{
    const double r = qRed(rgb), g = qGreen(rgb), b = qBlue(rgb);
    return {{0.299 * r + 0.587 * g + 0.114 * b, -0.168736 * r - 0.331264 * g + 0.5 * b,
             0.5 * r - 0.418688 * g - 0.081312 * b}};
}

// How far the picture's pixel at x, y lies outside the range of the 3x3
// neighbourhood at x + shift, y: brightness and colour apart.
void outsideRange(const QImage &img, int x, int y, int shift, double *luma, double *chroma)
{
    double lo[3] = {1e9, 1e9, 1e9}, hi[3] = {-1e9, -1e9, -1e9};
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            const int xx = x + shift + dx, yy = y + dy;
            if (yy < 0 || yy >= img.height())
                continue;
            // Stay on the other half: the dividing line is no part of either.
            if (shift < 0 ? xx > boards::kDividerColumn - 1 || xx < 0
                          : xx <= boards::kDividerColumn || xx >= img.width())
                continue;
            const Ycc n = ycc(img.pixel(xx, yy));
            for (int k = 0; k < 3; ++k) {
                lo[k] = std::min(lo[k], n.c[k]);
                hi[k] = std::max(hi[k], n.c[k]);
            }
        }
    const Ycc v = ycc(img.pixel(x, y));
    double e[3];
    for (int k = 0; k < 3; ++k)
        e[k] = v.c[k] < lo[k] ? lo[k] - v.c[k] : v.c[k] > hi[k] ? v.c[k] - hi[k] : 0.0;
    *luma = e[0];
    *chroma = std::hypot(e[1], e[2]);
}

// Relative luminance and contrast ratio as the web's accessibility
// guidelines define them.
double luminance(QRgb c)
{
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

double contrast(QRgb a, QRgb b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

class TstBoardPictures : public QObject {
    Q_OBJECT
private slots:
    void picture_data()
    {
        QTest::addColumn<int>("number");
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("board %d", n) << n;
    }

    void picture()
    {
        QFETCH(int, number);
        const auto &board = boards::table(boards::Mode::Level, number);
        QImage img(board.pictureResource());
        QVERIFY2(!img.isNull(), qPrintable(board.pictureResource()));
        QCOMPARE(img.size(), QSize(boards::kPictureWidth, boards::kPictureHeight));
        img = img.convertToFormat(QImage::Format_RGB32);

        // The dividing line: black to the eye. JPEG keeps colour at half
        // resolution, so a bright neighbour tints the one-pixel line a little.
        for (int y = 0; y < img.height(); ++y) {
            const QRgb c = img.pixel(boards::kDividerColumn, y);
            QVERIFY2(qGray(c) < 30 && std::max({qRed(c), qGreen(c), qBlue(c)}) < 80,
                     qPrintable(QStringLiteral("row %1").arg(y)));
        }

        const Plane left = averaged(img, 0);
        const Plane right = averaged(img, boards::kChangedHalfStart);

        std::vector<QRect> zones;
        for (const auto &z : board.zones) {
            if (!z.inPlay())
                continue;
            const QRect r = onScene(z);
            QVERIFY(QRect(0, 0, kHalf, img.height()).contains(r));
            zones.push_back(r);
            int differing = 0;
            for (int y = r.top(); y <= r.bottom(); ++y)
                for (int x = r.left(); x <= r.right(); ++x)
                    differing += distance(left, right, x, y) > kVisible ? 1 : 0;
            // A difference the eye can find: a patch, not a stray pixel.
            const int needed = std::max(12, r.width() * r.height() / 20);
            QVERIFY2(differing >= needed, qPrintable(QStringLiteral("zone %1: %2 differing pixels, %3 needed")
                                                         .arg(z.number)
                                                         .arg(differing)
                                                         .arg(needed)));
        }

        double worst = 0;
        QPoint where;
        // The changed half's first column borders the dividing line, whose
        // colour JPEG smears a little into it; the unchanged half has no such
        // neighbour, so that column is left out.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 1; x < kHalf; ++x) {
                bool covered = false;
                for (const QRect &r : zones)
                    covered = covered || r.adjusted(-kMargin, -kMargin, kMargin, kMargin).contains(x, y);
                if (covered)
                    continue;
                const double d = distance(left, right, x, y);
                if (d > worst) {
                    worst = d;
                    where = QPoint(x + boards::kChangedHalfStart, y);
                }
            }
        qInfo("worst outside: %f at %d,%d", worst, where.x(), where.y());
        QVERIFY2(worst <= kNoise,
                 qPrintable(QStringLiteral("halves differ by %1 at %2,%3 away from every zone")
                                .arg(worst)
                                .arg(where.x())
                                .arg(where.y())));
    }

    // Every pixel where the halves differ lies under a zone's hot-spot, so a
    // click anywhere on a difference finds it, and inside its outline, so the
    // outline frames the whole of it once found.
    void differencesStayInsideTheirZones_data() { picture_data(); }

    void differencesStayInsideTheirZones()
    {
        QFETCH(int, number);
        const auto &board = boards::table(boards::Mode::Level, number);
        QImage img(board.pictureResource());
        QVERIFY(!img.isNull());
        img = img.convertToFormat(QImage::Format_RGB32);

        std::vector<QRect> areas;
        for (const auto &z : board.zones)
            if (z.inPlay())
                areas.push_back(twips::toPixels(z.hotSpot).intersected(twips::toPixels(z.outline)));

        double worstLuma = 0, worstChroma = 0;
        QPoint atLuma, atChroma;
        // The changed half's first column borders the dividing line (see above).
        for (int y = 0; y < img.height(); ++y)
            for (int x = boards::kChangedHalfStart + 1; x < img.width(); ++x) {
                bool inside = false;
                for (const QRect &r : areas)
                    inside = inside || r.contains(x, y);
                if (inside)
                    continue;
                double luma[2], chroma[2];
                outsideRange(img, x, y, -boards::kChangedHalfStart, &luma[0], &chroma[0]);
                outsideRange(img, x - boards::kChangedHalfStart, y, boards::kChangedHalfStart, &luma[1],
                             &chroma[1]);
                const double l = std::max(luma[0], luma[1]), c = std::max(chroma[0], chroma[1]);
                if (l > worstLuma) {
                    worstLuma = l;
                    atLuma = QPoint(x, y);
                }
                if (c > worstChroma) {
                    worstChroma = c;
                    atChroma = QPoint(x, y);
                }
            }
        qInfo("worst beyond the zones: brightness %.1f at %d,%d, colour %.1f at %d,%d", worstLuma, atLuma.x(),
              atLuma.y(), worstChroma, atChroma.x(), atChroma.y());
        QVERIFY2(
            worstLuma <= kLumaNoise,
            qPrintable(
                QStringLiteral("brightness differs by %1 at %2,%3, outside every zone's hot-spot and outline")
                    .arg(worstLuma)
                    .arg(atLuma.x())
                    .arg(atLuma.y())));
        QVERIFY2(worstChroma <= kChromaNoise,
                 qPrintable(QStringLiteral(
                                "colour differs by %1 at %2,%3, outside every zone's hot-spot and outline")
                                .arg(worstChroma)
                                .arg(atChroma.x())
                                .arg(atChroma.y())));
    }

    // The maker's address stands on the unchanged half at the bottom left, in
    // its board's colour: the picture under its box must let it be read, and
    // no difference may hide under it, on either half.
    void addressReads_data() { picture_data(); }

    void addressReads()
    {
        QFETCH(int, number);
        BoardFixture fx;
        LevelBoard b(fx.menu->context(), number, fx.menu.get());
        const QLabel *label = lblCopyRight(b);
        QVERIFY(label);
        const QRect box = label->geometry().translated(-picMain(b)->contentOrigin());
        const QRgb ink = label->palette().color(QPalette::WindowText).rgb();
        // The label takes its text's size: a box of about the design size.
        QVERIFY2(box.width() > 100 && box.height() >= 10,
                 qPrintable(QStringLiteral("%1x%2").arg(box.width()).arg(box.height())));
        QVERIFY2(
            QRect(0, 0, boards::kDividerColumn, boards::kPictureHeight).contains(box),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(box.x()).arg(box.y()).arg(box.width()).arg(box.height())));

        QImage img(b.data().pictureResource());
        QVERIFY(!img.isNull());
        img = img.convertToFormat(QImage::Format_RGB32);
        int readable = 0;
        double least = 100;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x) {
                const double r = contrast(img.pixel(x, y), ink);
                readable += r >= 3.0 ? 1 : 0;
                least = std::min(least, r);
            }
        const int all = box.width() * box.height();
        qInfo("board %d: address box %d,%d %dx%d, %d of %d pixels at 3:1 or more, the least %.2f:1", number,
              box.x(), box.y(), box.width(), box.height(), readable, all, least);
        QVERIFY2(
            readable * 10 >= all * 9,
            qPrintable(QStringLiteral("%1 of %2 pixels under the address at 3:1").arg(readable).arg(all)));

        // No zone in play lies under the box on the unchanged half, where
        // speed board 5 has one.
        for (boards::Mode mode : {boards::Mode::Level, boards::Mode::Speed})
            for (const boards::Zone &z : boards::table(mode, number).zones) {
                if (!z.inPlay())
                    continue;
                const QRect hot = twips::toPixels(z.hotSpot);
                QVERIFY2(!hot.intersects(box), qPrintable(QStringLiteral("zone %1").arg(z.number)));
            }
        // Nor does the unchanged view of any difference: under the box the
        // two halves show the same. (Board 4's cheese-board zone reaches
        // under the box's right end there; its knife lies above the box.)
        const Plane left = averaged(img, 0);
        const Plane right = averaged(img, boards::kChangedHalfStart);
        double worst = 0;
        for (int y = box.top(); y <= box.bottom(); ++y)
            for (int x = box.left(); x <= box.right(); ++x)
                worst = std::max(worst, distance(left, right, x, y));
        QVERIFY2(worst <= kNoise,
                 qPrintable(QStringLiteral("the halves differ by %1 under the address").arg(worst)));
    }

    // Speed board 5's zone 0 lies on the unchanged half, and the changed half
    // shows the same there: the find on that board is a place without a difference.
    void speedZoneZeroHasNoDifference()
    {
        const auto &speed = boards::table(boards::Mode::Speed, 5);
        const boards::Zone *z0 = nullptr;
        for (const auto &z : speed.zones)
            if (z.number == 0)
                z0 = &z;
        QVERIFY(z0 && z0->inPlay());
        const QRect r = twips::toPixels(z0->hotSpot);
        QCOMPARE(r, QRect(440, 448, 41, 41));
        QImage img(speed.pictureResource());
        QVERIFY(!img.isNull());
        img = img.convertToFormat(QImage::Format_RGB32);
        const Plane left = averaged(img, 0);
        const Plane right = averaged(img, boards::kChangedHalfStart);
        double worst = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                worst = std::max(worst, distance(left, right, x, y));
        QVERIFY2(worst <= kNoise, qPrintable(QString::number(worst)));
        // Something is there to look at, not an empty stretch of sand.
        double spread = 0;
        const float *first = left.at(r.left(), r.top());
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x) {
                const float *c = left.at(x, y);
                spread = std::max(spread, double(std::abs(c[0] - first[0]) + std::abs(c[1] - first[1])
                                                 + std::abs(c[2] - first[2])));
            }
        QVERIFY(spread > 60);
    }
};

QTEST_MAIN(TstBoardPictures)
#include "tst_boardpictures.moc"
