// Draws the board pictures: the scene on the left, a black line, and on the
// right the same scene with the objects under the zones in play changed.
//
//   scenegen <assets dir> [--overlay <dir>]
//
// Writes <assets dir>/boards/level1.jpg .. level5.jpg. With --overlay it also
// writes overlayN.png: the picture with every zone's hot-spot (red) and outline
// (yellow) drawn over it, for checking by eye.

#include "Scenes.h"

#include "core/boards/BoardTable.h"
#include "core/shell/Twips.h"

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QTextStream>

#include <cstdio>

namespace {

QImage render(const boards::BoardTable &b, bool changed)
{
    QImage img(scene::kWidth, scene::kHeight, QImage::Format_RGB32);
    img.fill(Qt::white);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    scene::Canvas c{p, b, changed};
    scene::drawScene(c);
    return img;
}

QRect onScene(const QRect &twipsRect)
{
    return twips::toPixels(twipsRect)
        .translated(-boards::kChangedHalfStart, 0)
        .intersected(QRect(0, 0, scene::kWidth, scene::kHeight));
}

// Where a zone's change may show: under its hot-spot, so a click anywhere on
// it is a find, and inside its outline, so the outline frames all of it.
QRect changeArea(const boards::Zone &z) { return onScene(z.hotSpot).intersected(onScene(z.outline)); }

int colourDistance(QRgb u, QRgb v)
{
    return std::abs(qRed(u) - qRed(v)) + std::abs(qGreen(u) - qGreen(v)) + std::abs(qBlue(u) - qBlue(v));
}

// The picture of a board; cutOff counts the pixels that the changed drawing
// alters beyond the zones' areas, which the picture cannot show.
QImage compose(const boards::BoardTable &b, QTextStream &log, int *cutOff)
{
    const QImage base = render(b, false);
    const QImage alt = render(b, true);
    QImage right = base;
    std::vector<QRect> areas;
    for (const auto &z : b.zones) {
        // Zones of the changed half only: speed board 5's zone 0 lies on the
        // unchanged half, where both halves stay alike.
        if (!z.inPlay() || z.hotSpot.x() < boards::kChangedHalfStart * 15)
            continue;
        const QRect r = changeArea(z);
        areas.push_back(r);
        QPainter p(&right);
        p.drawImage(r.topLeft(), alt, r);
        // How much changes, and how close the change comes to the area's
        // edge: JPEG smears a sharp change a pixel or so further.
        int n = 0;
        QRect seen;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (colourDistance(base.pixel(x, y), alt.pixel(x, y)) > 60) {
                    ++n;
                    seen |= QRect(x, y, 1, 1);
                }
        log << "  zone " << z.number << ": " << n << " of " << r.width() * r.height()
            << " pixels differ, within " << seen.x() << "," << seen.y() << " " << seen.width() << "x"
            << seen.height() << " of the area " << r.x() << "," << r.y() << " " << r.width() << "x"
            << r.height();
        if (!r.adjusted(1, 1, -1, -1).contains(seen))
            log << " (at the edge)";
        log << "\n";
    }
    // Anything the changed drawing alters beyond the areas is cut off by the
    // composition: report it, since it shows a change that does not fit.
    int outside = 0;
    QRect where;
    for (int y = 0; y < scene::kHeight; ++y)
        for (int x = 0; x < scene::kWidth; ++x) {
            bool in = false;
            for (const QRect &r : areas)
                in = in || r.contains(x, y);
            if (!in && base.pixel(x, y) != alt.pixel(x, y)) {
                ++outside;
                where |= QRect(x, y, 1, 1);
                if (qEnvironmentVariableIsSet("SCENEGEN_DEBUG"))
                    log << "    cut " << x << "," << y << " by "
                        << colourDistance(base.pixel(x, y), alt.pixel(x, y)) << "\n";
            }
        }
    *cutOff = outside;
    log << "  changed pixels cut off outside the zones: " << outside;
    if (outside)
        log << " within " << where.x() << "," << where.y() << " " << where.width() << "x" << where.height();
    log << "\n";

    QImage out(boards::kPictureWidth, boards::kPictureHeight, QImage::Format_RGB32);
    QPainter p(&out);
    p.drawImage(0, 0, base);
    p.fillRect(boards::kDividerColumn, 0, 1, boards::kPictureHeight, Qt::black);
    p.drawImage(boards::kChangedHalfStart, 0, right);
    return out;
}

QImage overlay(const QImage &picture, const boards::BoardTable &level, const boards::BoardTable &speed)
{
    QImage img = picture.convertToFormat(QImage::Format_RGB32);
    QPainter p(&img);
    QFont f = p.font();
    f.setPixelSize(10);
    p.setFont(f);
    auto mark = [&](const boards::Zone &z, const QColor &hot) {
        if (z.outsidePicture)
            return;
        const QRect h = twips::toPixels(z.hotSpot);
        p.setPen(QPen(QColor(255, 230, 0), 1, Qt::DotLine));
        p.drawRect(twips::toPixels(z.outline).adjusted(0, 0, -1, -1));
        p.setPen(QPen(hot, 1));
        p.drawRect(h.adjusted(0, 0, -1, -1));
        p.drawText(h.topLeft() + QPoint(1, -2), QString::number(z.number));
        if (h.x() >= boards::kChangedHalfStart) {
            // Where the unchanged half shows the same place.
            p.setPen(QPen(QColor(255, 80, 80), 1, Qt::DashLine));
            p.drawRect(h.translated(-boards::kChangedHalfStart, 0).adjusted(0, 0, -1, -1));
        }
    };
    for (const auto &z : level.zones)
        mark(z, z.inPlay() ? QColor(255, 0, 0) : QColor(0, 160, 255));
    for (const auto &z : speed.zones)
        if (z.inPlay() && z.hotSpot.x() < boards::kChangedHalfStart * 15)
            mark(z, QColor(255, 0, 255));
    return img;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr, "usage: scenegen <assets dir> [--overlay <dir>]\n");
        return 2;
    }
    const QString assets = args.at(1);
    QString overlayDir;
    const int o = int(args.indexOf(QStringLiteral("--overlay")));
    if (o > 0 && o + 1 < args.size())
        overlayDir = args.at(o + 1);
    QDir().mkpath(assets + QStringLiteral("/boards"));
    if (!overlayDir.isEmpty())
        QDir().mkpath(overlayDir);

    QTextStream log(stdout);
    for (int n = 1; n <= 5; ++n) {
        const auto &level = boards::table(boards::Mode::Level, n);
        log << "board " << n << "\n";
        int cutOff = 0;
        const QImage picture = compose(level, log, &cutOff);
        // A change that does not fit its zone would show cut straight across.
        if (cutOff > 0) {
            log.flush();
            std::fprintf(stderr, "board %d: a change reaches beyond its zone\n", n);
            return 1;
        }
        const QString path = QStringLiteral("%1/boards/level%2.jpg").arg(assets).arg(n);
        QImageWriter w(path, "jpeg");
        w.setQuality(92);
        w.setProgressiveScanWrite(false);
        w.setOptimizedWrite(false);
        if (!w.write(picture.convertToFormat(QImage::Format_RGB888))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
            return 1;
        }
        if (!overlayDir.isEmpty()) {
            QImage written(path);
            overlay(written, level, boards::table(boards::Mode::Speed, n))
                .save(QStringLiteral("%1/overlay%2.png").arg(overlayDir).arg(n));
        }
    }
    return 0;
}
