/*
 * Tests the speed-mode start screen against a fresh menu fixture that records settings, messages,
 * opened links and exit requests. Each test loads a screen, or opens it modally and inspects it
 * from a zero-delay timer, then reads labels, clicks controls at their centres through the picture
 * box under them and checks the best-time file. That file is written through installedBestTimes()
 * and read back tag by tag. The name panel gates Start, View Record and Send To Site, and Send
 * either warns or opens one record link.
 */
#include "ExpectedTexts.h"
#include "MenuFixture.h"
#include "ScreenShots.h"
#include "WindowControls.h"

#include "core/shell/Codec.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/speed/RecordLink.h"
#include "core/speed/SpeedFile.h"
#include "ui/PictureBox.h"
#include "windows/speed/FrmStartSpeed.h"
#include "windows/speed/SpeedBoard.h"

#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QtTest>

#include <memory>

namespace {

// Replaces the stored text between two tags of the best-time file.
void replaceField(const QString &tag, const QByteArray &raw)
{
    // QVERIFY inside a helper returns only from the helper, so a failed write is recorded while
    // the calling test keeps going.
    QVERIFY(replaceTagText(installedBestTimes().path(), tag.toLatin1(), raw));
}

QString storedField(const QString &tag)
{
    // Reads the raw, still-encoded text of the first occurrence of the tag pair, so tests can
    // compare stored bytes without decoding them.
    return GetTagValue(1, datafiles::readWholeFile(installedBestTimes().path()),
                       QStringLiteral("<%1>").arg(tag), QStringLiteral("</%1>").arg(tag));
}

QString text(FrmStartSpeed &screen, const char *name)
{
    // Labels are tried before line edits. A name matching neither gives a readable placeholder, so
    // a QCOMPARE failure names the missing control instead of crashing.
    if (auto *label = screen.findChild<QLabel *>(QString::fromLatin1(name)))
        return label->text();
    if (auto *box = screen.findChild<QLineEdit *>(QString::fromLatin1(name)))
        return box->text();
    return QStringLiteral("<no control %1>").arg(QString::fromLatin1(name));
}

QWidget *control(FrmStartSpeed &screen, const char *name)
{
    return screen.findChild<QWidget *>(QString::fromLatin1(name));
}

// A click where the mouse would put it: on PicMain, or on the name panel.
void clickOnMain(FrmStartSpeed &screen, const char *name)
{
    QWidget *w = control(screen, name);
    QVERIFY2(w, name);
    // Controls sit on PicMain, so their geometry is in PicMain coordinates and the click goes to
    // the picture box at that centre, as a real mouse click would.
    picMain(screen)->clickAt(w->geometry().center());
}
void clickOnPanel(FrmStartSpeed &screen, const char *name)
{
    QWidget *w = control(screen, name);
    QVERIFY2(w, name);
    // Panel controls are children of the name panel, so the same centre is clicked on picUser
    // instead.
    picUser(screen)->clickAt(w->geometry().center());
}

} // namespace

// Each private slot is one QtTest case. The _data slots feed rows to the same-named case, and init
// and cleanup run around every case.
class TestFrmStartSpeed : public QObject {
    Q_OBJECT
private slots:
    void init();
    void cleanup();

    void firstOpeningCreatesFile();
    void layoutAndBackground_data();
    void layoutAndBackground();
    void buttonsShowHandPointer();
    void labels_data();
    void labels();
    void brokenFieldKeepsLabel();
    void stampMismatchEndsProgram();
    void startRunsFreshBoardThenRefreshes();
    void namePanelFirstUseAndCancel();
    void sendRefusals();
    void sendOpensRecordLink();
    void sendPersianKeyboardName();
    void viewRecordsOnlyWhilePanelClosed();

private:
    std::unique_ptr<FrmStartSpeed> loadedScreen();

    // Rebuilt for every case by init, so recorded settings, messages and files never leak between
    // cases.
    std::unique_ptr<MenuFixture> fx;
};

