#include "core/levels/BoardRound.h"

#include "core/levels/Countdown.h"
#include "core/shell/ClickRules.h"
#include "core/shell/Codec.h"
#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"

#include <QTimer>

// ------------------------------------------------------------------ round

BoardRound::BoardRound(boards::Mode mode, int number, QObject *parent)
    : QObject(parent), m_mode(mode), m_number(number), m_data(boards::board(mode, number)),
      m_ownTimer2(QStringLiteral("0")), m_ownBaghi(QString::number(m_data.count)),
      m_timer(&m_ownTimer), m_timer2(&m_ownTimer2), m_baghi(&m_ownBaghi),
      m_pictureSize(twips::scaledSize(QSize(boards::kPictureWidth, boards::kPictureHeight)))
{
    for (const boards::Zone &z : m_data.zones)
        m_zones.insert(z.number, ZoneState{z.start == boards::ZoneStart::EnabledVisible,
                                           z.start != boards::ZoneStart::DisabledHidden});
    m_nextEnabled = !isLastBoard();

    m_check = new QTimer(this);
    m_check->setObjectName(QStringLiteral("TimerCheckComplete"));
    m_check->setInterval(kCheckInterval);
    connect(m_check, &QTimer::timeout, this, &BoardRound::checkComplete);

    m_clock = new QTimer(this);
    m_clock->setObjectName(QStringLiteral("TimerMain"));
    m_clock->setInterval(kClockInterval);
    connect(m_clock, &QTimer::timeout, this, &BoardRound::tick);

    // Both run from the moment the board exists; no tick can come before the
    // board's own event loop, or its caller's, runs.
    m_check->start();
    m_clock->start();
}

BoardRound::~BoardRound() = default;

bool BoardRound::isLastBoard() const
{
    return m_number >= boards::kLastBoard;
}

void BoardRound::bindTexts(TextCell *timer, TextCell *timer2, TextCell *baghi)
{
    m_timer = timer ? timer : &m_ownTimer;
    m_timer2 = timer2 ? timer2 : &m_ownTimer2;
    m_baghi = baghi ? baghi : &m_ownBaghi;
}

int BoardRound::secondsLeft() const
{
    return LeadingInt(m_timer->text());
}

void BoardRound::setSecondsLeft(int seconds)
{
    m_timer->setText(QString::number(seconds));
}

int BoardRound::differencesLeft() const
{
    return LeadingInt(m_baghi->text());
}

bool BoardRound::isFound(int zone) const
{
    return m_zones.value(zone, ZoneState{false, false}).found;
}

bool BoardRound::zoneEnabled(int zone) const
{
    return m_zones.value(zone, ZoneState{false, false}).enabled;
}

bool BoardRound::zoneVisible(int zone) const
{
    return m_zones.value(zone, ZoneState{false, false}).visible;
}

// ---------------------------------------------------------------- clicks

QRect BoardRound::leftHalf() const
{
    // Image1 over the unchanged half: pixel columns 0 to 499.
    return twips::toPixels(m_data.image1);
}

int BoardRound::targetAt(QPoint p, int *zone) const
{
    // Stored order on the picture: the zones that lie in front of the left
    // half, the left half, the other zones, then the labels. A disabled
    // (found) or hidden zone lets the click through.
    std::vector<clickrules::Control> controls;
    std::vector<int> zoneOf; // zone number per control; -1 for the rest
    auto addZones = [&](bool inFront) {
        for (const boards::Zone &z : m_data.zones) {
            if (z.outsidePicture || z.inFrontOfImage1 != inFront)
                continue;
            const ZoneState &s = m_zones[z.number];
            clickrules::Control c;
            c.rect = twips::toPixels(z.hotSpot);
            c.enabled = s.enabled;
            c.visible = s.visible;
            controls.push_back(c);
            zoneOf.push_back(z.number);
        }
    };
    addZones(true);
    clickrules::Control left;
    left.rect = leftHalf();
    controls.push_back(left);
    zoneOf.push_back(-1);
    addZones(false);
    for (const QRect &r : m_inertAreas) {
        clickrules::Control c;
        c.rect = r;
        controls.push_back(c);
        zoneOf.push_back(-1);
    }

    const int i = clickrules::resolve(controls, p, QRect(QPoint(0, 0), m_pictureSize));
    if (zone)
        *zone = i >= 0 ? zoneOf[std::size_t(i)] : -1;
    return i;
}

BoardRound::Click BoardRound::classify(QPoint p) const
{
    if (!m_pictureEnabled || m_closed)
        return {};
    int zone = -1;
    const int i = targetAt(p, &zone);
    if (i == clickrules::kNothing)
        return {};
    if (i == clickrules::kContainer)
        return {Outcome::Wrong, -1};
    if (zone < 0)
        return {}; // the left half and the labels take the click and do nothing
    for (const boards::Zone &z : m_data.zones)
        if (z.number == zone && z.clickAction)
            return {Outcome::Find, zone};
    return {}; // a zone image without a Click action swallows it
}

