#include "windows/shell/FrmMain.h"

#include "core/boards/BoardTable.h"
#include "core/shell/Assets.h"
#include "core/shell/ClockFormat.h"
#include "core/shell/DataFiles.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Stores.h"
#include "core/shell/Twips.h"
#include "platform/Platform.h"
#include "platform/RegularFile.h"
#include "platform/Screen.h"
#include "ui/GameContext.h"
#include "ui/GameLabel.h"
#include "ui/PictureBox.h"
#include "ui/VbColour.h"
#include "windows/levels/LevelBoard.h"
#include "windows/shell/FrmSetting.h"
#include "windows/speed/FrmStartSpeed.h"

#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QScreen>
#include <QTime>
#include <QTimer>

#include <algorithm>

namespace {

const QColor kBackColour(0x80, 0x80, 0x80);
const QString kNotReached = QStringLiteral(".شما هنوز به اين مرحله نرسيدهايد");

// The boards' toolbar and message pictures are needed only once a board
// opens: they are read then, so the menu's first showing does not wait for
// them.
QPixmap heldPicture(PictureBox *box, const QPixmap &shared)
{
    if (box->picture().isNull())
        box->setPicture(shared);
    return box->picture();
}

} // namespace

FrmMain::FrmMain(QWidget *parent)
    : GameWindow<QWidget>(parent, Qt::Window | Qt::FramelessWindowHint, kBackColour),
      m_context(std::make_unique<GameContext>(game::version()))
{
    m_context->setHome(this);
    // The settings dialog tells the menu through the context.
    connect(m_context.get(), &GameContext::progressReset, this, [this] {
        LockLevels();
        hideStatus();
    });
    connect(m_context.get(), &GameContext::windowPictureChosen, this, [this](const QPixmap &picture) {
        if (picture.isNull())
            takeSharedBackground(*m_context);
        else
            setWindowPicture(picture);
    });
    setObjectName(QStringLiteral("FrmMain"));
    followScreen(m_context->screen());
    setGameLayout(fittedLayout());
    setAttribute(Qt::WA_OpaquePaintEvent);
    buildControls();
}

FrmMain::~FrmMain() = default;

Layout FrmMain::fittedLayout() const
{
    return Layout::fitting(screen().pixels(), QImageReader(QString::fromLatin1(assets::MenuArtwork)).size());
}

void FrmMain::coverArtwork(ClickArea *lock)
{
    const double factor = gameLayout().factor();
    if (factor == 1.0 || m_picMain->picture().isNull())
        return;
    // Every pixel of the shrunk artwork that the lock's natural rectangle
    // touches, at the artwork's own factor along each side.
    const QRect twips = lock->twipsRect();
    const QSizeF natural = m_picMain->picture().deviceIndependentSize();
    const double sx = m_picMain->width() / natural.width();
    const double sy = m_picMain->height() / natural.height();
    const QRectF at1(std::lround(twips.x() / double(twips::kPerPixel)),
                     std::lround(twips.y() / double(twips::kPerPixel)),
                     std::lround(twips.width() / double(twips::kPerPixel)),
                     std::lround(twips.height() / double(twips::kPerPixel)));
    const QPoint topLeft(int(std::floor(at1.left() * sx)), int(std::floor(at1.top() * sy)));
    const QPoint end(int(std::ceil(at1.right() * sx)), int(std::ceil(at1.bottom() * sy)));
    lock->setGeometry(QRect(topLeft, end - QPoint(1, 1)));
}

