#include "windows/levels/Board.h"

#include "core/levels/Countdown.h"
#include "platform/Platform.h"
#include "core/shell/Codec.h"
#include "ui/Controls.h"
#include "windows/shell/FrmMain.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"

#include "ui/FrmERR.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QTimer>

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLightGreen(0x80, 0xFF, 0x80); // &H0080FF80&
const QColor kLightGrey(0xC0, 0xC0, 0xC0);  // &H00C0C0C0&
const QColor kLightOrange(0xFF, 0xC0, 0x80); // &H0080C0FF&
constexpr int kMsgWidth = 4570;
constexpr int kMsgHeight = 2820;

// Families asked for in turn, so that a system without the first still draws
// Persian with a font that has the Arabic script.
QLabel *makeLabel(QWidget *parent, const QString &name, const QString &text, const QFont &font,
                  const QColor &colour, Qt::Alignment align = Qt::AlignLeft | Qt::AlignTop)
{
    auto *l = new GameLabel(text, parent);
    l->setObjectName(name);
    l->setFont(font);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, colour);
    l->setPalette(pal);
    l->setAttribute(Qt::WA_TranslucentBackground);
    l->setAutoFillBackground(false);
    l->setAlignment(align);
    return l;
}

QString spacedLetters(const QString &text)
{
    QStringList letters;
    for (QChar c : text)
        letters << QString(c);
    return letters.join(QLatin1Char(' '));
}

// Colour of the maker's address at the bottom left of each picture, so that
// it reads on that picture.
QColor copyRightColour(int number)
{
    switch (number) {
    case 1: return vbColour(0x00404040);
    case 2: return vbColour(0x00E0E0E0);
    default: return kWhite;
    }
}

QString zoneName(const char *prefix, int n)
{
    if (n == 0 && prefix[0] == 'i')
        return QStringLiteral("Img0");
    return QString::fromLatin1(prefix) + QString::number(n);
}

} // namespace

Board::Board(FrmMain &menu, boards::Mode mode, int number, QWidget *owner, const Design &design)
    : PictureWindow(owner, design.windowBack), m_menu(menu), m_mode(mode), m_number(number),
      m_data(boards::board(mode, number))
{
    setObjectName(QStringLiteral("%1%2")
                      .arg(mode == boards::Mode::Level ? QStringLiteral("FrmLevel")
                                                       : QStringLiteral("FrmSpeed"))
                      .arg(number));
    setFont(gameFont(8.25));
    // A tool window: no taskbar entry of its own. Its owner is the window
    // that opened it (the menu, the speed start screen, the speed board
    // before it), or none for a level board opened by the one before it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    buildControls(design);
}

Board::~Board() = default;

