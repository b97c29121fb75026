#!/usr/bin/env python3
"""Smoke test of ザリメク's real window: under Xvfb, with the SDL backend.

The program is started on a private X display; the test waits for its window
(named ザリメク) and takes screenshots of the X screen until one holds the
window exactly as the headless backend draws it (frame, caption, menu bar and
the title picture, pixel for pixel).  Exit 77 (skipped) when Xvfb or xwd is
not installed.

    xvfb_smoke.py --exe build/zarimek [--keep DIR]
"""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402  -- the PNG reader and the headless runner

SKIP = 77


def read_xwd(data):
    """Width, height and a pixel getter (r, g, b) of a 24/32-bit ZPixmap XWD."""
    def field(i):
        return int.from_bytes(data[4 * i:4 * i + 4], "big")
    header_size = field(0)
    width, height = field(4), field(5)
    byte_order, bits_per_pixel, bytes_per_line = field(7), field(11), field(12)
    red_mask, green_mask, blue_mask = field(14), field(15), field(16)
    ncolors = field(19)
    if bits_per_pixel not in (24, 32):
        raise RuntimeError("xwd: %d bits per pixel not handled" % bits_per_pixel)
    start = header_size + 12 * ncolors
    step = bits_per_pixel // 8
    order = "little" if byte_order == 0 else "big"

    def shift(mask):
        return (mask & -mask).bit_length() - 1

    rs, gs, bs = shift(red_mask), shift(green_mask), shift(blue_mask)

    def pixel(x, y):
        o = start + y * bytes_per_line + x * step
        v = int.from_bytes(data[o:o + step], order)
        return ((v & red_mask) >> rs, (v & green_mask) >> gs, (v & blue_mask) >> bs)

    return width, height, pixel


def find(window, screen):
    """Where the window's picture lies in the screen, pixel-exact, or None."""
    ww, wh, rows = window
    sw, sh, pixel = screen
    # Probe pixels spread over the window, then the whole picture.
    probes = [(x, y) for y in range(0, wh, max(1, wh // 7)) for x in range(0, ww, max(1, ww // 7))]
    for oy in range(0, sh - wh + 1):
        for ox in range(0, sw - ww + 1):
            if pixel(ox, oy) != rows[0][0]:
                continue
            if all(pixel(ox + x, oy + y) == rows[y][x] for x, y in probes):
                if all(pixel(ox + x, oy + y) == rows[y][x]
                       for y in range(wh) for x in range(ww)):
                    return ox, oy
    return None


def headless_window(exe, work):
    """The window as the headless backend draws it (read_png's picture), or
    None after saying why."""
    e2e.EXE = exe
    shot = os.path.join(work, "headless.png")
    r = e2e.run(["shot " + shot], today="2019-05-10")
    if r.rc != 0 or not os.path.exists(shot):
        print("FAIL: the headless run gave no screenshot\n" + r.describe())
        return None
    return e2e.read_png(shot)


def start_xvfb(screen):
    """An Xvfb of the given screen ("800x600x24") on a display it picks
    itself: (its process, the display name)."""
    rfd, wfd = os.pipe()
    xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(wfd), "-screen", "0", screen,
                             "-nolisten", "tcp"], pass_fds=(wfd,),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.close(wfd)
    with os.fdopen(rfd) as f:
        return xvfb, ":" + f.readline().strip()


def stop(prog, xvfb):
    """Ends the program if it still runs (SIGTERM, then SIGKILL), then Xvfb."""
    if prog is not None and prog.poll() is None:
        prog.send_signal(signal.SIGTERM)
        try:
            prog.wait(timeout=5)
        except subprocess.TimeoutExpired:
            prog.kill()
            prog.wait()
    xvfb.terminate()
    xvfb.wait()


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--keep")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    if not shutil.which("Xvfb") or not shutil.which("xwd") or not shutil.which("xdotool"):
        print("skipped: Xvfb, xwd or xdotool is not installed")
        return SKIP

    work = tempfile.mkdtemp(prefix="zarimek-xvfb-")
    try:
        window = headless_window(exe, work)
        if window is None:
            return 1
        xvfb, display = start_xvfb("800x600x24")
        prog = None
        try:
            env = dict(os.environ, DISPLAY=display, ZARIMEK_BACKEND="sdl", ZARIMEK_SCALE="1",
                       ZARIMEK_TODAY="2019-05-10", SDL_AUDIODRIVER="dummy")
            for k in ("ZARIMEK_SCRIPT", "ZARIMEK_TRACE", "WAYLAND_DISPLAY"):
                env.pop(k, None)
            log = open(os.path.join(work, "program.log"), "w")
            prog = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env, stdout=log,
                                    stderr=subprocess.STDOUT)
            found, named = None, False
            deadline = time.time() + 20
            while time.time() < deadline and found is None:
                time.sleep(0.5)
                if prog.poll() is not None:
                    break
                tree = subprocess.run(["xwininfo", "-root", "-tree"], env=env,
                                      capture_output=True).stdout.decode("utf-8", "replace")
                named = named or "ザリメク" in tree or "\\343\\202\\266" in tree
                xwd = subprocess.run(["xwd", "-root", "-silent"], env=env,
                                     capture_output=True).stdout
                if args.keep:
                    with open(os.path.join(args.keep, "xvfb.xwd"), "wb") as out:
                        out.write(xwd)
                found = find(window, read_xwd(xwd))
            if prog.poll() is not None:
                log.close()
                with open(os.path.join(work, "program.log")) as f:
                    print("FAIL: the program ended (exit %s):\n%s" % (prog.returncode, f.read()))
                return 1
            if found is None:
                print("FAIL: no screenshot of the X screen shows the window as drawn")
                return 1
            print("ok: the window (%d x %d) is on the X screen at %d, %d%s" %
                  (window[0], window[1], found[0], found[1],
                   ", named ザリメク" if named else ""))
            # Alt+F4 over the window (no window manager: the keys go to the
            # window under the pointer).
            subprocess.run(["xdotool", "mousemove", str(found[0] + window[0] // 2),
                            str(found[1] + window[1] // 2), "key", "alt+F4"], env=env,
                           check=False)
            try:
                rc = prog.wait(timeout=30)
            except subprocess.TimeoutExpired:
                print("FAIL: Alt+F4 did not end the program")
                return 1
            log.close()
            with open(os.path.join(work, "program.log")) as f:
                output = f.read()
            if rc != 0:
                print("FAIL: ended by Alt+F4, the program exited %d:\n%s" % (rc, output))
                return 1
            print("ok: Alt+F4 ended the program with exit code 0")
            if output:
                print("FAIL: the program (or SDL under it) said on its way:\n" + output)
                return 1
            print("ok: nothing said on standard output or error")
            return 0
        finally:
            stop(prog, xvfb)
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
