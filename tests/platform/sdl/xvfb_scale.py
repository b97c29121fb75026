#!/usr/bin/env python3
"""The SDL backend's whole-number scale: under Xvfb, with ZARIMEK_SCALE=2
and 3, the X screen must show the window as the headless backend draws it
with every pixel a 2 x 2 (3 x 3) block, exactly.  Exit 77 (skipped) when
Xvfb or xwd is not installed.

    xvfb_scale.py --exe build/zarimek
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
import xvfb_smoke  # noqa: E402  -- the headless picture, Xvfb, the XWD reader, the search

SKIP = 77


def shown_at_scale(exe, window, scale, work):
    """Where the X screen shows `window` enlarged by `scale`, or None."""
    ww, wh, rows = window
    big = (ww * scale, wh * scale,
           [[rows[y // scale][x // scale] for x in range(ww * scale)] for y in range(wh * scale)])
    xvfb, display = xvfb_smoke.start_xvfb("1700x1200x24")
    prog = None
    try:
        env = dict(os.environ, DISPLAY=display, ZARIMEK_BACKEND="sdl", ZARIMEK_SCALE=str(scale),
                   ZARIMEK_TODAY="2019-05-10", ZARIMEK_FIRST_FRAME=os.path.join(work, "shown-%d" % scale))
        for k in ("ZARIMEK_SCRIPT", "ZARIMEK_TRACE", "WAYLAND_DISPLAY"):
            env.pop(k, None)
        prog = subprocess.Popen([exe], cwd=os.path.dirname(exe), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 20
        while time.time() < deadline and not os.path.exists(env["ZARIMEK_FIRST_FRAME"]):
            if prog.poll() is not None:
                raise RuntimeError("the program ended with %s" % prog.returncode)
            time.sleep(0.05)
        # The first frame is on the server; a loaded machine may still be
        # mapping the window: shoot a few times.
        for _ in range(10):
            xwd = subprocess.run(["xwd", "-root", "-silent"], env=env, capture_output=True).stdout
            found = xvfb_smoke.find(big, xvfb_smoke.read_xwd(xwd))
            if found is not None:
                return found
            time.sleep(0.5)
        return None
    finally:
        xvfb_smoke.stop(prog, xvfb)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    if not shutil.which("Xvfb") or not shutil.which("xwd"):
        print("skipped: Xvfb or xwd is not installed")
        return SKIP
    work = tempfile.mkdtemp(prefix="zarimek-scale-")
    try:
        window = xvfb_smoke.headless_window(exe, work)
        if window is None:
            return 1
        status = 0
        for scale in (2, 3):
            at = shown_at_scale(exe, window, scale, work)
            if at is None:
                print("FAIL: at scale %d no screenshot shows the window's pixels as %d x %d blocks"
                      % (scale, scale, scale))
                status = 1
            else:
                print("ok: scale %d, the window (%d x %d) is on the X screen at %d, %d" %
                      (scale, window[0] * scale, window[1] * scale, at[0], at[1]))
        return status
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