void TestFrmStartSpeed::init()
{
    fx = std::make_unique<MenuFixture>();
    QVERIFY(fx->newMenu().load());
    // Cleared after the menu loads, so every link count a case checks comes only from its own
    // clicks.
    fx->rec.openedLinks.clear();
}

void TestFrmStartSpeed::cleanup() { fx.reset(); }

std::unique_ptr<FrmStartSpeed> TestFrmStartSpeed::loadedScreen()
{
    auto screen = std::make_unique<FrmStartSpeed>(fx->menu().context(), &fx->menu());
    // Returns null on a failed load; callers QVERIFY the result before dereferencing it.
    if (!screen->load())
        return nullptr;
    return screen;
}

void TestFrmStartSpeed::firstOpeningCreatesFile()
{
    const QString path = installedBestTimes().path();
    QVERIFY(!QFile::exists(path));
    QStringList seen;
    bool panelClosed = false;
    // open() does not return until the screen closes, so the checks must run from a timer that
    // fires inside the screen's modal loop.
    QTimer::singleShot(0, &fx->menu(), [&] {
        auto *screen = qobject_cast<FrmStartSpeed *>(QApplication::activeModalWidget());
        QVERIFY(screen);
        QCOMPARE(screen->parentWidget(), static_cast<QWidget *>(&fx->menu()));
        seen << text(*screen, "lblLastTime") << text(*screen, "lblBestTime")
             << text(*screen, "lblBestTimeUSER");
        // The panel counts as closed only if it is hidden, disabled and parked at x = -80, all
        // three at once.
        panelClosed = picUser(*screen)->isHidden() && !picUser(*screen)->isEnabled()
                      && picUser(*screen)->x() == -80;
        clickOnMain(*screen, "imgEnd");
    });
    FrmStartSpeed::open(fx->menu().context());

    // The checks made inside the timer can only be confirmed here, after open() returns.
    QCOMPARE(seen, QStringList({kUndetermined, kUndetermined, kUndetermined}));
    QVERIFY(panelClosed);
    QVERIFY(QFile::exists(path));
    // Only the stored bytes of a fresh file are compared, not what they decode to; the full-run
    // test reads the same fields as 100 and 0.
    QCOMPARE(storedField(QStringLiteral("t")), QStringLiteral("250252257250252256250252256"));
    QCOMPARE(storedField(QStringLiteral("b")), QStringLiteral("250252256"));
    // The new file must carry a valid stamp, or the next opening would take the mismatch path
    // tested below.
    QVERIFY(CheckFileStamp(path));
    // Closing with imgEnd returns to the menu without asking the program to exit.
    QCOMPARE(fx->rec.exitRequests, 0);
}

void TestFrmStartSpeed::layoutAndBackground_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("picMainAt");
    QTest::addColumn<QString>("bg");
    // clang-format off
    QTest::newRow("1280x800, own picture") << QSize(1280, 800) << QPoint(400, 250) << QStringLiteral("own");
    QTest::newRow("1024x768, no setting") << QSize(1024, 768) << QPoint(272, 234) << QString();
    QTest::newRow("800x600, not a picture") << QSize(800, 600) << QPoint(160, 150) << QStringLiteral("broken");
    // clang-format on
}

void TestFrmStartSpeed::layoutAndBackground()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, picMainAt);
    QFETCH(QString, bg);
    // Screen size and the BG setting must be in place before loadedScreen, because load reads
    // both.
    fx->rec.screen.resize(screen);
    QPixmap own(9, 4);
    own.fill(QColor(1, 2, 3));
    if (bg == QLatin1String("own")) {
        const QString path = fx->dir.filePath(QStringLiteral("own.png"));
        QVERIFY(own.save(path));
        fx->rec.settings[QStringLiteral("BG")] = path;
    } else if (bg == QLatin1String("broken")) {
        fx->rec.settings[QStringLiteral("BG")] = fx->dir.filePath(QStringLiteral("missing.bmp"));
    }

    auto s = loadedScreen();
    QVERIFY(s);
    QCOMPARE(picMain(*s)->size(), QSize(480, 300));
    QCOMPARE(picMain(*s)->pos(), picMainAt);
    if (bg == QLatin1String("own")) {
        QCOMPARE(s->windowPicture().size(), QSize(9, 4));
    } else {
        // Without a usable BG picture, whether the setting is missing or points to no file, the
        // screen shares the menu's own background pixmap, shown by the equal cache key.
        QVERIFY(!fx->menu().picBG().isNull());
        QCOMPARE(s->windowPicture().cacheKey(), fx->menu().picBG().cacheKey());
    }
    // The grey back colour is the same whatever the background.
    QCOMPARE(s->backColour(), QColor(0x80, 0x80, 0x80));
}

