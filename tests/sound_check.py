#!/usr/bin/env python3
"""Measures the baked sounds: sound_check.py FOLDER. Exits with 1 and names those at fault."""

import itertools
import math
import operator
import subprocess
import sys
from array import array
from pathlib import Path

RATE = 32000
MS = RATE // 1000
FULL = 32768

PEAK_DB = -6  # any two sounds together still fit
BAND_DB = (-28, -16)  # the loudest 50 ms, less the deep bass
LATEST_START_MS = 15
EDGE = FULL // 500  # the largest step from or to silence
ALIKE = 0.98  # correlation at which two sounds count as one


def decode(path, *effects):
    command = ["sox", "-D", "-V1", str(path.absolute()), "-t", "s16", "-r", str(RATE), "-c", "1", "-", *effects]
    return array("h", subprocess.run(command, check=True, capture_output=True).stdout)


def decibels(size):
    return 20 * math.log10(max(size, 1e-3) / FULL)


def dot(a, b):
    return sum(map(operator.mul, a, b))


def rms(samples):
    return math.sqrt(dot(samples, samples) / len(samples))


def correlation(a, b):
    return abs(dot(a, b)) / max(1, math.sqrt(dot(a, a) * dot(b, b)))


class Sound:
    def __init__(self, path):
        self.name = path.stem
        self.samples = decode(path)
        self.peak = max(map(abs, self.samples), default=0)
        heard = decode(path, "highpass", "120")
        energy = [dot(step, step) for step in (heard[i : i + 10 * MS] for i in range(0, len(heard), 10 * MS))]
        loudest = max((sum(energy[i : i + 5]) for i in range(len(energy))), default=0)
        self.loudness = decibels(math.sqrt(loudest / (50 * MS)))
        # From its first strong sample, so that a copy is found even if it is quieter or starts later.
        self.body = self.samples[self.reaches(1 / 2) :]

    def reaches(self, fraction):
        return next((i for i, s in enumerate(self.samples) if abs(s) >= self.peak * fraction), 0)

    def faults(self):
        samples = self.samples
        if not self.peak:
            yield "is silent"
            return
        if decibels(self.peak) > PEAK_DB:
            yield f"peaks at {decibels(self.peak):.1f} dB, and would clip in the mix"
        if any(abs(size) == self.peak and len(list(run)) >= 5 for size, run in itertools.groupby(samples)):
            yield "is clipped flat"
        start = self.reaches(1 / 100) / MS
        if start > LATEST_START_MS:
            yield f"starts {start:.0f} ms late"
        if not BAND_DB[0] <= self.loudness <= BAND_DB[1]:
            yield f"has a loudness of {self.loudness:.1f} dB, outside {BAND_DB[0]} to {BAND_DB[1]}"
        if abs(samples[0]) > EDGE:
            yield "begins with a click"
        if self.name.endswith("Loop"):
            yield from self.join_faults()
        elif max(map(abs, samples[-MS:])) > EDGE:
            yield "ends with a click"

    def join_faults(self):
        around = self.samples[-100 * MS :] + self.samples[: 100 * MS]
        join = len(around) // 2
        bends = [abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:])]
        # Against the end alone: the start has the first beat's attack, which would hide a click.
        if max(bends[join - 2 : join]) > 2 * max(bends[join - 10 * MS : join - 2], default=0) + 4:
            yield "clicks where it joins"
        quietest = min(rms(around[i : i + 5 * MS]) for i in range(0, len(around), 5 * MS))
        if decibels(quietest) < decibels(rms(self.samples)) - 26:
            yield "has a gap where it joins"

    def same_as(self, other):
        return all(correlation(self.body[:n], other.body[:n]) > ALIKE for n in (30 * MS, 1000 * MS))


def main():
    if len(sys.argv) != 2:
        sys.exit("usage: sound_check.py FOLDER")
    paths = sorted(Path(sys.argv[1]).glob("*.flac"))
    if not paths:
        sys.exit(f"{sys.argv[1]}: no sounds")

    sounds, faults = [], []
    for path in paths:
        try:
            sounds.append(Sound(path))
        except subprocess.CalledProcessError as error:
            faults.append(f"{path.stem}: cannot be read: {error.stderr.decode(errors='replace').strip()}")
    faults += [f"{sound.name}: {fault}" for sound in sounds for fault in sound.faults()]
    faults += [
        f"{a.name}: is the same recording as {b.name}" for a, b in itertools.combinations(sounds, 2) if a.same_as(b)
    ]
    if faults:
        sys.exit("\n".join(faults))

    levels = [sound.loudness for sound in sounds]
    peak = decibels(max(sound.peak for sound in sounds))
    print(f"{len(sounds)} sounds: peak {peak:.1f} dB, loudness {min(levels):.1f} to {max(levels):.1f} dB")


if __name__ == "__main__":
    main()
