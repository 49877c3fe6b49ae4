#include "core/boards/BoardRound.h"

#include "core/shell/GameConstants.h"
#include "core/shell/Twips.h"

#include <QTimer>

// ------------------------------------------------------------------ round

BoardRound::BoardRound(boards::Mode mode, int number, QObject *parent)
    : QObject(parent), m_mode(mode), m_number(number), m_data(boards::table(mode, number)),
      m_differencesLeft(m_data.count)
{
    // The picture's targets in stored order, the first in front: the zones
    // stored before Image1, Image1 over the unchanged half, the other zones,
    // then the labels. A zone that stands off the picture is none of them.
    auto addZones = [this](bool inFront) {
        for (const boards::Zone &z : m_data.zones) {
            if (z.outsidePicture || z.inFrontOfImage1 != inFront)
                continue;
            Target t;
            t.control.rect = twips::naturalPixels(z.hotSpot);
            t.control.enabled = z.start == boards::ZoneStart::EnabledVisible;
            t.control.visible = z.start != boards::ZoneStart::DisabledHidden;
            t.zone = z.number;
            m_targets.push_back(t);
        }
    };
    addZones(true);
    m_targets.push_back(Target{{twips::naturalPixels(m_data.image1)}});
    addZones(false);
    for (const QRect &label : {boards::kCopyRightPlace, boards::kLabel1Place, boards::kLabel2Place})
        m_targets.push_back(Target{{twips::naturalPixels(label)}});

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

bool BoardRound::isLastBoard() const { return m_number >= boards::kLastBoard; }

void BoardRound::setSecondsLeft(int seconds)
{
    m_secondsLeft = seconds;
    emit secondsLeftChanged(seconds);
}

void BoardRound::setShownTime(const QString &text)
{
    m_shownTime = text;
    emit shownTimeChanged(text);
}

// ---------------------------------------------------------------- clicks

QRect BoardRound::pictureArea() { return QRect(0, 0, boards::kPictureWidth, boards::kPictureHeight); }

int BoardRound::targetAt(QPoint p) const
{
    std::vector<clickrules::Control> controls;
    controls.reserve(m_targets.size());
    for (const Target &t : m_targets)
        controls.push_back(t.control);
    return clickrules::resolve(controls, p, pictureArea());
}

BoardRound::Click BoardRound::classify(QPoint pressed, QPoint released) const
{
    if (!picturePlays(m_phase))
        return {};
    const int i = targetAt(released);
    if (i == clickrules::kNothing || (pressed != released && targetAt(pressed) != i))
        return {};
    if (i == clickrules::kContainer)
        return {Outcome::Wrong, -1};
    const int zone = m_targets[std::size_t(i)].zone;
    if (zone < 0)
        return {}; // the left half and the labels take the click and do nothing
    for (const boards::Zone &z : m_data.zones)
        if (z.number == zone && z.clickAction)
            return {Outcome::Find, zone};
    return {}; // a zone image without a Click action swallows it
}

BoardRound::Click BoardRound::click(QPoint pressed, QPoint released)
{
    const Click c = classify(pressed, released);
    if (c.outcome == Outcome::Find)
        find(c.zone);
    else if (c.outcome == Outcome::Wrong)
        wrongClick();
    return c;
}

void BoardRound::find(int zone)
{
    for (Target &t : m_targets) {
        if (t.zone == zone)
            t.control.enabled = false;
    }
    emit zoneFound(zone);
    --m_differencesLeft;
    emit differencesLeftChanged(m_differencesLeft);
    emit soundRequested(platform::Sound::OK);
}

void BoardRound::wrongClick()
{
    emit soundRequested(platform::Sound::Bad);
    // The shown time catches up at the next clock step.
    setSecondsLeft(m_secondsLeft - game::PenaltySeconds);
    // The timers go on while the red window shows: a penalty that uses up the
    // time ends the board before this returns.
    emit flashRequested();
}

// ------------------------------------------------------------ end states

void BoardRound::setPhase(Phase phase)
{
    m_phase = phase;
    if (phase != Phase::Playing) {
        // A tick that stops the round still runs to its end.
        m_clock->stop();
        m_check->stop();
    }
    emit phaseChanged(phase);
}

void BoardRound::stopSolved(Phase phase)
{
    setPhase(phase);
    emit soundRequested(platform::Sound::End);
}

void BoardRound::hideMessage()
{
    if (showsMessage(m_phase))
        setPhase(Phase::MessageHidden);
}

void BoardRound::showTimeUp()
{
    setSecondsLeft(0);
    setPhase(Phase::TimeUp);
}

void BoardRound::close()
{
    if (m_phase == Phase::Closed)
        return;
    onClose();
    // A closed board is finished with: nothing of it may tick again.
    setPhase(Phase::Closed);
}
