#!/usr/bin/env python3
"""The month's almanac in ザリメク's real window: under Xvfb, with the SDL
backend and the current rules, xdotool works the window as a user does --
Alt+C then A, a click on the dialog's button, a click on ｶﾚﾝﾀﾞ出力 and on
its third item, Enter -- and after each step the X screen must show the
window exactly as the headless backend draws it after the same step (the
almanac of December 2026 open, or the main window again).  Alt+F4 then ends
the program with exit code 0.  Exit 77 (skipped) when Xvfb, xwd or xdotool
is not installed.

    xvfb_almanac.py --exe build/zarimek --templates build/app/zarimek_zarimek_rc.cpp \
                    --ids app/zarimek_ids.h
"""

import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import e2e  # noqa: E402  -- the headless runner, the PNG reader, the menu's places
import xvfb_smoke  # noqa: E402  -- Xvfb, the XWD reader, the search, the stop

SKIP = 77
TODAY = "2026-12-20"


class Failure(Exception):
    pass


def headless(script, work, name):
    """The screen as the headless backend draws it after `script`."""
    shot = os.path.join(work, name + ".png")
    r = e2e.run(script + ["shot " + shot], today=TODAY, args=e2e.CURRENT)
    if r.rc != 0 or not os.path.exists(shot):
        raise Failure("the headless run gave no screenshot of %s\n%s" % (name, r.describe()))
    return e2e.read_png(shot)


def shows(picture, screen, at):
    """True when the screen holds the picture at `at`, pixel for pixel."""
    ww, wh, rows = picture
    sw, sh, pixel = screen
    ox, oy = at
    if ox + ww > sw or oy + wh > sh:
        return False
    return all(pixel(ox + x, oy + y) == rows[y][x] for y in range(wh) for x in range(ww))


def grab(env):
    return xvfb_smoke.read_xwd(subprocess.run(["xwd", "-root", "-silent"], env=env,
                                              capture_output=True).stdout)


def wait_for(picture, env, at, prog, what, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        if prog.poll() is not None:
            raise Failure("the program ended (exit %s) waiting for %s" % (prog.returncode, what))
        if shows(picture, grab(env), at):
            print("ok: %s" % what)
            return
        time.sleep(0.3)
    raise Failure("the X screen does not show %s" % what)


def xdotool(env, *args):
    subprocess.run(["xdotool"] + [str(a) for a in args], env=env, check=True)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--templates", required=True, help="zrc's output for app/zarimek.rc")
    ap.add_argument("--ids", required=True, help="app/zarimek_ids.h")
    args = ap.parse_args()
    exe = os.path.abspath(args.exe)
    if not all(shutil.which(t) for t in ("Xvfb", "xwd", "xdotool")):
        print("skipped: Xvfb, xwd or xdotool is not installed")
        return SKIP
    e2e.EXE = exe
    e2e.locate(args.templates, args.ids)

    work = tempfile.mkdtemp(prefix="zarimek-xvfb-almanac-")
    xvfb = prog = None
    try:
        main_window = headless([], work, "main")
        almanac = headless(e2e.REKICHU_KEYS, work, "almanac")
        if main_window[2] == almanac[2]:
            raise Failure("the headless almanac looks like the main window")
        xvfb, display = xvfb_smoke.start_xvfb("800x600x24")
        env = dict(os.environ, DISPLAY=display, ZARIMEK_BACKEND="sdl", ZARIMEK_SCALE="1",
                   ZARIMEK_TODAY=TODAY, SDL_AUDIODRIVER="dummy")
        for k in ("ZARIMEK_SCRIPT", "ZARIMEK_TRACE", "ZARIMEK_RULES", "WAYLAND_DISPLAY"):
            env.pop(k, None)
        prog = subprocess.Popen([exe] + e2e.CURRENT, cwd=os.path.dirname(exe), env=env,
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        at = None
        deadline = time.time() + 20
        while at is None and time.time() < deadline:
            if prog.poll() is not None:
                raise Failure("the program ended (exit %s) at start" % prog.returncode)
            at = xvfb_smoke.find(main_window, grab(env))
            time.sleep(0.3)
        if at is None:
            raise Failure("no screenshot of the X screen shows the main window")
        print("ok: the main window at %d, %d" % at)

        def point(xy):
            return at[0] + xy[0], at[1] + xy[1]

        # The keys go to the window under the pointer (no window manager).
        xdotool(env, "mousemove", *point((main_window[0] // 2, main_window[1] // 2)))
        xdotool(env, "key", "alt+c", "a")
        wait_for(almanac, env, at, prog, "the almanac after Alt+C, A")
        xdotool(env, "mousemove", *point(e2e.BUTTONS["RCDIALOG"]), "click", 1)
        wait_for(main_window, env, at, prog, "the main window after a click on 終り")
        xdotool(env, "mousemove", *point(e2e.MENU_CALENDARS), "click", 1)
        time.sleep(0.3)
        xdotool(env, "mousemove", *point(e2e.POPUP_REKICHU), "click", 1)
        wait_for(almanac, env, at, prog, "the almanac after a click on ｶﾚﾝﾀﾞ出力 and 暦注")
        xdotool(env, "key", "Return")
        wait_for(main_window, env, at, prog, "the main window after Enter")
        xdotool(env, "key", "alt+F4")
        try:
            rc = prog.wait(timeout=30)
        except subprocess.TimeoutExpired:
            raise Failure("Alt+F4 did not end the program")
        if rc != 0:
            raise Failure("ended by Alt+F4, the program exited %d" % rc)
        print("ok: Alt+F4 ended the program with exit code 0")
        return 0
    except Failure as e:
        print("FAIL: %s" % e)
        return 1
    finally:
        if xvfb is not None:
            xvfb_smoke.stop(prog, xvfb)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
