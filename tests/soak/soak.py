#!/usr/bin/env python3
"""Soak test of ザリメク: seeded random headless scripts under the sanitizers.

A generator seeded with SEED writes random input: keys with every mix of
modifiers, typed text of many scripts (and invalid UTF-8 bytes), clicks on
the hot spots (menu, pop-up, buttons, edit fields, system-menu box) and
anywhere in the window, screenshots and repaints.  The steps run in chunks,
each one run of the program; every run must end with exit code 0 and no
sanitizer report.  A chunk whose input closed the window (Alt+Space, C; a
click on 閉じる) ends early: it counts no steps, and the next chunk goes on.

    soak.py --exe build-asan/zarimek --steps 5000 --seed 1 \
            --rules classic|current --ddat with|without

The same SEED always gives the same scripts: a failure is reproduced by its
command line (printed on failure), and --keep DIR keeps the scripts, traces
and output.  Extend it by adding to KEYS, TEXTS or HOT_SPOTS, or a new kind
of step to step().
"""

import argparse
import os
import random
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import e2e  # noqa: E402  -- the hot spots of the window's layout

WIDTH, HEIGHT = 530, 360  # the main window, frame included
CHUNK = 200

KEYS = (["Tab", "Enter", "Escape", "Space", "Backspace", "Delete", "Left", "Right", "Up",
         "Down", "Home", "End", "Alt", "Shift", "Ctrl"] +
        ["F%d" % n for n in range(1, 13)] +
        [chr(c) for c in range(ord("A"), ord("Z") + 1)] + [str(d) for d in range(10)])
MODIFIERS = ["Alt", "Shift", "Ctrl"]

# Typed text: digits most (the fields want them), then many scripts, and
# bytes that are not UTF-8 at all.
TEXTS = [
    "0123456789", "2019", "1870", "612", "13", "0", "-1", "+5", " 7 ",
    "漢字かなカナ", "睦月師走", "２０１９", "ｶﾚﾝﾀﾞ", "ﾞﾟ", "〜～－‖",
    "Ünïcödé", "ßæø", "Привет", "Ελλάδα", "한국어", "עברית", "العربية", "हिन्दी", "ไทย",
    "😀🎌", "𠮷", "\u200b\u00ad", "\ufeff", "\u3000", "\t", "~!@#$%^&*()_+{}|:<>?",
]
INVALID = [b"\xc3", b"\xff", b"\xfe\xfe", b"\x80", b"\xed\xa0\x80", b"\xf0\x9f\x98",
           b"\xc0\xaf", b"\xe3\x81", b"\xf5\x80\x80\x80", b"\x01", b"\x1b[2J", b"\x7f"]