void Board::buildControls(const Design &design)
{
    const QFont captionFont = gameFont(8.25, true);
    const QFont valueFont = gameFont(20.25, false, QStringLiteral("Arial"));

    // The picture and its zones, at the back of the window.
    m_picMain = new PictureBox(this);
    m_picMain->setObjectName(QStringLiteral("picMain"));
    m_picMain->setFramed(true);
    m_picMain->setAutoSize(true);
    m_picMain->setBackColour(design.picMainBack);
    m_picMain->setTwipsGeometry(0, 0, 15045, 7980);
    m_picMain->setClickHandler([this] { wrongClick(); });
    buildZones();

    // The toolbar, in front of the picture where the two meet on a low screen.
    m_picToolbar = new PictureBox(this);
    m_picToolbar->setObjectName(QStringLiteral("PicToolbar"));
    m_picToolbar->setBackColour(kLightGrey);
    m_picToolbar->setGeometry(0, 0, qMax(1, width()), twips::toPixels(1215));

    m_imgBack = m_picToolbar->addButton(QStringLiteral("imgBack"), QRect(0, 0, 1150, 1215),
                                        [this] { imgBackClick(); });
    m_imgBack->setToolTip(QStringLiteral("بازگشت به صفحه اصلى"));

    m_lblTimer2 = makeLabel(nullptr, QStringLiteral("lblTimer2"), QStringLiteral("0"), valueFont,
                            kWhite, Qt::AlignRight | Qt::AlignTop);
    m_picToolbar->addControl(m_lblTimer2);
    m_lblTimer2->setGeometry(twips::toPixels(0, 90, 2100, 495));

    m_lblCaptinTime = makeLabel(nullptr, QStringLiteral("lblCaptinTime"), design.timeCaption,
                                captionFont, kWhite);
    m_picToolbar->addControl(m_lblCaptinTime);
    m_lblCaptinTime->setGeometry(twips::toPixels(0, 240, 1335, 255));

    m_lblCaptionPoints = makeLabel(nullptr, QStringLiteral("lblCaptionPoints"),
                                   QStringLiteral(":نقاط باقىمانده"), captionFont, kLightGreen);
    m_picToolbar->addControl(m_lblCaptionPoints);
    m_lblCaptionPoints->setGeometry(twips::toPixels(0, 720, 1335, 255));

    m_lblBaghi = makeLabel(nullptr, QStringLiteral("lblBaghi"), QString::number(m_data.count),
                           valueFont, kLightGreen, Qt::AlignRight | Qt::AlignTop);
    m_picToolbar->addControl(m_lblBaghi);
    m_lblBaghi->setGeometry(twips::toPixels(0, 600, 2100, 495));

    // The message box lies in front of everything and shows only at the end.
    m_picMsg = new PictureBox(this);
    m_picMsg->setObjectName(QStringLiteral("picMsg"));
    m_picMsg->setBackColour(vbColour(0x80000005));
    m_picMsg->setTwipsGeometry(0, 0, kMsgWidth, kMsgHeight);
    m_picMsg->hide();

    if (m_mode == boards::Mode::Speed && m_number == 5) {
        m_lblRecored = makeLabel(nullptr, QStringLiteral("lblRecored"),
                                 QStringLiteral("!رکـورد جديد ثـبـت شـد"), captionFont,
                                 kLightOrange, Qt::AlignRight | Qt::AlignTop);
        m_picMsg->addControl(m_lblRecored);
        m_lblRecored->setGeometry(twips::toPixels(255, 2280, 1695, 195));
        // Sized to its text, keeping its right edge.
        const QRect r = m_lblRecored->geometry();
        const int w = qMax(r.width(), m_lblRecored->sizeHint().width());
        m_lblRecored->setGeometry(r.right() + 1 - w, r.y(), w,
                                  qMax(r.height(), m_lblRecored->sizeHint().height()));
        m_lblRecored->hide();
    }

    m_imgClose = m_picMsg->addButton(QStringLiteral("imgClose"), QRect(4050, 60, 350, 350),
                                     [this] { imgCloseClick(); });
    m_imgClose->setToolTip(QStringLiteral("بستن پنجره"));

    if (m_number < 5) {
        m_imgNext = m_picMsg->addButton(QStringLiteral("ImgNext"), QRect(2800, 2130, 1575, 495),
                                        [this] { imgNextClick(); });
    }

    m_imagBack = m_picMsg->addButton(QStringLiteral("ImagBack"),
                                     QRect(m_number < 5 ? 1170 : 2760, 2130, 1575, 495),
                                     [this] { imagBackClick(); });

    m_picToolbar->raise();
    m_picMsg->raise();

    m_timerCheckComplete = new QTimer(this);
    m_timerCheckComplete->setObjectName(QStringLiteral("TimerCheckComplete"));
    m_timerCheckComplete->setInterval(10);
    connect(m_timerCheckComplete, &QTimer::timeout, this, &Board::checkComplete);

    m_timerMain = new QTimer(this);
    m_timerMain->setObjectName(QStringLiteral("TimerMain"));
    m_timerMain->setInterval(1000);
    connect(m_timerMain, &QTimer::timeout, this, &Board::tickClock);

    // Both run from the moment the board exists; no tick can come before the
    // board's own event loop, or its caller's, runs.
    m_timerCheckComplete->start();
    m_timerMain->start();

    // The timer label's design text; the mode's Load or caller sets it.
    m_lblTimer->setText(design.timerDesignText);
}

