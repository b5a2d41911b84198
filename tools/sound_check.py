#!/usr/bin/env python3
"""Reads what SDL's disk audio driver wrote (32-bit float stereo samples at
44100 Hz, as the mixer opens its device) and prints its levels as one line of
key=value pairs:

  clipped  samples at or past full scale (the mixer's output limit)
  peak     the largest sample
  silence  the longest stretch, in seconds, where every sample is 0
  before   the RMS level of the 1.5 seconds before that stretch

sound_check.py FILE
"""
import math
import struct
import sys

RATE = 44100
WINDOW = RATE // 20  # 50 ms of frames


def main():
    data = open(sys.argv[1], 'rb').read()
    n = len(data) // 4
    samples = struct.unpack('<%df' % n, data[:n * 4])
    clipped = sum(1 for s in samples if abs(s) >= 1.0)
    peak = max((abs(s) for s in samples), default=0.0)
    per = 2 * WINDOW
    windows = [samples[i:i + per] for i in range(0, n - per + 1, per)]
    quiet = [all(s == 0.0 for s in w) for w in windows]
    best_len = best_end = run = 0
    for i, q in enumerate(quiet):
        run = run + 1 if q else 0
        if run > best_len:
            best_len, best_end = run, i + 1
    start = best_end - best_len
    lead = windows[max(0, start - 30):start]
    flat = [s for w in lead for s in w]
    before = math.sqrt(sum(s * s for s in flat) / len(flat)) if flat else 0.0
    print('seconds=%.2f clipped=%d peak=%.4f silence=%.2f before=%.5f'
          % (n / 2 / RATE, clipped, peak, best_len * WINDOW / RATE, before))


if __name__ == '__main__':
    main()
