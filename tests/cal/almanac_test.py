#!/usr/bin/env python3
"""zarimek-cal's almanac under the current rules: the "days" of the JSON lines
(the known facts of 2026 and the eras, their shape, and the record's date,
rokuyo and holiday against the cells of the same line), the month view's
heading and almanac lines for each --with list (against the JSON), and the
iCalendar events of --with (read by python3-icalendar, against the JSON).

usage: almanac_test.py [--list | --group NAME...] ZARIMEK_CAL"""
import datetime
import json
import os
import re
import sys

import icalendar

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cal_common import json_days, run  # noqa: E402
from cal_common import Groups  # noqa: E402

# The groups of checks, each its own CTest test (--group NAME runs one).
group = Groups([
    "json",
    "month_view",
    "ics",
])
EXE = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def json_months(first, last, rules="current"):
    status, out, err = run(EXE, [f"--rules={rules}", "--json", str(first[0]), str(first[1]),
                                 str(last[0]), str(last[1])])
    check(status == 0 and err == "", f"--json {first} {last}: {status} {err!r}")
    return [json.loads(line) for line in out.splitlines()]


def days_by_date(months):
    return {d["date"]: d for obj in months for d in obj.get("days", [])}


KEYS = ["date", "kanshi", "year_kanshi", "era", "setsugetsu", "sekki", "zassetsu", "doyo",
        "ushi", "moon_age", "moon_phase", "senjitsu", "choku", "kou", "kyusei", "shuku28",
        "shuku27", "events", "lunisolar", "rokuyo", "holiday", "holiday_foreseen"]

# --- the JSON of 2026 ----------------------------------------------------------
# (read by every group: the month view and the export are checked against it)
year_2026 = json_months((2026, 1), (2026, 12))
days = days_by_date(year_2026)
if group("json"):
    check(len(days) == 365, f"2026: {len(days)} days")
    for obj in year_2026:
        check(list(obj) == ["year", "month", "rokuyo", "kyureki", "days"], f"keys {list(obj)}")
        for d in obj["days"]:
            check(list(d) == KEYS, f"{d['date']}: keys {list(d)}")
    check(sorted(days) == list(days), "the days in order")

FACTS = [  # date, field, value (a field of a dict as "field.key"; "in" for a list)
    ("2026-01-05", "sekki.name", "小寒"),
    ("2026-02-04", "sekki", {"name": "立春", "time": "05:02"}),
    ("2026-03-20", "sekki.name", "春分"),
    ("2026-06-21", "sekki.name", "夏至"),
    ("2026-09-23", "sekki.name", "秋分"),
    ("2026-12-07", "sekki.name", "大雪"),
    ("2026-12-22", "sekki.name", "冬至"),
    ("2026-02-03", "zassetsu in", "節分"),
    ("2026-03-25", "zassetsu in", "春社日"),
    ("2026-05-02", "zassetsu in", "八十八夜"),
    ("2026-06-11", "zassetsu in", "入梅"),
    ("2026-07-02", "zassetsu in", "半夏生"),
    ("2026-07-20", "zassetsu in", "夏土用入り"),
    ("2026-07-20", "doyo", "夏土用"),
    ("2026-07-26", "doyo", "夏土用"),
    ("2026-07-26", "ushi", 1),
    ("2026-09-01", "zassetsu in", "二百十日"),
    ("2026-12-16", "kanshi", "甲子"),
    ("2026-12-16", "senjitsu in", "天赦日"),
    ("2026-12-16", "senjitsu in", "一粒万倍日"),
    ("2026-12-16", "senjitsu in", "甲子の日"),
    ("2026-12-16", "year_kanshi", "丙午"),
    ("2026-12-16", "era", {"name": "令和", "year": 8}),
    ("2026-12-16", "setsugetsu", 11),
    ("2026-12-16", "lunisolar", {"month": 11, "day": 8, "leap": False}),
    ("2026-12-16", "rokuyo", "赤口"),
    ("2026-12-09", "moon_phase.name", "新月"),
    ("2026-12-24", "moon_phase.name", "満月"),
    ("2026-12-20", "moon_age", 11.1),
    ("2026-12-20", "choku", "定"),
    ("2026-12-20", "rokuyo", "仏滅"),
    ("2026-12-20", "sekki", None),
    ("2026-12-20", "holiday", None),
    ("2026-11-03", "holiday", "文化の日"),
    ("2026-11-03", "holiday_foreseen", False),
    ("2026-02-04", "kou", {"index": 0, "name": "東風解凍"}),
    ("2026-02-03", "kou", {"index": 71, "name": "鶏始乳"}),
    ("2026-02-04", "kyusei", {"year": "一白水星", "month": "八白土星", "day": "一白水星"}),
    ("2026-02-03", "kyusei.year", "二黒土星"),
    ("2026-08-13", "shuku28", "井"),
    ("2026-02-17", "shuku27", "室"),
    ("2026-02-17", "events", ["旧正月"]),
    ("2026-08-19", "events", ["伝統的七夕"]),
    ("2026-09-25", "events", ["十五夜"]),
    ("2026-11-15", "events", ["七五三"]),
    ("2026-12-31", "events", ["大晦日"]),
    ("2026-12-16", "senjitsu", ["一粒万倍日", "天赦日", "甲子の日"]),
    ("2026-12-04", "senjitsu in", "八専"),
    ("2026-12-12", "senjitsu in", "庚申"),
    ("2026-12-12", "senjitsu in", "八専"),
]


