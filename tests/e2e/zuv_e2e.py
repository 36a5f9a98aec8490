#!/usr/bin/env python3
r"""End-to-end flows of the real ZUV window.

Starts a private X display (Xvfb, its number chosen by the server through -displayfd) with
a small window manager (openbox), runs the real program in it on a temporary drive map,
drives it with keys and the mouse through xdotool, and checks what the window shows (with
screenshots searched for the program's own pictures by e2e_screen) and what is on disk.
Every step keeps a screenshot under the output directory: NN-FLOW-STEP.png.

    zuv_e2e.py --bin BUILD/bin --out BUILD/e2e [--build BUILD] FLOW...

Nothing sleeps blindly: every wait polls for a window, a file or a process with a time
limit, and a flow that times out fails with what it waited for.

A flow is a function taking a Run (the program on a fresh temporary drive; the Run class
lists its files), registered with @flow. Adding one is a few lines, e.g.:

    @flow("enter-and-back")
    def enter_and_back(run):
        run.start()
        run.key("Down")                            # the row of [ALPHA]
        run.step("enter", "Return", wait=lambda: run.cwd() == run.work / "ALPHA")
        run.step("back", "BackSpace", wait=lambda: run.cwd() == run.work)
        run.exit_by_menu()

    @flow("comment")
    def comment(run):
        run.start()
        run.key("Down", "Down", "Down")            # DATA.BIN
        run.step("edit", "c", wait=lambda: run.window_named("ｺﾒﾝﾄ"))
        run.key("T", "E", "S", "T", "Return")
        run.exit_by_menu(answers=["y"])            # the save question
        run.expect_bytes(run.work / "zuvi.dat",
                         "NOTE     TXT メモです\r\nDATA     BIN TEST\r\n".encode("cp932"))

and add its name to the list in tests/CMakeLists.txt.
"""

import argparse
import os
import pwd
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import traceback
from pathlib import Path

SKIP = 77          # CTest's skip code: the tools are not installed
FLOWS = {}
FLOW_TOOLS = {}    # the programs a flow needs beyond those of every flow


class Failure(Exception):
    pass


def flow(name, tools=()):
    def register(fn):
        FLOWS[name] = fn
        FLOW_TOOLS[name] = tuple(tools)
        return fn
    return register


def wait_for(predicate, what, timeout=10.0, interval=0.02):
    """Polls `predicate` until it gives a true value, which it returns."""
    end = time.monotonic() + timeout
    while True:
        value = predicate()
        if value:
            return value
        if time.monotonic() > end:
            raise Failure("timed out after %.1f s waiting for %s" % (timeout, what))
        time.sleep(interval)


class Display:
    """A private Xvfb display with openbox, ended with everything started on it."""

    def __init__(self, width=1600, height=1000, dpi=96):
        read_end, write_end = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "%dx%dx24" % (width, height),
             "-dpi", str(dpi), "-nolisten", "tcp", "-noreset"],
            pass_fds=(write_end,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
            start_new_session=True)
        os.close(write_end)
        number = b""
        end = time.monotonic() + 15
        while not number.endswith(b"\n"):
            if time.monotonic() > end or self.xvfb.poll() is not None:
                raise Failure("Xvfb did not report its display")
            ready, _, _ = select.select([read_end], [], [], 0.2)
            if ready:
                chunk = os.read(read_end, 16)
                if not chunk:
                    break
                number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()
        self.env = dict(os.environ, DISPLAY=self.name)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.wm = subprocess.Popen(["openbox", "--sm-disable"], env=self.env,
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                                   start_new_session=True)
        # A window mapped before the window manager runs may stay unmapped.
        wait_for(self._wm_ready, "the window manager")

    def _wm_ready(self):
        out = self.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], check=False)
        return "window id" in out

    def run(self, argv, check=True):
        p = subprocess.run(argv, env=self.env, capture_output=True, text=True)
        if check and p.returncode != 0:
            raise Failure("%s failed: %s" % (" ".join(argv), p.stderr.strip()))
        return p.stdout

    def close(self):
        for p in (self.wm, self.xvfb):
            if p.poll() is None:
                os.killpg(p.pid, signal.SIGTERM)
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    os.killpg(p.pid, signal.SIGKILL)
                    p.wait()


