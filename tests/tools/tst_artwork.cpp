// The artwork generator's text: every letter of a drawn text shows whole,
// its dots included, at the small sizes the pictures use, and a box shorter
// than the font's line never cuts it.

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
    art::drawTextPlain(p, box, text, art::persianFont(pixels), Qt::white,
                       Qt::AlignRight | Qt::AlignVCenter, art::Dir::Rtl);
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
};

void TstArtwork::dotsShow_data()
{
    QTest::addColumn<QString>("dotted");
    QTest::addColumn<QString>("bare"); // the same shape without its dots
    QTest::addColumn<int>("pixels");
    const struct { const char *dotted, *bare; } pairs[] = {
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
            QVERIFY2(dot >= 96, qPrintable(QStringLiteral("shifted %1,%2: the dot reaches %3 of 255")
                                               .arg(dx)
                                               .arg(dy)
                                               .arg(dot)));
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

QTEST_MAIN(TstArtwork)
#include "tst_artwork.moc"