void TestFrmStartSpeed::buttonsShowHandPointer()
{
    auto s = loadedScreen();
    QVERIFY(s);
    // Six click areas, including the two on the name panel, must show the hand cursor both on
    // hover and on press.
    for (const char *name :
         {"ImgSTART", "ImgViewRecord", "ImgSendToSite", "imgEnd", "ImgSend", "ImgCancel"}) {
        auto *area = s->findChild<ClickArea *>(QString::fromLatin1(name));
        QVERIFY2(area, name);
        QVERIFY2(area->handOnMove() && area->handOnPress(), name);
    }
    QCOMPARE(control(*s, "imgEnd")->toolTip(), QStringLiteral("بازگشت"));
}

void TestFrmStartSpeed::labels_data()
{
    QTest::addColumn<QString>("last");
    QTest::addColumn<QString>("best");
    QTest::addColumn<QString>("lastShown");
    QTest::addColumn<QString>("bestShown");
    // clang-format off
    QTest::newRow("a finished run") << "37" << "45" << "63 sec." << "55 sec.";
    // Both 0 and 100 count as no time for either field, so a fresh file shows kUndetermined on
    // every label.
    QTest::newRow("initial values") << "100" << "0" << kUndetermined << kUndetermined;
    QTest::newRow("no time left, all time left") << "0" << "100" << kUndetermined << kUndetermined;
    QTest::newRow("negative, one second") << "-5" << "99" << "105 sec." << "1 sec.";
    // Values out of range are not clamped: 100 - 150 = -50 and 100 - (-5) = 105.
    QTest::newRow("more than the clock") << "150" << "37" << "-50 sec." << "63 sec.";
    QTest::newRow("not numbers") << "abc" << "" << kUndetermined << kUndetermined;
    // clang-format on
}

void TestFrmStartSpeed::labels()
{
    QFETCH(QString, last);
    QFETCH(QString, best);
    QFETCH(QString, lastShown);
    QFETCH(QString, bestShown);
    auto s = loadedScreen();
    QVERIFY(s);
    // The file is written after load, so the labels can only change through activate() rereading
    // it.
    installedBestTimes().write(last, best);
    // The best time feeds both lblBestTime and the panel's lblBestTimeUSER.
    s->activate();
    QCOMPARE(text(*s, "lblLastTime"), lastShown);
    QCOMPARE(text(*s, "lblBestTime"), bestShown);
    QCOMPARE(text(*s, "lblBestTimeUSER"), bestShown);
}

void TestFrmStartSpeed::brokenFieldKeepsLabel()
{
    installedBestTimes().write(QStringLiteral("37"), QStringLiteral("45"));
    auto s = loadedScreen();
    QVERIFY(s);
    s->activate();
    QCOMPARE(text(*s, "lblBestTime"), QStringLiteral("55 sec."));

    // The next read finds a new last time and a best time that does not decode.
    installedBestTimes().write(QStringLiteral("20"), QStringLiteral("45"));
    // The last time still decodes (100 - 20 = 80), but the best field is replaced by bytes that do
    // not.
    replaceField(QStringLiteral("b"), "2502529");
    s->activate();
    // Each field is decoded on its own: the good one updates its label, and the broken one leaves
    // the 55 from the earlier activate.
    QCOMPARE(text(*s, "lblLastTime"), QStringLiteral("80 sec."));
    QCOMPARE(text(*s, "lblBestTime"), QStringLiteral("55 sec."));
    QCOMPARE(text(*s, "lblBestTimeUSER"), QStringLiteral("55 sec."));

    // A missing tag on a fresh screen: the design caption stays.
    replaceField(QStringLiteral("t"), "");
    // The screen is constructed but never loaded, so its labels still hold the captions they start
    // with; with the t tag emptied these stay kUndetermined.
    auto fresh = std::make_unique<FrmStartSpeed>(fx->menu().context(), &fx->menu());
    fresh->activate();
    QCOMPARE(text(*fresh, "lblLastTime"), kUndetermined);
    QCOMPARE(text(*fresh, "lblBestTime"), kUndetermined);
    QCOMPARE(text(*fresh, "lblBestTimeUSER"), kUndetermined);
}

