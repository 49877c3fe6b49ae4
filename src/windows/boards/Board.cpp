#include "windows/boards/Board.h"

#include "core/levels/LevelRound.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"
#include "core/speed/SpeedRound.h"
#include "platform/Platform.h"
#include "platform/Screen.h"
#include "ui/Fonts.h"
#include "ui/FrmERR.h"
#include "ui/GameContext.h"
#include "ui/GameLabel.h"
#include "ui/OutlineShape.h"
#include "ui/PictureBox.h"
#include "ui/VbColour.h"

#include <QCloseEvent>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QTimer>

#include <cmath>

namespace {

const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kLightGreen(0x80, 0xFF, 0x80); // &H0080FF80&
const QColor kLightGrey(0xC0, 0xC0, 0xC0);  // &H00C0C0C0&
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr int kMsgWidth = 4570;
constexpr int kMsgHeight = 2820;
constexpr int kToolbarHeight = 1215;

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

} // namespace

Board::Board(GameContext &context, boards::Mode mode, int number, QWidget *owner, const Design &design)
    : PictureWindow(owner, design.windowBack), m_context(context), m_mode(mode), m_number(number),
      m_data(boards::table(mode, number))
{
    setObjectName(
        QStringLiteral("%1%2")
            .arg(mode == boards::Mode::Level ? QStringLiteral("FrmLevel") : QStringLiteral("FrmSpeed"))
            .arg(number));
    // Every board is drawn at the boards' factor, the largest layout's.
    followScreen(context.screen());
    setGameLayout(Layout::forBoards(screen().availablePixels()));
    // A tool window: no taskbar entry of its own. Its owner is the window
    // that opened it (the menu, the speed start screen, the speed board
    // before it), or none for a level board opened by the one before it.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    setOffTaskbar(true);
    // The round's timers run from here: no tick can come before the board's
    // own event loop, or its caller's, runs.
    if (mode == boards::Mode::Level)
        m_round = new LevelRound(number, context.progress(), this);
    else
        m_round = new SpeedRound(number, context.bestTimes(), this);
    buildControls(design);
    showRound();
}

Board::~Board() = default;

void Board::buildControls(const Design &design)
{
    const QFont captionFont = gameFont(8.25, true);
    const QFont valueFont = gameFont(20.25, false, QStringLiteral("Arial"));

    // The picture and its zones, at the back of the window.
    m_picMain = new PictureBox(gameLayout(), this);
    m_picMain->setObjectName(QStringLiteral("picMain"));
    m_picMain->setFramed(true);
    m_picMain->setAutoSize(true);
    m_picMain->setBackColour(design.picMainBack);
    m_picMain->setTwipsRect(QRect(0, 0, 15045, 7980));
    // Every click on the picture is the round's to decide.
    m_picMain->setPointClickHandler(
        [this](QPoint pressed, QPoint released) { m_round->click(pictureAt(pressed), pictureAt(released)); });
    buildPictureControls();

    // The toolbar, in front of the picture where the two meet on a low screen.
    m_picToolbar = new PictureBox(gameLayout(), this);
    m_picToolbar->setObjectName(QStringLiteral("PicToolbar"));
    m_picToolbar->setBackColour(kLightGrey);
    m_picToolbar->setTwipsRect(QRect(0, 0, gameLayout().twips(qMax(1, width())), kToolbarHeight));

    m_imgBack = m_picToolbar->addButton(QStringLiteral("imgBack"), QRect(0, 0, 1150, 1215),
                                        [this] { onToolbarBack(); });
    m_imgBack->setToolTip(QStringLiteral("بازگشت به صفحه اصلى"));

    m_lblTimer2 = m_picToolbar->addLabel(QStringLiteral("lblTimer2"), QStringLiteral("0"),
                                         QRect(0, 90, 2100, 495), kWhite, valueFont,
                                         Qt::AlignRight | Qt::AlignTop);
    m_lblCaptinTime = m_picToolbar->addLabel(QStringLiteral("lblCaptinTime"), design.timeCaption,
                                             QRect(0, 240, 1335, 255), kWhite, captionFont, kTopLeft);
    m_lblCaptionPoints = m_picToolbar->addLabel(QStringLiteral("lblCaptionPoints"),
                                                QStringLiteral(":نقاط باقىمانده"), QRect(0, 720, 1335, 255),
                                                kLightGreen, captionFont, kTopLeft);
    m_lblBaghi = m_picToolbar->addLabel(QStringLiteral("lblBaghi"), QString::number(m_data.count),
                                        QRect(0, 600, 2100, 495), kLightGreen, valueFont,
                                        Qt::AlignRight | Qt::AlignTop);

    // The message box lies in front of everything and shows only at the end.
    m_picMsg = new PictureBox(gameLayout(), this);
    m_picMsg->setObjectName(QStringLiteral("picMsg"));
    m_picMsg->setBackColour(vbColour(0x80000005));
    m_picMsg->setTwipsRect(QRect(0, 0, kMsgWidth, kMsgHeight));
    m_picMsg->hide();

    m_imgClose = m_picMsg->addButton(QStringLiteral("imgClose"), QRect(4050, 60, 350, 350),
                                     [this] { onMessageClose(); });
    m_imgClose->setToolTip(QStringLiteral("بستن پنجره"));

    const bool last = m_round->isLastBoard();
    if (!last) {
        m_imgNext = m_picMsg->addButton(QStringLiteral("ImgNext"), QRect(2800, 2130, 1575, 495),
                                        [this] { onMessageNext(); });
    }

    m_imagBack = m_picMsg->addButton(QStringLiteral("ImagBack"), QRect(last ? 2760 : 1170, 2130, 1575, 495),
                                     [this] { onMessageBack(); });

    m_picToolbar->raise();
    m_picMsg->raise();

    // The timer label's design text; the mode's Load or caller sets it.
    m_lblTimer->setText(design.timerDesignText);
}

