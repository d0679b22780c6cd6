#!/usr/bin/env python3
"""Writes the scanner's short two-tone chime, resources/sounds/noticeMusic.wav (16-bit mono PCM).

Run it after changing the tones: python3 resources/tools/scan_sound.py
"""
import math
import os
import struct
import wave

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "sounds", "noticeMusic.wav")
RATE = 22050
# Two short notes, a fifth apart, each fading out.
NOTES = ((1318.5, 0.09), (1975.5, 0.16))


def note(frequency, seconds):
    count = int(RATE * seconds)
    for i in range(count):
        fade = min(1.0, i / (RATE * 0.004)) * (1.0 - i / count) ** 2
        yield 0.45 * fade * math.sin(2 * math.pi * frequency * i / RATE)


def main():
    samples = [s for frequency, seconds in NOTES for s in note(frequency, seconds)]
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    with wave.open(OUT, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(b"".join(struct.pack("<h", int(s * 32767)) for s in samples))


if __name__ == "__main__":
    main()
