// The rules of a round on a board, without a window: which click on the
// picture is a find, a penalty or nothing; the numbers the clock and the
// penalty leave and the time shown; what the completion check shows and
// stores.

#include "RoundSteps.h"
#include "TestFiles.h"

#include "core/boards/BoardRound.h"
#include "core/boards/ClickRules.h"
#include "core/levels/LevelRound.h"
#include "core/shell/DataFiles.h"
#include "core/shell/Twips.h"
#include "core/speed/SpeedRound.h"

#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {

using Mode = boards::Mode;
using Outcome = BoardRound::Outcome;
using Phase = BoardRound::Phase;

const QString kVersion = QStringLiteral("5");

const char *modeName(Mode m) { return m == Mode::Level ? "level" : "speed"; }

// TimerCheckComplete, found by its name.
QTimer *checkTimer(const BoardRound &r)
{
    // findChild searches the round's QObject children by object name and returns null when none
    // matches; callers dereference the result, so they depend on the round owning a timer with
    // exactly this name, which roundStartsPlaying checks.
    return r.findChild<QTimer *>(QStringLiteral("TimerCheckComplete"));
}

// Whether a click at the centre of a zone would find it now.
bool findable(const BoardRound &r, int zone)
{
    // classify is asked with press and release at one point and changes nothing itself;
    // fixedPlaces shows this, since a classify followed by a click costs only one 10-second
    // penalty.
    const QPoint p = zoneCentre(r.data(), zone);
    return r.classify(p, p).outcome == Outcome::Find;
}

// A program folder of its own with the round's two data files, and a round
// whose sounds and signals are written down as they come.
struct Fixture {
    // Declared first because members are built in declaration order, and progressFile and
    // bestTimes take its path; the folder and everything in it go away when the Fixture is
    // destroyed.
    QTemporaryDir dir;
    // Both stores are handed to every round this Fixture builds, so the files a round writes land
    // in the temporary folder that progressPath and speedPath read back.
    Progress progressFile{dir.path(), kVersion};
    BestTimes bestTimes{dir.path(), kVersion};
    // Sounds are kept as plain ints so tests can compare them with literal lists such as {102}.
    QList<int> sounds;
    // Flash, find and phase signals are recorded as text in arrival order; tests use
    // filter("phase") to keep only the phase changes.
    QStringList events;
    // Unlike sounds and events, this list is not cleared by leave, so tests can still tell which
    // zones were found during setup.
    QList<int> found; // every zone found, in order

    QString progressPath() const { return datafiles::progressFilePath(dir.path(), kVersion); }
    QString speedPath() const { return datafiles::speedFilePath(dir.path(), kVersion); }
    void setProgress(const QString &t, const QString &l)
    {
        // QVERIFY in a void helper returns only from the helper on failure; QtTest records the
        // failure and the calling test goes on.
        QVERIFY(datafiles::writeDataFile(progressPath(), "t", t, "l", l));
    }
    void setBest(const QString &t, const QString &b)
    {
        QVERIFY(datafiles::writeDataFile(speedPath(), "t", t, "b", b));
    }
    // storedField reads one tagged field back from the file. Tests compare it with the exact
    // strings they expect, such as "3240".
    QString progress(const char *tag) const { return storedField(progressPath(), QString::fromLatin1(tag)); }
    QString best(const char *tag) const { return storedField(speedPath(), QString::fromLatin1(tag)); }

    void watch(BoardRound &r)
    {
        // The lambdas capture this. Every test declares its round after the Fixture, so the round
        // is destroyed first and its connections never outlive the lists.
        QObject::connect(&r, &BoardRound::soundRequested, [this](platform::Sound s) { sounds << int(s); });
        QObject::connect(&r, &BoardRound::flashRequested, [this] { events << "flash"; });
        QObject::connect(&r, &BoardRound::zoneFound, [this](int n) {
            events << QStringLiteral("found %1").arg(n);
            found << n;
        });
        QObject::connect(&r, &BoardRound::phaseChanged,
                         [this](Phase p) { events << QStringLiteral("phase %1").arg(int(p)); });
    }

    // Any mode other than Level builds a SpeedRound. watch runs before the round is returned, but
    // signals sent while the round is being constructed are not recorded.
    std::unique_ptr<BoardRound> round(Mode mode, int number)
    {
        std::unique_ptr<BoardRound> r;
        if (mode == Mode::Level)
            r = std::make_unique<LevelRound>(number, progressFile);
        else
            r = std::make_unique<SpeedRound>(number, bestTimes);
        watch(*r);
        return r;
    }

    // The round's clock at `seconds` with `shown` on the display, as play
    // leaves it: the caller hands a speed board both; a level board shows
    // what its last clock step showed (shown must be that step's text).
    void setClock(BoardRound &r, int seconds, const QString &shown)
    {
        if (r.mode() == Mode::Speed) {
            // The cast needs the round to really be a SpeedRound, which round() guarantees for
            // Mode::Speed. The speed display is taken as given, not computed.
            static_cast<SpeedRound &>(r).setClock(seconds, shown);
        } else {
            // Starting one second higher and ticking once makes the round write its own display.
            // For example, 25 is set as 26, the tick leaves 25 and shows " 0 : 25", and the
            // caller's text must match that.
            r.setSecondsLeft(seconds + 1);
            r.tick();
            QCOMPARE(r.shownTime(), shown);
        }
    }
    // Only `left` differences left, found as play finds them; what the finds
    // sounded and signalled is forgotten.
    void leave(BoardRound &r, int left)
    {
        // leaveDifferences finds all but `left` differences. Clearing sounds and events afterwards
        // means the later assertions see only what the step under test caused.
        leaveDifferences(r, left);
        QCOMPARE(r.differencesLeft(), left);
        sounds.clear();
        events.clear();
    }
};

} // namespace

