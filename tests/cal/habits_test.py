#!/usr/bin/env python3
"""zarimek-cal's habits of cal(1) and its one grammar of dates, checked as
argument lists that must give the same output, and as refusals:

  habits    -y, -m MONTH, -A N, -B N, -n N, -3 as -B 1 -A 1, -h; a lone
            1-12 is a year, with the hint on standard error; -j and -w
            refused in one line
  monday    -M/--monday and -s/--sunday: the month view's and the blocks'
            weekday heads, and every day in the column of its weekday
            (std. Python's calendar), Monday first
  grammar   FROM [TO] read alike in every form: a bare 1-12 after a bare
            year is its month; --json alone is this month; a form of the
            classic rules with no dated day refused as the current rules' is
  pages     the pages' default names in the current folder, said on
            standard error; -o - to standard output for one file; an -o
            whose extension names another form refused

usage: habits_test.py [--list | --group NAME...] ZARIMEK_CAL

Today is 2027-01-02 (ZARIMEK_TODAY) throughout."""
import calendar
import datetime
import os
import re
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import subprocess  # noqa: E402
from cal_common import environment  # noqa: E402
from cal_common import Groups  # noqa: E402

group = Groups(["habits", "monday", "grammar", "pages"])
EXE = os.path.abspath(sys.argv[1])
TODAY = {"ZARIMEK_TODAY": "2027-01-02", "SOURCE_DATE_EPOCH": "1798761600"}
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def run(exe, args, env=None, cwd=None):
    """(status, stdout, stderr) with pipes; the output of a page as it is
    (its bytes read as Latin-1), the rest as UTF-8."""
    r = subprocess.run([exe] + args, capture_output=True, env=environment(env), cwd=cwd)
    try:
        out = r.stdout.decode("utf-8")
    except UnicodeDecodeError:
        out = r.stdout.decode("latin-1")
    return r.returncode, out, r.stderr.decode("utf-8")


def cal(args, cwd=None):
    return run(EXE, args, TODAY, cwd=cwd)


def same(cases, what):
    """Each pair of argument lists gives the same exit 0 and output."""
    for a, b in cases:
        ra, rb = cal(a), cal(b)
        check(ra[0] == 0 and ra[:2] == rb[:2],
              "%s: %s and %s differ (exit %d, %d):\n%s\n---\n%s\n%s%s" %
              (what, a, b, ra[0], rb[0], ra[1][:600], rb[1][:600], ra[2], rb[2]))


def refused(cases, what):
    """Each argument list: exit 2, nothing on standard output, one line on
    standard error that holds the text (and, `usage`, the usage line after it)."""
    for args, text, usage in cases:
        status, out, err = cal(args)
        lines = err.splitlines()
        check(status == 2 and out == "" and lines and text in lines[0] and
              len(lines) == (2 if usage else 1) and
              (not usage or lines[1].startswith("usage: zarimek-cal")),
              "%s: %s: exit %d, stderr %r (wanted %r%s)" %
              (what, args, status, err, text, " and the usage line" if usage else ""))


if group("habits"):
    same([(["-y"], ["2027"]),
          (["-m", "5"], ["2027", "5"]),
          (["-m", "12"], ["2027-12"]),
          (["-m", "5", "2026"], ["2026", "5"]),
          (["-3"], ["-B", "1", "-A", "1"]),
          (["-3", "2027", "5"], ["-A", "1", "-B", "1", "2027", "5"]),
          (["-n", "3", "2027", "5"], ["-A", "2", "2027", "5"]),
          (["-n", "1", "2027", "5"], ["2027", "5"]),
          (["-A", "0", "2027", "5"], ["2027", "5"]),
          (["-h"], ["--help"]),
          (["--json", "-A", "2", "2027", "5"], ["--json", "2027", "5", "2027", "7"]),
          (["--json", "-B", "1", "-m", "3"], ["--json", "2027", "2", "2027", "3"]),
          (["--json", "-y"], ["--json", "2027"]),
          (["--ics", "-m", "2"], ["--ics", "2027-02"])], "cal's options")
    # -A/-B/-n lay the months out as the year view's blocks do.
    status, out, err = cal(["-A", "2", "2027", "5"])
    check(status == 0 and all(m in out for m in ("2027年5月", "2027年6月", "2027年7月")) and
          "2027年8月" not in out and "2027年4月" not in out,
          "-A 2 2027 5: May to July in blocks:\n" + out + err)
    # A lone 1-12 is a year, as for cal, and says how to ask for the month.
    for args, hint in [(["5"], "a lone number is a year; for May of this year: zarimek-cal -m 5"),
                       (["12"], "a lone number is a year; for December of this year: "
                                "zarimek-cal -m 12"),
                       (["13"], None), (["2027"], None)]:
        status, out, err = cal(args)
        shown = cal(["--", args[0].zfill(4)])
        check(status == 0 and out == shown[1], "%s: the year %s" % (args, args[0]))
        lines = [line for line in err.splitlines() if "lone number" in line]
        check(lines == (["zarimek-cal: " + hint] if hint else []),
              "%s: the hint %r, stderr %r" % (args, hint, err))
    refused([(["-j"], "-j", False), (["-w"], "-w", False), (["-j", "2027", "5"], "-j", False),
             (["--julian"], "--julian", False), (["-m", "13"], "13", True),
             (["-m"], "-m", True), (["-A", "x"], "x", True), (["-n", "0"], "0", True),
             (["-m", "5", "2027", "6"], "-m", True), (["-y", "2027", "5"], "-y", True)],
            "cal's options")


