#!/usr/bin/python3
"""Checks our real FFT against numpy.fft.rfft, an independent oracle (never linked).

Runs real_fft_dump (argument 1), which writes a random frame, its forward transform in the
halfcomplex layout and the round trip for every length 4 .. 4096.
"""
import math
import os
import subprocess
import sys
import tempfile

import numpy as np


def halfcomplex(frame):
    bins = np.fft.rfft(frame.astype(np.float64))
    n = len(frame)
    out = np.zeros(n)
    out[: n // 2 + 1] = bins.real
    for k in range(1, n // 2):
        out[n - k] = bins[k].imag
    return out


def main():
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, "fft.bin")
        subprocess.run([sys.argv[1], path], check=True)
        data = open(path, "rb").read()
    offset, failures, lengths = 0, 0, 0
    while offset < len(data):
        n = int(np.frombuffer(data, np.int32, 1, offset)[0])
        offset += 4
        frame, spectrum, back = (np.frombuffer(data, np.float32, n, offset + 4 * n * i)
                                 for i in range(3))
        offset += 12 * n
        lengths += 1
        error = np.max(np.abs(spectrum - halfcomplex(frame)))
        trip = np.max(np.abs(back - frame))
        if error > 4e-8 * math.log2(n) * math.sqrt(n) or trip > 4e-7:
            failures += 1
            print(f"n {n}: spectrum error {error:.3g}, round trip {trip:.3g}")
    print(f"{lengths} lengths checked, {failures} failed")
    return 1 if failures or lengths != 11 else 0


if __name__ == "__main__":
    sys.exit(main())