// QtTest runs each slot that has a _data partner once per row added there, with the row's columns
// read by QFETCH.
class TstBoardRound : public QObject {
    Q_OBJECT
private slots:
    void resolveDirectly_data();
    void resolveDirectly();
    void fixedPlaces_data();
    void fixedPlaces();
    void everyZoneInPlayIsAFindOnce_data();
    void everyZoneInPlayIsAFindOnce();
    void boardFiveZonesThatDoNothing_data();
    void boardFiveZonesThatDoNothing();
    void pressAndReleaseOverOneTarget_data();
    void pressAndReleaseOverOneTarget();
    void stoppedPictureTakesNoClick_data();
    void stoppedPictureTakesNoClick();
    void wrongClickLeavesTheShownTime_data();
    void wrongClickLeavesTheShownTime();
    void clockStep_data();
    void clockStep();
    void countdownFromTheProgressFile_data();
    void countdownFromTheProgressFile();
    void penaltyRunsTheTimeOut_data();
    void penaltyRunsTheTimeOut();
    void levelCompletion_data();
    void levelCompletion();
    void levelCloseHandler_data();
    void levelCloseHandler();
    void speedHandOver_data();
    void speedHandOver();
    void speedEndOfRun_data();
    void speedEndOfRun();
    void roundStartsPlaying();
};

// ------------------------------------------------------------------ clicks

void TstBoardRound::resolveDirectly_data()
{
    // expected is the index of the control that takes the click, or clickrules::kContainer when no
    // control does.
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<int>("expected");
    QTest::newRow("front-most of two overlapping") << QPoint(15, 15) << 0;
    QTest::newRow("behind a hidden one") << QPoint(45, 15) << 3;
    QTest::newRow("behind a disabled one") << QPoint(65, 15) << 5;
    QTest::newRow("through an outline") << QPoint(85, 15) << clickrules::kContainer;
    QTest::newRow("nothing there") << QPoint(150, 150) << clickrules::kContainer;
}

void TstBoardRound::resolveDirectly()
{
    QFETCH(QPoint, point);
    QFETCH(int, expected);
    // In stored order; each pair overlaps, the first of it in front.
    std::vector<clickrules::Control> c(7);
    // (15,15) lies in both c[0] and c[1] and picks 0, the earlier one. (45,15) lies in the hidden
    // c[2] and in c[3] and picks 3. (65,15) skips the disabled c[4] for c[5]. (85,15) finds only
    // c[6], which takes no clicks.
    c[0].rect = QRect(10, 10, 20, 20);
    c[1].rect = QRect(0, 0, 40, 40);
    c[2].rect = QRect(40, 10, 10, 10);
    c[2].visible = false;
    c[3].rect = QRect(40, 10, 15, 10);
    c[4].rect = QRect(60, 10, 10, 10);
    c[4].enabled = false;
    c[5].rect = QRect(60, 0, 10, 30);
    c[6].rect = QRect(80, 10, 10, 10);
    c[6].takesClicks = false;
    QCOMPARE(clickrules::resolve(c, point), expected);
}

// Places that mean the same on every board of both modes: the left half is
// free, the dividing column 500 and the changed half are the picture.
void TstBoardRound::fixedPlaces_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<int>("outcome");
    // The ten places are crossed with both modes and boards 1 to 5, giving 100 rows. Column 1001,
    // row 530 and row -1 fall outside the picture, while column 500 and the changed half count as
    // the picture.
    const struct {
        const char *name;
        QPoint pixel;
        Outcome outcome;
    } places[] = {
        {"top-left pixel", {0, 0}, Outcome::Nothing},
        {"left half", {10, 10}, Outcome::Nothing},
        {"last column of the left half, bottom row", {499, 529}, Outcome::Nothing},
        {"last column of the left half, middle", {499, 265}, Outcome::Nothing},
        {"maker's address", {20, 518}, Outcome::Nothing},
        {"dividing column", {500, 265}, Outcome::Wrong},
        {"dividing column, top", {500, 0}, Outcome::Wrong},
        {"off the picture at the right", {1001, 100}, Outcome::Nothing},
        {"off the picture below", {700, 530}, Outcome::Nothing},
        {"off the picture above", {700, -1}, Outcome::Nothing},
    };
    for (Mode mode : {Mode::Level, Mode::Speed})
        for (int n = 1; n <= 5; ++n)
            for (const auto &p : places)
                QTest::addRow("%s %d, %s", modeName(mode), n, p.name)
                    << int(mode) << n << p.pixel << int(p.outcome);
}

void TstBoardRound::fixedPlaces()
{
    QFETCH(int, mode);
    QFETCH(int, number);
    QFETCH(QPoint, pixel);
    QFETCH(int, outcome);
    Fixture fx;
    auto r = fx.round(Mode(mode), number);
    // 90 seconds makes the 10-second penalty show as a drop to 80, while the clock stays well
    // above zero.
    r->setSecondsLeft(90);
    QCOMPARE(int(r->classify(pixel, pixel).outcome), outcome);
    const BoardRound::Click c = r->click(pixel, pixel);
    QCOMPARE(int(c.outcome), outcome);
    if (Outcome(outcome) == Outcome::Wrong) {
        QCOMPARE(fx.sounds, QList<int>{102});
        QCOMPARE(r->secondsLeft(), 80);
    } else {
        QVERIFY(fx.sounds.isEmpty());
        QCOMPARE(r->secondsLeft(), 90);
    }
    // None of these places is a find, so the count of differences never moves.
    QCOMPARE(r->differencesLeft(), r->data().count);
}

