#!/usr/bin/env python3
"""Writes the process fuzzer's seeds: a few long host sessions, each many
parameter changes and bypass toggles between short blocks, which the fuzzer
would take hours to grow from short inputs.

The bytes are a script as ProcessFuzzer.cpp reads it through libFuzzer's
FuzzedDataProvider, which takes integers from the end of the input, most
significant byte first. Run from the repository's root:
    tests/fuzz/make_process_seeds.py tests/fuzz/corpus/process
"""
import random
import sys
from pathlib import Path

NUM_PARAMETERS = 87  # an index of NUM_PARAMETERS toggles the bypass
MAX_BLOCK_SIZE = 8192
MAX_PERIOD = 512
NUM_LAYOUTS = 5
NUM_SIGNALS = 8  # full-scale square, noise, dc, denormals, huge, NaN, infinities, silence
SAMPLES_PER_INPUT = 1 << 15


class Script:
    def __init__(self):
        self.taken = bytearray()  # in the order the provider takes them

    def integer(self, value, low, high):
        span = high - low
        num_bytes = (span.bit_length() + 7) // 8
        self.taken += (value - low).to_bytes(num_bytes, "big")

    def probability(self, value):
        self.integer(round(value * 0xFFFFFFFF), 0, 0xFFFFFFFF)

    def prepare(self, layout, rate, block_size):
        self.integer(layout, 0, NUM_LAYOUTS - 1)
        self.integer(1, 0, 255)  # a whole number of hertz
        self.integer(rate, 8000, 384000)
        self.integer(block_size, 0, MAX_BLOCK_SIZE)

    def operation(self, kind):
        self.integer(kind, 0, 7)

    def reprepare(self, layout, rate, block_size):
        self.operation(0)
        self.prepare(layout, rate, block_size)

    def automate(self, index, value):
        self.operation(1)
        self.integer(index, 0, NUM_PARAMETERS)
        if index < NUM_PARAMETERS:
            if isinstance(value, str):
                self.integer({"nan": 0, "inf": 1, "-inf": 2}[value], 0, 7)
            else:
                self.integer(3, 0, 7)
                self.probability(value)

    def blocks(self, num_samples, num_blocks, signal, amplitude, period):
        self.operation(4)
        self.integer(num_samples, 0, MAX_BLOCK_SIZE)
        self.integer(num_blocks, 1, 8)
        self.integer(signal, 0, NUM_SIGNALS - 1)
        self.probability(1.0 - amplitude)
        self.integer(period, 0, MAX_PERIOD - 1)

    def data(self):
        return bytes(reversed(self.taken))


def session(seed, layout, rate, block_size, signals, toggles_bypass, hostile_values, reprepares=False):
    rng = random.Random(seed)
    script = Script()
    script.prepare(layout, rate, block_size)
    samples = 0
    while True:
        if reprepares and rng.random() < 0.02:
            block_size = rng.choice([32, 512, 4096])
            script.reprepare(rng.randrange(NUM_LAYOUTS), rng.choice([44100, 48000, 88200, 192000]), block_size)
        for _ in range(rng.randint(1, 3)):
            if toggles_bypass and rng.random() < 0.05:
                script.automate(NUM_PARAMETERS, None)
            elif hostile_values and rng.random() < 0.05:
                script.automate(rng.randrange(NUM_PARAMETERS), rng.choice(["nan", "inf", "-inf"]))
            else:
                script.automate(rng.randrange(NUM_PARAMETERS), rng.random())
        num_samples = rng.choice([1, 16, 64, 100, 256, block_size])
        if samples + num_samples > SAMPLES_PER_INPUT:
            return script.data()
        samples += num_samples
        script.blocks(num_samples, 1, rng.choice(signals), rng.uniform(0.05, 1.0), rng.randrange(MAX_PERIOD))


def main():
    corpus = Path(sys.argv[1])
    corpus.mkdir(parents=True, exist_ok=True)
    noise, square, silence = 1, 0, 7
    sessions = {
        # Stereo at 48 kHz: every parameter moved while a voice-level noise plays.
        "long-automation": session(1, 2, 48000, 512, [noise], False, False),
        # Mono in, stereo out at 44.1 kHz: automation and the bypass, square and silence.
        "long-bypass": session(2, 1, 44100, 256, [square, noise, silence], True, False),
        # 5.1 at 96 kHz with hostile values among the automation, prepared again
        # now and then with another layout, rate and block size.
        "long-hostile": session(3, 3, 96000, 1024, list(range(NUM_SIGNALS)), True, True, True),
    }
    for name, data in sessions.items():
        (corpus / name).write_bytes(data)


if __name__ == "__main__":
    main()
