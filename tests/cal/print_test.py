#!/usr/bin/env python3
"""zarimek-cal's calendars to print, run as a user would: the PDF checked by
qpdf and read back by poppler (page count and size, the texts of each day
in its cell, the fonts embedded), the PNG and the PDF's pixels (Sundays and
holidays red, Saturdays blue, the neighbouring months grey), the SVG as XML
with its texts, the file names of -o, and bad input (one line, exit 2 or 1,
no file left behind); what -o does with each kind of name, with a run
killed half-way, with few descriptors or closed standard ones, and
without fonts.

The days expected come from the program's other view, its JSON lines (the
rokuyo, the lunisolar day, the colour of every cell), and its text view's
holiday lines; a table of known facts pins the first ones.

usage: print_test.py [--list | --group NAME...] ZARIMEK_CAL"""
import json
import os
import re
import shutil
import signal
import stat
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
from cal_common import json_days, run  # noqa: E402
from cal_common import environment as cal_environment  # noqa: E402
from cal_common import Groups  # noqa: E402
import e2e  # noqa: E402  -- the PNG reader

# The groups of checks, each its own CTest test (--group NAME runs one).
group = Groups([
    "pages",
    "paper",
    "texts",
    "almanac",
    "pixels",
    "svg",
    "bad_input",
    "print_twin",
    "destinations",
    "signals",
    "descriptors",
    "fonts",
])
EXE = os.path.abspath(sys.argv[1])
failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


STEMS, BRANCHES = "甲乙丙丁戊己庚辛壬癸", "子丑寅卯辰巳午未申酉戌亥"
STARS = ["一白水星", "二黒土星", "三碧木星", "四緑木星", "五黄土星", "六白金星", "七赤金星",
         "八白土星", "九紫火星"]


def title_of(year, month):
    """The page's title under the current rules: the month, the year's sign,
    the 九星 of the 立春 year of the 1st (the year before for January and
    February, whose 1st comes before 立春)."""
    sign = STEMS[(year - 4) % 10] + BRANCHES[(year - 4) % 12]
    risshun_year = year - 1 if month <= 2 else year
    star = (11 - risshun_year % 9) % 9 or 9
    return f"{year}年{month}月 {sign} {STARS[star - 1]}"


