#include "windows/levels/Board.h"

#include "platform/Platform.h"
#include "ui/Controls.h"
#include "ui/Fonts.h"
#include "ui/GameContext.h"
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
constexpr Qt::Alignment kTopLeft = Qt::AlignLeft | Qt::AlignTop;
constexpr int kMsgWidth = 4570;
constexpr int kMsgHeight = 2820;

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

// A text of the round kept in one of the window's labels.
class LabelText : public TextCell {
public:
    explicit LabelText(QLabel *label) : m_label(label) {}
    QString text() const override { return m_label->text(); }
    void setText(const QString &text) override { m_label->setText(text); }

private:
    QLabel *m_label;
};

} // namespace

Board::Board(GameContext &context, boards::Mode mode, int number, QWidget *owner, const Design &design)
    : PictureWindow(owner, design.windowBack), m_context(context), m_mode(mode), m_number(number),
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
    // The round's timers run from here: no tick can come before the board's
    // own event loop, or its caller's, runs.
    if (mode == boards::Mode::Level)
        m_round = new LevelRound(number, context.progress(), this);
    else
        m_round = new SpeedRound(number, context.bestTimes(), this);
    buildControls(design);
    showRound();
}

// The round goes before the labels that hold its texts.
Board::~Board()
{
    delete m_round;
    m_round = nullptr;
}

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
    // Every click on the picture is the round's to decide.
    m_picMain->setPointClickHandler(
        [this](QPoint p) { m_round->click(p - m_picMain->contentOrigin()); },
        [this](QPoint p) { return m_round->targetAt(p - m_picMain->contentOrigin()); });
    buildZones();

    // The toolbar, in front of the picture where the two meet on a low screen.
    m_picToolbar = new PictureBox(this);
    m_picToolbar->setObjectName(QStringLiteral("PicToolbar"));
    m_picToolbar->setBackColour(kLightGrey);
    m_picToolbar->setGeometry(0, 0, qMax(1, width()), twips::toPixels(1215));

    m_imgBack = m_picToolbar->addButton(QStringLiteral("imgBack"), QRect(0, 0, 1150, 1215),
                                        [this] { onToolbarBack(); });
    m_imgBack->setToolTip(QStringLiteral("بازگشت به صفحه اصلى"));

    m_lblTimer2 = makeLabel(nullptr, QStringLiteral("lblTimer2"), QStringLiteral("0"), kWhite,
                            valueFont, Qt::AlignRight | Qt::AlignTop);
    m_picToolbar->addControl(m_lblTimer2);
    m_lblTimer2->setGeometry(twips::toPixels(0, 90, 2100, 495));

    m_lblCaptinTime = makeLabel(nullptr, QStringLiteral("lblCaptinTime"), design.timeCaption,
                                kWhite, captionFont, kTopLeft);
    m_picToolbar->addControl(m_lblCaptinTime);
    m_lblCaptinTime->setGeometry(twips::toPixels(0, 240, 1335, 255));

    m_lblCaptionPoints = makeLabel(nullptr, QStringLiteral("lblCaptionPoints"),
                                   QStringLiteral(":نقاط باقىمانده"), kLightGreen, captionFont,
                                   kTopLeft);
    m_picToolbar->addControl(m_lblCaptionPoints);
    m_lblCaptionPoints->setGeometry(twips::toPixels(0, 720, 1335, 255));

    m_lblBaghi = makeLabel(nullptr, QStringLiteral("lblBaghi"), QString::number(m_data.count),
                           kLightGreen, valueFont, Qt::AlignRight | Qt::AlignTop);
    m_picToolbar->addControl(m_lblBaghi);
    m_lblBaghi->setGeometry(twips::toPixels(0, 600, 2100, 495));

    // The message box lies in front of everything and shows only at the end.
    m_picMsg = new PictureBox(this);
    m_picMsg->setObjectName(QStringLiteral("picMsg"));
    m_picMsg->setBackColour(vbColour(0x80000005));
    m_picMsg->setTwipsGeometry(0, 0, kMsgWidth, kMsgHeight);
    m_picMsg->hide();

    m_imgClose = m_picMsg->addButton(QStringLiteral("imgClose"), QRect(4050, 60, 350, 350),
                                     [this] { onMessageClose(); });
    m_imgClose->setToolTip(QStringLiteral("بستن پنجره"));

    const bool last = m_round->isLastBoard();
    if (!last) {
        m_imgNext = m_picMsg->addButton(QStringLiteral("ImgNext"), QRect(2800, 2130, 1575, 495),
                                        [this] { onMessageNext(); });
    }

    m_imagBack = m_picMsg->addButton(QStringLiteral("ImagBack"),
                                     QRect(last ? 2760 : 1170, 2130, 1575, 495),
                                     [this] { onMessageBack(); });

    m_picToolbar->raise();
    m_picMsg->raise();

    // The timer label's design text; the mode's Load or caller sets it.
    m_lblTimer->setText(design.timerDesignText);
}

