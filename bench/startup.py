#!/usr/bin/python3
"""Start-up time and peak memory of the program against a bare window.

Starts each of the two, alternately, several times in one run, on the
current X display (run it under xvfb-run), and reports for each the median
time from launch until its window is mapped, taken from the X server's
MapNotify event, and the median peak resident memory (VmHWM) once the window
is up. With --launcher, both start through it: the Windows program and its
bare window under Wine, with scripts/wine-run.

    xvfb-run -a bench/startup.py [--launcher LAUNCHER] PROGRAM BARE_WINDOW [RUNS]
"""

import os
import statistics
import subprocess
import sys
import time

from Xlib import X, display

SETTLE_SECONDS = 0.5  # after the map, for the first paint to finish


def launch_and_measure(command, screen, launcher):
    """Seconds until the program's top-level window is mapped, and its peak
    resident memory in KiB after it has painted."""
    started = time.perf_counter()
    process = subprocess.Popen(launcher + [command], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        mapped = None
        deadline = started + 10
        while mapped is None and time.perf_counter() < deadline:
            while screen.pending_events():
                event = screen.next_event()
                if event.type == X.MapNotify:
                    mapped = time.perf_counter() - started
                    break
            else:
                time.sleep(0.0005)
        if mapped is None:
            raise SystemExit(f"{command}: no window mapped within 10 s")
        time.sleep(SETTLE_SECONDS)
        with open(f"/proc/{process.pid}/status") as status:
            peak = next(int(line.split()[1]) for line in status if line.startswith("VmHWM:"))
        return mapped, peak
    finally:
        process.terminate()
        process.wait()


def main():
    args = sys.argv[1:]
    launcher = []
    if args[:1] == ["--launcher"]:
        launcher, args = [args[1]], args[2:]
    if len(args) < 2:
        raise SystemExit(__doc__)
    program, bare = args[0], args[1]
    runs = int(args[2]) if len(args) > 2 else 9

    screen = display.Display()
    screen.screen().root.change_attributes(event_mask=X.SubstructureNotifyMask)
    screen.sync()

    results = {program: [], bare: []}
    launch_and_measure(bare, screen, launcher)  # warms the disk cache for both
    launch_and_measure(program, screen, launcher)
    for _ in range(runs):
        for command in (program, bare):
            results[command].append(launch_and_measure(command, screen, launcher))

    def medians(command):
        return (statistics.median(t for t, _ in results[command]) * 1000,
                statistics.median(m for _, m in results[command]) / 1024)

    program_ms, program_mib = medians(program)
    bare_ms, bare_mib = medians(bare)
    print(f"{'window':<16}{'map ms (median)':>18}{'peak MiB (median)':>20}   runs: {runs} each")
    print(f"{'infix2postfix':<16}{program_ms:>18.1f}{program_mib:>20.1f}")
    print(f"{'bare window':<16}{bare_ms:>18.1f}{bare_mib:>20.1f}")
    # The goals: the Linux window within 1.1 times a bare Qt window and
    # 5 MiB more; the Windows program, under Wine, within 1.2 times.
    ratio_goal = 1.2 if launcher else 1.1
    print(f"start-up ratio {program_ms / bare_ms:.2f} (goal at most {ratio_goal}), "
          f"extra memory {program_mib - bare_mib:.1f} MiB (goal at most 5)")


if __name__ == "__main__":
    main()