def hot_spots(templates, ids):
    """The menu items and every dialog's button (the warnings' 了解 too), from
    the compiled templates and the ids header, as the end-to-end test finds
    them; the edit fields, the caption's boxes."""
    e2e.locate(templates, ids)
    spots = [e2e.MENU_DATE, e2e.MENU_CALENDARS, e2e.MENU_ABOUT, e2e.POPUP_ROKUYO,
             e2e.POPUP_KYUREKI] + list(e2e.BUTTONS.values())
    # the date dialog's two fields, their left and right ends too
    for x in (258, 277, 298, 334, 345, 356):
        spots.append((x, 156))
    spots += [(10, 10), (WIDTH - 12, 10), (WIDTH // 2, 10)]  # the caption's boxes
    return spots


HOT_SPOTS = []


def text_line(rng):
    parts = []
    for _ in range(rng.randint(1, 4)):
        r = rng.random()
        if r < 0.25:
            parts.append(rng.choice(INVALID))
        else:
            t = rng.choice(TEXTS)
            if rng.random() < 0.3:
                t = t * rng.randint(2, 40)
            parts.append(t.encode("utf-8"))
    body = b"".join(parts).replace(b"\n", b" ").replace(b"\r", b" ")
    return b"text " + (body or b"1")


def calendar_request(rng):
    """The date dialog filled with a date (mostly a good one) and a calendar
    asked for: the way random input rarely finds to the calendars."""
    year = str(rng.choice([rng.randint(1850, 2030), rng.randint(612, 2019), rng.randint(0, 99999)]))
    month = str(rng.choice([rng.randint(1, 12), rng.randint(0, 13)]))
    lines = e2e.enter_date(year, month)
    lines += rng.choice([e2e.ROKUYO_KEYS, e2e.KYUREKI_KEYS])
    if rng.random() < 0.5:
        lines += ["repaint", "shot calendar.png"]
    lines += e2e.DISMISS
    return [line.encode("utf-8") for line in lines]


def steps(rng, n):
    """One step, or a few that belong together."""
    if rng.random() < 0.03:
        return calendar_request(rng)
    return [step(rng, n)]


def step(rng, n):
    r = rng.random()
    if r < 0.40:
        mods = [m for m in MODIFIERS if rng.random() < 0.25]
        key = rng.choice(KEYS)
        if key == "F4" and "Alt" in mods:
            mods.remove("Alt")  # Alt+F4 would end every chunk at once
        return ("key " + "+".join(mods + [key])).encode()
    if r < 0.60:
        return text_line(rng)
    if r < 0.80:
        x, y = rng.choice(HOT_SPOTS)
        return b"click %d %d" % (min(max(x + rng.randint(-3, 3), 0), WIDTH - 1),
                                 min(max(y + rng.randint(-3, 3), 0), HEIGHT - 1))
    if r < 0.95:
        return b"click %d %d" % (rng.randrange(WIDTH), rng.randrange(HEIGHT))
    if r < 0.97:
        return b"shot shot-%d.png" % (n % 3)
    return b"repaint"


SANITIZER_MARKS = ("ERROR: AddressSanitizer", "ERROR: LeakSanitizer", "runtime error:",
                   "SUMMARY: UndefinedBehaviorSanitizer", "ERROR: UndefinedBehaviorSanitizer")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--steps", type=int, default=5000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--rules", choices=["classic", "current"], default="classic")
    ap.add_argument("--ddat", choices=["with", "without"], default="with")
    ap.add_argument("--keep")
    ap.add_argument("--templates", required=True, help="zrc's output for app/zarimek.rc")
    ap.add_argument("--ids", default=os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                                  "..", "..", "app", "zarimek_ids.h"))
    args = ap.parse_args()
    HOT_SPOTS[:] = hot_spots(args.templates, args.ids)
    exe = os.path.abspath(args.exe)
    supp = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "lsan.supp")
    work = args.keep or tempfile.mkdtemp(prefix="zarimek-soak-")
    os.makedirs(work, exist_ok=True)
    if args.ddat == "without":
        # a copy of the program alone: no d.dat here, beside it or in ../share
        bindir = os.path.join(work, "bin")
        os.makedirs(bindir, exist_ok=True)
        shutil.copy2(exe, os.path.join(bindir, "zarimek"))
        exe = os.path.join(bindir, "zarimek")
        cwd = os.path.join(work, "run")
    else:
        cwd = os.path.join(work, "run")
    os.makedirs(cwd, exist_ok=True)
    if args.ddat == "with" and not os.path.exists(os.path.join(os.path.dirname(exe), "d.dat")):
        print("soak: no d.dat beside %s" % exe)
        return 1

    env = dict(os.environ, ZARIMEK_BACKEND="headless", ZARIMEK_RULES=args.rules,
               LSAN_OPTIONS="suppressions=" + os.path.abspath(supp),
               ASAN_OPTIONS="detect_leaks=1:abort_on_error=0",
               UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1")
    for k in ("DISPLAY", "WAYLAND_DISPLAY"):
        env.pop(k, None)
    rng = random.Random(args.seed)
    done, chunks, closed, n = 0, 0, 0, 0
    command = "soak.py --exe %s --steps %d --seed %d --rules %s --ddat %s" % (
        args.exe, args.steps, args.seed, args.rules, args.ddat)
    try:
        while done < args.steps:
            if chunks > 4 * (args.steps // CHUNK + 1):
                print("FAIL: too many chunks closed early (%d); the steps do not get run" % closed)
                return 1
            lines = []
            while len(lines) < min(CHUNK, args.steps - done):
                lines += steps(rng, n)
                n += 1
            size = len(lines)
            marker = "end-%d.png" % chunks
            lines.append(b"shot " + marker.encode())
            script = os.path.join(work, "chunk-%d.txt" % chunks)
            with open(script, "wb") as f:
                f.write(b"\n".join(lines) + b"\n")
            year = rng.randint(600, 2030)
            env["ZARIMEK_TODAY"] = "%04d-%02d-%02d" % (year, rng.randint(1, 12), rng.randint(1, 28))
            env["ZARIMEK_SCRIPT"] = script
            env["ZARIMEK_TRACE"] = os.path.join(work, "trace-%d.jsonl" % chunks)
            try:
                p = subprocess.run([exe], cwd=cwd, env=env, capture_output=True, timeout=600)
            except subprocess.TimeoutExpired:
                print("FAIL: chunk %d hung (600 s)\n  %s --keep DIR" % (chunks, command))
                return 1
            err = p.stderr.decode("utf-8", "replace")
            reports = [m for m in SANITIZER_MARKS if m in err]
            if p.returncode != 0 or reports:
                print("FAIL: chunk %d (script %s): exit %d%s\n%s\nreproduce: %s --keep DIR" %
                      (chunks, script, p.returncode,
                       ", " + ", ".join(reports) if reports else "", err[-6000:], command))
                args.keep = args.keep or work
                return 1
            marker_path = os.path.join(cwd, marker)
            if os.path.exists(marker_path):
                done += size
                os.remove(marker_path)
            else:
                closed += 1
            chunks += 1
        print("ok: %d steps in %d runs (%d closed early by their input), rules %s, %s d.dat, "
              "seed %d: exit 0 and no sanitizer report" %
              (done, chunks, closed, args.rules, args.ddat, args.seed))
        return 0
    finally:
        if not args.keep:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