// Each zone in play is found at its centre, once; a second click there
// reaches the picture (a penalty), except on speed board 5's zone 0, which
// lies over the left half. Each find lowers the count by one; board 5 has one
// zone in play more than its count.
void TstBoardRound::everyZoneInPlayIsAFindOnce_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number");
    for (Mode mode : {Mode::Level, Mode::Speed})
        for (int n = 1; n <= 5; ++n)
            QTest::addRow("%s %d", modeName(mode), n) << int(mode) << n;
}

void TstBoardRound::everyZoneInPlayIsAFindOnce()
{
    QFETCH(int, mode);
    QFETCH(int, number);
    Fixture fx;
    auto r = fx.round(Mode(mode), number);
    // 500 seconds leaves room for at most one 10-second penalty per zone; on board 5, for example,
    // 15 zones cost 150 seconds and leave 350.
    r->setSecondsLeft(500);
    const std::vector<int> zones = zonesInPlay(r->data());
    // Board 5 has one extra zone in play, for example 14 differences and 15 zones in level mode.
    QCOMPARE(int(zones.size()), r->data().count + (number == 5 ? 1 : 0));
    int left = r->data().count;
    for (int n : zones) {
        const QPoint p = zoneCentre(r->data(), n);
        // This fails if zonesInPlay lists a zone twice, or if an earlier click already found this
        // zone through an overlap.
        QVERIFY(!fx.found.contains(n));
        const BoardRound::Click c = r->click(p, p);
        QCOMPARE(int(c.outcome), int(Outcome::Find));
        QCOMPARE(c.zone, n);
        QCOMPARE(fx.found.count(n), 1);
        // The zone now fails classify as well, so a found zone cannot count a second time.
        QVERIFY(!findable(*r, n));
        // The pre-decrement turns left into the count expected after this find before the
        // comparison.
        QCOMPARE(r->differencesLeft(), --left);

        const bool overLeftHalf = Mode(mode) == Mode::Speed && number == 5 && n == 0;
        const BoardRound::Click again = r->click(p, p);
        // Once a zone is found, a second click falls through it to whatever lies below. Usually
        // that is the picture, giving a penalty; on speed board 5, zone 0 lies over the left half,
        // giving nothing.
        QCOMPARE(int(again.outcome), int(overLeftHalf ? Outcome::Nothing : Outcome::Wrong));
        QCOMPARE(r->differencesLeft(), left);
    }
    // On board 5 the extra zone drives the count below zero: 14 - 15 = -1.
    QCOMPARE(r->differencesLeft(), r->data().count - int(zones.size()));
    // Found sounds and penalties in turn.
    QCOMPARE(fx.sounds.count(101), int(zones.size()));
    // The bool is 1 only for speed board 5, where one repeated click gave Nothing instead of a
    // penalty.
    QCOMPARE(fx.sounds.count(102), int(zones.size()) - (Mode(mode) == Mode::Speed && number == 5));
}

// Board 5, where the two modes differ: zones that take a click and do
// nothing with it, zones the left half covers, and the two finds.
void TstBoardRound::boardFiveZonesThatDoNothing_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("zone");
    QTest::addColumn<int>("outcome");
    // clang-format off
    QTest::newRow("level: zone 0 without a Click action, behind the left half") << int(Mode::Level) << 0 << int(Outcome::Nothing);
    QTest::newRow("level: zone 14 disabled in front of the left half") << int(Mode::Level) << 14 << int(Outcome::Nothing);
    QTest::newRow("level: zone 19 disabled in front of the left half") << int(Mode::Level) << 19 << int(Outcome::Nothing);
    QTest::newRow("level: zone 15 a find where the halves are alike") << int(Mode::Level) << 15 << int(Outcome::Find);
    QTest::newRow("speed: zone 0 a find in front of the left half") << int(Mode::Speed) << 0 << int(Outcome::Find);
    QTest::newRow("speed: zone 15 takes the click without a Click action") << int(Mode::Speed) << 15 << int(Outcome::Nothing);
    QTest::newRow("speed: zone 14 disabled behind the left half") << int(Mode::Speed) << 14 << int(Outcome::Nothing);
    QTest::newRow("speed: zone 19 disabled behind the left half") << int(Mode::Speed) << 19 << int(Outcome::Nothing);
    // The one difference of the picture that no zone covers.
    QTest::newRow("level: uncovered difference") << int(Mode::Level) << -1 << int(Outcome::Wrong);
    QTest::newRow("speed: uncovered difference") << int(Mode::Speed) << -1 << int(Outcome::Wrong);
    // clang-format on
}

void TstBoardRound::boardFiveZonesThatDoNothing()
{
    QFETCH(int, mode);
    QFETCH(int, zone);
    QFETCH(int, outcome);
    Fixture fx;
    auto r = fx.round(Mode(mode), 5);
    // Zone -1 stands for the fixed point (720, 282), the one difference no zone covers, so
    // clicking it gives a penalty.
    const QPoint p = zone < 0 ? QPoint(720, 282) : zoneCentre(r->data(), zone);
    QCOMPARE(int(r->click(p, p).outcome), outcome);
    // Board 5 starts with 14 differences in both modes; only a find takes the count to 13.
    QCOMPARE(r->differencesLeft(), Outcome(outcome) == Outcome::Find ? 13 : 14);
}

