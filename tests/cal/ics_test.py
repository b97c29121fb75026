#!/usr/bin/env python3
"""zarimek-cal --ics read by a real iCalendar library (Debian python3-icalendar)
and compared with the JSON lines of the same run's rules and months: one
all-day event for every day the rules date, its rokuyo as SUMMARY and its
lunisolar date as DESCRIPTION; one event per holiday with its name (those
of the text view) and whether the law makes it a 祝日 or a 休日; no METHOD
(a plain published calendar); CRLF lines of at most 75 octets; UIDs stable from run to
run; DTSTAMP from SOURCE_DATE_EPOCH.

usage: ics_test.py [--list | --group NAME...] ZARIMEK_CAL"""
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
    "classic",
    "current",
    "rest_days",
    "decrees_1927",
    "uids",
])
EXE = sys.argv[1]
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def months_between(first, last):
    y, m = first
    while (y, m) <= last:
        yield y, m
        y, m = (y + 1, 1) if m == 12 else (y, m + 1)


def compare(rules, first, last, ics_args):
    """The ICS of `ics_args` against the JSON of the months first..last."""
    env = {"SOURCE_DATE_EPOCH": "1790000000"}
    status, raw, err = run(EXE, [f"--rules={rules}", "--ics"] + ics_args, env)
    check(status == 0, f"{rules} {ics_args}: exit {status} {err!r}")
    name = f"{rules} {ics_args}"

    # the lines as written: CRLF, at most 75 octets, whole UTF-8 characters
    data = raw.encode("utf-8")
    check(data.count(b"\n") == data.count(b"\r\n") and data.endswith(b"\r\n"), f"{name}: CRLF")
    for line in data.split(b"\r\n"):
        check(len(line) <= 75, f"{name}: a line of {len(line)} octets")
        try:
            line.decode("utf-8")
        except UnicodeDecodeError:
            check(False, f"{name}: a character split by folding")

    calendar = icalendar.Calendar.from_ical(raw)
    check(str(calendar["VERSION"]) == "2.0", f"{name}: VERSION")
    check(str(calendar["PRODID"]) == "-//zarimek//zarimek-cal 1.0//JA", f"{name}: PRODID")
    check(str(calendar["CALSCALE"]) == "GREGORIAN", f"{name}: CALSCALE")
    check(str(calendar.get("X-WR-CALNAME", "")) != "", f"{name}: X-WR-CALNAME")
    check("METHOD" not in calendar, f"{name}: METHOD")

    rokuyo_events = {}
    holiday_events = {}
    uids = []
    for event in calendar.walk("VEVENT"):
        start = event.decoded("DTSTART")
        end = event.decoded("DTEND")
        check(type(start) is datetime.date and type(end) is datetime.date,
              f"{name}: not an all-day event")
        check(end - start == datetime.timedelta(days=1), f"{name} {start}: DTEND")
        check(event.decoded("DTSTAMP") == datetime.datetime(2026, 9, 21, 14, 13, 20,
                                                            tzinfo=datetime.timezone.utc),
              f"{name} {start}: DTSTAMP")
        uid = str(event["UID"])
        uids.append(uid)
        kind = "rokuyo" if uid.endswith("-rokuyo@zarimek") else "holiday"
        check(uid == f"{start:%Y%m%d}-{kind}@zarimek", f"{name}: UID {uid}")
        target = rokuyo_events if kind == "rokuyo" else holiday_events
        check(start not in target, f"{name} {start}: two {kind} events")
        target[start] = (str(event["SUMMARY"]), str(event.get("DESCRIPTION", "")))
    check(len(uids) == len(set(uids)), f"{name}: UIDs repeat")

    first_y, first_m = first
    last_y, last_m = last
    _, json_text, _ = run(EXE, [f"--rules={rules}", "--json", str(first_y), str(first_m),
                                str(last_y), str(last_m)])
    dated = 0
    red_weekdays = set()
    red_days = set()
    for line, (y, m) in zip(json_text.splitlines(), months_between(first, last)):
        days, months = json_days(json.loads(line))
        for day, (rokuyo, lunar_day, leap, colour, weekday) in days.items():
            date = datetime.date(y, m, day)
            if colour == 0:
                red_days.add(date)
                if weekday != 0:
                    red_weekdays.add(date)
            if lunar_day is None:
                check(date not in rokuyo_events, f"{name} {date}: an event for an undated day")
                continue
            dated += 1
            summary, description = rokuyo_events.get(date, (None, None))
            check(summary == rokuyo, f"{name} {date}: SUMMARY {summary} for {rokuyo}")
            want = re.compile(rf"旧暦 {'閏' if leap else ''}([0-9]+)月{lunar_day}日")
            found = want.fullmatch(description or "")
            check(found is not None, f"{name} {date}: DESCRIPTION {description!r}")
            if found and months[day] is not None:
                check(int(found.group(1)) == months[day],
                      f"{name} {date}: lunar month {found.group(1)} for {months[day]}")
    check(dated == len(rokuyo_events), f"{name}: {len(rokuyo_events)} events, {dated} dated days")

    # holidays: each is a red day; every red weekday is a holiday when the
    # rules know the names of their holidays
    check(set(holiday_events) <= red_days, f"{name}: holidays on days not red")
    if holiday_events:
        check(red_weekdays <= set(holiday_events),
              f"{name}: red days without a holiday event {sorted(red_weekdays - set(holiday_events))[:5]}")
    for date, (summary, description) in holiday_events.items():
        rest_day = summary in ("振替休日", "国民の休日") or date in ONE_OFF_REST_DAYS
        # the decrees before the law of 1948 named their rites (…祭) 祭日
        rite = date < datetime.date(1948, 7, 20) and summary.endswith("祭")
        # after the year whose equinox days are announced (2027) the equinox
        # holidays, and a rest day they bring, are foreseen
        foreseen = description.endswith("（予定）")
        check(not foreseen or date.year > 2027, f"{name} {date}: {summary} foreseen")
        check(foreseen or date.year <= 2027 or summary not in ("春分の日", "秋分の日"),
              f"{name} {date}: {summary} not foreseen")
        check(description.removesuffix("（予定）") == ("休日" if rest_day else "祭日" if rite else "祝日"),
              f"{name} {date}: {summary} described as {description!r}")
    for y, m in months_between(first, last):
        # (without the almanac's lines, which follow the holidays')
        _, text, _ = run(EXE, [f"--rules={rules}", "--with=none", str(y), str(m)])
        listed = {(int(a), int(b), c) for a, b, c in
                  re.findall(r"^([0-9]+)月([0-9]+)日 (\S+)$", text, re.M)}
        # the list marks a foreseen holiday as the description does
        events = {(d.month, d.day, s + ("（予定）" if e.endswith("（予定）") else ""))
                  for d, (s, e) in holiday_events.items() if (d.year, d.month) == (y, m)}
        check(listed == events, f"{name} {y}-{m}: holidays listed {listed} and exported {events}")
    return raw, rokuyo_events, holiday_events


