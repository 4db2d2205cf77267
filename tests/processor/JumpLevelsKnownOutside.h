#pragma once

// The jumps known to stray outside 3 dB of the runs held at either end, under
// what takes them there, each with its worst run in the whole table (sine or
// speech, rate, block, and where its worst window starts after the change). A
// row comes off the list once it stays within 3 dB at every rate, block and
// signal (scripts/jump-levels). The cause is read from the worst run: its
// time, and which stages the move switches. The reasons and figures are those
// of the run that put a row on the list; a row may since stray less, or for
// another reason, and the list is cut down from a whole-table run.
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
          "NORMAL amount 0 to 25", // -5.7 dB at 65 Hz, 48 kHz block 512, 4 ms; 9 of 71 runs
          "NORMAL amount 0 to 26", // -9.9 dB at 3600 Hz, 8 kHz block 64, 48 ms; 13 of 71 runs
          "NORMAL amount 1 to 25", // -5.1 dB at 65 Hz, 48 kHz block 512, 4 ms; 9 of 71 runs
          "NORMAL amount 1 to 26", // -9.9 dB at 3600 Hz, 8 kHz block 64, 48 ms; 9 of 71 runs
          "NORMAL amount 10 to 26", // -9.5 dB at 3600 Hz, 8 kHz block 64, 35 ms; 1 of 71 runs
          "NORMAL amount 25 to 0", // -6.8 dB at 65 Hz, 44.1 kHz block 1, 15 ms; 13 of 71 runs
          "NORMAL amount 25 to 1", // -5.9 dB at 65 Hz, 44.1 kHz block 1, 23 ms; 14 of 71 runs
          "NORMAL amount 26 to 0", // -7.0 dB at 65 Hz, 44.1 kHz block 1, 23 ms; 17 of 71 runs
          "NORMAL amount 26 to 1", // -6.2 dB at 65 Hz, 44.1 kHz block 1, 23 ms; 16 of 71 runs
          "NORMAL amount 26 to 10", // -6.7 dB at 3600 Hz, 8 kHz block 64, 5 ms; 1 of 71 runs
          "NORMAL amount 40 to 27", // -5.4 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 26 of 71 runs
          "NORMAL amount 41 to 48", // -3.1 dB at 130 Hz, 96 kHz block 64, 42 ms; 8 of 71 runs
          "NORMAL amount 41 to 49", // -3.5 dB at 130 Hz, 48 kHz block 64, 42 ms; 8 of 71 runs
          "NORMAL amount 41 to 70", // -10.5 dB at 130 Hz, 48 kHz block 1, 27 ms; 18 of 71 runs
          "NORMAL amount 41 to 100", // -11.4 dB at 130 Hz, 8 kHz block 64, 22 ms; 25 of 71 runs
          "NORMAL amount 48 to 30", // -4.5 dB at 3600 Hz, 8 kHz block 64, 40 ms; 29 of 71 runs
          "NORMAL amount 48 to 70", // -12.0 dB at 130 Hz, 48 kHz block 1, 19 ms; 17 of 71 runs
          "NORMAL amount 48 to 100", // -10.9 dB at 130 Hz, 48 kHz block 64, 12 ms; 23 of 71 runs
          "NORMAL amount 49 to 30", // -4.8 dB at 3600 Hz, 8 kHz block 64, 40 ms; 31 of 71 runs
          "NORMAL amount 49 to 70", // -11.8 dB at 130 Hz, 44.1 kHz block 1, 19 ms; 10 of 71 runs
          "NORMAL amount 49 to 100", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 23 of 71 runs
          "NORMAL amount 70 to 30", // -5.7 dB at 11000 Hz, 96 kHz block 64, 35 ms; 43 of 71 runs
          "NORMAL amount 70 to 40", // -5.4 dB at 40 Hz, 8 kHz block 64, 31 ms; 15 of 71 runs
          "NORMAL amount 70 to 41", // -8.3 dB at 130 Hz, 44.1 kHz block 1, 8 ms; 30 of 71 runs
          "NORMAL amount 70 to 48", // -11.9 dB at 130 Hz, 44.1 kHz block 1, 15 ms; 15 of 71 runs
          "NORMAL amount 70 to 49", // -12.9 dB at 130 Hz, 44.1 kHz block 1, 15 ms; 12 of 71 runs
          "NORMAL amount 70 to 100", // +5.0 dB at 40 Hz, 8 kHz block 64, 50 ms; 7 of 71 runs
          "NORMAL amount 100 to 30", // -10.0 dB at 11000 Hz, 96 kHz block 64, 38 ms; 46 of 71 runs
          "NORMAL amount 100 to 40", // -6.8 dB at 11000 Hz, 96 kHz block 64, 38 ms; 31 of 71 runs
          "NORMAL amount 100 to 41", // -9.9 dB at 130 Hz, 48 kHz block 64, 12 ms; 50 of 71 runs
          "NORMAL amount 100 to 48", // -13.5 dB at 130 Hz, 96 kHz block 64, 19 ms; 48 of 71 runs
          "NORMAL amount 100 to 49", // -13.6 dB at 130 Hz, 96 kHz block 64, 19 ms; 40 of 71 runs
          "WARM amount 0 to 25", // -5.7 dB at 65 Hz, 48 kHz block 512, 4 ms; 11 of 71 runs
          "WARM amount 0 to 26", // -8.8 dB at 3600 Hz, 8 kHz block 64, 48 ms; 12 of 71 runs
          "WARM amount 0 to 29", // -14.4 dB at 3600 Hz, 8 kHz block 64, 22 ms; 7 of 71 runs
          "WARM amount 0 to 30", // -15.1 dB at 3600 Hz, 8 kHz block 64, 20 ms; 5 of 71 runs
          "WARM amount 0 to 40", // -16.2 dB at 3600 Hz, 8 kHz block 64, 20 ms; 6 of 71 runs
          "WARM amount 1 to 25", // -5.1 dB at 65 Hz, 48 kHz block 512, 4 ms; 8 of 71 runs
          "WARM amount 1 to 26", // -8.8 dB at 3600 Hz, 8 kHz block 64, 48 ms; 9 of 71 runs
          "WARM amount 1 to 29", // -14.5 dB at 3600 Hz, 8 kHz block 64, 20 ms; 2 of 71 runs
          "WARM amount 1 to 30", // -15.0 dB at 3600 Hz, 8 kHz block 64, 20 ms; 1 of 71 runs
          "WARM amount 1 to 40", // -16.0 dB at 3600 Hz, 8 kHz block 64, 20 ms; 1 of 71 runs
          "WARM amount 10 to 26", // -8.5 dB at 3600 Hz, 8 kHz block 64, 35 ms; 1 of 71 runs
          "WARM amount 10 to 29", // -14.2 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "WARM amount 10 to 30", // -14.1 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "WARM amount 10 to 40", // -14.3 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "WARM amount 25 to 0", // -7.4 dB at 65 Hz, 44.1 kHz block 1, 15 ms; 16 of 71 runs
          "WARM amount 25 to 1", // -6.5 dB at 65 Hz, 44.1 kHz block 1, 23 ms; 11 of 71 runs
          "WARM amount 26 to 0", // -7.6 dB at 65 Hz, 44.1 kHz block 1, 23 ms; 17 of 71 runs
          "WARM amount 26 to 1", // -6.8 dB at 65 Hz, 44.1 kHz block 1, 23 ms; 13 of 71 runs
          "WARM amount 26 to 10", // -6.3 dB at 3600 Hz, 8 kHz block 64, 5 ms; 1 of 71 runs
          "WARM amount 26 to 29", // -7.8 dB on speech, 8 kHz block 64, 5 ms; 1 of 71 runs
          "WARM amount 29 to 0", // -12.8 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 29 to 1", // -13.0 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 29 to 10", // -15.7 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "WARM amount 29 to 26", // -7.6 dB on speech, 8 kHz block 64, 25 ms; 1 of 71 runs
          "WARM amount 30 to 0", // -13.3 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 30 to 1", // -13.3 dB at 3600 Hz, 8 kHz block 64, 10 ms; 17 of 71 runs
          "WARM amount 30 to 10", // -15.2 dB at 3600 Hz, 8 kHz block 64, 15 ms; 1 of 71 runs
          "WARM amount 40 to 0", // -13.6 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 40 to 1", // -13.6 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 40 to 10", // -15.6 dB at 3600 Hz, 8 kHz block 64, 12 ms; 9 of 71 runs
          "WARM amount 40 to 25", // -5.9 dB at 3600 Hz, 8 kHz block 64, 38 ms; 23 of 71 runs
          "WARM amount 40 to 26", // -6.7 dB at 3600 Hz, 8 kHz block 64, 38 ms; 30 of 71 runs
          "WARM amount 41 to 30", // -3.0 dB at 1000 Hz, 8 kHz block 64, 40 ms; 1 of 71 runs
          "WARM amount 41 to 48", // -3.1 dB at 130 Hz, 96 kHz block 64, 42 ms; 6 of 71 runs
          "WARM amount 41 to 49", // -3.5 dB at 130 Hz, 48 kHz block 64, 42 ms; 8 of 71 runs
          "WARM amount 41 to 70", // -10.9 dB at 130 Hz, 48 kHz block 1, 27 ms; 17 of 71 runs
          "WARM amount 41 to 88", // -11.7 dB at 130 Hz, 8 kHz block 64, 22 ms; 23 of 71 runs
          "WARM amount 41 to 89", // -11.7 dB at 130 Hz, 8 kHz block 64, 22 ms; 23 of 71 runs
          "WARM amount 41 to 100", // -11.3 dB at 130 Hz, 8 kHz block 64, 22 ms; 39 of 71 runs
          "WARM amount 48 to 30", // -4.7 dB at 1000 Hz, 8 kHz block 64, 40 ms; 31 of 71 runs
          "WARM amount 48 to 70", // -12.1 dB at 130 Hz, 48 kHz block 1, 19 ms; 17 of 71 runs
          "WARM amount 48 to 88", // -11.2 dB at 130 Hz, 8 kHz block 64, 15 ms; 23 of 71 runs
          "WARM amount 48 to 89", // -11.2 dB at 130 Hz, 8 kHz block 64, 15 ms; 23 of 71 runs
          "WARM amount 48 to 100", // -10.4 dB at 130 Hz, 8 kHz block 64, 15 ms; 38 of 71 runs
          "WARM amount 49 to 30", // -4.8 dB at 1000 Hz, 8 kHz block 64, 40 ms; 38 of 71 runs
          "WARM amount 49 to 70", // -11.8 dB at 130 Hz, 44.1 kHz block 1, 19 ms; 10 of 71 runs
          "WARM amount 49 to 88", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 23 of 71 runs
          "WARM amount 49 to 89", // -10.9 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 23 of 71 runs
          "WARM amount 49 to 100", // -9.8 dB at 130 Hz, 44.1 kHz block 512, 11 ms; 30 of 71 runs
          "WARM amount 70 to 30", // -5.8 dB at 1000 Hz, 8 kHz block 64, 40 ms; 44 of 71 runs
          "WARM amount 70 to 40", // -6.1 dB at 40 Hz, 8 kHz block 64, 31 ms; 15 of 71 runs
          "WARM amount 70 to 41", // -8.4 dB at 130 Hz, 44.1 kHz block 1, 8 ms; 17 of 71 runs
          "WARM amount 70 to 48", // -12.0 dB at 130 Hz, 44.1 kHz block 1, 15 ms; 11 of 71 runs
          "WARM amount 70 to 49", // -12.9 dB at 130 Hz, 44.1 kHz block 1, 15 ms; 15 of 71 runs
          "WARM amount 70 to 100", // +5.6 dB at 40 Hz, 8 kHz block 64, 44 ms; 14 of 71 runs
          "WARM amount 88 to 30", // -6.8 dB at 65 Hz, 8 kHz block 64, 38 ms; 42 of 71 runs
          "WARM amount 88 to 40", // -4.7 dB at 65 Hz, 8 kHz block 64, 38 ms; 30 of 71 runs
          "WARM amount 88 to 41", // -9.7 dB at 130 Hz, 48 kHz block 1, 12 ms; 37 of 71 runs
          "WARM amount 88 to 48", // -13.2 dB at 130 Hz, 96 kHz block 64, 19 ms; 30 of 71 runs
          "WARM amount 88 to 49", // -13.1 dB at 130 Hz, 96 kHz block 64, 19 ms; 33 of 71 runs
          "WARM amount 89 to 30", // -6.9 dB at 65 Hz, 8 kHz block 64, 38 ms; 42 of 71 runs
          "WARM amount 89 to 40", // -4.8 dB at 65 Hz, 8 kHz block 64, 38 ms; 30 of 71 runs
          "WARM amount 89 to 41", // -9.6 dB at 130 Hz, 48 kHz block 1, 12 ms; 37 of 71 runs
          "WARM amount 89 to 48", // -13.2 dB at 130 Hz, 96 kHz block 64, 19 ms; 30 of 71 runs
          "WARM amount 89 to 49", // -13.3 dB at 130 Hz, 96 kHz block 64, 19 ms; 33 of 71 runs
          "WARM amount 100 to 30", // -9.1 dB at 65 Hz, 8 kHz block 64, 38 ms; 53 of 71 runs
          "WARM amount 100 to 40", // -6.7 dB at 65 Hz, 8 kHz block 64, 38 ms; 32 of 71 runs
          "WARM amount 100 to 41", // -9.6 dB at 130 Hz, 48 kHz block 512, 15 ms; 48 of 71 runs
          "WARM amount 100 to 48", // -13.8 dB at 130 Hz, 96 kHz block 64, 19 ms; 38 of 71 runs
          "WARM amount 100 to 49", // -13.8 dB at 130 Hz, 96 kHz block 64, 19 ms; 33 of 71 runs
          "character NORMAL to MAX at 50", // -9.2 dB at 130 Hz, 44.1 kHz block 1, 11 ms; 9 of 71 runs
          "character WARM to MAX at 50", // -8.9 dB at 130 Hz, 44.1 kHz block 1, 11 ms; 15 of 71 runs
          "character MAX to NORMAL at 50", // -14.0 dB at 130 Hz, 44.1 kHz block 1, 23 ms; 23 of 71 runs
          "character MAX to WARM at 50", // -13.4 dB at 130 Hz, 44.1 kHz block 1, 23 ms; 23 of 71 runs
          "character WARM to MAX at 75", // +5.6 dB at 40 Hz, 8 kHz block 64, 38 ms; 14 of 71 runs
          "character WARM to NORMAL at 100", // -3.6 dB at 65 Hz, 44.1 kHz block 1, 27 ms; 8 of 71 runs
          "character MAX to NORMAL at 100", // -5.9 dB on speech, 96 kHz block 64, 40 ms; 33 of 71 runs
          "character MAX to WARM at 100", // -4.3 dB at 11000 Hz, 48 kHz block 64, 15 ms; 13 of 71 runs
          "page SIMPLE to ADVANCED in NORMAL at 0", // -15.4 dB at 3600 Hz, 8 kHz block 64, 18 ms; 7 of 71 runs
          "page ADVANCED to SIMPLE in NORMAL at 0", // -12.8 dB at 3600 Hz, 8 kHz block 64, 8 ms; 27 of 71 runs
          "page SIMPLE to ADVANCED in WARM at 0", // -15.4 dB at 3600 Hz, 8 kHz block 64, 18 ms; 7 of 71 runs
          "page ADVANCED to SIMPLE in WARM at 0", // -12.8 dB at 3600 Hz, 8 kHz block 64, 8 ms; 27 of 71 runs
          "page SIMPLE to ADVANCED in MAX at 0", // -15.9 dB at 3600 Hz, 8 kHz block 64, 18 ms; 27 of 71 runs
          "page ADVANCED to SIMPLE in MAX at 0", // -12.8 dB at 3600 Hz, 8 kHz block 64, 8 ms; 27 of 71 runs
          "page ADVANCED to SIMPLE in NORMAL at 25", // -7.0 dB at 3600 Hz, 8 kHz block 64, 32 ms; 48 of 71 runs
          "page ADVANCED to SIMPLE in WARM at 25", // -6.7 dB at 3600 Hz, 8 kHz block 64, 32 ms; 47 of 71 runs
          "page ADVANCED to SIMPLE in MAX at 25", // -13.9 dB at 3600 Hz, 8 kHz block 64, 38 ms; 39 of 71 runs
          "page SIMPLE to ADVANCED in NORMAL at 50", // -5.4 dB at 65 Hz, 96 kHz block 64, 54 ms; 17 of 71 runs
          "page ADVANCED to SIMPLE in NORMAL at 50", // -3.4 dB on speech, 44.1 kHz block 512, 40 ms; 14 of 71 runs
          "page SIMPLE to ADVANCED in WARM at 50", // -6.2 dB at 65 Hz, 96 kHz block 64, 42 ms; 26 of 71 runs
          "page ADVANCED to SIMPLE in WARM at 50", // -3.3 dB on speech, 44.1 kHz block 512, 40 ms; 7 of 71 runs
          "page ADVANCED to SIMPLE in MAX at 50", // +5.0 dB at 40 Hz, 96 kHz block 64, 31 ms; 29 of 71 runs
          "page ADVANCED to SIMPLE in WARM at 75", // +10.0 dB at 40 Hz, 44.1 kHz block 64, 44 ms; 23 of 71 runs
          "page SIMPLE to ADVANCED in MAX at 75", // -14.2 dB at 40 Hz, 44.1 kHz block 64, 37 ms; 32 of 71 runs
          "page ADVANCED to SIMPLE in MAX at 75", // +11.7 dB at 40 Hz, 8 kHz block 64, 50 ms; 15 of 71 runs
          "page SIMPLE to ADVANCED in NORMAL at 100", // -12.3 dB at 40 Hz, 44.1 kHz block 64, 37 ms; 29 of 71 runs
          "page ADVANCED to SIMPLE in WARM at 100", // +14.8 dB at 40 Hz, 8 kHz block 64, 50 ms; 31 of 71 runs
          "page ADVANCED to SIMPLE in MAX at 100", // +7.0 dB at 40 Hz, 48 kHz block 512, 25 ms; 15 of 71 runs
          "TONE BRIGHT to DARK", // -5.1 dB at 11000 Hz, 96 kHz block 64, 42 ms; 14 of 71 runs
          "NR mode AGGRESSIVE to SMART", // -3.3 dB at 11000 Hz, 48 kHz block 512, 5 ms; 15 of 71 runs
          "PROX OFF to MED", // +5.4 dB at 40 Hz, 48 kHz block 1, 38 ms; 10 of 71 runs
          "PROX OFF to INTENSE", // +9.2 dB at 40 Hz, 8 kHz block 64, 44 ms; 16 of 71 runs
          "MAX amount 1 to 25", // -13.7 dB at 200 Hz, 96 kHz block 64, 15 ms; 9 of 71 runs
          "MAX amount 1 to 26", // -14.1 dB at 200 Hz, 48 kHz block 512, 10 ms; 12 of 71 runs
          "MAX amount 1 to 29", // -11.8 dB at 200 Hz, 96 kHz block 64, 5 ms; 26 of 71 runs
          "MAX amount 1 to 30", // -11.2 dB at 200 Hz, 48 kHz block 512, 5 ms; 26 of 71 runs
          "MAX amount 1 to 40", // -11.1 dB at 200 Hz, 48 kHz block 512, 5 ms; 50 of 71 runs
          "MAX amount 1 to 41", // -15.4 dB on speech, 48 kHz block 512, 45 ms; 52 of 71 runs
          "MAX amount 1 to 70", // -9.5 dB at 200 Hz, 48 kHz block 512, 5 ms; 39 of 71 runs
          "MAX amount 1 to 100", // -6.6 dB at 200 Hz, 44.1 kHz block 1, 42 ms; 41 of 71 runs
          "MAX amount 10 to 25", // -6.8 dB at 200 Hz, 96 kHz block 64, 2 ms; 8 of 71 runs
          "MAX amount 10 to 26", // -6.0 dB at 5500 Hz, 96 kHz block 64, 15 ms; 8 of 71 runs
          "MAX amount 10 to 29", // -5.9 dB at 5500 Hz, 96 kHz block 64, 5 ms; 8 of 71 runs
          "MAX amount 10 to 30", // -5.9 dB at 3600 Hz, 8 kHz block 64, 12 ms; 8 of 71 runs
          "MAX amount 10 to 40", // -6.0 dB at 3600 Hz, 8 kHz block 64, 12 ms; 15 of 71 runs
          "MAX amount 10 to 41", // -14.4 dB on speech, 48 kHz block 1, 45 ms; 38 of 71 runs
          "MAX amount 10 to 70", // -5.2 dB at 3600 Hz, 8 kHz block 64, 38 ms; 26 of 71 runs
          "MAX amount 25 to 1", // -13.8 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 8 of 71 runs
          "MAX amount 25 to 10", // -9.3 dB at 200 Hz, 48 kHz block 1, 22 ms; 9 of 71 runs
          "MAX amount 26 to 1", // -16.2 dB at 200 Hz, 48 kHz block 1, 12 ms; 12 of 71 runs
          "MAX amount 26 to 10", // -8.8 dB at 200 Hz, 48 kHz block 64, 30 ms; 12 of 71 runs
          "MAX amount 26 to 29", // -8.1 dB on speech, 8 kHz block 64, 10 ms; 1 of 71 runs
          "MAX amount 26 to 40", // +3.1 dB on speech, 8 kHz block 64, 35 ms; 1 of 71 runs
          "MAX amount 26 to 41", // -10.2 dB at 130 Hz, 48 kHz block 1, 54 ms; 23 of 71 runs
          "MAX amount 26 to 70", // +8.3 dB on speech, 8 kHz block 64, 25 ms; 7 of 71 runs
          "MAX amount 26 to 100", // +19.2 dB on speech, 8 kHz block 64, 30 ms; 13 of 71 runs
          "MAX amount 29 to 1", // -17.9 dB at 200 Hz, 48 kHz block 1, 22 ms; 30 of 71 runs
          "MAX amount 29 to 10", // -8.3 dB at 200 Hz, 48 kHz block 1, 40 ms; 22 of 71 runs
          "MAX amount 29 to 26", // -7.4 dB on speech, 8 kHz block 64, 30 ms; 1 of 71 runs
          "MAX amount 29 to 41", // -12.1 dB at 130 Hz, 44.1 kHz block 512, 50 ms; 18 of 71 runs
          "MAX amount 29 to 70", // +6.7 dB on speech, 8 kHz block 64, 30 ms; 1 of 71 runs
          "MAX amount 29 to 100", // +14.5 dB on speech, 8 kHz block 64, 30 ms; 3 of 71 runs
          "MAX amount 30 to 1", // -17.5 dB at 200 Hz, 44.1 kHz block 512, 25 ms; 30 of 71 runs
          "MAX amount 30 to 10", // -8.5 dB at 200 Hz, 48 kHz block 64, 40 ms; 22 of 71 runs
          "MAX amount 30 to 41", // -12.2 dB at 130 Hz, 44.1 kHz block 512, 50 ms; 16 of 71 runs
          "MAX amount 40 to 1", // -16.4 dB at 200 Hz, 44.1 kHz block 512, 20 ms; 28 of 71 runs
          "MAX amount 40 to 10", // -9.1 dB at 3600 Hz, 8 kHz block 64, 12 ms; 31 of 71 runs
          "MAX amount 40 to 25", // -4.8 dB at 200 Hz, 44.1 kHz block 1, 42 ms; 32 of 71 runs
          "MAX amount 40 to 26", // -4.5 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 24 of 71 runs
          "MAX amount 40 to 29", // -3.1 dB at 11000 Hz, 44.1 kHz block 1, 35 ms; 6 of 71 runs
          "MAX amount 40 to 41", // -11.2 dB at 130 Hz, 44.1 kHz block 512, 42 ms; 23 of 71 runs
          "MAX amount 41 to 1", // -19.3 dB at 200 Hz, 8 kHz block 64, 18 ms; 43 of 71 runs
          "MAX amount 41 to 10", // -15.0 dB at 200 Hz, 44.1 kHz block 64, 27 ms; 39 of 71 runs
          "MAX amount 41 to 25", // -5.1 dB at 40 Hz, 48 kHz block 512, 6 ms; 23 of 71 runs
          "MAX amount 41 to 26", // -4.9 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 23 of 71 runs
          "MAX amount 41 to 29", // -3.3 dB at 11000 Hz, 44.1 kHz block 1, 35 ms; 15 of 71 runs
          "MAX amount 41 to 100", // +8.8 dB on speech, 8 kHz block 64, 30 ms; 1 of 71 runs
          "MAX amount 70 to 1", // -14.8 dB at 200 Hz, 96 kHz block 64, 15 ms; 19 of 71 runs
          "MAX amount 70 to 10", // -10.3 dB at 3600 Hz, 8 kHz block 64, 10 ms; 23 of 71 runs
          "MAX amount 70 to 25", // -11.0 dB at 200 Hz, 44.1 kHz block 1, 40 ms; 39 of 71 runs
          "MAX amount 70 to 26", // -10.5 dB at 5500 Hz, 96 kHz block 64, 40 ms; 45 of 71 runs
          "MAX amount 70 to 29", // -7.3 dB at 11000 Hz, 96 kHz block 64, 38 ms; 51 of 71 runs
          "MAX amount 70 to 30", // -7.0 dB at 11000 Hz, 96 kHz block 64, 35 ms; 45 of 71 runs
          "MAX amount 70 to 40", // -4.7 dB at 11000 Hz, 96 kHz block 64, 35 ms; 23 of 71 runs
          "MAX amount 70 to 41", // -14.4 dB at 130 Hz, 44.1 kHz block 64, 42 ms; 54 of 71 runs
          "MAX amount 100 to 1", // -13.7 dB at 200 Hz, 96 kHz block 64, 12 ms; 19 of 71 runs
          "MAX amount 100 to 10", // -11.7 dB at 3600 Hz, 8 kHz block 64, 10 ms; 23 of 71 runs
          "MAX amount 100 to 25", // -16.4 dB at 200 Hz, 48 kHz block 512, 42 ms; 47 of 71 runs
          "MAX amount 100 to 26", // +15.9 dB on speech, 8 kHz block 64, 10 ms; 48 of 71 runs
          "MAX amount 100 to 29", // -12.9 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 69 of 71 runs
          "MAX amount 100 to 30", // -12.5 dB at 11000 Hz, 96 kHz block 64, 38 ms; 68 of 71 runs
          "MAX amount 100 to 40", // -10.4 dB at 11000 Hz, 96 kHz block 64, 38 ms; 55 of 71 runs
          "MAX amount 100 to 41", // -19.1 dB at 130 Hz, 44.1 kHz block 64, 42 ms; 71 of 71 runs
          "MAX amount 100 to 70", // -5.8 dB at 11000 Hz, 96 kHz block 64, 40 ms; 38 of 71 runs
      } },
    { "the dry/wet blend is partial while a band-split stage is on its way with its all-pass in the processed path",
      {
          "NORMAL amount 0 to 27", // -13.4 dB at 3600 Hz, 8 kHz block 64, 35 ms; 10 of 71 runs
          "NORMAL amount 0 to 29", // -14.8 dB at 3600 Hz, 8 kHz block 64, 22 ms; 7 of 71 runs
          "NORMAL amount 0 to 30", // -15.4 dB at 3600 Hz, 8 kHz block 64, 20 ms; 7 of 71 runs
          "NORMAL amount 0 to 40", // -16.6 dB at 3600 Hz, 8 kHz block 64, 20 ms; 7 of 71 runs
          "NORMAL amount 0 to 41", // -16.7 dB at 3600 Hz, 8 kHz block 64, 20 ms; 7 of 71 runs
          "NORMAL amount 0 to 48", // -17.5 dB at 3600 Hz, 8 kHz block 64, 20 ms; 37 of 71 runs
          "NORMAL amount 0 to 49", // -17.6 dB at 3600 Hz, 8 kHz block 64, 20 ms; 51 of 71 runs
          "NORMAL amount 0 to 70", // -18.1 dB at 3600 Hz, 8 kHz block 64, 20 ms; 48 of 71 runs
          "NORMAL amount 0 to 100", // -17.7 dB at 3600 Hz, 8 kHz block 64, 15 ms; 48 of 71 runs
          "NORMAL amount 1 to 27", // -13.5 dB at 3600 Hz, 8 kHz block 64, 32 ms; 9 of 71 runs
          "NORMAL amount 1 to 29", // -14.9 dB at 3600 Hz, 8 kHz block 64, 20 ms; 2 of 71 runs
          "NORMAL amount 1 to 30", // -15.2 dB at 3600 Hz, 8 kHz block 64, 20 ms; 2 of 71 runs
          "NORMAL amount 1 to 40", // -16.5 dB at 3600 Hz, 8 kHz block 64, 20 ms; 2 of 71 runs
          "NORMAL amount 1 to 41", // -16.6 dB at 3600 Hz, 8 kHz block 64, 20 ms; 2 of 71 runs
          "NORMAL amount 1 to 48", // -17.3 dB at 3600 Hz, 8 kHz block 64, 20 ms; 31 of 71 runs
          "NORMAL amount 1 to 49", // -17.4 dB at 3600 Hz, 8 kHz block 64, 20 ms; 40 of 71 runs
          "NORMAL amount 1 to 70", // -17.7 dB at 3600 Hz, 8 kHz block 64, 18 ms; 41 of 71 runs
          "NORMAL amount 1 to 100", // -17.8 dB at 3600 Hz, 8 kHz block 64, 15 ms; 47 of 71 runs
          "NORMAL amount 10 to 27", // -13.5 dB at 3600 Hz, 8 kHz block 64, 22 ms; 1 of 71 runs
          "NORMAL amount 10 to 29", // -14.7 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "NORMAL amount 10 to 30", // -14.4 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "NORMAL amount 10 to 40", // -14.8 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "NORMAL amount 10 to 41", // -14.8 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "NORMAL amount 10 to 48", // -15.0 dB at 3600 Hz, 8 kHz block 64, 12 ms; 15 of 71 runs
          "NORMAL amount 10 to 49", // -15.1 dB at 3600 Hz, 8 kHz block 64, 12 ms; 22 of 71 runs
          "NORMAL amount 10 to 70", // -14.8 dB at 3600 Hz, 8 kHz block 64, 10 ms; 39 of 71 runs
          "NORMAL amount 10 to 100", // -13.2 dB at 3600 Hz, 8 kHz block 64, 8 ms; 38 of 71 runs
          "NORMAL amount 25 to 48", // -3.6 dB on speech, 96 kHz block 64, 60 ms; 14 of 71 runs
          "NORMAL amount 25 to 49", // -4.2 dB on speech, 48 kHz block 512, 60 ms; 21 of 71 runs
          "NORMAL amount 25 to 70", // -5.5 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 39 of 71 runs
          "NORMAL amount 25 to 100", // -7.5 dB at 65 Hz, 96 kHz block 64, 231 ms; 43 of 71 runs
          "NORMAL amount 26 to 29", // -7.8 dB on speech, 8 kHz block 64, 5 ms; 1 of 71 runs
          "NORMAL amount 26 to 48", // +4.0 dB on speech, 8 kHz block 64, 30 ms; 8 of 71 runs
          "NORMAL amount 26 to 49", // +7.1 dB on speech, 8 kHz block 64, 25 ms; 20 of 71 runs
          "NORMAL amount 26 to 70", // +5.7 dB on speech, 8 kHz block 64, 20 ms; 40 of 71 runs
          "NORMAL amount 26 to 100", // +12.4 dB on speech, 8 kHz block 64, 30 ms; 30 of 71 runs
          "NORMAL amount 27 to 0", // -11.8 dB at 5500 Hz, 96 kHz block 64, 10 ms; 26 of 71 runs
          "NORMAL amount 27 to 1", // -12.1 dB at 5500 Hz, 96 kHz block 64, 12 ms; 26 of 71 runs
          "NORMAL amount 27 to 10", // -12.9 dB at 5500 Hz, 96 kHz block 64, 22 ms; 14 of 71 runs
          "NORMAL amount 27 to 48", // -3.3 dB on speech, 44.1 kHz block 64, 40 ms; 3 of 71 runs
          "NORMAL amount 27 to 49", // -3.6 dB at 100 Hz, 48 kHz block 512, 210 ms; 17 of 71 runs
          "NORMAL amount 27 to 70", // -5.4 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 25 of 71 runs
          "NORMAL amount 27 to 100", // -7.9 dB at 65 Hz, 96 kHz block 64, 231 ms; 21 of 71 runs
          "NORMAL amount 29 to 0", // -15.2 dB at 5500 Hz, 96 kHz block 64, 15 ms; 31 of 71 runs
          "NORMAL amount 29 to 1", // -15.1 dB at 5500 Hz, 96 kHz block 64, 18 ms; 31 of 71 runs
          "NORMAL amount 29 to 10", // -13.2 dB at 5500 Hz, 96 kHz block 64, 25 ms; 15 of 71 runs
          "NORMAL amount 29 to 25", // -4.1 dB at 5500 Hz, 96 kHz block 64, 25 ms; 9 of 71 runs
          "NORMAL amount 29 to 26", // -7.6 dB on speech, 8 kHz block 64, 25 ms; 1 of 71 runs
          "NORMAL amount 29 to 49", // +4.2 dB on speech, 8 kHz block 64, 20 ms; 8 of 71 runs
          "NORMAL amount 29 to 70", // -5.4 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 26 of 71 runs
          "NORMAL amount 29 to 100", // -7.9 dB at 65 Hz, 96 kHz block 64, 231 ms; 22 of 71 runs
          "NORMAL amount 30 to 0", // -15.3 dB at 5500 Hz, 96 kHz block 64, 15 ms; 31 of 71 runs
          "NORMAL amount 30 to 1", // -15.5 dB at 5500 Hz, 96 kHz block 64, 18 ms; 31 of 71 runs
          "NORMAL amount 30 to 10", // -14.3 dB at 5500 Hz, 96 kHz block 64, 22 ms; 15 of 71 runs
          "NORMAL amount 30 to 25", // -4.9 dB at 5500 Hz, 96 kHz block 64, 22 ms; 10 of 71 runs
          "NORMAL amount 30 to 26", // -3.5 dB at 5500 Hz, 96 kHz block 64, 22 ms; 4 of 71 runs
          "NORMAL amount 40 to 0", // -15.1 dB at 5500 Hz, 96 kHz block 64, 15 ms; 27 of 71 runs
          "NORMAL amount 40 to 1", // -15.4 dB at 5500 Hz, 96 kHz block 64, 15 ms; 27 of 71 runs
          "NORMAL amount 40 to 10", // -15.8 dB at 5500 Hz, 96 kHz block 64, 22 ms; 23 of 71 runs
          "NORMAL amount 40 to 25", // -7.1 dB at 5500 Hz, 96 kHz block 64, 25 ms; 31 of 71 runs
          "NORMAL amount 40 to 26", // -5.4 dB at 5500 Hz, 48 kHz block 512, 25 ms; 24 of 71 runs
          "NORMAL amount 41 to 0", // -15.0 dB at 5500 Hz, 96 kHz block 64, 15 ms; 27 of 71 runs
          "NORMAL amount 41 to 1", // -15.3 dB at 5500 Hz, 96 kHz block 64, 15 ms; 27 of 71 runs
          "NORMAL amount 41 to 10", // -15.8 dB at 5500 Hz, 96 kHz block 64, 22 ms; 20 of 71 runs
          "NORMAL amount 41 to 25", // -7.3 dB at 5500 Hz, 96 kHz block 64, 25 ms; 29 of 71 runs
          "NORMAL amount 41 to 26", // -5.6 dB at 5500 Hz, 48 kHz block 512, 25 ms; 24 of 71 runs
          "NORMAL amount 41 to 27", // -5.7 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 31 of 71 runs
          "NORMAL amount 41 to 29", // -3.0 dB at 5500 Hz, 44.1 kHz block 1, 40 ms; 1 of 71 runs
          "NORMAL amount 48 to 0", // -14.4 dB at 5500 Hz, 96 kHz block 64, 15 ms; 27 of 71 runs
          "NORMAL amount 48 to 1", // -14.8 dB at 5500 Hz, 96 kHz block 64, 15 ms; 27 of 71 runs
          "NORMAL amount 48 to 10", // -15.5 dB at 5500 Hz, 96 kHz block 64, 22 ms; 27 of 71 runs
          "NORMAL amount 48 to 25", // -8.4 dB at 5500 Hz, 48 kHz block 512, 25 ms; 27 of 71 runs
          "NORMAL amount 48 to 26", // -9.5 dB at 3600 Hz, 8 kHz block 64, 42 ms; 24 of 71 runs
          "NORMAL amount 48 to 27", // -8.0 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 32 of 71 runs
          "NORMAL amount 48 to 29", // -4.9 dB at 3600 Hz, 8 kHz block 64, 40 ms; 32 of 71 runs
          "NORMAL amount 49 to 0", // -19.6 dB at 100 Hz, 44.1 kHz block 64, 12 ms; 50 of 71 runs
          "NORMAL amount 49 to 1", // -19.6 dB at 100 Hz, 44.1 kHz block 64, 15 ms; 50 of 71 runs
          "NORMAL amount 49 to 10", // -22.0 dB at 100 Hz, 48 kHz block 64, 22 ms; 58 of 71 runs
          "NORMAL amount 49 to 25", // -12.0 dB at 40 Hz, 8 kHz block 64, 25 ms; 50 of 71 runs
          "NORMAL amount 49 to 26", // -10.2 dB at 3600 Hz, 8 kHz block 64, 42 ms; 48 of 71 runs
          "NORMAL amount 49 to 27", // -8.4 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 44 of 71 runs
          "NORMAL amount 49 to 29", // -5.2 dB at 3600 Hz, 8 kHz block 64, 40 ms; 32 of 71 runs
          "NORMAL amount 70 to 0", // -23.6 dB at 200 Hz, 96 kHz block 64, 18 ms; 26 of 71 runs
          "NORMAL amount 70 to 1", // -22.9 dB at 200 Hz, 96 kHz block 64, 18 ms; 26 of 71 runs
          "NORMAL amount 70 to 10", // -22.3 dB at 100 Hz, 44.1 kHz block 512, 107 ms; 51 of 71 runs
          "NORMAL amount 70 to 25", // -8.3 dB at 5500 Hz, 48 kHz block 512, 25 ms; 45 of 71 runs
          "NORMAL amount 70 to 26", // -10.7 dB at 3600 Hz, 8 kHz block 64, 42 ms; 39 of 71 runs
          "NORMAL amount 70 to 27", // -10.9 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 32 of 71 runs
          "NORMAL amount 70 to 29", // -6.2 dB at 11000 Hz, 44.1 kHz block 1, 35 ms; 47 of 71 runs
          "NORMAL amount 100 to 0", // -20.4 dB at 200 Hz, 44.1 kHz block 1, 15 ms; 33 of 71 runs
          "NORMAL amount 100 to 1", // -21.5 dB at 200 Hz, 48 kHz block 64, 18 ms; 34 of 71 runs
          "NORMAL amount 100 to 10", // -23.2 dB at 100 Hz, 44.1 kHz block 512, 107 ms; 62 of 71 runs
          "NORMAL amount 100 to 25", // -9.7 dB at 5500 Hz, 48 kHz block 512, 25 ms; 45 of 71 runs
          "NORMAL amount 100 to 26", // +11.4 dB on speech, 8 kHz block 64, 5 ms; 46 of 71 runs
          "NORMAL amount 100 to 27", // -14.3 dB at 11000 Hz, 44.1 kHz block 1, 40 ms; 44 of 71 runs
          "NORMAL amount 100 to 29", // -10.6 dB at 11000 Hz, 44.1 kHz block 1, 37 ms; 47 of 71 runs
          "WARM amount 0 to 41", // -16.3 dB at 3600 Hz, 8 kHz block 64, 20 ms; 6 of 71 runs
          "WARM amount 0 to 48", // -16.8 dB at 3600 Hz, 8 kHz block 64, 20 ms; 23 of 71 runs
          "WARM amount 0 to 49", // -16.9 dB at 3600 Hz, 8 kHz block 64, 20 ms; 29 of 71 runs
          "WARM amount 0 to 70", // -17.2 dB at 3600 Hz, 8 kHz block 64, 20 ms; 40 of 71 runs
          "WARM amount 0 to 88", // -17.6 dB at 3600 Hz, 8 kHz block 64, 18 ms; 40 of 71 runs
          "WARM amount 0 to 89", // -17.5 dB at 3600 Hz, 8 kHz block 64, 18 ms; 40 of 71 runs
          "WARM amount 0 to 100", // -17.2 dB at 3600 Hz, 8 kHz block 64, 15 ms; 52 of 71 runs
          "WARM amount 1 to 41", // -16.1 dB at 3600 Hz, 8 kHz block 64, 20 ms; 1 of 71 runs
          "WARM amount 1 to 48", // -16.7 dB at 3600 Hz, 8 kHz block 64, 20 ms; 18 of 71 runs
          "WARM amount 1 to 49", // -16.8 dB at 3600 Hz, 8 kHz block 64, 20 ms; 25 of 71 runs
          "WARM amount 1 to 70", // -16.9 dB at 3600 Hz, 8 kHz block 64, 18 ms; 33 of 71 runs
          "WARM amount 1 to 88", // -17.4 dB at 3600 Hz, 8 kHz block 64, 18 ms; 44 of 71 runs
          "WARM amount 1 to 89", // -17.2 dB at 3600 Hz, 8 kHz block 64, 18 ms; 44 of 71 runs
          "WARM amount 1 to 100", // -17.3 dB at 3600 Hz, 8 kHz block 64, 15 ms; 55 of 71 runs
          "WARM amount 10 to 41", // -14.3 dB at 3600 Hz, 8 kHz block 64, 12 ms; 1 of 71 runs
          "WARM amount 10 to 48", // -14.5 dB at 3600 Hz, 8 kHz block 64, 12 ms; 8 of 71 runs
          "WARM amount 10 to 49", // -14.6 dB at 3600 Hz, 8 kHz block 64, 12 ms; 15 of 71 runs
          "WARM amount 10 to 70", // -14.2 dB at 3600 Hz, 8 kHz block 64, 10 ms; 32 of 71 runs
          "WARM amount 10 to 88", // -13.9 dB at 3600 Hz, 8 kHz block 64, 10 ms; 36 of 71 runs
          "WARM amount 10 to 89", // -13.8 dB at 3600 Hz, 8 kHz block 64, 10 ms; 36 of 71 runs
          "WARM amount 10 to 100", // -12.8 dB at 3600 Hz, 8 kHz block 64, 8 ms; 46 of 71 runs
          "WARM amount 25 to 48", // -3.5 dB on speech, 44.1 kHz block 64, 50 ms; 7 of 71 runs
          "WARM amount 25 to 49", // -4.2 dB on speech, 44.1 kHz block 1, 50 ms; 14 of 71 runs
          "WARM amount 25 to 70", // -5.9 dB at 130 Hz, 48 kHz block 512, 211 ms; 33 of 71 runs
          "WARM amount 25 to 88", // -7.1 dB at 65 Hz, 96 kHz block 64, 234 ms; 36 of 71 runs
          "WARM amount 25 to 89", // -7.1 dB at 65 Hz, 96 kHz block 64, 234 ms; 36 of 71 runs
          "WARM amount 25 to 100", // -8.7 dB at 65 Hz, 96 kHz block 64, 234 ms; 45 of 71 runs
          "WARM amount 26 to 48", // +4.0 dB on speech, 8 kHz block 64, 30 ms; 8 of 71 runs
          "WARM amount 26 to 49", // +7.1 dB on speech, 8 kHz block 64, 25 ms; 16 of 71 runs
          "WARM amount 26 to 70", // -5.8 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 33 of 71 runs
          "WARM amount 26 to 88", // -7.9 dB at 65 Hz, 96 kHz block 64, 234 ms; 29 of 71 runs
          "WARM amount 26 to 89", // +8.8 dB on speech, 8 kHz block 64, 25 ms; 29 of 71 runs
          "WARM amount 26 to 100", // +12.4 dB on speech, 8 kHz block 64, 30 ms; 46 of 71 runs
          "WARM amount 29 to 49", // +4.2 dB on speech, 8 kHz block 64, 20 ms; 8 of 71 runs
          "WARM amount 29 to 70", // -5.8 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 26 of 71 runs
          "WARM amount 29 to 88", // -7.9 dB at 65 Hz, 96 kHz block 64, 234 ms; 22 of 71 runs
          "WARM amount 29 to 89", // -7.9 dB at 65 Hz, 96 kHz block 64, 234 ms; 21 of 71 runs
          "WARM amount 29 to 100", // -9.4 dB at 65 Hz, 96 kHz block 64, 234 ms; 32 of 71 runs
          "WARM amount 41 to 0", // -13.6 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 41 to 1", // -13.7 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 41 to 10", // -15.6 dB at 3600 Hz, 8 kHz block 64, 12 ms; 9 of 71 runs
          "WARM amount 41 to 25", // -5.7 dB at 3600 Hz, 8 kHz block 64, 32 ms; 34 of 71 runs
          "WARM amount 41 to 26", // -7.6 dB at 3600 Hz, 8 kHz block 64, 40 ms; 36 of 71 runs
          "WARM amount 48 to 0", // -13.5 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 48 to 1", // -13.7 dB at 3600 Hz, 8 kHz block 64, 8 ms; 17 of 71 runs
          "WARM amount 48 to 10", // -15.3 dB at 3600 Hz, 8 kHz block 64, 12 ms; 25 of 71 runs
          "WARM amount 48 to 25", // -8.6 dB at 65 Hz, 44.1 kHz block 1, 34 ms; 37 of 71 runs
          "WARM amount 48 to 26", // -13.9 dB at 3600 Hz, 8 kHz block 64, 40 ms; 31 of 71 runs
          "WARM amount 48 to 29", // -4.9 dB at 3600 Hz, 8 kHz block 64, 40 ms; 39 of 71 runs
          "WARM amount 49 to 0", // -18.3 dB at 100 Hz, 44.1 kHz block 64, 15 ms; 40 of 71 runs
          "WARM amount 49 to 1", // -18.0 dB at 100 Hz, 44.1 kHz block 64, 15 ms; 40 of 71 runs
          "WARM amount 49 to 10", // -23.7 dB at 100 Hz, 44.1 kHz block 512, 22 ms; 51 of 71 runs
          "WARM amount 49 to 25", // -11.8 dB at 40 Hz, 8 kHz block 64, 25 ms; 54 of 71 runs
          "WARM amount 49 to 26", // -14.8 dB at 3600 Hz, 8 kHz block 64, 40 ms; 63 of 71 runs
          "WARM amount 49 to 29", // -5.3 dB at 3600 Hz, 8 kHz block 64, 40 ms; 39 of 71 runs
          "WARM amount 70 to 0", // -20.0 dB at 200 Hz, 96 kHz block 64, 18 ms; 16 of 71 runs
          "WARM amount 70 to 1", // -19.6 dB at 200 Hz, 48 kHz block 1, 18 ms; 16 of 71 runs
          "WARM amount 70 to 10", // -22.5 dB at 100 Hz, 44.1 kHz block 512, 105 ms; 61 of 71 runs
          "WARM amount 70 to 25", // -7.8 dB at 200 Hz, 8 kHz block 64, 42 ms; 52 of 71 runs
          "WARM amount 70 to 26", // -15.0 dB at 3600 Hz, 8 kHz block 64, 38 ms; 52 of 71 runs
          "WARM amount 70 to 29", // -5.9 dB at 1000 Hz, 8 kHz block 64, 40 ms; 47 of 71 runs
          "WARM amount 88 to 0", // -18.0 dB at 200 Hz, 48 kHz block 1, 18 ms; 17 of 71 runs
          "WARM amount 88 to 1", // -18.6 dB at 200 Hz, 48 kHz block 1, 18 ms; 16 of 71 runs
          "WARM amount 88 to 10", // -23.4 dB at 100 Hz, 44.1 kHz block 512, 105 ms; 61 of 71 runs
          "WARM amount 88 to 25", // -8.7 dB at 200 Hz, 8 kHz block 64, 42 ms; 58 of 71 runs
          "WARM amount 88 to 26", // -14.8 dB at 3600 Hz, 8 kHz block 64, 38 ms; 53 of 71 runs
          "WARM amount 88 to 29", // -7.1 dB at 65 Hz, 8 kHz block 64, 38 ms; 47 of 71 runs
          "WARM amount 89 to 0", // -20.6 dB at 200 Hz, 48 kHz block 64, 18 ms; 34 of 71 runs
          "WARM amount 89 to 1", // -21.6 dB at 200 Hz, 48 kHz block 64, 18 ms; 36 of 71 runs
          "WARM amount 89 to 10", // -23.4 dB at 100 Hz, 44.1 kHz block 512, 105 ms; 62 of 71 runs
          "WARM amount 89 to 25", // -11.4 dB at 11000 Hz, 44.1 kHz block 64, 27 ms; 59 of 71 runs
          "WARM amount 89 to 26", // -10.0 dB at 3600 Hz, 8 kHz block 64, 42 ms; 52 of 71 runs
          "WARM amount 89 to 29", // -7.2 dB at 65 Hz, 8 kHz block 64, 38 ms; 46 of 71 runs
          "WARM amount 100 to 0", // -20.7 dB at 200 Hz, 48 kHz block 64, 18 ms; 34 of 71 runs
          "WARM amount 100 to 1", // -22.3 dB at 200 Hz, 48 kHz block 64, 18 ms; 35 of 71 runs
          "WARM amount 100 to 10", // -23.5 dB at 100 Hz, 44.1 kHz block 64, 107 ms; 62 of 71 runs
          "WARM amount 100 to 25", // -10.8 dB at 5500 Hz, 48 kHz block 512, 25 ms; 60 of 71 runs
          "WARM amount 100 to 26", // +11.4 dB on speech, 8 kHz block 64, 5 ms; 61 of 71 runs
          "WARM amount 100 to 29", // -9.4 dB at 65 Hz, 8 kHz block 64, 38 ms; 54 of 71 runs
          "MAX amount 0 to 10", // -12.6 dB on speech, 44.1 kHz block 1, 110 ms; 24 of 71 runs
          "MAX amount 0 to 25", // -26.2 dB on speech, 48 kHz block 512, 30 ms; 32 of 71 runs
          "MAX amount 0 to 26", // -18.5 dB on speech, 44.1 kHz block 512, 15 ms; 32 of 71 runs
          "MAX amount 0 to 29", // -16.3 dB at 3600 Hz, 8 kHz block 64, 20 ms; 32 of 71 runs
          "MAX amount 0 to 30", // -16.0 dB at 3600 Hz, 8 kHz block 64, 20 ms; 33 of 71 runs
          "MAX amount 0 to 40", // -17.0 dB at 3600 Hz, 8 kHz block 64, 18 ms; 39 of 71 runs
          "MAX amount 0 to 41", // -18.7 dB at 130 Hz, 44.1 kHz block 64, 92 ms; 45 of 71 runs
          "MAX amount 0 to 70", // -15.5 dB at 3600 Hz, 8 kHz block 64, 15 ms; 46 of 71 runs
          "MAX amount 0 to 100", // -12.8 dB at 3600 Hz, 8 kHz block 64, 12 ms; 62 of 71 runs
          "MAX amount 25 to 0", // -13.0 dB at 200 Hz, 48 kHz block 64, 8 ms; 8 of 71 runs
          "MAX amount 26 to 0", // -15.6 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 12 of 71 runs
          "MAX amount 29 to 0", // -18.9 dB at 200 Hz, 44.1 kHz block 512, 20 ms; 27 of 71 runs
          "MAX amount 30 to 0", // -18.7 dB at 200 Hz, 44.1 kHz block 512, 20 ms; 30 of 71 runs
          "MAX amount 40 to 0", // -17.5 dB at 200 Hz, 96 kHz block 64, 18 ms; 25 of 71 runs
          "MAX amount 41 to 0", // -18.3 dB at 200 Hz, 8 kHz block 64, 15 ms; 39 of 71 runs
          "MAX amount 70 to 0", // -14.7 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 19 of 71 runs
          "MAX amount 100 to 0", // -13.5 dB at 200 Hz, 44.1 kHz block 512, 10 ms; 19 of 71 runs
      } },
    { "past 60 ms, a stage switching in or out: it wakes from cleared detectors, or keeps the route it chose from rest",
      {
          "NORMAL amount 10 to 25", // -3.4 dB at 3600 Hz, 8 kHz block 64, 62 ms; 1 of 71 runs
          "NORMAL amount 30 to 49", // -3.6 dB at 100 Hz, 48 kHz block 512, 210 ms; 7 of 71 runs
          "NORMAL amount 30 to 70", // -5.4 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 25 of 71 runs
          "NORMAL amount 30 to 100", // -8.0 dB at 65 Hz, 96 kHz block 64, 231 ms; 21 of 71 runs
          "NORMAL amount 40 to 49", // -3.5 dB at 100 Hz, 48 kHz block 512, 210 ms; 7 of 71 runs
          "NORMAL amount 40 to 70", // -5.3 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 25 of 71 runs
          "NORMAL amount 40 to 100", // -7.9 dB at 65 Hz, 48 kHz block 512, 242 ms; 21 of 71 runs
          "NORMAL amount 100 to 70", // -5.1 dB at 40 Hz, 8 kHz block 64, 88 ms; 16 of 71 runs
          "WARM amount 30 to 49", // -3.4 dB at 100 Hz, 48 kHz block 512, 210 ms; 7 of 71 runs
          "WARM amount 30 to 70", // -5.8 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 25 of 71 runs
          "WARM amount 30 to 88", // -7.9 dB at 65 Hz, 96 kHz block 64, 234 ms; 21 of 71 runs
          "WARM amount 30 to 89", // -7.9 dB at 65 Hz, 96 kHz block 64, 234 ms; 21 of 71 runs
          "WARM amount 30 to 100", // -9.5 dB at 65 Hz, 96 kHz block 64, 234 ms; 31 of 71 runs
          "WARM amount 40 to 49", // -3.4 dB at 100 Hz, 48 kHz block 512, 210 ms; 7 of 71 runs
          "WARM amount 40 to 70", // -5.8 dB at 130 Hz, 44.1 kHz block 1, 211 ms; 25 of 71 runs
          "WARM amount 40 to 88", // -7.8 dB at 65 Hz, 96 kHz block 64, 234 ms; 21 of 71 runs
          "WARM amount 40 to 89", // -7.8 dB at 65 Hz, 96 kHz block 64, 234 ms; 21 of 71 runs
          "WARM amount 40 to 100", // -9.3 dB at 65 Hz, 96 kHz block 64, 234 ms; 30 of 71 runs
          "WARM amount 88 to 100", // -3.7 dB at 11000 Hz, 44.1 kHz block 512, 92 ms; 7 of 71 runs
          "WARM amount 100 to 70", // -5.9 dB at 40 Hz, 8 kHz block 64, 125 ms; 31 of 71 runs
          "MAX amount 10 to 100", // -5.1 dB at 40 Hz, 44.1 kHz block 512, 81 ms; 17 of 71 runs
          "MAX amount 25 to 41", // -10.4 dB at 130 Hz, 48 kHz block 1, 65 ms; 25 of 71 runs
          "MAX amount 25 to 70", // -3.7 dB at 65 Hz, 44.1 kHz block 512, 77 ms; 7 of 71 runs
          "MAX amount 25 to 100", // -3.7 dB at 40 Hz, 44.1 kHz block 512, 81 ms; 12 of 71 runs
          "MAX amount 30 to 100", // -3.0 dB at 65 Hz, 48 kHz block 512, 73 ms; 1 of 71 runs
      } },
    { "the high-pass glides behind a shelf that moves faster",
      {
          "PROX MED to OFF", // -6.1 dB at 40 Hz, 8 kHz block 64, 62 ms; 15 of 71 runs
          "PROX MED to INTENSE", // +5.1 dB at 40 Hz, 8 kHz block 64, 62 ms; 7 of 71 runs
          "PROX INTENSE to OFF", // -11.2 dB at 40 Hz, 8 kHz block 64, 62 ms; 24 of 71 runs
          "PROX INTENSE to MED", // -5.1 dB at 40 Hz, 8 kHz block 64, 131 ms; 16 of 71 runs
      } },
    { "past 60 ms: the dynamics stages (the compressors, the expander, the automatic gain control) answer the new settings through their own attack and release",
      {
          "character NORMAL to MAX at 25", // -8.0 dB at 130 Hz, 44.1 kHz block 512, 157 ms; 38 of 71 runs
          "character WARM to MAX at 25", // -8.0 dB at 130 Hz, 44.1 kHz block 512, 157 ms; 38 of 71 runs
          "character MAX to NORMAL at 25", // +5.4 dB at 65 Hz, 96 kHz block 64, 85 ms; 16 of 71 runs
          "character MAX to WARM at 25", // +5.1 dB at 65 Hz, 96 kHz block 64, 85 ms; 16 of 71 runs
          "character NORMAL to MAX at 75", // +7.1 dB at 40 Hz, 8 kHz block 64, 75 ms; 7 of 71 runs
          "character WARM to NORMAL at 75", // -3.5 dB at 11000 Hz, 96 kHz block 64, 92 ms; 7 of 71 runs
          "character MAX to NORMAL at 75", // -7.5 dB at 40 Hz, 8 kHz block 64, 131 ms; 30 of 71 runs
          "character MAX to WARM at 75", // -5.6 dB at 40 Hz, 8 kHz block 64, 131 ms; 15 of 71 runs
          "page SIMPLE to ADVANCED in NORMAL at 25", // -3.2 dB at 65 Hz, 96 kHz block 64, 231 ms; 8 of 71 runs
          "page SIMPLE to ADVANCED in WARM at 25", // -3.2 dB at 65 Hz, 48 kHz block 1, 242 ms; 8 of 71 runs
          "page SIMPLE to ADVANCED in MAX at 50", // -9.8 dB at 40 Hz, 48 kHz block 1, 62 ms; 16 of 71 runs
          "page SIMPLE to ADVANCED in NORMAL at 75", // -11.3 dB at 40 Hz, 8 kHz block 64, 138 ms; 17 of 71 runs
          "page ADVANCED to SIMPLE in NORMAL at 75", // +9.2 dB at 40 Hz, 8 kHz block 64, 138 ms; 30 of 71 runs
          "page SIMPLE to ADVANCED in WARM at 75", // -11.3 dB at 40 Hz, 8 kHz block 64, 138 ms; 20 of 71 runs
          "page ADVANCED to SIMPLE in NORMAL at 100", // +13.0 dB at 40 Hz, 8 kHz block 64, 138 ms; 20 of 71 runs
          "page SIMPLE to ADVANCED in WARM at 100", // -13.8 dB at 40 Hz, 8 kHz block 64, 138 ms; 33 of 71 runs
          "page SIMPLE to ADVANCED in MAX at 100", // -16.5 dB at 40 Hz, 8 kHz block 64, 150 ms; 48 of 71 runs
          "EXP OFF to AUTO", // -13.2 dB at 40 Hz, 48 kHz block 1, 419 ms; 8 of 71 runs
      } },
    { "not traced yet: a 40 Hz tone under the high-pass's sweep to a higher frequency, which now takes 40 ms; speech at 8 kHz across the proximity controls' threshold",
      {
          "MAX amount 25 to 40", // -3.8 dB at 40 Hz, 8 kHz block 64, 212 ms; 6 of 53 runs
          "NORMAL amount 26 to 40", // +4.0 dB at speech, 8 kHz block 64, 165 ms; 1 of 53 runs
          "NORMAL amount 29 to 41", // -5.9 dB at speech, 8 kHz block 64, 145 ms; 1 of 53 runs
          "NORMAL amount 40 to 29", // +4.8 dB at speech, 8 kHz block 64, 145 ms; 1 of 53 runs
          "TONE DARK to BRIGHT", // -3.9 dB at 40 Hz, 48 kHz block 512, 88 ms; 6 of 53 runs
          "TONE NEUTRAL to BRIGHT", // -3.9 dB at 40 Hz, 48 kHz block 512, 88 ms; 6 of 53 runs
          "WARM amount 26 to 40", // +4.0 dB at speech, 8 kHz block 64, 165 ms; 1 of 53 runs
          "WARM amount 29 to 41", // -5.9 dB at speech, 8 kHz block 64, 145 ms; 1 of 53 runs
          "WARM amount 40 to 29", // +4.8 dB at speech, 8 kHz block 64, 145 ms; 1 of 53 runs
          "WARM amount 41 to 29", // -4.0 dB at speech, 8 kHz block 64, 160 ms; 1 of 53 runs
      } },
    { "not traced yet: the proximity controls coming in while the compressors' gains follow their settings' glides dip a 40 Hz tone and speech's lows about 50 ms after the change (measured at 48 kHz, block 64)",
      {
          "MAX amount 29 to 40", // -4.9 dB at 40 Hz, 48 kHz block 64, 62 ms; 1 of 9 runs
          "MAX amount 30 to 40", // -4.0 dB at 40 Hz, 48 kHz block 64, 69 ms; 1 of 9 runs
          "MAX amount 30 to 70", // -4.4 dB at speech, 48 kHz block 64, 50 ms; 2 of 9 runs
          "NORMAL amount 25 to 40", // -6.1 dB at 40 Hz, 48 kHz block 64, 50 ms; 1 of 9 runs
          "NORMAL amount 25 to 41", // -5.9 dB at 40 Hz, 48 kHz block 64, 50 ms; 1 of 9 runs
          "NORMAL amount 26 to 41", // -5.4 dB at 40 Hz, 48 kHz block 64, 50 ms; 1 of 9 runs
          "NORMAL amount 27 to 40", // -4.5 dB at 40 Hz, 48 kHz block 64, 50 ms; 2 of 9 runs
          "NORMAL amount 27 to 41", // -4.7 dB at 40 Hz, 48 kHz block 64, 44 ms; 3 of 9 runs
          "NORMAL amount 29 to 48", // -3.8 dB at 40 Hz, 48 kHz block 64, 75 ms; 2 of 9 runs
          "NORMAL amount 30 to 48", // -3.4 dB at speech, 48 kHz block 64, 50 ms; 2 of 9 runs
          "WARM amount 25 to 40", // -5.9 dB at 40 Hz, 48 kHz block 64, 50 ms; 3 of 9 runs
          "WARM amount 25 to 41", // -5.7 dB at 40 Hz, 48 kHz block 64, 50 ms; 3 of 9 runs
          "WARM amount 26 to 41", // -5.2 dB at 40 Hz, 48 kHz block 64, 50 ms; 2 of 9 runs
          "WARM amount 29 to 48", // -3.7 dB at speech, 48 kHz block 64, 50 ms; 2 of 9 runs
          "WARM amount 30 to 48", // -3.3 dB at speech, 48 kHz block 64, 50 ms; 2 of 9 runs
      } },
};
} // namespace jump_levels
