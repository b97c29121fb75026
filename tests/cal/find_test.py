#!/usr/bin/env python3
"""zarimek-cal --find, --today, --date and --format against the JSON days of
the same rules: the days a table of expressions finds over 1870-2100 equal
a search over `--json 1870 1 2100 12` by this script's own reading of the
expressions; the line of a found day, its colour, the count on a terminal,
--first and the exit status of nothing found; --find --json and --ics (read
by python3-icalendar, imported by calcurse and khal); the errors, one line
each; the line of a day, every field of --format (the manual's table)
against the JSON day, and the Gregorian fields against date(1).

usage: find_test.py [--list | --group NAME...] ZARIMEK_CAL MANUAL_PAGE"""
import datetime
import json
import os
import re
import subprocess
import sys
import tempfile

import icalendar

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cal_common import ESCAPE, Groups, environment, run, run_on_terminal  # noqa: E402

group = Groups([
    "sweep",
    "lines",
    "errors",
    "json",
    "ics",
    "day_line",
    "day_format",
    "gregorian_fields",
    "feeds",
])
EXE = sys.argv[1]
MANUAL = sys.argv[2]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# --- the JSON days, and this script's own reading of an expression ------------------

_days = {}
_all_days = {}  # every day read, for the day before


def json_days(first, last):
    """{date: the day's object} of the months first..last ((year, month))."""
    key = (first, last)
    if key not in _days:
        status, out, err = run(EXE, ["--json", str(first[0]), str(first[1]), str(last[0]),
                                     str(last[1])])
        check(status == 0, f"--json {first} {last}: exit {status} {err!r}")
        days = {}
        for line in out.splitlines():
            for day in json.loads(line)["days"]:
                days[datetime.date.fromisoformat(day["date"])] = day
        _days[key] = days
        _all_days.update(days)
    return _days[key]


WEEKDAY = "月火水木金土日"  # date.weekday(): Monday 0
USHI = ["一の丑", "二の丑", "三の丑"]
# The 潮 of the custom by the lunisolar day (the coast guard's table).
TIDE = {}
for days_of, tide in (((1, 2, 14, 15, 16, 17, 29, 30), "大潮"),
                      ((3, 4, 5, 6, 12, 13, 18, 19, 20, 21, 27, 28), "中潮"),
                      ((7, 8, 9, 22, 23, 24), "小潮"), ((10, 25), "長潮"), ((11, 26), "若潮")):
    for lunar_day in days_of:
        TIDE[lunar_day] = tide


def tide_of(day):
    return TIDE[day["lunisolar"]["day"]] if day["lunisolar"] and day["era"] else ""


def kou_begins(date, day):
    """Whether the day's 候 is not the day before's (the JSON of the day
    before, when it was read)."""
    before = _all_days.get(date - datetime.timedelta(days=1))
    return day.get("kou") is not None and (before is None or before["kou"] != day["kou"])


def names_of(date, day):
    """Every name the day shows (no two kinds share one here but the 宿's,
    which the expressions of the table write with their kind)."""
    names = {WEEKDAY[date.weekday()]}
    if day["rokuyo"]:
        names.add(day["rokuyo"])
    if day["holiday"]:
        names |= {"祝", "休", day["holiday"]}
    if date.weekday() == 6:
        names.add("休")
    names |= set(day["senjitsu"]) | set(day["zassetsu"])
    for key in ("choku", "kanshi"):
        if day[key]:
            names.add(day[key])
    for key in ("sekki", "moon_phase"):
        if day[key]:
            names.add(day[key]["name"])
    if day["doyo"]:
        names |= {"土用", day["doyo"]}
    if day["ushi"]:
        names |= {"土用の丑", USHI[day["ushi"] - 1]}
    if day["era"]:
        names.add(day["era"]["name"])
    if tide_of(day):
        names.add(tide_of(day))
    if day.get("kyusei"):
        star = day["kyusei"]["day"]
        names |= {star, star[:2]}
    if day.get("shuku28"):
        names.add(day["shuku28"])
    names |= set(day.get("events") or [])
    if kou_begins(date, day):
        names.add(day["kou"]["name"])
    return names


def holds(alternative, date, day):
    if alternative.startswith("二十七宿:"):
        return day.get("shuku27") == alternative.split(":", 1)[1] and day["lunisolar"] is not None
    alternative = alternative.split(":", 1)[-1]  # 直:成 is 成 here
    lunar = re.fullmatch(r"旧(閏?)(\*|\d+)/(\*|\d+)", alternative)
    if lunar:
        l = day["lunisolar"]
        if l is None:
            return False
        leap, month, d = lunar.groups()
        if month == "*":
            month_ok = l["leap"] or not leap
        else:
            month_ok = int(month) == l["month"] and l["leap"] == bool(leap)
        return month_ok and (d == "*" or int(d) == l["day"])
    solar = re.fullmatch(r"(\*|\d+)/(\*|\d+)", alternative)
    if solar:
        month, d = solar.groups()
        return (month == "*" or int(month) == date.month) and (d == "*" or int(d) == date.day)
    return alternative in names_of(date, day)