void Board::buildZones()
{
    const QString address = spacedLetters(game::webAddressText());
    auto addZone = [this](const boards::Zone &z) {
        auto *img = new ClickArea;
        img->setObjectName(zoneName("img", z.number));
        m_picMain->addControl(img);
        placeInPicMain(img, z.hotSpot);
        img->setEnabled(z.start == boards::ZoneStart::EnabledVisible);
        img->setVisible(z.start != boards::ZoneStart::DisabledHidden);
        if (z.clickAction) {
            const int n = z.number;
            img->setClickHandler([this, n] { find(n); });
        }
        m_zoneImages.insert(z.number, img);
    };

    // Zones stored before Image1 lie in front of it; the rest behind it.
    for (const boards::Zone &z : m_data.zones)
        if (!z.outsidePicture && z.inFrontOfImage1)
            addZone(z);

    m_image1 = new ClickArea;
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_picMain->addControl(m_image1);
    placeInPicMain(m_image1, m_data.image1);

    for (const boards::Zone &z : m_data.zones)
        if (!z.outsidePicture && !z.inFrontOfImage1)
            addZone(z);

    // Outlines take no clicks; one pixel of frame shifts the picture, so the
    // twips move by exactly 15.
    const QPoint o = m_picMain->contentOrigin() * twips::kPerPixel;
    for (const boards::Zone &z : m_data.zones) {
        if (z.outsidePicture)
            continue; // stands off the picture and can never be found
        auto *ok = new OutlineShape(
            nullptr, z.outline.translated(o), vbColour(z.colour),
            z.form == boards::OutlineForm::Oval ? OutlineShape::Form::Oval
                                                : OutlineShape::Form::Rectangle,
            z.border == boards::OutlineBorder::Solid ? OutlineShape::Border::Solid
                                                     : OutlineShape::Border::InsideSolid);
        ok->setObjectName(QStringLiteral("ok") + QString::number(z.number));
        const QRect g = ok->geometry();
        m_picMain->addControl(ok, false);
        ok->setGeometry(g);
        ok->hide();
        m_zoneOutlines.insert(z.number, ok);
    }

    m_lblCopyRight = makeLabel(nullptr, QStringLiteral("lblCopyRight"), address,
                               gameFont(8.25), copyRightColour(m_number));
    m_picMain->addControl(m_lblCopyRight);
    placeInPicMain(m_lblCopyRight, QRect(120, 7680, 2295, 195));
    m_lblCopyRight->resize(m_lblCopyRight->sizeHint());

    m_lblTimer = makeLabel(nullptr, QStringLiteral("lblTimer"), QString(),
                           gameFont(8.25), QColor(0, 0, 0));
    m_picMain->addControl(m_lblTimer);
    placeInPicMain(m_lblTimer, QRect(0, 0, 1000, 255));
    m_lblTimer->hide();

    m_label1 = makeLabel(nullptr, QStringLiteral("Label1"), QStringLiteral("O R G I N A L"),
                         gameFont(9.75, true), kWhite);
    m_picMain->addControl(m_label1);
    placeInPicMain(m_label1, QRect(120, 8520, 1200, 240));
    m_label1->resize(m_label1->sizeHint());

    m_label2 = makeLabel(nullptr, QStringLiteral("Label2"), address,
                         gameFont(6.75), kLightGrey);
    m_picMain->addControl(m_label2);
    placeInPicMain(m_label2, QRect(120, 8760, 2130, 165));
    m_label2->resize(m_label2->sizeHint());
}

void Board::placeInPicMain(QWidget *w, const QRect &twipsRect)
{
    w->setGeometry(twips::toPixels(twipsRect).translated(m_picMain->contentOrigin()));
}

// ------------------------------------------------------------------ Load

void Board::takeToolbarPicture()
{
    m_picToolbar->setPicture(m_menu.picToolbar());
}

void Board::centreBoxes()
{
    const QSize pixels = platform::services().screenPixels;
    const QSize screen(twips::fromPixels(pixels.width()), twips::fromPixels(pixels.height()));
    const QPoint main = twips::centerOnScreen(m_picMain->twipsSize(), screen);
    m_picMain->setTwipsPos(main.x(), main.y());
    // The message box keeps its design size in twips, which whole pixels
    // cannot hold exactly.
    const QPoint msg = twips::centerOnScreen(QSize(kMsgWidth, kMsgHeight), screen);
    m_picMsg->setTwipsPos(msg.x(), msg.y());
}

