#!/usr/bin/env python3
"""zarimek-cal's command line: options and errors, cal's MONTH YEAR order
and its hint, YEAR-MONTH, -1, help and version, the rule sets (current by
default) and what each says of days it cannot date, the year view and -3
(wide and narrow terminals, pipes), colour and today's highlight, the
locale's character set, "--", a failed write, a closed pipe and the message
naming where d.dat was looked for.

usage: cli_test.py [--list | --group NAME...] ZARIMEK_CAL VERSION ZARIMEK_CAL_UNINSTALLED INSTALL_DIR

ZARIMEK_CAL_UNINSTALLED is the same program linked with INSTALL_DIR, a
folder that nothing fills, as the install location of d.dat."""
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cal_common import (columns_of, json_days, run, run_on_terminal, ESCAPE)  # noqa: E402
from cal_common import Groups  # noqa: E402

# The groups of checks, each its own CTest test (--group NAME runs one).
group = Groups([
    "usage_errors",
    "month_year_hint",
    "year_month",
    "rules",
    "out_of_range",
    "help_version",
    "double_dash",
    "year_views",
    "colour",
    "holiday_names",
    "charset",
    "decree_holidays",
    "failed_write",
    "closed_pipe",
    "no_ddat",
])
EXE, VERSION, UNINSTALLED, INSTALL_DIR = sys.argv[1:5]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def one_line(err):
    return err.count("\n") == 1 and err.endswith("\n")


# --- usage errors: one error line naming the argument, the usage line, exit 2
USAGE_ERRORS = [
    (["--color=sometimes"], '"--color=sometimes"'),
    (["--colour"], '"--colour"'),
    (["--bogus", "2019"], '"--bogus"'),
    (["--rules"], "--rules"),
    (["--json", "--ics", "2019"], "--ics"),
    (["-3", "2019"], '"2019"'),
    (["-3", "--ics", "2019"], "-3"),
    (["-3", "--json", "2019", "1", "2019", "3"], "-3"),
    (["2019", "5", "6"], '"6"'),
    (["--ics"], "FROM"),
    (["--ics", "2019-13"], '"2019-13"'),
    (["--ics", "20x9"], '"20x9"'),
    (["--ics", "2019-"], '"2019-"'),
    (["--ics", "0"], '"0"'),
    (["--ics", "2020", "2019-12"], '"2019-12"'),
    (["--ics", "2019", "2020", "2021"], '"2021"'),
    (["--", "--json"], '"--json"'),
    (["--", "-3"], '"-3"'),
    (["-3", "9999", "12"], "9999"),
    (["-3", "1", "1"], "1-1"),
    (["-1", "2019"], '"2019"'),
    (["-1", "--ics", "2019"], "-1"),
    (["-1", "--json", "2019", "1", "2019", "3"], "-1"),
    (["2019-13"], '"13"'),
    (["2019-5-1"], '"2019-5-1"'),
    (["2019-"], '"2019-"'),
    (["2019-05", "1"], '"1"'),
    (["5", "13"], '"13"'),
    (["--with=bogus", "2026", "12"], '"bogus"'),
    (["--with=", "2026", "12"], "--with="),
    (["--with=sekki,", "2026", "12"], "--with=sekki,"),
    (["--with=all,moon", "2026", "12"], '"all"'),
    (["--with"], "--with"),
    (["--json", "--with=moon", "2026", "12"], "--json"),
    (["-3", "--with=moon", "2026", "12"], "-3"),
    (["--with=moon", "2026"], "year"),
]
if group("usage_errors"):
    for args, named in USAGE_ERRORS:
        status, out, err = run(EXE, args)
        lines = err.split("\n")
        check(status == 2, f"{args}: exit {status}")
        check(out == "", f"{args}: output {out[:60]!r}")
        check(len(lines) in (2, 3) and lines[0].startswith("zarimek-cal: ") and named in lines[0],
              f"{args}: error {err!r}")
        if len(lines) == 3:
            check(lines[1].startswith("usage: zarimek-cal"), f"{args}: usage {err!r}")