def matches(expression, date, day):
    for word in expression.split():
        negated = word.startswith("!")
        if any(holds(a, date, day) for a in word.lstrip("!").split(",")) == negated:
            return False
    return True


def found(args, env=None):
    """(status, the dates of the lines, the lines, stderr) of a --find run."""
    status, out, err = run(EXE, ["--find"] + args, env)
    lines = out.splitlines()
    dates = [datetime.date.fromisoformat(line.split(" ", 1)[0]) for line in lines]
    return status, dates, lines, err


def lunar_short(day):
    l = day["lunisolar"]
    return f"旧{'閏' if l['leap'] else ''}{l['month']}/{l['day']}"


# --- sweep: a table of expressions over every day of 1870-2100 ----------------------
EXPRESSIONS = [
    "大安 土,日,祝",
    "一粒万倍日 天赦日",
    "!友引 !仏滅 土,日",
    "旧8/15",
    "旧*/1 日",
    "旧閏*/1",
    "旧閏5/*",
    "旧12/30,旧1/1",
    "*/13 金",
    "2/29",
    "12/31 !赤口",
    "寅の日 大安",
    "己巳の日,甲子の日",
    "甲子 !土",
    "土用の丑",
    "夏土用 二の丑",
    "冬至 満月",
    "新月 日,祝",
    "休 !祝",
    "祝 仏滅",
    "直:成 大安 !不成就日",
    "元日 大安",
    "春分の日 土",
    "天長節",
    "令和 大安 祝",
    "節分,八十八夜,入梅",
    "天赦日,一粒万倍日 !不成就日 !三隣亡 土,日,祝",
    "!先勝 !友引 !先負 !仏滅 !大安 !赤口",
    "大潮 大安 土,日",
    "潮:若潮,長潮 !中潮",
    "十五夜",
    "伝統的七夕,七夕 土,日",
    "一白 大安",
    "星:九紫火星 天赦日",
    "宿:角 木",  # (28 days, four weeks: 角 is ever a Thursday)
    "二十七宿:角 日",
    "八専 !十方暮",
    "干支:庚申 選:庚申",
    "東風解凍,鶏始乳",
]
if group("sweep"):
    days = json_days((1870, 1), (2100, 12))
    check(len(days) == 84371, f"{len(days)} JSON days 1870-2100")
    for expression in EXPRESSIONS:
        want = [date for date, day in sorted(days.items()) if matches(expression, date, day)]
        status, got, _, err = found([expression, "1870", "2100"])
        check(status == (0 if want else 1), f"{expression}: exit {status} {err!r}")
        check(got == want, f"{expression}: {len(got)} days found, {len(want)} in the JSON; "
                           f"first apart: {next((a, b) for a, b in zip(got + [None] * len(want), want + [None] * len(got)) if a != b) if got != want else ''}")
        check(len(want) > 0 or expression.startswith("!先勝"), f"{expression}: no day at all")

# --- lines: the line of a day, colour, the count, --first, nothing found -------------


def on_terminal(args, env=None):
    """(status, stdout, stderr) of a run whose standard output is a terminal."""
    return run_on_terminal(EXE, args, env, with_stderr=True)


