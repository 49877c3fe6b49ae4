#pragma once
// What the game's windows are given instead of the menu: the three sounds,
// the shared pictures, the version, the running game's stores and the home
// window that the last level board brings back. One for the whole program;
// the menu holds it, so nothing of it outlives the application.

#include "core/shell/Stores.h"
#include "core/speed/SpeedFile.h"
#include "platform/Platform.h"

#include <QIcon>
#include <QObject>
#include <QPixmap>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class BackgroundPictures;

// Asks the desktop shell to open a web address in the browser. The address is
// handed over in the game's single-byte code page; nothing is reported when
// opening fails.
void OpenLink(const QString &address);

class GameContext : public QObject {
    Q_OBJECT
public:
    explicit GameContext(QString version, QObject *parent = nullptr);
    ~GameContext() override;

    // Starts a sound and returns at once; silence without a player.
    void play(platform::Sound sound) const;

    // The shared pictures, each read at its first use and then the very same
    // picture at every call.
    // PicBG: the background tile laid over as much of its 2000 x 2000 as
    // the screen shows.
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

    // The game's version: part of the data files' names, of the settings
    // section and of the record link.
    QString version() const { return m_version; }

    // The running game's stores (program folder from the platform layer).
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
    QString m_version;
    mutable QPixmap m_background, m_tile, m_toolbar, m_msgOK, m_msgFinish, m_msgTimeUp;
    mutable QIcon m_icon;
    std::unique_ptr<BackgroundPictures> m_backgrounds;
    QPointer<QWidget> m_home;
};
