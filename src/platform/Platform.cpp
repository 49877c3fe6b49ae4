#include "platform/Platform.h"

#include "shell/Assets.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QUrl>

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

class QtMessageBoxes : public MessageBoxes {
public:
    void warning(QWidget *owner, const QString &text) override
    {
        QMessageBox::warning(owner, applicationTitle(), text, QMessageBox::Ok);
    }
    void information(QWidget *owner, const QString &text) override
    {
        QMessageBox::information(owner, applicationTitle(), text, QMessageBox::Ok);
    }
    bool askYesNo(QWidget *owner, const QString &text) override
    {
        return QMessageBox::question(owner, applicationTitle(), text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
            == QMessageBox::Yes;
    }
};
} // namespace

Services &services() { return g_services; }

void install(const Services &s) { g_services = s; }

void installRealServices(const QString &version)
{
    static DesktopLinkOpener links;
#ifdef Q_OS_WIN
    static WinSoundPlayer sounds;
#else
    static EffectSoundPlayer sounds;
#endif
    static QtSettingsStore settings(version);
    static ImmediateExit exitNow;
    static DialogFileChooser files;
#ifdef Q_OS_WIN
    static WinMessageBoxes messages;
#else
    static QtMessageBoxes messages;
#endif
    Services s;
    s.links = &links;
    s.sounds = &sounds;
    s.settings = &settings;
    s.exit = &exitNow;
    s.files = &files;
    s.messages = &messages;
    if (QScreen *screen = QGuiApplication::primaryScreen())
        s.screenPixels = screen->size();
    else
        s.screenPixels = QSize(1024, 768);
    s.programFolder = QCoreApplication::applicationDirPath();
    install(s);
}

const QString &applicationTitle()
{
    static const QString title = QStringLiteral("Morvane Quillet");
    return title;
}

} // namespace platform