void Board::buildPictureControls()
{
    const QString address = spacedLetters(game::webAddressText());

    // Outlines take no clicks; one pixel of frame shifts the picture, so the
    // twips move by exactly 15.
    const QPoint o = m_picMain->contentOrigin() * twips::kPerPixel;
    for (const boards::Zone &z : m_data.zones) {
        if (z.outsidePicture)
            continue; // stands off the picture and can never be found
        auto *ok = new OutlineShape(
            nullptr, gameLayout(), z.outline.translated(o), vbColour(z.colour),
            z.form == boards::OutlineForm::Oval ? OutlineShape::Form::Oval : OutlineShape::Form::Rectangle,
            z.border == boards::OutlineBorder::Solid ? OutlineShape::Border::Solid
                                                     : OutlineShape::Border::InsideSolid);
        ok->setObjectName(QStringLiteral("ok") + QString::number(z.number));
        m_picMain->addControl(ok, false);
        ok->setTwipsRect(ok->twipsRect());
        ok->hide();
        m_zoneOutlines.insert(z.number, ok);
    }

    // The labels on the picture only show; the round knows where they lie.
    auto addLabel = [this](const QString &name, const QString &text, const QRect &twipsRect,
                           const QColor &colour, const QFont &font) {
        GameLabel *label = m_picMain->addLabel(name, text, twipsRect, colour, font, kTopLeft, false);
        label->setSizing(GameLabel::Sizing::ToText);
    };
    addLabel(QStringLiteral("lblCopyRight"), address, boards::kCopyRightPlace, copyRightColour(m_number),
             gameFont(8.25));
    addLabel(QStringLiteral("Label1"), QStringLiteral("O R G I N A L"), boards::kLabel1Place, kWhite,
             gameFont(9.75, true));
    addLabel(QStringLiteral("Label2"), address, boards::kLabel2Place, kLightGrey, gameFont(6.75));

    // The seconds left, never seen: it shows what the round holds.
    m_lblTimer = m_picMain->addLabel(QStringLiteral("lblTimer"), QString(), QRect(0, 0, 1000, 255),
                                     QColor(0, 0, 0), gameFont(8.25), kTopLeft, false);
    m_lblTimer->hide();
}

// ------------------------------------------------------------------ Load

void Board::takeToolbarPicture() { m_picToolbar->setPicture(m_context.toolbar()); }