BoardRound::Click BoardRound::click(QPoint picturePixel)
{
    const Click c = classify(picturePixel);
    if (c.outcome == Outcome::Find)
        find(c.zone);
    else if (c.outcome == Outcome::Wrong)
        wrongClick();
    return c;
}

void BoardRound::find(int zone)
{
    auto it = m_zones.find(zone);
    if (it != m_zones.end()) {
        it->found = true;
        it->enabled = false;
    }
    emit zoneFound(zone);
    m_baghi->setText(QString::number(differencesLeft() - 1));
    emit soundRequested(platform::Sound::OK);
}

void BoardRound::wrongClick()
{
    emit soundRequested(platform::Sound::Bad);
    // The shown time catches up at the next clock step.
    setSecondsLeft(secondsLeft() - game::PenaltySeconds);
    // The timers go on while the red window shows: a penalty that uses up the
    // time ends the board before this returns.
    emit flashRequested();
}

// ------------------------------------------------------------ end states

void BoardRound::setPictureEnabled(bool enabled)
{
    if (m_pictureEnabled == enabled)
        return;
    m_pictureEnabled = enabled;
    emit pictureEnabledChanged(enabled);
}

void BoardRound::stopSolved()
{
    m_clock->stop();
    setPictureEnabled(false);
    m_check->stop(); // this tick still runs to its end
    emit soundRequested(platform::Sound::End);
}

void BoardRound::showMessage(Message message)
{
    m_message = message;
    m_messageShown = true;
    emit messageShownChanged(message);
}

void BoardRound::hideMessage()
{
    m_messageShown = false;
    emit messageHidden();
}

void BoardRound::showTimeUp()
{
    m_timer->setText(QStringLiteral("0"));
    setPictureEnabled(false);
    showMessage(Message::TimeUp);
    if (!isLastBoard()) {
        m_nextEnabled = false;
        emit nextEnabledChanged(false);
    }
    m_backAtTimeUpPlace = true;
    emit backMovedToTimeUpPlace();
    m_clock->stop();
    m_check->stop();
}

void BoardRound::close()
{
    if (m_closed)
        return;
    m_closed = true;
    onClose();
    // A closed board is finished with: nothing of it may tick again.
    m_clock->stop();
    m_check->stop();
    emit closed();
}

// ------------------------------------------------------------ level round

LevelRound::LevelRound(int number, Progress progress, QObject *parent)
    : BoardRound(boards::Mode::Level, number, parent), m_progress(std::move(progress))
{
}

void LevelRound::loadCountdown()
{
    setSecondsLeft(m_progress.secondsLeft());
    lblTimer2().setText(CountdownText(lblTimer().text()));
}

void LevelRound::tick()
{
    setSecondsLeft(secondsLeft() - 1);
    lblTimer2().setText(CountdownText(lblTimer().text()));
}

void LevelRound::checkComplete()
{
    if (differencesLeft() == 0) {
        stopSolved();
        showMessage(isLastBoard() ? Message::Finished : Message::Solved);
        const int reached = m_progress.levelReachedRounded();
        if (reached < number())
            m_progress.write(secondsLeft(), QString::number(reached + 1));
    }
    if (LeadingNumber(lblTimer().text()) > 0)
        return;
    // Time is up, also when the same tick found the board solved: the
    // progress starts again from level 1.
    showTimeUp();
    m_progress.reset();
}

void LevelRound::onClose()
{
    if (secondsLeft() == 0)
        return; // timed out: the reset stays as written
    m_progress.write(secondsLeft(), m_progress.levelReachedText());
}

// ------------------------------------------------------------ speed round

SpeedRound::SpeedRound(int number, BestTimes bestTimes, QObject *parent)
    : BoardRound(boards::Mode::Speed, number, parent), m_bestTimes(std::move(bestTimes))
{
}

void SpeedRound::setTimerTexts(const QString &timer, const QString &timer2)
{
    lblTimer().setText(timer);
    lblTimer2().setText(timer2);
}

void SpeedRound::tick()
{
    setSecondsLeft(secondsLeft() - 1);
    lblTimer2().setText(QString::number(game::SpeedRunSeconds - secondsLeft()));
}

void SpeedRound::checkComplete()
{
    if (differencesLeft() == 0) {
        if (!isLastBoard()) {
            stopSolved();
            // The next board is played inside this call; it closes this one.
            emit handOver(lblTimer().text(), lblTimer2().text());
        } else {
            endOfRun();
        }
    }
    if (isClosed())
        return; // handed over: the run went on and came back down
    if (LeadingNumber(lblTimer().text()) > 0)
        return;
    showTimeUp();
}

void SpeedRound::endOfRun()
{
    stopSolved();
    showMessage(Message::Finished);
    const QString oldBest = m_bestTimes.best();
    const QString time = lblTimer().text();
    const bool record = speed::isSpeedRecord(time, oldBest);
    // A failed write does not keep the record from showing.
    m_bestTimes.write(time, record ? time : oldBest);
    if (record)
        emit recordSet();
}