def field(day, name):
    value = day
    for part in name.replace(" in", "").split("."):
        value = value[part] if isinstance(value, dict) and value is not None else None
    return value


if group("json"):
    for date, name, want in FACTS:
        got = field(days[date], name)
        if name.endswith(" in"):
            check(want in got, f"{date} {name}: {want} not in {got}")
        else:
            check(got == want, f"{date} {name}: {got!r} for {want!r}")
        if name.endswith(".name") and isinstance(got, str):
            time = field(days[date], name.split(".")[0] + ".time")
            check(re.fullmatch(r"([01][0-9]|2[0-3]):[0-5][0-9]", time or ""), f"{date}: time {time!r}")

# the eras at their changes, and the Meiji years before 1873
ERAS = [("1870-01-01", "明治", 2), ("1871-02-18", "明治", 3), ("1871-02-19", "明治", 4),
        ("1912-07-29", "明治", 45), ("1912-07-30", "大正", 1), ("1926-12-25", "昭和", 1),
        ("1989-01-07", "昭和", 64), ("1989-01-08", "平成", 1), ("2019-04-30", "平成", 31),
        ("2019-05-01", "令和", 1), ("2100-12-31", "令和", 82)]
if group("json"):
    for date, era, year in ERAS:
        y, m = int(date[:4]), int(date[5:7])
        got = days_by_date(json_months((y, m), (y, m)))[date]["era"]
        check(got == {"name": era, "year": year}, f"{date}: era {got}")
    check(days_by_date(json_months((2011, 1), (2011, 1)))["2011-01-01"]["kanshi"] == "丙辰",
          "2011-01-01 丙辰")

    # every day's lunisolar date, rokuyo and holiday are those of the cells and
    # of the holiday lines of the month view
    for obj in year_2026 + json_months((2033, 8), (2034, 1)) + json_months((1870, 1), (1870, 3)):
        cells, lunar_months = json_days(obj)
        y, m = obj["year"], obj["month"]
        _, text, _ = run(EXE, ["--rules=current", "--with=none", str(y), str(m)])
        listed = dict(re.findall(r"^[0-9]+月([0-9]+)日 (\S+)$", text, re.M))
        # a foreseen holiday is listed with （予定） after its name
        foreseen = {day for day, name in listed.items() if name.endswith("（予定）")}
        listed = {day: name.removesuffix("（予定）") for day, name in listed.items()}
        check(len(obj["days"]) == len(cells), f"{y}-{m}: {len(obj['days'])} days")
        for d in obj["days"]:
            day = int(d["date"][8:])
            rokuyo, lunar_day, leap, colour, weekday = cells[day]
            want = None if lunar_day is None else {"month": lunar_months[day], "day": lunar_day,
                                                    "leap": leap}
            check(d["lunisolar"] == want, f"{d['date']}: lunisolar {d['lunisolar']} for {want}")
            check(d["rokuyo"] == (rokuyo or None), f"{d['date']}: rokuyo {d['rokuyo']}")
            check(d["holiday"] == listed.get(str(day)), f"{d['date']}: holiday {d['holiday']}")
            check(d["holiday_foreseen"] == (str(day) in foreseen),
                  f"{d['date']}: holiday_foreseen {d['holiday_foreseen']}")
            check(d["holiday_foreseen"] == (y > 2027 and d["holiday"] in ("春分の日", "秋分の日")
                                            or d["holiday_foreseen"] and d["holiday"] in
                                            ("振替休日", "国民の休日")),
                  f"{d['date']}: {d['holiday']} foreseen {d['holiday_foreseen']}")
            check(d["holiday"] is None or colour == 0, f"{d['date']}: a holiday not red")

    # outside the years of the almanac: "days" with every field empty (a range of
    # no datable day is refused, so December 1869 comes with January 1870)
    for d in json_months((1869, 12), (1870, 1))[0]["days"]:
        check(d["kanshi"] is None and d["era"] is None and d["lunisolar"] is None
              and d["zassetsu"] == [] and d["senjitsu"] == [] and d["moon_age"] is None,
              f"{d['date']}: {d}")
    # the classic rules have no almanac: no "days"
    check(all("days" not in obj for obj in json_months((2019, 1), (2019, 12), "classic")),
          "classic JSON without days")