if group("lines"):
    days = json_days((2027, 1), (2030, 12))
    for expression, first, last in (("大安 土,日,祝", "2027", None), ("一粒万倍日 天赦日", "2027", "2030"),
                                    ("!友引 !仏滅 土,日", "2027-04", None), ("土用の丑 休", "2027", "2030"),
                                    ("旧8/15", "2027", "2030")):
        status, dates, lines, err = found([expression, first] + ([last] if last else []))
        check(status == 0 and dates and err == "", f"{expression}: exit {status} {err!r}")
        for date, line in zip(dates, lines):
            day = days[date]
            fields = line.split(" ")
            check(fields[:4] == [date.isoformat(), WEEKDAY[date.weekday()], day["rokuyo"],
                                 lunar_short(day)], f"{expression}: {line}")
            shown = names_of(date, day) | {f"{day['doyo']} {u}" for u in USHI}
            rest = " ".join(fields[4:])
            for name in re.split(r" (?!.の丑)", rest) if rest else []:
                check(name in shown, f"{expression}: {line}: {name} is not the day's")
        check(not any(ESCAPE.search(line) for line in lines), f"{expression}: colour in a pipe")
    _, _, lines, _ = found(["一粒万倍日 天赦日", "2027"])
    check(lines == ["2027-07-14 水 仏滅 旧6/11 一粒万倍日 天赦日",
                    "2027-09-26 日 先負 旧8/26 一粒万倍日 天赦日",
                    "2027-12-11 土 赤口 旧11/14 一粒万倍日 天赦日"] or False,
          f"2027's 一粒万倍日 天赦日: {lines}")
    # the holiday's name for 祝, the 土用 for 土用
    _, _, lines, _ = found(["祝 大安", "2027-02"])
    check(lines == ["2027-02-11 木 大安 旧1/5 建国記念の日", "2027-02-23 火 大安 旧1/17 天皇誕生日"],
          f"祝 大安 2027-02: {lines}")
    # colour: red for Sundays and holidays, blue for Saturdays, the whole line
    status, out, err = run(EXE, ["--find", "大安 土,日,祝", "--color=always", "2027"])
    for line in out.splitlines():
        plain = ESCAPE.sub("", line)
        date = datetime.date.fromisoformat(plain[:10])
        red = date.weekday() == 6 or days[date]["holiday"]
        want = "\x1b[31m" if red else "\x1b[34m" if date.weekday() == 5 else ""
        check(line == (want + plain + "\x1b[0m" if want else plain), f"colour of {line!r}")
    # on a terminal: colour, and the count on standard error
    status, out, err = on_terminal(["--find", "大安 土,日,祝", "2027"])
    count = len(found(["大安 土,日,祝", "2027"])[1])
    check(status == 0 and ESCAPE.search(out), f"terminal: exit {status}, colour")
    check(err == f"zarimek-cal: {count} days\n", f"terminal: the count {err!r} for {count}")
    status, out, err = on_terminal(["--find", "大安 土,日,祝", "2027"], {"NO_COLOR": "1"})
    check(not ESCAPE.search(out) and err == f"zarimek-cal: {count} days\n", "terminal, NO_COLOR")
    # --first N: the first N days of the same search
    _, every, _, _ = found(["大安 土,日,祝", "2027", "2030"])
    for n in (1, 2, 17):
        status, dates, _, err = found(["大安 土,日,祝", "--first", str(n), "2027", "2030"])
        check(status == 0 and dates == every[:n], f"--first {n}: {dates[:3]}")
    status, dates, _, _ = found(["大安 土,日,祝", f"--first={len(every) + 5}", "2027", "2030"])
    check(dates == every, "--first beyond the days found")
    # nothing found: no output, exit 1, as grep
    for args in (["大安 仏滅", "2027"], ["2/29", "2027"], ["旧閏*/1", "2027"]):
        status, out, err = run(EXE, ["--find"] + args)
        check(status == 1 and out == "" and err == "", f"nothing found {args}: {status} {out!r} {err!r}")
    status, out, err = on_terminal(["--find", "大安 仏滅", "2027"])
    check(status == 1 and out == "" and err == "zarimek-cal: 0 days\n",
          f"nothing found on a terminal {err!r}")
    # FROM [TO]: the default TO, and today for one year
    _, dates, _, _ = found(["*/1", "2027-04"])
    check(dates == [datetime.date(2027, 4, 1)], f"2027-04: {dates}")
    _, dates, _, _ = found(["*/*", "2027-04-09"])
    check(dates == [datetime.date(2027, 4, 9)], f"2027-04-09: {dates}")
    _, dates, _, _ = found(["*/1"], {"ZARIMEK_TODAY": "2027-01-02"})
    check(dates == [datetime.date(2027, m, 1) for m in range(2, 13)] + [datetime.date(2028, 1, 1)],
          f"from today: {dates}")
    _, dates, _, _ = found(["*/*"], {"ZARIMEK_TODAY": "2100-06-01"})
    check(dates[:1] == [datetime.date(2100, 6, 1)] and dates[-1] == datetime.date(2100, 12, 31),
          f"from today, to the rules' last day: {dates[-1:]}")
    # a closed pipe ends the run quietly
    p = subprocess.Popen([EXE, "--find", "*/*", "1870", "2100"], stdout=subprocess.PIPE,
                         stderr=subprocess.PIPE, env=environment())
    p.stdout.readline()
    p.stdout.close()
    err = p.stderr.read()
    check(p.wait() == 0 and err == b"", f"closed pipe: {err!r}")

