#include "windows/speed/FrmStartSpeed.h"

#include "core/shell/Assets.h"
#include "core/shell/Codec.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "core/speed/RecordLink.h"
#include "core/speed/SpeedFile.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "ui/Fonts.h"
#include "ui/GameContext.h"
#include "ui/GameLabel.h"
#include "ui/PictureBox.h"
#include "ui/TextBox.h"
#include "ui/VbColour.h"
#include "windows/speed/SpeedBoard.h"

#include <QFile>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPalette>

namespace {

const QString kPlaceholderName = QStringLiteral("Your Name");

} // namespace

FrmStartSpeed::FrmStartSpeed(GameContext &context, QWidget *owner)
    : PictureWindow(owner, QColor(0x80, 0x80, 0x80)), m_context(context)
{
    setObjectName(QStringLiteral("FrmStartSpeed"));
    followScreen(context.screen());
    setGameLayout(fittedLayout());
    // Like a board the menu opens: a tool window owned by the menu, with no
    // taskbar entry of its own.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setOffTaskbar(true);
    buildControls();
}

Layout FrmStartSpeed::fittedLayout() const
{
    // The screen shrinks only when its artwork does not fit the screen.
    return Layout::fitting(screen().pixels(), QImageReader(QString::fromLatin1(assets::SpeedStart)).size());
}

GameLabel *FrmStartSpeed::placeLabel(PictureBox *box, const char *name, const QRect &twipsRect,
                                     const QColor &colour, const QString &caption, bool sizedToText)
{
    GameLabel *label = box->addLabel(QString::fromLatin1(name), caption, twipsRect, colour, std::nullopt,
                                     sizedToText ? Qt::AlignLeft | Qt::AlignTop
                                                 : Qt::AlignRight | Qt::AlignTop);
    if (sizedToText)
        label->setSizing(GameLabel::Sizing::ToText); // keeps its Left and Top
    return label;
}

void FrmStartSpeed::buildControls()
{
    m_picMain = new PictureBox(gameLayout(), this);
    m_picMain->setObjectName(QStringLiteral("PicMain"));
    m_picMain->setTwipsRect(QRect(120, -50000, 7200, 4500));
    m_picMain->setAutoSize(true);
    m_picMain->setPicture(QPixmap(QString::fromLatin1(assets::SpeedStart)));

    // The name panel is stored first: while open it lies in front of the two
    // bottom buttons and takes their clicks.
    m_picUser = new PictureBox(gameLayout(), m_picMain);
    m_picUser->setObjectName(QStringLiteral("PicUser"));
    m_picUser->setTwipsRect(QRect(-1200, 3185, 6960, 840));
    m_picUser->setAutoSize(true);
    m_picUser->setPicture(QPixmap(QString::fromLatin1(assets::NamePanel)));
    m_picMain->addControl(m_picUser);
    // It resolves the clicks on its own buttons and holds a text box.
    m_picUser->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_txtName = new TextBox(gameLayout(), vbColour(0x00F0F0F0u), vbColour(0x00404040u));
    m_txtName->setObjectName(QStringLiteral("txtName"));
    m_txtName->setMaxLength(80);
    m_txtName->setText(kPlaceholderName);
    m_picUser->addControl(m_txtName);
    m_txtName->setTwipsRect(QRect(4080, 120, 1815, 285));
    m_txtName->setAttribute(Qt::WA_TransparentForMouseEvents, false);

    m_imgSend = m_picUser->addButton(QStringLiteral("ImgSend"), QRect(1400, 120, 1200, 585));
    m_imgCancel = m_picUser->addButton(QStringLiteral("ImgCancel"), QRect(120, 120, 1200, 585));
    const QColor white = vbColour(0x00FFFFFFu);
    m_lblBestTimeUSER = placeLabel(m_picUser, "lblBestTimeUSER", QRect(3960, 480, 1935, 255), white,
                                   speed::undeterminedText(), false);
    placeLabel(m_picUser, "Label2", QRect(6000, 480, 840, 195), white, QStringLiteral(":بهترين زمان"), true);
    placeLabel(m_picUser, "Label1", QRect(6000, 140, 750, 195), white, QStringLiteral(":نام کاربرى"), true);
    m_picUser->setEnabled(false);
    m_picUser->hide();

    const QColor nearWhite = vbColour(0x00F0F0F0u);
    m_imgViewRecord = m_picMain->addButton(QStringLiteral("ImgViewRecord"), QRect(3270, 3315, 1800, 525));
    m_imgSendToSite = m_picMain->addButton(QStringLiteral("ImgSendToSite"), QRect(5160, 3315, 1800, 525));
    m_lblBestTime = placeLabel(m_picMain, "lblBestTime", QRect(3420, 2650, 1935, 255), nearWhite,
                               speed::undeterminedText(), false);
    m_imgSTART = m_picMain->addButton(QStringLiteral("ImgSTART"), QRect(4700, 1280, 2270, 650));
    m_lblLastTime = placeLabel(m_picMain, "lblLastTime", QRect(3420, 2280, 1935, 255), nearWhite,
                               speed::undeterminedText(), false);
    m_imgEnd = m_picMain->addButton(QStringLiteral("imgEnd"), QRect(6680, 320, 375, 375));
    m_imgEnd->setToolTip(QStringLiteral("بازگشت"));

    m_imgSTART->setClickHandler([this] { startRun(); });
    m_imgEnd->setClickHandler([this] { close(); });
    m_imgViewRecord->setClickHandler([this] { viewRecords(); });
    m_imgSendToSite->setClickHandler([this] { openNamePanel(); });
    m_imgCancel->setClickHandler([this] { closeNamePanel(); });
    m_imgSend->setClickHandler([this] { sendRecord(); });
}

