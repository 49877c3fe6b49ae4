// The desktop's message boxes show each of the game's messages with its
// icon, buttons and title, and lay the text out as the game's labels do, so
// a sentence stored with its full stop first reads the same in both.

#include "ExpectedTexts.h"
#include "ModalDriver.h"
#include "RecordingPlatform.h"
#include "ScreenShots.h"

#include "platform/Platform.h"
#include "ui/GameLabel.h"
#include "windows/shell/FrmMain.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

namespace {

// Passed through the data table as an int and cast back when the test runs.
enum class Kind { Warning, Information, Question };

// The text's ink, cropped to its bounding box.
QImage inkOf(QWidget &w)
{
    // Drawn on white, so ink is any pixel darker than mid-grey.
    QImage img(w.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::white);
    w.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    // A union of 1 x 1 rectangles grows into the ink's bounding box; with no ink it stays null,
    // giving an image that isNull.
    QRect ink;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (qGray(img.pixel(x, y)) < 128)
                ink |= QRect(x, y, 1, 1);
    // Dark or not: shades of anti-aliasing differ between the two ways of
    // drawing, the shapes do not.
    QImage shape(ink.size(), QImage::Format_Mono);
    for (int y = 0; y < ink.height(); ++y)
        for (int x = 0; x < ink.width(); ++x)
            shape.setPixel(x, y, qGray(img.pixel(ink.x() + x, ink.y() + y)) < 128 ? 1 : 0);
    return shape;
}

// Columns in which the two shapes differ, counting a column as its ink
// pixels: tolerant of a pixel's shading, not of words in another order.
int differingColumns(const QImage &a, const QImage &b)
{
    // Different sizes count as the wider width, which fails the two-column allowance for any ink
    // wider than two pixels.
    if (a.size() != b.size())
        return qMax(a.width(), b.width());
    int differing = 0;
    for (int x = 0; x < a.width(); ++x) {
        int ca = 0, cb = 0;
        for (int y = 0; y < a.height(); ++y) {
            ca += a.pixelIndex(x, y);
            cb += b.pixelIndex(x, y);
        }
        // A column differs only when its dark-pixel counts differ by more than one: 7 against 8
        // passes, 7 against 9 does not.
        if (qAbs(ca - cb) > 1)
            ++differing;
    }
    return differing;
}

} // namespace

class TestMessageBoxes : public QObject {
    Q_OBJECT
private slots:
    // Set before any box is built, so the boxes lay text out in the game's font.
    void initTestCase() { QApplication::setFont(gameFont()); }
    void everyMessageReadsAsInALabel_data();
    void everyMessageReadsAsInALabel();
};

void TestMessageBoxes::everyMessageReadsAsInALabel_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("level gate") << int(Kind::Warning) << kNotReached;
    QTest::newRow("reset question") << int(Kind::Question)
                                    << QStringLiteral("بازى هستيد ؟ Reset آيا مايل به");
    QTest::newRow("reset done") << int(Kind::Information) << QStringLiteral(".با موفقيت انجام شد");
    QTest::newRow("no name") << int(Kind::Warning)
                             << QStringLiteral(".نام خود را در قسمت مربوطه وارد نماييد");
    QTest::newRow("no record") << int(Kind::Warning) << QStringLiteral(".رکوردى ثبت نشده است");
}

void TestMessageBoxes::everyMessageReadsAsInALabel()
{
    QFETCH(int, kind);
    QFETCH(QString, text);

    QWidget owner;
    owner.resize(640, 480);
    owner.show();

    bool inspected = false;
    auto check = [&](QMessageBox &box) {
        saveShot(box, QStringLiteral("messagebox-%1.png").arg(QString::fromLatin1(QTest::currentDataTag())));
        // Every kind of box carries the game's own title.
        QCOMPARE(box.windowTitle(), QStringLiteral("Morvane Quillet"));
        const QMessageBox::Icon icon = kind == int(Kind::Warning)       ? QMessageBox::Warning
                                       : kind == int(Kind::Information) ? QMessageBox::Information
                                                                        : QMessageBox::Question;
        QCOMPARE(box.icon(), icon);
        // Only the question offers Yes and No; the others offer OK alone.
        QCOMPARE(box.standardButtons(), kind == int(Kind::Question)
                                            ? QMessageBox::Yes | QMessageBox::No
                                            : QMessageBox::StandardButtons(QMessageBox::Ok));

        // The label QMessageBox uses internally for its text.
        auto *shown = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(shown);
        GameLabel label(text);
        label.setFont(shown->font());
        label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Made larger than the box's label so nothing wraps or clips; cropping to the ink removes
        // the difference in position.
        label.resize(shown->width() + 40, shown->height() + 10);
        const QImage inBox = inkOf(*shown);
        const QImage inLabel = inkOf(label);
        QVERIFY(!inBox.isNull() && !inLabel.isNull());
        const int differing = differingColumns(inBox, inLabel);
        QVERIFY2(differing <= 2,
                 qPrintable(QStringLiteral("box ink %1x%2, label ink %3x%4, %5 columns differ")
                                .arg(inBox.width())
                                .arg(inBox.height())
                                .arg(inLabel.width())
                                .arg(inLabel.height())
                                .arg(differing)));
    };
    // Runs when a modal window appears and closes it, so the blocking call below returns.
    whenModalShows([&](QWidget *w) {
        inspected = true;
        if (auto *box = qobject_cast<QMessageBox *>(w))
            check(*box);
        else
            QTest::qFail("no message box in front", __FILE__, __LINE__);
        w->close();
    });

    // The desktop's real boxes, not the recorded ones, so their own layout is what gets compared.
    const platform::RealMessageBoxes real;
    platform::MessageBoxes &boxes = real.boxes();
    switch (Kind(kind)) {
    case Kind::Warning: boxes.warning(&owner, text); break;
    case Kind::Information: boxes.information(&owner, text); break;
    // Closing a question box without choosing counts as No.
    case Kind::Question: QVERIFY(!boxes.askYesNo(&owner, text)); break; // closed: not Yes
    }
    // Closes any modal window still open, so the next row starts with none.
    closeEveryModalWindow();
    // Proves a modal window appeared and was inspected at all.
    QVERIFY(inspected);
}

QTEST_MAIN(TestMessageBoxes)
#include "tst_messageboxes.moc"
