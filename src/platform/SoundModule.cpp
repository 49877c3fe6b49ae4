// The sound module (mqsound): the player on SDL2's audio. Built as a module of
// its own and loaded by the platform's player at the first sound, so the
// program starts without SDL and the sound server's client.
//
// One audio device plays every sound: a request empties the device's queue and
// queues the whole wave of the new sound, so a new sound stops the one playing
// and each sound is delivered in full to the sound server. All SDL calls run on
// one thread of the player's own, so a request only hands the sound over and
// returns, even while the device opens or a sound server is slow to answer.

#include "platform/Platform.h"

#include <QFile>

#include <SDL.h>
#include <array>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <dlfcn.h>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

using platform::Sound;

constexpr Sound kSounds[] = {Sound::OK, Sound::Bad, Sound::End};

// A device left with nothing to play for this long is closed, so the game
// holds no stream on the sound server while the player looks at the menu
// (the server may then let the sound card sleep); the next sound opens it
// again, which on a busy machine delays that sound, so not between finds.
constexpr auto kIdleClose = std::chrono::seconds(20);

// Samples in one buffer of the device: about 46 ms at the sounds' rate.
// The device's buffer and the server's, one each, are what a new sound waits
// for; smaller ones starve the stream on a busy machine.
constexpr Uint16 kDeviceSamples = 1024;

// ALSA writes its errors to the console itself, even when SDL only asks
// whether there is a card; without a sound system that is the ordinary
// silent case, so keep it off the console. libasound is asked for by name,
// so the module does not need it to load.
void ignoreAlsaError(const char *, int, const char *, int, const char *, ...) {}

void quietAlsa()
{
    void *alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_LOCAL);
    if (!alsa)
        return;
    using Handler = void (*)(const char *, int, const char *, int, const char *, ...);
    using SetHandler = int (*)(Handler);
    if (auto set = reinterpret_cast<SetHandler>(dlsym(alsa, "snd_lib_error_set_handler")))
        set(&ignoreAlsaError);
    // Stays loaded with its handler set, for SDL to use.
}

struct Wave {
    SDL_AudioSpec spec{};
    std::vector<Uint8> samples; // in the device's format once the device is open
};

class SdlSoundPlayer : public platform::SoundPlayer {
public:
    SdlSoundPlayer()
    {
        // The waves are read here, on the program's thread, from its own
        // resources; the player's thread then touches nothing of Qt.
        for (std::size_t i = 0; i < m_resources.size(); ++i) {
            QFile file(platform::soundResource(kSounds[i]));
            if (file.open(QIODevice::ReadOnly))
                m_resources[i] = file.readAll();
        }
        m_thread = std::thread([this] { run(); });
    }

    ~SdlSoundPlayer() override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_quit = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }

    void play(Sound sound) override
    {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            // Only the latest request counts: one not yet started when a newer
            // one comes would be cut at once anyway.
            m_request = sound;
        }
        m_wake.notify_one();
    }