# --- the month view ---------------------------------------------------------------
# The 候 of each day's day before (a 候 is an item on the day it begins).
previous_kou = {}
_before = json_months((2025, 12), (2025, 12))[0]["days"][-1]["kou"]
for _date in sorted(days):
    previous_kou[_date] = _before
    _before = days[_date]["kou"]


def items_of(day, kinds):
    """The almanac items of a JSON day for a set of kinds, as the month view
    and --ics name them: (kind, name, time, key)."""
    items = []
    if day["kanshi"] is None:
        return items
    if "sekki" in kinds and day["sekki"]:
        items.append(("sekki", day["sekki"]["name"], day["sekki"]["time"], "sekki"))
    if "zassetsu" in kinds:
        for name in day["zassetsu"]:
            items.append(("zassetsu", name, "", f"zassetsu-{ZASSETSU.index(name)}"))
        if day["ushi"]:
            items.append(("zassetsu", f"{day['doyo']} {'一二三'[day['ushi'] - 1]}の丑", "", "ushi"))
    if "moon" in kinds and day["moon_phase"]:
        items.append(("moon", day["moon_phase"]["name"], day["moon_phase"]["time"], "moon"))
    if "senjitsu" in kinds:
        for name in day["senjitsu"]:
            items.append(("senjitsu", name, "", senjitsu_key(name)))
    if "choku" in kinds:
        items.append(("choku", f"十二直 {day['choku']}", "", "choku"))
    if "kou" in kinds and day["kou"] != previous_kou.get(day["date"]):
        items.append(("kou", f"七十二候 {day['kou']['name']}", "", "kou"))
    if "kyusei" in kinds:
        items.append(("kyusei", f"九星 {day['kyusei']['day']}", "", "kyusei"))
    if "shuku" in kinds:
        items.append(("shuku", f"二十八宿 {day['shuku28']}（{day['shuku27']}）", "", "shuku"))
    if "events" in kinds:
        for name in day["events"]:
            items.append(("events", name, "", f"event-{EVENTS.index(name)}"))
    return items


def senjitsu_key(name):
    if name in SENJITSU:
        return f"senjitsu-{SENJITSU.index(name)}"
    return f"gedan-{GEDAN.index(name)}"


ZASSETSU = ["節分", "彼岸入り", "彼岸明け", "春社日", "秋社日", "八十八夜", "入梅", "半夏生",
            "春土用入り", "夏土用入り", "秋土用入り", "冬土用入り", "二百十日", "二百二十日"]
SENJITSU = ["一粒万倍日", "天赦日", "不成就日", "三隣亡", "寅の日", "巳の日", "己巳の日",
            "甲子の日"]
GEDAN = ["八専", "十方暮", "天一天上", "庚申"]
EVENTS = ["旧正月", "十五夜", "十三夜", "伝統的七夕", "人日の節句", "桃の節句", "端午の節句",
          "七夕", "重陽の節句", "七五三", "大晦日"]
ALL = ["sekki", "zassetsu", "moon", "senjitsu", "choku", "kou", "kyusei", "shuku", "events"]
WITH = [  # the --with value (None: not given), the kinds shown
    (None, ["sekki", "zassetsu", "moon", "events"]),
    ("all", ALL),
    ("none", []),
    ("sekki", ["sekki"]),
    ("moon,sekki", ["sekki", "moon"]),
    ("senjitsu", ["senjitsu"]),
    ("choku,zassetsu", ["zassetsu", "choku"]),
    ("sekki,zassetsu,moon,senjitsu,choku,kou,kyusei,shuku,events", ALL),
    ("kou", ["kou"]),
    ("events,kyusei,shuku", ["kyusei", "shuku", "events"]),
]


def almanac_lines(text):
    """The lines after the last blank line that begin with a day, when they
    are not holiday lines."""
    return [line for line in text.split("\n\n")[-1].splitlines()
            if re.match(r"^[0-9]+月[0-9]+日 ", line)]