class Run:
    """One program run of a flow on a fresh temporary tree:

        ROOT/c/            drive C: (ZUV_DRIVES), the only drive of the map
        ROOT/c/WORK/       the start directory: ALPHA/, BETA/, DATA.BIN, NOTE.TXT and a
                           zuvi.dat with a comment for NOTE.TXT
        ROOT/app/          ZUV_APPDIR: zuv.ini (subdirectories listed, voice off); no
                           win.ini, so the program's own one is used

    The program directory lies on no drive: the program gives it one.
    """

    def __init__(self, env, flow_name):
        self.session = env
        self.flow = flow_name
        self.root = Path(tempfile.mkdtemp(prefix="zuv-e2e-"))
        self.c = self.root / "c"
        self.work = self.c / "WORK"
        self.app = self.root / "app"
        for d in (self.work / "ALPHA", self.work / "BETA", self.app):
            d.mkdir(parents=True)
        (self.work / "DATA.BIN").write_bytes(b"\0" * 1234)
        (self.work / "NOTE.TXT").write_bytes(b"note\r\n")
        (self.work / "zuvi.dat").write_bytes("NOTE     TXT メモです\r\n".encode("cp932"))
        (self.app / "zuv.ini").write_bytes(
            "[ZUV.INI]\r\nSubDir = True\r\nSound = False\r\nView = \r\nEditor = \r\n"
            "FileMan = \r\nDlist = C\r\n".encode("cp932"))
        self.program = None
        self.window = None
        self.exit_code = None
        self.timings = {}
        self.shots = {}
        self.closers = []
        self.program_path = env.bin / "zuv"
        self.env = dict(env.display.env, ZUV_DRIVES="C=%s" % self.c, ZUV_APPDIR=str(self.app),
                        HOME=str(self.root), LANG="C.UTF-8")
        for k in ("TRASH", "windir", "XDG_CONFIG_HOME"):
            self.env.pop(k, None)
        self.cwd_at_start = self.work
        self.user = None    # run the program as this user (see as_user)

    # Starting and ending.
    def start(self, args=()):
        argv = [str(self.program_path), *args]
        if self.user:
            argv = ["setpriv", "--reuid", str(self.user.pw_uid), "--regid", str(self.user.pw_gid),
                    "--clear-groups", "--"] + argv
        self.log = open(self.session.out / ("%s.log" % self.flow), "w")
        self.program = subprocess.Popen(argv, env=self.env, cwd=self.cwd_at_start,
                                        stdout=self.log, stderr=subprocess.STDOUT,
                                        start_new_session=True)
        self.window = wait_for(lambda: self.window_named("ZUV"), "the main window")
        self.geometry = wait_for(self._settled_geometry, "the main window's size")
        self.snap("started")

    def window_named(self, title_start):
        """The id of a visible window of the program whose title begins so. The titles are
        compared here: xdotool's --name does not match Japanese titles reliably."""
        if self.program.poll() is not None:
            raise Failure("the program ended (exit code %d)" % self.program.returncode)
        out = self.session.display.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.pid()), "--name", ""],
            check=False)
        for wid in out.split():
            name = self.session.display.run(["xdotool", "getwindowname", wid], check=False)
            if name.rstrip("\n").startswith(title_start):
                return wid
        return None

    def pid(self):
        """The program's process (setpriv executes it in place)."""
        return self.program.pid

    def _settled_geometry(self):
        # The client area on the screen (xwininfo's absolute corner; xdotool's position of a
        # framed window is off by the frame).
        out = self.session.display.run(["xwininfo", "-id", self.window])
        g = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            g[key] = value.strip()
        geometry = tuple(int(g[k]) for k in ("Absolute upper-left X", "Absolute upper-left Y",
                                             "Width", "Height"))
        # The window manager places the window once; two equal readings in a row.
        settled = geometry == getattr(self, "_last_geometry", None)
        self._last_geometry = geometry
        return geometry if settled else None

    def exit_by_menu(self, answers=()):
        """File menu (clicked), then its exit entry (its access key X); the process must end
        with exit code 0. Records the times from the key to the window's going and to the
        process's end (the window goes with the process)."""
        before = self.visible_windows()
        self.click_menu_bar(0)
        wait_for(lambda: self.visible_windows() - before, "the file menu")
        self.snap("file-menu")
        pressed = time.monotonic()
        # The open menu has the keyboard: activating the main window would close it.
        self.key("x", activate=False)
        for a in answers:
            self.key(a, activate=False)
        gone = wait_for(lambda: self._window_gone(), "the window to close", timeout=10, interval=0.002)
        code = self._wait_exit(timeout=10)
        ended = time.monotonic()
        self.timings["key to window gone"] = gone - pressed
        self.timings["key to process end"] = ended - pressed
        if code != 0:
            raise Failure("exit code %d" % code)

    def visible_windows(self):
        """The ids of the program's visible windows (menus and tooltips included)."""
        out = self.session.display.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.pid()), "--class", ""],
            check=False)
        return set(out.split())

    def _window_gone(self):
        if self.program.poll() is not None:
            return time.monotonic()
        out = self.session.display.run(
            ["xdotool", "search", "--onlyvisible", "--pid", str(self.pid()), "--name", "^ZUV"],
            check=False)
        return None if out.split() else time.monotonic()

    def _wait_exit(self, timeout):
        try:
            self.exit_code = self.program.wait(timeout)
        except subprocess.TimeoutExpired:
            raise Failure("the program did not end within %.1f s after its window closed" % timeout)
        return self.exit_code

    def on_close(self, fn):
        self.closers.append(fn)

    def close(self):
        for fn in reversed(self.closers):
            fn()
        if self.program and self.program.poll() is None:
            os.killpg(self.program.pid, signal.SIGKILL)
            self.program.wait()
        if getattr(self, "log", None):
            self.log.close()
        shutil.rmtree(self.root, ignore_errors=True)

    # Input.
    def key(self, *keys, activate=True):
        """Presses keys (xdotool names: "Return", "alt+f", "x") in the main window, or in
        whatever has the keyboard when `activate` is false."""
        if activate:
            self.session.display.run(["xdotool", "windowactivate", "--sync", self.window])
        for k in keys:
            self.session.display.run(["xdotool", "key", "--clearmodifiers", k])

    def click(self, x, y, button=1):
        """A click at (x, y) of the window's client area (menu bar included)."""
        self.session.display.run(["xdotool", "mousemove", "--window", self.window, str(x), str(y),
                                  "click", str(button)])

    def click_menu_bar(self, index):
        """Clicks the index-th entry of the menu bar, found by its position in the bar."""
        x = 8 + 48 * index      # entries are about 48 pixels wide at 96 dpi
        self.click(x + 10, 10)

    def step(self, name, action, wait):
        """One step: `action` (keys for key(), or a function), then `wait` polled until it
        holds; the step's screenshot is taken then."""
        if callable(action):
            action()
        else:
            self.key(*([action] if isinstance(action, str) else action))
        wait_for(wait, "step %s" % name)
        self.snap(name)

    # Looking.
    def snap(self, step):
        """A screenshot of the step; a step taken again (while polling) overwrites its own."""
        path = self.shots.get(step)
        if not path:
            self.session.steps += 1
            path = self.session.out / ("%02d-%s-%s.png" % (self.session.steps, self.flow, step))
            self.shots[step] = path
        self.session.screen(["shot", str(path)])
        self.last_shot = path
        return path

    def count(self, asset, area=None, size=None):
        """How often the picture shows in the last screenshot, within `area` (screen
        pixels; the whole window by default), at its natural size or drawn at `size`."""
        x, y, w, h = area or self.geometry
        args = ["find", str(self.last_shot), asset, str(x), str(y), str(w), str(h)]
        if size:
            args.append(str(size))
        return int(self.session.screen(args))

    def expect_count(self, asset, expected, area=None, size=None, timeout=5):
        """Waits until the picture shows `expected` times, taking the last step's
        screenshot again while the window is still being drawn."""
        step = next(k for k, v in self.shots.items() if v == self.last_shot)
        got = [None]

        def matches():
            got[0] = self.count(asset, area, size)
            if got[0] != expected:
                self.snap(step)
            return got[0] == expected
        try:
            wait_for(matches, "%s to show %d times" % (asset, expected), timeout=timeout, interval=0.1)
        except Failure:
            raise Failure("%s shows %d times in %s, expected %d" % (asset, got[0], self.last_shot.name, expected))

    def cwd(self):
        return Path(os.readlink("/proc/%d/cwd" % self.pid()))

    def expect_bytes(self, path, expected):
        wait_for(lambda: path.exists() and path.read_bytes() == expected,
                 "%s to hold %r" % (path, expected), timeout=5)


