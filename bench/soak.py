#!/usr/bin/env python3
"""Soak: the bot plays many levels headless in one process; reports levels per minute, the
simulated-to-wall time ratio, the worst frame, and resident memory (peak and current) after
every 20 levels, so that growth over a long session shows.
Usage: bench/soak.py BINARY [LEVELS [SEED]]
"""
import json
import os
import subprocess
import sys
import tempfile
import time


def memory_kib(pid):
    rss = hwm = 0
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                rss = int(line.split()[1])
            elif line.startswith("VmHWM:"):
                hwm = int(line.split()[1])
    return rss, hwm


def main():
    binary = sys.argv[1]
    levels = int(sys.argv[2]) if len(sys.argv) > 2 else 200
    seed = ["--seed", str(int(sys.argv[3]))] if len(sys.argv) > 3 else []
    with tempfile.TemporaryDirectory() as data:
        started = time.monotonic()
        game = subprocess.Popen(
            [binary, "--headless", "--autoplay", "--levels", str(levels), "--data-dir", data] + seed,
            stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        played = 0
        samples = []
        summary = None
        for line in game.stdout:
            if line.startswith('{"level":'):
                played += 1
                if played % 20 == 0:
                    rss, hwm = memory_kib(game.pid)
                    samples.append((played, rss, hwm))
                    print(f"after {played:4d} levels: resident {rss / 1024:7.1f} MiB, "
                          f"peak {hwm / 1024:7.1f} MiB, {time.monotonic() - started:6.1f} s",
                          flush=True)
            elif '"summary":true' in line:
                summary = json.loads(line)
        status = game.wait()
        wall = time.monotonic() - started
    if summary is None:
        print(f"soak: the run ended without a summary (status {status})")
        return 1
    print(f"levels played: {summary['levels']} (won {summary['won']}, lost {summary['lost']})"
          f"{', STUCK' if summary['stuck'] else ''}")
    print(f"levels per minute of wall time: {60.0 * summary['levels'] / wall:.1f}")
    print(f"simulated seconds per wall second: {summary['sim_seconds'] / wall:.1f}")
    print(f"worst frame: {summary['worst_frame_ms']:.2f} ms")
    if len(samples) >= 3:
        warm = samples[1][1]
        final = samples[-1][1]
        print(f"resident memory once warm ({samples[1][0]} levels) {warm / 1024:.1f} MiB, "
              f"final {final / 1024:.1f} MiB: growth {(final - warm) / 1024:+.1f} MiB "
              f"({100.0 * (final - warm) / warm:+.1f} %)")
    return 0 if status == 0 else status


if __name__ == "__main__":
    sys.exit(main())