void Board::buildZones()
{
    const QString address = spacedLetters(game::webAddressText());
    auto addZone = [this](const boards::Zone &z) {
        auto *img = new ClickArea;
        img->setObjectName(zoneName("img", z.number));
        m_picMain->addControl(img, false);
        placeInPicMain(img, z.hotSpot);
        img->setEnabled(m_round->zoneEnabled(z.number));
        img->setVisible(m_round->zoneVisible(z.number));
        m_zoneImages.insert(z.number, img);
    };

    // Zones stored before Image1 lie in front of it; the rest behind it. The
    // controls on the picture only show: the round resolves every click.
    for (const boards::Zone &z : m_data.zones)
        if (!z.outsidePicture && z.inFrontOfImage1)
            addZone(z);

    m_image1 = new ClickArea;
    m_image1->setObjectName(QStringLiteral("Image1"));
    m_picMain->addControl(m_image1, false);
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
                               copyRightColour(m_number), gameFont(8.25), kTopLeft);
    m_picMain->addControl(m_lblCopyRight, false);
    placeInPicMain(m_lblCopyRight, QRect(120, 7680, 2295, 195));
    m_lblCopyRight->resize(m_lblCopyRight->sizeHint());

    m_lblTimer = makeLabel(nullptr, QStringLiteral("lblTimer"), QString(),
                           QColor(0, 0, 0), gameFont(8.25), kTopLeft);
    m_picMain->addControl(m_lblTimer, false);
    placeInPicMain(m_lblTimer, QRect(0, 0, 1000, 255));
    m_lblTimer->hide();

    m_label1 = makeLabel(nullptr, QStringLiteral("Label1"), QStringLiteral("O R G I N A L"),
                         kWhite, gameFont(9.75, true), kTopLeft);
    m_picMain->addControl(m_label1, false);
    placeInPicMain(m_label1, QRect(120, 8520, 1200, 240));
    m_label1->resize(m_label1->sizeHint());

    m_label2 = makeLabel(nullptr, QStringLiteral("Label2"), address,
                         kLightGrey, gameFont(6.75), kTopLeft);
    m_picMain->addControl(m_label2, false);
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
    m_picToolbar->setPicture(m_context.toolbar());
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

// ------------------------------------------------------- showing the round

void Board::takeBoardPicture()
{
    m_picMain->setPicture(QPixmap(m_data.pictureResource()));
    // The picture box takes the picture's size: the round's clicks reach as
    // far as the picture does.
    m_round->setPictureSize(m_picMain->size() - 2 * QSize(m_picMain->contentOrigin().x(),
                                                          m_picMain->contentOrigin().y()));
}

void Board::showRound()
{
    m_round->bindTexts((m_timerText = std::make_unique<LabelText>(m_lblTimer)).get(),
                       (m_timer2Text = std::make_unique<LabelText>(m_lblTimer2)).get(),
                       (m_baghiText = std::make_unique<LabelText>(m_lblBaghi)).get());
    // The labels on the picture take the clicks that no zone takes, where the
    // left half does not cover them.
    std::vector<QRect> labels;
    for (QLabel *l : {m_lblCopyRight, m_label1, m_label2})
        labels.push_back(l->geometry().translated(-m_picMain->contentOrigin()));
    m_round->setInertAreas(labels);
    m_round->setPictureSize(m_picMain->size() - 2 * QSize(m_picMain->contentOrigin().x(),
                                                          m_picMain->contentOrigin().y()));

    connect(m_round, &BoardRound::zoneFound, this, [this](int n) {
        if (OutlineShape *ok = m_zoneOutlines.value(n))
            ok->show();
        if (ClickArea *img = m_zoneImages.value(n))
            img->setEnabled(false);
    });
    connect(m_round, &BoardRound::soundRequested, this,
            [this](platform::Sound sound) { m_context.play(sound); });
    connect(m_round, &BoardRound::flashRequested, this, [] { FrmERR::flash(); });
    connect(m_round, &BoardRound::pictureEnabledChanged, m_picMain, &QWidget::setEnabled);
    connect(m_round, &BoardRound::messageShownChanged, this,
            [this](BoardRound::Message m) { showMessage(m); });
    connect(m_round, &BoardRound::messageHidden, m_picMsg, &QWidget::hide);
    connect(m_round, &BoardRound::nextEnabledChanged, this, [this](bool on) {
        if (m_imgNext)
            m_imgNext->setEnabled(on);
    });
    connect(m_round, &BoardRound::backMovedToTimeUpPlace, this, [this] {
        m_imagBack->move(twips::toPixels(boardlayout::kImagBackTimeUpLeft), m_imagBack->y());
    });
}

void Board::showMessage(BoardRound::Message message)
{
    switch (message) {
    case BoardRound::Message::Solved: m_picMsg->setPicture(m_context.msgOK()); break;
    case BoardRound::Message::Finished: m_picMsg->setPicture(m_context.msgFinish()); break;
    case BoardRound::Message::TimeUp: m_picMsg->setPicture(m_context.msgTimeUp()); break;
    case BoardRound::Message::None: break;
    }
    m_picMsg->show();
    m_picMsg->raise();
}

void Board::onMessageClose()
{
    m_round->hideMessage();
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
