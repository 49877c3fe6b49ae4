/*
 * Drives the background-picture settings dialog against a fresh MenuFixture. The fixture's
 * recording services log settings, file requests and messages, and answer each request from a
 * queue the test fills beforehand. The dialog reads "BG" when it is built and only edits its text
 * box while it is open. It writes "BG" and applies the picture to the menu once it closes,
 * whichever way it is closed. Its reset button asks yes or no; on yes it rewrites the progress
 * file and locks levels again, leaving best times and settings as they were.
 */
#include "MenuFixture.h"
#include "ScreenShots.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/speed/SpeedFile.h"
#include "ui/PictureBox.h"
#include "windows/shell/FrmSetting.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// A solid colour, so a later pixel read tells which picture the menu shows.
QPixmap filled(int w, int h, QColor c)
{
    QPixmap p(w, h);
    p.fill(c);
    return p;
}

// Clicks one of the dialog's drawn buttons where the mouse would.
void clickButton(FrmSetting &dlg, const char *name)
{
    // Buttons are ClickArea children found by object name. Clicking face() at the area's centre
    // goes through the same hit-testing as the mouse, so a misplaced area fails too. A missing
    // button makes QVERIFY return from this helper only: the caller runs on with the failure
    // already recorded.
    auto *area = dlg.findChild<ClickArea *>(QString::fromLatin1(name));
    QVERIFY(area);
    dlg.face()->clickAt(area->geometry().center());
}

} // namespace

class TestFrmSetting : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void loadFillsPathFromSetting_data();
    void loadFillsPathFromSetting();
    void browseChosenAndCancelled();
    void closingStoresAndAppliesPath_data();
    void closingStoresAndAppliesPath();
    void unloadRunsOnceThroughMenu();
    void resetAnsweredNo();
    void resetAnsweredYes();

private:
    // Rebuilt by init before every test function and data row, so settings and recordings never
    // carry over.
    std::unique_ptr<MenuFixture> fx;
    QString picturePath; // a small valid picture in the program folder
};

void TestFrmSetting::init()
{
    fx = std::make_unique<MenuFixture>();
    FrmMain &menu = fx->newMenu();
    QVERIFY(menu.load());
    // A 7 x 5 picture whose colour at (3, 2) is checked after it is applied.
    picturePath = fx->dir.filePath(QStringLiteral("own.png"));
    QVERIFY(filled(7, 5, QColor(10, 200, 30)).save(picturePath));
    // Cleared after loading so the message counts compared later (one, then two) hold only what
    // the dialog caused.
    fx->rec.openedLinks.clear();
    fx->rec.messages.clear();
}

void TestFrmSetting::cleanup() { fx.reset(); }

void TestFrmSetting::loadFillsPathFromSetting_data()
{
    QTest::addColumn<bool>("stored");
    QTest::addColumn<QString>("bg");
    // The empty box compares equal to this null QString, since QString treats null and empty
    // alike.
    QTest::newRow("no setting") << false << QString();
    QTest::newRow("stored path") << true << QStringLiteral("/pictures/my back.jpg");
    // Blanks are shown as stored, not trimmed; no screenshot is taken, because the trimmed text is
    // empty.
    QTest::newRow("stored blank") << true << QStringLiteral("  ");
}

void TestFrmSetting::loadFillsPathFromSetting()
{
    QFETCH(bool, stored);
    QFETCH(QString, bg);
    if (stored)
        fx->rec.settings[QStringLiteral("BG")] = bg;
    // The dialog fills its box from "BG" here, in its constructor.
    FrmSetting dlg(fx->menu().context(), &fx->menu());
    QCOMPARE(dlg.txtImg()->text(), bg);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Setting"));
    QCOMPARE(dlg.size(), QSize(313, 196));
    // The dialog with a path in its box, for a look.
    if (!bg.trimmed().isEmpty())
        saveShot(dlg, QStringLiteral("setting.png"));
}

void TestFrmSetting::browseChosenAndCancelled()
{
    fx->rec.settings[QStringLiteral("BG")] = QStringLiteral("/old/path.gif");
    FrmSetting dlg(fx->menu().context(), &fx->menu());

    // Cancel: the box keeps what it had.
    clickButton(dlg, "ImgSearch");
    QCOMPARE(fx->rec.fileRequests.size(), 1);
    const auto &ask = fx->rec.fileRequests.first();
    QCOMPARE(ask.owner, static_cast<QWidget *>(&dlg));
    QCOMPARE(ask.title, QStringLiteral("Open File"));
    QCOMPARE(ask.filter, QStringLiteral("Images (*.bmp *.jpg *.jpeg *.ico *.gif)"));
    QCOMPARE(ask.startFolder, QDir::currentPath());
    QCOMPARE(dlg.txtImg()->text(), QStringLiteral("/old/path.gif"));

    // Chosen: the full path without the blanks around it.
    fx->rec.fileAnswers << QStringLiteral("  /home/player/pictures/sea view.jpg   ");
    clickButton(dlg, "ImgSearch");
    QCOMPARE(dlg.txtImg()->text(), QStringLiteral("/home/player/pictures/sea view.jpg"));
    // Only text until the dialog closes: nothing stored yet.
    QCOMPARE(fx->rec.settings.value(QStringLiteral("BG")), QStringLiteral("/old/path.gif"));
}