void TestFrmStartSpeed::stampMismatchEndsProgram()
{
    const QString path = installedBestTimes().path();
    installedBestTimes().write(QStringLiteral("37"), QStringLiteral("45"));
    // An hour and a second: no change of time zone moves a file's time so.
    QVERIFY(setModified(path, QFileInfo(path).lastModified().addSecs(-3601)));
    const QByteArray progressBefore = fileBytes(fx->progressFile());
    QVERIFY(!progressBefore.isEmpty());

    // The trap catches any modal window, so the later check proves the mismatch ends everything
    // before the screen is ever shown.
    ModalTrap trap;
    FrmStartSpeed::open(fx->menu().context());

    // After a stamp mismatch exactly one exit is requested and the best-time file is deleted. The
    // level progress file is left byte for byte as it was.
    QVERIFY(!trap.caught());
    QCOMPARE(fx->rec.exitRequests, 1);
    QVERIFY(!QFile::exists(path));
    QCOMPARE(fileBytes(fx->progressFile()), progressBefore);

    // The next opening starts over with a fresh file.
    auto s = loadedScreen();
    QVERIFY(s);
    QCOMPARE(fx->rec.exitRequests, 1);
    // Loading again recreates the file with the same contents as a first opening, and asks for no
    // further exit.
    QCOMPARE(storedField(QStringLiteral("t")), QStringLiteral("250252257250252256250252256"));
    QCOMPARE(storedField(QStringLiteral("b")), QStringLiteral("250252256"));
}

void TestFrmStartSpeed::startRunsFreshBoardThenRefreshes()
{
    auto s = loadedScreen();
    QVERIFY(s);
    s->activate();
    QCOMPARE(text(*s, "lblBestTime"), kUndetermined);
    s->show();

    for (int run = 1; run <= 2; ++run) {
        int number = 0;
        QWidget *owner = nullptr;
        QString timer, timer2;
        bool clockOn = false;
        // The board opens modally from the Start click, so it is inspected and closed from a timer
        // that fires inside its loop.
        QTimer::singleShot(0, s.get(), [&] {
            auto *board = qobject_cast<SpeedBoard *>(QApplication::activeModalWidget());
            QVERIFY(board);
            number = board->number();
            owner = board->parentWidget();
            if (auto *l = board->findChild<QLabel *>(QStringLiteral("lblTimer")))
                timer = l->text();
            if (auto *l = board->findChild<QLabel *>(QStringLiteral("lblTimer2")))
                timer2 = l->text();
            if (auto *t = board->findChild<QTimer *>(QStringLiteral("TimerMain")))
                clockOn = t->isActive();
            // The run ends with a new result in the file.
            installedBestTimes().write(QString::number(30 + run), QString::number(30 + run));
            board->close();
        });
        clickOnMain(*s, "ImgSTART");
        // Every run starts at board 1 with a full 100-second count and 0 used, and with the main
        // timer running. This holds however many runs came before.
        QCOMPARE(number, 1);
        QCOMPARE(owner, static_cast<QWidget *>(s.get()));
        QCOMPARE(timer, QStringLiteral("100"));
        QCOMPARE(timer2, QStringLiteral("0"));
        QVERIFY(clockOn);
        // Back on the start screen the new times show at once.
        QCOMPARE(text(*s, "lblLastTime"), QStringLiteral("%1 sec.").arg(70 - run));
        QCOMPARE(text(*s, "lblBestTime"), QStringLiteral("%1 sec.").arg(70 - run));
        QCOMPARE(text(*s, "lblBestTimeUSER"), QStringLiteral("%1 sec.").arg(70 - run));
        // The screen is the active window again, so its tooltips work.
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget *>(s.get()));
    }
}

