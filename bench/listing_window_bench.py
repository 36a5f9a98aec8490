#!/usr/bin/env python3
"""How soon the real window shows a directory of 100,000 files, under Xvfb, against
`ls -1` on the same directory measured in the same run.

    listing_window_bench.py --bin BUILD/bin [--runs N] [--files N]

The directory holds FILES files F000000.TXT ... with a comment each in its zuvi.dat, and
ZZZZZZZZ.EXE, the last row, drawn with the program picture. Each run starts the program
there and times from the start to
  - window: the main window visible;
  - first rows: file rows drawn in its grid (F000000.TXT ... with the picture of an
    associated file; with no files, zuvi.dat with that of a plain one);
  - whole listing: Ctrl+End, pressed as soon as the window shows, has brought the last
    row on screen (its program picture drawn in the grid).
bench_window_probe watches for these: it reads the window's grid area from the X server
about every millisecond and looks for the pictures there, so each time is late by a
few milliseconds at most. Each run also starts the program on a directory of no files
(zuvi.dat and ZZZZZZZZ.EXE only): the program's own start, which no listing shortens.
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


# A file row is drawn with the picture of an associated file (TXT) or of any other.
FILE_ROWS = "cell_document.png|cell_file.png"


def one_run(session, c, big):
    """The times from the start to the window showing, its first rows and its last row."""
    run = e2e.Run(session, "bench-listing")
    probe = subprocess.Popen([str(session.bin / "bench_window_probe"), "--key", "ctrl+End",
                              FILE_ROWS, "cell_program.png"],
                             env=session.display.env, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                             text=True)
    try:
        if probe.stdout.readline().strip() != "ready":
            raise e2e.Failure("bench_window_probe did not start")
        run.env["ZUV_DRIVES"] = "C=%s" % c
        run.log = open(session.out / "bench-listing.log", "w")
        started = time.monotonic()
        run.program = subprocess.Popen([str(run.program_path)], env=run.env, cwd=big, stdout=run.log,
                                       stderr=subprocess.STDOUT, start_new_session=True)
        probe.stdin.write("%d\n" % run.program.pid)
        probe.stdin.close()
        seen = {}
        for line in probe.stdout:
            what, at = line.split()
            seen[what] = float(at) - started
        if probe.wait() != 0 or len(seen) != 4:
            raise e2e.Failure("bench_window_probe saw only %s" % ", ".join(seen) or "nothing")
        return seen["visible"], seen[FILE_ROWS], seen["cell_program.png"]
    finally:
        if probe.poll() is None:
            probe.kill()
            probe.wait()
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
    if not (session.bin / "bench_window_probe").exists():
        print("listing_window_bench: bench_window_probe was not built (no xcb)")
        return e2e.SKIP
    root = Path(tempfile.mkdtemp(prefix="zuv-bench-window-"))
    session.display = e2e.Display()
    sizes = (args.files, 0)
    times = {files: ([], [], []) for files in sizes}
    peers = []
    try:
        dirs = {files: make_directory(root / str(files), files) for files in sizes}
        for _ in range(args.runs):
            for files in sizes:
                for series, t in zip(times[files], one_run(session, *dirs[files])):
                    series.append(t)
            peers.append(time_ls(dirs[args.files][1]))
    finally:
        session.display.close()
        shutil.rmtree(root, ignore_errors=True)
    peer = statistics.median(peers)
    print("median of %d runs; peer: ls -1 on the directory of %d files %.3f s" % (args.runs, args.files, peer))
    print("  %-42s %16s %16s" % ("", "%d files" % args.files, "0 files"))
    for i, name in enumerate(("window visible", "first rows", "whole listing (Ctrl+End shows the last row)")):
        big, empty = (statistics.median(times[files][i]) for files in sizes)
        print("  %-42s %8.3f s %5.2fx %14.3f s" % (name, big, big / peer, empty))
    return 0


if __name__ == "__main__":
    sys.exit(main())