# --- cal's order, MONTH YEAR: the error, then the command line meant, which
# works; none where the swap would not help
HINTS = [
    (["12", "2026"], "zarimek-cal 2026 12"),
    (["--json", "5", "2019"], "zarimek-cal --json 2019 5"),
    (["-3", "--color=never", "1", "2027"], "zarimek-cal -3 --color=never 2027 1"),
    (["--", "7", "2019"], "zarimek-cal -- 2019 7"),
    (["2026", "13"], None),
    (["5", "13"], None),
    (["13", "2026"], None),
    (["--json", "1", "2026", "2", "2026"], "zarimek-cal --json 2026 1 2 2026"),
]
if group("month_year_hint"):
    for args, meant in HINTS:
        status, out, err = run(EXE, args)
        lines = err.splitlines()
        check(status == 2 and out == "" and lines[-1].startswith("usage: zarimek-cal"),
              f"hint {args}: {status} {err!r}")
        if meant is None:
            check(len(lines) == 2 and "did you mean" not in err, f"hint {args}: {err!r}")
            continue
        check(len(lines) == 3 and lines[1] == "zarimek-cal: did you mean: " + meant,
              f"hint {args}: {err!r}")
        if args[0] != "--json" or len(args) == 3:
            check(run(EXE, meant.split()[1:])[0] == 0, f"hint {args}: {meant} fails")

# --- YEAR-MONTH wherever YEAR MONTH stands, and -1 (one month, the last of
# -1 and -3 counting): the same output as the long form
SAME = [
    (["2026-12"], ["2026", "12"]),
    (["2026-1"], ["2026", "01"]),
    (["-3", "2026-01"], ["-3", "2026", "1"]),
    (["--json", "2026-12"], ["--json", "2026", "12"]),
    (["--json", "2026-11", "2027-02"], ["--json", "2026", "11", "2027", "2"]),
    (["--json", "-3", "2026-12"], ["--json", "-3", "2026", "12"]),
    (["--", "2026-12"], ["2026", "12"]),
    (["-1", "2026", "12"], ["2026", "12"]),
    (["-1", "2026-12"], ["2026", "12"]),
    (["-3", "-1", "2026", "12"], ["2026", "12"]),
    (["-1", "-3", "2026", "12"], ["-3", "2026", "12"]),
    (["-1"], []),
    (["--json", "-1", "2026", "12"], ["--json", "2026", "12"]),
]
if group("year_month"):
    for short, long in SAME:
        env = {"ZARIMEK_TODAY": "2026-12-20", "COLUMNS": "80"}
        a, b = run(EXE, short, env), run(EXE, long, env)
        check(a[0] == 0 and a == b, f"{short} is not {long}: {a[0]} {a[2]!r}")
    check(run(EXE, ["2026-12"])[1] != run(EXE, ["2026-11"])[1], "YEAR-MONTH reads the month")

# --- the rule set: flag, variable, the flag winning, bad values in one line
RULE_ERRORS = [
    (["--rules=bogus", "2019", "5"], {}),
    (["--rules=", "2019", "5"], {}),
    (["--rules", "Classic", "2019", "5"], {}),
    (["2019", "5"], {"ZARIMEK_RULES": "bogus"}),
    (["2019", "5"], {"ZARIMEK_RULES": "CURRENT"}),
]
if group("rules"):
    for args, env in RULE_ERRORS:
        status, out, err = run(EXE, args, env)
        check(status == 2 and out == "" and one_line(err) and err.startswith("zarimek-cal: ")
              and "classic" in err and "current" in err, f"rules {args} {env}: {status} {err!r}")

HINT = "--rules=current"
RULE_CHOICES = [  # args, env, the hint of the classic rules expected for 2026-12
    (["2026", "12"], {}, False),  # the current rules by default
    (["--rules=classic", "2026", "12"], {}, True),
    (["2026", "12"], {"ZARIMEK_RULES": "classic"}, True),
    (["--rules", "classic", "2026", "12"], {}, True),
    (["--rules=current", "2026", "12"], {}, False),
    (["--rules", "current", "2026", "12"], {}, False),
    (["2026", "12"], {"ZARIMEK_RULES": "current"}, False),
    (["2026", "12"], {"ZARIMEK_RULES": ""}, False),
    (["--rules=classic", "2026", "12"], {"ZARIMEK_RULES": "current"}, True),
    (["--rules=current", "2026", "12"], {"ZARIMEK_RULES": "classic"}, False),
    (["--rules=current", "2026", "12"], {"ZARIMEK_RULES": "bogus"}, False),
    (["--rules=classic", "--json", "2020", "12"], {}, False),  # JSON: the blank cells say it
    (["--rules=classic", "--ics", "2020-12"], {}, True),
    (["--rules=classic", "2026"], {}, True),
    (["--rules=classic", "--ics", "2020-11", "2021-02"], {}, True),
    (["--rules=classic", "-3", "2021", "1"], {}, True),
    (["--rules=classic", "2019", "5"], {}, False),
    (["--rules=classic", "--json", "2019"], {}, False),
    (["--rules=classic", "--ics", "2019-05"], {}, False),
    (["--ics", "2026"], {}, False),
    (["2100"], {}, False),
]
if group("rules"):
    for args, env, hint in RULE_CHOICES:
        status, out, err = run(EXE, args, env)
        check(status == 0 and out != "", f"{args} {env}: exit {status}")
        if hint:
            check(one_line(err) and err.startswith("zarimek-cal: ") and HINT in err,
                  f"{args} {env}: hint {err!r}")
        else:
            check(err == "", f"{args} {env}: stderr {err!r}")

    # the default is the current rules, not the classic ones
    for view in (["2026", "12"], ["--json", "1985", "2"], ["2033"]):
        default = run(EXE, view)[1]
        check(default == run(EXE, ["--rules=current"] + view)[1]
              and default != run(EXE, ["--rules=classic"] + view)[1], f"default rules {view}")

