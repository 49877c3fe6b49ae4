// Every label of every window shows its whole text: drawn at its designed
// size with each text it can hold, at each scale the game draws its windows
// at, its ink keeps off all four edges of the label, where a wider or taller
// glyph would be cut, and the label lies inside its window. The labels are
// sized for Tahoma, which the game finds for itself where the system does
// not list it.

#include "BoardControls.h"
#include "ExpectedTexts.h"
#include "RecordingPlatform.h"

#include "core/levels/Countdown.h"
#include "core/shell/Twips.h"
#include "core/speed/SpeedFile.h"
#include "ui/Fonts.h"
#include "ui/FrmERR.h"
#include "ui/GameLabel.h"
#include "ui/PictureWindow.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmMain.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLocale>
#include <QRawFont>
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
    for (const char *stored :
         {"37", "45", "-5", "130", "3.5", "0.001", "99999999999999999999", "-99999999999999999999"}) {
        QString label;
        if (speed::speedTimeLabel(QString::fromLatin1(stored), &label))
            speedTimes << label;
    }

    QStringList countdown;
    for (int seconds : {540, 539, 600, 65, 9, 0, -5, -32768})
        countdown << CountdownText(seconds);
    // Speed boards show the seconds used.
    // clang-format off
    countdown << "0" << "57" << "100" << "110";
    // clang-format on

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

// The edges of the label, as it draws itself now, that its ink touches.
QString inkAtEdges(QLabel &label)
{
    QImage img(label.size(), QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    label.render(&img, QPoint(), QRegion(), QWidget::RenderFlags());
    auto inked = [&img](QRect r) {
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x <= r.right(); ++x)
                if (qAlpha(img.pixel(x, y)) != 0)
                    return true;
        return false;
    };
    const int w = img.width(), h = img.height();
    if (w == 0 || h == 0 || !inked(img.rect()))
        return QStringLiteral("no ink at all");
    QStringList edges;
    if (inked(QRect(0, 0, w, 1)))
        edges << QStringLiteral("top");
    if (inked(QRect(0, h - 1, w, 1)))
        edges << QStringLiteral("bottom");
    if (inked(QRect(0, 0, 1, h)))
        edges << QStringLiteral("left");
    if (inked(QRect(w - 1, 0, 1, h)))
        edges << QStringLiteral("right");
    return edges.join(QLatin1Char(','));
}

// The boxes, the window among them, that would cut the label; empty when
// none does.
QString outsideOfWindow(QLabel &label)
{
    QWidget *window = label.window();
    const QRect inWindow(label.mapTo(window, QPoint(0, 0)), label.size());
    // A label that lies wholly outside a box that holds it is never seen.
    for (QWidget *box = label.parentWidget(); box && box != window; box = box->parentWidget())
        if (!QRect(box->mapTo(window, QPoint(0, 0)), box->size()).intersects(inWindow))
            return QString();
    QStringList outside;
    for (QWidget *box = label.parentWidget(); box; box = box->parentWidget()) {
        const QRect boxRect = box == window ? window->rect()
                                            : QRect(box->mapTo(window, QPoint(0, 0)), box->size());
        if (!boxRect.contains(inWindow))
            outside << QStringLiteral("%1 %2,%3 %4x%5")
                           .arg(box->objectName())
                           .arg(boxRect.x())
                           .arg(boxRect.y())
                           .arg(boxRect.width())
                           .arg(boxRect.height());
        if (box == window)
            break;
    }
    return outside.isEmpty() ? QString()
                             : QStringLiteral("at %1,%2 outside ").arg(inWindow.x()).arg(inWindow.y())
                                   + outside.join(QStringLiteral(", "));
}

} // namespace

class TestLabelInk : public QObject {
    Q_OBJECT
private slots:
    void theLayoutFontIsTahoma();
    void theCountersAreDrawnToArialsWidths();
    void everyLabelKeepsItsInkInside_data();
    void everyLabelKeepsItsInkInside();
    void shiftOnlyWhenTheInkWouldTouchAnEdge_data();
    void shiftOnlyWhenTheInkWouldTouchAnEdge();
    void aTextWiderThanItsLabelIsCondensedToFit();
};

void TestLabelInk::theLayoutFontIsTahoma()
{
    for (bool bold : {false, true}) {
        const QFontInfo info(gameFont(8.25, bold));
        QCOMPARE(info.family(), QStringLiteral("Tahoma"));
        QCOMPARE(info.bold(), bold);
    }
    // The system's own font set-up is left as it was: only the game's
    // database gained the font, and asking it twice adds nothing twice.
    QCOMPARE(QFontDatabase::families().count(QStringLiteral("Tahoma")), 1);
}