# --- errors: one line each, exit 2, nothing on standard output ----------------------
ERRORS = [
    (["--find"], "--find needs"),
    (["--find", ""], "an empty expression"),
    (["--find", "大按"], "\"大按\" is no name a day can have; the nearest: 大安"),
    (["--find", "大安,", "2027"], "an empty alternative"),
    (["--find", "土,!祝", "2027"], "only before a whole word"),
    (["--find", "旧13/1", "2027"], "\"旧13/1\" is no lunisolar date"),
    (["--find", "4/31", "2027"], "\"4/31\" is no day of any year"),
    (["--find", "xx:危", "2027"], "\"xx\" is no kind of name"),
    (["--find", "\udcff"], "not UTF-8"),
    (["--find", "大安", "2027-13"], "FROM \"2027-13\" is no YEAR, YEAR-MONTH or YYYY-MM-DD"),
    (["--find", "大安", "2027", "2026"], "TO \"2026\" comes before FROM \"2027\""),
    (["--find", "大安", "2027", "2028", "2029"], "unexpected argument \"2029\""),
    (["--find", "大安", "1869"], "1870-2100"),
    (["--find", "大安", "2100", "2101"], "1870-2100"),
    (["--find", "大安", "--first", "0", "2027"], "--first"),
    (["--find", "大安", "--first", "x", "2027"], "--first"),
    (["--find", "一粒万倍日", "--rules=classic", "2017"], "almanac"),
    (["--first", "3", "2027"], "--first goes with --find"),
    (["--date=2027-02-30"], "--date"),
    (["--date=tomorrow"], "--date"),
    (["--today", "--format=%{nope}"], "%{nope} is no field"),
    (["--today", "--format=%{rokuyo"], "a %{ with no }"),
    (["--today", "2027"], "unexpected argument"),
    (["--only=sekki", "2027"], "--only goes with --ics"),
    (["--timed", "--json", "2027"], "--timed goes with --ics"),
    (["--ics", "--only=sekki,tides", "2027"], "\"tides\" is no kind"),
    (["--ics", "--only=", "2027"], "an empty kind"),
    (["--ics", "--only=sekki", "--with=moon", "2027"], "--only and --with exclude each other"),
    (["--find", "大安", "--ics", "--only=sekki", "2027"], "--only goes with --ics"),
    (["--find", "大安", "--pdf", "2027", "-o", "x.pdf"], "--find does not go with"),
    (["--today", "--ics"], "--today does not go with --ics"),
    (["--today", "--format=%K", "--json"], "--format and --json exclude each other"),
    (["--find", "大安", "--find", "仏滅"], "--find given twice"),
    (["--today", "-o", "x"], "-o goes with --ics"),
    (["--json", "2027", "-o", "x"], "-o goes with --ics"),
    (["--find", "大安", "-o", "x", "2027"], "-o goes with --ics"),
    (["--ics", "2027", "--force"], "--force goes with -o"),
]
if group("errors"):
    for args, said in ERRORS:
        r = subprocess.run([EXE] + [a.encode("utf-8", "surrogateescape") for a in args],
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, env=environment())
        err = r.stderr.decode("utf-8", "replace")
        first = err.split("\n", 1)[0]
        check(r.returncode == 2 and r.stdout == b"", f"{args}: exit {r.returncode} {r.stdout[:80]!r}")
        check(first.startswith("zarimek-cal: ") and said in first, f"{args}: {err!r}")
        # the one line, then the usage line at most
        check(err.count("\n") <= 2 and all(l.startswith(("zarimek-cal: ", "usage: "))
                                           for l in err.splitlines()), f"{args}: {err!r}")

# --- json: a line a day, the day's object of --json ---------------------------------
if group("json"):
    days = json_days((2027, 1), (2028, 12))
    for expression in ("大安 土,日,祝", "一粒万倍日 天赦日", "満月,新月 休"):
        status, out, err = run(EXE, ["--find", expression, "--json", "2027", "2028"])
        got = [json.loads(line) for line in out.splitlines()]
        want = [day for date, day in sorted(days.items()) if matches(expression, date, day)]
        check(status == 0 and got == want, f"--json {expression}: {len(got)} lines, {len(want)} days")
        check(all(line.startswith('{"date":"') for line in out.splitlines()), "the lines as in days")

# --- ics: an event a day, imported by calcurse and khal -----------------------------


def calcurse_events(ics_text, first, days):
    """{date: [summaries]} of the events calcurse imported, over `days` days."""
    with tempfile.TemporaryDirectory() as home:
        path = os.path.join(home, "in.ics")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(ics_text)
        r = subprocess.run(["calcurse", "-D", home, "-i", path], capture_output=True, text=True,
                           env=dict(os.environ, TZ="UTC"))
        check(r.returncode == 0 and "0 skipped" in r.stdout, f"calcurse import: {r.stdout!r} {r.stderr!r}")
        r = subprocess.run(["calcurse", "-D", home, "--input-datefmt", "4", "--output-datefmt",
                            "%Y-%m-%d", "-Q", "--from", first, "--days", str(days)],
                           capture_output=True, text=True, env=dict(os.environ, TZ="UTC"))
        events = {}
        date = None
        at = None
        for line in r.stdout.splitlines():
            if re.fullmatch(r"\d{4}-\d\d-\d\d:", line):
                date = datetime.date.fromisoformat(line[:-1])
            elif line.startswith(" * "):
                events.setdefault(date, []).append(line[3:])
            elif re.fullmatch(r" - \d\d:\d\d -> \d\d:\d\d", line):
                at = line[3:8]
            elif line.startswith("\t") and at:
                events.setdefault(date, []).append(f"{at} {line[1:]}")
                at = None
        return events


