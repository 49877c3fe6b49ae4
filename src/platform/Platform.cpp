#include "platform/Platform.h"

#include "platform/DialogPlacement.h"
#include "platform/RegularFile.h"
#include "platform/Screen.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibrary>
#include <QLockFile>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <QUrl>
#include <QWidget>

#ifdef MQ_HAVE_XCB
#include <xcb/xcb.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace platform {

namespace {
Services g_services;

class DesktopLinkOpener : public LinkOpener {
public:
    void open(const QByteArray &address) override
    {
        QDesktopServices::openUrl(QUrl::fromEncoded(address, QUrl::TolerantMode));
    }
};

#ifndef Q_OS_WIN
// The player in the sound module, loaded at the first sound: beside the
// program first, then where the build put it. No module means silence, as no
// device does. The module stays loaded until the program ends (the player's
// code lives there).
class ModuleSoundPlayer : public SoundPlayer {
public:
    void play(Sound sound) override
    {
        if (SoundPlayer *player = loaded())
            player->play(sound);
    }

private:
    SoundPlayer *loaded()
    {
        if (m_tried)
            return m_player.get();
        m_tried = true;
        QStringList places{QCoreApplication::applicationDirPath() + QStringLiteral("/mqsound")};
#ifdef MQ_SOUND_MODULE_BUILD_PATH
        places.append(QString::fromUtf8(MQ_SOUND_MODULE_BUILD_PATH));
#endif
        for (const QString &place : places) {
            QLibrary module(place);
            auto create = reinterpret_cast<SoundModuleFactory>(module.resolve(kSoundModuleFactory));
            if (create) {
                m_player.reset(create());
                break;
            }
        }
        return m_player.get();
    }

    bool m_tried = false;
    std::unique_ptr<SoundPlayer> m_player;
};
#endif

// How long a write waits for the settings file's lock before it is skipped.
constexpr int kSettingsLockWaitMs = 1000;

#ifndef Q_OS_WIN
QString lockOf(const QString &settingsFile) { return settingsFile + QStringLiteral(".lock"); }
#endif

// Whether the lock beside a settings file can be had within the wait. QSettings
// takes that lock for each write and waits for it without end: a lock file
// left by a run under another user where this one may not remove it, or a
// folder of that name, would freeze the game at its first write.
bool settingsLockFree(const QString &settingsFile)
{
#ifdef Q_OS_WIN
    Q_UNUSED(settingsFile); // the registry has no lock file
    return true;
#else
    // QSettings makes the folder before it writes; the lock needs it first.
    QDir().mkpath(QFileInfo(settingsFile).absolutePath());
    QLockFile lock(lockOf(settingsFile));
    if (!lock.tryLock(kSettingsLockWaitMs))
        return false;
    lock.unlock();
    return true;
#endif
}

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString &version)
        : m_group(QStringLiteral("Ver") + version)
#ifndef Q_OS_WIN
          // Where QSettings keeps the application's file, named here so that
          // it is looked at before QSettings opens it, and so that no other
          // file (the organisation's, the system's) is read beside it.
          ,
          m_file(QFileInfo(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
                           + QStringLiteral("/Morvane/Morvane.conf"))
                     .absoluteFilePath())
#endif
    {
    }
    // Reading takes no lock.
    QString value(const QString &key) const override
    {
        if (!usable())
            return QString();
        const std::unique_ptr<QSettings> s = open();
        s->beginGroup(m_group);
        return s->value(key).toString();
    }
    // A setting that cannot be stored within the wait is skipped.
    bool setValue(const QString &key, const QString &value) override
    {
        if (!usable())
            return false;
        const std::unique_ptr<QSettings> s = open();
        if (!settingsLockFree(s->fileName()))
            return false;
        s->beginGroup(m_group);
        s->setValue(key, value);
        s->endGroup();
        // The program may end at once (exit button), so write through now.
        s->sync();
        return s->status() == QSettings::NoError;
    }

private:
    // QSettings and QLockFile open whatever stands at their paths: a pipe
    // blocks the open for ever, a device never ends, and a write renamed onto
    // a link's target replaces what the link names (a device, another file).
    // The store is there only while the file is a plain file or missing, and
    // so is its lock; a folder named as the lock is a lock never free, which
    // the wait before each write already skips.
    bool usable() const
    {
#ifdef Q_OS_WIN
        return true; // the registry
#else
        const PathKind file = pathKind(m_file);
        const PathKind lock = pathKind(lockOf(m_file));
        return (file == PathKind::Nothing || file == PathKind::RegularFile) && lock != PathKind::Other;
#endif
    }

    std::unique_ptr<QSettings> open() const
    {
#ifdef Q_OS_WIN
        return std::make_unique<QSettings>(QStringLiteral("Morvane"), QStringLiteral("Morvane"));
#else
        return std::make_unique<QSettings>(m_file, QSettings::NativeFormat);
#endif
    }

    QString m_group;
