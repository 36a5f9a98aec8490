#!/usr/bin/env python3
"""How soon the real window shows a directory of 100,000 files, under Xvfb, against
`ls -1` on the same directory measured in the same run.

    listing_window_bench.py --bin BUILD/bin [--runs N] [--files N]

The directory holds FILES files F000000.TXT ... with a comment each in its zuvi.dat, and
ZZZZZZZZ.EXE, the last row, drawn with the program picture. Each run starts the program
there and times from the start to
  - window: the main window visible;
  - first rows: a screenshot shows file rows drawn in its grid;
  - whole listing: Ctrl+End, pressed as soon as the window shows, has brought the last
    row on screen (a screenshot shows its program picture in the grid).
The screenshot times are upper bounds: each screenshot is taken after what it shows, and
taking one lasts about 0.3 s here (the times of a directory of no files, --files 0, show
that share).
"""

import argparse
import statistics
import shutil
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent.parent / "tests" / "e2e"))
import zuv_e2e as e2e  # noqa: E402


def make_directory(root, files):
    c = root / "c"
    big = c / "BIG"
    big.mkdir(parents=True)
    lines = []
    for i in range(files):
        name = "F%06d.TXT" % i
        (big / name).write_bytes(b"x")
        lines.append("F%06d  TXT comment of file %d\r\n" % (i, i))
    (big / "ZZZZZZZZ.EXE").write_bytes(b"")
    (big / "zuvi.dat").write_bytes("".join(lines).encode("cp932"))
    return c, big


def time_ls(big):
    start = time.monotonic()
    subprocess.run(["ls", "-1", str(big)], stdout=subprocess.DEVNULL, check=True)
    return time.monotonic() - start


def one_run(session, c, big):
    run = e2e.Run(session, "bench-listing")
    try:
        run.env["ZUV_DRIVES"] = "C=%s" % c
        run.cwd_at_start = big
        run.log = open(session.out / "bench-listing.log", "w")
        started = time.monotonic()
        run.program = subprocess.Popen([str(run.program_path)], env=run.env, cwd=big, stdout=run.log,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        run.window = e2e.wait_for(lambda: run.window_named("ZUV"), "the main window", timeout=30,
                                  interval=0.002)
        visible = time.monotonic()
        run.key("ctrl+End")
        run.geometry = e2e.wait_for(run._settled_geometry, "the main window's size")
        grid = e2e.grid_area(run)

        def shown(asset):
            def check():
                run.snap(asset)
                return time.monotonic() if run.count(asset, grid) > 0 else None
            return e2e.wait_for(check, "%s in the grid" % asset, timeout=30, interval=0) - started

        first_rows = shown("cell_file.png")
        whole = shown("cell_program.png")
        return visible - started, first_rows, whole
    finally:
        run.close()


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--files", type=int, default=100000)
    args = parser.parse_args()
    missing = e2e.missing_tools([])
    if missing:
        print("listing_window_bench: not installed: %s" % " ".join(missing))
        return e2e.SKIP
    out = Path(args.bin).resolve().parent / "e2e" / "bench"
    session = e2e.Session(argparse.Namespace(bin=args.bin, build=None, out=str(out)))
    root = Path(tempfile.mkdtemp(prefix="zuv-bench-window-"))
    session.display = e2e.Display()
    try:
        c, big = make_directory(root, args.files)
        windows, firsts, wholes, peers = [], [], [], []
        for _ in range(args.runs):
            window, first, whole = one_run(session, c, big)
            windows.append(window)
            firsts.append(first)
            wholes.append(whole)
            peers.append(time_ls(big))
    finally:
        session.display.close()
        shutil.rmtree(root, ignore_errors=True)
    peer = statistics.median(peers)
    print("%d files, median of %d runs; peer: ls -1 on the same directory %.3f s" % (args.files, args.runs, peer))
    for name, times in (("window visible", windows), ("first rows (screenshot)", firsts),
                        ("whole listing (Ctrl+End shows the last row)", wholes)):
        m = statistics.median(times)
        print("  %-46s %6.3f s  (max %.3f s)  ratio to ls -1 %.2f" % (name, m, max(times), m / peer))
    return 0


if __name__ == "__main__":
    sys.exit(main())
