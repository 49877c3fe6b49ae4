#pragma once
// The one board window of both game modes: the toolbar with the time and
// count labels and the back arrow, the picture box with its difference zones,
// the hidden message box with its buttons. LevelBoard and SpeedBoard fill in
// what differs between the modes.
//
// The rules of play are the board's round (BoardRound): the window turns a
// press and its release on the picture into two points of the picture at
// its natural size, hands them to the round, and shows what the round
// signals. The labels show the round's numbers: the seconds left in the
// hidden lblTimer, the time shown in lblTimer2, the differences left in
// lblBaghi. Whether the picture takes clicks and what the message box shows
// follow from the round's phase alone.

#include "core/boards/BoardRound.h"
#include "core/boards/BoardTable.h"
#include "ui/PictureWindow.h"

#include <QColor>
#include <QMap>

class ClickArea;
class GameContext;
class GameLabel;
class OutlineShape;
class PictureBox;
class QLabel;
class QTimer;

class Board : public PictureWindow {
    Q_OBJECT
public:
    // What the two modes set differently in the design.
    struct Design {
        QColor windowBack;       // seen wherever the background does not reach
        QColor picMainBack;      // hidden under the picture
        QString timeCaption;     // lblCaptinTime
        QString timerDesignText; // lblTimer before anything sets it
    };

    Board(GameContext &context, boards::Mode mode, int number, QWidget *owner, const Design &design);
    ~Board() override;

    int number() const { return m_number; }
    boards::Mode mode() const { return m_mode; }
    GameContext &context() const { return m_context; }
    const boards::BoardTable &data() const { return m_data; }
    BoardRound &round() const { return *m_round; }

    bool isClosed() const { return m_round->phase() == BoardRound::Phase::Closed; }

signals:
    // The board has closed: its close handler has run.
    void closed();

protected:
    PictureBox *picMsg() const { return m_picMsg; }

    // Load steps shared by both modes.
    void takeToolbarPicture();
    // Level board N's picture, shown by the level and the speed board N.
    void takeBoardPicture();
    void centreBoxes();
    void placeToolbarLabels();

    // Closes the board; the close handler runs first, exactly once.
    void closeBoard();
    // What the window does when it closes, after the round's close handler.
    virtual void onUnload() {}
    // Click handlers of the message box's and the toolbar's buttons: the
    // message's close cross, its back or end button (ImagBack), its next
    // button (ImgNext), the toolbar's back arrow (imgBack).
    virtual void onMessageClose();
    virtual void onMessageBack() = 0;
    virtual void onMessageNext() = 0;
    virtual void onToolbarBack() = 0;

    void done(int r) override;
    void closeEvent(QCloseEvent *e) override;
    void resizeEvent(QResizeEvent *e) override;
    // A new screen size: the boards' factor again where the layout no longer
    // fits or fits again, the boxes centred, the toolbar as wide.
    void fitScreen() override;

private:
    void buildControls(const Design &design);
    void buildPictureControls();
    void showRound();
    // A point of picMain as a pixel of the picture at its natural size.
    QPoint pictureAt(QPoint boxPoint) const;
    void showPhase(BoardRound::Phase phase);
    void runUnloadOnce();

    GameContext &m_context;
    boards::Mode m_mode;
    int m_number;
    const boards::BoardTable &m_data;
    BoardRound *m_round = nullptr;

    PictureBox *m_picMsg = nullptr;
    ClickArea *m_imgClose = nullptr;
    ClickArea *m_imgNext = nullptr;
    ClickArea *m_imagBack = nullptr;
    PictureBox *m_picToolbar = nullptr;
    ClickArea *m_imgBack = nullptr;
    GameLabel *m_lblTimer2 = nullptr;
    GameLabel *m_lblCaptinTime = nullptr;
    GameLabel *m_lblCaptionPoints = nullptr;
    GameLabel *m_lblBaghi = nullptr;
    PictureBox *m_picMain = nullptr;
    GameLabel *m_lblTimer = nullptr;
    QMap<int, OutlineShape *> m_zoneOutlines;
};

// Twips to the left of the screen's right edge of the toolbar labels.
namespace boardlayout {
constexpr int kCaptionOffset = 1600;
constexpr int kValueOffset = 3900;
constexpr int kImagBackTimeUpLeft = 2800;
} // namespace boardlayout
