#!/usr/bin/env python3
"""What ザリメク says on standard error, and what it keeps to itself.

    quiet_test.py --exe build/zarimek CASE

no_display  without a display, with WAYLAND_DISPLAY naming no compositor and
            no XDG_RUNTIME_DIR (libwayland then complains on its own): one
            line, the program's; with ZARIMEK_DEBUG=1 the library's words too
fonts       the calendars drawn with the IPA fonts in place of the
            program's Windows faces: nothing said; with only a font that
            has no Japanese (a fontconfig of its own): one notice, once;
            with no font at all (a fontconfig of no fonts): one line naming
            the package, exit 1
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

EXE = None
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def environment(extra):
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("ZARIMEK_") and k not in ("DISPLAY", "WAYLAND_DISPLAY",
                                                         "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER")}
    env.update(extra)
    return env


def run(extra, args=()):
    p = subprocess.run([EXE] + list(args), env=environment(extra), capture_output=True,
                       timeout=120)
    return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")


def case_no_display():
    for rules in ([], ["--rules=current"]):
        status, out, err = run({"WAYLAND_DISPLAY": "zarimek-test-none"}, rules)
        # Left to the classic rules, past their years, the window says so first.
        lines = [line for line in err.splitlines()
                 if not (rules == [] and line.startswith("zarimek: the classic rules show"))]
        check(status == 1 and len(lines) == 1 and lines[0].startswith("zarimek: no display"),
              f"{rules} no display: exit {status}, stderr {err!r}")
        status, out, err = run({"WAYLAND_DISPLAY": "zarimek-test-none", "ZARIMEK_DEBUG": "1"},
                               rules)
        lines = err.splitlines()
        check(status == 1 and lines[-1].startswith("zarimek: no display") and len(lines) > 1
              and "XDG_RUNTIME_DIR" in err,
              f"{rules} ZARIMEK_DEBUG: SDL's own words expected as well, stderr {err!r}")


CALENDARS = "key Alt+C\nkey R\nkey Enter\nkey Alt+C\nkey K\nkey Enter\n"


def calendars(work, extra):
    """(exit, stderr, faces drawn) of a headless run showing both calendars."""
    script = os.path.join(work, "script.txt")
    trace = os.path.join(work, "trace.jsonl")
    with open(script, "w") as f:
        f.write(CALENDARS)
    status, out, err = run(dict(extra, ZARIMEK_BACKEND="headless", ZARIMEK_SCRIPT=script,
                                ZARIMEK_TRACE=trace, ZARIMEK_TODAY="2019-05-10"))
    with open(trace, encoding="utf-8") as f:
        events = [json.loads(line) for line in f if line.strip()]
    faces = {e["face"] for e in events if e.get("ev") == "textout"}
    dialogs = [e["template"] for e in events if e.get("ev") == "dialog"]
    check(dialogs == ["RDIALOG", "KDIALOG"], f"{extra}: dialogs {dialogs}")
    return status, err, faces


def fc_files(pattern):
    p = subprocess.run(["fc-list", "--format", "%{file}\n"] + pattern, capture_output=True,
                       text=True)
    return set(p.stdout.split())


def case_fonts():
    work = tempfile.mkdtemp(prefix="zarimek-quiet-")
    try:
        empty = os.path.join(work, "empty.conf")
        with open(empty, "w") as f:
            f.write(f'<?xml version="1.0"?>\n<fontconfig><cachedir>{work}/cache</cachedir>'
                    "</fontconfig>\n")
        status, out, err = run({"FONTCONFIG_FILE": empty, "ZARIMEK_BACKEND": "headless"},
                               ["--rules=classic"])
        check(status == 1 and err == "zarimek: no font is installed (install fonts-ipafont)\n",
              f"without any font: exit {status}, stderr {err!r}")
        status, err, faces = calendars(work, {})
        check(status == 0 and err == "", f"with the IPA fonts: exit {status}, stderr {err!r}")
        check("MS 明朝" in faces, f"the calendars ask for MS 明朝: {faces}")
        if not shutil.which("fc-list"):
            print("skipped: fc-list is not installed")
            return
        others = sorted(fc_files([]) - fc_files([":lang=ja"]))
        if not others:
            print("skipped: no font without Japanese is installed")
            return
        fonts = os.path.join(work, "fonts")
        os.makedirs(fonts)
        os.symlink(others[0], os.path.join(fonts, os.path.basename(others[0])))
        config = os.path.join(work, "fonts.conf")
        with open(config, "w") as f:
            f.write('<?xml version="1.0"?>\n<!DOCTYPE fontconfig SYSTEM "fonts.dtd">\n'
                    f"<fontconfig><dir>{fonts}</dir><cachedir>{work}/cache</cachedir>"
                    "</fontconfig>\n")
        status, err, faces = calendars(work, {"FONTCONFIG_FILE": config})
        lines = err.splitlines()
        check(status == 0 and len(lines) == 1 and "no Japanese font is installed" in lines[0]
              and "fonts-ipafont-mincho" in lines[0],
              f"with {others[0]} alone: exit {status}, stderr {err!r}")
    finally:
        shutil.rmtree(work, ignore_errors=True)


def main():
    global EXE
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("case", choices=["no_display", "fonts"])
    args = ap.parse_args()
    EXE = os.path.abspath(args.exe)
    {"no_display": case_no_display, "fonts": case_fonts}[args.case]()
    for f in failures:
        print("FAIL:", f)
    print(f"{len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
