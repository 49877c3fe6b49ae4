#!/usr/bin/env python3
"""Says whether a recording of a sound server's output holds the expected sounds.

The tests record what the game played (the monitor of a PulseAudio null sink,
`parec --raw --format=s16le --rate=R --channels=C`) and pass the recording and
the sounds they expect, in order:

    sound_match.py --recording rec.raw --rate 22050 --channels 1 \
        --sounds assets/sounds 101@0 101@2.5 102@5.0 101?@7.5 103@7.51

Each expected sound is NAME (a WAV file NAME.wav in the sounds folder), then
optionally `?` (it may be missing or cut at once: the found sound that the
solved sound replaces 10 ms later) and `@SECONDS`, when it was asked for, from
any common origin. A sound must be:
  - the right one: where it starts, the recording matches NAME.wav sample for
    sample (normalised cross-correlation), and no other sound is heard there;
  - heard: from its start, for at least 90 % of its length (up to where it
    fades below -30 dB of its loudest: a fainter tail cannot be placed in a
    recording once the stream has stalled), or, when the next
    sound starts before it would have ended, for 90 % of the time up to that
    start; and alone: where two sounds play over each other the recording
    matches neither;
  - on time: it starts as long after it was asked for as the others do, give
    or take --tolerance seconds (a player that queues a new sound behind the
    one playing, instead of cutting it, starts it late).
Nothing else may be heard before, between or after the expected sounds. A
sound still playing when the recording stops is judged up to there.
Durations come from the recording itself, never from a clock, so a slow
machine does not change the verdict.

`sound_match.py --print-format --sounds DIR` prints the rate and channels to
record at (the WAVs'). Exit status: 0 all heard as expected, 1 not, 2 bad use.
Standard library only.
"""

import argparse
import array
import math
import os
import sys
import wave

FRAME_S = 0.01          # the recording is compared in frames of this length
LOUDNESS = 10 ** (3 / 20)  # a heard frame is within 3 dB of the sound's own
PITCH = 0.2             # and its zero crossings within 20 % (plus 2 in the frame)
HEARD_SHARE = 0.9       # share of a sound that must be heard
IDENTIFY = 0.6          # share of a sound's start that says it is that sound
QUIET_DB = -40.0        # a frame of a sound this far below its loudest is "quiet"
LOCATE_S = 0.3          # the part of a sound that says which sound it is
SEARCH_S = 0.06         # where a sound's start is looked for around the first sign of it
RESYNC_S = 1.0          # a stream that stalled for up to this long may go on


def read_wave(path):
    with wave.open(path, "rb") as w:
        if w.getsampwidth() != 2:
            raise SystemExit(f"{path}: only 16-bit sounds are compared")
        ch, rate = w.getnchannels(), w.getframerate()
        data = array.array("h", w.readframes(w.getnframes()))
    if sys.byteorder == "big":
        data.byteswap()
    return mono(data, ch), rate, ch