void TestFrmSetting::closingStoresAndAppliesPath_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("kind");
    // Three ways out times four kinds of path gives twelve rows, named like "Escape, blank".
    for (const char *how : {"ImgOK", "close box", "Escape"})
        for (const char *kind : {"empty", "picture", "not a picture", "blank"})
            QTest::addRow("%s, %s", how, kind) << QString::fromLatin1(how) << QString::fromLatin1(kind);
}

void TestFrmSetting::closingStoresAndAppliesPath()
{
    QFETCH(QString, how);
    QFETCH(QString, kind);
    FrmMain &menu = fx->menu();
    const QPixmap before = filled(3, 3, Qt::red);
    // A known red pixmap, so a menu left unchanged can be told by its cache key.
    menu.setWindowPicture(before);

    QString path;
    if (kind == QLatin1String("picture"))
        path = picturePath;
    else if (kind == QLatin1String("not a picture")) {
        // Named .jpg but holding text, so it cannot decode as a picture.
        path = fx->dir.filePath(QStringLiteral("notes.jpg"));
        QVERIFY(writeBytes(path, "not a picture at all"));
    } else if (kind == QLatin1String("blank"))
        path = QStringLiteral("   ");

    FrmSetting dlg(menu.context(), &menu);
    dlg.txtImg()->setText(path);
    bool stillOpenWhenAsked = false;
    // exec() blocks in its own event loop, and this zero-delay timer fires inside it once the
    // dialog shows. stillOpenWhenAsked proves the close happened while the dialog was visible, not
    // before exec started.
    QTimer::singleShot(0, &dlg, [&] {
        stillOpenWhenAsked = dlg.isVisible();
        if (how == QLatin1String("ImgOK"))
            clickButton(dlg, "ImgOK");
        else if (how == QLatin1String("close box"))
            dlg.close();
        else
            QTest::keyClick(dlg.txtImg(), Qt::Key_Escape);
    });
    dlg.exec();
    QVERIFY(stillOpenWhenAsked);
    QVERIFY(!dlg.isVisible());

    QVERIFY(fx->rec.settings.contains(QStringLiteral("BG")));
    // Stored exactly as typed, so the blank row keeps its three spaces.
    QCOMPARE(fx->rec.settings.value(QStringLiteral("BG")), path);
    if (kind == QLatin1String("empty")) {
        QVERIFY(!menu.picBG().isNull());
        // Equal cache keys mean the menu shows the built-in picture itself, not a copy.
        QCOMPARE(menu.windowPicture().cacheKey(), menu.picBG().cacheKey());
    } else if (kind == QLatin1String("picture")) {
        QCOMPARE(menu.windowPicture().size(), QSize(7, 5));
        QCOMPARE(menu.windowPicture().toImage().pixelColor(3, 2), QColor(10, 200, 30));
    } else {
        // A path that does not load leaves the menu as it was.
        QCOMPARE(menu.windowPicture().cacheKey(), before.cacheKey());
    }
}

// The menu's own button: the dialog stores its path once, whatever way it is
// left, and the menu's activation follows.
void TestFrmSetting::unloadRunsOnceThroughMenu()
{
    FrmMain &menu = fx->menu();
    fx->rec.settings[QStringLiteral("BG")] = picturePath;
    // Queued on the menu, this fires inside the modal loop that openSettings starts, while the
    // dialog is the active modal widget.
    QTimer::singleShot(0, &menu, [&] {
        auto *dlg = qobject_cast<FrmSetting *>(QApplication::activeModalWidget());
        QVERIFY(dlg);
        QCOMPARE(dlg->parentWidget(), static_cast<QWidget *>(&menu));
        QCOMPARE(dlg->txtImg()->text(), picturePath);
        dlg->txtImg()->clear();
        // OK with a cleared box stores an empty "BG" and puts back the built-in background.
        clickButton(*dlg, "ImgOK");
        // A second close after the first must not store again.
        fx->rec.settings[QStringLiteral("BG")] = QStringLiteral("changed after closing");
        dlg->reject();
    });
    menu.openSettings();
    QCOMPARE(fx->rec.settings.value(QStringLiteral("BG")), QStringLiteral("changed after closing"));
    QCOMPARE(menu.windowPicture().cacheKey(), menu.picBG().cacheKey());
}

