// The sound module (mqsound): the player on Qt Multimedia. Built as a module
// of its own and loaded by the platform's player at the first sound.

#include "platform/Platform.h"

#include <QAudioDevice>
#include <QMediaDevices>
#include <QSoundEffect>
#include <QUrl>

#include <array>
#include <memory>

namespace {

using platform::Sound;

constexpr Sound kSounds[] = {Sound::OK, Sound::Bad, Sound::End};

QUrl soundSource(Sound sound)
{
    return QUrl(QStringLiteral("qrc") + platform::soundResource(sound));
}

// One player for the whole program: the three sounds are loaded once and
// starting one stops whichever is playing, so sounds never overlap.
class EffectSoundPlayer : public platform::SoundPlayer {
public:
    void play(Sound sound) override
    {
        if (!ensureLoaded())
            return;
        QSoundEffect *effect = nullptr;
        for (std::size_t i = 0; i < m_effects.size(); ++i)
            if (kSounds[i] == sound)
                effect = m_effects[i].get();
        if (!effect)
            return;
        for (auto &e : m_effects)
            if (e && e->isPlaying())
                e->stop();
        effect->play();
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
        for (std::size_t i = 0; i < m_effects.size(); ++i) {
            m_effects[i] = std::make_unique<QSoundEffect>();
            m_effects[i]->setSource(soundSource(kSounds[i]));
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
    std::array<std::unique_ptr<QSoundEffect>, std::size(kSounds)> m_effects;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer *mq_create_sound_player()
{
    return new EffectSoundPlayer;
}
