#!/usr/bin/env python3
"""The rule-set choice of ザリメク from outside: the command line and the
environment, before any window, and a headless run under the current rules.

    rules_e2e.py --exe build/zarimek CASE [CASE ...]

Each run gets ZARIMEK_TODAY and, where a window is wanted, the headless
backend with a script and a trace (JSON lines, one per drawing call).
"""

import argparse
import datetime
import json
import os
import shutil
import subprocess
import sys
import tempfile

EXE = None


class Failure(Exception):
    pass


def check(cond, message, r=None):
    if not cond:
        raise Failure(message + ("\n" + r.describe() if r is not None else ""))


class Run:
    def __init__(self, args, rc, stdout, stderr, events, traced):
        self.args, self.rc, self.stdout, self.stderr = args, rc, stdout, stderr
        self.events, self.traced = events, traced

    def opened(self):
        return [e["template"] for e in self.events if e.get("ev") == "dialog"]

    def textouts(self, window):
        return [e for e in self.events if e.get("ev") == "textout" and e.get("window") == window]

    def describe(self):
        return "args %s: exit %s\nstdout:\n%s\nstderr:\n%s\ntrace: %d events" % (
            self.args, self.rc, self.stdout, self.stderr, len(self.events))


def run(args, script=None, env_extra=None, headless=True, display=True, today="2026-12-20"):
    """Runs the program with `args`; headless with `script` (a list of lines)
    and a trace when `headless`, else with ZARIMEK_BACKEND unset (and no
    DISPLAY either unless `display`)."""
    work = tempfile.mkdtemp(prefix="zarimek-rules-")
    trace = os.path.join(work, "trace.jsonl")
    env = dict(os.environ)
    for name in ("ZARIMEK_RULES", "ZARIMEK_BACKEND", "ZARIMEK_SCRIPT", "ZARIMEK_TRACE"):
        env.pop(name, None)
    env["ZARIMEK_TODAY"] = today
    env["ZARIMEK_TRACE"] = trace
    if headless:
        path = os.path.join(work, "input.txt")
        with open(path, "w", encoding="utf-8") as f:
            f.write("\n".join(script or []) + "\n")
        env.update(ZARIMEK_BACKEND="headless", ZARIMEK_SCRIPT=path)
    if not display:
        env.pop("DISPLAY", None)
        env.pop("WAYLAND_DISPLAY", None)
    env.update(env_extra or {})
    p = subprocess.run([EXE] + args, cwd=os.path.dirname(EXE), env=env, capture_output=True,
                       timeout=120)
    events = []
    traced = os.path.exists(trace)
    if traced:
        with open(trace, encoding="utf-8") as f:
            events = [json.loads(line) for line in f if line.strip()]
    shutil.rmtree(work, ignore_errors=True)
    return Run(args, p.returncode, p.stdout.decode("utf-8", "replace"),
               p.stderr.decode("utf-8", "replace"), events, traced)


def clear_field():
    return ["key End"] + ["key Backspace"] * 8


def enter_date(year, month):
    return (["key Alt+Y"] + clear_field() + ["text " + year, "key Tab"] + clear_field() +
            ["text " + month, "key Tab", "key Enter"])


ROKUYO_KEYS = ["key Alt+C", "key R"]
KYUREKI_KEYS = ["key Alt+C", "key K"]
DISMISS = ["key Enter"]


def paint(r, template, start=0):
    """(titles, {day: (upper, lower, colour)}) of a calendar's first paint
    from textout `start` on, the days placed by the weekday of the 1st."""
    # The title's pieces, at y 7 (under the current rules the year first).
    titles = next((k for k, e in enumerate(r.textouts(template)[start:]) if e["y"] != 7), 0)
    outs = r.textouts(template)[start:start + titles + 84]
    check(len(outs) == titles + 84, "%s paints %d texts" % (template, titles + 84), r)
    cells = [(outs[k]["text"], outs[k + 1]["text"], outs[k]["color"])
             for k in range(titles, titles + 84, 2)]  # row by row, Sunday first
    return [e["text"] for e in outs[:titles]], cells