# --- out of the current rules' range: one line naming it; the text views
# are shown (blank below the days), an export of no datable day is refused
RANGE = "the current rules date the days of 1870-2100 only"
RANGE_JA = "current の規則が日付を決めるのは 1870-2100年の日だけです"
OUT_OF_RANGE = [  # args, exit status
    (["2101", "1"], 0),
    (["1869", "12"], 0),
    (["1869"], 0),
    (["-3", "2100", "12"], 0),
    (["-3", "1870", "1"], 0),
    (["--ics", "2101"], 2),
    (["--ics", "1800", "1869-12"], 2),
    (["--ics", "2101-01", "2200"], 2),
    (["--json", "2101"], 2),
    (["--json", "1869", "12"], 2),
    (["--json", "1800", "1", "1869", "12"], 2),
    (["--json", "-3", "2101", "2"], 2),
    (["--ics", "1869-12", "1870-01"], 0),
    (["--ics", "2100"], None),
    (["--json", "2100", "12", "2101", "1"], None),
    (["2100", "12"], None),
    (["-3", "2100", "11"], None),
]
if group("out_of_range"):
    for args, status_wanted in OUT_OF_RANGE:
        status, out, err = run(EXE, args, {"ZARIMEK_RULES": "current"})
        if status_wanted is None:  # within the range: nothing said
            check(status == 0 and out != "" and err == "", f"in range {args}: {status} {err!r}")
            continue
        check(status == status_wanted and err == f"zarimek-cal: {RANGE}\n",
              f"out of range {args}: {status} {err!r}")
        check((out == "") == (status == 2), f"out of range {args}: output {out[:40]!r}")

    # --with under the classic rules, which have no almanac: one line, exit 2
    # (none asks for nothing and is no error)
    for args, env in [(["--rules=classic", "--with=moon", "2019", "5"], {}),
                      (["--rules=classic", "--ics", "--with=all", "2019"], {}),
                      (["--with=sekki", "2019", "5"], {"ZARIMEK_RULES": "classic"})]:
        status, out, err = run(EXE, args, env)
        check(status == 2 and out == "" and one_line(err) and "--rules=current" in err,
              f"classic {args}: {status} {err!r}")
    check(run(EXE, ["--rules=classic", "--with=none", "2019", "5"])
          == run(EXE, ["--rules=classic", "2019", "5"]), "classic --with=none")

# --- help and version, answered whatever else is on the line
if group("help_version"):
    for args, env in [(["--help"], {}), (["-h"], {}), (["--help", "2019", "13"], {}),
                      (["--help"], {"ZARIMEK_RULES": "bogus"})]:
        status, out, err = run(EXE, args, env)
        check(status == 0 and err == "", f"{args}: {status} {err!r}")
        for word in ("usage: zarimek-cal", "--rules", "--color", "--ics", "--json", "-3",
                     "ZARIMEK_RULES", "NO_COLOR", "TERM", "0", "1", "2", "--with",
                     "sekki,zassetsu,moon,senjitsu,choku", "all", "none"):
            check(word in out, f"{args}: help without {word}")
        # (a line for each form, one or two for each option of the table)
        check(len(out.split("\n")) < 48, "help is a few lines")
        check(re.search(r"current \(the default", out) and "classic (the program's own" in out,
              f"{args}: help names the default rules")
    status, out, err = run(EXE, ["--version"])
    check((status, out, err) == (0, f"zarimek-cal {VERSION}\n", ""), f"version {out!r}")

