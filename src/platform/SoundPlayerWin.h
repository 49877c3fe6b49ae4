#pragma once
// Windows sound player: the system's own PlaySound, from memory and asynchronous,
// so the Windows build needs no multimedia library.

#include "platform/Platform.h"

#include <array>

namespace platform {

class WinSoundPlayer : public SoundPlayer {
public:
    WinSoundPlayer();
    ~WinSoundPlayer() override;
    WinSoundPlayer(const WinSoundPlayer &) = delete;
    WinSoundPlayer &operator=(const WinSoundPlayer &) = delete;

    // Starting a sound stops the one playing (PlaySound plays one sound per
    // process). No output device means PlaySound fails quietly: no default beep.
    void play(Sound sound) override;

    // The WAV bytes handed to PlaySound, empty for a number that is not a sound.
    const QByteArray &wave(int resourceNumber) const;

private:
    // Loaded once and kept until the player goes: PlaySound reads the buffer
    // while the sound plays, after play() has returned.
    std::array<QByteArray, 3> m_waves;
};

} // namespace platform
