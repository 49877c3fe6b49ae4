#pragma once
// The main menu: the program's first window, alive until the program ends. It
// holds the game's context (the shared pictures, the version, the sounds and
// stores), which every window it opens is given, and the level gate.

#include "core/boards/BoardTable.h"
#include "platform/Platform.h"
#include "ui/Fonts.h"

#include <QFont>
#include <QHash>
#include <QPixmap>
#include <QRect>
#include <QWidget>

#include <memory>

class BackgroundPictures;
class GameContext;
class ClickArea;
class PictureBox;
class QLabel;
class QTimer;

class FrmMain : public QWidget {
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

    // The window's own background picture (the settings dialog sets it).
    void setWindowPicture(const QPixmap &picture);
    const QPixmap &windowPicture() const;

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

    // Place and size in twips of one of the menu's controls, relative to its
    // parent, as last set (the pixel geometry is this rounded to whole pixels).
    QRect twipsGeometry(const QWidget *control) const;
    // The factor the menu is drawn at.
    double scale() const { return m_scale; }

protected:
    void paintEvent(QPaintEvent *) override;

private:
    void buildControls();
    // The pixel rectangle of a control placed at the twips given.
    QRect pixelRect(const QWidget *control, const QRect &twips) const;
    void placeTwips(QWidget *control, const QRect &twips);
    void moveTwips(QWidget *control, int left, int top);
    void setTopTwips(QWidget *control, int top);
    void toggleAbout();
    void openWebPage();
    void endProgram();
    // Makes the menu the active window again.
    void takeFocusBack();
    // LockLevels with the level reached already read.
    void placeLocks(double reached);
    // The built-in background as the window picture: the window lays its
    // tile over the whole screen; PicBG itself is built only when asked for.
    void useBuiltInPicture();
    // The window icon goes to the window system after the first frame, and
    // before any window the menu opens takes it over.
    void setIconOnce();

    mutable QPixmap m_windowPicture;
    bool m_builtInPicture = false;
    bool m_iconSet = false;
    PictureBox *m_picBG = nullptr;
    PictureBox *m_picToolbar = nullptr;
    PictureBox *m_picMain = nullptr;
    PictureBox *m_imgAbout2 = nullptr;
    ClickArea *m_locks[boards::kLastBoard + 1] = {};  // ImgLock2..5 at [2..5]
    ClickArea *m_levels[boards::kLastBoard + 1] = {}; // ImgLevel1..5 at [1..5]
    QLabel *m_lblStatus = nullptr;
    QLabel *m_lblVer = nullptr;
    QLabel *m_lblTime = nullptr;
    QTimer *m_timer1 = nullptr;
    QString m_clockFormat;
    QHash<const QWidget *, QRect> m_twips;
    std::unique_ptr<GameContext> m_context;
    // The menu's own factor: 1 unless its artwork does not fit the screen.
    double m_scale = 1.0;
};
