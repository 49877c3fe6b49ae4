#include "Sounds.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>

namespace sound {

namespace {

constexpr double Tau = 6.283185307179586;
constexpr double Nyquist = SampleRate / 2.0;

std::vector<float> silence(double seconds)
{
    return std::vector<float>(size_t(std::lround(seconds * SampleRate)), 0.0f);
}

// Raised-cosine ramp from 0 to 1 over `len` seconds: no clicks at note starts.
double ramp(double t, double len)
{
    if (t <= 0)
        return 0;
    if (t >= len)
        return 1;
    return 0.5 - 0.5 * std::cos(M_PI * t / len);
}

// A struck bell or glass: a few partials, each dying away on its own.
void bell(std::vector<float> &out, double start, double freq, double amp, double decay)
{
    struct Partial {
        double ratio, gain, decayScale;
    };
    const Partial partials[] = {
        {1.0, 1.0, 1.0}, {2.0, 0.32, 0.6}, {3.0, 0.1, 0.4}, {4.16, 0.06, 0.3}, {0.5, 0.18, 1.2}};
    const size_t s0 = size_t(start * SampleRate);
    for (size_t i = s0; i < out.size(); ++i) {
        const double t = double(i - s0) / SampleRate;
        const double attack = ramp(t, 0.004);
        double v = 0;
        for (const Partial &p : partials) {
            const double f = freq * p.ratio;
            if (f >= Nyquist * 0.9)
                continue;
            v += p.gain * std::exp(-t / (decay * p.decayScale)) * std::sin(Tau * f * t);
        }
        out[i] += float(amp * attack * v);
    }
}

// Harmonics of a sliding or wavering pitch fade in and out near the top of
// the band instead of switching on and off, which would click.
constexpr double BrassTop = 8000.0;
constexpr double BuzzTop = 4000.0;
double fadeNearTop(double f, double top) { return std::clamp((top - f) / (0.2 * top), 0.0, 1.0); }

// A brassy tone: a band-limited sawtooth whose brightness follows its envelope.
void brass(std::vector<float> &out, double start, double length, double freq, double amp,
           double release = 0.12, double vibrato = 0.0)
{
    const size_t s0 = size_t(start * SampleRate);
    const size_t s1 = std::min(out.size(), size_t((start + length + release) * SampleRate));
    double phase = 0;
    for (size_t i = s0; i < s1; ++i) {
        const double t = double(i - s0) / SampleRate;
        double env = ramp(t, 0.025) * (0.75 + 0.25 * std::exp(-t / 0.08));
        if (t > length)
            env *= 1.0 - ramp(t - length, release);
        const double f = freq * (1.0 + vibrato * std::sin(Tau * 5.2 * t) * ramp(t, 0.3));
        phase += Tau * f / SampleRate;
        const double bright = 0.2 + 0.65 * env;
        double v = 0;
        for (int k = 1; k * f < BrassTop && k <= 14; ++k)
            v += fadeNearTop(k * f, BrassTop) * std::pow(bright, k - 1) * std::sin(k * phase) / k;
        out[i] += float(amp * env * v);
    }
}

// A small room: four feedback combs, their echoes mixed under the dry sound.
void reverb(std::vector<float> &x, double mix)
{
    const double delays[] = {0.0297, 0.0371, 0.0411, 0.0437};
    std::vector<float> wet(x.size(), 0.0f);
    for (double d : delays) {
        const size_t n = size_t(d * SampleRate);
        std::vector<float> comb(x.size(), 0.0f);
        for (size_t i = 0; i < x.size(); ++i)
            comb[i] = x[i] + (i >= n ? 0.72f * comb[i - n] : 0.0f);
        // Echoes only (the comb delayed once), softened by a low-pass.
        float lp = 0;
        for (size_t i = n; i < x.size(); ++i) {
            lp += 0.35f * (comb[i - n] - lp);
            wet[i] += lp / 4.0f;
        }
    }
    for (size_t i = 0; i < x.size(); ++i)
        x[i] += float(mix) * wet[i];
}

// Fades both ends and scales the loudest sample to `peak`.
void finish(std::vector<float> &x, double peak, double fadeOut)
{
    const size_t fade = size_t(fadeOut * SampleRate);
    for (size_t i = 0; i < fade && i < x.size(); ++i)
        x[x.size() - 1 - i] *= float(ramp(double(i) / SampleRate, fadeOut));
    float top = 0;
    for (float v : x)
        top = std::max(top, std::abs(v));
    if (top > 0)
        for (float &v : x)
            v *= float(peak / top);
    x.front() = 0;
}

} // namespace

QByteArray foundChime()
{
    auto x = silence(1.7);
    // E major, climbing: E6 G#6 B6 E7.
    const double notes[] = {1318.5, 1661.2, 1975.5, 2637.0};
    for (int i = 0; i < 4; ++i)
        bell(x, 0.01 + i * 0.075, notes[i], i == 3 ? 0.9 : 0.7, i == 3 ? 0.42 : 0.26);
    reverb(x, 0.35);
    finish(x, 0.7, 0.25);
    return waveFile(x);
}

QByteArray mistakeBuzz()
{
    auto x = silence(1.5);
    // Two buzzy steps down: a short one, then a long slide.
    struct Step {
        double start, len, f0, f1;
    };
    const Step steps[] = {{0.0, 0.32, 196.0, 185.0}, {0.4, 1.0, 164.8, 98.0}};
    for (const Step &s : steps) {
        const size_t i0 = size_t(s.start * SampleRate);
        const size_t i1 = std::min(x.size(), size_t((s.start + s.len) * SampleRate));
        double pa = 0, pb = 0;
        float lp = 0;
        for (size_t i = i0; i < i1; ++i) {
            const double t = double(i - i0) / SampleRate;
            const double u = t / s.len;
            const double f = s.f0 * std::pow(s.f1 / s.f0, u);
            pa += Tau * f / SampleRate;
            pb += Tau * f * 1.012 / SampleRate; // a detuned twin for the buzz
            double v = 0;
            for (int k = 1; k * f < BuzzTop && k <= 25; k += 2)
                v += fadeNearTop(k * f, BuzzTop) * (std::sin(k * pa) + 0.8 * std::sin(k * pb)) / k;
            const double env = ramp(t, 0.012) * (1.0 - ramp(t - (s.len - 0.09), 0.09))
                               * (0.85 + 0.15 * std::exp(-t / 0.05));
            lp += 0.22f * (float(v * env) - lp); // soften the edges of the square
            x[i] += lp;
        }
    }
    reverb(x, 0.12);
    finish(x, 0.6, 0.05);
    return waveFile(x);
}

QByteArray solvedFanfare()
{
    auto x = silence(3.4);
    // Up the C major chord, then hold it with a sparkle on top.
    const double c5 = 523.25, e5 = 659.26, g5 = 783.99, c6 = 1046.5;
    const double run[] = {c5, e5, g5, c6};
    for (int i = 0; i < 4; ++i)
        brass(x, 0.02 + i * 0.13, 0.1, run[i], 0.5, 0.08);
    brass(x, 0.56, 0.12, g5, 0.45, 0.06);
    const double chord[] = {c5, e5, g5, c6, c5 / 2};
    for (double f : chord)
        brass(x, 0.76, 2.0, f, f < c5 ? 0.3 : 0.32, 0.5, 0.004);
    const double sparkle[] = {2093.0, 2637.0, 3136.0, 4186.0};
    for (int i = 0; i < 4; ++i)
        bell(x, 0.8 + i * 0.11, sparkle[i], 0.22, 0.35);
    reverb(x, 0.3);
    finish(x, 0.75, 0.2);
    return waveFile(x);
}

QByteArray waveFile(const std::vector<float> &samples, int rate)
{
    QByteArray out;
    auto u32 = [&](quint32 v) {
        char b[4];
        qToLittleEndian(v, b);
        out.append(b, 4);
    };
    auto u16 = [&](quint16 v) {
        char b[2];
        qToLittleEndian(v, b);
        out.append(b, 2);
    };
    const quint32 dataBytes = quint32(samples.size() * 2);
    out.append("RIFF", 4);
    u32(36 + dataBytes);
    out.append("WAVE", 4);
    out.append("fmt ", 4);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(quint32(rate));
    u32(quint32(rate * 2));
    u16(2);  // block
    u16(16); // bits
    out.append("data", 4);
    u32(dataBytes);
    for (float v : samples) {
        const int s = int(std::lround(std::clamp(v, -1.0f, 1.0f) * 32767.0f));
        u16(quint16(qint16(s)));
    }
    return out;
}

} // namespace sound