void Board::centreBoxes()
{
    const QSize screenTwips = gameLayout().twips(screen().pixels());
    const QPoint main = twips::centerOnScreen(m_picMain->twipsRect().size(), screenTwips);
    m_picMain->setTwipsPos(main);
    // The message box keeps its design size in twips, which whole pixels
    // cannot hold exactly.
    const QPoint msg = twips::centerOnScreen(QSize(kMsgWidth, kMsgHeight), screenTwips);
    m_picMsg->setTwipsPos(msg);
}

void Board::placeToolbarLabels()
{
    const int w = gameLayout().twips(screen().pixels().width());
    m_picToolbar->setTwipsRect(QRect(0, 0, w, kToolbarHeight));
    auto setLeft = [](GameLabel *l, int left) { l->setTwipsPos(QPoint(left, l->twipsRect().y())); };
    setLeft(m_lblCaptinTime, w - boardlayout::kCaptionOffset);
    setLeft(m_lblTimer2, w - boardlayout::kValueOffset);
    setLeft(m_lblBaghi, w - boardlayout::kValueOffset);
    setLeft(m_lblCaptionPoints, w - boardlayout::kCaptionOffset);
}

// ------------------------------------------------------- showing the round

void Board::takeBoardPicture() { m_picMain->setPicture(QPixmap(m_data.pictureResource())); }

void Board::showRound()
{
    connect(m_round, &BoardRound::secondsLeftChanged, m_lblTimer,
            [this](int seconds) { m_lblTimer->setText(QString::number(seconds)); });
    connect(m_round, &BoardRound::shownTimeChanged, m_lblTimer2, &QLabel::setText);
    connect(m_round, &BoardRound::differencesLeftChanged, m_lblBaghi,
            [this](int left) { m_lblBaghi->setText(QString::number(left)); });
    connect(m_round, &BoardRound::zoneFound, this, [this](int n) {
        if (OutlineShape *ok = m_zoneOutlines.value(n))
            ok->show();
    });
    connect(m_round, &BoardRound::soundRequested, this,
            [this](platform::Sound sound) { m_context.play(sound); });
    connect(m_round, &BoardRound::flashRequested, this, [this] { FrmERR::flash(screen()); });
    connect(m_round, &BoardRound::phaseChanged, this, &Board::showPhase);
}

void Board::showPhase(BoardRound::Phase phase)
{
    using Phase = BoardRound::Phase;
    if (phase == Phase::Closed)
        return; // the window goes as it stands
    m_picMain->setEnabled(BoardRound::picturePlays(phase));
    if (!BoardRound::showsMessage(phase)) {
        m_picMsg->hide();
        return;
    }
    const bool timeUp = phase == Phase::TimeUp;
    m_picMsg->setPicture(timeUp                     ? m_context.msgTimeUp()
                         : phase == Phase::Finished ? m_context.msgFinish()
                                                    : m_context.msgOK());
    // The time-up picture draws one button, at the right: the back button
    // moves over it, and the next button, which lies there too, takes no
    // click.
    if (m_imgNext)
        m_imgNext->setEnabled(!timeUp);
    if (timeUp)
        m_imagBack->setTwipsPos(QPoint(boardlayout::kImagBackTimeUpLeft, m_imagBack->twipsRect().y()));
    m_picMsg->show();
    m_picMsg->raise();
}

void Board::onMessageClose() { m_round->hideMessage(); }

// ---------------------------------------------------------------- clicks

QPoint Board::pictureAt(QPoint boxPoint) const
{
    // The picture is drawn at the layout's scale: a pixel on the screen
    // stands for the picture's pixel under its centre.
    return gameLayout().naturalPixel(boxPoint - m_picMain->contentOrigin());
}

// --------------------------------------------------------------- closing

void Board::closeBoard()
{
    if (isClosed())
        return;
    close();
}

void Board::runUnloadOnce()
{
    if (isClosed())
        return;
    // The round's close handler first; a closed round is finished with and
    // nothing of it ticks again.
    m_round->close();
    onUnload();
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

void Board::resizeEvent(QResizeEvent *e)
{
    PictureWindow::resizeEvent(e);
    m_picToolbar->setTwipsRect(QRect(0, 0, gameLayout().twips(width()), kToolbarHeight));
}

void Board::fitScreen()
{
    const Layout fitted = Layout::forBoards(screen().availablePixels());
    if (fitted != gameLayout())
        setGameLayout(fitted);
    centreBoxes();
    placeToolbarLabels();
}
