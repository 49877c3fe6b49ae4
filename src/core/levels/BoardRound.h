#pragma once
// One round on a board: the rules of play of a level or speed board without
// its widgets. The round decides what a click on the picture does, applies a
// find, a wrong click, a clock step and the completion check, and signals
// what changed; the board window shows it.
//
// The state stays where the player sees it: the seconds left, the time shown
// and the differences left are label texts, read back as leading numbers at
// every use. The round reads and writes them through text cells that the
// window binds to its labels, so a text set on a label is the round's state
// at once and a wrong click leaves the shown time as it was.

#include "core/levels/BoardData.h"
#include "core/shell/Stores.h"
#include "core/speed/SpeedFile.h"
#include "platform/Platform.h"

#include <QMap>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

class QTimer;

// A text the round keeps in a control of its window.
class TextCell {
public:
    virtual ~TextCell() = default;
    virtual QString text() const = 0;
    virtual void setText(const QString &text) = 0;
};

// A text cell held by the round itself, until a window binds a label.
class PlainText : public TextCell {
public:
    explicit PlainText(QString text = {}) : m_text(std::move(text)) {}
    QString text() const override { return m_text; }
    void setText(const QString &text) override { m_text = text; }

private:
    QString m_text;
};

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
    const boards::Board &data() const { return m_data; }
    bool isLastBoard() const;

    // The three texts. Without binding, the round holds them itself:
    // lblTimer empty, lblTimer2 "0", lblBaghi the board's count.
    void bindTexts(TextCell *lblTimer, TextCell *lblTimer2, TextCell *lblBaghi);
    TextCell &lblTimer() const { return *m_timer; }
    TextCell &lblTimer2() const { return *m_timer2; }
    TextCell &lblBaghi() const { return *m_baghi; }
    // The texts read back as whole numbers.
    int secondsLeft() const;
    int differencesLeft() const;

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

    // The picture as the window shows it, in pixels from its top-left pixel:
    // the board picture unless the window says otherwise, and the areas of
    // controls on it that swallow clicks after every zone (labels).
    void setPictureSize(QSize pixels) { m_pictureSize = pixels; }
    QSize pictureSize() const { return m_pictureSize; }
    void setInertAreas(std::vector<QRect> areas) { m_inertAreas = std::move(areas); }
    // The area of the unchanged left half, where clicks do nothing.
    QRect leftHalf() const;

    // What lies under a pixel of the picture, front-most first: an index into
    // the picture's stored order (with the zone number when it is a zone),
    // clickrules::kContainer for the picture itself, clickrules::kNothing off
    // it. A press and its release make a click only over the same target.
    int targetAt(QPoint picturePixel, int *zone = nullptr) const;
    // What a click at a pixel of the picture does, and doing it.
    Click classify(QPoint picturePixel) const;
    Click click(QPoint picturePixel);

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

    void setSecondsLeft(int seconds);
    // Solved: clock, picture and check off, the end sound.
    void stopSolved();
    void showMessage(Message message);
    // Time-up: "0", picture off, the time-up message with its one button at
    // the right, both timers off.
    void showTimeUp();
    virtual void onClose() {}

private:
    struct ZoneState {
        bool enabled;
        bool visible;
        bool found = false;
    };
    void setPictureEnabled(bool enabled);

    boards::Mode m_mode;
    int m_number;
    const boards::Board &m_data;
    PlainText m_ownTimer, m_ownTimer2, m_ownBaghi;
    TextCell *m_timer, *m_timer2, *m_baghi;
    QMap<int, ZoneState> m_zones;
    QTimer *m_clock = nullptr;
    QTimer *m_check = nullptr;
    bool m_pictureEnabled = true;
    Message m_message = Message::None;
    bool m_messageShown = false;
    bool m_nextEnabled = true;
    bool m_backAtTimeUpPlace = false;
    bool m_closed = false;
    QSize m_pictureSize;
    std::vector<QRect> m_inertAreas;
};

// A level board's round: one countdown shared by the five boards, carried in
// the progress file.
class LevelRound : public BoardRound {
    Q_OBJECT
public:
    LevelRound(int number, Progress progress, QObject *parent = nullptr);

    // The countdown from the stored TimeLeft, and its first display.
    void loadCountdown();

public slots:
    // lblTimer one lower, lblTimer2 its CountdownText.
    void tick() override;
    // Solved: the solved or finished message, and on the first solve the
    // level reached one higher; then, in the same tick, time-up wins and
    // resets the progress.
    void checkComplete() override;

protected:
    // Stores the seconds left with the level reached as read, unless the time
    // ran out.
    void onClose() override;

private:
    Progress m_progress;
};

// A speed board's round: one 100-second clock handed from board to board.
class SpeedRound : public BoardRound {
    Q_OBJECT
public:
    SpeedRound(int number, BestTimes bestTimes, QObject *parent = nullptr);

    // What the caller sets before showing the board.
    void setTimerTexts(const QString &lblTimer, const QString &lblTimer2);

public slots:
    // lblTimer one lower, lblTimer2 the seconds used.
    void tick() override;
    // Solved: boards 1 to 4 hand over (the receiver plays the next board and
    // closes this one), board 5 ends the run and stores its time; then, if
    // the board is still open, the time test. A speed board stores nothing
    // at time-up.
    void checkComplete() override;

signals:
    void handOver(const QString &lblTimer, const QString &lblTimer2);
    void recordSet();

private:
    void endOfRun();

    BestTimes m_bestTimes;
};