if group("month_view"):
    for value, kinds in WITH:
        for obj in [year_2026[6], year_2026[11], year_2026[1]]:
            y, m = obj["year"], obj["month"]
            args = ["--rules=current"] + ([f"--with={value}"] if value else []) + [str(y), str(m)]
            status, text, err = run(EXE, args)
            check(status == 0 and err == "", f"{args}: {status} {err!r}")
            want = []
            for d in obj["days"]:
                items = items_of(d, kinds)
                if items:
                    want.append(f"{m}月{int(d['date'][8:])}日 " + "、".join(
                        name + (" " + time if time else "") for _, name, time, _ in items))
            got = almanac_lines(text) if want else []
            check(got == want, f"{args}: lines {got[:3]} want {want[:3]}")
            if not kinds:
                _, plain, _ = run(EXE, ["--rules=current", "--with=none", str(y), str(m)])
                holidays = re.findall(r"^[0-9]+月[0-9]+日 \S+$", plain, re.M)
                check(len(re.findall(r"^[0-9]+月[0-9]+日 ", text, re.M)) == len(holidays),
                      f"{args}: only the holiday lines")

TEXT_FACTS = [  # args, a line the view holds
    (["2026", "12"], "12月22日 冬至 "),
    (["2026", "12"], "12月9日 新月 "),
    (["--with=senjitsu", "2026", "12"], "12月16日 一粒万倍日、天赦日、甲子の日"),
    (["--with=choku", "2026", "12"], "12月20日 十二直 定"),
    (["2026", "7"], "7月26日 夏土用 一の丑"),
    (["2026", "2"], "2月3日 節分"),
]
if group("month_view"):
    for args, line in TEXT_FACTS:
        _, text, _ = run(EXE, ["--rules=current"] + args)
        check(any(got.startswith(line) for got in text.splitlines()), f"{args}: no line {line!r}")

HEADINGS = [  # year, month, the first title line (with the 九星 of the 1st's 立春 year)
    (2026, 12, "六曜  2026年１２月  令和8年 丙午 一白水星"),
    (2027, 3, "六曜  2027年 ３ 月  令和9年 丁未 九紫火星"),
    (2027, 1, "六曜  2027年 １ 月  令和9年 丁未 一白水星"),
    (2019, 5, "六曜  2019年 ５ 月  令和元年 己亥 八白土星"),
    (2019, 4, "六曜  2019年 ４ 月  平成31年 己亥 八白土星"),
    (1989, 1, "六曜  1989年 １ 月  昭和64年・平成元年 己巳 三碧木星"),
    (1912, 7, "六曜  1912年 ７ 月  明治45年・大正元年 壬子 七赤金星"),
    (1871, 2, "六曜  1871年 ２ 月  明治3年・明治4年 辛未 四緑木星"),
    (1870, 1, "六曜  1870年 １ 月  明治2年 庚午 五黄土星"),
]
# with the 九星 kind the solar months' stars follow, in order
HEADINGS_KYUSEI = [
    (2027, 3, "六曜  2027年 ３ 月  令和9年 丁未 九紫火星（月 五黄土星・四緑木星）"),
    (2027, 1, "六曜  2027年 １ 月  令和9年 丁未 一白水星（月 七赤金星・六白金星）"),
]
if group("month_view"):
    for y, m, heading in HEADINGS_KYUSEI:
        _, text, _ = run(EXE, ["--rules=current", "--with=kyusei", str(y), str(m)])
        check(text.split("\n")[0] == heading, f"{y}-{m}: heading {text.split(chr(10))[0]!r}")
    for y, m, heading in HEADINGS:
        _, text, _ = run(EXE, ["--rules=current", str(y), str(m)])
        check(text.split("\n")[0] == heading, f"{y}-{m}: heading {text.split(chr(10))[0]!r}")
    # the classic rules: the heading and the view as they always were
    _, classic, _ = run(EXE, ["--rules=classic", "2019", "5"])
    check(classic.split("\n")[0] == "六曜  2019年 ５ 月", f"classic heading {classic[:30]!r}")
    check(classic == run(EXE, ["--rules=classic", "--with=none", "2019", "5"])[1], "classic --with=none")
    _, outside, _ = run(EXE, ["--rules=current", "1869", "12"])
    check(outside.split("\n")[0] == "六曜  1869年１２月", f"1869-12 heading {outside[:30]!r}")
    # the year view and -3 stay as they are
    for args in (["2026"], ["-3", "2026", "12"]):
        _, text, _ = run(EXE, ["--rules=current"] + args)
        check("冬至" not in text and "令和" not in text, f"{args}: no almanac")