# --- "--" ends the options
if group("double_dash"):
    check(run(EXE, ["--", "2019", "5"]) == run(EXE, ["2019", "5"]), "-- 2019 5")
    check(run(EXE, ["--json", "--", "2019", "5"])[1] == run(EXE, ["--json", "2019", "5"])[1],
          "--json -- 2019 5")

# --- the year: twelve JSON lines, the same as the range of its months
if group("year_views"):
    status, year_json, err = run(EXE, ["--json", "2019"])
    check(status == 0 and year_json == run(EXE, ["--json", "2019", "1", "2019", "12"])[1],
          "--json 2019 is 2019 1 .. 2019 12")
    year_lines = [json.loads(line) for line in year_json.splitlines()]
    check([o["month"] for o in year_lines] == list(range(1, 13)), "twelve months")


def stacked_blocks(text):
    """The month blocks of a view printed one below the other: {title: lines}."""
    blocks = {}
    title = None
    for line in ESCAPE.sub("", text).split("\n"):
        if line.strip().endswith("月") and "日" not in line:
            title = line.strip()
            blocks[title] = []
        elif title is not None:
            blocks[title].append(line)
    return blocks


HOLIDAY_LINE = re.compile(r"^[0-9]+月[0-9]+日 \S+$")


def widest(text):
    """The widest line of a view but for its holiday lines, which run as long
    as the names."""
    return max(columns_of(line) for line in text.split("\n")
               if not HOLIDAY_LINE.match(ESCAPE.sub("", line)))


def expand(row):
    """A row with a filler after each wide character, so that an index is a column."""
    return "".join(c if ord(c) < 0x80 else c + "\0" for c in row)


LETTERS = {"赤口": "赤", "先勝": "勝", "友引": "友", "先負": "負", "仏滅": "仏", "大安": "大"}


def check_block(name, lines, obj):
    """A compact block against the JSON of its month: every day's rokuyo
    letter and lunisolar day in the cells below it, the lunisolar date of
    the first day and of each new lunar month in the lines below the grid."""
    days, months = json_days(obj)
    check(lines[0].split() == list("日月火水木金土"), f"{name}: weekday heads {lines[0]!r}")
    grid = lines[1:]
    seen = set()
    while len(grid) >= 3 and grid[0].strip() and grid[0].strip()[0].isdigit() \
            and "日" not in grid[0]:
        top, letters, lunar = (expand(row).ljust(21) for row in grid[:3])
        for column in range(7):
            cell = top[3 * column:3 * column + 2].strip()
            if not cell:
                continue
            day = int(cell)
            seen.add(day)
            rokuyo, lunar_day, _, _, weekday = days[day]
            check(weekday == column, f"{name} {day}: column {column}")
            want_letter = LETTERS.get(rokuyo, "")
            got_letter = letters[3 * column:3 * column + 2].replace("\0", "").strip()
            check(got_letter == want_letter, f"{name} {day}: {got_letter!r} for {rokuyo!r}")
            got_lunar = lunar[3 * column:3 * column + 2].strip()
            check(got_lunar == ("" if lunar_day is None else str(lunar_day)),
                  f"{name} {day}: lunar {got_lunar!r} for {lunar_day}")
        grid = grid[3:]
    check(seen == set(days), f"{name}: days {sorted(set(days) - seen)} missing")
    footer = [line.strip() for line in grid if "旧" in line]
    want = []
    first = True
    for day in sorted(days):
        lunar_day, leap = days[day][1], days[day][2]
        if lunar_day is None or (not first and lunar_day != 1):
            continue
        first = False
        want.append(f"{day}日 旧{'閏' if leap else ''}{months[day]}月{lunar_day}日")
    if all(months[day] is not None for day in days if days[day][1] is not None):
        check(footer == want, f"{name}: footer {footer} want {want}")


if group("year_views"):
    # narrow: one below the other, each block checked against the JSON
    status, piped, err = run(EXE, ["2019"], {"COLUMNS": "40"})
    blocks = stacked_blocks(piped)
    check(status == 0 and err == "" and "\x1b" not in piped, "2019 narrow")
    check(list(blocks) == [f"{m}月" for m in range(1, 13)], f"2019 narrow titles {list(blocks)}")
    check(widest(piped) <= 20, "2019 narrow: 20 columns")
    for month, obj in enumerate(year_lines, start=1):
        if f"{month}月" in blocks:
            check_block(f"2019-{month}", blocks[f"{month}月"], obj)
    # a leap month (閏5月 from 2017-06-24 under the classic table) in the footer
    check("24日 旧閏5月1日" in run(EXE, ["--rules=classic", "2017"])[1],
          "2017: the leap month in the footer")

    # the three months side by side hold the same blocks as the stacked ones
    status, wide, err = run(EXE, ["2019"])
    rows = [line for line in wide.split("\n")]
    for start in range(0, 12, 3):
        for offset, month in enumerate(range(start + 1, start + 4)):
            column = [expand(line)[offset * 22:offset * 22 + 20].replace("\0", "").rstrip()
                      for line in rows]
            heads = [i for i, line in enumerate(column) if line.strip() == f"{month}月"]
            check(len(heads) == 1, f"2019 side by side: {month}月 {len(heads)} times")
            if heads:
                block = column[heads[0] + 1:]
                want = [line.rstrip() for line in blocks[f"{month}月"]]
                check(block[:len(want)][:8] == want[:8], f"2019 side by side {month}月: "
                      f"{block[:3]} for {want[:3]}")

