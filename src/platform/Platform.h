#pragma once
// The few services of the desktop that the game asks for, each behind a narrow
// interface so that tests can put a recorder in its place. Nothing else in the
// game reaches the sound library, QDesktopServices, QSettings, QFileDialog,
// QMessageBox or the process exit directly.

#include <QByteArray>
#include <QSize>
#include <QString>

#include <memory>

class QWidget;

namespace platform {

class Screen;

// Opens a web address in the browser ("Open" verb of the desktop shell).
// Reports nothing: a missing browser leaves the game as it was.
class LinkOpener {
public:
    virtual ~LinkOpener() = default;
    virtual void open(const QByteArray &address) = 0;
};

// The game's three sounds. The values are their resource numbers, which is
// also what the test recorder notes.
enum class Sound { OK = 101, Bad = 102, End = 103 };

// Where a sound travels inside the program: a resource named by its number.
inline QString soundResource(Sound sound) { return QStringLiteral(":/sounds/%1.wav").arg(int(sound)); }

// Plays one of the sounds. Returns at once; a new sound stops the one
// playing; no device, no decoder or no sound module means silence.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(Sound sound) = 0;
};

// The player on SDL2's audio lives in a module of its own (mqsound), loaded
// at the first sound, so the program starts without SDL and what it pulls in. The module exports this function, which returns a new player that
// the caller owns.
constexpr const char *kSoundModuleFactory = "mq_create_sound_player";
using SoundModuleFactory = SoundPlayer *(*)();

// Per-user settings store: application "Morvane", section "Ver" + version.
// A key that is not there reads as the empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual QString value(const QString &key) const = 0;
    virtual bool setValue(const QString &key, const QString &value) = 0;
};

// The desktop's store (QSettings), as RealServices installs it. A write
// waits at most a second for the store's lock and is then skipped (false).
// A settings file or lock that stands there as something other than a plain
// file (a pipe, a device, a link) makes no store: reads give the empty
// text, writes are skipped (false), and nothing is opened through it.
std::unique_ptr<SettingsStore> makeDesktopSettings(const QString &version);

// Ends the program at once: no close handler runs, nothing is written.
// The recording implementation only notes the request, so callers must
// return right after asking.
class ProgramExit {
public:
    virtual ~ProgramExit() = default;
    virtual void endNow() = 0;
};

// The open-file dialog of the settings dialog. Gives the chosen full path, or
// an empty text when the player cancels.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    virtual QString chooseOpenFile(QWidget *owner, const QString &title, const QString &filter,
                                   const QString &startFolder) = 0;
};

// Message boxes titled with the application's title, "Morvane Quillet".
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    virtual void warning(QWidget *owner, const QString &text) = 0;     // warning icon, OK
    virtual void information(QWidget *owner, const QString &text) = 0; // information icon, OK
    virtual bool askYesNo(QWidget *owner, const QString &text) = 0;    // question icon, Yes/No; true on Yes
};

struct Services {
    LinkOpener *links = nullptr;
    SoundPlayer *sounds = nullptr;
    SettingsStore *settings = nullptr;
    ProgramExit *exit = nullptr;
    FileChooser *files = nullptr;
    MessageBoxes *messages = nullptr;
    // The primary screen: its size now and word of its changes.
    Screen *screen = nullptr;
    // Folder that holds the program file: the data files live there.
    QString programFolder;
};

// The services in force. The game installs the real ones at start
// (RealServices); tests install recorders.
Services &services();
void install(const Services &s);

// The real implementations backed by Qt, installed for as long as this object
// lives. Create it after the application object and let it go before that
// object does: nothing of Qt may outlive the application.
// The settings section is "Ver" + version.
class RealServices {
public:
    explicit RealServices(const QString &version);
    ~RealServices();
    RealServices(const RealServices &) = delete;
    RealServices &operator=(const RealServices &) = delete;

    Screen &screen() const;

private:
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

#ifdef Q_OS_WIN
// The system's own players on Windows (SoundPlayerWin.cpp, MessageBoxesWin.cpp),
// made here so that the services above need nothing of them but these two.
std::unique_ptr<SoundPlayer> makeWinSoundPlayer();
std::unique_ptr<MessageBoxes> makeWinMessageBoxes();
#endif

const QString &applicationTitle(); // "Morvane Quillet"

// Keeps a window that is about to show out of the taskbar. Qt names no such
// hint for X11, so the window's native state says it there; a Qt::Tool window
// already has no taskbar button on Windows. Call it before the window maps
// (from its show event).
void keepOffTaskbar(QWidget *window);

} // namespace platform
