#pragma once
// Typed stores over the game's settings and its progress file: the keys of
// the one and the tags of the other are spelled here and nowhere else.

#include "core/shell/DataFiles.h"
#include "platform/Platform.h"

#include <QString>

// The player's settings (application "Morvane", section "Ver" + version).
// Without a store every value reads as the empty text and nothing is kept.
class GameSettings {
public:
    explicit GameSettings(platform::SettingsStore *store);

    // Whether there is a store at all: a missing one neither asks nor keeps.
    bool available() const { return m_store != nullptr; }

    QString backgroundPath() const; // the player's own background picture
    bool setBackgroundPath(const QString &path);
    QString userName() const; // the name sent with a record
    bool setUserName(const QString &name);
    bool linkPageSeen() const; // the link page was opened once
    bool setLinkPageSeen();

private:
    QString value(const QString &key) const;
    bool setValue(const QString &key, const QString &value);

    platform::SettingsStore *m_store;
};

// The progress file SaveGame<version>.sav in the given folder: the seconds
// left on the shared countdown and the level reached.
class Progress : public DataFileStore {
public:
    // TimeLeft is stored as the seconds left times this.
    static constexpr int kTimeLeftScale = 6;

    Progress(const QString &folder, const QString &version);

    // The decoded TimeLeft as stored; "Error decrypting string" when unreadable.
    QString timeLeftText() const;
    // The countdown's seconds from it (the full countdown when unreadable).
    int secondsLeft() const;
    // Seconds of the countdown from a decoded TimeLeft. A text that is not a
    // number (missing file, missing tag, damaged field) gives the full
    // countdown.
    static int secondsFromTimeLeft(const QString &decodedTimeLeft);

    // The decoded LevelReached as stored.
    QString levelReachedText() const;
    // Its leading number (unreadable reads as 0): the menu's gate and locks
    // compare this, halves and all.
    double levelReached() const;
    // The same rounded half to even: a solved board compares its number
    // with this.
    int levelReachedRounded() const;

    bool write(int secondsLeft, const QString &levelReached);
    // TimeLeft as stored (already scaled) and LevelReached, as texts.
    bool writeStored(const QString &timeLeft, const QString &levelReached);
    // The full countdown and level 0.
    bool reset();
};