// A press and its release make a click only when both fall on one target:
// the same zone, the bare picture, the left half.
void TstBoardRound::pressAndReleaseOverOneTarget_data()
{
    QTest::addColumn<QPoint>("pressed");
    QTest::addColumn<QPoint>("released");
    QTest::addColumn<int>("outcome");
    // Zone 1 is a 41-pixel square, so moving 10 pixels from its centre keeps the release inside
    // the same zone.
    const QPoint zone1 = zoneCentre(boards::table(Mode::Level, 1), 1); // 41 x 41 from 632, 376
    // clang-format off
    QTest::newRow("within one zone") << zone1 << zone1 + QPoint(10, -10) << int(Outcome::Find);
    QTest::newRow("zone, released on the picture") << zone1 << QPoint(760, 20) << int(Outcome::Nothing);
    QTest::newRow("picture, released on a zone") << QPoint(760, 20) << zone1 << int(Outcome::Nothing);
    QTest::newRow("picture, released elsewhere on it") << QPoint(760, 20) << QPoint(520, 500) << int(Outcome::Wrong);
    QTest::newRow("left half, released on the picture") << QPoint(100, 100) << QPoint(760, 20) << int(Outcome::Nothing);
    QTest::newRow("picture, released off it") << QPoint(760, 20) << QPoint(760, 530) << int(Outcome::Nothing);
    QTest::newRow("off it, released on the picture") << QPoint(-1, 20) << QPoint(760, 20) << int(Outcome::Nothing);
    // clang-format on
}

void TstBoardRound::pressAndReleaseOverOneTarget()
{
    QFETCH(QPoint, pressed);
    QFETCH(QPoint, released);
    QFETCH(int, outcome);
    Fixture fx;
    auto r = fx.round(Mode::Level, 1);
    r->setSecondsLeft(90);
    QCOMPARE(int(r->click(pressed, released).outcome), outcome);
    // Only a release on the same bare picture costs the 10 seconds; a mixed press and release
    // costs nothing.
    QCOMPARE(r->secondsLeft(), Outcome(outcome) == Outcome::Wrong ? 80 : 90);
    // Level board 1 starts with 7 differences, so a find leaves 6.
    QCOMPARE(r->differencesLeft(), Outcome(outcome) == Outcome::Find ? 6 : 7);
}

void TstBoardRound::stoppedPictureTakesNoClick_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("seconds");
    QTest::newRow("level solved") << int(Mode::Level) << 0 << 100;
    QTest::newRow("level timed out") << int(Mode::Level) << 4 << 0;
    QTest::newRow("speed timed out") << int(Mode::Speed) << 4 << -2;
}

void TstBoardRound::stoppedPictureTakesNoClick()
{
    QFETCH(int, mode);
    QFETCH(int, left);
    QFETCH(int, seconds);
    Fixture fx;
    // A speed board that does not hand the run over; level board 5, which
    // keeps a zone in play unfound when it is solved.
    auto r = fx.round(Mode(mode), Mode(mode) == Mode::Level ? 5 : 3);
    fx.leave(*r, left);
    r->setSecondsLeft(seconds);
    // The check moves the round to a phase in which the picture no longer plays, either solved or
    // timed out.
    r->checkComplete();
    QVERIFY(!BoardRound::picturePlays(r->phase()));
    // The value is read after the check because a time-up sets the clock to 0, as
    // penaltyRunsTheTimeOut shows.
    const int secondsAfter = r->secondsLeft();
    const int sounds = fx.sounds.size();
    // The last zone in play is asserted unfound here, so a click on it would have been a find if
    // the picture still played.
    const int unfound = zonesInPlay(r->data()).back();
    QVERIFY(!fx.found.contains(unfound));
    // The three points would normally give a find, a penalty and nothing; after the stop each of
    // them must give Nothing.
    for (QPoint p : {zoneCentre(r->data(), unfound), QPoint(500, 265), QPoint(10, 10)}) {
        QCOMPARE(int(r->click(p, p).outcome), int(Outcome::Nothing));
    }
    QVERIFY(!fx.found.contains(unfound));
    QCOMPARE(fx.sounds.size(), sounds);
    QCOMPARE(r->secondsLeft(), secondsAfter);
    QCOMPARE(r->differencesLeft(), left);
}

// ------------------------------------------------------------------- texts

void TstBoardRound::wrongClickLeavesTheShownTime_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("secondsAfter");
    // Level time reads as minutes and seconds; speed rows take their display directly from the
    // row.
    QTest::newRow("level, 25 left") << int(Mode::Level) << 25 << " 0 : 25" << 15;
    QTest::newRow("level, 5 left goes negative") << int(Mode::Level) << 5 << " 0 : 5" << -5;
    QTest::newRow("speed, 90 left") << int(Mode::Speed) << 90 << "10" << 80;
    QTest::newRow("speed, 4 left") << int(Mode::Speed) << 4 << "96" << -6;
}