# The days made rest days (休日) by laws of their own, one law each: the
# imperial weddings of 1959 and 1993, the funeral of 1989, the enthronement
# ceremonies of 1990 and 2019.
ONE_OFF_REST_DAYS = {datetime.date(1915, 11, 10), datetime.date(1915, 11, 14),
                     datetime.date(1915, 11, 16), datetime.date(1928, 11, 10),
                     datetime.date(1928, 11, 14), datetime.date(1928, 11, 16),
                     datetime.date(1929, 10, 2),
                     datetime.date(1959, 4, 10), datetime.date(1989, 2, 24),
                     datetime.date(1990, 11, 12), datetime.date(1993, 6, 9),
                     datetime.date(2019, 5, 1), datetime.date(2019, 10, 22)}

# classic: the table's days, its leap months and its end (2020-12-14)
if group("classic"):
    raw, events, holidays = compare("classic", (2017, 1), (2017, 12), ["2017"])
    check(events.get(datetime.date(2017, 6, 24)) == ("大安", "旧暦 閏5月1日"), "2017-06-24")
    check(holidays == {}, "classic knows no holiday names")
    compare("classic", (2020, 11), (2021, 1), ["2020-11", "2021-01"])
    compare("classic", (1869, 12), (1870, 3), ["1869-12", "1870-03"])
    _, events, _ = compare("classic", (2019, 5), (2019, 5), ["2019-05"])
    check(len(events) == 31, "2019-05: 31 days")