def khal_events(ics_text, first, last):
    """{date: [summaries]} of the events khal imported."""
    with tempfile.TemporaryDirectory() as home:
        os.makedirs(os.path.join(home, "cal"))
        config = os.path.join(home, "config")
        with open(config, "w") as f:
            f.write(f"[calendars]\n[[zarimek]]\npath = {home}/cal\n[locale]\n"
                    "timeformat = %H:%M\ndateformat = %Y-%m-%d\nlongdateformat = %Y-%m-%d\n"
                    "datetimeformat = %Y-%m-%d %H:%M\nlongdatetimeformat = %Y-%m-%d %H:%M\n"
                    "[default]\ndefault_calendar = zarimek\n")
        path = os.path.join(home, "in.ics")
        with open(path, "w", encoding="utf-8", newline="") as f:
            f.write(ics_text)
        env = dict(os.environ, HOME=home, XDG_DATA_HOME=home, XDG_CONFIG_HOME=home, TZ="UTC")
        r = subprocess.run(["khal", "-c", config, "import", "--batch", path], capture_output=True,
                           text=True, env=env)
        check(r.returncode == 0, f"khal import: {r.stderr!r}")
        r = subprocess.run(["khal", "-c", config, "list", "--format",
                            "{start-date} {start-time}{title}",
                            "--day-format", "", first, last], capture_output=True, text=True, env=env)
        events = {}
        for line in r.stdout.splitlines():
            if line.strip():
                date, title = line.split(" ", 1)
                title = re.sub(r"^(\d\d:\d\d)", r"\1 ", title)  # an event at a time
                events.setdefault(datetime.date.fromisoformat(date), []).append(title)
        return events


if group("ics"):
    days = json_days((2027, 1), (2028, 12))
    expression = "大安 土,日,祝"
    want = [date for date, day in sorted(days.items()) if matches(expression, date, day)]
    status, raw, err = run(EXE, ["--find", expression, "--ics", "2027", "2028"],
                           {"SOURCE_DATE_EPOCH": "1790000000"})
    check(status == 0, f"--ics: exit {status} {err!r}")
    calendar = icalendar.Calendar.from_ical(raw)
    events = calendar.walk("VEVENT")
    check([e.decoded("DTSTART") for e in events] == want, f"--ics: {len(events)} events, {len(want)} days")
    uids = set()
    for e in events:
        date = e.decoded("DTSTART")
        day = days[date]
        check(e.decoded("DTEND") == date + datetime.timedelta(days=1), f"{date}: DTEND")
        names = [day["rokuyo"]] + [n for n in (WEEKDAY[date.weekday()], "祝") if n in "土日" or day["holiday"]]
        summary = str(e["SUMMARY"])
        check(summary.split("・")[0] == "大安" and set(summary.split("・")[1:]) <= names_of(date, day) | {day["holiday"]},
              f"{date}: SUMMARY {summary}")
        l = day["lunisolar"]
        check(str(e["DESCRIPTION"]) == f"旧暦 {'閏' if l['leap'] else ''}{l['month']}月{l['day']}日",
              f"{date}: DESCRIPTION {e['DESCRIPTION']}")
        uid = str(e["UID"])
        check(re.fullmatch(rf"{date:%Y%m%d}-find-[0-9a-f]{{16}}@zarimek", uid), f"{date}: UID {uid}")
        uids.add(uid)
    check(len(uids) == len(events), "UIDs repeat")
    saturday = next(e for e in events if e.decoded("DTSTART").weekday() == 5 and not days[e.decoded("DTSTART")]["holiday"])
    check(str(saturday["SUMMARY"]) == "大安・土", f"a Saturday's SUMMARY {saturday['SUMMARY']}")
    # the same expression written otherwise has the same UIDs; another, others
    other = run(EXE, ["--find", "大安\u3000土，日，祝", "--ics", "2027", "2028"])[1]
    check(re.findall("UID:.*", other) == re.findall("UID:.*", raw), "UIDs of the same expression")
    third = run(EXE, ["--find", "大安 土,日", "--ics", "2027", "2027"])[1]
    check(not set(re.findall("UID:.*", third)) & uids, "UIDs of another expression")
    # imported by calcurse and khal: the same events on the same days
    by_day = {e.decoded("DTSTART"): [str(e["SUMMARY"])] for e in events}
    check(calcurse_events(raw, "2027-01-01", 731) == by_day, "calcurse's events")
    check(khal_events(raw, "2027-01-01", "2029-01-01") == by_day, "khal's events")

# --- day_line: --today, --date and --json --today -----------------------------------


def era_year(day):
    y = day["era"]["year"]
    return f"{day['era']['name']}{'元' if y == 1 else y}年"


def day_line(date, day):
    line = f"{date.year}年{date.month}月{date.day}日({WEEKDAY[date.weekday()]})"
    l = day["lunisolar"]
    line += f" {day['rokuyo']} 旧{'閏' if l['leap'] else ''}{l['month']}月{l['day']}日"
    line += f" {era_year(day)}"
    return line + (f" {day['holiday']}" if day["holiday"] else "")


