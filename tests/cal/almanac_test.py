#!/usr/bin/env python3
"""zarimek-cal's almanac under the current rules: the "days" of the JSON lines
(the known facts of 2026 and the eras, their shape, and the record's date,
rokuyo and holiday against the cells of the same line), the month view's
heading and almanac lines for each --with list (against the JSON), the
iCalendar events of --with (read by python3-icalendar, against the JSON),
and the sky over a place in each form (the JSON's times against the month
view's, the pins of 東京, the place from --place, ZARIMEK_PLACE and the
settings file, and their errors).

usage: almanac_test.py [--list | --group NAME...] ZARIMEK_CAL"""
import datetime
import json
import os
import re
import sys
import tempfile

import icalendar

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from cal_common import json_days, run  # noqa: E402
from cal_common import Groups  # noqa: E402

# The groups of checks, each its own CTest test (--group NAME runs one).
group = Groups([
    "json",
    "month_view",
    "ics",
    "sky",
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
        "shuku27", "events", "tide", "lunisolar", "rokuyo", "holiday", "holiday_foreseen"]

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
    if "tide" in kinds:
        items.append(("tide", day["tide"], "", "tide"))
    if "sun" in kinds:
        for name, key, field_name in (("日の出", "sunrise", "rise"), ("南中", "transit", "transit"),
                                      ("日の入", "sunset", "set")):
            if day["sun"][field_name]:
                items.append(("sun", name, day["sun"][field_name], key))
    if "moonrise" in kinds:
        for name, key in (("月の出", "moonrise"), ("月の入", "moonset")):
            if day[key]:
                items.append(("moonrise", name, day[key], key))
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
ALL = ["sekki", "zassetsu", "moon", "senjitsu", "choku", "kou", "kyusei", "shuku", "events",
       "tide"]
# The kinds that are lines of the rokuyo event's DESCRIPTION in --ics.
IN_DESCRIPTION = ("sun", "moonrise", "tide")
WITH = [  # the --with value (None: not given), the kinds shown
    (None, ["sekki", "zassetsu", "moon", "events"]),
    ("all", ALL),
    ("none", []),
    ("sekki", ["sekki"]),
    ("moon,sekki", ["sekki", "moon"]),
    ("senjitsu", ["senjitsu"]),
    ("choku,zassetsu", ["zassetsu", "choku"]),
    ("sekki,zassetsu,moon,senjitsu,choku,kou,kyusei,shuku,events,tide", ALL),
    ("kou", ["kou"]),
    ("events,kyusei,shuku", ["kyusei", "shuku", "events"]),
    ("tide", ["tide"]),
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
            if uid.endswith("-rokuyo@zarimek"):
                date = f"{uid[:4]}-{uid[4:6]}-{uid[6:8]}"
                tide = days[date]["tide"]
                description = str(event["DESCRIPTION"])
                check(description.endswith(f"\n潮 {tide}") == ("tide" in kinds),
                      f"--with={value}: {uid} DESCRIPTION {description!r}")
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
                if kind in IN_DESCRIPTION:
                    continue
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


# --- the sky over a place -----------------------------------------------------------
TOKYO = {"name": "東京", "lat": 35.657694, "lon": 139.741464}
SKY_KEYS = ["sun", "moonrise", "moonset"]
CLOCK = r"([01][0-9]|2[0-3]):[0-5][0-9]"


def sky_json(args, env=None):
    status, out, err = run(EXE, ["--rules=current", "--json"] + args, env)
    return status, [json.loads(line) for line in out.splitlines()] if status == 0 else [], err


if group("sky"):
    # Asked for: each day's sun and moon, each line's place; the default place 東京.
    status, months, err = sky_json(["--with=sun,moonrise", "2027", "1", "2027", "12"])
    check(status == 0 and err == "" and len(months) == 12, f"--json --with=sun,moonrise: {status} {err!r}")
    moonless = 0
    for obj in months:
        check(obj.get("place") == TOKYO, f"{obj['year']}-{obj['month']}: place {obj.get('place')}")
        for d in obj["days"]:
            keys = list(d)
            check(keys[keys.index("tide") + 1:keys.index("tide") + 4] == SKY_KEYS,
                  f"{d['date']}: keys {keys}")
            check(list(d["sun"]) == ["rise", "transit", "set"], f"{d['date']}: sun {d['sun']}")
            for t in list(d["sun"].values()):
                check(re.fullmatch(CLOCK, t or ""), f"{d['date']}: sun {d['sun']}")
            for t in (d["moonrise"], d["moonset"]):
                check(t is None or re.fullmatch(CLOCK, t), f"{d['date']}: moon {t!r}")
            check(d["sun"]["rise"] < d["sun"]["transit"] < d["sun"]["set"], f"{d['date']}: order")
            moonless += d["moonrise"] is None
    # About one day a lunation has no 月の出: null, never a time of the next day.
    check(11 <= moonless <= 14, f"2027: {moonless} days without a moonrise")
    jan1 = months[0]["days"][0]
    check(jan1["sun"] == {"rise": "06:50", "transit": "11:44", "set": "16:38"}
          and jan1["moonrise"] == "00:46" and jan1["moonset"] == "11:44", f"2027-01-01: {jan1}")
    check(months[5]["days"][20]["sun"]["rise"] == "04:25"
          and months[5]["days"][20]["sun"]["set"] == "19:00", f"2027-06-21: {months[5]['days'][20]}")
    # The month view's lines hold the same times as the JSON.
    for obj in (months[0], months[6]):
        y, m = obj["year"], obj["month"]
        _, text, err = run(EXE, ["--rules=current", "--with=sun,moonrise,tide", str(y), str(m)])
        check(text.split("\n")[0].endswith("  東京") and err == "", f"{y}-{m}: title {text[:40]!r}")
        for d in obj["days"]:
            d = dict(d, tide=days_by_date([obj])[d["date"]]["tide"])
        want = [f"{m}月{int(d['date'][8:])}日 " + "、".join(
            name + (" " + time if time else "") for _, name, time, _ in
            items_of(d, ["sun", "moonrise", "tide"])) for d in obj["days"]]
        check(almanac_lines(text) == want, f"{y}-{m}: {almanac_lines(text)[:2]} want {want[:2]}")
    # --with=sun alone: the sun, not the moon; not asked for: neither, nor the place.
    _, only_sun, _ = sky_json(["--with=sun", "2027", "1"])
    check("sun" in only_sun[0]["days"][0] and "moonrise" not in only_sun[0]["days"][0], "--with=sun")
    _, plain, _ = sky_json(["2027", "1"])
    check(all(k not in plain[0]["days"][0] for k in SKY_KEYS) and "place" not in plain[0]
          and plain[0]["days"][0]["tide"] == "小潮", f"plain JSON {plain[0]['days'][0]}")
    # The text view without a sky kind names no place.
    _, text, _ = run(EXE, ["--rules=current", "2027", "1"])
    check(not text.split("\n")[0].endswith("東京"), f"title {text[:40]!r}")

    # The place: --place (a name implies sun and moonrise), LAT,LON, the
    # variable, the settings file; --place over the variable over the file.
    def place_of(args, env=None):
        status, lines, err = sky_json(args + ["2027", "1"], env)
        return (lines[0].get("place") if lines else None), err
    got, err = place_of(["--place=札幌"])
    check(got == {"name": "札幌", "lat": 43.0642, "lon": 141.3469} and err == "", f"--place=札幌: {got}")
    got, _ = place_of(["--place=-33.87,151.21"])
    check(got == {"name": None, "lat": -33.87, "lon": 151.21}, f"--place=LAT,LON: {got}")
    folder = tempfile.mkdtemp()
    os.makedirs(os.path.join(folder, "zarimek"))
    conf = os.path.join(folder, "zarimek", "zarimek.conf")
    with open(conf, "w", encoding="utf-8") as f:
        f.write("# where I live\nplace = 那覇\nnonsense\n")
    file_env = {"XDG_CONFIG_HOME": folder}
    got, err = place_of(["--with=sun"], file_env)
    check(got and got["name"] == "那覇", f"the settings file: {got}")
    check(err == f"zarimek-cal: {conf}:3: not \"key = value\"; the line is ignored\n", f"{err!r}")
    got, err = place_of(["--with=sun"], dict(file_env, ZARIMEK_PLACE="仙台"))
    check(got and got["name"] == "仙台" and err == "", f"ZARIMEK_PLACE over the file: {got} {err!r}")
    got, _ = place_of(["--place=福岡"], dict(file_env, ZARIMEK_PLACE="仙台"))
    check(got and got["name"] == "福岡", f"--place over ZARIMEK_PLACE: {got}")
    home = tempfile.mkdtemp()
    os.makedirs(os.path.join(home, ".config", "zarimek"))
    with open(os.path.join(home, ".config", "zarimek", "zarimek.conf"), "w", encoding="utf-8") as f:
        f.write("place = 35,135\n")
    got, _ = place_of(["--with=sun"], {"HOME": home, "XDG_CONFIG_HOME": ""})
    check(got == {"name": None, "lat": 35, "lon": 135}, f"~/.config without XDG_CONFIG_HOME: {got}")
    # Neither read where no sky is shown.
    status, _, err = run(EXE, ["--rules=current", "2027", "1"], dict(file_env, ZARIMEK_PLACE="x"))
    check(status == 0 and err == "", f"no sky, no place read: {status} {err!r}")

    # Errors: one line, exit 2, nothing on standard output.
    ERRORS = [
        (["--place=91,0", "2027", "1"], {}, "--place: latitude 91 is outside -90..90"),
        (["--place=0,-180.5", "2027", "1"], {}, "--place: longitude -180.5 is outside -180..180"),
        (["--place=Atlantis", "2027", "1"], {},
         "--place: unknown place \"Atlantis\" (--places lists the names; or give LAT,LON)"),
        (["--place=1e3,5", "2027", "1"], {},
         "--place: \"1e3,5\" is not LAT,LON in decimal degrees (e.g. 35.68,139.77)"),
        (["--with=sun", "2027", "1"], {"ZARIMEK_PLACE": "nowhere"},
         "ZARIMEK_PLACE: unknown place \"nowhere\" (--places lists the names; or give LAT,LON)"),
        (["--place=91,0", "--with=tide", "2027", "1"], {}, "--place: latitude 91 is outside -90..90"),
        (["--rules=classic", "--place=東京", "2019", "1"], {},
         "--place: the classic rules have no almanac (--rules=current has)"),
    ]
    for args, env, line in ERRORS:
        status, out, err = run(EXE, ["--rules=current"] + args, env)
        check(status == 2 and out == "" and err == f"zarimek-cal: {line}\n",
              f"{args}: {status} {out[:20]!r} {err!r}")
    for args in (["--place=東京", "2027"], ["--place=東京", "-3", "2027", "1"],
                 ["--json", "--with=sekki", "2027", "1"]):
        status, out, err = run(EXE, ["--rules=current"] + args)
        check(status == 2 and out == "" and err.count("\n") == 2, f"{args}: {status} {err!r}")

    # --places: every name a line, 東京 first, each a place --place takes.
    status, out, err = run(EXE, ["--places"])
    names = [line.split("\t")[0] for line in out.splitlines()]
    check(status == 0 and err == "" and len(names) == 48 and names[0] == "東京", f"--places: {names[:3]}")
    check(out.splitlines()[1] == "札幌\t43.0642,141.3469\t北海道", f"--places: {out.splitlines()[1]!r}")

    # --ics: the sky in the rokuyo event's DESCRIPTION, no event of its own.
    status, raw, err = run(EXE, ["--rules=current", "--ics", "--with=sun,moonrise", "2027-01"],
                           {"SOURCE_DATE_EPOCH": "1"})
    events = {str(e["UID"]): e for e in icalendar.Calendar.from_ical(raw).walk("VEVENT")}
    description = str(events["20270101-rokuyo@zarimek"]["DESCRIPTION"])
    check(description == "旧暦 11月24日\n東京 日の出 06:50 南中 11:44 日の入 16:38\n"
          "東京 月の出 00:46 月の入 11:44", f"--ics DESCRIPTION {description!r}")
    check(not any(u.split("@")[0].endswith(("sunrise", "moonrise", "tide")) for u in events),
          "--ics: no sky events")

check(not group.unasked(), f"groups listed but never asked for: {group.unasked()}")

for f in failures:
    print("FAIL:", f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
