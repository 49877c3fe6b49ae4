// The artwork generator's text: every letter of a drawn text shows whole,
// its dots included, at the small sizes the pictures use, and a box shorter
// than the font's line never cuts it. And the committed artwork as the menu
// shows it: the About strip lies on the menu without a seam.

#include "MenuFixture.h"
#include "Painting.h"

#include <QtTest>

namespace {

// White text on black, right-aligned in a box, shifted by a fraction of a
// pixel: the artwork places its texts at fractional positions.
QImage drawn(const QString &text, int pixels, QPointF shift, qreal boxHeight = 30)
{
    QImage img(90, 40, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    QPainter p(&img);
    p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    const QRectF box(shift.x(), 20 - boxHeight / 2 + shift.y(), 80, boxHeight);
    art::drawTextPlain(p, box, text, art::persianFont(pixels), Qt::white, Qt::AlignRight | Qt::AlignVCenter,
                       art::Dir::Rtl);
    return img;
}

// The strongest difference between two pictures, in grey levels.
int strongestDifference(const QImage &a, const QImage &b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            most = std::max(most, std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))));
    return most;
}

} // namespace

class TstArtwork : public QObject {
    Q_OBJECT
private slots:
    void dotsShow_data();
    void dotsShow();
    void shortBoxDoesNotCut();
    void aboutStripHasNoSeam_data();
    void aboutStripHasNoSeam();
};

void TstArtwork::dotsShow_data()
{
    QTest::addColumn<QString>("dotted");
    QTest::addColumn<QString>("bare"); // the same shape without its dots
    QTest::addColumn<int>("pixels");
    const struct {
        const char *dotted, *bare;
    } pairs[] = {
        {"خا", "حا"}, // the first letters of "خالی" in the settings dialog
        {"بگ", "ٮگ"},
        {"زمان", "رمان"},
    };
    for (int pixels : {10, 11, 12, 13})
        for (const auto &p : pairs)
            QTest::addRow("%s at %d px", p.dotted, pixels)
                << QString::fromUtf8(p.dotted) << QString::fromUtf8(p.bare) << pixels;
}

// Where the dot falls between two pixel rows it fades to a faint smudge:
// wherever the text lands, the dot must reach well over a third of the
// text's full contrast somewhere.
void TstArtwork::dotsShow()
{
    QFETCH(QString, dotted);
    QFETCH(QString, bare);
    QFETCH(int, pixels);
    for (qreal dx : {0.0, 0.25, 0.5, 0.75}) {
        for (qreal dy : {0.0, 0.25, 0.5, 0.75}) {
            const int dot = strongestDifference(drawn(dotted, pixels, {dx, dy}),
                                                drawn(bare, pixels, {dx, dy}));
            QVERIFY2(
                dot >= 96,
                qPrintable(
                    QStringLiteral("shifted %1,%2: the dot reaches %3 of 255").arg(dx).arg(dy).arg(dot)));
        }
    }
}

// A box only places its text: one lower than the line leaves the same ink.
void TstArtwork::shortBoxDoesNotCut()
{
    const QString text = QStringLiteral("خالی بگذارید");
    for (int pixels : {10, 16, 28}) {
        const QImage roomy = drawn(text, pixels, {}, 36);
        const QImage tight = drawn(text, pixels, {}, pixels / 2.0);
        QCOMPARE(tight, roomy);
    }
}

void TstArtwork::aboutStripHasNoSeam_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addRow("1280 x 800") << QSize(1280, 800);
    // The menu and the strip are both shrunk to the screen.
    QTest::addRow("800 x 600") << QSize(800, 600);
}

// The menu's picture as shown, with the strip closed and open: along the
// strip's edge, three pixels deep, the open strip shows what the menu
// shows there, so neither a frame nor a break in the stripes marks where
// it starts.
void TstArtwork::aboutStripHasNoSeam()
{
    QFETCH(QSize, screen);
    MenuFixture fx(screen);
    FrmMain &menu = fx.newMenu();
    QVERIFY(menu.start());
    QWidget *picMain = fx.control(QStringLiteral("PicMain"));
    QWidget *strip = fx.control(QStringLiteral("ImgAbout2"));
    QVERIFY(picMain && strip);
    const QImage closed = picMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    fx.clickControl(QStringLiteral("ImgAbout"));
    QVERIFY(strip->isVisible());
    const QImage open = picMain->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(open.size(), closed.size());
    const QRect r = strip->geometry();
    QVERIFY(closed.rect().contains(r));

    // Where one copy is shrunk apart from the other, the stripes' edges
    // land a little differently: a few grey levels, where the old frame
    // stood out by thirty and more.
    const int allowed = screen.width() >= 850 ? 3 : 8;
    int worst = 0;
    QPoint at;
    int inside = 0;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const int depth = std::min({x - r.left(), r.right() - x, y - r.top(), r.bottom() - y});
            const QRgb a = closed.pixel(x, y), b = open.pixel(x, y);
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                    std::abs(qBlue(a) - qBlue(b))});
            if (depth >= 3) {
                inside = std::max(inside, d);
                continue;
            }
            if (d > worst) {
                worst = d;
                at = QPoint(x - r.left(), y - r.top());
            }
        }
    qInfo("the strip's edge differs from the menu by %d at most, its inside by %d", worst, inside);
    QVERIFY2(worst <= allowed,
             qPrintable(QStringLiteral("the strip's edge differs from the menu by %1 at %2,%3")
                            .arg(worst)
                            .arg(at.x())
                            .arg(at.y())));
    // The strip itself shows: its panel and text.
    QVERIFY2(inside > 100, qPrintable(QString::number(inside)));
}

QTEST_MAIN(TstArtwork)
#include "tst_artwork.moc"