# three side by side wherever 64 columns fit: a terminal of that width (or
# COLUMNS), a pipe or a file (80 columns, the width being unknown)
WIDTHS = [  # winsize columns (None: a pipe), COLUMNS, side by side
    (80, None, True), (120, None, True), (79, None, True), (64, None, True), (63, None, False),
    (40, None, False), (120, "63", False), (60, "100", True), (60, "64", True), (0, None, True),
    (None, None, True), (None, "63", False), (None, "64", True), (None, "0", True),
]
if group("year_views"):
    for columns, env_columns, side in WIDTHS:
        env = {"COLUMNS": env_columns} if env_columns else {}
        if columns is None:
            status, shown, _ = run(EXE, ["2019"], env)
        else:
            status, shown = run_on_terminal(EXE, ["--color=never", "2019"], env, columns)
        lines = shown.split("\n")
        check(status == 0, f"width {columns}/{env_columns}: exit {status}")
        heads = [line for line in lines if "日 月 火" in line]
        check(len(heads) == (4 if side else 12), f"width {columns}/{env_columns}: {len(heads)} heads")
        check(all(line.count("日 月 火") == (3 if side else 1) for line in heads),
              f"width {columns}/{env_columns}: heads per line")
        check(widest(shown) <= (64 if side else 20),
              f"width {columns}/{env_columns}: too wide")

    # -3: the months before and after, as blocks, and as JSON lines
    status, three, err = run(EXE, ["-3", "2019", "1"], {"COLUMNS": "63"})
    check(list(stacked_blocks(three)) == ["2018年12月", "2019年1月", "2019年2月"], "-3 2019 1")
    check(sum("日 月 火" in line for line in run(EXE, ["-3", "2019", "1"])[1].split("\n")) == 1,
          "-3 piped: side by side")
    status, three_json, err = run(EXE, ["--json", "-3", "2019", "1"])
    check([(o["year"], o["month"]) for o in map(json.loads, three_json.splitlines())]
          == [(2018, 12), (2019, 1), (2019, 2)], "--json -3 2019 1")
    status, three_now, err = run(EXE, ["-3", "--rules=current"],
                                {"ZARIMEK_TODAY": "2026-01-15", "COLUMNS": "40"})
    check(list(stacked_blocks(three_now)) == ["2025年12月", "2026年1月", "2026年2月"],
          f"-3 around ZARIMEK_TODAY {list(stacked_blocks(three_now))}")
    status, shown = run_on_terminal(EXE, ["-3", "--rules=current"], {"ZARIMEK_TODAY": "2026-01-15"},
                                    100)
    check(sum("日 月 火" in line for line in ESCAPE.sub("", shown).split("\n")) == 1,
          "-3 side by side")

# --- colour and today's reverse video
COLOUR = [  # terminal, args, env, coloured
    (True, [], {}, True),
    (True, [], {"NO_COLOR": ""}, True),
    (True, [], {"NO_COLOR": "1"}, False),
    (True, [], {"TERM": "dumb"}, False),
    (True, ["--color=auto"], {"NO_COLOR": "yes"}, False),
    (True, ["--color=never"], {}, False),
    (True, ["--color=always"], {"NO_COLOR": "1", "TERM": "dumb"}, True),
    (False, [], {}, False),
    (False, ["--color=always"], {}, True),
    (False, ["--color"], {}, True),
    (False, ["--color=never", "--color=always"], {}, True),
]
if group("colour"):
    for terminal, args, env, coloured in COLOUR:
        env = dict(env, ZARIMEK_TODAY="2019-05-08")
        for view in (["2019", "5"], ["2019"], ["-3", "2019", "5"]):
            if terminal:
                status, shown = run_on_terminal(EXE, args + view, env, 100)
            else:
                status, shown, _ = run(EXE, args + view, env)
            check(status == 0, f"colour {args} {env} {view}: exit {status}")
            check(("\x1b[31m" in shown) == coloured, f"colour {args} {env} {view}: red")
            check(("\x1b[7m" in shown) == coloured, f"colour {args} {env} {view}: today")
    # today is the reverse one: 8 May 2019 (a Wednesday, no colour of its own)
    check("\x1b[7m ８ " in run(EXE, ["--color=always", "2019", "5"], {"ZARIMEK_TODAY": "2019-05-08"})[1],
          "today's label reversed")
    check("\x1b[7m 8" in run(EXE, ["--color=always", "2019"], {"ZARIMEK_TODAY": "2019-05-08"})[1],
          "today's day reversed in the year")
    check("\x1b[7m" not in run(EXE, ["--color=always", "2019", "6"], {"ZARIMEK_TODAY": "2019-05-08"})[1],
          "no today in another month")