SAMPLE_EVERY = 97  # days between the days sampled over 1870-2100
if group("day_line"):
    status, out, err = run(EXE, ["--today"], {"ZARIMEK_TODAY": "2027-01-02"})
    check((status, out, err) == (0, "2027年1月2日(土) 大安 旧11月25日 令和9年\n", ""),
          f"--today: {status} {out!r} {err!r}")
    days = json_days((1870, 1), (2100, 12))
    dates = sorted(days)[::SAMPLE_EVERY] + [datetime.date(1870, 1, 1), datetime.date(2100, 12, 31),
                                            datetime.date(2019, 5, 1), datetime.date(2023, 3, 22)]
    for date in dates:
        status, out, err = run(EXE, [f"--date={date.isoformat()}"])
        check(status == 0 and out == day_line(date, days[date]) + "\n", f"--date={date}: {out!r}")
    for date in dates[::10]:
        status, out, err = run(EXE, ["--json", "--date", date.isoformat()])
        check(status == 0 and out.count("\n") == 1 and json.loads(out) == days[date],
              f"--json --date={date}: {out[:80]!r}")
    status, out, _ = run(EXE, ["--json", "--today"], {"ZARIMEK_TODAY": "2027-01-02"})
    check(json.loads(out) == days[datetime.date(2027, 1, 2)], "--json --today")
    # no colour unless asked; one line in any case
    status, out, err = on_terminal(["--today"], {"ZARIMEK_TODAY": "2027-01-03"})
    check(out == "2027年1月3日(日) 赤口 旧11月26日 令和9年\n" and err == "", f"on a terminal {out!r} {err!r}")
    status, out, _ = run(EXE, ["--today", "--color=always"], {"ZARIMEK_TODAY": "2027-01-03"})
    check(out == "\x1b[31m2027年1月3日(日) 赤口 旧11月26日 令和9年\x1b[0m\n", f"--color=always {out!r}")
    r = subprocess.run([EXE, "--today"], capture_output=True,
                       env=environment({"ZARIMEK_TODAY": "2027-01-02", "LC_ALL": "ja_JP.eucJP"}))
    check(r.stdout == "2027年1月2日(土) 大安 旧11月25日 令和9年\n".encode("euc_jp"),
          f"an EUC-JP locale: {r.stdout!r}")


# --- day_format: every field of the manual's table against the JSON day -------------
def manual_fields():
    """{name: letter or None} of the manual page's table of --format fields."""
    fields = {}
    text = open(MANUAL, encoding="utf-8").read()
    for letter, name in re.findall(r"^\.TP\n(?:\\fB%(\w)\\fR, )?\\fB%\{(\w+)\}\\fR", text, re.M):
        fields[name] = letter or None
    return fields


def expected_fields(date, day):
    l = day["lunisolar"]
    joined = "・".join
    return {
        "weekday": WEEKDAY[date.weekday()],
        "rokuyo": day["rokuyo"],
        "lunisolar": f"{'閏' if l['leap'] else ''}{l['month']}月{l['day']}日",
        "lunar_month": str(l["month"]),
        "lunar_day": str(l["day"]),
        "leap": "閏" if l["leap"] else "",
        "holiday": day["holiday"] or "",
        "era": era_year(day),
        "era_name": day["era"]["name"],
        "era_year": str(day["era"]["year"]),
        "kanshi": day["kanshi"],
        "year_kanshi": day["year_kanshi"],
        "setsugetsu": str(day["setsugetsu"]),
        "sekki": day["sekki"]["name"] if day["sekki"] else "",
        "sekki_time": day["sekki"]["time"] if day["sekki"] else "",
        "zassetsu": joined(day["zassetsu"]),
        "doyo": day["doyo"] or "",
        "ushi": USHI[day["ushi"] - 1] if day["ushi"] else "",
        "moon_age": f"{day['moon_age']:.1f}",
        "moon_phase": day["moon_phase"]["name"] if day["moon_phase"] else "",
        "moon_phase_time": day["moon_phase"]["time"] if day["moon_phase"] else "",
        "senjitsu": joined(day["senjitsu"]),
        "choku": day["choku"],
        "tide": tide_of(day),
    }