def columns_of_days(out, title):
    """{day: column} of the month view's grid under `title`, read by the
    columns of the text (a cell is 7 columns wide, a full-width digit two)."""
    lines = out.split("\n")
    at = next(i for i, line in enumerate(lines) if line.startswith(title))
    result = {}
    for line in lines[at + 2::2]:
        if not line.strip() or not re.match(r"^[ ０-９]", line):
            break
        column, width = 0, 0
        cells = []
        cell = ""
        for ch in line:
            cell += ch
            width += 2 if ord(ch) > 0x7F else 1
            if width == 7:
                cells.append(cell)
                cell, width = "", 0
        cells.append(cell)
        for c, text in enumerate(cells):
            digits = text.strip().translate(str.maketrans("０１２３４５６７８９", "0123456789"))
            if digits.isdigit():
                result[int(digits)] = c
    return lines[at + 1], result


if group("monday"):
    for year, month in [(2027, 1), (2026, 3), (2026, 11), (2027, 8), (2025, 6), (2024, 9)]:
        for args, first in [([], 6), (["-M"], 0), (["--monday"], 0), (["-M", "-s"], 6),
                            (["-s"], 6), (["--sunday"], 6), (["--monday", "-s", "-M"], 0)]:
            status, out, err = cal(args + [str(year), str(month)])
            check(status == 0, "%s %d %d: exit %d %s" % (args, year, month, status, err))
            if status != 0:
                continue
            for title in ("六曜", "旧暦"):
                heads, cols = columns_of_days(out, title)
                want_heads = ["日", "月", "火", "水", "木", "金", "土"]
                want_heads = want_heads[1:] + want_heads[:1] if first == 0 else want_heads
                check(heads.split() == want_heads, "%s %d-%d %s: heads %r" %
                      (args, year, month, title, heads))
                length = calendar.monthrange(year, month)[1]
                # Python's weekday: 0 Monday; the columns from Monday or Sunday.
                want = {d: (datetime.date(year, month, d).weekday() - (0 if first == 0 else 6)) % 7
                        for d in range(1, length + 1)}
                check(cols == want, "%s %d-%d %s: the days' columns %s, not %s" %
                      (args, year, month, title, cols, want))
    # The colours move with the days: a Sunday stays red, a Saturday blue.
    status, out, err = cal(["--color=always", "-M", "2027", "1"])
    first_row = out.split("\n")[2]
    check(status == 0 and re.search(r"\x1b\[34m(\x1b\[7m)? ２ ", first_row) and
          re.search(r"\x1b\[31m ３ ", first_row),
          "-M 2027 1: the 2nd (Saturday) blue, the 3rd (Sunday) red: %r" % first_row)
    # The blocks too: a year view's heads from Monday.
    status, out, err = cal(["-M", "2027"])
    check(status == 0 and "月 火 水 木 金 土 日" in out and "日 月 火" not in out,
          "-M 2027: the blocks' heads from Monday")
    status, out, err = cal(["-M", "-3", "2027", "5"])
    check(status == 0 and out.count("月 火 水 木 金 土 日") == 3,
          "-M -3: three blocks from Monday")
    refused([(["-M", "--json", "2027"], "--json", True)], "Monday first")


