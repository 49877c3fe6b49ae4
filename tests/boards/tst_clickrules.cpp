// Which control of a container takes a click, within the container's frame.

#include "core/boards/ClickRules.h"

#include <QTest>

class TstClickRules : public QObject {
    Q_OBJECT
private slots:
    void framedContainer_data();
    void framedContainer();
};

namespace {

// A framed picture box of 1003 x 532 pixels: its inside is the 1001 x 530
// picture from (1,1). In stored order: a zone, a disabled found zone, the
// image over the left half, an outline, and a control that reaches over the
// frame.
const QRect kInside(1, 1, 1001, 530);
std::vector<clickrules::Control> controls()
{
    std::vector<clickrules::Control> c(5);
    c[0].rect = QRect(633, 377, 41, 41);
    c[1].rect = QRect(800, 100, 40, 40);
    c[1].enabled = false;
    c[2].rect = QRect(1, 1, 500, 530);
    c[3].rect = QRect(600, 300, 200, 200);
    c[3].takesClicks = false;
    c[4].rect = QRect(950, -5, 60, 30);
    return c;
}

} // namespace

void TstClickRules::framedContainer_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    using namespace clickrules;
    QTest::newRow("zone") << QPoint(650, 390) << 0;
    QTest::newRow("found zone lets it through") << QPoint(810, 110) << kContainer;
    QTest::newRow("left half") << QPoint(100, 100) << 2;
    QTest::newRow("dividing line, the picture's column 500") << QPoint(501, 300) << kContainer;
    QTest::newRow("under an outline") << QPoint(700, 480) << kContainer;
    QTest::newRow("first pixel of the picture") << QPoint(1, 1) << 2;
    QTest::newRow("last pixel of the picture") << QPoint(1001, 530) << kContainer;
    QTest::newRow("top frame") << QPoint(700, 0) << kNothing;
    QTest::newRow("left frame over the left half's image") << QPoint(0, 100) << kNothing;
    QTest::newRow("right frame") << QPoint(1002, 300) << kNothing;
    QTest::newRow("bottom frame") << QPoint(700, 531) << kNothing;
    QTest::newRow("control over the frame, on the frame") << QPoint(960, 0) << kNothing;
    QTest::newRow("control over the frame, inside") << QPoint(960, 1) << 4;
    QTest::newRow("outside the box") << QPoint(-3, -3) << kNothing;
}

void TstClickRules::framedContainer()
{
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    QCOMPARE(clickrules::resolve(controls(), point, kInside), expected);
}

QTEST_GUILESS_MAIN(TstClickRules)
#include "tst_clickrules.moc"