void TstBoardRound::wrongClickLeavesTheShownTime()
{
    QFETCH(int, mode);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QFETCH(int, secondsAfter);
    Fixture fx;
    auto r = fx.round(Mode(mode), 1);
    fx.setClock(*r, seconds, shown);
    QStringList shownSignals;
    connect(r.get(), &BoardRound::shownTimeChanged, [&](const QString &t) { shownSignals << t; });
    // The flash comes after the sound and the penalty: while it shows, the
    // timers see the new time.
    int secondsAtFlash = 0;
    // Reading secondsLeft inside the flash handler shows the penalty is already applied when the
    // flash signal goes out.
    connect(r.get(), &BoardRound::flashRequested, [&] { secondsAtFlash = r->secondsLeft(); });
    QCOMPARE(int(r->click(QPoint(700, 5), QPoint(700, 5)).outcome), int(Outcome::Wrong));
    QCOMPARE(r->secondsLeft(), secondsAfter);
    // A penalty changes secondsLeft but not the display, and sends no shownTimeChanged. The next
    // tick redraws it, as clockStep shows with 25, then 15 after the penalty, then " 0 : 14" after
    // the tick.
    QCOMPARE(r->shownTime(), shown);
    QVERIFY(shownSignals.isEmpty());
    QCOMPARE(fx.sounds, QList<int>{102});
    QCOMPARE(fx.events, QStringList{"flash"});
    QCOMPARE(secondsAtFlash, secondsAfter);
}

void TstBoardRound::clockStep_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("penalties"); // wrong clicks since that display
    QTest::addColumn<int>("secondsAfter");
    QTest::addColumn<QString>("shownAfter");
    // clang-format off
    QTest::newRow("level, full countdown") << int(Mode::Level) << 540 << " 9 : 0" << 0 << 539 << " 8 : 59";
    QTest::newRow("level, after a penalty at 25") << int(Mode::Level) << 25 << " 0 : 25" << 1 << 14 << " 0 : 14";
    QTest::newRow("level, below zero") << int(Mode::Level) << -4 << "-1 :-4" << 0 << -5 << "-1 :-5";
    QTest::newRow("speed, first second") << int(Mode::Speed) << 100 << "0" << 0 << 99 << "1";
    QTest::newRow("speed, after a penalty at 90") << int(Mode::Speed) << 90 << "10" << 1 << 79 << "21";
    QTest::newRow("speed, handed on") << int(Mode::Speed) << 55 << "45" << 0 << 54 << "46";
    QTest::newRow("speed, below zero") << int(Mode::Speed) << -3 << "102" << 0 << -4 << "104";
    // clang-format on
}

void TstBoardRound::clockStep()
{
    QFETCH(int, mode);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    QFETCH(int, penalties);
    QFETCH(int, secondsAfter);
    QFETCH(QString, shownAfter);
    Fixture fx;
    auto r = fx.round(Mode(mode), 2);
    fx.setClock(*r, seconds, shown);
    // The penalties fall after the display was set and before the tick. For example, 90 drops to
    // 80 and the tick then leaves 79.
    for (int i = 0; i < penalties; ++i)
        r->wrongClick();
    // The penalties' sounds are cleared so the check below proves a tick makes no sound.
    fx.sounds.clear();
    QList<int> secondsSignals;
    QStringList shownSignals;
    connect(r.get(), &BoardRound::secondsLeftChanged, [&](int s) { secondsSignals << s; });
    connect(r.get(), &BoardRound::shownTimeChanged, [&](const QString &t) { shownSignals << t; });
    r->tick();
    QCOMPARE(r->secondsLeft(), secondsAfter);
    QCOMPARE(r->shownTime(), shownAfter);
    // Exactly one signal of each kind per tick, carrying the new values.
    QCOMPARE(secondsSignals, QList<int>{secondsAfter});
    QCOMPARE(shownSignals, QStringList{shownAfter});
    QVERIFY(fx.sounds.isEmpty());
}

void TstBoardRound::countdownFromTheProgressFile_data()
{
    QTest::addColumn<QString>("timeLeft"); // empty: no file
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    // The stored time is six times the seconds: 3240 / 6 = 540, 390 / 6 = 65 and 1800 / 6 = 300. A
    // value that is not a number, or a missing file, falls back to 540.
    QTest::newRow("full") << "3240" << 540 << " 9 : 0";
    QTest::newRow("65 seconds") << "390" << 65 << " 1 : 5";
    QTest::newRow("300 seconds") << "1800" << 300 << " 5 : 0";
    QTest::newRow("not a number") << "abc" << 540 << " 9 : 0";
    QTest::newRow("no file") << "" << 540 << " 9 : 0";
}

void TstBoardRound::countdownFromTheProgressFile()
{
    QFETCH(QString, timeLeft);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    Fixture fx;
    if (!timeLeft.isEmpty())
        fx.setProgress(timeLeft, "2");
    // The round is built directly, without watch, because only its numbers are checked here.
    LevelRound r(3, fx.progressFile);
    r.loadCountdown();
    QCOMPARE(r.secondsLeft(), seconds);
    QCOMPARE(r.shownTime(), shown);
    // loadCountdown only reads, so the file exists only when the test wrote it.
    QCOMPARE(QFileInfo::exists(fx.progressPath()), !timeLeft.isEmpty()); // nothing written
}

// A penalty at 5 seconds left: "-5" at once, and the next check ends the
// board timed out with the shown time of the last clock step.
void TstBoardRound::penaltyRunsTheTimeOut_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("number");
    QTest::newRow("level 1") << int(Mode::Level) << 1;
    QTest::newRow("level 5") << int(Mode::Level) << 5;
    QTest::newRow("speed 2") << int(Mode::Speed) << 2;
    QTest::newRow("speed 5") << int(Mode::Speed) << 5;
}