if group("day_format"):
    fields = manual_fields()
    check(len(fields) >= 20, f"the manual's table of fields: {sorted(fields)}")
    days = json_days((1870, 1), (2100, 12))
    known = expected_fields(datetime.date(2027, 1, 2), days[datetime.date(2027, 1, 2)])
    check(set(fields) == set(known), f"fields of the manual {sorted(set(fields) ^ set(known))}")
    by_name = "\x1f".join(f"%{{{name}}}" for name in sorted(fields))
    by_letter = "\x1f".join(f"%{letter}" for name, letter in sorted(fields.items()) if letter)
    dates = sorted(days)[::SAMPLE_EVERY] + [d for d in days if days[d]["sekki"] or days[d]["ushi"]
                                             or days[d]["moon_phase"]][::53]
    for date in dates:
        want = expected_fields(date, days[date])
        status, out, err = run(EXE, [f"--date={date.isoformat()}", f"--format={by_name}\x1f{by_letter}"])
        got = out.rstrip("\n").split("\x1f")
        check(status == 0 and out.endswith("\n") and out.count("\n") == 1, f"{date}: {status} {err!r}")
        for name, value in zip(sorted(fields), got):
            check(value == want.get(name), f"{date} %{{{name}}}: {value!r}, the JSON {want.get(name)!r}")
        for (name, letter), value in zip([(n, l) for n, l in sorted(fields.items()) if l],
                                         got[len(fields):]):
            check(value == want.get(name), f"{date} %{letter}: {value!r}, the JSON {want.get(name)!r}")

    # the sky's kinds over the place (東京, or --place): as --json --with gives them
    for place in ([], ["--place=札幌"]):
        status, out, err = run(EXE, ["--json", "--with=sun,moonrise", "2027", "3"] + place)
        sky_days = json.loads(out)["days"]
        for day in sky_days[::5]:
            status, out, err = run(EXE, [f"--date={day['date']}", "--format=%{sun}|%{moonrise}"] + place)
            sun = "・".join(f"{word} {day['sun'][key]}" for word, key in
                           (("日の出", "rise"), ("南中", "transit"), ("日の入", "set")) if day["sun"][key])
            moon = "・".join(f"{word} {day[key]}" for word, key in
                            (("月の出", "moonrise"), ("月の入", "moonset")) if day[key])
            check(out == f"{sun}|{moon}\n", f"{day['date']} {place}: {out!r}, the JSON {sun}|{moon}")

# --- gregorian_fields: date(1)'s own, for the day at midnight ------------------------
GREGORIAN = ("%a %A %b %B %c %C %d %D %e %F %g %G %h %H %I %j %k %l %m %M %p %P %q %r %R %s %S "
             "%T %u %U %V %w %W %x %X %y %Y %z %Z %N %% %-d %-m %_m %05d %^a %#b %10A %n%t|")
if group("gregorian_fields"):
    for tz in ("UTC", "Asia/Tokyo", "America/New_York"):
        for iso in ("2027-01-02", "1870-01-01", "1900-02-28", "2000-02-29", "2024-12-30",
                    "2026-03-08", "2100-12-31"):
            env = {"TZ": tz, "LC_ALL": "C"}
            want = subprocess.run(["date", "-d", iso, "+" + GREGORIAN], capture_output=True,
                                  text=True, env=environment(env)).stdout
            status, out, err = run(EXE, [f"--date={iso}", "--format=" + GREGORIAN], env)
            check(status == 0 and out == want, f"TZ={tz} {iso}: {out!r}, date(1) {want!r}")
    env = {"TZ": "UTC", "LC_ALL": "ja_JP.UTF-8"}
    want = subprocess.run(["date", "-d", "2027-01-02", "+%a %A %b %B %p"], capture_output=True,
                          text=True, env=environment(env)).stdout
    status, out, _ = run(EXE, ["--date=2027-01-02", "--format=%a %A %b %B %p"], env)
    check(out == want, f"the names of LC_TIME: {out!r}, date(1) {want!r}")

# --- feeds: --only a kind's events alone, --timed the instants ---------------------


def events_of(raw):
    """{UID: (DTSTART, DTEND or None, SUMMARY, DESCRIPTION)} of an iCalendar text."""
    out = {}
    for e in icalendar.Calendar.from_ical(raw).walk("VEVENT"):
        out[str(e["UID"])] = (e.decoded("DTSTART"), e.decoded("DTEND") if "DTEND" in e else None,
                              str(e["SUMMARY"]), str(e.get("DESCRIPTION", "")),
                              "DURATION" in e)
    return out


