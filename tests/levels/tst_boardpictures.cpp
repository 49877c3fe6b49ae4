#include <QtTest>

#include "levels/BoardData.h"
#include "shell/Twips.h"

#include <QImage>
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
    return std::sqrt(double((u[0] - v[0]) * (u[0] - v[0]) + (u[1] - v[1]) * (u[1] - v[1]) + (u[2] - v[2]) * (u[2] - v[2])));
}

// The hot-spot on the scene's coordinates (the same place on both halves).
QRect onScene(const boards::Zone &z)
{
    return twips::toPixels(z.hotSpot).translated(-boards::kChangedHalfStart, 0);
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
        const auto &board = boards::board(boards::Mode::Level, number);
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
            QVERIFY2(differing >= needed,
                     qPrintable(QStringLiteral("zone %1: %2 differing pixels, %3 needed").arg(z.number).arg(differing).arg(needed)));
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
        QVERIFY2(worst <= kNoise, qPrintable(QStringLiteral("halves differ by %1 at %2,%3 away from every zone")
                                                 .arg(worst).arg(where.x()).arg(where.y())));
    }

    // Speed board 5's zone 0 lies on the unchanged half, and the changed half
    // shows the same there: the find on that board is a place without a difference.
    void speedZoneZeroHasNoDifference()
    {
        const auto &speed = boards::board(boards::Mode::Speed, 5);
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
                spread = std::max(spread, double(std::abs(c[0] - first[0]) + std::abs(c[1] - first[1]) + std::abs(c[2] - first[2])));
            }
        QVERIFY(spread > 60);
    }
};

QTEST_MAIN(TstBoardPictures)
#include "tst_boardpictures.moc"
