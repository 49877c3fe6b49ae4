/*
 * Plays the game's sounds on Windows from WAV bytes kept in memory: the constructor reads each
 * resource, numbered upward from FirstSound, play() finds its bytes through wave() for PlaySound,
 * and the destructor stops playback before the buffers are freed.
 */
#include "platform/SoundPlayerWin.h"

#include <QFile>

#include <windows.h>
#include <mmsystem.h>

namespace platform {

namespace {
constexpr int FirstSound = 101;
const QByteArray NoWave;
} // namespace

WinSoundPlayer::WinSoundPlayer()
{
    for (int i = 0; i < int(m_waves.size()); ++i) {
        QFile file(soundResource(Sound(FirstSound + i)));
        if (file.open(QIODevice::ReadOnly))
            m_waves[i] = file.readAll();
    }
}

WinSoundPlayer::~WinSoundPlayer()
{
    // The buffers go with the player: stop whatever still reads from them.
    PlaySoundW(nullptr, nullptr, 0);
}

const QByteArray &WinSoundPlayer::wave(int resourceNumber) const
{
    // FirstSound + 2 maps to slot 2; a number outside the three slots gets the empty NoWave, which
    // play() skips.
    const int index = resourceNumber - FirstSound;
    if (index < 0 || index >= int(m_waves.size()))
        return NoWave;
    return m_waves[index];
}

void WinSoundPlayer::play(Sound sound)
{
    const QByteArray &bytes = wave(int(sound));
    if (bytes.isEmpty())
        return;
    PlaySoundW(reinterpret_cast<LPCWSTR>(bytes.constData()), nullptr, SND_ASYNC | SND_MEMORY | SND_NODEFAULT);
}

} // namespace platform

std::unique_ptr<platform::SoundPlayer> platform::makeWinSoundPlayer()
{
    return std::make_unique<WinSoundPlayer>();
}