# current: whatever its table and law give, the export says the same as the JSON
if group("current"):
    compare("current", (2025, 1), (2026, 12), ["2025", "2026"])
    compare("current", (2033, 8), (2034, 1), ["2033-08", "2034-01"])
# the years of the rest days of their own laws, and of both kinds of 休日
if group("rest_days"):
    _, _, holidays = compare("current", (2019, 1), (2019, 12), ["2019"])
    check(sum(d == "休日" for _, d in holidays.values()) == 7, "2019: 3 振替休日, 2 国民の休日, 2 more")
    for year in (1959, 1989, 1990, 1993):
        _, _, holidays = compare("current", (year, 1), (year, 12), [str(year)])
        check(any(date in ONE_OFF_REST_DAYS for date in holidays), f"{year}: its rest day")
# current, 1927: the decree of 1912 up to 03-03, that of 1927 from 03-04
if group("decrees_1927"):
    _, _, holidays = compare("current", (1927, 1), (1927, 12), ["1927"])
    names = {(d.month, d.day): s for d, (s, _) in holidays.items()}
    for (m, d), want in (((2, 11), "紀元節"), ((4, 29), "天長節"), ((11, 3), "明治節"),
                         ((12, 25), "大正天皇祭")):
        check(names.get((m, d)) == want, f"1927-{m}-{d}: holiday event {names.get((m, d))!r}")
    check((8, 31) not in names and len(names) == 11, f"1927: the holiday events {sorted(names)}")
    # 1915-11: the days off of the enthronement (休日, by decrees of their own),
    # a rite (祭日) and a celebration (祝日) of the decree of 1912
    _, _, holidays = compare("current", (1915, 10), (1915, 11), ["1915-10", "1915-11"])
    words = {(d.month, d.day): (s, w) for d, (s, w) in holidays.items()}
    for (m, d), want in (((11, 10), ("即位礼", "休日")), ((11, 23), ("新嘗祭", "祭日")),
                         ((10, 17), ("神嘗祭", "祭日")), ((10, 31), ("天長節祝日", "祝日"))):
        check(words.get((m, d)) == want, f"1915-{m}-{d}: holiday event {words.get((m, d))!r}")

# stable UIDs and reproducible output
if group("uids"):
    a = run(EXE, ["--ics", "2019"], {"SOURCE_DATE_EPOCH": "1"})[1]
    b = run(EXE, ["--ics", "2019"], {"SOURCE_DATE_EPOCH": "2000000000"})[1]
    c = run(EXE, ["--ics", "2019"], {"SOURCE_DATE_EPOCH": "1"})[1]
    check(a == c, "the same SOURCE_DATE_EPOCH gives the same bytes")
    check(re.findall("UID:.*", a) == re.findall("UID:.*", b) and a != b, "UIDs stable, DTSTAMP not")
    check("DTSTAMP:19700101T000001Z" in a, "DTSTAMP of SOURCE_DATE_EPOCH=1")
    status, out, err = run(EXE, ["--ics", "2019-05"], {"SOURCE_DATE_EPOCH": "soon"})
    check(status == 0 and err.count("\n") == 1 and "SOURCE_DATE_EPOCH" in err, f"bad epoch {err!r}")
    check(re.search(r"DTSTAMP:\d{8}T\d{6}Z", out), "a DTSTAMP of the clock")

check(not group.unasked(), f"groups listed but never asked for: {group.unasked()}")

for f in failures:
    print("FAIL:", f)
print(f"{len(failures)} failures")
sys.exit(1 if failures else 0)
