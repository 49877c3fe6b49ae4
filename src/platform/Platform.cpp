#include "platform/Platform.h"

#include "core/shell/Assets.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <QWidget>

#ifdef MQ_HAVE_XCB
#include <xcb/xcb.h>
#endif

#ifdef Q_OS_WIN
#include "platform/MessageBoxesWin.h"
#include "platform/SoundPlayerWin.h"
#else
#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#endif

#include <array>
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
// One player for the whole program: the three sounds are loaded once and
// starting one stops whichever is playing, so sounds never overlap.
class EffectSoundPlayer : public SoundPlayer {
public:
    void play(int resourceNumber) override
    {
        if (!ensureLoaded())
            return;
        const int index = resourceNumber - 101;
        if (index < 0 || index >= int(m_effects.size()) || !m_effects[index])
            return;
        for (auto &e : m_effects)
            if (e && e->isPlaying())
                e->stop();
        m_effects[index]->play();
    }

private:
    bool ensureLoaded()
    {
        if (m_checked)
            return m_available;
        m_checked = true;
        // Without an output device there is nothing to play on; stay silent
        // rather than let the backend complain at every click.
        m_available = hasAudioOutput();
        if (!m_available)
            return false;
        for (int i = 0; i < 3; ++i) {
            auto effect = std::make_unique<QSoundEffect>();
            effect->setSource(QUrl(QStringLiteral("qrc") + QString::fromLatin1(assets::SoundFormat).arg(101 + i)));
            m_effects[i] = std::move(effect);
        }
        return true;
    }

    // Asking for the devices the first time connects to the sound server; on
    // a system without one the backend says so on the console. That is the
    // ordinary silent case here, so keep it off the log.
    static bool hasAudioOutput()
    {
        static QtMessageHandler previous = nullptr;
        previous = qInstallMessageHandler(
            [](QtMsgType type, const QMessageLogContext &context, const QString &message) {
                if (message.startsWith(QLatin1String("PulseAudioService")))
                    return;
                if (previous)
                    previous(type, context, message);
            });
        const bool available = !QMediaDevices::audioOutputs().isEmpty();
        qInstallMessageHandler(previous);
        return available;
    }

    bool m_checked = false;
    bool m_available = false;
    std::array<std::unique_ptr<QSoundEffect>, 3> m_effects;
};
#endif

class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString &version)
        : m_group(QStringLiteral("Ver") + version)
    {
    }
    QString value(const QString &key) const override
    {
        QSettings s(QStringLiteral("Morvane"), QStringLiteral("Morvane"));
        s.beginGroup(m_group);
        return s.value(key).toString();
    }
    bool setValue(const QString &key, const QString &value) override
    {
        QSettings s(QStringLiteral("Morvane"), QStringLiteral("Morvane"));
        s.beginGroup(m_group);
        s.setValue(key, value);
        s.endGroup();
        // The program may end at once (exit button), so write through now.
        s.sync();
        return s.status() == QSettings::NoError;
    }

private:
    QString m_group;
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
        return QDir::toNativeSeparators(
            QFileDialog::getOpenFileName(owner, title, startFolder, filter));
    }
};

// The game's texts are laid out left to right in a box as in its labels: a
// sentence stored with its full stop first shows the stop at the left end,
// after the Persian words, and a box reads the same as a label.
QMessageBox::StandardButton showMessageBox(QWidget *owner, QMessageBox::Icon icon,
                                           const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, applicationTitle(), QString(), buttons, owner);
    box.setTextFormat(Qt::RichText);
    box.setText(QStringLiteral("<div dir=\"ltr\">%1</div>").arg(text.toHtmlEscaped()));
    box.setDefaultButton(defaultButton);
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
        return showMessageBox(owner, QMessageBox::Question, text,
                              QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes;
    }
};
} // namespace

Services &services() { return g_services; }

void install(const Services &s) { g_services = s; }

// Every real implementation lives here, owned by the program's main function
// beside the application object: sound effects and the media backend behind
// them must be gone before the application object and Qt's own globals are.
struct RealServices::Parts {
    explicit Parts(const QString &version) : settings(version) {}
    DesktopLinkOpener links;
#ifdef Q_OS_WIN
    WinSoundPlayer sounds;
#else
    EffectSoundPlayer sounds;
#endif
    QtSettingsStore settings;
    ImmediateExit exitNow;
    DialogFileChooser files;
#ifdef Q_OS_WIN
    WinMessageBoxes messages;
#else
    QtMessageBoxes messages;
#endif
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
    if (QScreen *screen = QGuiApplication::primaryScreen())
        s.screenPixels = screen->size();
    else
        s.screenPixels = QSize(1024, 768);
    s.programFolder = QCoreApplication::applicationDirPath();
    install(s);
}

MessageBoxes &desktopMessageBoxes()
{
    static QtMessageBoxes messages;
    return messages;
}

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
    xcb_change_property(c, XCB_PROP_MODE_APPEND, xcb_window_t(window->winId()), state,
                        XCB_ATOM_ATOM, 32, 1, &skip);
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