def year_view_colours(text):
    """{(month, day): SGR code or None} of the day numbers of a year view
    whose months stand one below the other."""
    colours = {}
    month, row = None, None
    for line in text.split("\n"):
        plain = ESCAPE.sub("", line)
        title = re.fullmatch(r"\s*([0-9]+)月\s*", plain)
        if title:
            month, row = int(title.group(1)), None
        elif month is not None and plain.split() == list("日月火水木金土"):
            row = 0
        elif row is not None and plain.strip() and "旧" not in plain:
            if row % 3 == 0:  # day numbers; then the rokuyo and the lunisolar day
                code = None
                for m in re.finditer(r"\x1b\[([0-9]+)m|([0-9]+)", line):
                    if m.group(1) is not None:
                        code = None if m.group(1) == "0" else int(m.group(1))
                    else:
                        colours[(month, int(m.group(2)))] = code
            row += 1
        else:
            row = None
    return colours


# the year view: Sundays and holidays red, Saturdays blue, no other day
# coloured; the holidays are those of the JSON month lines
RED, BLUE = 31, 34
if group("colour"):
    status, shown = run_on_terminal(EXE, ["--color=always", "--rules=classic", "2019"],
                                    {"ZARIMEK_TODAY": "2030-01-01"}, 40)
    shown_colours = year_view_colours(shown)
    check(status == 0 and len(shown_colours) == 365, f"year view colours: {len(shown_colours)} days")
    check(shown_colours.get((5, 11)) == BLUE and shown_colours.get((5, 10), 0) is None
          and shown_colours.get((5, 12)) == RED, "year view: 11 May blue, 10 May plain, 12 May red")
    for month, obj in enumerate(map(json.loads, run(EXE, ["--json", "--rules=classic", "2019"])[1]
                                    .splitlines()), start=1):
        for day, (_, _, _, colour, _) in json_days(obj)[0].items():
            weekday = (datetime.date(2019, month, day).weekday() + 1) % 7  # 0: Sunday
            want = RED if weekday == 0 or colour == 0 else BLUE if weekday == 6 else None
            check(shown_colours.get((month, day), 0) == want,
                  f"year view 2019-{month}-{day}: colour {shown_colours.get((month, day), 0)}")
    status, out, err = run(EXE, ["2019", "5"], {"ZARIMEK_TODAY": "2019-02-29"})
    check(status == 0 and one_line(err) and "ZARIMEK_TODAY" in err, f"bad ZARIMEK_TODAY {err!r}")
    status, out, err = run(EXE, [], {"ZARIMEK_TODAY": "2019-05-08"})
    check(out == run(EXE, ["2019", "5"])[1], "no arguments: the month of ZARIMEK_TODAY")

# --- holiday names: none under the classic rules, whose table has none
if group("holiday_names"):
    check(not re.search(r"^[0-9]+月[0-9]+日 ", run(EXE, ["--rules=classic", "2019", "5"])[1], re.M),
          "classic: no holiday lines")
    check(re.search(r"^5月3日 憲法記念日$", run(EXE, ["2019", "5"])[1], re.M),
          "current: the holidays named")