bool FrmStartSpeed::load()
{
    takeSharedBackground(m_context);
    centrePicture();
    takePlayerBackground();

    BestTimes times = m_context.bestTimes();
    times.ensureExists();
    if (!times.checkStamp()) {
        // The file was tampered with: it is gone now, and so is the game.
        m_context.endProgram();
        return false;
    }
    return true;
}

void FrmStartSpeed::centrePicture()
{
    const QSize screenTwips = gameLayout().twips(screen().pixels());
    m_picMain->setTwipsPos(twips::centerOnScreen(m_picMain->twipsRect().size(), screenTwips));
}

void FrmStartSpeed::fitScreen()
{
    const Layout fitted = fittedLayout();
    if (fitted != gameLayout())
        setGameLayout(fitted);
    centrePicture();
}

void FrmStartSpeed::activate()
{
    // One read of the file for both values.
    const BestTimes::Times times = m_context.bestTimes().read();
    const QString &last = times.last;
    const QString &best = times.best;
    // A value that is not a number leaves its label as it was.
    QString caption = m_lblLastTime->text();
    if (speed::speedTimeLabel(last, &caption))
        m_lblLastTime->setText(caption);
    caption = m_lblBestTime->text();
    if (speed::speedTimeLabel(best, &caption))
        m_lblBestTime->setText(caption);
    m_lblLastTime->setText(speed::undeterminedIfEmptyTime(m_lblLastTime->text()));
    m_lblBestTime->setText(speed::undeterminedIfEmptyTime(m_lblBestTime->text()));
    m_lblBestTimeUSER->setText(m_lblBestTime->text());
}

void FrmStartSpeed::open(GameContext &context)
{
    FrmStartSpeed screen(context, context.home());
    if (!screen.load())
        return;
    // The first showing presents the times read from the file.
    screen.activate();
    screen.execMaximized();
}

void FrmStartSpeed::startRun()
{
    {
        // Every run starts on a freshly created board, discarded when the run
        // is over.
        SpeedBoard board(m_context, 1, this);
        board.setClock(game::SpeedRunSeconds, QStringLiteral("0"));
        board.startClock();
        board.execMaximized();
    }
    // With no window manager to do it, the screen takes the focus back
    // itself, so that its tooltips and name box work again.
    takeFocusBack();
    activate();
}

void FrmStartSpeed::viewRecords() { m_context.openLink(game::recordsPage()); }

void FrmStartSpeed::openNamePanel()
{
    m_txtName->setText(m_context.settings().userName());
    if (m_txtName->text().isEmpty())
        m_txtName->setText(kPlaceholderName);
    m_picUser->setEnabled(true);
    m_picUser->show();
    m_picUser->setTwipsPos(QPoint(120, m_picUser->twipsRect().y()));
    m_imgSTART->setEnabled(false);
}

void FrmStartSpeed::closeNamePanel()
{
    m_context.settings().setUserName(m_txtName->text());
    m_picUser->setEnabled(false);
    m_picUser->hide();
    m_imgSTART->setEnabled(true);
}

void FrmStartSpeed::sendRecord()
{
    auto *messages = m_context.messages();
    if (m_txtName->text().isEmpty()) {
        if (messages)
            messages->warning(this, QStringLiteral(".نام خود را در قسمت مربوطه وارد نماييد"));
        return;
    }
    if (m_lblBestTimeUSER->text() == speed::undeterminedText()) {
        if (messages)
            messages->warning(this, QStringLiteral(".رکوردى ثبت نشده است"));
        return;
    }
    m_context.openLink(RecordLink(m_context.version(), m_lblBestTimeUSER->text(), m_txtName->text()));
    m_context.settings().setUserName(m_txtName->text());
}