void FrmMain::buildControls()
{
    // Window-level controls in stored order; the hidden boxes only hold the
    // pictures the other windows take.
    auto hiddenBox = [this](const char *name, int left) {
        auto *box = new PictureBox(gameLayout(), this);
        box->setObjectName(QString::fromLatin1(name));
        box->setTwipsRect(QRect(left, 4680, 375, 375));
        box->hide();
        return box;
    };
    m_picBG = hiddenBox("PicBG", 10080); // its picture is built at the first use

    m_timer1 = new QTimer(this);
    m_timer1->setObjectName(QStringLiteral("Timer1"));
    m_timer1->setInterval(100);
    // The user's long time format, worked out once rather than at every tick.
    m_clockFormat = clockformat::withoutTimeZone(QLocale().timeFormat(QLocale::LongFormat));
    connect(m_timer1, &QTimer::timeout, this, &FrmMain::tickClock);

    m_picToolbar = hiddenBox("PicToolbar", 9600);

    m_picMain = new PictureBox(gameLayout(), this);
    m_picMain->setObjectName(QStringLiteral("PicMain"));
    m_picMain->setBackColour(vbColour(0x80000005u));
    m_picMain->setTwipsRect(QRect(0, -50000, 12750, 4500));
    m_picMain->setAutoSize(true);
    m_picMain->setPicture(QPixmap(QString::fromLatin1(assets::MenuArtwork)));
    // PicMain's own MouseMove does nothing and it has no Click of its own.

    // Controls inside PicMain, in stored order: the first lies in front.
    m_imgAbout2 = new PictureBox(gameLayout());
    m_imgAbout2->setObjectName(QStringLiteral("ImgAbout2"));
    m_picMain->addControl(m_imgAbout2);
    m_imgAbout2->setTwipsRect(QRect(6800, -615, 4800, 750));
    m_imgAbout2->setAutoSize(true);
    m_imgAbout2->hide(); // its picture is read when it is first shown

    auto area = [this](const QString &name, const QRect &twips, bool handOnPress) {
        auto *a = new ClickArea(gameLayout());
        a->setObjectName(name);
        m_picMain->addControl(a);
        a->setTwipsRect(twips);
        a->setHandPointer(true, handOnPress);
        return a;
    };

    // The locks hang above the artwork until LockLevels first places them.
    const struct {
        int n, left, top;
    } locks[] = {{5, 10245, -2160}, {4, 7740, -2160}, {3, 5220, -2280}, {2, 2730, -2295}};
    for (const auto &l : locks) {
        auto *lock = new ClickArea(gameLayout());
        lock->setObjectName(QStringLiteral("ImgLock%1").arg(l.n));
        m_picMain->addControl(lock);
        m_locks[l.n] = lock;
        lock->setTwipsRect(QRect(l.left, l.top, 2250, 2385));
        coverArtwork(lock);
        lock->setHandPointer(true, true);
        lock->setPicture(QPixmap(QString::fromLatin1(assets::LockFormat).arg(l.n)));
        const int level = l.n;
        lock->setClickHandler([this, level] { openLevel(level); });
    }

    ClickArea *config = area(QStringLiteral("ImgConfig"), QRect(11250, 4080, 1480, 420), true);
    config->setClickHandler([this] { openSettings(); });
    ClickArea *speed = area(QStringLiteral("ImgRunSpeedMode"), QRect(9950, 4080, 1200, 420), true);
    speed->setClickHandler([this] { openSpeedMode(); });
    ClickArea *web2 = area(QStringLiteral("ImagOpenWeb2"), QRect(120, 315, 1900, 420), false);
    web2->setClickHandler([this] { openWebPage(); });

    // Sizes itself to its text from its stored Left.
    m_lblStatus = m_picMain->addLabel(QStringLiteral("lblStatus"), QStringLiteral("100% Completed!"),
                                      QRect(11220, 3760, 1305, 195), vbColour(0x0080C0FFu), gameFont(),
                                      Qt::AlignRight | Qt::AlignVCenter);
    m_lblStatus->setSizing(GameLabel::Sizing::ToText);
    m_lblStatus->hide();

    ClickArea *end = area(QStringLiteral("imgEnd"), QRect(12240, 350, 375, 375), true);
    end->setToolTip(QStringLiteral("خروج"));
    end->setClickHandler([this] { endProgram(); });
    ClickArea *about = area(QStringLiteral("ImgAbout"), QRect(11720, 345, 375, 375), true);
    about->setToolTip(QStringLiteral("درباره برنامه"));
    about->setClickHandler([this] { toggleAbout(); });
    ClickArea *web = area(QStringLiteral("ImgOpenWeb"), QRect(0, 4150, 2200, 300), false);
    web->setToolTip(game::webAddressText());
    web->setClickHandler([this] { openWebPage(); });

    const int levelLefts[6] = {0, 210, 2710, 5199, 7720, 10230};
    for (int n = boards::kLastBoard; n >= 1; --n) {
        ClickArea *level = area(QStringLiteral("ImgLevel%1").arg(n), QRect(levelLefts[n], 1300, 2280, 2400),
                                true);
        level->setToolTip(QStringLiteral(" Level %1 ").arg(n));
        level->setClickHandler([this, n] { openLevel(n); });
        m_levels[n] = level;
    }

    m_lblVer = makeLabel(this, gameLayout(), QStringLiteral("lblVer"), game::version(), Qt::white,
                         gameFont(20.25));
    m_lblVer->setTwipsRect(QRect(9120, 4560, 225, 495));
    m_lblVer->hide();

    m_lblTime = makeLabel(this, gameLayout(), QStringLiteral("lblTime"), QStringLiteral("time"), Qt::white,
                          std::nullopt, Qt::AlignRight | Qt::AlignVCenter);
    m_lblTime->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lblTime->setTwipsRect(QRect(0, 4560, 3255, 255));

    // Of two overlapping window-level controls the one stored first lies in
    // front: stack them in reverse stored order.
    const QList<QWidget *> windowOrder = {m_picBG, m_picToolbar, m_picMain, m_lblVer, m_lblTime};
    for (auto it = windowOrder.crbegin(); it != windowOrder.crend(); ++it)
        (*it)->raise();

    m_timer1->start();
}

