#include "windows/speed/SpeedBoard.h"

#include "ui/Fonts.h"
#include "ui/GameContext.h"
#include "ui/GameLabel.h"
#include "ui/PictureBox.h"
#include "ui/VbColour.h"

#include <QLabel>
#include <QTimer>

namespace {

Board::Design speedDesign(int number)
{
    static const char *const timerDesign[] = {"", "100", "-", "600", "600", "100"};
    Board::Design d;
    d.windowBack = number == 1 ? vbColour(0x000080FF) : vbColour(0x0080C0FF);
    switch (number) {
    case 1: d.picMainBack = vbColour(0x00C0C0C0); break;
    case 2: d.picMainBack = vbColour(0x00E0E0E0); break;
    case 5: d.picMainBack = vbColour(0x00E0E0E0); break;
    default: d.picMainBack = vbColour(0x80000005); break;
    }
    d.timeCaption = QStringLiteral(":زمان سپرىشده");
    d.timerDesignText = QString::fromLatin1(timerDesign[qBound(1, number, boards::kLastBoard)]);
    return d;
}

} // namespace

SpeedBoard::SpeedBoard(GameContext &context, int number, QWidget *owner)
    : Board(context, boards::Mode::Speed, number, owner, speedDesign(number))
{
    if (round().isLastBoard()) {
        buildRecordLabel();
        m_timerFlashRecord = new QTimer(this);
        m_timerFlashRecord->setObjectName(QStringLiteral("TimerFlashRecord"));
        m_timerFlashRecord->setInterval(400);
        connect(m_timerFlashRecord, &QTimer::timeout, this, &SpeedBoard::flashRecordTick);
        m_timerFlashRecord1 = new QTimer(this);
        m_timerFlashRecord1->setObjectName(QStringLiteral("TimerFlashRecord1"));
        m_timerFlashRecord1->setInterval(800);
        connect(m_timerFlashRecord1, &QTimer::timeout, this, &SpeedBoard::flashRecord1Tick);
        connect(&speedRound(), &SpeedRound::recordSet, this, &SpeedBoard::showRecord);
    } else {
        connect(&speedRound(), &SpeedRound::handOver, this, &SpeedBoard::handOver);
    }
    load();
}

void SpeedBoard::buildRecordLabel()
{
    m_lblRecored = picMsg()->addLabel(QStringLiteral("lblRecored"), QStringLiteral("!رکـورد جديد ثـبـت شـد"),
                                      QRect(255, 2280, 1695, 195), vbColour(0x0080C0FF), gameFont(8.25, true),
                                      Qt::AlignRight | Qt::AlignTop);
    // First in the message box's stored order, in front of its buttons.
    picMsg()->moveToFront(m_lblRecored);
    // Sized to its text, keeping its right edge, unless that would take it
    // past the message box's left edge: on a shrunken layout the text grows
    // wider than the design, and the box would cut its exclamation mark.
    m_lblRecored->setSizing(GameLabel::Sizing::GrowLeft);
    m_lblRecored->hide();
}

void SpeedBoard::load()
{
    takeSharedBackground(context());
    // The level board's picture, without a level board: no level Load runs
    // and the progress file is left alone.
    takeBoardPicture();
    takeToolbarPicture();
    centreBoxes();
    placeToolbarLabels();
    takePlayerBackground();
}

void SpeedBoard::setClock(int secondsLeft, const QString &shownTime)
{
    speedRound().setClock(secondsLeft, shownTime);
}

void SpeedBoard::startClock() { round().clock()->start(); }

void SpeedBoard::handOver(int secondsLeft, const QString &shownTime)
{
    // The next board exists from here until it closes; it is played inside
    // this call, and closing it closes this board too.
    SpeedBoard next(context(), number() + 1, this);
    next.setClock(secondsLeft, shownTime);
    next.execMaximized();
    closeBoard();
}

void SpeedBoard::showRecord()
{
    m_lblRecored->show();
    m_timerFlashRecord->start();
}

void SpeedBoard::flashRecordTick()
{
    m_lblRecored->show();
    m_timerFlashRecord1->start();
    m_timerFlashRecord->stop();
}

void SpeedBoard::flashRecord1Tick()
{
    m_lblRecored->hide();
    m_timerFlashRecord->start();
    m_timerFlashRecord1->stop();
}

void SpeedBoard::onUnload()
{
    // Nothing is stored; only the blink of a closed board ends.
    if (m_timerFlashRecord) {
        m_timerFlashRecord->stop();
        m_timerFlashRecord1->stop();
    }
}

void SpeedBoard::onMessageBack() { closeBoard(); }

void SpeedBoard::onMessageNext()
{
    // Shown only at time-up, when it is disabled: it never acts.
}

void SpeedBoard::onToolbarBack()
{
    round().clock()->stop();
    closeBoard();
}