void TestFrmSetting::resetAnsweredNo()
{
    FrmMain &menu = fx->menu();
    // Progress is stored before activating the menu, so it shows its status label with locks 2 to
    // 5 hidden.
    fx->storeProgress(QStringLiteral("600"), QStringLiteral("5"));
    menu.activate();
    // Raw bytes are kept to prove that answering No writes nothing.
    const QByteArray progressBefore = fileBytes(fx->progressFile());
    auto *status = fx->control<QLabel>(QStringLiteral("lblStatus"));
    QVERIFY(status && status->isVisibleTo(&menu));

    FrmSetting dlg(menu.context(), &menu);
    fx->rec.yesNoAnswers << false;
    clickButton(dlg, "ImgReset");

    QCOMPARE(fx->rec.messages.size(), 1);
    QCOMPARE(fx->rec.messages[0].kind, QStringLiteral("question"));
    // Compared byte for byte; the dialog, not the menu, owns the question.
    QCOMPARE(fx->rec.messages[0].text, QStringLiteral("بازى هستيد ؟ Reset آيا مايل به"));
    QCOMPARE(fx->rec.messages[0].owner, static_cast<QWidget *>(&dlg));
    QCOMPARE(fileBytes(fx->progressFile()), progressBefore);
    QVERIFY(status->isVisibleTo(&menu));
    for (int n = 2; n <= 5; ++n)
        QVERIFY(!fx->control(QStringLiteral("ImgLock%1").arg(n))->isVisibleTo(&menu));
}

void TestFrmSetting::resetAnsweredYes()
{
    FrmMain &menu = fx->menu();
    fx->storeProgress(QStringLiteral("600"), QStringLiteral("5"));
    // Best times must come through the reset byte for byte.
    QVERIFY(datafiles::writeDataFile(installedBestTimes().path(), QStringLiteral("t"), QStringLiteral("37"),
                                     QStringLiteral("b"), QStringLiteral("45")));
    menu.activate();
    fx->rec.settings[QStringLiteral("BG")] = picturePath;
    fx->rec.settings[QStringLiteral("Install")] = QStringLiteral("Yes");
    fx->rec.settings[QStringLiteral("User")] = QStringLiteral("player1");
    // Snapshot of the settings: reset must change none of them, and closing stores the same "BG"
    // again.
    const auto settingsBefore = fx->rec.settings;
    const QByteArray speedBefore = fileBytes(installedBestTimes().path());
    QVERIFY(!speedBefore.isEmpty());
    auto *status = fx->control<QLabel>(QStringLiteral("lblStatus"));
    QVERIFY(status->isVisibleTo(&menu));

    FrmSetting dlg(menu.context(), &menu);
    fx->rec.yesNoAnswers << true;
    bool openAfterReset = false;
    // Reset runs inside exec, so it happens while the dialog is shown; openAfterReset confirms the
    // reset does not close it.
    QTimer::singleShot(0, &dlg, [&] {
        clickButton(dlg, "ImgReset");
        openAfterReset = dlg.isVisible();
        dlg.txtImg()->setText(picturePath); // leave "BG" as it was
        dlg.close();
    });
    dlg.exec();
    QVERIFY(openAfterReset);

    const QString progress = fx->progressFile();
    // The progress file is rewritten with these fields and a stamp that CheckFileStamp accepts.
    QCOMPARE(storedField(progress, QStringLiteral("t")), QStringLiteral("3240"));
    QCOMPARE(storedField(progress, QStringLiteral("l")), QStringLiteral("0"));
    QVERIFY(CheckFileStamp(progress));
    // All four locks are shown again, and the status label is hidden.
    for (int n = 2; n <= 5; ++n)
        QVERIFY2(fx->control(QStringLiteral("ImgLock%1").arg(n))->isVisibleTo(&menu),
                 qPrintable(QStringLiteral("lock %1").arg(n)));
    QVERIFY(!status->isVisibleTo(&menu));

    // The question comes first, then the confirmation.
    QCOMPARE(fx->rec.messages.size(), 2);
    QCOMPARE(fx->rec.messages[1].kind, QStringLiteral("information"));
    QCOMPARE(fx->rec.messages[1].text, QStringLiteral(".با موفقيت انجام شد"));

    QCOMPARE(fileBytes(installedBestTimes().path()), speedBefore);
    QCOMPARE(fx->rec.settings, settingsBefore);
}

QTEST_MAIN(TestFrmSetting)
#include "tst_frmsetting.moc"