def mono(data, ch):
    if ch == 1:
        return data
    return array.array("h", (sum(data[i:i + ch]) // ch for i in range(0, len(data), ch)))


class Signal:
    """Samples with running sums, so that the loudness and the zero crossings
    of a frame anywhere cost the same; comparing these instead of the samples
    themselves does not care how the server resampled or delayed the sound."""

    def __init__(self, samples):
        self.samples = samples
        sq = [0] * (len(samples) + 1)
        zc = [0] * (len(samples) + 1)
        total = crossings = 0
        previous = False
        for i, v in enumerate(samples):
            total += v * v
            negative = v < 0
            if i and negative != previous:
                crossings += 1
            previous = negative
            sq[i + 1] = total
            zc[i + 1] = crossings
        self.sq, self.zc = sq, zc

    def __len__(self):
        return len(self.samples)

    def frame(self, at, n):
        """(rms, zero crossings) of samples[at:at + n], None past the end."""
        if at < 0 or at + n > len(self.samples):
            return None
        return math.sqrt((self.sq[at + n] - self.sq[at]) / n), self.zc[at + n] - self.zc[at + 1]


class Reference:
    def __init__(self, name, samples, rate):
        self.name = name
        self.rate = rate
        self.n = max(2, int(round(FRAME_S * rate)))
        self.signal = Signal(samples)
        self.frames = [self.signal.frame(i, self.n) for i in range(0, len(samples) - self.n + 1, self.n)]
        self.loudest = max(r for r, _ in self.frames)
        self.quiet_level = self.loudest * 10 ** (QUIET_DB / 20)
        self.length = len(samples) / rate
        # What a listener hears of it: up to where it fades below -30 dB. The
        # faint rest is too quiet to place after a stall and is not judged.
        self.audible_frames = 1 + max(i for i, (r, _) in enumerate(self.frames)
                                      if r >= self.loudest / 30)
        self.samples_len = len(samples)
        # Where the sound starts to be heard.
        first = next(i for i, (r, _) in enumerate(self.frames) if r > self.quiet_level)
        self.head_at = first * self.n

    def matches(self, rec, at, i, gain, silent):
        """Whether frame i of this sound is what the recording holds at `at`."""
        got = rec.frame(at, self.n)
        if got is None:
            return False
        rms, zc = got
        want_rms, want_zc = self.frames[i]
        if want_rms <= self.quiet_level:
            # A quiet piece: nothing else may sound there.
            return rms <= max(silent, gain * self.quiet_level * 4)
        want = gain * want_rms
        if not want / LOUDNESS <= rms <= want * LOUDNESS:
            return False
        # The zero crossings of a faint piece count the noise more than the sound.
        return want_rms < self.loudest / 10 or abs(zc - want_zc) <= PITCH * want_zc + 2

    def gain_at(self, rec, at):
        """How much louder the recording holds this sound than the file, from
        the loud frames of its start."""
        ratios = []
        for i in range(min(len(self.frames), int(LOCATE_S / FRAME_S))):
            got = rec.frame(at + i * self.n, self.n)
            if got and self.frames[i][0] > self.quiet_level:
                ratios.append(got[0] / self.frames[i][0])
        ratios.sort()
        return ratios[len(ratios) // 2] if ratios else 0.0

    def score(self, rec, at, silent):
        """Share of the start of this sound that the recording holds at `at`."""
        gain = self.gain_at(rec, at)
        if gain <= 0:
            return 0.0, gain
        count = min(len(self.frames), int(LOCATE_S / FRAME_S))
        hits = sum(self.matches(rec, at + i * self.n, i, gain, silent) for i in range(count))
        return hits / count, gain


class Heard:
    def __init__(self, ref, onset, score, gain, optional, asked):
        self.ref, self.onset, self.score, self.gain = ref, onset, score, gain
        self.optional, self.asked = optional, asked
        self.heard = 0          # samples heard as they should be
        self.end = onset        # where the sound stops in the recording
        self.full_end = onset   # where it would have ended, stalls included
        self.cut_at = None
        self.completed = False
        self.lag = 0
        self.share = 1.0


def next_sound(rec, pos, audible, n):
    """Where, from pos on, the recording next holds a loud frame of n samples
    (None: never)."""
    for at in range(max(0, pos), len(rec) - n + 1, n // 2):
        if rec.frame(at, n)[0] > audible:
            # Back to where it rose out of silence, if that is near.
            while at > pos and abs(rec.samples[at - 1]) > audible // 10:
                at -= 1
            return at
    return None


def find_start(rec, ref, lo, hi, silent):
    """Best start of ref in the recording between lo and hi, and its score."""
    best = (-1.0, 0.0, lo)
    for at in range(max(0, lo), max(0, hi) + 1):
        score, gain = ref.score(rec, at, silent)
        if score > best[0]:
            best = (score, gain, at)
    return best[2], best[0], best[1]


def nearest_first(back, ahead):
    """0, 1, -1, 2, -2, ... down to -back and up to ahead."""
    yield 0
    for d in range(1, ahead):
        yield d
        if d <= back:
            yield -d


def follow(rec, ref, h, silent):
    """Walks the sound in the recording frame by frame from its start."""
    lag = 0
    i = 0
    n = ref.n
    while i < len(ref.frames):
        at = h.onset + lag + i * n
        if ref.matches(rec, at, i, h.gain, silent):
            if i < ref.audible_frames:
                h.heard += n
            i += 1
            continue
        # A click or a stall of the stream: the sound goes on past a broken
        # frame or two, or a little later. What was not heard is not counted.
        # The nearest place wins; quiet frames say too little to place it.
        found = None
        for extra in nearest_first(n, int(RESYNC_S * ref.rate)):
            for skip in range(0, 4):
                first = i + skip
                frames = range(first, first + 5)
                if first + 5 > len(ref.frames):
                    break
                if max(ref.frames[j][0] for j in frames) < ref.loudest / 30:
                    continue
                base = at + skip * n + extra
                if all(ref.matches(rec, base + (j - first) * n, j, h.gain, silent) for j in frames):
                    found = (skip, extra)
                    break
            if found:
                break
        if found is None:
            break
        i += found[0]
        lag += found[1]
    # Heard to its end, or to a fading tail that places nothing any more.
    h.completed = all(r < ref.loudest / 30 for r, _ in ref.frames[i:])
    h.lag = lag
    h.end = h.onset + lag + i * n
    h.full_end = h.onset + lag + ref.samples_len


def judge(rec, rate, refs, expected, tolerance):
    """Returns (list of Heard, list of problems)."""
    problems = []
    heard = []
    peak = max((abs(v) for v in rec.samples), default=0)
    silent = max(8, peak // 1000)
    search = int(SEARCH_S * rate)
    # The start of a sound is loud; the last samples of one that ended are not.
    audible = max(silent, peak // 50)
    frame = max(2, int(round(FRAME_S * rate)))
    pos = 0
    missing = 0
    for k, (name, optional, asked) in enumerate(expected):
        ref = refs[name]
        first = next_sound(rec, pos, audible, frame)
        if first is None:
            if not optional:
                missing += 1
                problems.append(f"{name} (sound {k + 1}) was not heard: the recording is silent from {pos / rate:.3f} s")
            continue
        lo = max(heard[-1].onset + 1 if heard else 0, first - ref.head_at - search)
        onset, score, gain = find_start(rec, ref, lo, first - ref.head_at + search, silent)
        if score < IDENTIFY:
            if optional:
                continue
            others = []
            for other in refs.values():
                if other is not ref:
                    _, o_score, _ = find_start(rec, other, first - other.head_at - search,
                                               first - other.head_at + search, silent)
                    others.append(f"{other.name} {o_score:.2f}")
            problems.append(f"{name} (sound {k + 1}) was not heard at {first / rate:.3f} s: "
                            f"there the recording matches {name} {score:.2f}, " + ", ".join(others))
            missing += 1
            break
        h = Heard(ref, onset, score, gain, optional, asked)
        follow(rec, ref, h, silent)
        heard.append(h)
        # Past the whole sound when it was heard to its end (its last few
        # samples make no frame of their own), unless the next one cuts its
        # faint tail: that one is louder than any of the tail.
        pos = h.full_end if h.completed else h.end
        if h.completed:
            tail = max(audible, h.gain * ref.loudest / 30 * LOUDNESS)
            cut = next_sound(rec, h.end, tail, frame)
            if cut is not None and cut < h.full_end:
                pos = cut
    # A sound that a later one starts before it has ended was cut there.
    for a, b in zip(heard, heard[1:]):
        if b.onset < a.full_end - a.ref.n:
            a.cut_at = b.onset
    for h in heard:
        # A sound still playing when the recording stops is heard up to there.
        # Stalls of the stream (h.lag) delay a sound; they do not shorten it.
        # A cut in the faint tail takes nothing that is judged.
        end = h.onset + h.lag + h.ref.audible_frames * h.ref.n
        if h.cut_at is not None and h.cut_at < end:
            end = h.cut_at
        else:
            h.cut_at = None
        span = min(end, len(rec)) - h.onset - h.lag
        h.share = h.heard / span if span > 0 else 1.0
        if not h.optional and h.share < HEARD_SHARE:
            what = f"up to the next sound ({span / rate:.2f} s)" if h.cut_at is not None else \
                f"of its {h.ref.audible_frames * h.ref.n / rate:.2f} s above -30 dB"
            problems.append(f"{h.ref.name} at {h.onset / rate:.3f} s heard only "
                            f"{h.heard / rate:.2f} s {what}: {100 * h.share:.0f} %")
    # On time: each starts as long after it was asked for as the sounds do
    # in the middle (the first may wait for the device to open).
    timed = [h for h in heard if h.asked is not None]
    if timed and tolerance is not None:
        delays = sorted(h.onset / rate - h.asked for h in timed)
        usual = delays[len(delays) // 2]
        for h in timed:
            off = h.onset / rate - h.asked - usual
            if abs(off) > tolerance:
                problems.append(f"{h.ref.name} at {h.onset / rate:.3f} s started {off:+.3f} s off "
                                f"the time it was asked for")
    # Nothing after the last one.
    if heard and not missing:
        last = heard[-1]
        stray = next_sound(rec, last.full_end if last.completed else last.end, audible, frame)
        if stray is not None:
            problems.append(f"a sound that was not expected is heard at {stray / rate:.3f} s")
    return heard, problems


def parse_expected(items, refs):
    out = []
    for item in items:
        name, _, at = item.partition("@")
        optional = name.endswith("?")
        name = name.rstrip("?")
        if name not in refs:
            raise SystemExit(f"no sound named {name!r} (have {', '.join(sorted(refs))})")
        out.append((name, optional, float(at) if at else None))
    return out


def load_refs(folder):
    refs = {}
    for f in sorted(os.listdir(folder)):
        if f.lower().endswith(".wav"):
            samples, rate, ch = read_wave(os.path.join(folder, f))
            refs[f[:-4]] = (samples, rate, ch)
    if not refs:
        raise SystemExit(f"no WAV files in {folder}")
    return refs


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    p.add_argument("--sounds", required=True, help="folder of the WAV files that are expected")
    p.add_argument("--recording", help="raw signed 16-bit little-endian samples")
    p.add_argument("--rate", type=int)
    p.add_argument("--channels", type=int, default=1)
    p.add_argument("--tolerance", type=float, default=0.75,
                   help="seconds a sound may start off the time asked for")
    p.add_argument("--print-format", action="store_true")
    p.add_argument("expected", nargs="*", help="NAME[?][@SECONDS] in order")
    a = p.parse_args(argv)

    loaded = load_refs(a.sounds)
    rates = {(r, c) for _, r, c in loaded.values()}
    if a.print_format:
        if len(rates) != 1:
            raise SystemExit("the sounds differ in rate or channels")
        r, c = rates.pop()
        print(r, c)
        return 0
    if not a.recording or not a.rate or not a.expected:
        p.error("--recording, --rate and the expected sounds are needed")
    refs = {}
    for name, (samples, rate, _) in loaded.items():
        if rate != a.rate:
            raise SystemExit(f"{name}.wav is at {rate} Hz: record at that rate")
        refs[name] = Reference(name, samples, rate)
    raw = array.array("h")
    with open(a.recording, "rb") as f:
        data = f.read()
    raw.frombytes(data[:len(data) - len(data) % 2])
    if sys.byteorder == "big":
        raw.byteswap()
    rec = Signal(mono(raw, a.channels))
    expected = parse_expected(a.expected, refs)

    heard, problems = judge(rec, a.rate, refs, expected, a.tolerance)
    delays = sorted(h.onset / a.rate - h.asked for h in heard if h.asked is not None)
    usual = delays[len(delays) // 2] if delays else 0.0
    print(f"recording: {len(rec) / a.rate:.2f} s")
    for h in heard:
        cut = h.cut_at
        how = f"cut by the next sound at {cut / a.rate:.3f} s" if cut is not None else "to its end"
        print(f"  {h.ref.name} at {h.onset / a.rate:.3f} s (match {h.score:.2f}, gain {h.gain:.2f}): "
              f"heard {h.heard / a.rate:.2f} s of {h.ref.audible_frames * h.ref.n / a.rate:.2f} s "
              f"(above -30 dB; the file {h.ref.length:.2f} s), {100 * h.share:.0f} % "
              f"{how}{' (may be cut at once)' if h.optional else ''}"
              + (f", {h.onset / a.rate - h.asked - usual:+.3f} s off time" if h.asked is not None else ""))
    for problem in problems:
        print(f"PROBLEM: {problem}")
    print("all sounds heard as expected" if not problems else "NOT heard as expected")
    return 0 if not problems else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
