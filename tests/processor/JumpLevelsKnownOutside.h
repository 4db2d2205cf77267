#pragma once

// The jumps known to stray outside 3 dB of the runs held at either end, under
// what takes them there, each with its worst run in the whole table (sine or
// speech, rate, block, and where its worst window starts after the change). A
// row comes off the list once it stays within 3 dB at every rate, block and
// signal (scripts/jump-levels). The cause is read from the worst run: its
// time, and which stages the move switches.
#include <vector>

namespace jump_levels
{
struct KnownOutside
{
    const char* reason;
    std::vector<const char*> rows;
};

inline const std::vector<KnownOutside> kKnownOutside = {
    { "in the first 60 ms: the output's blend and the late stages take the change at once, the early stages on audio that comes out up to the latency later",
      {
          "NORMAL amount 0 to 25", // -5.3 dB at 65 Hz, 48 kHz block 64, 4 ms; 2 of 18 runs
          "NORMAL amount 0 to 26", // -5.2 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 3 of 18 runs
          "NORMAL amount 0 to 27", // -4.9 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 2 of 18 runs
          "NORMAL amount 0 to 29", // -3.7 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "NORMAL amount 0 to 30", // -3.4 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "NORMAL amount 0 to 40", // -3.6 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "NORMAL amount 0 to 41", // -3.6 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "NORMAL amount 0 to 100", // -7.0 dB on speech, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "NORMAL amount 1 to 25", // -4.7 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 2 of 18 runs
          "NORMAL amount 1 to 26", // -4.5 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 2 of 18 runs
          "NORMAL amount 1 to 27", // -4.1 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 2 of 18 runs
          "NORMAL amount 1 to 100", // -7.1 dB on speech, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "NORMAL amount 10 to 70", // -5.8 dB on speech, 44.1 kHz block 512, 60 ms; 10 of 18 runs
          "NORMAL amount 10 to 100", // -6.1 dB on speech, 44.1 kHz block 512, 40 ms; 10 of 18 runs
          "NORMAL amount 25 to 0", // -6.7 dB at 65 Hz, 44.1 kHz block 512, 15 ms; 4 of 18 runs
          "NORMAL amount 25 to 1", // -5.7 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "NORMAL amount 25 to 48", // -3.6 dB on speech, 44.1 kHz block 512, 60 ms; 4 of 18 runs
          "NORMAL amount 25 to 49", // -4.2 dB on speech, 44.1 kHz block 512, 60 ms; 6 of 18 runs
          "NORMAL amount 25 to 70", // -5.4 dB on speech, 44.1 kHz block 512, 40 ms; 10 of 18 runs
          "NORMAL amount 26 to 0", // -6.7 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "NORMAL amount 26 to 1", // -6.0 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "NORMAL amount 26 to 48", // -3.4 dB on speech, 44.1 kHz block 512, 60 ms; 2 of 18 runs
          "NORMAL amount 26 to 49", // -4.0 dB on speech, 44.1 kHz block 512, 45 ms; 5 of 18 runs
          "NORMAL amount 27 to 0", // -7.6 dB at 5500 Hz, 48 kHz block 64, 10 ms; 7 of 18 runs
          "NORMAL amount 27 to 1", // -7.7 dB at 5500 Hz, 48 kHz block 64, 10 ms; 7 of 18 runs
          "NORMAL amount 27 to 10", // -8.0 dB at 5500 Hz, 48 kHz block 64, 20 ms; 4 of 18 runs
          "NORMAL amount 27 to 48", // -3.3 dB on speech, 44.1 kHz block 512, 40 ms; 1 of 18 runs
          "NORMAL amount 29 to 0", // -10.5 dB at 5500 Hz, 48 kHz block 64, 15 ms; 8 of 18 runs
          "NORMAL amount 29 to 1", // -10.6 dB at 5500 Hz, 48 kHz block 64, 15 ms; 8 of 18 runs
          "NORMAL amount 29 to 10", // -10.1 dB at 5500 Hz, 48 kHz block 64, 22 ms; 4 of 18 runs
          "NORMAL amount 29 to 25", // -3.9 dB at 5500 Hz, 48 kHz block 64, 22 ms; 2 of 18 runs
          "NORMAL amount 30 to 0", // -10.9 dB at 5500 Hz, 48 kHz block 64, 15 ms; 8 of 18 runs
          "NORMAL amount 30 to 1", // -11.0 dB at 5500 Hz, 48 kHz block 64, 15 ms; 8 of 18 runs
          "NORMAL amount 30 to 10", // -11.2 dB at 5500 Hz, 48 kHz block 64, 22 ms; 4 of 18 runs
          "NORMAL amount 30 to 25", // -4.7 dB at 5500 Hz, 48 kHz block 64, 22 ms; 3 of 18 runs
          "NORMAL amount 30 to 26", // -3.4 dB at 5500 Hz, 48 kHz block 64, 22 ms; 1 of 18 runs
          "NORMAL amount 40 to 0", // -11.0 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 7 of 18 runs
          "NORMAL amount 40 to 1", // -10.9 dB at 5500 Hz, 48 kHz block 64, 15 ms; 7 of 18 runs
          "NORMAL amount 40 to 10", // -11.7 dB at 5500 Hz, 48 kHz block 64, 22 ms; 6 of 18 runs
          "NORMAL amount 40 to 25", // -6.9 dB at 5500 Hz, 48 kHz block 64, 25 ms; 8 of 18 runs
          "NORMAL amount 40 to 26", // -5.3 dB at 5500 Hz, 48 kHz block 64, 25 ms; 6 of 18 runs
          "NORMAL amount 40 to 27", // -5.3 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "NORMAL amount 41 to 0", // -10.7 dB at 5500 Hz, 48 kHz block 64, 12 ms; 7 of 18 runs
          "NORMAL amount 41 to 1", // -10.8 dB at 5500 Hz, 48 kHz block 64, 15 ms; 7 of 18 runs
          "NORMAL amount 41 to 10", // -11.6 dB at 5500 Hz, 48 kHz block 64, 22 ms; 5 of 18 runs
          "NORMAL amount 41 to 25", // -7.1 dB at 5500 Hz, 48 kHz block 64, 25 ms; 7 of 18 runs
          "NORMAL amount 41 to 26", // -5.5 dB at 5500 Hz, 48 kHz block 64, 25 ms; 6 of 18 runs
          "NORMAL amount 41 to 27", // -5.6 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "NORMAL amount 41 to 48", // -3.1 dB at 130 Hz, 48 kHz block 64, 42 ms; 2 of 18 runs
          "NORMAL amount 41 to 49", // -3.5 dB at 130 Hz, 48 kHz block 64, 42 ms; 2 of 18 runs
          "NORMAL amount 41 to 70", // -10.5 dB at 130 Hz, 48 kHz block 64, 27 ms; 4 of 18 runs
          "NORMAL amount 41 to 100", // -11.0 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 6 of 18 runs
          "NORMAL amount 48 to 0", // -10.4 dB at 5500 Hz, 48 kHz block 64, 12 ms; 7 of 18 runs
          "NORMAL amount 48 to 1", // -10.4 dB at 5500 Hz, 48 kHz block 64, 12 ms; 7 of 18 runs
          "NORMAL amount 48 to 10", // -11.4 dB at 5500 Hz, 48 kHz block 64, 20 ms; 7 of 18 runs
          "NORMAL amount 48 to 25", // -8.2 dB at 5500 Hz, 48 kHz block 64, 25 ms; 7 of 18 runs
          "NORMAL amount 48 to 26", // -6.9 dB at 65 Hz, 48 kHz block 64, 34 ms; 6 of 18 runs
          "NORMAL amount 48 to 27", // -7.8 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "NORMAL amount 48 to 29", // -4.9 dB at 5500 Hz, 44.1 kHz block 512, 40 ms; 8 of 18 runs
          "NORMAL amount 48 to 30", // -4.4 dB at 5500 Hz, 44.1 kHz block 512, 40 ms; 7 of 18 runs
          "NORMAL amount 48 to 70", // -11.9 dB at 130 Hz, 48 kHz block 64, 19 ms; 4 of 18 runs
          "NORMAL amount 48 to 100", // -10.9 dB at 130 Hz, 48 kHz block 64, 12 ms; 6 of 18 runs
          "NORMAL amount 49 to 0", // -19.0 dB at 100 Hz, 44.1 kHz block 512, 15 ms; 13 of 18 runs
          "NORMAL amount 49 to 1", // -18.8 dB at 100 Hz, 44.1 kHz block 512, 15 ms; 13 of 18 runs
          "NORMAL amount 49 to 10", // -22.0 dB at 100 Hz, 48 kHz block 64, 22 ms; 15 of 18 runs
          "NORMAL amount 49 to 25", // -11.6 dB at 40 Hz, 48 kHz block 64, 25 ms; 13 of 18 runs
          "NORMAL amount 49 to 26", // -9.8 dB at 40 Hz, 48 kHz block 64, 25 ms; 12 of 18 runs
          "NORMAL amount 49 to 27", // -8.3 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 11 of 18 runs
          "NORMAL amount 49 to 29", // -5.1 dB at 5500 Hz, 48 kHz block 64, 40 ms; 8 of 18 runs
          "NORMAL amount 49 to 30", // -4.6 dB at 5500 Hz, 44.1 kHz block 512, 40 ms; 8 of 18 runs
          "NORMAL amount 49 to 70", // -11.1 dB at 130 Hz, 44.1 kHz block 512, 19 ms; 2 of 18 runs
          "NORMAL amount 49 to 100", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 6 of 18 runs
          "NORMAL amount 70 to 0", // -20.1 dB at 200 Hz, 48 kHz block 64, 15 ms; 7 of 18 runs
          "NORMAL amount 70 to 1", // -21.1 dB at 200 Hz, 48 kHz block 64, 18 ms; 7 of 18 runs
          "NORMAL amount 70 to 25", // -8.0 dB at 5500 Hz, 48 kHz block 64, 25 ms; 12 of 18 runs
          "NORMAL amount 70 to 26", // -6.6 dB at 5500 Hz, 48 kHz block 64, 25 ms; 10 of 18 runs
          "NORMAL amount 70 to 27", // -10.8 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "NORMAL amount 70 to 29", // -6.1 dB at 11000 Hz, 44.1 kHz block 512, 35 ms; 12 of 18 runs
          "NORMAL amount 70 to 30", // -5.5 dB at 11000 Hz, 48 kHz block 64, 35 ms; 12 of 18 runs
          "NORMAL amount 70 to 40", // -4.6 dB at 40 Hz, 48 kHz block 64, 19 ms; 4 of 18 runs
          "NORMAL amount 70 to 41", // -8.0 dB at 130 Hz, 44.1 kHz block 512, 8 ms; 8 of 18 runs
          "NORMAL amount 70 to 48", // -11.2 dB at 130 Hz, 44.1 kHz block 512, 15 ms; 4 of 18 runs
          "NORMAL amount 70 to 49", // -12.6 dB at 130 Hz, 44.1 kHz block 512, 15 ms; 3 of 18 runs
          "NORMAL amount 70 to 100", // +3.7 dB at 40 Hz, 44.1 kHz block 512, 25 ms; 2 of 18 runs
          "NORMAL amount 100 to 0", // -20.3 dB at 200 Hz, 48 kHz block 64, 15 ms; 9 of 18 runs
          "NORMAL amount 100 to 1", // -21.5 dB at 200 Hz, 48 kHz block 64, 18 ms; 9 of 18 runs
          "NORMAL amount 100 to 25", // -8.9 dB at 5500 Hz, 48 kHz block 64, 25 ms; 12 of 18 runs
          "NORMAL amount 100 to 26", // -8.0 dB at 65 Hz, 44.1 kHz block 512, 38 ms; 12 of 18 runs
          "NORMAL amount 100 to 27", // -14.1 dB at 11000 Hz, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "NORMAL amount 100 to 29", // -10.4 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 12 of 18 runs
          "NORMAL amount 100 to 30", // -9.8 dB at 11000 Hz, 48 kHz block 64, 38 ms; 12 of 18 runs
          "NORMAL amount 100 to 40", // -6.5 dB at 11000 Hz, 48 kHz block 64, 38 ms; 8 of 18 runs
          "NORMAL amount 100 to 41", // -9.9 dB at 130 Hz, 48 kHz block 64, 12 ms; 13 of 18 runs
          "NORMAL amount 100 to 48", // -13.4 dB at 130 Hz, 48 kHz block 64, 19 ms; 13 of 18 runs
          "NORMAL amount 100 to 49", // -12.8 dB at 130 Hz, 48 kHz block 64, 19 ms; 10 of 18 runs
          "NORMAL amount 100 to 70", // -4.8 dB at 40 Hz, 44.1 kHz block 512, 44 ms; 4 of 18 runs
          "WARM amount 0 to 25", // -5.3 dB at 65 Hz, 48 kHz block 64, 4 ms; 3 of 18 runs
          "WARM amount 0 to 26", // -5.2 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 3 of 18 runs
          "WARM amount 0 to 29", // -3.4 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "WARM amount 0 to 30", // -3.2 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "WARM amount 0 to 40", // -3.3 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "WARM amount 0 to 41", // -3.3 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "WARM amount 0 to 48", // +4.3 dB at 130 Hz, 48 kHz block 64, 12 ms; 5 of 18 runs
          "WARM amount 0 to 88", // -5.3 dB on speech, 44.1 kHz block 512, 55 ms; 10 of 18 runs
          "WARM amount 0 to 100", // -6.0 dB on speech, 44.1 kHz block 512, 60 ms; 13 of 18 runs
          "WARM amount 1 to 25", // -4.7 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 2 of 18 runs
          "WARM amount 1 to 26", // -4.5 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 2 of 18 runs
          "WARM amount 1 to 48", // +4.0 dB at 130 Hz, 48 kHz block 64, 12 ms; 4 of 18 runs
          "WARM amount 1 to 88", // -5.3 dB on speech, 44.1 kHz block 512, 55 ms; 11 of 18 runs
          "WARM amount 1 to 100", // -6.0 dB on speech, 44.1 kHz block 512, 60 ms; 14 of 18 runs
          "WARM amount 10 to 100", // +6.3 dB at 40 Hz, 48 kHz block 64, 19 ms; 12 of 18 runs
          "WARM amount 25 to 0", // -7.3 dB at 65 Hz, 44.1 kHz block 512, 15 ms; 4 of 18 runs
          "WARM amount 25 to 1", // -6.3 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 3 of 18 runs
          "WARM amount 25 to 48", // -3.5 dB on speech, 44.1 kHz block 512, 50 ms; 2 of 18 runs
          "WARM amount 25 to 49", // -4.2 dB on speech, 44.1 kHz block 512, 50 ms; 4 of 18 runs
          "WARM amount 26 to 0", // -7.4 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "WARM amount 26 to 1", // -6.6 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 3 of 18 runs
          "WARM amount 26 to 48", // -3.4 dB on speech, 44.1 kHz block 512, 50 ms; 2 of 18 runs
          "WARM amount 26 to 49", // -4.1 dB on speech, 44.1 kHz block 512, 50 ms; 4 of 18 runs
          "WARM amount 29 to 0", // -7.5 dB at 65 Hz, 44.1 kHz block 512, 31 ms; 4 of 18 runs
          "WARM amount 29 to 1", // -6.8 dB at 65 Hz, 44.1 kHz block 512, 31 ms; 4 of 18 runs
          "WARM amount 30 to 0", // -7.8 dB at 65 Hz, 44.1 kHz block 512, 31 ms; 4 of 18 runs
          "WARM amount 30 to 1", // -7.2 dB at 65 Hz, 44.1 kHz block 512, 31 ms; 4 of 18 runs
          "WARM amount 40 to 0", // -12.8 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "WARM amount 40 to 1", // -12.4 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "WARM amount 40 to 10", // -5.8 dB at 65 Hz, 48 kHz block 64, 34 ms; 2 of 18 runs
          "WARM amount 40 to 25", // -3.9 dB at 65 Hz, 48 kHz block 64, 34 ms; 6 of 18 runs
          "WARM amount 40 to 26", // -3.4 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "WARM amount 41 to 0", // -12.0 dB at 65 Hz, 48 kHz block 64, 19 ms; 4 of 18 runs
          "WARM amount 41 to 1", // -11.5 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 4 of 18 runs
          "WARM amount 41 to 10", // -5.6 dB at 65 Hz, 48 kHz block 64, 34 ms; 2 of 18 runs
          "WARM amount 41 to 25", // -4.8 dB at 65 Hz, 48 kHz block 64, 34 ms; 9 of 18 runs
          "WARM amount 41 to 26", // -4.2 dB at 65 Hz, 48 kHz block 64, 34 ms; 10 of 18 runs
          "WARM amount 41 to 48", // -3.1 dB at 130 Hz, 48 kHz block 64, 42 ms; 2 of 18 runs
          "WARM amount 41 to 49", // -3.5 dB at 130 Hz, 48 kHz block 64, 42 ms; 2 of 18 runs
          "WARM amount 41 to 70", // -10.9 dB at 130 Hz, 48 kHz block 64, 27 ms; 4 of 18 runs
          "WARM amount 41 to 88", // -11.3 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 6 of 18 runs
          "WARM amount 41 to 89", // -11.3 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 6 of 18 runs
          "WARM amount 41 to 100", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 10 of 18 runs
          "WARM amount 48 to 0", // -12.3 dB at 65 Hz, 44.1 kHz block 512, 15 ms; 4 of 18 runs
          "WARM amount 48 to 1", // -11.4 dB at 65 Hz, 44.1 kHz block 512, 15 ms; 4 of 18 runs
          "WARM amount 48 to 10", // -7.1 dB at 65 Hz, 44.1 kHz block 512, 23 ms; 6 of 18 runs
          "WARM amount 48 to 25", // -8.6 dB at 65 Hz, 48 kHz block 64, 34 ms; 10 of 18 runs
          "WARM amount 48 to 26", // -7.6 dB at 65 Hz, 48 kHz block 64, 34 ms; 8 of 18 runs
          "WARM amount 48 to 29", // -4.5 dB at 11000 Hz, 48 kHz block 64, 40 ms; 10 of 18 runs
          "WARM amount 48 to 30", // -4.6 dB at 1000 Hz, 44.1 kHz block 512, 40 ms; 8 of 18 runs
          "WARM amount 48 to 70", // -12.0 dB at 130 Hz, 48 kHz block 64, 19 ms; 4 of 18 runs
          "WARM amount 48 to 88", // -11.0 dB at 130 Hz, 48 kHz block 64, 12 ms; 6 of 18 runs
          "WARM amount 48 to 89", // -11.0 dB at 130 Hz, 48 kHz block 64, 12 ms; 6 of 18 runs
          "WARM amount 48 to 100", // -9.8 dB at 130 Hz, 48 kHz block 64, 12 ms; 10 of 18 runs
          "WARM amount 49 to 0", // -17.8 dB at 100 Hz, 48 kHz block 64, 15 ms; 10 of 18 runs
          "WARM amount 49 to 1", // -18.0 dB at 100 Hz, 48 kHz block 64, 15 ms; 10 of 18 runs
          "WARM amount 49 to 10", // -23.7 dB at 100 Hz, 44.1 kHz block 512, 22 ms; 13 of 18 runs
          "WARM amount 49 to 25", // -11.6 dB at 40 Hz, 48 kHz block 64, 25 ms; 14 of 18 runs
          "WARM amount 49 to 26", // -9.8 dB at 40 Hz, 48 kHz block 64, 25 ms; 16 of 18 runs
          "WARM amount 49 to 29", // -4.8 dB at 11000 Hz, 44.1 kHz block 512, 40 ms; 10 of 18 runs
          "WARM amount 49 to 30", // -4.8 dB at 1000 Hz, 44.1 kHz block 512, 40 ms; 10 of 18 runs
          "WARM amount 49 to 70", // -11.2 dB at 130 Hz, 44.1 kHz block 512, 19 ms; 2 of 18 runs
          "WARM amount 49 to 88", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 6 of 18 runs
          "WARM amount 49 to 89", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 6 of 18 runs
          "WARM amount 49 to 100", // -9.8 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 8 of 18 runs
          "WARM amount 70 to 0", // -19.2 dB at 200 Hz, 48 kHz block 64, 15 ms; 4 of 18 runs
          "WARM amount 70 to 1", // -19.6 dB at 200 Hz, 48 kHz block 64, 18 ms; 4 of 18 runs
          "WARM amount 70 to 25", // -6.7 dB at 200 Hz, 44.1 kHz block 512, 42 ms; 14 of 18 runs
          "WARM amount 70 to 26", // -6.6 dB at 40 Hz, 44.1 kHz block 512, 0 ms; 14 of 18 runs
          "WARM amount 70 to 29", // -5.6 dB at 11000 Hz, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "WARM amount 70 to 30", // -5.6 dB at 1000 Hz, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "WARM amount 70 to 40", // -5.1 dB at 40 Hz, 48 kHz block 64, 19 ms; 4 of 18 runs
          "WARM amount 70 to 41", // -8.1 dB at 130 Hz, 44.1 kHz block 512, 8 ms; 4 of 18 runs
          "WARM amount 70 to 48", // -11.3 dB at 130 Hz, 44.1 kHz block 512, 15 ms; 2 of 18 runs
          "WARM amount 70 to 49", // -12.5 dB at 130 Hz, 44.1 kHz block 512, 15 ms; 4 of 18 runs
          "WARM amount 70 to 100", // +4.4 dB at 40 Hz, 44.1 kHz block 512, 31 ms; 4 of 18 runs
          "WARM amount 88 to 0", // -18.0 dB at 200 Hz, 48 kHz block 64, 18 ms; 4 of 18 runs
          "WARM amount 88 to 1", // -18.6 dB at 200 Hz, 48 kHz block 64, 18 ms; 4 of 18 runs
          "WARM amount 88 to 25", // -6.9 dB at 200 Hz, 44.1 kHz block 512, 42 ms; 16 of 18 runs
          "WARM amount 88 to 26", // -7.2 dB at 65 Hz, 44.1 kHz block 512, 38 ms; 14 of 18 runs
          "WARM amount 88 to 29", // -6.5 dB at 65 Hz, 48 kHz block 64, 34 ms; 12 of 18 runs
          "WARM amount 88 to 30", // -6.4 dB at 11000 Hz, 48 kHz block 64, 40 ms; 11 of 18 runs
          "WARM amount 88 to 40", // -4.2 dB at 65 Hz, 48 kHz block 64, 34 ms; 8 of 18 runs
          "WARM amount 88 to 41", // -9.7 dB at 130 Hz, 48 kHz block 64, 12 ms; 10 of 18 runs
          "WARM amount 88 to 48", // -13.2 dB at 130 Hz, 48 kHz block 64, 19 ms; 7 of 18 runs
          "WARM amount 88 to 49", // -12.7 dB at 130 Hz, 48 kHz block 64, 19 ms; 8 of 18 runs
          "WARM amount 89 to 0", // -20.6 dB at 200 Hz, 48 kHz block 64, 18 ms; 8 of 18 runs
          "WARM amount 89 to 1", // -21.6 dB at 200 Hz, 48 kHz block 64, 18 ms; 9 of 18 runs
          "WARM amount 89 to 25", // -11.3 dB at 11000 Hz, 44.1 kHz block 512, 27 ms; 16 of 18 runs
          "WARM amount 89 to 26", // -9.8 dB at 11000 Hz, 44.1 kHz block 512, 27 ms; 14 of 18 runs
          "WARM amount 89 to 29", // -6.6 dB at 65 Hz, 48 kHz block 64, 34 ms; 12 of 18 runs
          "WARM amount 89 to 30", // -6.4 dB at 11000 Hz, 48 kHz block 64, 40 ms; 11 of 18 runs
          "WARM amount 89 to 40", // -4.2 dB at 65 Hz, 48 kHz block 64, 34 ms; 8 of 18 runs
          "WARM amount 89 to 41", // -9.6 dB at 130 Hz, 48 kHz block 64, 12 ms; 10 of 18 runs
          "WARM amount 89 to 48", // -13.1 dB at 130 Hz, 44.1 kHz block 512, 15 ms; 7 of 18 runs
          "WARM amount 89 to 49", // -12.5 dB at 130 Hz, 48 kHz block 64, 19 ms; 8 of 18 runs
          "WARM amount 100 to 0", // -20.7 dB at 200 Hz, 48 kHz block 64, 18 ms; 9 of 18 runs
          "WARM amount 100 to 1", // -22.3 dB at 200 Hz, 48 kHz block 64, 18 ms; 9 of 18 runs
          "WARM amount 100 to 25", // -10.0 dB at 5500 Hz, 48 kHz block 64, 25 ms; 16 of 18 runs
          "WARM amount 100 to 26", // -8.8 dB at 65 Hz, 44.1 kHz block 512, 38 ms; 16 of 18 runs
          "WARM amount 100 to 29", // -8.8 dB at 65 Hz, 48 kHz block 64, 34 ms; 14 of 18 runs
          "WARM amount 100 to 30", // -8.6 dB at 65 Hz, 48 kHz block 64, 34 ms; 14 of 18 runs
          "WARM amount 100 to 40", // -6.2 dB at 65 Hz, 48 kHz block 64, 34 ms; 8 of 18 runs
          "WARM amount 100 to 41", // -9.3 dB at 130 Hz, 44.1 kHz block 512, 8 ms; 12 of 18 runs
          "WARM amount 100 to 48", // -13.1 dB at 130 Hz, 48 kHz block 64, 19 ms; 10 of 18 runs
          "WARM amount 100 to 49", // -12.6 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 8 of 18 runs
          "WARM amount 100 to 70", // -5.7 dB at 100 Hz, 48 kHz block 64, 42 ms; 8 of 18 runs
          "character NORMAL to MAX at 50", // -8.6 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 2 of 18 runs
          "character WARM to MAX at 50", // -8.3 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 4 of 18 runs
          "character MAX to NORMAL at 50", // -13.2 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 6 of 18 runs
          "character MAX to WARM at 50", // -12.7 dB at 130 Hz, 44.1 kHz block 512, 23 ms; 6 of 18 runs
          "character NORMAL to MAX at 75", // +3.4 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 2 of 18 runs
          "character MAX to NORMAL at 75", // -5.4 dB at 130 Hz, 44.1 kHz block 512, 34 ms; 8 of 18 runs
          "character MAX to WARM at 75", // -3.7 dB at 40 Hz, 48 kHz block 64, 38 ms; 4 of 18 runs
          "character WARM to NORMAL at 100", // -3.6 dB at 65 Hz, 44.1 kHz block 512, 27 ms; 2 of 18 runs
          "character MAX to NORMAL at 100", // -5.0 dB on speech, 48 kHz block 64, 40 ms; 9 of 18 runs
          "character MAX to WARM at 100", // -4.3 dB at 11000 Hz, 48 kHz block 64, 15 ms; 4 of 18 runs
          "page SIMPLE to ADVANCED in NORMAL at 0", // -3.8 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "page ADVANCED to SIMPLE in NORMAL at 0", // -10.7 dB at 100 Hz, 44.1 kHz block 512, 20 ms; 7 of 18 runs
          "page SIMPLE to ADVANCED in WARM at 0", // -3.8 dB at 65 Hz, 44.1 kHz block 512, 4 ms; 1 of 18 runs
          "page ADVANCED to SIMPLE in WARM at 0", // -10.7 dB at 100 Hz, 44.1 kHz block 512, 20 ms; 7 of 18 runs
          "page SIMPLE to ADVANCED in MAX at 0", // -9.6 dB on speech, 48 kHz block 64, 5 ms; 8 of 18 runs
          "page ADVANCED to SIMPLE in MAX at 0", // -11.3 dB at 130 Hz, 44.1 kHz block 512, 19 ms; 7 of 18 runs
          "page ADVANCED to SIMPLE in NORMAL at 25", // -5.1 dB at 5500 Hz, 48 kHz block 64, 38 ms; 12 of 18 runs
          "page ADVANCED to SIMPLE in WARM at 25", // -5.1 dB at 5500 Hz, 48 kHz block 64, 38 ms; 12 of 18 runs
          "page ADVANCED to SIMPLE in NORMAL at 50", // -3.4 dB on speech, 44.1 kHz block 512, 40 ms; 4 of 18 runs
          "page ADVANCED to SIMPLE in WARM at 50", // -3.3 dB on speech, 44.1 kHz block 512, 40 ms; 2 of 18 runs
          "page ADVANCED to SIMPLE in MAX at 50", // +4.6 dB at 40 Hz, 48 kHz block 64, 31 ms; 8 of 18 runs
          "page SIMPLE to ADVANCED in NORMAL at 75", // -7.6 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 4 of 18 runs
          "page ADVANCED to SIMPLE in NORMAL at 75", // +7.9 dB at 40 Hz, 44.1 kHz block 512, 44 ms; 8 of 18 runs
          "page SIMPLE to ADVANCED in WARM at 75", // -8.9 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 5 of 18 runs
          "page ADVANCED to SIMPLE in WARM at 75", // +9.8 dB at 40 Hz, 44.1 kHz block 512, 44 ms; 6 of 18 runs
          "page SIMPLE to ADVANCED in MAX at 75", // -14.2 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "page ADVANCED to SIMPLE in MAX at 75", // +11.2 dB at 40 Hz, 44.1 kHz block 512, 31 ms; 4 of 18 runs
          "page SIMPLE to ADVANCED in NORMAL at 100", // -12.3 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 7 of 18 runs
          "page ADVANCED to SIMPLE in NORMAL at 100", // +10.6 dB at 40 Hz, 44.1 kHz block 512, 31 ms; 5 of 18 runs
          "page SIMPLE to ADVANCED in WARM at 100", // -13.8 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 8 of 18 runs
          "page ADVANCED to SIMPLE in WARM at 100", // +13.0 dB at 40 Hz, 44.1 kHz block 512, 31 ms; 8 of 18 runs
          "page SIMPLE to ADVANCED in MAX at 100", // -16.0 dB at 40 Hz, 44.1 kHz block 512, 37 ms; 12 of 18 runs
          "page ADVANCED to SIMPLE in MAX at 100", // +6.8 dB at 40 Hz, 48 kHz block 64, 25 ms; 4 of 18 runs
          "TONE BRIGHT to DARK", // -4.6 dB at 11000 Hz, 48 kHz block 64, 42 ms; 4 of 18 runs
          "NR mode AGGRESSIVE to SMART", // -3.3 dB at 11000 Hz, 48 kHz block 64, 5 ms; 4 of 18 runs
          "PROX OFF to MED", // +5.4 dB at 40 Hz, 48 kHz block 64, 38 ms; 2 of 18 runs
          "PROX OFF to INTENSE", // +8.9 dB at 40 Hz, 48 kHz block 64, 38 ms; 4 of 18 runs
          "PROX MED to OFF", // -4.3 dB at 65 Hz, 44.1 kHz block 512, 38 ms; 4 of 18 runs
          "PROX MED to INTENSE", // +3.9 dB at 40 Hz, 44.1 kHz block 512, 25 ms; 2 of 18 runs
          "PROX INTENSE to OFF", // -8.7 dB at 65 Hz, 44.1 kHz block 512, 38 ms; 6 of 18 runs
          "PROX INTENSE to MED", // -4.8 dB at 40 Hz, 48 kHz block 64, 38 ms; 4 of 18 runs
          "MAX amount 0 to 25", // -26.0 dB on speech, 48 kHz block 64, 30 ms; 8 of 18 runs
          "MAX amount 0 to 26", // -18.5 dB on speech, 44.1 kHz block 512, 15 ms; 8 of 18 runs
          "MAX amount 0 to 29", // -9.5 dB on speech, 48 kHz block 64, 5 ms; 9 of 18 runs
          "MAX amount 0 to 30", // -9.0 dB on speech, 48 kHz block 64, 5 ms; 10 of 18 runs
          "MAX amount 0 to 40", // -9.1 dB on speech, 44.1 kHz block 512, 5 ms; 10 of 18 runs
          "MAX amount 0 to 70", // -14.4 dB on speech, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "MAX amount 0 to 100", // -8.7 dB on speech, 44.1 kHz block 512, 40 ms; 16 of 18 runs
          "MAX amount 1 to 25", // -13.4 dB at 200 Hz, 48 kHz block 64, 15 ms; 2 of 18 runs
          "MAX amount 1 to 26", // -13.9 dB at 200 Hz, 48 kHz block 64, 10 ms; 3 of 18 runs
          "MAX amount 1 to 29", // -11.5 dB at 200 Hz, 48 kHz block 64, 5 ms; 7 of 18 runs
          "MAX amount 1 to 30", // -10.8 dB at 200 Hz, 48 kHz block 64, 5 ms; 7 of 18 runs
          "MAX amount 1 to 40", // -10.6 dB at 200 Hz, 48 kHz block 64, 5 ms; 14 of 18 runs
          "MAX amount 1 to 41", // -15.1 dB on speech, 44.1 kHz block 512, 50 ms; 14 of 18 runs
          "MAX amount 1 to 70", // -9.0 dB at 200 Hz, 48 kHz block 64, 2 ms; 10 of 18 runs
          "MAX amount 1 to 100", // -6.6 dB at 200 Hz, 44.1 kHz block 512, 40 ms; 10 of 18 runs
          "MAX amount 10 to 25", // -6.7 dB at 200 Hz, 48 kHz block 64, 2 ms; 2 of 18 runs
          "MAX amount 10 to 26", // -5.2 dB at 200 Hz, 48 kHz block 64, 0 ms; 2 of 18 runs
          "MAX amount 10 to 29", // -3.9 dB at 11000 Hz, 44.1 kHz block 512, 7 ms; 2 of 18 runs
          "MAX amount 10 to 30", // -3.8 dB at 11000 Hz, 44.1 kHz block 512, 7 ms; 2 of 18 runs
          "MAX amount 10 to 41", // -14.3 dB on speech, 48 kHz block 64, 45 ms; 10 of 18 runs
          "MAX amount 25 to 0", // -13.0 dB at 200 Hz, 48 kHz block 64, 8 ms; 2 of 18 runs
          "MAX amount 25 to 1", // -13.8 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 2 of 18 runs
          "MAX amount 25 to 10", // -9.3 dB at 200 Hz, 48 kHz block 64, 22 ms; 2 of 18 runs
          "MAX amount 26 to 0", // -15.6 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 3 of 18 runs
          "MAX amount 26 to 1", // -16.2 dB at 200 Hz, 48 kHz block 64, 12 ms; 3 of 18 runs
          "MAX amount 26 to 10", // -8.8 dB at 200 Hz, 48 kHz block 64, 30 ms; 3 of 18 runs
          "MAX amount 26 to 41", // -10.2 dB at 130 Hz, 48 kHz block 64, 54 ms; 6 of 18 runs
          "MAX amount 29 to 0", // -18.9 dB at 200 Hz, 44.1 kHz block 512, 20 ms; 7 of 18 runs
          "MAX amount 29 to 1", // -17.9 dB at 200 Hz, 48 kHz block 64, 22 ms; 8 of 18 runs
          "MAX amount 29 to 10", // -8.3 dB at 200 Hz, 48 kHz block 64, 40 ms; 6 of 18 runs
          "MAX amount 29 to 41", // -12.1 dB at 130 Hz, 44.1 kHz block 512, 50 ms; 5 of 18 runs
          "MAX amount 30 to 0", // -18.7 dB at 200 Hz, 44.1 kHz block 512, 20 ms; 8 of 18 runs
          "MAX amount 30 to 1", // -17.5 dB at 200 Hz, 44.1 kHz block 512, 25 ms; 8 of 18 runs
          "MAX amount 30 to 10", // -8.5 dB at 200 Hz, 48 kHz block 64, 40 ms; 6 of 18 runs
          "MAX amount 30 to 41", // -12.2 dB at 130 Hz, 44.1 kHz block 512, 50 ms; 4 of 18 runs
          "MAX amount 40 to 0", // -16.8 dB at 200 Hz, 48 kHz block 64, 15 ms; 7 of 18 runs
          "MAX amount 40 to 1", // -16.4 dB at 200 Hz, 44.1 kHz block 512, 20 ms; 8 of 18 runs
          "MAX amount 40 to 10", // -6.5 dB at 200 Hz, 48 kHz block 64, 28 ms; 8 of 18 runs
          "MAX amount 40 to 25", // -4.8 dB at 200 Hz, 48 kHz block 64, 40 ms; 8 of 18 runs
          "MAX amount 40 to 26", // -4.5 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 6 of 18 runs
          "MAX amount 40 to 29", // -3.1 dB at 5500 Hz, 48 kHz block 64, 38 ms; 2 of 18 runs
          "MAX amount 40 to 41", // -11.2 dB at 130 Hz, 44.1 kHz block 512, 42 ms; 6 of 18 runs
          "MAX amount 41 to 0", // -15.0 dB at 200 Hz, 44.1 kHz block 512, 17 ms; 10 of 18 runs
          "MAX amount 41 to 1", // -16.8 dB at 200 Hz, 48 kHz block 64, 20 ms; 11 of 18 runs
          "MAX amount 41 to 10", // -14.2 dB at 200 Hz, 44.1 kHz block 512, 27 ms; 10 of 18 runs
          "MAX amount 41 to 25", // -4.6 dB at 40 Hz, 44.1 kHz block 512, 12 ms; 6 of 18 runs
          "MAX amount 41 to 26", // -4.9 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 6 of 18 runs
          "MAX amount 41 to 29", // -3.3 dB at 5500 Hz, 48 kHz block 64, 38 ms; 4 of 18 runs
          "MAX amount 70 to 0", // -14.7 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 5 of 18 runs
          "MAX amount 70 to 1", // -14.3 dB at 200 Hz, 44.1 kHz block 512, 15 ms; 5 of 18 runs
          "MAX amount 70 to 10", // -6.5 dB at 11000 Hz, 44.1 kHz block 512, 10 ms; 6 of 18 runs
          "MAX amount 70 to 25", // -10.9 dB at 200 Hz, 48 kHz block 64, 40 ms; 10 of 18 runs
          "MAX amount 70 to 26", // -9.0 dB at 200 Hz, 48 kHz block 64, 38 ms; 12 of 18 runs
          "MAX amount 70 to 29", // -7.2 dB at 11000 Hz, 44.1 kHz block 512, 35 ms; 12 of 18 runs
          "MAX amount 70 to 30", // -6.5 dB at 11000 Hz, 48 kHz block 64, 35 ms; 12 of 18 runs
          "MAX amount 70 to 40", // -4.3 dB at 11000 Hz, 48 kHz block 64, 35 ms; 6 of 18 runs
          "MAX amount 70 to 41", // -14.3 dB at 130 Hz, 44.1 kHz block 512, 42 ms; 14 of 18 runs
          "MAX amount 100 to 0", // -13.5 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 5 of 18 runs
          "MAX amount 100 to 1", // -12.9 dB at 200 Hz, 48 kHz block 64, 12 ms; 5 of 18 runs
          "MAX amount 100 to 10", // -6.3 dB at 200 Hz, 48 kHz block 64, 18 ms; 6 of 18 runs
          "MAX amount 100 to 25", // -16.3 dB at 200 Hz, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "MAX amount 100 to 26", // -13.8 dB at 200 Hz, 44.1 kHz block 512, 40 ms; 12 of 18 runs
          "MAX amount 100 to 29", // -12.7 dB at 11000 Hz, 44.1 kHz block 512, 37 ms; 18 of 18 runs
          "MAX amount 100 to 30", // -12.0 dB at 11000 Hz, 48 kHz block 64, 38 ms; 18 of 18 runs
          "MAX amount 100 to 40", // -10.0 dB at 11000 Hz, 48 kHz block 64, 38 ms; 14 of 18 runs
          "MAX amount 100 to 41", // -19.0 dB at 130 Hz, 44.1 kHz block 512, 42 ms; 18 of 18 runs
          "MAX amount 100 to 70", // -5.5 dB at 11000 Hz, 48 kHz block 64, 38 ms; 10 of 18 runs
      } },
    { "the dry/wet blend is partial while a band-split stage is on its way with its all-pass in the processed path",
      {
          "NORMAL amount 0 to 48", // -4.4 dB on speech, 48 kHz block 64, 70 ms; 9 of 18 runs
          "NORMAL amount 0 to 49", // -5.0 dB on speech, 48 kHz block 64, 70 ms; 13 of 18 runs
          "NORMAL amount 0 to 70", // -6.2 dB on speech, 48 kHz block 64, 65 ms; 12 of 18 runs
          "NORMAL amount 1 to 48", // -4.4 dB on speech, 48 kHz block 64, 70 ms; 8 of 18 runs
          "NORMAL amount 1 to 49", // -5.0 dB on speech, 48 kHz block 64, 70 ms; 10 of 18 runs
          "NORMAL amount 1 to 70", // -6.1 dB on speech, 48 kHz block 64, 65 ms; 10 of 18 runs
          "NORMAL amount 10 to 48", // -4.1 dB on speech, 48 kHz block 64, 65 ms; 4 of 18 runs
          "NORMAL amount 10 to 49", // -4.7 dB on speech, 48 kHz block 64, 65 ms; 6 of 18 runs
          "NORMAL amount 25 to 100", // -7.3 dB at 65 Hz, 48 kHz block 64, 242 ms; 12 of 18 runs
          "NORMAL amount 26 to 70", // -5.1 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 10 of 18 runs
          "NORMAL amount 26 to 100", // -7.7 dB at 65 Hz, 48 kHz block 64, 242 ms; 8 of 18 runs
          "NORMAL amount 27 to 49", // -3.4 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 5 of 18 runs
          "NORMAL amount 27 to 70", // -5.1 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "NORMAL amount 27 to 100", // -7.7 dB at 65 Hz, 48 kHz block 64, 242 ms; 6 of 18 runs
          "NORMAL amount 29 to 49", // -3.4 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 2 of 18 runs
          "NORMAL amount 29 to 70", // -5.1 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "NORMAL amount 29 to 100", // -7.7 dB at 65 Hz, 48 kHz block 64, 242 ms; 6 of 18 runs
          "NORMAL amount 70 to 10", // -22.3 dB at 100 Hz, 44.1 kHz block 512, 107 ms; 13 of 18 runs
          "NORMAL amount 100 to 10", // -23.2 dB at 100 Hz, 44.1 kHz block 512, 107 ms; 16 of 18 runs
          "WARM amount 0 to 49", // -4.2 dB on speech, 44.1 kHz block 512, 75 ms; 7 of 18 runs
          "WARM amount 0 to 70", // -5.6 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 10 of 18 runs
          "WARM amount 0 to 89", // -5.8 dB on speech, 48 kHz block 64, 65 ms; 10 of 18 runs
          "WARM amount 1 to 49", // -4.2 dB on speech, 44.1 kHz block 512, 75 ms; 6 of 18 runs
          "WARM amount 1 to 70", // -5.6 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 8 of 18 runs
          "WARM amount 1 to 89", // -5.8 dB on speech, 48 kHz block 64, 65 ms; 11 of 18 runs
          "WARM amount 10 to 48", // -3.5 dB on speech, 44.1 kHz block 512, 75 ms; 2 of 18 runs
          "WARM amount 10 to 49", // -4.2 dB on speech, 44.1 kHz block 512, 70 ms; 4 of 18 runs
          "WARM amount 10 to 70", // -5.6 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 8 of 18 runs
          "WARM amount 10 to 88", // +5.6 dB at 40 Hz, 44.1 kHz block 512, 200 ms; 9 of 18 runs
          "WARM amount 10 to 89", // +5.7 dB at 40 Hz, 44.1 kHz block 512, 200 ms; 9 of 18 runs
          "WARM amount 25 to 70", // -5.6 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 8 of 18 runs
          "WARM amount 25 to 88", // -6.9 dB at 65 Hz, 48 kHz block 64, 245 ms; 10 of 18 runs
          "WARM amount 25 to 89", // -6.9 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 10 of 18 runs
          "WARM amount 25 to 100", // -8.4 dB at 65 Hz, 48 kHz block 64, 245 ms; 12 of 18 runs
          "WARM amount 26 to 70", // -5.5 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 8 of 18 runs
          "WARM amount 26 to 88", // -7.6 dB at 65 Hz, 48 kHz block 64, 245 ms; 8 of 18 runs
          "WARM amount 26 to 89", // -7.7 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 8 of 18 runs
          "WARM amount 26 to 100", // -9.2 dB at 65 Hz, 48 kHz block 64, 245 ms; 12 of 18 runs
          "WARM amount 29 to 49", // -3.3 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 2 of 18 runs
          "WARM amount 29 to 70", // -5.5 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "WARM amount 29 to 88", // -7.6 dB at 65 Hz, 48 kHz block 64, 245 ms; 6 of 18 runs
          "WARM amount 29 to 89", // -7.7 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 6 of 18 runs
          "WARM amount 29 to 100", // -9.2 dB at 65 Hz, 48 kHz block 64, 245 ms; 8 of 18 runs
          "WARM amount 70 to 10", // -22.5 dB at 100 Hz, 44.1 kHz block 512, 105 ms; 16 of 18 runs
          "WARM amount 88 to 10", // -23.4 dB at 100 Hz, 44.1 kHz block 512, 105 ms; 16 of 18 runs
          "WARM amount 89 to 10", // -23.4 dB at 100 Hz, 44.1 kHz block 512, 105 ms; 16 of 18 runs
          "WARM amount 100 to 10", // -23.4 dB at 100 Hz, 44.1 kHz block 512, 107 ms; 16 of 18 runs
          "MAX amount 0 to 41", // -18.4 dB at 130 Hz, 44.1 kHz block 512, 92 ms; 12 of 18 runs
          "MAX amount 10 to 70", // -4.7 dB at 65 Hz, 48 kHz block 64, 73 ms; 7 of 18 runs
          "MAX amount 10 to 100", // -5.1 dB at 40 Hz, 44.1 kHz block 512, 81 ms; 4 of 18 runs
          "MAX amount 25 to 41", // -10.4 dB at 130 Hz, 48 kHz block 64, 65 ms; 7 of 18 runs
          "MAX amount 25 to 70", // -3.7 dB at 65 Hz, 44.1 kHz block 512, 77 ms; 2 of 18 runs
          "MAX amount 25 to 100", // -3.7 dB at 40 Hz, 44.1 kHz block 512, 81 ms; 4 of 18 runs
          "MAX amount 26 to 70", // -3.3 dB at 65 Hz, 44.1 kHz block 512, 77 ms; 2 of 18 runs
          "MAX amount 26 to 100", // -3.4 dB at 65 Hz, 44.1 kHz block 512, 77 ms; 4 of 18 runs
          "MAX amount 29 to 100", // -3.0 dB at 65 Hz, 44.1 kHz block 512, 77 ms; 1 of 18 runs
      } },
    { "past 60 ms, a stage switching in or out: it wakes from cleared detectors, or keeps the route it chose from rest",
      {
          "NORMAL amount 30 to 49", // -3.4 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 2 of 18 runs
          "NORMAL amount 30 to 70", // -5.1 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "NORMAL amount 30 to 100", // -7.7 dB at 65 Hz, 48 kHz block 64, 242 ms; 6 of 18 runs
          "NORMAL amount 40 to 49", // -3.3 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 2 of 18 runs
          "NORMAL amount 40 to 70", // -5.0 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "NORMAL amount 40 to 100", // -7.7 dB at 65 Hz, 48 kHz block 64, 242 ms; 6 of 18 runs
          "WARM amount 30 to 49", // -3.3 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 2 of 18 runs
          "WARM amount 30 to 70", // -5.5 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "WARM amount 30 to 88", // -7.7 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 6 of 18 runs
          "WARM amount 30 to 89", // -7.7 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 6 of 18 runs
          "WARM amount 30 to 100", // -9.2 dB at 65 Hz, 48 kHz block 64, 245 ms; 8 of 18 runs
          "WARM amount 40 to 49", // -3.2 dB at 100 Hz, 44.1 kHz block 512, 210 ms; 2 of 18 runs
          "WARM amount 40 to 70", // -5.5 dB at 130 Hz, 44.1 kHz block 512, 211 ms; 6 of 18 runs
          "WARM amount 40 to 88", // -7.6 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 6 of 18 runs
          "WARM amount 40 to 89", // -7.7 dB at 65 Hz, 44.1 kHz block 512, 249 ms; 6 of 18 runs
          "WARM amount 40 to 100", // -9.2 dB at 65 Hz, 48 kHz block 64, 245 ms; 8 of 18 runs
          "WARM amount 88 to 100", // -3.7 dB at 11000 Hz, 44.1 kHz block 512, 92 ms; 2 of 18 runs
          "MAX amount 0 to 10", // -12.5 dB on speech, 48 kHz block 64, 115 ms; 6 of 18 runs
          "MAX amount 10 to 40", // -4.0 dB at 40 Hz, 44.1 kHz block 512, 81 ms; 4 of 18 runs
      } },
    { "past 60 ms: the compressors and the automatic gain control answer the new settings through their own attack and release",
      {
          "character NORMAL to MAX at 25", // -8.0 dB at 130 Hz, 44.1 kHz block 512, 157 ms; 10 of 18 runs
          "character WARM to MAX at 25", // -8.0 dB at 130 Hz, 44.1 kHz block 512, 157 ms; 10 of 18 runs
          "character MAX to NORMAL at 25", // +5.3 dB at 65 Hz, 44.1 kHz block 512, 92 ms; 4 of 18 runs
          "character MAX to WARM at 25", // +5.0 dB at 65 Hz, 44.1 kHz block 512, 100 ms; 4 of 18 runs
          "character WARM to NORMAL at 75", // -3.3 dB at 11000 Hz, 44.1 kHz block 512, 92 ms; 2 of 18 runs
          "character WARM to MAX at 75", // -4.8 dB at 11000 Hz, 44.1 kHz block 512, 92 ms; 4 of 18 runs
          "page SIMPLE to ADVANCED in NORMAL at 25", // -3.2 dB at 65 Hz, 48 kHz block 64, 242 ms; 2 of 18 runs
          "page SIMPLE to ADVANCED in WARM at 25", // -3.2 dB at 65 Hz, 48 kHz block 64, 242 ms; 2 of 18 runs
          "page ADVANCED to SIMPLE in MAX at 25", // -7.9 dB at 130 Hz, 44.1 kHz block 512, 115 ms; 10 of 18 runs
          "page SIMPLE to ADVANCED in NORMAL at 50", // -4.8 dB at 65 Hz, 48 kHz block 64, 69 ms; 4 of 18 runs
          "page SIMPLE to ADVANCED in WARM at 50", // -5.3 dB at 65 Hz, 48 kHz block 64, 65 ms; 6 of 18 runs
          "page SIMPLE to ADVANCED in MAX at 50", // -9.8 dB at 40 Hz, 48 kHz block 64, 62 ms; 4 of 18 runs
          "EXP OFF to AUTO", // -13.2 dB at 40 Hz, 48 kHz block 64, 419 ms; 2 of 18 runs
      } },
};
} // namespace jump_levels