private:
    void run()
    {
        // Without a sound system the requests are left unplayed: play() never
        // waits on this thread.
        if (!startAudio())
            return;
        std::unique_lock<std::mutex> lock(m_mutex);
        auto idleSince = std::chrono::steady_clock::now();
        for (;;) {
            if (m_device == 0) {
                m_wake.wait(lock, [this] { return m_quit || m_request; });
            } else if (!m_wake.wait_for(lock, std::chrono::milliseconds(500),
                                        [this] { return m_quit || m_request; })) {
                // Nothing new: close the device once it has played out and
                // stayed quiet for a while (the server's own buffer included).
                const auto now = std::chrono::steady_clock::now();
                if (SDL_GetQueuedAudioSize(m_device) != 0)
                    idleSince = now;
                else if (now - idleSince >= kIdleClose)
                    closeDevice();
                continue;
            }
            if (m_quit)
                break;
            const Sound sound = *m_request;
            m_request.reset();
            lock.unlock();
            start(sound);
            lock.lock();
            idleSince = std::chrono::steady_clock::now();
        }
        lock.unlock();
        closeDevice();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool startAudio()
    {
        // SDL would otherwise take over SIGINT and SIGTERM, which end the game.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Morvane Quillet");
        // The desktop's sound servers, then the card itself, and none of the
        // other ways a build of SDL may know (JACK, OSS, a file), which may
        // talk on the console or start servers; SDL_AUDIODRIVER still rules.
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pulseaudio,pipewire,alsa");
        quietAlsa();
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        for (std::size_t i = 0; i < m_resources.size(); ++i) {
            const QByteArray &bytes = m_resources[i];
            SDL_RWops *rw = SDL_RWFromConstMem(bytes.constData(), int(bytes.size()));
            Uint8 *buffer = nullptr;
            Uint32 length = 0;
            if (rw && SDL_LoadWAV_RW(rw, 1, &m_waves[i].spec, &buffer, &length)) {
                m_waves[i].samples.assign(buffer, buffer + length);
                SDL_FreeWAV(buffer);
            }
        }
        m_resources = {}; // decoded: the file bytes are not needed again
        if (!openDevice()) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        // Every wave in the one format of the device, converted once.
        for (Wave &wave : m_waves)
            convert(wave);
        return true;
    }

    // The device takes the format of the first sound; SDL converts whatever
    // the sound server wants from there.
    bool openDevice()
    {
        const Wave *model = nullptr;
        for (const Wave &wave : m_waves)
            if (!wave.samples.empty()) {
                model = &wave;
                break;
            }
        if (!model)
            return false;
        SDL_AudioSpec wanted = model->spec;
        wanted.samples = kDeviceSamples;
        wanted.callback = nullptr;
        m_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &m_format, 0);
        return m_device != 0;
    }

    void closeDevice()
    {
        if (m_device != 0)
            SDL_CloseAudioDevice(m_device);
        m_device = 0;
    }

    void convert(Wave &wave) const
    {
        if (wave.samples.empty() || sameFormat(wave.spec, m_format))
            return;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, wave.spec.format, wave.spec.channels, wave.spec.freq, m_format.format,
                              m_format.channels, m_format.freq)
            < 0) {
            wave.samples.clear();
            return;
        }
        cvt.len = int(wave.samples.size());
        std::vector<Uint8> work(std::size_t(cvt.len) * std::size_t(cvt.len_mult));
        std::copy(wave.samples.begin(), wave.samples.end(), work.begin());
        cvt.buf = work.data();
        if (SDL_ConvertAudio(&cvt) != 0) {
            wave.samples.clear();
            return;
        }
        work.resize(std::size_t(cvt.len_cvt));
        wave.samples = std::move(work);
        wave.spec = m_format;
    }

    static bool sameFormat(const SDL_AudioSpec &a, const SDL_AudioSpec &b)
    {
        return a.format == b.format && a.channels == b.channels && a.freq == b.freq;
    }

    void start(Sound sound)
    {
        const Wave *wave = nullptr;
        for (std::size_t i = 0; i < m_waves.size(); ++i)
            if (kSounds[i] == sound)
                wave = &m_waves[i];
        if (!wave || wave->samples.empty())
            return;
        if (m_device == 0 && !openDevice())
            return; // the server went away: this sound is silence, the next may play
        SDL_ClearQueuedAudio(m_device);
        SDL_QueueAudio(m_device, wave->samples.data(), Uint32(wave->samples.size()));
        SDL_PauseAudioDevice(m_device, 0);
    }

    std::array<QByteArray, std::size(kSounds)> m_resources;
    std::array<Wave, std::size(kSounds)> m_waves;
    SDL_AudioSpec m_format{};
    SDL_AudioDeviceID m_device = 0;

    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::optional<Sound> m_request;
    bool m_quit = false;
    std::thread m_thread;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundPlayer *mq_create_sound_player() { return new SdlSoundPlayer; }