void Board::placeToolbarLabels()
{
    const int w = twips::fromPixels(platform::services().screenPixels.width());
    m_picToolbar->resize(platform::services().screenPixels.width(), m_picToolbar->height());
    auto setLeft = [](QLabel *l, int left) { l->move(twips::toPixels(left), l->y()); };
    setLeft(m_lblCaptinTime, w - boardlayout::kCaptionOffset);
    setLeft(m_lblTimer2, w - boardlayout::kValueOffset);
    setLeft(m_lblBaghi, w - boardlayout::kValueOffset);
    setLeft(m_lblCaptionPoints, w - boardlayout::kCaptionOffset);
}

// --------------------------------------------------------------- playing

int Board::timerSeconds() const
{
    return LeadingInt(m_lblTimer->text());
}

void Board::setTimerSeconds(int seconds)
{
    m_lblTimer->setText(QString::number(seconds));
}

int Board::differencesLeft() const
{
    return LeadingInt(m_lblBaghi->text());
}

void Board::find(int n)
{
    if (OutlineShape *ok = m_zoneOutlines.value(n))
        ok->show();
    if (ClickArea *img = m_zoneImages.value(n))
        img->setEnabled(false);
    m_lblBaghi->setText(QString::number(differencesLeft() - 1));
    m_menu.PlayResSound(platform::Sound::OK);
}

void Board::wrongClick()
{
    m_menu.PlayResSound(platform::Sound::Bad);
    setTimerSeconds(timerSeconds() - game::PenaltySeconds);
    // The board's timers go on while the red window shows: a penalty that
    // uses up the time ends the board before this returns.
    FrmERR::flash();
}

void Board::showMessage(const QPixmap &picture)
{
    m_picMsg->setPicture(picture);
    m_picMsg->show();
    m_picMsg->raise();
}

void Board::showTimeUp()
{
    m_lblTimer->setText(QStringLiteral("0"));
    m_picMain->setEnabled(false);
    showMessage(m_menu.picMsgTimeUp());
    if (m_imgNext)
        m_imgNext->setEnabled(false);
    m_imagBack->move(twips::toPixels(boardlayout::kImagBackTimeUpLeft), m_imagBack->y());
    m_timerMain->stop();
    m_timerCheckComplete->stop();
}

void Board::imgCloseClick()
{
    m_picMsg->hide();
}

// ---------------------------------------------------------------- clicks

void Board::clickAtWindow(QPoint windowPos)
{
    // Stored order on the window: the message box, the toolbar, the picture.
    const std::vector<PictureBox *> boxes = {m_picMsg, m_picToolbar, m_picMain};
    std::vector<clickrules::Control> controls;
    for (PictureBox *b : boxes) {
        clickrules::Control c;
        c.rect = b->geometry();
        c.visible = b->isVisibleTo(this);
        c.enabled = b->isEnabledTo(this);
        controls.push_back(c);
    }
    const int i = clickrules::resolve(controls, windowPos);
    if (i == clickrules::kContainer)
        return; // the window has no Click of its own
    boxes[std::size_t(i)]->clickAt(windowPos - boxes[std::size_t(i)]->pos());
}

void Board::clickPicture(QPoint picturePixel)
{
    clickAtWindow(m_picMain->pos() + m_picMain->contentOrigin() + picturePixel);
}

// --------------------------------------------------------------- closing

void Board::closeBoard()
{
    if (m_closed)
        return;
    close();
}

void Board::runUnloadOnce()
{
    if (m_closed)
        return;
    m_closed = true;
    onUnload();
    // A closed board is finished with: nothing of it may tick again.
    m_timerMain->stop();
    m_timerCheckComplete->stop();
    emit closed();
}

void Board::done(int r)
{
    runUnloadOnce();
    PictureWindow::done(r);
}

void Board::closeEvent(QCloseEvent *e)
{
    runUnloadOnce();
    PictureWindow::closeEvent(e);
    // A board that never showed has no dialog result to give; it is closed
    // all the same.
    e->accept();
}

void Board::showEvent(QShowEvent *e)
{
    platform::keepOffTaskbar(this);
    PictureWindow::showEvent(e);
}

void Board::resizeEvent(QResizeEvent *e)
{
    PictureWindow::resizeEvent(e);
    m_picToolbar->resize(width(), m_picToolbar->height());
}
