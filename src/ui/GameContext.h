#pragma once
// What the game's windows are given instead of the menu: the desktop's
// services (sounds, links, message boxes, the file chooser, the exit), the
// shared pictures, the version, the running game's stores in the program
// folder and the home window that the last level board brings back. One for
// the whole program; the menu holds it, so nothing of it outlives the
// application. The windows and their parts reach the desktop through it.

#include "core/shell/Stores.h"
#include "core/speed/SpeedFile.h"
#include "platform/Platform.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QSize>
#include <QString>
#include <QWidget>

#include <memory>

class BackgroundPictures;

namespace platform {
class Screen;
}

class GameContext : public QObject {
    Q_OBJECT
public:
    // Takes the services in force when it is made: the real ones main has
    // installed, or a test's recorders. It holds them where they are
    // installed, so a service a test swaps later is the one it reaches.
    explicit GameContext(QString version, QObject *parent = nullptr);
    ~GameContext() override;

    // Starts a sound and returns at once; silence without a player.
    void play(platform::Sound sound) const;
    // Asks the desktop shell to open a web address in the browser. The
    // address is handed over in the game's single-byte code page; nothing is
    // reported when opening fails.
    void openLink(const QString &address) const;
    // An address already in the code page's bytes (the record link).
    void openLink(const QByteArray &address) const;
    // The message boxes and the open-file dialog; null where there are none.
    platform::MessageBoxes *messages() const { return m_services.messages; }
    platform::FileChooser *files() const { return m_services.files; }
    // Ends the program at once, as platform::ProgramExit does: the caller
    // returns right after asking.
    void endProgram() const;

    // The shared pictures, each read at its first use and then the very same
    // picture at every call.
    // PicBG: the background tile laid over as much of its 2000 x 2000 as
    // the screen shows (laid again once the screen has another size).
    QPixmap background() const;
    // The tile, to paint the built-in background without building PicBG.
    const QPixmap &backgroundTile() const;
    QPixmap toolbar() const;
    QPixmap msgOK() const;
    QPixmap msgFinish() const;
    QPixmap msgTimeUp() const;
    QIcon windowIcon() const;
    // The player's background, decoded once and shared by every window.
    BackgroundPictures &backgrounds() const { return *m_backgrounds; }

    // The primary screen: its size now and word of its changes.
    const platform::Screen &screen() const;

    // The game's version: part of the data files' names, of the settings
    // section and of the record link.
    QString version() const { return m_version; }

    // The running game's stores: the settings store and the program folder
    // of the services, the game's version.
    GameSettings settings() const;
    Progress progress() const;
    BestTimes bestTimes() const;

    // The window the last level board brings back when it was solved.
    void setHome(QWidget *home) { m_home = home; }
    QWidget *home() const { return m_home; }

signals:
    // The settings dialog has reset the progress.
    void progressReset();
    // The settings dialog has a new picture for the menu's window (null:
    // the built-in background).
    void windowPictureChosen(const QPixmap &picture);

private:
    const platform::Services &m_services;
    QString m_version;
    mutable QPixmap m_background, m_tile, m_toolbar, m_msgOK, m_msgFinish, m_msgTimeUp;
    mutable QSize m_backgroundScreen;
    mutable QIcon m_icon;
    std::unique_ptr<BackgroundPictures> m_backgrounds;
    QPointer<QWidget> m_home;
};