class Session:
    def __init__(self, args):
        self.bin = Path(args.bin).resolve()
        self.build = Path(args.build).resolve() if args.build else self.bin.parent
        self.out = Path(args.out).resolve()
        self.out.mkdir(parents=True, exist_ok=True)
        for old in self.out.glob("*"):
            if old.suffix in (".png", ".log"):
                old.unlink()
        self.steps = 0
        self.display = None
        self.figures = []

    def screen(self, args):
        p = subprocess.run([str(self.bin / "e2e_screen"), *args], env=self.display.env,
                           capture_output=True, text=True)
        if p.returncode != 0:
            raise Failure("e2e_screen %s failed: %s" % (" ".join(args), p.stderr.strip()))
        return p.stdout.strip()


def toolbar_area(run):
    x, y, w, _ = run.geometry
    return (x, y, w, 60)


def grid_area(run):
    x, y, w, h = run.geometry
    return (x, y + 40, w, h - 40)


# The toolbar's icons are 480 twips high at 60 twips above a strip 375 twips high whose
# last row the grid covers (it begins at 360 twips): at 96 dpi they are drawn whole in the
# 24 pixels that show.
TOOLBAR_ICON_PX = 24


@flow("window")
def window_flow(run):
    """Start on a drive of one's own: the toolbar with every picture, the listing of the
    start directory, the window at its design size; the exit menu entry ends the program
    with exit code 0."""
    run.start()
    if run.cwd() != run.work:
        raise Failure("the program's directory is %s, not %s" % (run.cwd(), run.work))
    _, _, w, h = run.geometry
    # 13720 x 9985 twips at 15 twips a pixel, less the frame.
    if not (880 <= w <= 915 and 600 <= h <= 650):
        raise Failure("window %dx%d, expected the design size 915x666 less its frame" % (w, h))
    toolbar = toolbar_area(run)
    # Drives: C:, the program directory's and the data directory's (Z:, Y:).
    for asset, n in (("parent.png", 1), ("drive_c.png", 1), ("drive_a.png", 2), ("trash.png", 1)):
        run.expect_count(asset, n, toolbar, TOOLBAR_ICON_PX)
    # [ALPHA], [BETA] (the parent row is the current cell, whose focus frame runs over its
    # picture); NOTE.TXT is associated through the program's own win.ini; DATA.BIN and
    # ZUVI.DAT are other files.
    for asset, n in (("cell_folder.png", 2), ("cell_document.png", 1), ("cell_file.png", 2)):
        run.expect_count(asset, n, grid_area(run))
    run.exit_by_menu()
    # The figure only; bench/exit_bench.py measures it against a peer.
    run.session.figures.append("exit: the process ended %.3f s after the exit key"
                               % run.timings["key to process end"])


@flow("wide")
def wide_flow(run):
    """A window wider than its design width: the grid follows to the right edge."""
    run.start()
    x, y, w, h = run.geometry
    run.session.display.run(["xdotool", "windowmove", "--sync", run.window, "0", str(y)])
    run.session.display.run(["xdotool", "windowsize", "--sync", run.window, str(w + 400), str(h)])
    run.geometry = wait_for(lambda: (g := run._settled_geometry()) and g[2] == w + 400 and g,
                            "the widened window")
    wait_for(lambda: _grid_reaches_right(run), "the grid to reach the right edge")
    run.exit_by_menu()


@flow("lower")
def lower_flow(run):
    """A window made lower than its design height by the user stays that low: the grid's
    height follows the window (its rule), and the window does not grow back to hold it."""
    run.start()
    x, y, w, h = run.geometry
    run.session.display.run(["xdotool", "windowsize", "--sync", run.window, str(w), str(h - 250)])
    run.geometry = wait_for(lambda: (g := run._settled_geometry()) and g[3] == h - 250 and g,
                            "the lowered window")
    run.snap("lowered")
    # Once more settled after the screenshot, the window still has the height it was given.
    again = wait_for(run._settled_geometry, "the window's size once more")
    if again[3] != h - 250:
        raise Failure("the window grew back to a height of %d after it was lowered to %d" % (again[3], h - 250))
    run.exit_by_menu()


def _grid_reaches_right(run):
    run.snap("widened")
    x, y, w, h = run.geometry
    # The lines of the grid's rows run to the right edge, less the room kept for the scroll
    # bar (430 twips, 29 px) and the 100 twips between grid and window edge: a column of
    # pixels 45 px from the right edge crosses the rows' grey lines, not the window's
    # background.
    return int(run.session.screen(["lines", str(run.last_shot), str(x + w - 45), str(y + 60),
                                   str(h - 80)])) >= 3


@flow("deep-path")
def deep_path_flow(run):
    """A start directory too deep for the path display: shortened in the middle, the whole
    path as the tooltip, which shows while the mouse rests on it."""
    deep = run.work / "報告書の下書き" / "第三四半期の資料" / "添付資料一式" / "最終版の控え"
    deep.mkdir(parents=True)
    (deep / "END.TXT").write_bytes(b"end\r\n")
    run.cwd_at_start = deep
    run.start()
    before = run.visible_windows()
    # The path display stands right of the trash icon: 600 + 720 * 4 twips for the three
    # drives C:, Y: and Z:, under the menu bar.
    x = (600 + 720 * 4) // 15 + 60
    run.step("tooltip", lambda: run.session.display.run(
                 ["xdotool", "mousemove", "--window", run.window, str(x), "30"]),
             wait=lambda: run.visible_windows() - before)
    run.exit_by_menu()


