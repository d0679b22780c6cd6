#!/usr/bin/env python3
"""Writes the shake game's sounds (16-bit mono PCM): resources/sounds/shake.wav, the rattle while the
phone shakes, and resources/sounds/shake2.wav, the chime of a result.

The game asks for "shake" as MP3, but this machine has no MP3 encoder and Qt's sound effects play WAV
only, so the rattle ships as WAV under the same name.

Run it after changing the sounds: python3 resources/tools/shake_sounds.py
"""
import math
import os
import random
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
SOUNDS = os.path.join(os.path.dirname(HERE), "sounds")
RATE = 22050


def rattle():
    """Four short bursts of filtered noise, like seeds in a shaken box."""
    rng = random.Random(7)
    out = []
    for burst in range(4):
        count = int(RATE * 0.07)
        last = 0.0
        for i in range(count):
            last = 0.6 * last + 0.4 * rng.uniform(-1, 1)
            out.append(0.8 * last * (1.0 - i / count) ** 1.5)
        out.extend([0.0] * int(RATE * 0.05))
    return out


def chime():
    """Three rising notes, each fading out."""
    out = []
    for frequency, seconds in ((1046.5, 0.08), (1318.5, 0.08), (1568.0, 0.22)):
        count = int(RATE * seconds)
        for i in range(count):
            fade = min(1.0, i / (RATE * 0.004)) * (1.0 - i / count) ** 2
            out.append(0.45 * fade * math.sin(2 * math.pi * frequency * i / RATE))
    return out


def write(name, samples):
    with wave.open(os.path.join(SOUNDS, name), "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


def main():
    os.makedirs(SOUNDS, exist_ok=True)
    write("shake.wav", rattle())
    write("shake2.wav", chime())


if __name__ == "__main__":
    main()
