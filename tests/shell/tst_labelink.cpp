// Every label of every window shows its whole text: drawn at its designed
// size with each text it can hold, its ink keeps off the label's top and
// bottom edges, where a taller glyph would be cut.

#include "ExpectedTexts.h"

#include "core/levels/Countdown.h"
#include "windows/levels/LevelBoard.h"
#include "RecordingPlatform.h"
#include "ui/Controls.h"
#include "ui/FrmERR.h"
#include "windows/shell/FrmMain.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"
#include "core/speed/SpeedFile.h"

#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QTemporaryDir>
#include <QTime>
#include <QtTest>

#include <memory>

namespace {

// Texts that labels take while the game runs, besides the caption they are
// built with.
QHash<QString, QStringList> changingTexts()
{
    QStringList clock;
    const QList<QTime> times = {QTime(0, 0, 0), QTime(9, 41, 7), QTime(12, 30, 59), QTime(23, 59, 59)};
    const QList<QLocale> locales = {QLocale(), QLocale(QLocale::English, QLocale::UnitedStates),
                                    QLocale(QLocale::Persian, QLocale::Iran)};
    for (const QLocale &locale : locales)
        for (const QTime &t : times)
            clock << locale.toString(t, QLocale::LongFormat);

    QStringList speedTimes{kUndetermined};
    for (const char *stored : {"37", "45", "-5", "130", "3.5", "0.001", "99999999999999999999",
                               "-99999999999999999999"}) {
        QString label;
        if (speed::speedTimeLabel(QString::fromLatin1(stored), &label))
            speedTimes << label;
    }

    QStringList countdown;
    for (int seconds : {540, 539, 600, 65, 9, 0, -5, -32768})
        countdown << CountdownText(seconds);
    // Speed boards show the seconds used.
    countdown << "0" << "57" << "100" << "110";

    return {
        {"lblTime", clock},
        {"lblLastTime", speedTimes},
        {"lblBestTime", speedTimes},
        {"lblBestTimeUSER", speedTimes},
        {"lblTimer2", countdown},
        {"lblBaghi", {"0", "9", "13", "16", "-1"}},
        {"lblTimer", {"540", "100", "-5", "0"}},
    };
}

// Rows of the label, as it draws itself now, that hold ink.
QString inkAtEdges(QLabel &label)
{
    QImage img(label.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    label.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    auto rowHasInk = [&img](int y) {
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(img.pixel(x, y)) != 0)
                return true;
        return false;
    };
    bool anyInk = false;
    for (int y = 0; y < img.height() && !anyInk; ++y)
        anyInk = rowHasInk(y);
    if (!anyInk)
        return QStringLiteral("no ink at all");
    QStringList edges;
    if (rowHasInk(0))
        edges << QStringLiteral("top");
    if (rowHasInk(img.height() - 1))
        edges << QStringLiteral("bottom");
    return edges.join(QLatin1Char(','));
}

} // namespace

class TestLabelInk : public QObject {
    Q_OBJECT
private slots:
    void everyLabelKeepsItsInkInside();
    void shiftOnlyWhenTheInkWouldTouchAnEdge_data();
    void shiftOnlyWhenTheInkWouldTouchAnEdge();
};

void TestLabelInk::everyLabelKeepsItsInkInside()
{
    QTemporaryDir dir;
    platform::RecordingServices rec(dir.path());
    FrmMain menu;
    QVERIFY(menu.load());

    std::vector<std::unique_ptr<QWidget>> windows;
    for (int n = 1; n <= 5; ++n) {
        windows.push_back(std::make_unique<LevelBoard>(menu.context(), n, &menu));
        windows.push_back(std::make_unique<SpeedBoard>(menu.context(), n, &menu));
    }
    windows.push_back(std::make_unique<FrmStartSpeed>(menu.context(), &menu));
    windows.push_back(std::make_unique<FrmSetting>(menu.context(), &menu));
    windows.push_back(std::make_unique<FrmERR>());

    QList<QWidget *> all{&menu};
    for (auto &w : windows)
        all << w.get();

    // Boards and screens have the menu as their owner, so they are found
    // among its children as well: each label is checked once.
    QList<QLabel *> labels;
    for (QWidget *window : all)
        for (QLabel *label : window->findChildren<QLabel *>())
            if (!labels.contains(label))
                labels << label;

    const QHash<QString, QStringList> changing = changingTexts();
    QStringList failures;
    int checked = 0;
    for (QLabel *label : labels) {
        QStringList texts{label->text()};
        texts += changing.value(label->objectName());
        for (const QString &text : texts) {
            label->setText(text);
            const QString edges = inkAtEdges(*label);
            ++checked;
            if (!edges.isEmpty())
                failures << QStringLiteral("%1/%2 (%3x%4) \"%5\": %6")
                                .arg(label->window()->objectName(), label->objectName())
                                .arg(label->width())
                                .arg(label->height())
                                .arg(text, edges);
        }
    }
    // The windows hold the labels this check is about.
    QStringList names;
    for (QLabel *label : labels)
        names << label->objectName();
    for (const char *name : {"lblLastTime", "lblBestTime", "lblBestTimeUSER", "lblTime",
                             "lblCaptinTime", "lblRecored", "Label1", "Label2"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QVERIFY(checked > 100);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join(QLatin1Char('\n'))));
}

// With the game's font a label of the design's height holds its text where
// its alignment puts it (a fallback font with taller Persian tails fails the
// first row); only a label too short for the text's ink moves the text.
void TestLabelInk::shiftOnlyWhenTheInkWouldTouchAnEdge_data()
{
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("moved");
    QTest::newRow("designed 17 px") << 17 << false;
    QTest::newRow("tall") << 40 << false;
    QTest::newRow("one line, no room") << 11 << true;
}

void TestLabelInk::shiftOnlyWhenTheInkWouldTouchAnEdge()
{
    QFETCH(int, height);
    QFETCH(bool, moved);
    GameLabel label(kUndetermined);
    label.setFont(gameFont());
    label.setAlignment(Qt::AlignRight | Qt::AlignTop);
    label.resize(129, height);
    QCOMPARE(label.inkShift() != 0, moved);
    if (height > 13)
        QCOMPARE(inkAtEdges(label), QString());
}

QTEST_MAIN(TestLabelInk)
#include "tst_labelink.moc"