void TstBoardRound::penaltyRunsTheTimeOut()
{
    QFETCH(int, mode);
    QFETCH(int, number);
    Fixture fx;
    fx.setProgress("1800", "4");
    fx.setBest("60", "60");
    // The raw bytes are kept so the speed case can prove the best-times file is left exactly as it
    // was.
    const QByteArray bestBefore = [&] {
        QFile f(fx.speedPath());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }();
    auto r = fx.round(Mode(mode), number);
    // On the speed display, 5 seconds left reads "95", that is 100 - 5.
    fx.setClock(*r, 5, Mode(mode) == Mode::Level ? " 0 : 5" : "95");
    const QString shown = r->shownTime();
    r->wrongClick();
    QCOMPARE(r->secondsLeft(), -5);
    // A penalty to -5 does not stop the clock; only the completion check ends the board.
    QVERIFY(r->clock()->isActive());
    r->checkComplete();
    // The time-up sets the clock back to 0, yet the display keeps the last clock step's text.
    QCOMPARE(r->secondsLeft(), 0);
    QCOMPARE(r->shownTime(), shown);
    // The time-up phase: its message shown, the picture stopped; the window
    // disables ImgNext and moves ImagBack for it.
    QCOMPARE(r->phase(), Phase::TimeUp);
    QVERIFY(BoardRound::showsMessage(r->phase()));
    QVERIFY(!BoardRound::picturePlays(r->phase()));
    QVERIFY(!r->clock()->isActive());
    QVERIFY(!checkTimer(*r)->isActive());
    QCOMPARE(fx.events.filter("phase"), QStringList{QStringLiteral("phase %1").arg(int(Phase::TimeUp))});
    QCOMPARE(fx.sounds, QList<int>{102}); // no sound at time-up
    if (Mode(mode) == Mode::Level) {
        // A level time-up resets the file to the full countdown, 3240 = 540 * 6, and the level
        // reached to "0".
        QCOMPARE(fx.progress("t"), QStringLiteral("3240"));
        QCOMPARE(fx.progress("l"), QStringLiteral("0"));
    } else {
        QCOMPARE(fx.progress("t"), QStringLiteral("1800")); // a speed board stores nothing
        QFile f(fx.speedPath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), bestBefore);
    }
}

// -------------------------------------------------------------- completion

void TstBoardRound::levelCompletion_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("reached"); // empty: no progress file
    QTest::addColumn<int>("phase");
    QTest::addColumn<QList<int>>("sounds");
    QTest::addColumn<QString>("storedT"); // what the file holds afterwards
    QTest::addColumn<QString>("storedL");
    const QList<int> none;
    const QList<int> end{103};
    // clang-format off
    QTest::newRow("playing") << 2 << 3 << 100 << "1" << int(Phase::Playing) << none << "1800" << "1";
    // Solving writes six times the seconds left, with the level reached raised to the board's
    // number, only when the board lies beyond the stored level: 300 gives "1800", 65 gives "390",
    // and a replayed board 2 over level 4 writes nothing.
    QTest::newRow("first solve of board 1") << 1 << 0 << 300 << "0" << int(Phase::Solved) << end << "1800" << "1";
    QTest::newRow("first solve of board 4") << 4 << 0 << 65 << "3" << int(Phase::Solved) << end << "390" << "4";
    QTest::newRow("first solve of board 5") << 5 << 0 << 300 << "4" << int(Phase::Finished) << end << "1800" << "5";
    QTest::newRow("replayed board writes nothing") << 2 << 0 << 200 << "4" << int(Phase::Solved) << end << "1800" << "4";
    QTest::newRow("unreadable level reached counts as 0") << 1 << 0 << 100 << "x" << int(Phase::Solved) << end << "600" << "1";
    QTest::newRow("file gone: created anew") << 3 << 0 << 100 << "" << int(Phase::Solved) << end << "600" << "1";
    QTest::newRow("time up") << 3 << 4 << 0 << "2" << int(Phase::TimeUp) << none << "3240" << "0";
    QTest::newRow("time up below zero") << 1 << 7 << -5 << "0" << int(Phase::TimeUp) << none << "3240" << "0";
    // With seconds at or below zero, the time-up follows the solve in the same check. The sound
    // from the solve stays, while the file is reset as for any time-up.
    QTest::newRow("solved and time up: time-up wins") << 3 << 0 << 0 << "2" << int(Phase::TimeUp) << end << "3240" << "0";
    QTest::newRow("board 5 solved below zero") << 5 << 0 << -5 << "4" << int(Phase::TimeUp) << end << "3240" << "0";
    // clang-format on
}