def month_days(cells, y, m):
    first = (datetime.date(y, m, 1).weekday() + 1) % 7  # Sunday 0
    length = ((datetime.date(y + m // 12, m % 12 + 1, 1)) - datetime.date(y, m, 1)).days
    return {d: cells[first + d - 1] for d in range(1, length + 1)}


CASES = {}


def case(fn):
    CASES[fn.__name__] = fn
    return fn


# (arguments, environment) that are usage errors, and a word the line names.
BAD = [
    (["--rules=julian"], {}, "--rules=julian"),
    (["--rules="], {}, "--rules="),
    (["--rules=Current"], {}, "--rules=Current"),
    (["--rules"], {}, "--rules"),
    (["--rules=julian"], {"ZARIMEK_RULES": "current"}, "--rules=julian"),
    ([], {"ZARIMEK_RULES": "modern"}, "ZARIMEK_RULES=modern"),
    ([], {"ZARIMEK_RULES": "classic "}, "ZARIMEK_RULES=classic "),
    (["--frobnicate"], {}, "--frobnicate"),
    (["2026"], {}, "2026"),
]


@case
def bad_values():
    """A bad flag, variable or argument: one line on stderr naming it (and
    the two rule sets for a rules value), exit 2, no window: neither on the
    headless backend nor with no display at all."""
    for args, env, named in BAD:
        for headless in (True, False):
            r = run(args, script=["key Alt+J"] + DISMISS, env_extra=env, headless=headless,
                    display=not headless)
            lines = r.stderr.splitlines()
            check(r.rc == 2, "exit 2 expected", r)
            check(len(lines) == 1 and lines[0].startswith("zarimek: ") and named in lines[0],
                  "one stderr line 'zarimek: ...' naming %r" % named, r)
            if "rules" in named.lower():
                check("classic" in lines[0] and "current" in lines[0],
                      "the line names classic and current", r)
            check(r.stdout == "" and not r.traced and not r.events,
                  "nothing drawn, no trace written", r)


@case
def flag_wins():
    """The flag wins over the variable, and an empty variable is no choice."""
    year_2026 = ROKUYO_KEYS + DISMISS
    for args, env, opened in [
            (["--rules=current"], {"ZARIMEK_RULES": "classic"}, ["RDIALOG"]),
            (["--rules=classic"], {"ZARIMEK_RULES": "current"}, ["C2DIALOG"]),
            (["--rules=classic"], {"ZARIMEK_RULES": "bogus"}, ["C2DIALOG"]),
            ([], {"ZARIMEK_RULES": "current"}, ["RDIALOG"]),
            ([], {"ZARIMEK_RULES": ""}, ["C2DIALOG"]),
            (["--rules", "current"], {}, ["RDIALOG"]),
            ([], {}, ["C2DIALOG"])]:
        r = run(args, script=year_2026, env_extra=env)
        # Only the default (no flag, no variable) adds its note.
        note = CLASSIC_NOTE if not args and not env.get("ZARIMEK_RULES") else ""
        check(r.rc == 0 and r.stderr == note, "a clean run expected", r)
        check(r.opened() == opened, "%s expected" % opened, r)


CLASSIC_NOTE = ("zarimek: the classic rules show the years up to 2019; today's calendar: "
                "zarimek --rules=current\n")


@case
def classic_note():
    """Left to its default, the classic rules, the window says once on
    standard error when today lies past their years; never when the classic
    rules were asked for, nor under the current rules, nor in the window."""
    for args, env, today, said in [
            ([], {}, "2020-01-01", True),
            ([], {}, "2019-12-31", False),
            ([], {}, "2027-01-02", True),
            ([], {"ZARIMEK_RULES": ""}, "2027-01-02", True),
            (["--rules=classic"], {}, "2027-01-02", False),
            (["--rules", "classic"], {}, "2027-01-02", False),
            ([], {"ZARIMEK_RULES": "classic"}, "2027-01-02", False),
            (["--rules=current"], {}, "2027-01-02", False),
            ([], {"ZARIMEK_RULES": "current"}, "2027-01-02", False)]:
        r = run(args, script=ROKUYO_KEYS + DISMISS, env_extra=env, today=today)
        check(r.rc == 0 and r.stderr == (CLASSIC_NOTE if said else ""),
              "%s %s today %s: the note %sexpected" % (args, env, today, "" if said else "not "), r)
        shown = [e.get("text", "") for e in r.events if e.get("ev") == "textout"]
        check(not any("--rules" in t for t in shown), "the note is never in the window", r)
    # --help and a usage error say nothing more.
    for args in (["--help"], ["--bogus"]):
        r = run(args, headless=False, today="2027-01-02")
        check("classic rules show" not in r.stderr, "%s: no note" % args, r)


@case
def help_and_version():
    """--help and --version print and exit 0 before any display, and win
    over a bad rules value."""
    for display in (True, False):
        r = run(["--help"], headless=False, display=display,
                env_extra={"ZARIMEK_RULES": "bogus", "ZARIMEK_BACKEND": "nonesuch"})
        check(r.rc == 0 and r.stderr == "" and not r.traced, "--help: exit 0, nothing else", r)
        for word in ("--rules=classic", "--rules=current", "--help", "--version",
                     "ZARIMEK_RULES", "ZARIMEK_BACKEND", "ZARIMEK_SCALE", "ZARIMEK_SCRIPT",
                     "ZARIMEK_TRACE", "ZARIMEK_TODAY", "ZARIMEK_DEBUG", "exit status"):
            check(word in r.stdout, "--help mentions %s" % word, r)
        classic = [line for line in r.stdout.split("\n") if line.startswith("  --rules=classic")]
        check(len(classic) == 1 and "(the default here)" in classic[0],
              "--help names classic as the window's default", r)
        r = run(["--version"], headless=False, display=display)
        check(r.rc == 0 and r.stdout == "zarimek 1.0\n" and r.stderr == "" and not r.traced,
              "--version prints 'zarimek 1.0'", r)


def ellipses(r, window):
    return [e for e in r.events if e.get("ev") == "ellipse" and e.get("window") == window]


@case
def current_titles_and_today():
    """Under the current rules both calendars' titles name the year, centred
    where the classic title is, and today's day label is circled in red
    (2 px) as the title picture circles its day; not in another month, and
    the classic rules draw neither."""
    script = ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS
    # today, rules, the title pieces of RDIALOG and KDIALOG (text, x), today's cell (i, j)
    for today, args, rokuyo, kyureki, cell in [
            ("2026-12-20", ["--rules=current"], [("2026年１２月", 94)],
             [("2026年１２月", 32), ("  旧", 188), ("神無月", 238)], (0, 3)),
            ("2027-01-02", ["--rules=current"], [("2027年 １月", 100)],
             [("2027年 １月", 38), ("  旧", 182), ("  霜月", 232)], (6, 0)),
            ("2027-01-31", ["--rules=current"], [("2027年 １月", 100)],
             [("2027年 １月", 38), ("  旧", 182), ("  霜月", 232)], (0, 5)),
            ("2019-05-10", [], [(" ５ 月", 130)], [("  旧", 110), ("  弥生", 160)], None),
            ("2019-05-10", ["--rules=classic"], [(" ５ 月", 130)],
             [("  旧", 110), ("  弥生", 160)], None)]:
        r = run(args, script=script, today=today)
        check(r.rc == 0 and r.opened() == ["RDIALOG", "KDIALOG"], "both calendars open", r)
        for window, want, xleft, xstep in (("RDIALOG", rokuyo, 50, 35),
                                           ("KDIALOG", kyureki, 10, 45)):
            got = [(e["text"], e["x"]) for e in r.textouts(window) if e["y"] == 7]
            check(got == want, "%s %s %s: the title %s, not %s" % (today, args, window, want, got),
                  r)
            rings = ellipses(r, window)
            if cell is None:
                check(rings == [], "%s %s %s: no ring" % (today, args, window), r)
                continue
            x, y = xleft + xstep * cell[0], 40 + 30 * cell[1]
            label = [e for e in r.textouts(window) if (e["x"], e["y"]) == (x, y)]
            check(len(label) == 1 and int(label[0]["text"].translate(
                str.maketrans("０１２３４５６７８９", "0123456789"))) == int(today[-2:]),
                  "%s %s: today's label at %d, %d: %s" % (today, window, x, y, label), r)
            check([(e["x"], e["y"], e["w"], e["h"], e["color"], e["width"]) for e in rings] ==
                  [(x - 3, y - 4, 38, 24, "ff0000", 2)],
                  "%s %s: one red ring around today's label: %s" % (today, window, rings), r)
    # Another month than today's: the year in the title, no ring.
    r = run(["--rules=current"], script=enter_date("2026", "11") + ROKUYO_KEYS + DISMISS,
            today="2026-12-20")
    check([e["text"] for e in r.textouts("RDIALOG") if e["y"] == 7] == ["2026年１１月"] and
          ellipses(r, "RDIALOG") == [], "November, seen in December: its title, no ring", r)


@case
def current_december_2026():
    """Today's month under the current rules, both calendars: 20 December 2026
    is 11/12 (仏滅), 9 December 11/1, the 1st lies in the 10th month; the
    variable gives the same drawing as the flag."""
    script = ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS
    r = run(["--rules=current"], script=script)
    check(r.rc == 0 and r.opened() == ["RDIALOG", "KDIALOG"], "both calendars open", r)
    titles, cells = paint(r, "RDIALOG")
    days = month_days(cells, 2026, 12)
    check(titles == ["2026年１２月"], "the rokuyō title is 2026年１２月", r)
    check(days[20][:2] == ("２０", "仏滅") and days[9][:2] == (" ９ ", "大安"),
          "20 December is 仏滅 (11/12), 9 December 大安 (11/1)", r)
    names = ["赤口", "先勝", "友引", "先負", "仏滅", "大安"]
    for d in range(9, 32):  # 11/1 .. 11/23
        check(days[d][1] == names[(11 + d - 9) % 6], "the names run on from 11/1", r)
    check(days[5][2] == "0000ff" and days[20][2] == "ff0000", "5th (Saturday) blue, 20th (Sunday) red", r)
    titles, cells = paint(r, "KDIALOG")
    days = month_days(cells, 2026, 12)
    check(titles == ["2026年１２月", "  旧", "神無月"], "the 1st lies in the 10th month", r)
    check(days[20][1] == "拾二" and days[9][1] == " 壱 " and days[8][1] in ("弐九", "参十"),
          "20 December is day 12, 9 December day 1", r)
    check(not any(c[1].endswith("ｳ") for c in days.values()), "no leap mark", r)

    same = run([], script=script, env_extra={"ZARIMEK_RULES": "current"})
    strip = [{k: v for k, v in e.items() if k != "t"} for e in r.events if e.get("ev") == "textout"]
    again = [{k: v for k, v in e.items() if k != "t"} for e in same.events
             if e.get("ev") == "textout"]
    check(strip == again and strip, "ZARIMEK_RULES=current draws what --rules=current does", same)


@case
def leap_eleventh_month_2033():
    """December 2033: the title of month 11 and the leap mark from the 22nd."""
    r = run(["--rules=current"], script=enter_date("2033", "12") + KYUREKI_KEYS + DISMISS)
    check(r.opened() == ["YDIALOG", "KDIALOG"], "the calendar opens", r)
    titles, cells = paint(r, "KDIALOG")
    days = month_days(cells, 2033, 12)
    check(titles == ["2033年１２月", "  旧", "  霜月"], "December 2033 begins in month 11", r)
    check(days[21][1] == "参十" and days[22][1] == " 壱 ｳ",
          "21 December is 11/30, 22 December leap 11/1", r)
    check(all(days[d][1].endswith("ｳ") for d in range(22, 32)), "the leap mark to the 31st", r)


# (year, month typed, the dialog the rokuyō command opens under current rules)
RANGE = [("2100", "12", "RDIALOG"), ("2101", "1", "C2DIALOG"), ("1870", "1", "RDIALOG"),
         ("1869", "12", "C2DIALOG"), ("2019", "12", "RDIALOG"), ("2100", "13", "C2DIALOG"),
         ("612", "1", "C2DIALOG"), ("21x0", "1", "CDIALOG")]


@case
def date_entry_range():
    """Under the current rules the date entry admits 1870 to 2100."""
    script = []
    for year, month, _ in RANGE:
        script += enter_date(year, month) + ROKUYO_KEYS + DISMISS
    r = run(["--rules=current"], script=script)
    got = [t for t in r.opened() if t != "YDIALOG"]
    check(got == [w for _, _, w in RANGE], "dialogs %s expected" % [w for _, _, w in RANGE], r)
    check(r.rc == 0, "exit 0", r)
    # The classic entry still stops at 2019.
    r = run(["--rules=classic"], script=enter_date("2020", "1") + ROKUYO_KEYS + DISMISS +
            enter_date("2019", "12") + ROKUYO_KEYS + DISMISS)
    check([t for t in r.opened() if t != "YDIALOG"] == ["C2DIALOG", "RDIALOG"],
          "classic: 2020 refused, 2019 admitted", r)


def main():
    global EXE
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("cases", nargs="+", choices=sorted(CASES) + ["all"])
    args = ap.parse_args()
    EXE = os.path.abspath(args.exe)
    failed = 0
    for name in (sorted(CASES) if "all" in args.cases else args.cases):
        try:
            CASES[name]()
            print("ok   %s" % name)
        except Failure as e:
            failed += 1
            print("FAIL %s: %s" % (name, e))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
