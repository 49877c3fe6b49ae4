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
    // What the message box shows: a solved board 1 to 4 of the level mode, a
    // finished board 5 (either mode), a board whose time is up.
    enum class Message { None, Solved, Finished, TimeUp };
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

    // Zone state: found, and whether its image is enabled and visible
    // (from its start state; a found zone's image is disabled).
    bool isFound(int zone) const;
    bool zoneEnabled(int zone) const;
    bool zoneVisible(int zone) const;

    // TimerMain (the clock) and TimerCheckComplete, both running from the
    // round's creation.
    QTimer *clock() const { return m_clock; }
    QTimer *checkTimer() const { return m_check; }

    bool pictureEnabled() const { return m_pictureEnabled; }
    Message message() const { return m_message; }
    bool messageShown() const { return m_messageShown; }
    bool nextEnabled() const { return m_nextEnabled; }
    bool backAtTimeUpPlace() const { return m_backAtTimeUpPlace; }
    bool isClosed() const { return m_closed; }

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
    Click click(QPoint picturePixel) { return click(picturePixel, picturePixel); }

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
    void pictureEnabledChanged(bool enabled);
    void messageShownChanged(BoardRound::Message message);
    void messageHidden();
    // Time-up: ImgNext disabled, ImagBack over the time-up picture's button.
    void nextEnabledChanged(bool enabled);
    void backMovedToTimeUpPlace();
    void closed();

protected:
    BoardRound(boards::Mode mode, int number, QObject *parent);

    void setShownTime(const QString &text);
    // Solved: clock, picture and check off, the end sound.
    void stopSolved();
    void showMessage(Message message);
    // Time-up: 0 seconds, picture off, the time-up message with its one
    // button at the right, both timers off.
    void showTimeUp();
    virtual void onClose() {}

private:
    // One control on the picture that takes clicks, and the zone it belongs
    // to (-1 for the left half and the labels).
    struct Target {
        clickrules::Control control;
        int zone = -1;
        bool found = false;
    };
    const Target *zoneTarget(int zone) const;
    void setPictureEnabled(bool enabled);

    boards::Mode m_mode;
    int m_number;
    const boards::BoardTable &m_data;
    int m_secondsLeft = 0;
    int m_differencesLeft;
    QString m_shownTime = QStringLiteral("0");
    std::vector<Target> m_targets;
    QTimer *m_clock = nullptr;
    QTimer *m_check = nullptr;
    bool m_pictureEnabled = true;
    Message m_message = Message::None;
    bool m_messageShown = false;
    bool m_nextEnabled = true;
    bool m_backAtTimeUpPlace = false;
    bool m_closed = false;
};