#ifndef Q_OS_WIN
    QString m_file;
#endif
};

class ImmediateExit : public ProgramExit {
public:
    void endNow() override
    {
        std::fflush(nullptr);
        std::_Exit(0);
    }
};

class DialogFileChooser : public FileChooser {
public:
    QString chooseOpenFile(QWidget *owner, const QString &title, const QString &filter,
                           const QString &startFolder) override
    {
        // The player sees the path the way the system writes it (C:\...\a.jpg on Windows).
        return QDir::toNativeSeparators(QFileDialog::getOpenFileName(owner, title, startFolder, filter));
    }
};

// The game's texts are laid out left to right in a box as in its labels: a
// sentence stored with its full stop first shows the stop at the left end,
// after the Persian words, and a box reads the same as a label.
QMessageBox::StandardButton showMessageBox(QWidget *owner, QMessageBox::Icon icon, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, applicationTitle(), QString(), buttons, owner);
    box.setTextFormat(Qt::RichText);
    // A rich-text block is clipped at its line's ascent, and the madda of
    // "آ" rises above Tahoma's; a cell with a pixel of padding draws it whole.
    box.setText(QStringLiteral("<table cellpadding=\"1\"><tr><td dir=\"ltr\">%1</td></tr></table>")
                    .arg(text.toHtmlEscaped()));
    box.setDefaultButton(defaultButton);
    centreOnOwner(&box);
    return QMessageBox::StandardButton(box.exec());
}

class QtMessageBoxes : public MessageBoxes {
public:
    void warning(QWidget *owner, const QString &text) override
    {
        showMessageBox(owner, QMessageBox::Warning, text, QMessageBox::Ok, QMessageBox::Ok);
    }
    void information(QWidget *owner, const QString &text) override
    {
        showMessageBox(owner, QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
    }
    bool askYesNo(QWidget *owner, const QString &text) override
    {
        return showMessageBox(owner, QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::Yes)
               == QMessageBox::Yes;
    }
};
} // namespace

Services &services() { return g_services; }

std::unique_ptr<SettingsStore> makeDesktopSettings(const QString &version)
{
    return std::make_unique<QtSettingsStore>(version);
}

void install(const Services &s) { g_services = s; }

// Every real implementation lives here, owned by the program's main function
// beside the application object: the sound player (its thread and its audio
// device) must be gone before the application object and Qt's own globals are.
struct RealServices::Parts {
    explicit Parts(const QString &version) : settings(version) {}
    DesktopLinkOpener links;
#ifdef Q_OS_WIN
    std::unique_ptr<SoundPlayer> winSounds = makeWinSoundPlayer();
    SoundPlayer &sounds = *winSounds;
#else
    ModuleSoundPlayer sounds;
#endif
    QtSettingsStore settings;
    ImmediateExit exitNow;
    DialogFileChooser files;
#ifdef Q_OS_WIN
    std::unique_ptr<MessageBoxes> winMessages = makeWinMessageBoxes();
    MessageBoxes &messages = *winMessages;
#else
    QtMessageBoxes messages;
#endif
    std::unique_ptr<Screen> screen = makeDesktopScreen();
};

RealServices::RealServices(const QString &version) : m_parts(std::make_unique<Parts>(version))
{
    Services s;
    s.links = &m_parts->links;
    s.sounds = &m_parts->sounds;
    s.settings = &m_parts->settings;
    s.exit = &m_parts->exitNow;
    s.files = &m_parts->files;
    s.messages = &m_parts->messages;
    s.screen = m_parts->screen.get();
    s.programFolder = QCoreApplication::applicationDirPath();
    install(s);
}

Screen &RealServices::screen() const { return *m_parts->screen; }

RealServices::~RealServices()
{
    // Nothing may reach the implementations once they are gone.
    Services &s = services();
    if (s.sounds == &m_parts->sounds)
        install(Services{});
}

void keepOffTaskbar(QWidget *window)
{
#ifdef MQ_HAVE_XCB
    if (!window || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t *c = x11 ? x11->connection() : nullptr;
    if (!c)
        return;
    auto atom = [c](const char *name) {
        xcb_intern_atom_reply_t *r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, uint16_t(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = r ? r->atom : xcb_atom_t(XCB_ATOM_NONE);
        free(r);
        return a;
    };
    const xcb_atom_t skip = atom("_NET_WM_STATE_SKIP_TASKBAR");
    const xcb_atom_t state = atom("_NET_WM_STATE");
    if (skip == XCB_ATOM_NONE || state == XCB_ATOM_NONE)
        return;
    // Qt merges the states it manages into what the window holds when it maps.
    xcb_change_property(c, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state, XCB_ATOM_ATOM, 32, 1,
                        &skip);
    xcb_flush(c);
#else
    Q_UNUSED(window);
#endif
}

const QString &applicationTitle()
{
    static const QString title = QStringLiteral("Morvane Quillet");
    return title;
}

} // namespace platform