# --- the iCalendar export -------------------------------------------------------------
CATEGORY = {"sekki": "二十四節気", "zassetsu": "雑節", "moon": "月相", "senjitsu": "選日",
            "choku": "十二直", "kou": "七十二候", "kyusei": "九星", "shuku": "二十八宿",
            "events": "行事"}
TERMS = ["春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至", "小暑", "大暑", "立秋", "処暑",
         "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至", "小寒", "大寒", "立春",
         "雨水", "啓蟄"]


def detail_of(kind, day):
    """What the DESCRIPTION tells of an item besides its kind and time."""
    if kind == "kou":
        k = day["kou"]["index"]
        return f"{TERMS[(21 + k // 3) % 24]} {['初候', '次候', '末候'][k % 3]}"
    if kind == "kyusei":
        return "陽遁" if yoton[day["date"]] else "陰遁"
    return ""


# 陽遁 while the day's star counts up from the day before's, 陰遁 down; on a
# repeated star (a switch of 遁) the new count shows on the day after.
STARS = ["一白水星", "二黒土星", "三碧木星", "四緑木星", "五黄土星", "六白金星", "七赤金星",
         "八白土星", "九紫火星"]
yoton = {}
_dates = sorted(days)
for _i, _date in enumerate(_dates):
    _star = STARS.index(days[_date]["kyusei"]["day"])
    _next = STARS.index(days[_dates[_i + 1]]["kyusei"]["day"]) if _i + 1 < len(_dates) else None
    _prev = STARS.index(days[_dates[_i - 1]]["kyusei"]["day"]) if _i > 0 else None
    if _next is not None and _next != _star:
        yoton[_date] = _next == (_star + 1) % 9
    else:
        yoton[_date] = _star == ((_prev or 0) + 1) % 9
if group("ics"):
    env = {"SOURCE_DATE_EPOCH": "1790000000"}
    plain = run(EXE, ["--rules=current", "--ics", "2026"], env)[1]
    check(plain == run(EXE, ["--rules=current", "--ics", "--with=none", "2026"], env)[1],
          "--ics without --with is --with=none")
    for value, kinds in [("all", ALL), ("sekki", ["sekki"]), ("moon,senjitsu", ["moon", "senjitsu"])]:
        status, raw, err = run(EXE, ["--rules=current", "--ics", f"--with={value}", "2026"], env)
        check(status == 0 and err == "", f"--ics --with={value}: {status} {err!r}")
        for line in raw.encode("utf-8").split(b"\r\n"):
            check(len(line) <= 75, f"--with={value}: a line of {len(line)} octets")
        got = {}
        base = 0
        for event in icalendar.Calendar.from_ical(raw).walk("VEVENT"):
            uid = str(event["UID"])
            start = event.decoded("DTSTART")
            check(event.decoded("DTEND") - start == datetime.timedelta(days=1), f"{uid}: DTEND")
            if uid.endswith("-rokuyo@zarimek") or uid.endswith("-holiday@zarimek"):
                base += 1
                continue
            check(uid not in got, f"--with={value}: UID {uid} twice")
            got[uid] = (str(event["SUMMARY"]), str(event.get("DESCRIPTION", "")),
                        event["CATEGORIES"].to_ical().decode("utf-8"))
        check(base == plain.count("BEGIN:VEVENT"), f"--with={value}: the export of today too")
        want = {}
        for date, d in days.items():
            for kind, name, time, key in items_of(d, kinds):
                detail = detail_of(kind, d)
                want[f"{date.replace('-', '')}-{key}@zarimek"] = (
                    name, CATEGORY[kind] + (" " + time if time else "") + (" " + detail if detail else ""),
                    CATEGORY[kind])
        check(got == want, f"--with={value}: {len(got)} events, {len(want)} wanted; e.g. "
              f"{sorted(set(got.items()) ^ set(want.items()))[:2]}")
        if value == "sekki":
            check(len(got) == 24, f"2026: {len(got)} terms")
    # stable UIDs: the same events from run to run, whatever the DTSTAMP
    a = run(EXE, ["--rules=current", "--ics", "--with=all", "2026-12"], {"SOURCE_DATE_EPOCH": "1"})[1]
    b = run(EXE, ["--rules=current", "--ics", "--with=all", "2026-12"], {"SOURCE_DATE_EPOCH": "2"})[1]
    check(re.findall("UID:.*", a) == re.findall("UID:.*", b) and a != b, "UIDs stable")
    check("UID:20261222-sekki@zarimek" in a and "UID:20261216-senjitsu-1@zarimek" in a, "UIDs")

check(not group.unasked(), f"groups listed but never asked for: {group.unasked()}")

for f in failures:
    print("FAIL:", f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