void TestFrmStartSpeed::namePanelFirstUseAndCancel()
{
    auto s = loadedScreen();
    QVERIFY(s);
    QWidget *start = control(*s, "ImgSTART");

    // Opening the panel disables Start, and the name box is filled with the Your Name placeholder
    // until a name is saved.
    clickOnMain(*s, "ImgSendToSite");
    QVERIFY(picUser(*s)->isVisibleTo(s.get()));
    QVERIFY(picUser(*s)->isEnabled());
    QCOMPARE(picUser(*s)->pos(), QPoint(8, 212)); // Left 120, Top 3185 twips
    QCOMPARE(text(*s, "txtName"), QStringLiteral("Your Name"));
    QVERIFY(!start->isEnabled());
    // No run can start while the panel is open.
    ModalTrap trap;
    clickOnMain(*s, "ImgSTART");
    // Start is disabled, so the click opens no board.
    QVERIFY(!trap.caught());

    clickOnPanel(*s, "ImgCancel");
    // Cancel stores whatever the box holds, placeholder included, as the User setting, then hides
    // and disables the panel again.
    QCOMPARE(fx->rec.settings.value(QStringLiteral("User")), QStringLiteral("Your Name"));
    QVERIFY(picUser(*s)->isHidden());
    QVERIFY(!picUser(*s)->isEnabled());
    QVERIFY(start->isEnabled());

    // A typed name is kept for the next opening, even of a new screen.
    clickOnMain(*s, "ImgSendToSite");
    s->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("مريم"));
    clickOnPanel(*s, "ImgCancel");
    // The first screen is destroyed, so the name found next can only come from the stored User
    // setting.
    s.reset();
    auto again = loadedScreen();
    QVERIFY(again);
    clickOnMain(*again, "ImgSendToSite");
    QCOMPARE(text(*again, "txtName"), QStringLiteral("مريم"));
    // The name box accepts at most 80 characters.
    QCOMPARE(again->findChild<QLineEdit *>(QStringLiteral("txtName"))->maxLength(), 80);
    // Neither opening nor cancelling the panel opens a link.
    QVERIFY(fx->rec.openedLinks.isEmpty());
}

void TestFrmStartSpeed::sendRefusals()
{
    auto s = loadedScreen();
    QVERIFY(s);
    s->activate(); // fresh file: no best time
    clickOnMain(*s, "ImgSendToSite");
    auto *name = s->findChild<QLineEdit *>(QStringLiteral("txtName"));

    // The empty name is checked first; player1 then gets past it but is refused because the fresh
    // file holds no best time.
    name->clear();
    clickOnPanel(*s, "ImgSend");
    name->setText(QStringLiteral("player1"));
    clickOnPanel(*s, "ImgSend");

    // Each refusal adds exactly one warning, in the order the buttons were pressed.
    QCOMPARE(fx->rec.messages.size(), 2);
    QCOMPARE(fx->rec.messages[0].kind, QStringLiteral("warning"));
    QCOMPARE(fx->rec.messages[0].text, QStringLiteral(".نام خود را در قسمت مربوطه وارد نماييد"));
    QCOMPARE(fx->rec.messages[1].kind, QStringLiteral("warning"));
    QCOMPARE(fx->rec.messages[1].text, QStringLiteral(".رکوردى ثبت نشده است"));
    QVERIFY(fx->rec.openedLinks.isEmpty());
    // A refused send stores no name, and the panel stays open with Start disabled.
    QVERIFY(!fx->rec.settings.contains(QStringLiteral("User")));
    QVERIFY(picUser(*s)->isVisibleTo(s.get()));
    QVERIFY(!control(*s, "ImgSTART")->isEnabled());
}

