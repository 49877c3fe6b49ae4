#pragma once
// One round on a board: the rules of play of a level or speed board without
// its widgets. The round holds the board's numbers (the seconds left, the
// differences left, the time shown), decides what a click on the picture
// does, applies a find, a wrong click, a clock step and the completion check,
// and signals what changed; the board window shows it.
//
// The round works on the picture at its natural size (1001 x 530 pixels):
// the window maps the display's scale before it hands a click over.

#include "core/boards/BoardTable.h"
#include "core/boards/ClickRules.h"
#include "platform/Platform.h"

#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

#include <vector>

class QTimer;

class BoardRound : public QObject {
    Q_OBJECT
public:
    // Where the round stands; what the board shows follows from it alone.
    // No phase leads back to Playing, and every phase can end in Closed.
    enum class Phase {
        Playing,       // both timers on, the picture takes clicks
        HandedOver,    // a solved speed board 1 to 4: stopped, no message;
                       // the next board of the run plays over it
        Solved,        // a solved level board 1 to 4: stopped, the solved message
        Finished,      // a solved board 5 of either mode: stopped, the finish message
        TimeUp,        // stopped, the time-up message with its one button at
                       // the right and the next button off
        MessageHidden, // imgClose hid the message: still stopped
        Closed,        // the close handler has run; nothing ticks again
    };
    Q_ENUM(Phase)
    enum class Outcome { Nothing, Find, Wrong };
    struct Click {
        Outcome outcome = Outcome::Nothing;
        int zone = -1; // the zone found
    };

    static constexpr int kClockInterval = 1000;
    static constexpr int kCheckInterval = 10;

    ~BoardRound() override;

    boards::Mode mode() const { return m_mode; }
    int number() const { return m_number; }
    const boards::BoardTable &data() const { return m_data; }
    bool isLastBoard() const;

    // The board's numbers: the seconds left (below 0 after a penalty until
    // the next check), the differences left (0 is solved) and the time the
    // toolbar shows, which only the clock and the board's opening write.
    int secondsLeft() const { return m_secondsLeft; }
    void setSecondsLeft(int seconds);
    int differencesLeft() const { return m_differencesLeft; }
    QString shownTime() const { return m_shownTime; }

    // TimerMain, the clock, which the speed board's caller may switch on
    // and its back arrow off. It and TimerCheckComplete run from the round's
    // creation until the round leaves Playing.
    QTimer *clock() const { return m_clock; }

    Phase phase() const { return m_phase; }
    // What a phase shows: the picture taking clicks, the message box.
    static bool picturePlays(Phase phase) { return phase == Phase::Playing; }
    static bool showsMessage(Phase phase)
    {
        return phase == Phase::Solved || phase == Phase::Finished || phase == Phase::TimeUp;
    }

    // The picture at its natural size, from its top-left pixel.
    static QRect pictureArea();
    // What lies under a pixel of the picture, front-most first: an index into
    // the picture's targets in stored order (the zones in front of the left
    // half, the left half, the other zones, the labels),
    // clickrules::kContainer for the picture itself, clickrules::kNothing off
    // it.
    int targetAt(QPoint picturePixel) const;
    // What a press and its release on the picture do: a click only when both
    // fall on the same target. Doing it.
    Click classify(QPoint pressed, QPoint released) const;
    Click click(QPoint pressed, QPoint released);

    // The find of a zone and the wrong click.
    void find(int zone);
    void wrongClick();
    // imgClose: the message box hides; the board stays stopped.
    void hideMessage();
    // The board closes: the close handler runs once, both timers stop.
    void close();

public slots:
    // TimerMain's one-second step.
    virtual void tick() = 0;
    // TimerCheckComplete's check.
    virtual void checkComplete() = 0;

signals:
    void secondsLeftChanged(int seconds);
    void differencesLeftChanged(int left);
    void shownTimeChanged(const QString &text);
    void zoneFound(int zone);
    void soundRequested(platform::Sound sound);
    // The red window of a wrong click; shown modally, the round waits in it.
    void flashRequested();
    void phaseChanged(BoardRound::Phase phase);

protected:
    BoardRound(boards::Mode mode, int number, QObject *parent);

    void setShownTime(const QString &text);
    // Solved: the round stops in the given phase, and the end sound plays.
    void stopSolved(Phase phase);
    // Time-up: 0 seconds, then the phase that stops the round and shows the
    // time-up message.
    void showTimeUp();
    virtual void onClose() {}

private:
    // One control on the picture that takes clicks, and the zone it belongs
    // to (-1 for the left half and the labels).
    struct Target {
        clickrules::Control control;
        int zone = -1;
    };
    // A phase other than Playing stops both timers.
    void setPhase(Phase phase);

    boards::Mode m_mode;
    int m_number;
    const boards::BoardTable &m_data;
    int m_secondsLeft = 0;
    int m_differencesLeft;
    QString m_shownTime = QStringLiteral("0");
    std::vector<Target> m_targets;
    QTimer *m_clock = nullptr;
    QTimer *m_check = nullptr;
    Phase m_phase = Phase::Playing;
};