def tool(*args):
    r = subprocess.run(list(args), stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    return r.returncode, r.stdout.decode("utf-8", "replace"), r.stderr.decode("utf-8", "replace")


# --- where a cell is: A4 landscape, 10 mm margin, title band 22 pt x 1.6, heads
# band 11 pt x 2, foot band 7 pt x 2.4, the grid between, seven equal columns.
MM = 72 / 25.4
A4 = (841.8898, 595.2756)


def cell_box(row, column, weeks, page=A4):
    margin = 10 * MM
    top = margin + 22 * 1.6 + 11 * 2.0
    bottom = page[1] - margin - 7 * 2.4
    width = (page[0] - 2 * margin) / 7
    height = (bottom - top) / weeks
    return (margin + column * width, top + row * height, width, height)


# --- what the program's other views say of a month
FULLWIDTH = str.maketrans("０１２３４５６７８９", "0123456789")


def expected_month(year, month):
    """{day: (row, column, rokuyo, lunisolar text, colour code)} and the
    holiday names {day: name}, from --json and the text view."""
    status, out, err = run(EXE, ["--json", str(year), str(month)])
    check(status == 0, f"--json {year} {month}: exit {status} {err}")
    obj = json.loads(out)
    days, months = json_days(obj)
    cells = obj["rokuyo"]["cells"]
    result = {}
    for j in range(6):
        for i in range(7):
            upper = cells[i][j]["upper"].strip()
            if not upper:
                continue
            day = int(upper.translate(FULLWIDTH))
            rokuyo, lunar_day, leap, colour, _ = days[day]
            lunar_month = months[day]
            mark = "閏" if leap else ""
            text = (f"旧{mark}{lunar_month}月" if lunar_day == 1
                    else f"旧{mark}{lunar_month}/{lunar_day}")
            result[day] = (j, i, rokuyo, text, colour)
    status, out, _ = run(EXE, [str(year), str(month)])
    holidays = {}
    for line in out.splitlines():
        m = re.fullmatch(r"(\d+)月(\d+)日 (\S+)", line)
        if m and int(m.group(1)) == month:
            holidays[int(m.group(2))] = m.group(3)
    return result, holidays


def words_of(pdf):
    """[(x_min, y_min, x_max, y_max, text)] of the first page, by pdftotext -bbox."""
    status, out, err = tool("pdftotext", "-bbox", pdf, "-")
    check(status == 0, f"pdftotext -bbox {pdf}: {err}")
    words = []
    for m in re.finditer(r'<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" '
                         r'yMax="([\d.]+)">([^<]*)</word>', out):
        words.append(tuple(float(m.group(k)) for k in range(1, 5)) + (m.group(5),))
    return words


def in_box(word, box):
    x, y, w, h = box
    cx, cy = (word[0] + word[2]) / 2, (word[1] + word[3]) / 2
    return x <= cx < x + w and y <= cy < y + h


tmp = tempfile.mkdtemp(prefix="zarimek-print-")


def path(name):
    return os.path.join(tmp, name)

ROOT = os.geteuid() == 0
NOBODY = 65534


def as_nobody():
    os.setgid(NOBODY)
    os.setuid(NOBODY)


def shell(command, env=None, cwd=None, user=None):
    """(status, stdout bytes, stderr text) of a shell command line."""
    r = subprocess.run(["sh", "-c", command], stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       env=cal_environment(env), cwd=cwd, preexec_fn=user, timeout=300)
    return r.returncode, r.stdout, r.stderr.decode("utf-8", "replace")


SIGNATURES = {"pdf": b"%PDF-", "png": b"\x89PNG\r\n\x1a\n", "svg": b"<?xml"}



# --- a year of pages: qpdf, pdfinfo, pdffonts
if group("pages"):
    year_pdf = path("2026.pdf")
    status, out, err = run(EXE, ["--pdf", "2026", "-o", year_pdf])
    check(status == 0 and out == "" and err == "", f"--pdf 2026: exit {status} {err!r}")
    status, out, err = tool("qpdf", "--check", year_pdf)
    check(status == 0, f"qpdf --check: {status} {out[-200:]} {err}")
    status, info, _ = tool("pdfinfo", year_pdf)
    check(re.search(r"^Pages:\s+12$", info, re.M) is not None, f"pdfinfo pages: {info}")
    check("841.89 x 595.276 pts (A4)" in info, f"pdfinfo size: {info}")
    status, fonts, _ = tool("pdffonts", year_pdf)
    rows = fonts.splitlines()[2:]
    check(len(rows) >= 2, f"pdffonts: {fonts}")
    for row in rows:
        cols = row.split()
        # name type... emb sub uni object ID: emb and sub are the 5th and 4th from the end
        check(cols[-5] == "yes" and cols[-4] == "yes", f"font not embedded as a subset: {row}")
        check("IPA" in cols[0], f"a font other than the IPA fonts: {row}")

    # SOURCE_DATE_EPOCH fixes the creation date: the same command, the same bytes
    fixed = []
    for name in ("fixed-1.pdf", "fixed-2.pdf"):
        status, _, err = run(EXE, ["--pdf", "2026-03", "-o", path(name)],
                             env={"SOURCE_DATE_EPOCH": "1797724800"})
        check(status == 0 and err == "", f"SOURCE_DATE_EPOCH: {err}")
        with open(path(name), "rb") as f:
            fixed.append(f.read())
    _, info, _ = tool("pdfinfo", path("fixed-1.pdf"))
    check(fixed[0] == fixed[1] and re.search(r"^CreationDate:\s+Sun Dec 20 00:00:00 2026 UTC$", info, re.M),
          f"SOURCE_DATE_EPOCH: two PDFs differ or lack its date: {info}")
    status, _, err = run(EXE, ["--pdf", "2026-03", "-o", path("bad-epoch.pdf")],
                         env={"SOURCE_DATE_EPOCH": "soon"})
    check(status == 0 and "SOURCE_DATE_EPOCH=soon" in err, f"a bad SOURCE_DATE_EPOCH: {err!r}")

# --- the paper sizes
if group("paper"):
    for args, size in [(["--paper=a3"], "1190.55 x 841.89 pts (A3)"),
                       (["--paper", "a3", "--portrait"], "841.89 x 1190.55 pts (A3)"),
                       (["--paper=letter"], "792 x 612 pts (letter)"),
                       (["--portrait"], "595.276 x 841.89 pts (A4)")]:
        f = path("size.pdf")
        status, _, err = run(EXE, ["--pdf", "2026-02", "2026-04", "-o", f] + args)
        _, info, _ = tool("pdfinfo", f)
        check(status == 0 and size in info and re.search(r"^Pages:\s+3$", info, re.M),
              f"{args}: {size} not in {info} ({err})")
        os.remove(f)

# --- the texts of three months, each day in its cell
FACTS = [  # (year, month, day, rokuyo, old-calendar text, holiday)
    (2026, 12, 1, "友引", "旧10/23", None),
    (2026, 12, 9, "大安", "旧11月", None),
    (2026, 5, 6, "仏滅", "旧3/20", "振替休日"),
    (2026, 5, 17, "仏滅", "旧4月", None),
    (2033, 12, 22, "大安", "旧閏11月", None),
    (2033, 12, 23, "赤口", "旧閏11/2", None),
]
if group("texts"):
    check(title_of(2027, 3) == "2027年3月 丁未 九紫火星" and
          title_of(2027, 1) == "2027年1月 丁未 一白水星", "title_of")
    for year, month, titles in [(2026, 12, ["2026年12月 丙午 一白水星", "令和8年 · 旧10月–11月"]),
                                (2026, 5, ["2026年5月 丙午 一白水星", "令和8年 · 旧3月–4月"]),
                                (2033, 12, ["2033年12月 癸丑 三碧木星", "令和15年 · 旧11月–閏11月"]),
                                (2027, 3, [title_of(2027, 3)])]:
        pdf = path(f"{year}-{month}.pdf")
        status, _, err = run(EXE, ["--pdf", f"{year}-{month}", "-o", pdf])
        check(status == 0, f"--pdf {year}-{month}: {err}")
        status, layout, _ = tool("pdftotext", "-layout", pdf, "-")
        for t in titles:
            check(t in layout, f"{year}-{month}: title {t!r} not in the page")
        days, holidays = expected_month(year, month)
        check(len(days) >= 28, f"{year}-{month}: {len(days)} days from the JSON")
        for name in holidays.values():
            check(name in layout, f"{year}-{month}: holiday {name} not in the page")
        for rokuyo in {d[2] for d in days.values()}:
            check(rokuyo in layout, f"{year}-{month}: {rokuyo} not in the page")
        words = words_of(pdf)
        weeks = max(d[0] for d in days.values()) + 1
        for day, (row, column, rokuyo, lunisolar, _) in days.items():
            texts = [w[4] for w in words if in_box(w, cell_box(row, column, weeks))]
            want = [str(day), rokuyo, lunisolar] + ([holidays[day]] if day in holidays else [])
            check(all(t in texts for t in want),
                  f"{year}-{month}-{day}: cell ({row},{column}) holds {texts}, not {want}")
            numbers = [w for w in words if in_box(w, cell_box(row, column, weeks)) and w[3] - w[1] > 20]
            check([w[4] for w in numbers] == [str(day)], f"{year}-{month}-{day}: the large text: {numbers}")
        for fy, fm, fd, rokuyo, lunisolar, holiday in FACTS:
            if (fy, fm) == (year, month):
                row, column, r, l, _ = days[fd]
                check((r, l) == (rokuyo, lunisolar), f"{fy}-{fm}-{fd}: expected {rokuyo} {lunisolar}, "
                                                     f"the views give {r} {l}")
                check(holidays.get(fd) == holiday, f"{fy}-{fm}-{fd}: holiday {holidays.get(fd)}")
        # The foot line: the rules and the range.
        check(re.search(rf"rules: current · {year}-{month:02d}", layout) is not None,
              f"{year}-{month}: foot line: {layout[-200:]!r}")


# --- the almanac's lines (the default kinds: terms, zassetsu, moon) in the cells
# of their days, and the era years of the title
ALMANAC = [  # (year, month, day, texts of the day's cell)
    (2026, 1, 5, ["小寒"]), (2026, 2, 3, ["節分"]), (2026, 2, 4, ["立春", "05:02"]),
    (2026, 3, 20, ["春分"]), (2026, 3, 25, ["春社日"]), (2026, 5, 2, ["八十八夜"]),
    (2026, 6, 11, ["入梅"]), (2026, 6, 21, ["夏至"]), (2026, 7, 2, ["半夏生"]),
    (2026, 7, 20, ["夏土用入り"]), (2026, 7, 26, ["夏土用", "一の丑"]), (2026, 9, 1, ["二百十日"]),
    (2026, 9, 23, ["秋分"]), (2026, 12, 7, ["大雪"]), (2026, 12, 22, ["冬至"]),
    (2026, 12, 9, ["新月"]), (2026, 12, 24, ["満月"]),
]
ERAS = [(2026, 12, "令和8年"), (2019, 4, "平成31年"), (2019, 5, "令和元年"),
        (1989, 1, "昭和64年–平成元年"), (1912, 7, "明治45年–大正元年"), (1870, 1, "明治2年"), (1871, 2, "明治3年–4年")]
TERMS = ["小寒", "大寒", "立春", "雨水", "啓蟄", "春分", "清明", "穀雨", "立夏", "小満", "芒種", "夏至",
         "小暑", "大暑", "立秋", "処暑", "白露", "秋分", "寒露", "霜降", "立冬", "小雪", "大雪", "冬至"]
TIME = re.compile(r"\d\d:\d\d")
if group("almanac"):
    pages = {}


def page_words(year, month):
    if (year, month) not in pages:
        pdf = path(f"almanac-{year}-{month}.pdf")
        status, _, err = run(EXE, ["--pdf", f"{year}-{month}", "-o", pdf])
        check(status == 0, f"--pdf {year}-{month}: {err}")
        pages[(year, month)] = (expected_month(year, month)[0], words_of(pdf))
    return pages[(year, month)]


if group("almanac"):
    for year, month, day, want in ALMANAC:
        days, words = page_words(year, month)
        row, column = days[day][0], days[day][1]
        weeks = max(d[0] for d in days.values()) + 1
        texts = [w[4] for w in words if in_box(w, cell_box(row, column, weeks))]
        check(all(t in texts for t in want), f"{year}-{month}-{day}: {want} not in the cell: {texts}")
    for month in range(1, 13):
        days, words = page_words(2026, month)
        terms = [w for w in words if w[4] in TERMS]
        check([w[4] for w in sorted(terms, key=lambda w: (w[1], w[0]))] == TERMS[2 * month - 2:2 * month],
              f"2026-{month}: terms {[w[4] for w in terms]}")
        # each term with its time right after it on its line
        for t in terms:
            after = [w for w in words if abs(w[1] - t[1]) < 1 and 0 < w[0] - t[2] < 10]
            check(len(after) == 1 and TIME.fullmatch(after[0][4]), f"2026-{month} {t[4]}: time {after}")
        phases = [w[4] for w in words if w[4] in ("新月", "上弦", "満月", "下弦")]
        check(3 <= len(phases) <= 5, f"2026-{month}: phases {phases}")
        check(not any(w[4] in ("天赦日", "一粒万倍日", "十二直") for w in words),
              f"2026-{month}: senjitsu or choku without --with")
# --with chooses the kinds as for the text view
WITH = [  # (--with, day of 2026-12, texts that must be in its cell, texts that must not)
    ("senjitsu,choku", 16, ["一粒万倍日", "天赦日", "甲子の日", "十二直"], ["大雪", "満月"]),
    ("senjitsu,choku", 20, ["十二直", "定"], []),
    ("none", 22, [], ["冬至", "十二直"]),
    ("none", 24, [], ["満月"]),
    ("moon", 24, ["満月"], []),
    ("moon", 22, [], ["冬至"]),
    # with the other kinds every day has, the 十二直 shares one line by its
    # short name (破 on the 22nd: 庚午, solar month 11), with the day's star
    # and lodges; the 候 乃東生 begins with 冬至, on its line; the 候 of a day
    # without a term on a line of its own (熊蟄穴, 12-12)
    ("all", 22, ["冬至", "破", "乃東生"], ["十二直", "七十二候"]),
    ("all", 12, ["七十二候", "熊蟄穴"], []),
    ("choku,kyusei", 22, ["破"], ["十二直", "九星"]),
    ("kou", 22, ["七十二候", "乃東生"], ["冬至"]),
    ("events", 31, ["大晦日"], []),
]
if group("almanac"):
    days, _ = expected_month(2026, 12)
    for kinds, day, present, absent in WITH:
        pdf = path("with.pdf")
        status, _, err = run(EXE, ["--pdf", "2026-12", f"--with={kinds}", "-o", pdf])
        check(status == 0, f"--with={kinds}: {err}")
        words = words_of(pdf)
        texts = [w[4] for w in words if in_box(w, cell_box(days[day][0], days[day][1], 5))]
        check(all(t in texts for t in present) and not any(t in texts for t in absent),
              f"--with={kinds} 2026-12-{day}: {texts}")
        if (kinds, day) == ("senjitsu,choku", 16):  # a line too wide for the cell breaks
            box = cell_box(days[day][0], days[day][1], 5)
            names = [w for w in words if w[4] in ("一粒万倍日", "天赦日", "甲子の日") and in_box(w, box)]
            # whole (9 pt a character, not cut short by an ellipsis) and inside the cell
            check(len(names) == 3 and all(w[2] <= box[0] + box[2] and w[2] - w[0] >= 8 * len(w[4])
                                          for w in names),
                  f"the senjitsu of 2026-12-16 beyond the cell: {names}")

    for year, month, era in ERAS:
        pdf = path("era.pdf")
        run(EXE, ["--pdf", f"{year}-{month}", "-o", pdf])
        _, layout, _ = tool("pdftotext", "-layout", pdf, "-")
        check(re.search(rf"{title_of(year, month)}\s+{era} · 旧", layout) is not None,
              f"{year}-{month}: era {era} not in {layout[:80]!r}")

# --- pixels: the PNG output and the PDF through pdftoppm
def read_ppm(file):
    with open(file, "rb") as f:
        data = f.read()
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", data)
    width, height = int(m.group(1)), int(m.group(2))
    pixels = data[m.end():]
    return width, height, lambda x, y: tuple(pixels[(y * width + x) * 3:(y * width + x) * 3 + 3])


def read_png(file):
    """Width, height and the pixel at (x, y) of an RGB PNG, by the tests' PNG reader."""
    width, height, rows = e2e.read_png(file)
    return width, height, lambda x, y: rows[y][x]


def inks(pixel, box, dpi):
    """(red, blue, black, grey) pixel counts inside a box of points."""
    s = dpi / 72
    x0, y0 = int(box[0] * s) + 2, int(box[1] * s) + 2
    x1, y1 = int((box[0] + box[2]) * s) - 2, int((box[1] + box[3]) * s) - 2
    red = blue = black = grey = 0
    for y in range(y0, y1):
        for x in range(x0, x1):
            r, g, b = pixel(x, y)
            if r > 200 and g < 80 and b < 80:
                red += 1
            elif b > 200 and r < 80 and g < 80:
                blue += 1
            elif r < 80 and g < 80 and b < 80:
                black += 1
            elif abs(r - g) < 10 and abs(g - b) < 10 and 120 < r < 200:
                grey += 1
    return red, blue, black, grey


def top_of(box):
    """The band of a cell that holds the day number, the rokuyo and the
    old-calendar date, all in the day's colour (the notes below are black)."""
    return (box[0], box[1], box[2], 28)


def check_colours(what, pixel, dpi, days, holidays, weeks):
    for day, (row, column, _, _, colour) in days.items():
        red, blue, black, _ = inks(pixel, top_of(cell_box(row, column, weeks)), dpi)
        want_red = colour == 0 or column == 0 or day in holidays
        want_blue = column == 6 and not want_red
        check((red > 10) == want_red and (blue > 10) == want_blue and (black > 10) != (want_red or want_blue),
              f"{what} day {day} ({row},{column}): red {red}, blue {blue}, black {black}")


if group("pixels"):
    days, holidays = expected_month(2026, 5)
    png = path("may.png")
    status, _, err = run(EXE, ["--png", "2026-05", "-o", png, "--dpi=60"])
    check(status == 0, f"--png: {err}")
    width, height, pixel = read_png(png)
    check((width, height) == (round(A4[0] * 60 / 72), round(A4[1] * 60 / 72)),
          f"--dpi=60 image {width}x{height}")
    check_colours("png 2026-05", pixel, 60, days, holidays, 6)
    if not os.path.exists(path("2026-5.pdf")):  # written by the texts' group
        run(EXE, ["--pdf", "2026-5", "-o", path("2026-5.pdf")])
    status, _, err = tool("pdftoppm", "-r", "50", "-singlefile", path("2026-5.pdf"), path("may-ppm"))
    check(status == 0, f"pdftoppm: {err}")
    width, height, pixel = read_ppm(path("may-ppm.ppm"))
    check_colours("pdf 2026-05", pixel, 50, days, holidays, 6)

    # --fill: the neighbouring days greyed, never red or blue; --monday moves the
    # columns and the heads.
    fill = path("fill.png")
    status, _, err = run(EXE, ["--png", "2026-12", "-o", fill, "--dpi=50", "--fill"])
    width, height, pixel = read_png(fill)
    for row, column in [(0, 0), (0, 1), (4, 5), (4, 6)]:  # Nov 29, 30; Jan 1 (a holiday), 2
        red, blue, black, grey = inks(pixel, cell_box(row, column, 5), 50)
        check(red == 0 and blue == 0 and black == 0 and grey > 10,
              f"--fill cell ({row},{column}): red {red} blue {blue} black {black} grey {grey}")
    plain = path("plain.png")
    run(EXE, ["--png", "2026-12", "-o", plain, "--dpi=50"])
    width, height, pixel = read_png(plain)
    check(sum(inks(pixel, cell_box(0, 0, 5), 50)) == 0, "without --fill the cells before the 1st are empty")

    monday = path("monday.pdf")
    run(EXE, ["--pdf", "2026-11", "-o", monday, "--monday", "--fill"])
    words = words_of(monday)
    heads = sorted((w for w in words if w[4] in "月火水木金土日" and len(w[4]) == 1 and w[1] < 85),
                   key=lambda w: w[0])
    check("".join(w[4] for w in heads) == "月火水木金土日", f"--monday heads {[w[4] for w in heads]}")
    first = [w[4] for w in words if in_box(w, cell_box(0, 6, 6))]
    check(first[:1] == ["1"], f"--monday: 2026-11-01 (a Sunday) not in the last column: {first}")
    lead = [w[4] for w in words if in_box(w, cell_box(0, 0, 6))]
    check(lead[:1] == ["26"], f"--monday --fill: 2026-10-26 not in the first cell: {lead}")

# --- SVG: XML with the texts
if group("svg"):
    svg_dir = os.path.join(tmp, "svg")
    os.mkdir(svg_dir)
    status, _, err = run(EXE, ["--svg", "2026-12", "2027-01", "-o", svg_dir])
    check(status == 0, f"--svg: {err}")
    check(sorted(os.listdir(svg_dir)) == ["zarimek-2026-12.svg", "zarimek-2027-01.svg"],
          f"--svg into a folder: {os.listdir(svg_dir)}")
    days, holidays = expected_month(2026, 12)
    root = ET.parse(os.path.join(svg_dir, "zarimek-2026-12.svg")).getroot()
    check(root.tag == "{http://www.w3.org/2000/svg}svg", f"SVG root {root.tag}")
    check(root.get("width", "").endswith("pt") and abs(float(root.get("width")[:-2]) - A4[0]) < 0.01,
          f"SVG width {root.get('width')}")
    texts = [t.text for t in root.iter("{http://www.w3.org/2000/svg}text")]
    check("令和8年 · 旧10月–11月" in texts, f"SVG: no subtitle among {texts[:3]}")
    for want in [title_of(2026, 12)] + [str(d) for d in days] + \
            [d[2] for d in days.values()] + [d[3] for d in days.values()]:
        check(want in texts, f"SVG: {want!r} not among its texts")
    root = ET.parse(os.path.join(svg_dir, "zarimek-2027-01.svg")).getroot()
    texts = [t.text for t in root.iter("{http://www.w3.org/2000/svg}text")]
    check("元日" in texts and "成人の日" in texts, f"SVG 2027-01 holidays: {texts[:40]}")

    # a missing folder ending in "/" is made; it goes again when the files fail
    status, _, err = run(EXE, ["--png", "2026-01", "2026-02", "--dpi=50", "-o", path("new/")])
    check(status == 0 and sorted(os.listdir(path("new"))) == ["zarimek-2026-01.png", "zarimek-2026-02.png"],
          f"-o new/: {status} {err}")
    status, _, err = run(EXE, ["--png", "2026-01", "--dpi=50", "-o", path("none/deeper/")])
    check(status == 1 and "none/deeper/" in err and not os.path.exists(path("none")),
          f"-o none/deeper/: {status} {err!r}")

    # name patterns
    status, _, err = run(EXE, ["--png", "2026-11", "2027-02", "--dpi=50", "-o", path("cal-%Y-%m-100%%.png")])
    check(status == 0, f"--png pattern: {err}")
    for name in ["cal-2026-11-100%.png", "cal-2026-12-100%.png", "cal-2027-01-100%.png",
                 "cal-2027-02-100%.png"]:
        check(os.path.isfile(path(name)), f"pattern: no {name}")

# --- bad input: one line naming it, exit 2 or 1, nothing written
bad_dir = os.path.join(tmp, "bad")
target = os.path.join(bad_dir, "out.pdf")
BAD = [  # (arguments, exit status, text of the first line)
    (["--pdf", "2026", "-o", "/nonexistent/x.pdf"], 1, "cannot write /nonexistent/x.pdf"),
    (["--pdf", "2026", "-o", os.path.join(bad_dir, "folder.pdf")], 1, "folder.pdf: Is a directory"),
    (["--png", "2026-01", "2026-02", "-o", os.path.join(bad_dir, "folder.pdf", "x", "%m.png")], 1,
     "cannot write"),
    (["--pdf", "2101", "-o", target], 2, "1870-2100"),
    (["--pdf", "1869-11", "1869-12", "-o", target], 2, "1870-2100"),
    (["--rules=classic", "--pdf", "2050", "-o", target], 2, "classic rules date no day of 2050-01"),
    (["--pdf", "2026", "--paper=b5", "-o", target], 2, 'unknown paper size "b5"'),
    (["--pdf", "2026", "--paper"], 2, "--paper needs a value"),
    (["--svg", "2026", "-o", "-"], 2, "-o - writes one file"),
    (["--pdf", "-o", target], 2, "missing FROM"),
    (["--pdf", "2026-13", "-o", target], 2, '"2026-13"'),
    (["--png", "2026", "-o", os.path.join(bad_dir, "x.png")], 2, "one name"),
    (["--png", "2026-01", "-o", os.path.join(bad_dir, "x%d.png")], 2, "%Y, %m and %%"),
    (["--png", "2026-01", "--dpi=10", "-o", target], 2, '--dpi "10"'),
    (["--png", "2026-01", "--dpi=1e3", "-o", target], 2, '--dpi "1e3"'),
    (["--paper=a3", "2026", "12"], 2, "--paper goes with --pdf, --svg or --png"),
    (["-o", target, "2026", "12"], 2, "-o goes with"),
    (["--pdf", "--svg", "2026", "-o", target], 2, "exclude each other"),
    (["-3", "--pdf", "2026", "-o", target], 2, "-3 does not go with --pdf"),
    (["--pdf", "2026", "-o", ""], 2, "empty"),
    (["--rules=classic", "--pdf", "2019", "--with=moon", "-o", target], 2, "--with"),
]
if group("bad_input"):
    os.mkdir(bad_dir)
    os.mkdir(os.path.join(bad_dir, "folder.pdf"))
    for args, want_status, named in BAD:
        status, out, err = run(EXE, args)
        first = err.split("\n")[0]
        check(status == want_status, f"{args}: exit {status}, not {want_status} ({err!r})")
        check(out == "", f"{args}: standard output {out[:60]!r}")
        check(first.startswith("zarimek-cal: ") and named in first, f"{args}: first line {first!r}")
        # the usage errors add the usage line; the others are one line
        check(err.count("\n") == (2 if want_status == 2 and "usage:" in err else 1),
              f"{args}: {err!r}")
        check(sorted(os.listdir(bad_dir)) == ["folder.pdf"] and
              os.listdir(os.path.join(bad_dir, "folder.pdf")) == [],
              f"{args}: left {os.listdir(bad_dir)}")

# zarimek-cal hands the printed forms to zarimek-cal-print beside it (or in
# ../libexec/zarimek): without it, one line naming where it looked, exit 1,
# no file.
if group("print_twin"):
    lone = os.path.join(tmp, "lone")
    os.mkdir(lone)
    subprocess.run(["cp", EXE, os.path.join(lone, "zarimek-cal")], check=True)
    status, out, err = run(os.path.join(lone, "zarimek-cal"), ["--rules=current", "--pdf", "2026-12",
                                                               "-o", "x.pdf"], cwd=lone)
    check(status == 1 and out == "" and err.count("\n") == 1 and "zarimek-cal-print" in err
          and "libexec/zarimek" in err and sorted(os.listdir(lone)) == ["zarimek-cal"],
          f"without zarimek-cal-print: {status} {err!r} {os.listdir(lone)}")
    for place in ("bin", "libexec/zarimek"):
        os.makedirs(os.path.join(lone, "tree", place))
    subprocess.run(["cp", EXE, os.path.join(lone, "tree/bin/zarimek-cal")], check=True)
    subprocess.run(["cp", EXE + "-print", os.path.join(lone, "tree/libexec/zarimek/zarimek-cal-print")],
                   check=True)
    status, out, err = run(os.path.join(lone, "tree/bin/zarimek-cal"),
                           ["--rules=current", "--pdf", "2026-12", "-o", "x.pdf"], cwd=lone)
    check(status == 0 and err == "" and os.path.exists(os.path.join(lone, "x.pdf")),
          f"an installed tree's zarimek-cal-print: {status} {err!r}")

    # a zarimek-cal found as its own twin (a copy, a link) is not started
    # again and again; a twin that cannot be run says so
    def twin_case(name, make):
        folder = os.path.join(tmp, name)
        os.mkdir(folder)
        subprocess.run(["cp", EXE, os.path.join(folder, "zarimek-cal")], check=True)
        make(os.path.join(folder, "zarimek-cal-print"))
        try:
            r = subprocess.run([os.path.join(folder, "zarimek-cal"), "--rules=current", "--pdf",
                                "2026-12", "-o", "x.pdf"], cwd=folder, capture_output=True,
                               env=cal_environment(None), timeout=20)
        except subprocess.TimeoutExpired:
            return None, "(still running after 20 s)", []
        return r.returncode, r.stderr.decode(), sorted(os.listdir(folder))

    def not_runnable(twin):
        subprocess.run(["cp", EXE + "-print", twin], check=True)
        os.chmod(twin, 0o644)

    for name, make, said in (
            ("twin-copy", lambda twin: subprocess.run(["cp", EXE, twin], check=True),
             "started as zarimek-cal-print but is zarimek-cal itself"),
            ("twin-link", lambda twin: os.symlink("zarimek-cal", twin), "is zarimek-cal itself"),
            ("twin-hard-link", lambda twin: os.link(os.path.join(os.path.dirname(twin),
                                                                 "zarimek-cal"), twin),
             "is zarimek-cal itself"),
            ("twin-not-runnable", not_runnable, "zarimek-cal-print: Permission denied")):
        status, err, left = twin_case(name, make)
        check(status == 1 and err.count("\n") == 1 and said in err and "x.pdf" not in left,
              f"{name}: {status} {err!r}")
    # without /proc (a mount namespace of its own): this program's folder from
    # argv[0], also when PATH found it (not in a sanitized build, whose leak
    # check needs /proc)
    with open(EXE, "rb") as f:
        sanitized = b"AddressSanitizer" in f.read()
    if ROOT and shutil.which("unshare") and not sanitized:
        for how in (f"exec '{EXE}'", f"PATH='{os.path.dirname(EXE)}':$PATH exec zarimek-cal"):
            out = path("no-proc.pdf")
            status, _, err = shell(f"unshare -m sh -c \"mount -t tmpfs none /proc && {how} "
                                   f"--rules=current --pdf 2026-12 -o '{out}'\"")
            check(status == 0 and err == "" and os.path.exists(out), f"without /proc ({how}): "
                  f"{status} {err!r}")
            if os.path.exists(out):
                os.remove(out)
    else:
        print("skipped: a run without /proc needs root and unshare, and no sanitizer")

if group("bad_input"):
    # Without d.dat: the classic rules' pages need it for their months and, with
    # --fill, for the months either side.
    if not any(os.path.exists(os.path.join(d, "d.dat"))
               for d in ("/usr/local/share/zarimek", "/usr/share/zarimek")):
        alone = os.path.join(tmp, "alone")
        os.mkdir(alone)
        copy = os.path.join(alone, "zarimek-cal")
        subprocess.run(["cp", EXE, copy], check=True)
        # and the twin that draws the pages, which zarimek-cal looks for beside itself
        subprocess.run(["cp", EXE + "-print", copy + "-print"], check=True)
        for args, want_status in ((["--pdf", "2022-01", "--fill"], 1), (["--pdf", "2022-02", "--fill"], 2),
                                  (["--pdf", "2020-01"], 1), (["--rules=current", "--pdf", "2020-01"], 0)):
            rules = [] if args[0].startswith("--rules") else ["--rules=classic"]
            status, out, err = run(copy, rules + args + ["-o", "x.pdf"], cwd=alone)
            check(status == want_status and (("d.dat" in err) == (want_status == 1)),
                  f"without d.dat {args}: {status} {err!r}")
            check(os.path.exists(os.path.join(alone, "x.pdf")) == (want_status == 0),
                  f"without d.dat {args}: {os.listdir(alone)}")
        # a d.dat that is there but cannot be read is named with its reason
        for make, reason in ((lambda t: os.symlink("d.dat", t), "Too many levels of symbolic links"),
                             (lambda t: (open(t, "w").write("x"), os.chmod(t, 0)),
                              "Permission denied")):
            table = os.path.join(alone, "d.dat")
            make(table)
            status, _, err = shell("exec ./zarimek-cal --rules=classic 2020-01", cwd=alone,
                                   user=as_nobody if ROOT and reason == "Permission denied" else None)
            check(status == 1 and f"{table}: {reason}" in err and err.count("\n") == 1,
                  f"an unreadable d.dat ({reason}): {status} {err!r}")
            os.remove(table)


# --- what -o does with each kind of name
if group("destinations"):
    dest = path("dest")
    os.mkdir(dest)
    # A character device is written in place and stays a device: a node made
    # here with /dev/null's numbers (the machine's own /dev/null and
    # /dev/stdout are never named, so that a fault cannot replace them).
    if ROOT:
        null = os.path.join(dest, "null")
        os.mknod(null, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
        status, out, err = run(EXE, ["--pdf", "2027-01", "-o", null])
        check(status == 0 and err == "" and stat.S_ISCHR(os.lstat(null).st_mode) and
              os.lstat(null).st_rdev == os.makedev(1, 3), f"-o a character device: {status} {err!r}")
        os.remove(null)
    else:
        print("skipped: making a device node needs root (the tests run as root in CI)")
    # /dev/stdout's own shape, a link to /proc/self/fd/1: on a pipe, written into it
    stdout = os.path.join(dest, "stdout")
    os.symlink("/proc/self/fd/1", stdout)
    for form in ("pdf", "png", "svg"):
        status, out, err = shell(f"'{EXE}' --{form} 2027-01 --dpi=50 -o '{stdout}' | cat")
        check(status == 0 and out.startswith(SIGNATURES[form]) and err == "",
              f"-o a link to /proc/self/fd/1 on a pipe ({form}): {status} {out[:8]!r} {err!r}")
    check(os.path.islink(stdout), "the link to /proc/self/fd/1 was replaced")
    os.remove(stdout)
    # a FIFO is written into, not replaced (read here without blocking, so
    # that a program that replaces it cannot leave the test waiting)
    fifo = os.path.join(dest, "fifo")
    os.mkfifo(fifo)
    reader = os.open(fifo, os.O_RDONLY | os.O_NONBLOCK)
    try:
        r = subprocess.run([EXE, "--pdf", "2027-01", "-o", fifo], stdout=subprocess.DEVNULL,
                           stderr=subprocess.PIPE, env=cal_environment(None), timeout=60)
        status, err = r.returncode, r.stderr.decode()
    except subprocess.TimeoutExpired:
        status, err = None, "(still running after 60 s)"
    try:
        got = os.read(reader, 1 << 20)
    except BlockingIOError:
        got = b""
    os.close(reader)
    check(status == 0 and got.startswith(b"%PDF-") and err == "" and
          stat.S_ISFIFO(os.lstat(fifo).st_mode), f"-o FIFO: {status} {got[:8]!r} {err!r}")
    os.remove(fifo)
    # a folder or a link to one is refused; a link to a file writes the file
    os.mkdir(os.path.join(dest, "box"))
    os.symlink("box", os.path.join(dest, "to-box"))
    open(os.path.join(dest, "old.pdf"), "w").write("old")
    os.symlink("old.pdf", os.path.join(dest, "to-old.pdf"))
    os.symlink("made.pdf", os.path.join(dest, "to-made.pdf"))
    for name, status_wanted, said in (("box", 1, "box: Is a directory"),
                                      ("to-box", 1, "to-box: Is a directory"),
                                      ("to-old.pdf", 0, ""), ("to-made.pdf", 0, "")):
        status, out, err = run(EXE, ["--pdf", "2027-01", "-o", os.path.join(dest, name)])
        check(status == status_wanted and (said in err if said else err == "") and
              err.count("\n") == (1 if said else 0), f"-o {name}: {status} {err!r}")
    check(os.path.islink(os.path.join(dest, "to-old.pdf")) and
          open(os.path.join(dest, "old.pdf"), "rb").read(5) == b"%PDF-", "-o a link to a file")
    check(os.path.islink(os.path.join(dest, "to-made.pdf")) and
          open(os.path.join(dest, "made.pdf"), "rb").read(5) == b"%PDF-", "-o a dangling link")
    check(os.listdir(os.path.join(dest, "box")) == [], "-o a folder: something written into it")
    # a replaced file keeps its mode
    kept = os.path.join(dest, "kept.pdf")
    open(kept, "w").write("old")
    os.chmod(kept, 0o600)
    status, out, err = run(EXE, ["--pdf", "2027-01", "-o", kept])
    check(status == 0 and os.stat(kept).st_mode & 0o7777 == 0o600, f"mode of a replaced file: "
          f"{oct(os.stat(kept).st_mode)} {err!r}")
    # a read-only file: refused as the shell refuses it, unless --force (as a
    # user other than root, who may write to it)
    locked_dir = os.path.join(dest, "locked")
    os.mkdir(locked_dir)
    locked = os.path.join(locked_dir, "locked.pdf")
    open(locked, "w").write("old")
    os.chmod(locked, 0o444)
    if ROOT:
        os.chown(locked_dir, NOBODY, NOBODY)
        os.chown(locked, NOBODY, NOBODY)
    user = as_nobody if ROOT else None
    status, _, err = shell(f"exec '{EXE}' --pdf 2027-01 -o locked.pdf", cwd=locked_dir, user=user)
    check(status == 1 and err == "zarimek-cal: cannot write locked.pdf: Permission denied\n" and
          open(locked).read() == "old" and os.listdir(locked_dir) == ["locked.pdf"],
          f"a read-only file: {status} {err!r} {os.listdir(locked_dir)}")
    status, _, err = shell(f"exec '{EXE}' --pdf 2027-01 --force -o locked.pdf", cwd=locked_dir,
                           user=user)
    check(status == 0 and open(locked, "rb").read(5) == b"%PDF-" and
          os.stat(locked).st_mode & 0o777 == 0o444, f"--force on a read-only file: {status} {err!r}")
    # a folder given by a link: followed when it is the user's or root's
    os.symlink("box", os.path.join(dest, "mine"))
    status, out, err = run(EXE, ["--svg", "2027-01", "-o", os.path.join(dest, "mine/")])
    check(status == 0 and os.listdir(os.path.join(dest, "box")) == ["zarimek-2027-01.svg"],
          f"-o a link of one's own to a folder: {status} {err!r}")
    if ROOT:
        theirs = os.path.join(dest, "theirs")
        os.symlink("box", theirs)
        os.lchown(theirs, NOBODY, NOBODY)
        status, out, err = run(EXE, ["--svg", "2027-02", "-o", theirs + "/"])
        check(status == 1 and "symlink of another user" in err and err.count("\n") == 1 and
              os.listdir(os.path.join(dest, "box")) == ["zarimek-2027-01.svg"],
              f"-o another user's link to a folder: {status} {err!r}")
    # two spellings of one name in a pattern are one name
    os.makedirs(os.path.join(dest, "d", "2026"))
    os.makedirs(os.path.join(dest, "d", "2027"))
    status, out, err = run(EXE, ["--svg", "2026-01", "2027-01", "-o",
                                 os.path.join(dest, "d/%Y/../m%m.svg")])
    check(status == 2 and "one name" in err and os.listdir(os.path.join(dest, "d")) != [],
          f"d/%Y/../m%m.svg: {status} {err!r}")
    check(sorted(os.listdir(os.path.join(dest, "d"))) == ["2026", "2027"], "d/%Y/../: files left")
    # the longest name the system allows
    long_name = "n" * 247 + ".pdf"
    status, out, err = run(EXE, ["--pdf", "2027-01", "-o", os.path.join(dest, long_name)])
    check(status == 0 and os.path.isfile(os.path.join(dest, long_name)),
          f"a name of 251 characters: {status} {err!r}")


def listing(folder):
    return sorted(os.listdir(folder))


def wait_for(condition, seconds=60):
    end = time.time() + seconds
    while time.time() < end:
        if condition():
            return True
        time.sleep(0.02)
    return False


# --- a long run killed half-way leaves every name as it was
if group("signals"):
    for sig in (signal.SIGINT, signal.SIGTERM, signal.SIGHUP):
        for form, output in (("svg", "d/"), ("pdf", "d/all.pdf")):
            folder = path(f"killed-{form}-{sig.name}")
            os.makedirs(os.path.join(folder, "d"))
            open(os.path.join(folder, "d", "all.pdf"), "w").write("old")
            p = subprocess.Popen([EXE, f"--{form}", "1870", "2100", "-o", output], cwd=folder,
                                 stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                 env=cal_environment(None))
            d = os.path.join(folder, "d")
            # killed with 20 hidden files made (SVG), or once the PDF has grown
            started = wait_for(lambda: len(os.listdir(d)) > 20 if form == "svg" else
                               any(n.startswith(".") and os.path.getsize(os.path.join(d, n)) > 100000
                                   for n in os.listdir(d)))
            p.send_signal(sig)
            status = p.wait()
            p.stderr.close()
            check(started and status == -sig, f"{form} killed by {sig.name}: exit {status}")
            check(listing(d) == ["all.pdf"] and open(os.path.join(d, "all.pdf")).read() == "old",
                  f"{form} killed by {sig.name}: left {listing(d)[:5]}")
    # the file size limit ends the run by SIGXFSZ, leaving nothing
    folder = path("xfsz")
    os.mkdir(folder)
    status, _, err = shell(f"ulimit -f 200; exec '{EXE}' --pdf 1870 2100 -o all.pdf", cwd=folder)
    check(status == 128 + signal.SIGXFSZ or status == -signal.SIGXFSZ, f"SIGXFSZ: exit {status}")
    check(listing(folder) == [], f"SIGXFSZ: left {listing(folder)}")

# --- few descriptors, closed standard ones
if group("descriptors"):
    # every file of a long range, a descriptor at a time
    folder = path("many")
    os.mkdir(folder)
    status, _, err = shell(f"ulimit -n 64; exec '{EXE}' --svg 1870 2100 -o '{folder}'")
    names = listing(folder)
    check(status == 0 and err == "" and len(names) == 2772 and names[0] == "zarimek-1870-01.svg"
          and names[-1] == "zarimek-2100-12.svg", f"ulimit -n 64: {status} {err!r} {len(names)}")
    # closed standard descriptors: what fontconfig says goes nowhere, not into
    # the file (a configuration it warns about)
    config = path("warns.conf")
    with open(config, "w") as f:
        f.write('<?xml version="1.0"?>\n<fontconfig><include ignore_missing="yes">'
                "/etc/fonts/fonts.conf</include><unknown-element/></fontconfig>\n")
    for form in ("pdf", "png", "svg"):
        for closed in ("2>&-", "0<&- 1>&- 2>&-"):
            out = path(f"closed.{form}")
            status, _, _ = shell(f"exec '{EXE}' --{form} 2027-01 --dpi=50 -o '{out}' {closed}",
                                 env={"FONTCONFIG_FILE": config})
            head = open(out, "rb").read(8) if os.path.exists(out) else b""
            check(status == 0 and head.startswith(SIGNATURES[form]),
                  f"--{form} with {closed}: exit {status}, begins {head!r}")

# --- without fonts: one line and no file, unless --allow-missing-fonts
if group("fonts"):
    empty = path("empty.conf")
    with open(empty, "w") as f:
        f.write(f'<?xml version="1.0"?>\n<fontconfig><cachedir>{tmp}/fc-cache</cachedir>'
                "</fontconfig>\n")
    folder = path("no-fonts")
    os.mkdir(folder)
    for form in ("pdf", "png", "svg"):
        status, out, err = run(EXE, [f"--{form}", "2027-01", "--dpi=50", "-o", folder + "/x." + form],
                               env={"FONTCONFIG_FILE": empty})
        check(status == 1 and err.count("\n") == 1 and "fonts-ipafont" in err and
              "--allow-missing-fonts" in err and listing(folder) == [],
              f"--{form} without fonts: {status} {err!r} {listing(folder)}")
        status, out, err = run(EXE, [f"--{form}", "2027-01", "--dpi=50", "-o", folder + "/x." + form,
                                     "--allow-missing-fonts"], env={"FONTCONFIG_FILE": empty})
        check(status == 0 and err.count("\n") == 1 and "fonts-ipafont" in err and
              listing(folder) == ["x." + form], f"--{form} --allow-missing-fonts: {status} {err!r}")
        os.remove(folder + "/x." + form)

check(not group.unasked(), f"groups listed but never asked for: {group.unasked()}")

subprocess.run(["rm", "-rf", tmp])
if failures:
    print("\n".join(failures[:60]))
    print(f"{len(failures)} failures")
    sys.exit(1)
print("zarimek-cal print: all checks passed")
