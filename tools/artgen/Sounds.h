#pragma once
// The three game sounds, synthesised: a bright rising chime for a found
// difference, a low buzz for a wrong click and a short fanfare for a solved
// board. Each comes back as a complete RIFF WAVE file (PCM, 16-bit, mono).

#include <QByteArray>

#include <vector>

namespace sound {

constexpr int SampleRate = 22050;

QByteArray foundChime();    // 101
QByteArray mistakeBuzz();   // 102
QByteArray solvedFanfare(); // 103

// PCM 16-bit mono WAVE file of samples in -1 .. 1.
QByteArray waveFile(const std::vector<float> &samples, int rate = SampleRate);

} // namespace sound