if group("grammar"):
    same([(["2027", "5"], ["2027-05"]),
          (["--json"], ["--json", "2027", "1"]),
          (["--json"], ["--json", "2027-01"]),
          (["--json", "2027", "5"], ["--json", "2027-05"]),
          (["--json", "2027"], ["--json", "2027-01", "2027-12"]),
          (["--json", "2027", "5", "2027", "7"], ["--json", "2027-05", "2027-07"]),
          (["--json", "2026", "2027"], ["--json", "2026-01", "2027-12"]),
          (["--json", "2026-11", "2027", "2"], ["--json", "2026", "11", "2027-02"]),
          (["--ics", "2027", "5"], ["--ics", "2027-05"]),
          (["--ics", "2027", "5", "2027", "8"], ["--ics", "2027-05", "2027-08"]),
          (["--ics", "2027", "12"], ["--ics", "2027-12"]),
          (["--ics", "2026", "2027"], ["--ics", "2026-01", "2027-12"]),
          (["--pdf", "2027", "5", "-o", "-"], ["--pdf", "2027-05", "-o", "-"]),
          (["--svg", "2027", "5", "-o", "-"], ["--svg", "2027-05", "-o", "-"])],
         "one grammar")
    status, out, err = cal(["--help"])
    if "--find" in out:
        same([(["--find", "大安", "2027", "5"], ["--find", "大安", "2027-05"]),
              (["--find", "大安", "2027", "5", "2027", "6"], ["--find", "大安", "2027-05", "2027-06"])],
             "one grammar (--find)")
    # The usage line shows the accepted forms.
    status, out, err = cal(["--bogus"])
    usage = err.splitlines()[-1] if err else ""
    check("YEAR-MONTH" in usage and "FROM [TO]" in usage,
          "the usage line shows FROM [TO] and YEAR-MONTH: %r" % usage)
    refused([(["--ics", "2027", "5", "3"], "comes before", True),
             (["--json", "2027", "5", "2026"], "comes before", True),
             (["--ics", "2027", "5", "2027", "6", "2027"], "unexpected", True),
             (["--rules=classic", "--ics", "2027"], "classic rules", False),
             (["--rules=classic", "--json", "2027"], "classic rules", False),
             (["--rules=classic", "--pdf", "2027", "-o", "-"], "classic rules", False),
             (["--rules=current", "--ics", "2101"], "current rules", False)], "one grammar")
    # A classic range with a dated month still exports; its undated months say so.
    status, out, err = cal(["--rules=classic", "--ics", "2020-12", "2021-01"])
    check(status == 0 and "BEGIN:VCALENDAR" in out, "classic 2020-12 2021-01 exports: " + err)


if group("pages"):
    with tempfile.TemporaryDirectory() as work:
        for args, names in [(["--pdf", "2027", "5"], ["zarimek-2027-05.pdf"]),
                            (["--pdf", "2027"], ["zarimek-2027-01_2027-12.pdf"]),
                            (["--pdf", "2027-05", "2027-06"], ["zarimek-2027-05_2027-06.pdf"]),
                            (["--svg", "2027", "5"], ["zarimek-2027-05.svg"]),
                            (["--png", "2027-05", "2027-06", "--dpi=50"],
                             ["zarimek-2027-05.png", "zarimek-2027-06.png"])]:
            for name in os.listdir(work):
                os.remove(os.path.join(work, name))
            status, out, err = run(EXE, args, TODAY, cwd=work)
            check(status == 0 and sorted(os.listdir(work)) == names,
                  "%s: wrote %s, not %s (exit %d) %s" % (args, os.listdir(work), names, status, err))
            check(all(name in err for name in names) and err.startswith("zarimek-cal: "),
                  "%s: the names said on standard error: %r" % (args, err))
    status, out, err = cal(["--pdf", "2027", "5", "-o", "-"])
    check(status == 0 and out.startswith("%PDF-") and err == "", "-o - writes the PDF: " + err)
    status, out, err = cal(["--svg", "2027", "5", "-o", "-"])
    check(status == 0 and "<svg" in out and err == "", "-o - writes the SVG: " + err)
    refused([(["--svg", "2027", "-o", "-"], "-o -", True),
             (["--svg", "2027", "5", "-o", "z.pdf"], "z.pdf", True),
             (["--pdf", "2027", "5", "-o", "z.png"], "z.png", True),
             (["--png", "2027", "5", "-o", "z.svg"], "z.svg", True)], "pages")

for f in failures:
    print("FAIL:", f)
print("%d failures" % len(failures))
sys.exit(1 if failures else 0)