# --- the text in the locale's character set (named in LC_ALL, LC_CTYPE or
# LANG, in that order); JSON and iCalendar in UTF-8 whatever the locale
CHARSETS = [  # the locale's variables, the codec the text views must be in
    ({}, "utf-8"),
    ({"LANG": "C"}, "utf-8"),
    ({"LANG": "POSIX"}, "utf-8"),
    ({"LC_ALL": "C.UTF-8"}, "utf-8"),
    ({"LANG": "ja_JP.UTF-8"}, "utf-8"),
    ({"LANG": "ja_JP.eucJP"}, "euc-jp"),
    ({"LANG": "ja_JP.EUC-JP"}, "euc-jp"),
    ({"LC_CTYPE": "ja_JP.ujis"}, "euc-jp"),
    ({"LANG": "ja_JP.SJIS"}, "cp932"),
    ({"LC_ALL": "ja_JP.Shift_JIS"}, "cp932"),
    ({"LANG": "ja_JP.CP932"}, "cp932"),
    ({"LC_ALL": "ja_JP.eucJP", "LANG": "C.UTF-8"}, "euc-jp"),
    ({"LC_ALL": "C.UTF-8", "LANG": "ja_JP.eucJP"}, "utf-8"),
    ({"LC_CTYPE": "ja_JP.SJIS", "LANG": "ja_JP.eucJP"}, "cp932"),
    ({"LC_ALL": "", "LC_CTYPE": "ja_JP.eucJP@cjknarrow"}, "euc-jp"),
]


def raw_run(args, env):
    r = subprocess.run([EXE] + args, capture_output=True, env=dict(environment(), **env))
    return r.returncode, r.stdout, r.stderr


from cal_common import environment  # noqa: E402

if group("charset"):
    for env, codec in CHARSETS:
        fixed = {"ZARIMEK_TODAY": "2019-05-08", "SOURCE_DATE_EPOCH": "1", "COLUMNS": "80"}
        for view in (["2019", "5"], ["2019"], ["-3", "2019", "5"], ["--color=always", "2019", "5"],
                     ["--rules=classic", "2017", "6"]):
            status, raw, err = raw_run(view, dict(fixed, **env))
            want = run(EXE, view, fixed)[1]
            try:
                text = raw.decode(codec)
            except UnicodeDecodeError:
                text = None
            check(status == 0 and text == want, f"{env} {view}: not {codec}")
            if codec != "utf-8":
                check(raw != want.encode("utf-8"), f"{env} {view}: UTF-8, not {codec}")
        for view in (["--json", "2019", "5"], ["--ics", "2019-05"]):
            check(raw_run(view, dict(fixed, **env))[1] == run(EXE, view, fixed)[1].encode("utf-8"),
                  f"{env} {view}: not UTF-8")
        # The messages: the language of LC_ALL, LC_MESSAGES, LANG (the first
        # set), in the text views' set (tests/po has them all).
        status, raw, err = raw_run(["2101", "1"], env)
        language = next((env[v] for v in ("LC_ALL", "LC_MESSAGES", "LANG") if env.get(v)), "C")
        said = (RANGE_JA if language.startswith("ja") else RANGE)
        check(err.decode(codec, "replace") == f"zarimek-cal: {said}\n",
              f"{env}: the message in its language and set: {err!r}")

# --- the 祝祭日 of the decrees under the current rules: 1930-11-03 and 11-23
# red and named, the Monday after 11-23 (a Sunday) no substitute day; the
# same days red in both calendars of the JSON; the classic rules unchanged
if group("decree_holidays"):
    status, shown, err = run(EXE, ["--rules=current", "--with=none", "--color=always", "1930", "11"])
    check(status == 0 and err == "", f"current 1930 11: {status} {err!r}")
    check(re.findall(r"^[0-9]+月[0-9]+日 .*$", shown, re.M) == ["11月3日 明治節", "11月23日 新嘗祭"],
          f"current 1930 11: holiday lines {re.findall(r'^[0-9]+月.*$', shown, re.M)}")
    for label, red in ((" ３ ", True), ("２３", True), ("２４", False), (" ４ ", False)):
        check((shown.count("\x1b[31m" + label) == 2) == red, f"current 1930 11: {label!r} red {red}")
    _, month_json, _ = run(EXE, ["--rules=current", "--json", "1930", "11"])
    obj = json.loads(month_json)
    red_days = {day for day, (_, _, _, colour, _) in json_days(obj)[0].items() if colour == 0}
    check(red_days == {2, 3, 9, 16, 23, 30}, f"current 1930 11: JSON red days {sorted(red_days)}")
    for calendar in ("rokuyo", "kyureki"):
        cells = [c for column in obj[calendar]["cells"] for c in column if c["upper"].strip()]
        check(sum(c["color"] == 0 for c in cells) == 6, f"current 1930 11: {calendar} red cells")
    _, month_json, _ = run(EXE, ["--rules=current", "--json", "1930", "10"])
    check(json_days(json.loads(month_json))[0][17][3] == 0, "current 1930-10-17 神嘗祭 red")
    _, month_json, _ = run(EXE, ["--rules=classic", "--json", "1930", "10"])
    check(json_days(json.loads(month_json))[0][17][3] != 0, "classic 1930-10-17 not red")