void TestFrmStartSpeed::sendOpensRecordLink()
{
    // The best stored as 37 is sent as 100 - 37 = 63 sec.
    installedBestTimes().write(QStringLiteral("50"), QStringLiteral("37"));
    auto s = loadedScreen();
    QVERIFY(s);
    s->activate();
    QCOMPARE(text(*s, "lblBestTimeUSER"), QStringLiteral("63 sec."));
    saveScreenShot(*s, QStringLiteral("start.png"));
    clickOnMain(*s, "ImgSendToSite");
    s->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(QStringLiteral("player1"));
    saveScreenShot(*s, QStringLiteral("start-panel.png"));
    clickOnPanel(*s, "ImgSend");

    QCOMPARE(fx->rec.messages.size(), 0);
    QCOMPARE(fx->rec.openedLinks.size(), 1);
    const QByteArray link = fx->rec.openedLinks.first();
    // The link is checked two ways: against RecordLink and against the host, path and EncodeField
    // of the joined text. The text joins the first value, the time and the name with "  --  ".
    QCOMPARE(link, RecordLink(QStringLiteral("5"), QStringLiteral("63 sec."), QStringLiteral("player1")));
    const QByteArray expected = (game::webHost() + QStringLiteral("/reg/morvane/?i=")
                                 + EncodeField(QStringLiteral("5  --  63 sec.  --  player1")))
                                    .toLatin1();
    QCOMPARE(link, expected);
    // The encoded query is also pinned byte for byte, so a change in EncodeField fails here even
    // if both link builders change together.
    QVERIFY(link.contains("?i=250253251250251250250251250250252253250252253250251250250251250"));
    // A successful send stores the name and leaves the panel open with Start still disabled.
    QCOMPARE(fx->rec.settings.value(QStringLiteral("User")), QStringLiteral("player1"));
    QVERIFY(picUser(*s)->isVisibleTo(s.get()));
    QVERIFY(!control(*s, "ImgSTART")->isEnabled());
}

// A name typed on a Persian keyboard: the link carries its letters and
// digits as the code page holds them, and the setting keeps what was typed.
void TestFrmStartSpeed::sendPersianKeyboardName()
{
    installedBestTimes().write(QStringLiteral("50"), QStringLiteral("37"));
    auto s = loadedScreen();
    QVERIFY(s);
    s->activate();
    clickOnMain(*s, "ImgSendToSite");
    // The typed name mixes a Persian letter and Persian digits.
    const QString typed = QString::fromUtf8("علی ۱۳۶۵");
    s->findChild<QLineEdit *>(QStringLiteral("txtName"))->setText(typed);
    clickOnPanel(*s, "ImgSend");

    QCOMPARE(fx->rec.openedLinks.size(), 1);
    const QByteArray expected = (game::webHost() + QStringLiteral("/reg/morvane/?i=")
                                 + EncodeField(QString::fromUtf8("5  --  63 sec.  --  علي 1365")))
                                    .toLatin1();
    QCOMPARE(fx->rec.openedLinks.first(), expected);
    QCOMPARE(fx->rec.settings.value(QStringLiteral("User")), typed);
}

void TestFrmStartSpeed::viewRecordsOnlyWhilePanelClosed()
{
    auto s = loadedScreen();
    QVERIFY(s);
    // Each open of the records page is recorded as a link, so counting links counts the opens.
    clickOnMain(*s, "ImgViewRecord");
    QCOMPARE(fx->rec.openedLinks, QList<QByteArray>({game::recordsPage().toLatin1()}));

    clickOnMain(*s, "ImgSendToSite");
    clickOnMain(*s, "ImgViewRecord"); // covered by the open panel
    clickOnMain(*s, "ImgSendToSite"); // likewise
    // Both clicks land on PicMain under the open panel and do nothing: there is still one link and
    // there are no messages.
    QCOMPARE(fx->rec.openedLinks.size(), 1);
    QCOMPARE(fx->rec.messages.size(), 0);

    clickOnPanel(*s, "ImgCancel");
    // Once the panel is cancelled, View Record works again.
    clickOnMain(*s, "ImgViewRecord");
    QCOMPARE(fx->rec.openedLinks.size(), 2);
}

QTEST_MAIN(TestFrmStartSpeed)
#include "tst_frmstartspeed.moc"
