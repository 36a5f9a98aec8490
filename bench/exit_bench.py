#!/usr/bin/env python3
"""How soon the real program ends when its window is closed, under Xvfb, against a peer
measured in the same run: a bare Qt main window (e2e_screen peer) closed the same way.

    exit_bench.py --bin BUILD/bin [--runs N]

Each run starts the program on the end-to-end test's temporary drive, waits for its
window, closes it (the window manager's close, Alt+F4, for both; the program also through
its exit menu entry) and times from the key to the process's end.
"""

import argparse
import statistics
import subprocess
import sys
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import zuv_e2e as e2e  # noqa: E402


def close_by_key(run):
    pressed = time.monotonic()
    run.key("alt+F4")
    run._wait_exit(timeout=10)
    if run.exit_code != 0:
        raise e2e.Failure("exit code %d" % run.exit_code)
    return time.monotonic() - pressed


def zuv_by_window_close(session, out):
    run = e2e.Run(session, "bench")
    try:
        run.start()
        return close_by_key(run)
    finally:
        run.close()


def zuv_by_menu(session, out):
    run = e2e.Run(session, "bench")
    try:
        run.start()
        run.exit_by_menu()
        return run.timings["key to process end"]
    finally:
        run.close()


def peer_by_window_close(session, out):
    run = e2e.Run(session, "bench-peer")
    try:
        run.program = subprocess.Popen([str(session.bin / "e2e_screen"), "peer"], env=run.env,
                                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                       start_new_session=True)
        run.window = e2e.wait_for(lambda: run.window_named("peer"), "the peer's window")
        return close_by_key(run)
    finally:
        run.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True)
    parser.add_argument("--runs", type=int, default=7)
    args = parser.parse_args()
    missing = e2e.missing_tools([])
    if missing:
        print("exit_bench: not installed: %s" % " ".join(missing))
        return e2e.SKIP
    out = Path(args.bin).resolve().parent / "e2e" / "bench"
    session = e2e.Session(argparse.Namespace(bin=args.bin, build=None, out=str(out)))
    session.display = e2e.Display()
    results = {}
    try:
        for name, measure in (("zuv, window closed (Alt+F4)", zuv_by_window_close),
                              ("zuv, exit menu entry", zuv_by_menu),
                              ("peer: bare Qt window, closed (Alt+F4)", peer_by_window_close)):
            results[name] = [measure(session, out) for _ in range(args.runs)]
    finally:
        session.display.close()
    peer = statistics.median(results["peer: bare Qt window, closed (Alt+F4)"])
    print("time from the closing key to the process's end, median of %d runs:" % args.runs)
    for name, times in results.items():
        m = statistics.median(times)
        print("  %-40s %6.3f s  (max %.3f s)  ratio to peer %.2f" % (name, m, max(times), m / peer))
    return 0


if __name__ == "__main__":
    sys.exit(main())