# --- a failed write: one message, exit 1
if group("failed_write"):
    for args in (["2019", "5"], ["2019"], ["--json", "1870", "1", "2019", "12"], ["--ics", "2019"],
                 ["--help"]):
        with open("/dev/full", "wb") as full:
            status, _, err = run(EXE, args, stdout=full)
        check(status == 1 and one_line(err) and err.startswith("zarimek-cal: "),
              f"/dev/full {args}: {status} {err!r}")

# --- a closed pipe: silent, exit 0
if group("closed_pipe"):
    for args in (["--json", "1870", "1", "2020", "12"], ["--ics", "1870", "2020"],
                 ["--rules=current", "--ics", "1870", "2100"]):
        p = subprocess.Popen([EXE] + args, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        p.stdout.readline()
        p.stdout.close()
        err = p.stderr.read()
        status = p.wait()
        check(status == 0 and err == b"", f"closed pipe {args}: {status} {err!r}")

# --- no d.dat: every month that needs the table says so, naming every place
# looked in; current needs none.  The program is the one whose install
# location nothing fills, started from a folder of its own (beside it and in
# its ../share/zarimek none either), so that no table of this machine is found.
if group("no_ddat"):
    with tempfile.TemporaryDirectory() as tmp:
        tmp = os.path.realpath(tmp)
        os.mkdir(os.path.join(tmp, "bin"))
        copy = os.path.join(tmp, "bin", "zarimek-cal")
        shutil.copy(UNINSTALLED, copy)
        places = [os.path.join(tmp, "d.dat"), os.path.join(tmp, "bin", "d.dat"),
                  os.path.join(INSTALL_DIR, "d.dat"), os.path.join(tmp, "share", "zarimek", "d.dat")]
        check(not any(os.path.exists(p) for p in places), f"no d.dat: a table among {places}")
        for month in (["2019", "5"], ["2021", "1"], ["1869", "12"]):  # 2021-1, 1869-12: the edges
            status, out, err = run(copy, ["--rules=classic"] + month, cwd=tmp)
            check(status == 1 and out == "" and one_line(err), f"no d.dat {month}: {status} {err!r}")
            check("d.dat; looked for " + ", ".join(places) + " (" in err,
                  f"no d.dat {month}: places {err!r}")
        for args in (["2019", "5"], ["--json", "1870", "1", "2100", "12"], ["--ics", "2026"]):
            status, out, err = run(copy, ["--rules=current"] + args, cwd=tmp)
            check(status == 0 and err == "" and out != "", f"current without d.dat {args}: {err!r}")
        # the classic table is read for the months of 1869..2021 (two months
        # either way of the years it dates), for no others
        # (an export of months the rules date no day of is refused first)
        for args, needs in ((["2022", "5"], False), (["1868", "12"], False), (["2021", "5"], True),
                            (["1869", "1"], True), (["-3", "2022", "1"], True),
                            (["--json", "1869", "11", "1870", "1"], True),
                            (["--ics", "2020-12", "2030"], True)):
            status, out, err = run(copy, ["--rules=classic"] + args, cwd=tmp)
            check(status == (1 if needs else 0) and ("d.dat" in err) == needs and (out == "") == needs,
                  f"classic without d.dat {args}: {status} {err!r}")
        for args in (["--json", "1860", "1", "1868", "12"], ["--ics", "2022", "2030"],
                     ["--ics", "1868", "1869"]):
            status, out, err = run(copy, ["--rules=classic"] + args, cwd=tmp)
            check(status == 2 and out == "" and "classic rules cannot date" in err,
                  f"classic, no dated day {args}: refused before the table, {status} {err!r}")
        status, out, err = run(copy, ["2019", "5"], cwd=tmp)
        check(status == 0 and err == "" and out != "", f"the default needs no d.dat: {err!r}")
        # the same program finds the table where the build put it, beside the original
        status, out, err = run(copy, ["--rules=classic", "2019", "5"], cwd=os.path.dirname(EXE))
        check(status == 0 and err == "" and out == run(EXE, ["--rules=classic", "2019", "5"])[1],
              f"the uninstalled program with d.dat at hand: {status} {err!r}")

check(not group.unasked(), f"groups listed but never asked for: {group.unasked()}")

for f in failures:
    print("FAIL:", f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