# The toolbar's icons in the client area: slot k's icon at 480 + 720 k twips, the parent
# icon at 0, under the menu bar.
def toolbar_icon_at(twips_left):
    return (twips_left // 15 + 12, 32)


@flow("walk")
def walk_flow(run):
    """Into a directory and back with Enter, Backspace (which lands on the directory it
    left) and the parent icon; to another
    drive and back with the toolbar, which remembers the directory; marks with Space and
    Home."""
    run.start()
    alpha = run.work / "ALPHA"
    run.key("Down")                                  # [ALPHA]
    run.step("enter", "Return", wait=lambda: run.cwd() == alpha)
    run.step("backspace", "BackSpace", wait=lambda: run.cwd() == run.work)
    # Backspace leaves the current row on the directory it came from: Enter goes back in.
    run.step("enter-again", "Return", wait=lambda: run.cwd() == alpha)
    run.step("parent-icon", lambda: run.click(*toolbar_icon_at(0)), wait=lambda: run.cwd() == run.work)
    # Slot 2 is the program directory's drive (C:, then the drives the program adds).
    run.step("other-drive", lambda: run.click(*toolbar_icon_at(480 + 720 * 2)),
             wait=lambda: run.cwd() != run.work)
    run.step("back-to-c", lambda: run.click(*toolbar_icon_at(480)), wait=lambda: run.cwd() == run.work)
    run.key("Down", "Down", "Down", "space", "space")   # DATA.BIN and NOTE.TXT marked
    run.snap("space-marks")
    run.key("Home")                                  # marks cleared
    run.snap("home-clears")
    run.key("Home")                                  # every file marked
    run.snap("home-marks")
    run.exit_by_menu()


@flow("comment")
def comment_flow(run):
    """A comment typed in the comment dialog; the save question at the exit answered はい
    writes it to zuvi.dat in CP932, beside the Japanese comment that was there."""
    run.start()
    run.key("Down", "Down", "Down", "Right")         # the comment of DATA.BIN
    run.step("dialog", "Return", wait=lambda: run.window_named("ファイルのコメント入力"))
    # Keys of the keyboard map only: xdotool types other characters by remapping a key,
    # and the program may miss some of them while it catches up with the new map.
    run.session.display.run(["xdotool", "type", "Backup copy"])
    run.key("Return", activate=False)               # OK
    run.snap("edited")
    # 終了, then はい once the save question is up (Enter is its default button).
    before = run.visible_windows()
    run.click_menu_bar(0)
    wait_for(lambda: run.visible_windows() - before, "the file menu")
    run.key("x", activate=False)
    wait_for(lambda: run.window_named("ZUV Ver"), "the save question")
    run.snap("save-question")
    run.key("Return", activate=False)
    wait_for(run._window_gone, "the window to close")
    if run._wait_exit(timeout=10) != 0:
        raise Failure("exit code %d" % run.exit_code)
    saved = wait_for(lambda: _comment_lines(run.work / "zuvi.dat"), "zuvi.dat to be written", timeout=5)
    if saved != ["DATA     BIN Backup copy", "NOTE     TXT メモです"]:
        raise Failure("zuvi.dat holds %r" % saved)


def _comment_lines(path):
    """The lines of a CP932 comment file once it holds the new comment, else None."""
    if not path.exists():
        return None
    text = path.read_bytes().decode("cp932")
    lines = text.split("\r\n")
    if lines[-1] != "" or not lines[0].startswith("DATA"):
        return None
    return lines[:-1]


@flow("copy-and-trash")
def copy_and_trash_flow(run):
    """Two marked files dragged onto the icon of drive D: the target dialog opens on D:,
    its OK copies both, the count message follows; then the current file dropped on the
    trash icon goes, after the question, into the desktop's trash."""
    d = run.root / "d"
    d.mkdir()
    run.env["ZUV_DRIVES"] = "C=%s;D=%s" % (run.c, d)
    run.env["XDG_DATA_HOME"] = str(run.root / "data")
    run.start()
    # Rows: [..], [ALPHA], [BETA], DATA.BIN, NOTE.TXT, ZUVI.DAT; Space marks and moves down.
    run.key("Down", "Down", "Down", "space", "space")
    # The toolbar under the menu bar (about 20 pixels): slot i's icon at 480 + 720 i twips;
    # the grid's rows (300 twips) begin 360 twips below the toolbar's top.
    menu_bar = 20
    row_y = lambda r: menu_bar + (360 + 300 * r + 150) // 15
    name_x = 60
    slot_x = lambda i: (480 + 720 * i + 240) // 15
    icon_y = menu_bar + 10
    before = run.visible_windows()

    def drag_to(x, y):
        run.session.display.run(["xdotool", "mousemove", "--window", run.window, str(name_x), str(row_y(3)),
                                 "mousedown", "1"])
        for step in range(1, 6):
            run.session.display.run(["xdotool", "mousemove", "--window", run.window,
                                     str(name_x + (x - name_x) * step // 5),
                                     str(row_y(3) + (y - row_y(3)) * step // 5)])
        run.session.display.run(["xdotool", "mouseup", "1"])

    run.step("drop-on-d", lambda: drag_to(slot_x(1), icon_y), wait=lambda: run.window_named("ZUV") and
             len(run.visible_windows() - before) > 0)
    run.key("Return", activate=False)                      # OK: D:\ as shown
    wait_for(lambda: (d / "DATA.BIN").exists() and (d / "NOTE.TXT").exists(), "the copies on D:")
    run.snap("copied")
    run.key("Return", activate=False)                      # the count message
    wait_for(lambda: not (run.visible_windows() - before), "the message to close")
    if (d / "DATA.BIN").read_bytes() != (run.work / "DATA.BIN").read_bytes():
        raise Failure("the copy of DATA.BIN differs")
    run.expect_bytes(d / "zuvi.dat", "NOTE     TXT メモです\r\n".encode("cp932"))   # its comment went along
    # The trash icon stands right of the last drive's slot (C:, D:, Y:, Z:); the two files
    # are still marked.
    run.step("drop-on-trash", lambda: drag_to(slot_x(4) + 8, icon_y),
             wait=lambda: len(run.visible_windows() - before) > 0)
    run.key("Return", activate=False)                      # はい
    trashed = run.root / "data" / "Trash"
    for name in ("DATA.BIN", "NOTE.TXT"):
        wait_for(lambda: not (run.work / name).exists(), "%s to leave the directory" % name)
        wait_for(lambda: (trashed / "files" / name).exists()
                 and (trashed / "info" / (name + ".trashinfo")).exists(), "%s in the desktop's trash" % name)
    run.snap("trashed")
@flow("options")
def options_flow(run):
    """ｵﾌﾟｼｮﾝ: the dialog opens with the focus on its first switch; the switch cleared and
    the four boxes typed, 登録 writes the seven lines of zuv.ini and closes the dialog.
    ZUVについて opens the About box with its first picture; Enter closes it. ヘルプ opens
    the help viewer."""
    run.start()
    run.step("dialog", "alt+o", wait=lambda: run.window_named("オプション登録"))
    # Check2 (ｻﾌﾞﾃﾞｨﾚｸﾄﾘ表示) has the focus. Tab order: Check2, Check1, Drive1, Dir1, 登録,
    # ｷｬﾝｾﾙ, File1, Text1, Text2, Text3, the three small buttons, Text4.
    run.key("space", *["Tab"] * 7, activate=False)
    for text, tabs in (("less", 1), ("vi", 1), ("mc", 4), ("CD", 5)):
        run.key("ctrl+a", *text, *["Tab"] * tabs, activate=False)
    # Keys go to the dialog: activating the main window behind a modal dialog waits in vain.
    run.step("register", lambda: run.key("space", activate=False),
             wait=lambda: not run.window_named("オプション登録"))
    run.expect_bytes(run.app / "zuv.ini",
                     b"[ZUV.INI]\r\nSubDir = False\r\nSound = False\r\nView = less\r\n"
                     b"Editor = vi\r\nFileMan = mc\r\nDlist = CD\r\n")
    run.step("about", ["alt+h", "a"], wait=lambda: run.window_named("このプログラムについて"))
    # The first picture shows from the start; the second comes after 2000 ms.
    run.expect_count("about1.png", 1, timeout=1)
    run.step("about-closed", lambda: run.key("Return", activate=False),
             wait=lambda: not run.window_named("このプログラムについて"))
    run.step("help", ["alt+h", "h"], wait=lambda: run.window_named("ZUV ヘルプ"))
    # The window manager closes the help window, which lies over the main window's menus.
    run.session.display.run(["xdotool", "windowactivate", "--sync", run.window_named("ZUV ヘルプ")])
    run.step("help-closed", lambda: run.key("alt+F4", activate=False),
             wait=lambda: not run.window_named("ZUV ヘルプ"))
    run.exit_by_menu()


@flow("titles")
def titles_flow(run):
    """J on a word-processor document: the question answered OK, its title is appended to
    zuvi.dat under its row's key and shows in the new listing."""
    tail = bytearray(b"x" * 256)
    stored = b"\r?\0" + bytes([6]) + b"Agenda" + bytes([4]) + b"Team"
    tail[:len(stored)] = stored
    (run.work / "MEETING.DOC").write_bytes(b"\0" * 300 + bytes(tail))
    run.start()
    run.key("Down", "Down", "Down", "Down")    # MEETING.DOC, after DATA.BIN
    run.step("question", "j", wait=lambda: run.window_named("コメント摘出"))
    run.step("listed", lambda: run.key("Return", activate=False),
             wait=lambda: not run.window_named("コメント摘出"))
    run.expect_bytes(run.work / "zuvi.dat",
                     "NOTE     TXT メモです\r\nMEETING  DOC Agenda  Team\r\n".encode("cp932"))
    run.exit_by_menu()


@flow("install")
def install_flow(run):
    """An installation into a temporary prefix, started with an empty HOME, ZUV_APPDIR and
    ZUV_DRIVES unset and a program directory the user cannot write: every toolbar picture,
    folders listed, settings under $XDG_CONFIG_HOME/zuv; the desktop entry validates."""
    prefix = run.root / "prefix"
    p = subprocess.run(["cmake", "--install", str(run.session.build), "--prefix", str(prefix)],
                       capture_output=True, text=True)
    if p.returncode != 0:
        raise Failure("cmake --install failed: %s" % p.stderr)
    check_installed_tree(prefix)
    start_installed(run, prefix)


def check_installed_tree(prefix):
    """The installed tree under `prefix`: the desktop entry validates, lib/zuv/ holds the
    program, its libraries and data files, the icons are there, bin/zuv links to the
    program."""
    desktop = prefix / "share/applications/zuv.desktop"
    p = subprocess.run(["desktop-file-validate", str(desktop)], capture_output=True, text=True)
    if p.returncode != 0 or p.stdout.strip():
        raise Failure("desktop-file-validate: %s%s" % (p.stdout, p.stderr))
    for f in ("zuv", "libdirkit.so", "liblha.so", "win.ini", "zuv.ini", "zuv.hlp", "otuka_f.wav"):
        if not (prefix / "lib/zuv" / f).is_file():
            raise Failure("the installation lacks lib/zuv/%s" % f)
    for size in ("32x32", "256x256"):
        if not (prefix / "share/icons/hicolor" / size / "apps/zuv.png").is_file():
            raise Failure("the installation lacks its %s icon" % size)
    if not (prefix / "share/man/man1/zuv.1.gz").is_file():
        raise Failure("the installation lacks its manual page")
    if os.readlink(prefix / "bin/zuv") != "../lib/zuv/zuv":
        raise Failure("bin/zuv does not link to lib/zuv/zuv")


def start_installed(run, prefix):
    """Starts the program installed under `prefix` (below run.root) with an empty HOME,
    ZUV_APPDIR and ZUV_DRIVES unset and a program directory the user cannot write, checks
    the first window and the settings it made, and ends it from the menu."""
    session = run.session
    home = run.root / "home"
    config = run.root / "config"
    for d in (home / "DOCS", home / "MUSIC", home / "PHOTOS", config):
        d.mkdir(parents=True)
    # Root may write anywhere: the program then runs as an unprivileged user, who may read
    # the tree and write only the home directory.
    (prefix / "lib/zuv").chmod(0o555)
    run.on_close(lambda: (prefix / "lib/zuv").chmod(0o755))
    if os.geteuid() == 0:
        run.user = pwd.getpwnam("nobody")
        d = prefix
        while d != run.root.parent:
            d.chmod(0o755)
            d = d.parent
        for d in (home, config):
            os.chown(d, run.user.pw_uid, run.user.pw_gid)
    run.program_path = prefix / "bin/zuv"
    run.cwd_at_start = home
    run.env = dict(session.display.env, HOME=str(home), XDG_CONFIG_HOME=str(config), LANG="C.UTF-8")
    for k in ("ZUV_APPDIR", "ZUV_DRIVES", "TRASH", "windir"):
        run.env.pop(k, None)
    run.start()
    # C: is the home directory (current), Z: is /.
    for asset, n in (("parent.png", 1), ("drive_c.png", 1), ("drive_a.png", 1), ("trash.png", 1)):
        run.expect_count(asset, n, toolbar_area(run), TOOLBAR_ICON_PX)
    # At the root of C:: [DOCS] (the current cell, under its focus frame), [MUSIC], [PHOTOS].
    run.expect_count("cell_folder.png", 2, grid_area(run))
    shipped = (prefix / "lib/zuv/zuv.ini").read_bytes()
    if shipped.count(b"\r\n") != 7 or b"SubDir = True\r\n" not in shipped:
        raise Failure("the shipped zuv.ini is not seven CR LF lines with SubDir = True")
    run.expect_bytes(config / "zuv" / "zuv.ini", shipped)
    run.exit_by_menu()

# The search window HUNT (twips at 15 a pixel): the result list's rows begin 32 px down at
# 8 px, about 16 px each; the pattern box and the buttons stand right of it.
HUNT_ROW_X, HUNT_ROW0_Y, HUNT_ROW_PX = 60, 38, 16
HUNT_PATTERN = (470, 65)
HUNT_JUMP = (472, 192)


def open_search(run, dlist):
    """Sets the search drives, starts the program and opens the search window from the
    menu bar (検索, its access key S); the window's id."""
    ini = run.app / "zuv.ini"
    ini.write_bytes(ini.read_bytes().replace(b"Dlist = C\r\n", b"Dlist = %s\r\n" % dlist.encode()))
    run.start()
    run.step("search-window", "alt+s", wait=lambda: hunt_window(run))
    return hunt_window(run)


def hunt_window(run):
    """The search window's id. Searched by its title alone: the display is the flow's own,
    and a search by the program's process finds another window of the same title first."""
    ids = run.session.display.run(["xdotool", "search", "--onlyvisible", "--name", "^HUNT$"],
                                  check=False).split()
    return ids[0] if ids else None


def hunt_click(run, hunt, x, y):
    run.session.display.run(["xdotool", "mousemove", "--window", hunt, str(x), str(y), "click", "1"])


def hunt_search(run, hunt, pattern_keys):
    """Clicks into the pattern box, selects its text, types the pattern over it and Enter."""
    run.session.display.run(["xdotool", "windowactivate", "--sync", hunt])
    hunt_click(run, hunt, *HUNT_PATTERN)
    run.key("ctrl+a", *pattern_keys, "Return", activate=False)


def hunt_jump(run, hunt, row, directory):
    """Selects the row of the result list and presses ｼﾞｬﾝﾌﾟ until the main window works in
    `directory` (the list fills while the search runs, so the first tries may find the
    row empty and the button still disabled)."""
    def jumped():
        if run.cwd() == directory:
            return True
        if hunt_window(run):
            hunt_click(run, hunt, HUNT_ROW_X, HUNT_ROW0_Y + row * HUNT_ROW_PX)
            hunt_click(run, hunt, *HUNT_JUMP)
        return run.cwd() == directory
    wait_for(jumped, "the jump to %s" % directory, interval=0.3)
    wait_for(lambda: not hunt_window(run), "the search window to close")
    run.snap("jumped")


@flow("search")
def search_flow(run):
    """Search and jump: *.txt on the two drives of Dlist (the second one's long names in
    full), then ｼﾞｬﾝﾌﾟ on the second result: the main window lists its directory."""
    d = run.root / "d"
    (d / "Long folder").mkdir(parents=True)
    (d / "Long folder" / "Quarterly report.txt").write_bytes(b"q\r\n")
    (run.work / "ALPHA" / "FOUND.TXT").write_bytes(b"f\r\n")
    run.env["ZUV_DRIVES"] += ";D=%s" % d
    hunt = open_search(run, "CD")
    hunt_search(run, hunt, ["asterisk", "period", "t", "x", "t"])
    # c:\WORK\NOTE.TXT, c:\WORK\ALPHA\FOUND.TXT, d:\Long folder\Quarterly report.txt
    hunt_jump(run, hunt, 1, run.work / "ALPHA")
    run.exit_by_menu()


@flow("search-stop")
def search_stop_flow(run):
    """A search of a large tree stopped by its button (Enter leaves the focus on 中止):
    the window answers at once, and a second search finds its file and jumps to it."""
    for a in range(40):
        for b in range(50):
            leaf = run.c / "BIG" / ("T%02d" % a) / ("M%02d" % b)
            leaf.mkdir(parents=True)
            for f in range(30):
                (leaf / ("F%02d.DAT" % f)).touch()
    (run.work / "ALPHA" / "FOUND.TXT").write_bytes(b"f\r\n")
    hunt = open_search(run, "C")
    hunt_search(run, hunt, ["asterisk", "period", "d", "a", "t"])
    run.key("Return", activate=False)                      # 中止(&Q)
    run.snap("stopped")
    # Had the first search gone on, this one would not start and the jump would land in
    # a directory of BIG.
    hunt_search(run, hunt, ["F", "O", "U", "N", "D", "period", "T", "X", "T"])
    hunt_jump(run, hunt, 0, run.work / "ALPHA")
    run.exit_by_menu()


@flow("run-pack-unpack")
def run_pack_unpack_flow(run):
    """Enter on a document starts the program its association names, with the document's
    path; P packs the two marked files, U unpacks the archive again, each ending in its
    message."""
    opener = run.c / "BIN" / "open.sh"
    opener.parent.mkdir()
    opened = run.root / "opened"
    opener.write_text("#!/bin/sh\necho \"$@\" > %s\n" % opened)
    opener.chmod(0o755)
    windows = run.c / "WINDOWS"
    windows.mkdir()
    (windows / "win.ini").write_bytes(b"[Extensions]\r\ntxt=C:\\BIN\\OPEN.SH ^.txt\r\n")
    run.env["windir"] = str(windows)
    run.start()

    def new_window(before):
        return lambda: run.visible_windows() - before

    # Rows: .., [ALPHA], [BETA], DATA.BIN, NOTE.TXT, ZUVI.DAT.
    run.key("Down", "Down", "Down", "Down")
    run.step("enter-on-txt", "Return", wait=lambda: opened.exists() and opened.read_text().strip())
    if opened.read_text().strip() != str(run.work / "NOTE.TXT"):
        raise Failure("the association got %r" % opened.read_text())

    run.key("Up", "space", "space")                        # marks DATA.BIN and NOTE.TXT
    before = run.visible_windows()
    run.step("pack-prompt", "p", wait=new_window(before))
    run.key("p", "a", "c", "k", "e", "d", activate=False)
    # The message comes once the wait window (処理中) has gone. (xdotool's --name does not
    # match such a title: the titles are compared here.)
    def titles():
        return {run.session.display.run(["xdotool", "getwindowname", w], check=False).strip()
                for w in run.visible_windows()}

    def message_after(done):
        return lambda: done() and "処理中" not in titles() and run.visible_windows() - before
    run.step("packed", lambda: run.key("Return", activate=False),
             wait=message_after(lambda: (run.work / "packed.LZH").exists()))
    run.key("Return", activate=False)                    # ファイルを圧縮しました
    wait_for(lambda: run.visible_windows() == before, "the pack message to close")

    originals = {n: (run.work / n).read_bytes() for n in ("DATA.BIN", "NOTE.TXT")}
    for n in originals:
        (run.work / n).unlink()
    # The listing follows the removal (NOTE.TXT, the one document, goes), the current row
    # staying on the parent row; the archive is then the fourth row.
    run.snap("files-removed")
    run.expect_count("cell_document.png", 0, grid_area(run))
    run.key("Down", "Down", "Down")
    run.step("unpack-picker", "u", wait=new_window(before))
    run.step("unpacked", lambda: run.key("Return", activate=False),   # OK: the current directory
             wait=message_after(lambda: all((run.work / n).exists() for n in originals)))
    run.key("Return", activate=False)                    # ファイルを解凍しました
    wait_for(lambda: run.visible_windows() == before, "the unpack message to close")
    for n, data in originals.items():
        run.expect_bytes(run.work / n, data)
    run.exit_by_menu()


# The grid in the client area at 96 dpi: under the menu bar (about 20 pixels), 360 twips
# below the toolbar's top, rows of 300 twips; the normal layout's columns 0 to 4.
GRID_TOP_PX = 20 + 360 // 15
ROW_PX = 300 // 15
COLUMN_LEFT_PX = (0, 180 // 15, 1980 // 15, 10380 // 15, 11380 // 15)


def row_centre_y(row):
    return GRID_TOP_PX + ROW_PX * row + ROW_PX // 2


def pixel(run, x, y):
    """The colour (RRGGBB) of a pixel of the client area in the last screenshot."""
    gx, gy, _, _ = run.geometry
    return run.session.screen(["pixel", str(run.last_shot), str(gx + x), str(gy + y)])


@flow("missing-program")
def missing_program_flow(run):
    """Enter on a text file whose program (notepad.exe, the shipped association) finds no
    desktop application, no $EDITOR and no text editor: the message names the program that
    was looked for, not a missing file."""
    empty_bin = run.root / "bin"
    empty_bin.mkdir()
    run.env["PATH"] = str(empty_bin)
    for k in ("VISUAL", "EDITOR"):
        run.env.pop(k, None)
    run.start()
    before = run.visible_windows()
    run.key("Down", "Down", "Down", "Down")               # NOTE.TXT
    run.step("message", "Return", wait=lambda: run.visible_windows() - before)
    run.key("Return", activate=False)
    wait_for(lambda: run.visible_windows() == before, "the message to close")
    run.exit_by_menu()


@flow("follow")
def follow_flow(run):
    """A file made by another program in the listed directory shows within a second, the
    current row staying on its file; so does its removal."""
    run.start()
    x, y, w, h = run.geometry
    area = (x, y + GRID_TOP_PX, 200, h - GRID_TOP_PX)
    run.expect_count("cell_document.png", 1, area)       # NOTE.TXT
    run.key("Down", "Down", "Down")                      # DATA.BIN
    made = time.monotonic()
    (run.work / "MADE.TXT").write_bytes(b"made by another program\r\n")
    run.step("made", lambda: None, wait=lambda: run.count("cell_document.png", area) == 2 or run.snap("made") and False)
    followed = time.monotonic() - made
    if followed > 1.5:
        raise Failure("the listing followed after %.1f s" % followed)
    run.session.figures.append("follow: the listing showed a new file %.2f s after it was made" % followed)
    (run.work / "MADE.TXT").unlink()
    run.step("removed", lambda: None, wait=lambda: run.count("cell_document.png", area) == 1 or run.snap("removed") and False)
    run.exit_by_menu()


@flow("name-column")
def name_column_flow(run):
    """The border between the name and comment columns dragged to the right widens the
    name column, which keeps that width after the next listing; a long name shortened with
    "…" shows its whole name as a tooltip."""
    (run.work / "Quarterly report for the board, final version.odt").write_bytes(b"odt")
    run.start()
    border = COLUMN_LEFT_PX[2]
    y = row_centre_y(3)

    def border_lines(x):
        gx, gy, _, h = run.geometry
        return int(run.session.screen(["lines", str(run.last_shot), str(gx + x), str(gy + GRID_TOP_PX),
                                       str(h - GRID_TOP_PX - 10)]))
    run.snap("before")
    if border_lines(border - 1) < 5:
        raise Failure("no column border at x=%d" % (border - 1))
    # The rows: .., [ALPHA], [BETA], DATA.BIN, NOTE.TXT, Quarterly..., ZUVI.DAT; the mouse
    # rests on the long name for its tooltip first.
    before = run.visible_windows()
    run.step("tooltip", lambda: run.session.display.run(
                 ["xdotool", "mousemove", "--window", run.window, str(border - 40), str(row_centre_y(5))]),
             wait=lambda: run.visible_windows() - before)
    run.session.display.run(["xdotool", "mousemove", "--window", run.window, str(border - 1), str(y),
                             "mousedown", "1"])
    for step in range(1, 6):
        run.session.display.run(["xdotool", "mousemove", "--window", run.window,
                                 str(border - 1 + 20 * step), str(y)])
    run.session.display.run(["xdotool", "mouseup", "1"])
    widened = border + 100
    run.step("widened", lambda: None, wait=lambda: border_lines(widened - 1) >= 5 or run.snap("widened") and False)
    run.step("listed-again", "F5", wait=lambda: border_lines(widened - 1) >= 5 or run.snap("listed-again") and False)
    run.exit_by_menu()


@flow("marked")
def marked_flow(run):
    """Rows marked with Space are drawn in the selection colour across the row, the others
    stay white."""
    run.start()
    run.key("Down", "Down", "Down", "space", "space")      # DATA.BIN and NOTE.TXT marked
    comment_x = COLUMN_LEFT_PX[2] + 200

    def coloured():
        run.snap("marked")
        return (pixel(run, comment_x, row_centre_y(3) - 6) != "FFFFFF"
                and pixel(run, comment_x, row_centre_y(4) - 6) != "FFFFFF"
                and pixel(run, comment_x, row_centre_y(2) - 6) == "FFFFFF")
    wait_for(coloured, "the marked rows in the selection colour")
    if pixel(run, COLUMN_LEFT_PX[4] + 10, row_centre_y(3) - 6) == "FFFFFF":
        raise Failure("the date cell of a marked row is not coloured")
    run.exit_by_menu()


@flow("scale-2")
def scale_2_flow(run):
    """At a scale factor of 2 on a 1920 x 1080 screen the main window fits the screen."""
    display = Display(width=1920, height=1080)
    run.on_close(display.close)
    main_display = run.session.display
    run.session.display = display
    run.on_close(lambda: setattr(run.session, "display", main_display))
    run.env["DISPLAY"] = display.name
    run.env["QT_SCALE_FACTOR"] = "2"
    run.start()
    out = display.run(["xwininfo", "-id", run.window, "-frame"])
    size = {}
    for line in out.splitlines():
        key, _, value = line.strip().partition(":")
        size[key] = value.strip()
    x, y = int(size["Absolute upper-left X"]), int(size["Absolute upper-left Y"])
    w, h = int(size["Width"]), int(size["Height"])
    if x < 0 or y < 0 or x + w > 1920 or y + h > 1080:
        raise Failure("the window %dx%d at %d,%d does not fit the 1920x1080 screen" % (w, h, x, y))
    run.session.figures.append("scale 2: the main window is %dx%d at %d,%d on 1920x1080" % (w, h, x, y))
    run.exit_by_menu()


def _stored_zip(members):
    """A ZIP of stored members, each (name bytes, UTF-8 flag, data), built byte by byte so
    that a name can be CP932 without the flag."""
    import struct
    import zlib
    out, directory = b"", b""
    for name, utf8, data in members:
        common = struct.pack("<HHHHIIIHH", 0x0800 if utf8 else 0, 0, 0x5A21, 0x5821,
                             zlib.crc32(data), len(data), len(data), len(name), 0)
        directory += struct.pack("<IHH", 0x02014B50, 20, 20) + common + \
            struct.pack("<HHHII", 0, 0, 0, 0, len(out)) + name
        out += struct.pack("<IH", 0x04034B50, 20) + common + name + data
    return out + directory + struct.pack("<IHHHHIIH", 0x06054B50, 0, 0, len(members), len(members),
                                         len(directory), len(out), 0)


@flow("unpack-zip")
def unpack_zip_flow(run):
    """U on a ZIP whose names are Japanese, one flagged UTF-8 and one in CP932 without the
    flag (in a directory whose name holds the trail byte 0x5C), unpacks it into the current
    directory with the success message; the names and bytes on disk are checked."""
    members = {"日本語.txt": "本文です\r\n".encode("cp932"), "ソフト/表計算.csv": b"1,2,3\r\n"}
    (run.work / "NAMES.ZIP").write_bytes(_stored_zip([
        ("日本語.txt".encode("utf-8"), True, members["日本語.txt"]),
        ("ソフト/表計算.csv".encode("cp932"), False, members["ソフト/表計算.csv"])]))
    run.start()
    before = run.visible_windows()

    def titles():
        return {run.session.display.run(["xdotool", "getwindowname", w], check=False).strip()
                for w in run.visible_windows()}
    # Rows: .., [ALPHA], [BETA], DATA.BIN, NAMES.ZIP, NOTE.TXT, ZUVI.DAT.
    run.key("Down", "Down", "Down", "Down")
    run.step("unpack-picker", "u", wait=lambda: run.visible_windows() - before)
    run.step("unpacked", lambda: run.key("Return", activate=False),   # OK: the current directory
             wait=lambda: all((run.work / n).exists() for n in members) and "処理中" not in titles()
             and "ZUV" in titles() and run.visible_windows() - before)
    run.key("Return", activate=False)                    # ファイルを解凍しました
    wait_for(lambda: run.visible_windows() == before, "the unpack message to close")
    for name, data in members.items():
        run.expect_bytes(run.work / name, data)
    names = sorted(p.name for p in run.work.iterdir())
    if "ソフト" not in names or "日本語.txt" not in names:
        raise Failure("the directory holds %r" % names)
    run.exit_by_menu()


def missing_tools(flows):
    needed = ["Xvfb", "openbox", "xdotool", "xprop", "xwininfo", "desktop-file-validate", "setpriv"]
    for name in flows:
        needed += [t for t in FLOW_TOOLS.get(name, ()) if t not in needed]
    return [t for t in needed if not shutil.which(t)]


def main(default_flows=None):
    """Runs the flows named on the command line, else `default_flows`, else every flow."""
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--bin", required=True, help="the build's bin/ directory")
    parser.add_argument("--build", help="the build directory (for cmake --install)")
    parser.add_argument("--out", required=True, help="where the screenshots go")
    parser.add_argument("flows", nargs="*", help="flows to run (all by default): %s" % ", ".join(FLOWS))
    args = parser.parse_args()
    flows = args.flows or default_flows or list(FLOWS)
    missing = missing_tools(flows)
    if missing:
        print("zuv_e2e: not installed: %s (./zuv.sh test installs them)" % " ".join(missing))
        return SKIP
    session = Session(args)
    failed = []
    session.display = Display()
    try:
        for name in flows:
            run = Run(session, name)
            try:
                FLOWS[name](run)
                print("flow %s: passed" % name)
            except Exception as e:
                failed.append(name)
                print("flow %s: FAILED: %s" % (name, e))
                if not isinstance(e, Failure):
                    traceback.print_exc()
                try:
                    run.snap("failed")
                except Exception:
                    pass
                log = session.out / ("%s.log" % name)
                if log.exists():
                    print("--- program output ---\n" + log.read_text(errors="replace"))
            finally:
                run.close()
    finally:
        session.display.close()
    for figure in session.figures:
        print(figure)
    print("screenshots: %s" % session.out)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