void TstBoardRound::levelCompletion()
{
    QFETCH(int, number);
    QFETCH(int, left);
    QFETCH(int, seconds);
    QFETCH(QString, reached);
    QFETCH(int, phase);
    QFETCH(QList<int>, sounds);
    QFETCH(QString, storedT);
    QFETCH(QString, storedL);
    Fixture fx;
    if (!reached.isEmpty())
        fx.setProgress("1800", reached);
    LevelRound r(number, fx.progressFile);
    fx.watch(r);
    fx.leave(r, left);
    // The seconds are set after leave so finding differences cannot disturb them, and the display
    // is captured before the check to prove the check never redraws it.
    r.setSecondsLeft(seconds);
    const QString shown = r.shownTime();
    r.checkComplete();

    QCOMPARE(int(r.phase()), phase);
    QCOMPARE(fx.sounds, sounds);
    QCOMPARE(fx.progress("t"), storedT);
    QCOMPARE(fx.progress("l"), storedL);
    QCOMPARE(r.shownTime(), shown);
    const bool stopped = Phase(phase) != Phase::Playing;
    // Any phase other than Playing stops both the clock and the completion timer.
    QCOMPARE(r.clock()->isActive(), !stopped);
    QCOMPARE(checkTimer(r)->isActive(), !stopped);
    QCOMPARE(BoardRound::picturePlays(r.phase()), !stopped);
    QCOMPARE(BoardRound::showsMessage(r.phase()), stopped);
    const bool timeUp = Phase(phase) == Phase::TimeUp;
    // Only a time-up changes the seconds, setting them to 0; a solve leaves them as they were.
    QCOMPARE(r.secondsLeft(), timeUp ? 0 : seconds);
    // The phases the board went through: a solved board shows its message
    // first, and a time-up in the same tick replaces it.
    QStringList phases;
    if (left == 0)
        phases << QStringLiteral("phase %1").arg(int(number < 5 ? Phase::Solved : Phase::Finished));
    if (timeUp)
        phases << QStringLiteral("phase %1").arg(int(Phase::TimeUp));
    QCOMPARE(fx.events.filter("phase"), phases);
}

void TstBoardRound::levelCloseHandler_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("reached"); // empty: no file
    QTest::addColumn<QString>("storedT");
    QTest::addColumn<QString>("storedL");
    // clang-format off
    QTest::newRow("left in play") << 250 << "2" << "1500" << "2";
    QTest::newRow("timed out: nothing written") << 0 << "3" << "3240" << "3";
    QTest::newRow("file gone: the error text is carried")
        << 100 << "" << "600" << "Error decrypting string";
    // clang-format on
}

void TstBoardRound::levelCloseHandler()
{
    QFETCH(int, seconds);
    QFETCH(QString, reached);
    QFETCH(QString, storedT);
    QFETCH(QString, storedL);
    Fixture fx;
    if (!reached.isEmpty())
        fx.setProgress("3240", reached);
    LevelRound r(2, fx.progressFile);
    int closedSignals = 0;
    connect(&r, &BoardRound::phaseChanged, [&](Phase p) { closedSignals += p == Phase::Closed; });
    r.setSecondsLeft(seconds);
    r.close();
    // The second close, with different seconds, must neither write again nor signal again; the
    // stored time still matches the first close.
    r.setSecondsLeft(77);
    r.close(); // once only
    QCOMPARE(closedSignals, 1);
    QCOMPARE(r.phase(), Phase::Closed);
    QVERIFY(!r.clock()->isActive());
    QVERIFY(!checkTimer(r)->isActive());
    QCOMPARE(fx.progress("t"), storedT);
    QCOMPARE(fx.progress("l"), storedL);
    // A closed round takes no click, not even one on the picture that would otherwise cost a
    // penalty.
    QCOMPARE(int(r.click(QPoint(700, 5), QPoint(700, 5)).outcome), int(Outcome::Nothing));
}

// A solved speed board 1 to 4 hands its two texts on, unchanged, and ends
// when the receiver closes it: no time test, even when its clock ran out.
void TstBoardRound::speedHandOver_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("shown");
    QTest::newRow("board 1") << 1 << 55 << "45";
    QTest::newRow("board 4") << 4 << 3 << "97";
    QTest::newRow("board 3, time ran out before the check") << 3 << -2 << "102";
}

void TstBoardRound::speedHandOver()
{
    QFETCH(int, number);
    QFETCH(int, seconds);
    QFETCH(QString, shown);
    Fixture fx;
    SpeedRound r(number, fx.bestTimes);
    fx.watch(r);
    r.setClock(seconds, shown);
    fx.leave(r, 0);
    QStringList handed;
    bool stoppedAtHandOver = false;
    // The connection is direct and in one thread, so the handler runs inside checkComplete and
    // sees the round's state at the moment it hands over. Calling close here stands for the next
    // board finishing.
    connect(&r, &SpeedRound::handOver, [&](int t, const QString &s) {
        handed << QString::number(t) << s;
        stoppedAtHandOver = !r.clock()->isActive() && !checkTimer(r)->isActive()
                            && r.phase() == Phase::HandedOver && fx.sounds == QList<int>{103};
        r.close(); // the next board was played and closed; this one closes
    });
    r.checkComplete();
    QCOMPARE(handed, (QStringList{QString::number(seconds), shown}));
    QVERIFY(stoppedAtHandOver);
    // No time test runs on hand-over, so even -2 seconds stays as it is instead of becoming 0.
    QCOMPARE(r.secondsLeft(), seconds);
    // Stopped without a message, then closed by the receiver.
    QCOMPARE(fx.events.filter("phase"), (QStringList{QStringLiteral("phase %1").arg(int(Phase::HandedOver)),
                                                     QStringLiteral("phase %1").arg(int(Phase::Closed))}));
    // Handing over writes neither file.
    QVERIFY(!QFileInfo::exists(fx.speedPath()));
    QVERIFY(!QFileInfo::exists(fx.progressPath()));
}

