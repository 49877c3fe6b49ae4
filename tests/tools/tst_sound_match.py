#!/usr/bin/env python3
"""The recording judge that the sound tests rely on, given recordings made up
from the game's own sounds: what a good player leaves passes, each way a
player can fail a listener fails."""

import os
import random
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import sound_match  # noqa: E402

SOUNDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets", "sounds")


def load():
    loaded = sound_match.load_refs(SOUNDS)
    rate = {r for _, r, _ in loaded.values()}.pop()
    samples = {name: s for name, (s, _, _) in loaded.items()}
    refs = {name: sound_match.Reference(name, s, rate) for name, s in samples.items()}
    return samples, refs, rate


SAMPLES, REFS, RATE = load()


def recording(length_s, plays):
    """A recording with a faint hiss, holding each (name, start_s, stop_s or
    None, mixed) play: a play ends at stop_s (cut or stalled) or at its end;
    a mixed play sounds over what is there, another replaces it."""
    rng = random.Random(7)
    out = [rng.randint(-3, 3) for _ in range(int(length_s * RATE))]
    for name, start, stop, mixed in plays:
        src = SAMPLES[name]
        at = int(start * RATE)
        n = len(src) if stop is None else int((stop - start) * RATE)
        for i in range(min(n, len(src), len(out) - at)):
            out[at + i] = max(-32768, min(32767, (out[at + i] if mixed else 0) + src[i]))
    return sound_match.Signal(out)


def judge(rec, expected):
    exp = sound_match.parse_expected(expected, REFS)
    return sound_match.judge(rec, RATE, REFS, exp, 0.75)[1]


class Verdicts(unittest.TestCase):
    # name, recording length, plays, expected, passes
    CASES = [
        ("two finds heard in full", 5.0,
         [("101", 0.2, None, False), ("101", 2.7, None, False)],
         ["101@0", "101@2.5"], True),
        ("the next sound cuts the loud part", 4.0,
         [("101", 0.2, 0.9, False), ("102", 0.9, None, False)],
         ["101@0", "102@0.7"], True),
        ("the next sound cuts the faint tail", 4.0,
         [("101", 0.2, 1.75, False), ("102", 1.75, None, False)],
         ["101@0", "102@1.55"], True),
        ("a sound stops early", 5.0,
         [("101", 0.2, 0.8, False), ("102", 2.7, None, False)],
         ["101@0", "102@2.5"], False),
        ("a sound is never heard", 4.0,
         [("101", 0.2, None, False)],
         ["101@0", "102@2.0"], False),
        ("the wrong sound is heard", 3.0,
         [("102", 0.2, None, False)],
         ["101@0"], False),
        ("the next sound plays over the first", 4.0,
         [("101", 0.2, None, True), ("102", 0.9, None, True)],
         ["101@0", "102@0.7"], False),
        ("the next sound waits for the first to end", 4.0,
         [("101", 0.2, None, False), ("102", 1.9, None, False)],
         ["101@0", "102@0.7"], False),
        ("a sound that nobody asked for", 5.0,
         [("101", 0.2, None, False), ("103", 2.5, None, False)],
         ["101@0"], False),
        ("an optional sound cut at once", 5.0,
         [("101", 0.2, 0.21, False), ("103", 0.21, None, False)],
         ["101?@0", "103@0.01"], True),
    ]

    def test_verdicts(self):
        for what, length, plays, expected, passes in self.CASES:
            with self.subTest(what):
                problems = judge(recording(length, plays), expected)
                self.assertEqual(not problems, passes, problems)


if __name__ == "__main__":
    unittest.main()
