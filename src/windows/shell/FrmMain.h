#pragma once
// The main menu: the program's first window, alive until the program ends. It
// holds the game's context (the shared pictures, the version, the sounds and
// stores), which every window it opens is given, and the level gate.

#include "core/boards/BoardTable.h"
#include "platform/Platform.h"
#include "ui/Fonts.h"
#include "ui/GameWindow.h"

#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>

class BackgroundPictures;
class GameContext;
class ClickArea;
class GameLabel;
class PictureBox;
class QLabel;
class QTimer;

class FrmMain : public GameWindow<QWidget> {
    Q_OBJECT
public:
    // Initialisation: creates the window and its controls at their places.
    explicit FrmMain(QWidget *parent = nullptr);
    ~FrmMain() override;

    // Load steps in order. Returns false when the progress file's stamp did not
    // match: the file is deleted, the end of the program has been asked for and
    // the window must never be shown.
    bool load();
    // Activation: runs at first showing and after each window the menu opened
    // has closed.
    void activate();
    // Start of the program: load, show maximised, activate. False when the
    // program ended during the load.
    bool start();

    // What the windows the menu opens are given; its home is the menu.
    GameContext &context() const { return *m_context; }

    // Shared pictures held in hidden picture boxes, the context's.
    QPixmap picBG() const;

    // Lays the lock pictures over the levels not yet reached.
    void LockLevels();
    // Hides "100% Completed!" (the settings dialog's reset).
    void hideStatus();

    // Click handlers of the buttons that open windows; each returns when the
    // window it opened (and any window opened from it) has closed, after the
    // menu's activation.
    void openLevel(int number); // ImgLevel1..5 and ImgLock2..5
    void openSpeedMode();       // ImgRunSpeedMode
    void openSettings();        // ImgConfig

    // One tick of the clock (Timer1).
    void tickClock();

protected:
    void paintEvent(QPaintEvent *) override;
    // A new screen size: the menu's own factor again where its artwork no
    // longer fits or fits again, the artwork centred, the clock in the
    // corner.
    void fitScreen() override;

private:
    // The menu shrinks only when its artwork does not fit the screen.
    Layout fittedLayout() const;
    void buildControls();
    // Load's steps 2 and 3: what the menu places by the screen.
    void placeOnScreen();
    // A lock covers every pixel of the shrunk artwork that its natural
    // rectangle touches.
    void coverArtwork(ClickArea *lock);
    void toggleAbout();
    void openWebPage();
    void endProgram();
    // LockLevels with the level reached already read.
    void placeLocks(double reached);
    // The window icon goes to the window system after the first frame, and
    // before any window the menu opens takes it over.
    void setIconOnce();

    bool m_iconSet = false;
    PictureBox *m_picBG = nullptr;
    PictureBox *m_picToolbar = nullptr;
    PictureBox *m_picMain = nullptr;
    PictureBox *m_imgAbout2 = nullptr;
    ClickArea *m_locks[boards::kLastBoard + 1] = {};  // ImgLock2..5 at [2..5]
    ClickArea *m_levels[boards::kLastBoard + 1] = {}; // ImgLevel1..5 at [1..5]
    GameLabel *m_lblStatus = nullptr;
    GameLabel *m_lblVer = nullptr;
    GameLabel *m_lblTime = nullptr;
    QTimer *m_timer1 = nullptr;
    QString m_clockFormat;
    std::unique_ptr<GameContext> m_context;
};