void TstBoardRound::speedEndOfRun_data()
{
    QTest::addColumn<int>("seconds");
    QTest::addColumn<QString>("best"); // empty: no file
    QTest::addColumn<bool>("record");
    QTest::addColumn<QString>("storedT");
    QTest::addColumn<QString>("storedB");
    QTest::addColumn<int>("phase");
    // clang-format off
    QTest::newRow("record") << 37 << "30" << true << "37" << "37" << int(Phase::Finished);
    QTest::newRow("equal best is no record") << 37 << "37" << false << "37" << "37" << int(Phase::Finished);
    QTest::newRow("slower run keeps the best") << 12 << "30" << false << "12" << "30" << int(Phase::Finished);
    QTest::newRow("initial best 0") << 1 << "0" << true << "1" << "1" << int(Phase::Finished);
    QTest::newRow("no file: a record") << 20 << "" << true << "20" << "20" << int(Phase::Finished);
    QTest::newRow("broken best: a record") << 20 << "x1" << true << "20" << "20" << int(Phase::Finished);
    // Seconds at or below zero add a time-up after Finished. The stored time is still the run's -3
    // or 0, not the clamped value.
    QTest::newRow("finished below zero, then time-up")
        << -3 << "10" << false << "-3" << "10" << int(Phase::TimeUp);
    QTest::newRow("finished at zero over no best, then time-up")
        << 0 << "" << true << "0" << "0" << int(Phase::TimeUp);
    // clang-format on
}

void TstBoardRound::speedEndOfRun()
{
    QFETCH(int, seconds);
    QFETCH(QString, best);
    QFETCH(bool, record);
    QFETCH(QString, storedT);
    QFETCH(QString, storedB);
    QFETCH(int, phase);
    Fixture fx;
    if (!best.isEmpty())
        fx.setBest("50", best);
    SpeedRound r(5, fx.bestTimes);
    fx.watch(r);
    int records = 0;
    connect(&r, &SpeedRound::recordSet, [&] { ++records; });
    // QFAIL inside the lambda returns only from the lambda, but QtTest still marks the test failed
    // if the signal ever fires.
    connect(&r, &SpeedRound::handOver, [] { QFAIL("board 5 hands over to nothing"); });
    // The display text plays no part in what board 5 stores.
    r.setClock(seconds, "63");
    fx.leave(r, 0);
    r.checkComplete();
    QCOMPARE(records, record ? 1 : 0);
    QCOMPARE(fx.best("t"), storedT);
    QCOMPARE(fx.best("b"), storedB);
    QCOMPARE(int(r.phase()), phase);
    QCOMPARE(fx.sounds, QList<int>{103});
    // leave cleared earlier events, so the first event recorded is the Finished phase.
    QCOMPARE(fx.events.first(), QStringLiteral("phase %1").arg(int(Phase::Finished)));
    QVERIFY(!r.clock()->isActive());
    QVERIFY(!checkTimer(r)->isActive());
    QVERIFY(!BoardRound::picturePlays(r.phase()));
    QVERIFY(r.phase() != Phase::Closed); // board 5 stays open
    // Time-up rows add a second phase change after Finished.
    QCOMPARE(fx.events.filter("phase").size(), Phase(phase) == Phase::TimeUp ? 2 : 1);
    QVERIFY(!QFileInfo::exists(fx.progressPath()));
}

void TstBoardRound::roundStartsPlaying()
{
    Fixture fx;
    LevelRound r(4, fx.progressFile, this);
    // The clock ticks every second and the completion check runs every 10 ms, both started by the
    // constructor.
    QCOMPARE(r.clock()->objectName(), QStringLiteral("TimerMain"));
    QCOMPARE(r.clock()->interval(), 1000);
    QVERIFY(r.clock()->isActive());
    QCOMPARE(checkTimer(r)->objectName(), QStringLiteral("TimerCheckComplete"));
    QCOMPARE(checkTimer(r)->interval(), 10);
    QVERIFY(checkTimer(r)->isActive());
    QCOMPARE(r.phase(), Phase::Playing);
    QVERIFY(BoardRound::picturePlays(r.phase()));
    QVERIFY(!BoardRound::showsMessage(r.phase()));
    // Level board 4 starts with 13 differences and shows "0" until the first tick redraws the
    // time.
    QCOMPARE(r.differencesLeft(), 13);
    QCOMPARE(r.shownTime(), QStringLiteral("0"));
    // Board 4's zone 5 lies below the picture and never plays; zone 1 does.
    QVERIFY(!findable(r, 5));
    QVERIFY(findable(r, 1));
    // Each number is signalled as it changes, and only then.
    QList<int> seconds, left;
    QStringList shown;
    connect(&r, &BoardRound::secondsLeftChanged, [&](int s) { seconds << s; });
    connect(&r, &BoardRound::differencesLeftChanged, [&](int n) { left << n; });
    connect(&r, &BoardRound::shownTimeChanged, [&](const QString &t) { shown << t; });
    // The seconds are signalled by setSecondsLeft (25), by the penalty (15) and by the tick (14).
    // The display is signalled only by the tick, and the find lowers the count of differences
    // once, to 12.
    r.setSecondsLeft(25);
    r.find(1);
    r.wrongClick();
    r.tick();
    QCOMPARE(seconds, (QList<int>{25, 15, 14}));
    QCOMPARE(left, QList<int>{12});
    QCOMPARE(shown, QStringList{" 0 : 14"});
}

QTEST_GUILESS_MAIN(TstBoardRound)
#include "tst_boardround.moc"