if group("feeds"):
    env = {"SOURCE_DATE_EPOCH": "1790000000"}
    ics = lambda *args: run(EXE, ["--ics"] + list(args), env)[1]
    plain = ics("2027")
    check(ics("--only=rokuyo,holiday", "2027") == plain, "--only=rokuyo,holiday is the plain export")
    # --only=KINDS: the events of --with=KINDS but the day events and holidays
    day_events = re.compile(r"-(rokuyo|holiday)@")
    for kinds in ("sekki,zassetsu", "moon", "senjitsu,choku", "kou,kyusei,shuku,events"):
        got = events_of(ics(f"--only={kinds}", "2027"))
        want = {uid: e for uid, e in events_of(ics(f"--with={kinds}", "2027")).items()
                if not day_events.search(uid)}
        check(got == want and got, f"--only={kinds}: {len(got)} events, {len(want)} of --with")
    plain_events = events_of(plain)
    for kind in ("rokuyo", "holiday"):
        got = events_of(ics(f"--only={kind}", "2027"))
        want = {uid: e for uid, e in plain_events.items() if f"-{kind}@" in uid}
        check(got == want and got, f"--only={kind}: {len(got)} events, {len(want)} of --ics")
    # -o FILE: the same bytes in the file, put in place whole; a folder refused
    with tempfile.TemporaryDirectory() as folder:
        for args in (["--only=sekki,zassetsu", "2027"], ["--with=moon", "2027-05"]):
            path = os.path.join(folder, "feed.ics")
            status, out, err = run(EXE, ["--ics"] + args + ["-o", path], env)
            with open(path, encoding="utf-8", newline="") as f:
                check((status, out, err) == (0, "", "") and f.read() == ics(*args),
                      f"-o {args}: {status} {err!r}")
        path = os.path.join(folder, "found.ics")
        status, out, err = run(EXE, ["--find", "大安 土,日,祝", "--ics", "2027", "-o", path], env)
        with open(path, encoding="utf-8", newline="") as f:
            check(status == 0 and f.read() == run(EXE, ["--find", "大安 土,日,祝", "--ics", "2027"], env)[1],
                  f"--find --ics -o: {status} {err!r}")
        status, out, err = run(EXE, ["--ics", "2027", "-o", folder], env)
        check(status == 1 and out == "" and err.count("\n") == 1 and "cannot write" in err,
              f"-o a folder: {status} {err!r}")
        status, out, err = run(EXE, ["--ics", "2027", "-o", os.path.join(folder, "no", "x.ics")], env)
        check(status == 1 and err.count("\n") == 1 and not os.path.exists(os.path.join(folder, "no")),
              f"-o in no folder: {status} {err!r}")
        check(sorted(os.listdir(folder)) == ["feed.ics", "found.ics"], f"left: {os.listdir(folder)}")
    status, out, err = run(EXE, ["--ics", "2027-01", "-o", "/dev/null"], env)
    check((status, out, err) == (0, "", ""), f"-o /dev/null: {status} {err!r}")
    # the calendar of a feed is named by its kinds
    check("X-WR-CALNAME:二十四節気・雑節 (ザリメク)\r\n" in ics("--only=sekki,zassetsu", "2027"),
          "the name of a feed")
    # --timed: the terms and the phases at their instant in UTC, no duration;
    # the rest all-day as before
    days = json_days((2027, 1), (2027, 12))
    timed = events_of(ics("--only=sekki,zassetsu,moon", "--timed", "2027"))
    check(len(timed) == len(events_of(ics("--only=sekki,zassetsu,moon", "2027"))), "--timed: as many")
    utc = datetime.timezone.utc
    jst = datetime.timezone(datetime.timedelta(hours=9))
    for uid, (start, end, summary, description, duration) in timed.items():
        date = datetime.date(int(uid[:4]), int(uid[4:6]), int(uid[6:8]))
        kind = "sekki" if "-sekki@" in uid else "moon_phase" if "-moon@" in uid else None
        if kind is None:
            check(type(start) is datetime.date and end == start + datetime.timedelta(days=1),
                  f"{uid}: all-day")
            continue
        hh, mm = map(int, days[date][kind]["time"].split(":"))
        want = datetime.datetime(date.year, date.month, date.day, hh, mm, tzinfo=jst).astimezone(utc)
        check(start == want and end is None and not duration and summary == days[date][kind]["name"],
              f"{uid}: {start} for {want}, DTEND {end}")
    # libical's check is tests/cal/ics_restriction_test.cpp; the clients:
    raw = ics("--only=sekki,moon", "--timed", "2027")
    want = {}
    for uid, (start, _, summary, _, _) in events_of(raw).items():
        want.setdefault(start.date(), []).append(f"{start:%H:%M} {summary}")
    for d in want:
        want[d].sort()
    got = {d: sorted(v) for d, v in calcurse_events(raw, "2027-01-01", 365).items()}
    check(got == want, f"calcurse's timed events: {sum(map(len, got.values()))} of {sum(map(len, want.values()))}")
    # (khal lists an event that has no end as an hour long: one that starts
    # after 23:00 on the next day too, with the same start)
    got = {d: sorted(set(v)) for d, v in khal_events(raw, "2027-01-01", "2028-01-01").items()}
    check(got == want, f"khal's timed events: {sum(map(len, got.values()))} of {sum(map(len, want.values()))}")
    raw = ics("--only=zassetsu,holiday", "2027")
    want = {}
    for uid, (start, _, summary, _, _) in events_of(raw).items():
        want.setdefault(start, []).append(summary)
    want = {d: sorted(v) for d, v in want.items()}
    got = {d: sorted(v) for d, v in calcurse_events(raw, "2027-01-01", 365).items()}
    check(got == want, "calcurse's zassetsu and holidays")
    got = {d: sorted(v) for d, v in khal_events(raw, "2027-01-01", "2028-01-01").items()}
    check(got == want, "khal's zassetsu and holidays")

check(not group.unasked(), f"groups listed but never asked for: {group.unasked()}")
for f in failures:
    print("FAIL:", f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