bool FrmMain::load()
{
    // 1. The built-in background first; the player's own comes last.
    takeSharedBackground(*m_context);

    // 2. and 3.
    placeOnScreen();

    // 4. A first start creates the progress file.
    Progress progress = m_context->progress();
    if (!progress.exists())
        progress.reset();

    // 5. A progress file changed behind the game's back is thrown away and
    // the game ends before it is ever seen.
    if (!progress.checkStamp()) {
        m_context->endProgram();
        return false;
    }

    // 6.
    LockLevels();

    // 7. The link page once per user; a store that cannot keep the answer
    // brings the page up again next time.
    GameSettings settings = m_context->settings();
    if (settings.available() && !settings.linkPageSeen()) {
        m_context->openLink(game::linkPage());
        settings.setLinkPageSeen();
    }

    // 8. The player's background, when it loads.
    takePlayerBackground();
    return true;
}

void FrmMain::placeOnScreen()
{
    const QSize screenTwips = gameLayout().twips(screen().pixels());
    // 2. The artwork in the middle of the screen.
    m_picMain->setTwipsPos(twips::centerOnScreen(m_picMain->twipsRect().size(), screenTwips));
    // 3. The clock at the bottom right corner.
    m_lblTime->setTwipsPos(QPoint(screenTwips.width() - 3400, screenTwips.height() - 300));
}

void FrmMain::fitScreen()
{
    const Layout fitted = fittedLayout();
    if (fitted != gameLayout()) {
        setGameLayout(fitted);
        for (ClickArea *lock : m_locks)
            if (lock)
                coverArtwork(lock);
    }
    placeOnScreen();
}

void FrmMain::activate()
{
    // One read of the progress file serves both steps.
    const double reached = m_context->progress().levelReached();
    if (reached == boards::kLastBoard)
        m_lblStatus->show();
    placeLocks(reached);
}

bool FrmMain::start()
{
    if (!load())
        return false;
    coverScreen();
    show();
    takeFocusBack();
    activate();
    return true;
}

QPixmap FrmMain::picBG() const { return heldPicture(m_picBG, m_context->background()); }

void FrmMain::setIconOnce()
{
    if (m_iconSet)
        return;
    m_iconSet = true;
    setWindowIcon(m_context->windowIcon());
}

void FrmMain::LockLevels() { placeLocks(m_context->progress().levelReached()); }

void FrmMain::placeLocks(double v)
{
    // The rows apply one after another; the last that holds decides.
    for (int row = 0; row < boards::kLastBoard; ++row) {
        if (!(v >= row))
            break;
        for (int n = 2; n <= boards::kLastBoard; ++n) {
            if (n >= row + 2) {
                m_locks[n]->setTwipsPos(QPoint(m_locks[n]->twipsRect().x(), 1300));
                coverArtwork(m_locks[n]);
                m_locks[n]->show();
            } else {
                m_locks[n]->hide();
            }
        }
    }
}

void FrmMain::hideStatus() { m_lblStatus->hide(); }

void FrmMain::openLevel(int number)
{
    if (number < 1 || number > boards::kLastBoard)
        return;
    if (number > 1 && !(m_context->progress().levelReached() >= number - 1)) {
        if (auto *messages = m_context->messages())
            messages->warning(this, kNotReached);
        return;
    }
    setIconOnce();
    {
        LevelBoard board(*m_context, number, this);
        board.execMaximized();
    }
    takeFocusBack();
    activate();
}

void FrmMain::openSpeedMode()
{
    setIconOnce();
    FrmStartSpeed::open(*m_context);
    takeFocusBack();
    activate();
}

void FrmMain::openSettings()
{
    setIconOnce();
    {
        FrmSetting dialog(*m_context, this);
        dialog.exec();
    }
    takeFocusBack();
    activate();
}

void FrmMain::tickClock() { m_lblTime->setText(QLocale().toString(QTime::currentTime(), m_clockFormat)); }

void FrmMain::toggleAbout()
{
    // Sized to its picture at its first showing.
    if (m_imgAbout2->picture().isNull())
        m_imgAbout2->setPicture(QPixmap(QString::fromLatin1(assets::AboutStrip)));
    m_imgAbout2->setTwipsPos(QPoint(m_imgAbout2->twipsRect().x(), 100));
    m_imgAbout2->setVisible(m_imgAbout2->isHidden());
}

void FrmMain::openWebPage() { m_context->openLink(game::linkPage()); }

void FrmMain::endProgram() { m_context->endProgram(); }

void FrmMain::paintEvent(QPaintEvent *e)
{
    GameWindow<QWidget>::paintEvent(e);
    if (!m_iconSet)
        QTimer::singleShot(0, this, [this] { setIconOnce(); });
}
