#include "windows/speed/SpeedBoard.h"

#include "core/shell/Codec.h"
#include "ui/Controls.h"
#include "windows/shell/FrmMain.h"
#include "core/shell/GameConstants.h"
#include "core/speed/SpeedFile.h"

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
    d.timerDesignText = QString::fromLatin1(timerDesign[qBound(1, number, 5)]);
    return d;
}

} // namespace

SpeedBoard::SpeedBoard(FrmMain &menu, int number, QWidget *owner)
    : Board(menu, boards::Mode::Speed, number, owner, speedDesign(number))
{
    if (number == 5) {
        m_timerFlashRecord = new QTimer(this);
        m_timerFlashRecord->setObjectName(QStringLiteral("TimerFlashRecord"));
        m_timerFlashRecord->setInterval(400);
        connect(m_timerFlashRecord, &QTimer::timeout, this, &SpeedBoard::flashRecordTick);
        m_timerFlashRecord1 = new QTimer(this);
        m_timerFlashRecord1->setObjectName(QStringLiteral("TimerFlashRecord1"));
        m_timerFlashRecord1->setInterval(800);
        connect(m_timerFlashRecord1, &QTimer::timeout, this, &SpeedBoard::flashRecord1Tick);
    }
    Load();
}

void SpeedBoard::Load()
{
    applyBackgroundStep1(menu());
    // The level board's picture, without a level board: no level Load runs
    // and the progress file is left alone.
    picMain()->setPicture(QPixmap(data().pictureResource()));
    takeToolbarPicture();
    centreBoxes();
    placeToolbarLabels();
    applyBackgroundStep2();
}

void SpeedBoard::setTimerTexts(const QString &timer, const QString &timer2)
{
    lblTimer()->setText(timer);
    lblTimer2()->setText(timer2);
}

void SpeedBoard::startClock()
{
    timerMain()->start();
}

void SpeedBoard::tickClock()
{
    setTimerSeconds(timerSeconds() - 1);
    lblTimer2()->setText(QString::number(game::SpeedRunSeconds - timerSeconds()));
}

void SpeedBoard::checkComplete()
{
    if (differencesLeft() == 0) {
        if (number() < 5)
            handOver();
        else
            endOfRun();
    }
    if (isClosed())
        return; // handed over: the run went on and came back down
    if (LeadingNumber(lblTimer()->text()) > 0)
        return;
    showTimeUp(); // a speed board writes nothing when its time runs out
}

void SpeedBoard::handOver()
{
    timerMain()->stop();
    picMain()->setEnabled(false);
    timerCheckComplete()->stop();
    menu().PlayResSound(platform::Sound::End);
    // The next board exists from here until it closes; it is played inside
    // this call, and closing it closes this board too.
    SpeedBoard next(menu(), number() + 1, this);
    next.setTimerTexts(lblTimer()->text(), lblTimer2()->text());
    next.execMaximized();
    closeBoard();
}

void SpeedBoard::endOfRun()
{
    timerMain()->stop();
    picMain()->setEnabled(false);
    timerCheckComplete()->stop();
    menu().PlayResSound(platform::Sound::End);
    showMessage(menu().picMsgFinish());
    BestTimes times = gameBestTimes();
    const QString oldBest = times.best();
    const QString time = lblTimer()->text();
    const bool record = speed::isSpeedRecord(time, oldBest);
    // A failed write does not keep the record from showing.
    times.write(time, record ? time : oldBest);
    if (record) {
        m_lblRecored->show();
        m_timerFlashRecord->start();
    }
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

void SpeedBoard::imagBackClick()
{
    closeBoard();
}

void SpeedBoard::imgNextClick()
{
    // Shown only at time-up, when it is disabled: it never acts.
}

void SpeedBoard::imgBackClick()
{
    timerMain()->stop();
    closeBoard();
}
