#!/usr/bin/env python3
"""Writes the short sounds of the program (the clicks of the construction tools, and the
"term ok" and "term wrong" signals) as 16-bit mono WAVE files
into resources/sounds/. Each is synthesized here (decaying tones and noise), so the
program ships only sounds of its own. Run again after changing a recipe."""
import math
import os
import random
import struct
import wave

RATE = 22050
HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(HERE, "..", "resources", "sounds")


def tone(freq_from, freq_to, seconds, decay, noise=0.0, volume=0.6, seed=1):
    rnd = random.Random(seed)
    n = int(RATE * seconds)
    phase = 0.0
    samples = []
    for i in range(n):
        t = i / n
        freq = freq_from + (freq_to - freq_from) * t
        phase += 2 * math.pi * freq / RATE
        value = (1 - noise) * math.sin(phase) + noise * (rnd.random() * 2 - 1)
        samples.append(value * volume * math.exp(-decay * t))
    return samples


def join(*parts):
    out = []
    for p in parts:
        out.extend(p)
    return out


def silence(seconds):
    return [0.0] * int(RATE * seconds)


SOUNDS = {
    # camera shutter: a noise click
    "klick": tone(2500, 1800, 0.05, 9, noise=0.7),
    # a higher double tick for the tree designer
    "klick2": join(tone(3200, 3000, 0.02, 8, noise=0.4), silence(0.02), tone(3600, 3400, 0.02, 8, noise=0.4)),
    # a drop: falling sine
    "blop": tone(900, 300, 0.08, 5),
    # away: a falling sweep with a little noise
    "weg": tone(1200, 200, 0.18, 3, noise=0.2),
    # typewriter: three short strikes
    "schreib": join(tone(1800, 1500, 0.025, 10, noise=0.8, seed=2), silence(0.04),
                    tone(1700, 1400, 0.025, 10, noise=0.8, seed=3), silence(0.04),
                    tone(1900, 1600, 0.025, 10, noise=0.8, seed=4)),
    # a low knock when the drawing is grabbed
    "schlag": tone(220, 120, 0.09, 6, noise=0.3),
    # the term reads well: two rising tones
    "ok": join(tone(660, 660, 0.09, 2, volume=0.5), tone(990, 990, 0.14, 3, volume=0.5)),
    # the term does not read: a low falling buzz
    "no": tone(260, 180, 0.25, 2, noise=0.15, volume=0.5),
}


def write(name, samples):
    path = os.path.join(OUT, name + ".wav")
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, s)) * 32767)) for s in samples))


if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    for name, samples in SOUNDS.items():
        write(name, samples)