// The time and the count on a board are laid out for Arial. Where the
// system has no Arial, a face made to its widths draws them: not DejaVu
// Sans, whose digits are wider (0.64 of its size against Arial's 0.56).
void TestLabelInk::theCountersAreDrawnToArialsWidths()
{
    QTemporaryDir dir;
    platform::RecordingServices rec(dir.path());
    FrmMain menu;
    QVERIFY(menu.load());
    LevelBoard board(menu.context(), 1, &menu);
    const bool systemHasArial = QFontDatabase::families().contains(QStringLiteral("Arial"));
#ifdef Q_OS_WIN
    // Windows draws them in its own Arial; a Windows without one (Wine) has
    // no face of Arial's widths for the game to choose.
    if (!systemHasArial)
        QSKIP("this Windows has no Arial");
#endif
    const QStringList faces = systemHasArial
                                  ? QStringList{QStringLiteral("Arial")}
                                  : QStringList{QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
    // Arial's digits advance 1139 units of its 2048 to the em.
    constexpr qreal kArialDigit = 1139.0 / 2048.0;
    for (QLabel *counter : {lblTimer2(board), lblBaghi(board)}) {
        QVERIFY(counter);
        const QString family = QFontInfo(counter->font()).family();
        QVERIFY2(faces.contains(family), qPrintable(counter->objectName() + QStringLiteral(": ") + family));
        const QRawFont raw = QRawFont::fromFont(counter->font());
        QVERIFY(raw.isValid());
        const QList<quint32> digits = raw.glyphIndexesForString(QStringLiteral("0123456789"));
        qreal advance = 0;
        for (const QPointF &a : raw.advancesForGlyphIndexes(digits))
            advance += a.x();
        const qreal perDigit = advance / digits.size() / raw.pixelSize();
        QVERIFY2(
            qAbs(perDigit - kArialDigit) < 0.02,
            qPrintable(
                QStringLiteral("%1: a digit is %2 of the size").arg(counter->objectName()).arg(perDigit)));
    }
}

// The screens the game is played on: the smallest it supports at its
// smallest factor, small laptop and netbook screens that shrink the
// layout, and screens that show it at its own size.
void TestLabelInk::everyLabelKeepsItsInkInside_data()
{
    QTest::addColumn<QSize>("screen");
    for (const QSize screen : {QSize(800, 600), QSize(1024, 600), QSize(1024, 560), QSize(1280, 680),
                               QSize(1280, 800), QSize(1920, 1080)})
        QTest::addRow("%dx%d at %.2f", screen.width(), screen.height(), twips::fitScale(screen)) << screen;
}

void TestLabelInk::everyLabelKeepsItsInkInside()
{
    QFETCH(QSize, screen);
    QTemporaryDir dir;
    platform::RecordingServices rec(dir.path(), screen);
    FrmMain menu;
    QVERIFY(menu.load());
    menu.setGeometry(QRect(QPoint(0, 0), screen));

    std::vector<std::unique_ptr<QWidget>> windows;
    for (int n = 1; n <= 5; ++n) {
        windows.push_back(std::make_unique<LevelBoard>(menu.context(), n, &menu));
        windows.push_back(std::make_unique<SpeedBoard>(menu.context(), n, &menu));
    }
    auto start = std::make_unique<FrmStartSpeed>(menu.context(), &menu);
    QVERIFY(start->load());
    windows.push_back(std::move(start));
    windows.push_back(std::make_unique<FrmSetting>(menu.context(), &menu));
    windows.push_back(std::make_unique<FrmERR>(rec.screen));
    for (auto &w : windows)
        if (qobject_cast<PictureWindow *>(w.get()))
            w->setGeometry(QRect(QPoint(0, 0), screen)); // maximised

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
        const QString where = QStringLiteral("%1/%2 (%3x%4)")
                                  .arg(label->window()->objectName(), label->objectName())
                                  .arg(label->width())
                                  .arg(label->height());
        const QString outside = outsideOfWindow(*label);
        if (!outside.isEmpty())
            failures << where + QStringLiteral(": ") + outside;
        QStringList texts{label->text()};
        texts += changing.value(label->objectName());
        for (const QString &text : texts) {
            label->setText(text);
            const QString edges = inkAtEdges(*label);
            ++checked;
            if (!edges.isEmpty())
                failures << QStringLiteral("%1 \"%2\": %3").arg(where, text, edges);
        }
    }
    // The windows hold the labels this check is about.
    QStringList names;
    for (QLabel *label : labels)
        names << label->objectName();
    for (const char *name : {"lblLastTime", "lblBestTime", "lblBestTimeUSER", "lblTime", "lblCaptinTime",
                             "lblRecored", "lblStatus", "Label1", "Label2"})
        QVERIFY2(names.contains(QLatin1String(name)), name);
    QVERIFY(checked > 100);
    for (const QString &failure : failures)
        qWarning().noquote() << failure;
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("%1 failures").arg(failures.size())));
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
    QCOMPARE(label.inkShift().y() != 0, moved);
    if (height > 13)
        QCOMPARE(inkAtEdges(label), QString());
}

// A value from a hand-edited best-time file is wider than any label of the
// design: it is shown whole, condensed, at the label's height.
void TestLabelInk::aTextWiderThanItsLabelIsCondensedToFit()
{
    GameLabel label(QStringLiteral("-99999999999999999899 sec."));
    label.setFont(gameFont());
    label.setAlignment(Qt::AlignRight | Qt::AlignTop);
    label.resize(129, 17);
    QVERIFY(label.drawingFont().stretch() < 100);
    QCOMPARE(label.drawingFont().pointSizeF(), label.font().pointSizeF());
    QCOMPARE(inkAtEdges(label), QString());
    label.setText(kUndetermined);
    QCOMPARE(label.drawingFont(), label.font());
}

QTEST_MAIN(TestLabelInk)
#include "tst_labelink.moc"
