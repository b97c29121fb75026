#!/usr/bin/env python3
"""End-to-end tests of ザリメク through the headless backend.

Each case writes a script of input commands, runs the program with
ZARIMEK_BACKEND=headless, and checks the trace (one JSON object a line) and,
where it matters, the screenshots.

    e2e.py --exe build/zarimek --templates build/app/zarimek_zarimek_rc.cpp \
           --ids app/zarimek_ids.h CASE [CASE ...]
"""

import argparse
import datetime
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import traceback
import zlib

# --- running the program -----------------------------------------------------------


class Run:
    def __init__(self, rc, events, stdout, stderr, workdir):
        self.rc = rc
        self.events = events
        self.stdout = stdout
        self.stderr = stderr
        self.workdir = workdir

    def of(self, ev, **match):
        return [e for e in self.events
                if e.get("ev") == ev and all(e.get(k) == v for k, v in match.items())]

    def dialog_sequence(self):
        """('dialog'|'enddialog', template) in the order they happened."""
        return [(e["ev"], e["template"]) for e in self.events
                if e.get("ev") in ("dialog", "enddialog")]

    def opened(self):
        return [t for ev, t in self.dialog_sequence() if ev == "dialog"]

    def textouts(self, window):
        return self.of("textout", window=window)

    def describe(self):
        return "exit %s\nstdout:\n%s\nstderr:\n%s\ntrace:\n%s" % (
            self.rc, self.stdout, self.stderr,
            "\n".join(json.dumps(e, ensure_ascii=False) for e in self.events))


EXE = None
KEEP = os.environ.get("E2E_KEEP")  # keep the work folders for a look


def run(script, today="2019-05-10", cwd=None, exe=None, args=()):
    """Runs the program on `script` (a list of lines) with the command-line
    `args` (the classic rules unless they say otherwise); returns a Run."""
    work = tempfile.mkdtemp(prefix="zarimek-e2e-")
    script_path = os.path.join(work, "input.txt")
    trace_path = os.path.join(work, "trace.jsonl")
    with open(script_path, "w", encoding="utf-8") as f:
        f.write("\n".join(script) + "\n")
    env = dict(os.environ)
    env.pop("ZARIMEK_RULES", None)
    env.update(ZARIMEK_BACKEND="headless", ZARIMEK_SCRIPT=script_path,
               ZARIMEK_TRACE=trace_path)
    if today is None:
        env.pop("ZARIMEK_TODAY", None)
    else:
        env["ZARIMEK_TODAY"] = today
    p = subprocess.run([exe or EXE] + list(args), cwd=cwd or os.path.dirname(EXE), env=env,
                       capture_output=True, timeout=120)
    events = []
    if os.path.exists(trace_path):
        with open(trace_path, encoding="utf-8") as f:
            events = [json.loads(line) for line in f if line.strip()]
    r = Run(p.returncode, events, p.stdout.decode("cp932", "replace"),
            p.stderr.decode("utf-8", "replace"), work)
    if not KEEP:
        shutil.rmtree(work, ignore_errors=True)
    return r


class Failure(Exception):
    pass


def check(cond, message, r=None):
    if not cond:
        raise Failure(message + ("\n" + r.describe() if r is not None else ""))


def check_closed_cleanly(r):
    check(r.rc == 0, "the program should end with exit code 0", r)
    exits = r.of("exit")
    check(exits and exits[-1].get("code") == 0, "the trace should end with exit code 0", r)


# --- script pieces -----------------------------------------------------------------------

def clear_field():
    # End, then more Backspaces than a field can hold characters.
    return ["key End"] + ["key Backspace"] * 8


def enter_date(year, month):
    """Opens the date dialog by keyboard, replaces both texts, presses 入力終り."""
    lines = ["key Alt+Y"] + clear_field()
    if year:
        lines.append("text " + year)
    lines += ["key Tab"] + clear_field()
    if month:
        lines.append("text " + month)
    lines += ["key Tab", "key Enter"]  # the focus is on 入力終り now
    return lines


# --- the compiled templates and the ids ------------------------------------------------------

def read_ids(path):
    """{NAME: value} of the header's `#define NAME number` lines."""
    ids = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            m = re.match(r"\s*#\s*define\s+(\w+)\s+(0[xX][0-9a-fA-F]+|\d+)\b", line)
            if m:
                ids[m.group(1)] = int(m.group(2), 0)
    return ids


def c_bytes(literal):
    """The bytes of a C string literal's body as zrc writes it (octal escapes)."""
    out, i = bytearray(), 0
    while i < len(literal):
        c = literal[i]
        if c == "\\" and literal[i + 1] in "01234567":
            out.append(int(literal[i + 1:i + 4], 8))
            i += 4
        elif c == "\\":
            out.append(ord(literal[i + 1]))
            i += 2
        else:
            out.append(ord(c))
            i += 1
    return bytes(out)


STRING = r'"((?:[^"\\]|\\.)*)"'


def read_templates(path):
    """The menus and dialog templates of zrc's output: (menus, dialogs) with
    menus {name: [(text bytes, id, flags)]} in template order and dialogs
    {name: ((x, y, cx, cy), [(class, id, (x, y, cx, cy))])}."""
    with open(path, encoding="ascii") as f:
        text = f.read()
    menus = {}
    for name, body in re.findall(r"^// MENU (\w+)\n[^\n]*\n(.*?)^\};", text, re.M | re.S):
        menus[name] = [(c_bytes(t), int(i), 0 if fl == "0" else
                        (0x10 if "kMenuPopup" in fl else 0) | (0x80 if "kMenuEnd" in fl else 0))
                       for t, i, fl in re.findall(r"^    \{" + STRING + r", (\d+), ([^}]*)\},$",
                                                  body, re.M)]
    items = {}
    for name, body in re.findall(r"^// DIALOG (\w+)\n[^\n]*\n(.*?)^\};", text, re.M | re.S):
        items[name] = [(cls, int(i), tuple(int(v) for v in rect))
                       for cls, _, i, rect in
                       ((m[0], m[1], m[2], m[3:]) for m in re.findall(
                           r"\{" + STRING + ", " + STRING +
                           r", (-?\d+), 0x[0-9a-f]+u, (-?\d+), (-?\d+), (-?\d+), (-?\d+)\}",
                           body))]
    dialogs = {}
    for name, x, y, cx, cy in re.findall(
            r"^    \{\"(\w+)\", 0x[0-9a-f]+u, (-?\d+), (-?\d+), (-?\d+), (-?\d+), ", text, re.M):
        dialogs[name] = ((int(x), int(y), int(cx), int(cy)), items.get(name, []))
    return menus, dialogs


# Where things are, in pixels of the main window (frame included), by the
# layer's metrics: a menu bar item is its text (8 pixels a byte, the '&' not
# counted) with 8 pixels on each side, from x 1 at y 28; a pop-up opens below
# its item, its items 18 pixels high from y 40.  Dialogs stand at their
# template position (2 pixels a dialog unit) from the client area's origin
# (1, 39), inside a 4-pixel dialog frame.  The texts, ids and template
# positions come from the compiled templates, the ids' names from the header.
CLIENT = (1, 39)  # the client area's origin in the window: border, caption, menu bar
MENU_Y = 28
POPUP_TOP = 40
MENU_ITEM_HEIGHT = 18
DIALOG_FRAME = 4

MENU_DATE = MENU_CALENDARS = MENU_ABOUT = POPUP_ROKUYO = POPUP_KYUREKI = None
POPUP_REKICHU = None  # the almanac, third in the pop-up of the current rules' menu
POPUP_ITEMS = {}      # {menu name: number of items in its pop-up}
BUTTONS = {}


def menu_places(menu):
    """({bar id or "popup": centre}, {pop-up item id: centre}) of a menu."""
    bar, popups, x, k = {}, {}, 1, 0
    while k < len(menu):
        text, item_id, flags = menu[k]
        width = 16 + 8 * len(text.replace(b"&", b""))
        centre = (x + width // 2, MENU_Y)
        if flags & 0x10:
            bar["popup"] = centre
            row = 0
            while True:
                k += 1
                sub_text, sub_id, sub_flags = menu[k]
                popups[sub_id] = (x + 40, POPUP_TOP + MENU_ITEM_HEIGHT * row + 9)
                row += 1
                if sub_flags & 0x80:
                    break
        else:
            bar[item_id] = centre
        x += width
        k += 1
    return bar, popups


def locate(templates_path, ids_path):
    """Sets the click positions of the menu items and dialog buttons."""
    global MENU_DATE, MENU_CALENDARS, MENU_ABOUT, POPUP_ROKUYO, POPUP_KYUREKI, POPUP_REKICHU
    ids = read_ids(ids_path)
    menus, dialogs = read_templates(templates_path)
    bar, popups = menu_places(menus["MMENU"])
    bar2, popups2 = menu_places(menus["MMENU2"])
    # The current rules' menu is the classic one with one more pop-up item.
    check(bar2 == bar and {k: v for k, v in popups2.items() if k in popups} == popups,
          "MMENU2 places the items of MMENU where MMENU does")
    POPUP_REKICHU = popups2[ids["IDM_REKICHU"]]
    POPUP_ITEMS.update(MMENU=len(popups), MMENU2=len(popups2))
    MENU_DATE = bar[ids["IDM_DATE"]]
    MENU_ABOUT = bar[ids["IDM_ABOUT"]]
    MENU_CALENDARS = bar["popup"]
    POPUP_ROKUYO = popups[ids["IDM_ROKUYO"]]
    POPUP_KYUREKI = popups[ids["IDM_KYUREKI"]]
    for template, button in [("YDIALOG", "IDC_DATE_DONE"), ("ABOUT", "IDC_ABOUT_OK"),
                             ("RDIALOG", "IDC_ROKUYO_END"), ("KDIALOG", "IDC_KYUREKI_END"),
                             ("CDIALOG", "IDC_CHUUKOKU_OK"), ("C2DIALOG", "IDC_CHUUKOKU2_OK"),
                             ("C3DIALOG", "IDC_CHUUKOKU3_OK"), ("RCDIALOG", "IDC_REKICHU_END")]:
        (dx, dy, _, _), controls = dialogs[template]
        (bx, by, bw, bh), = [r for cls, i, r in controls if cls == "BUTTON" and i == ids[button]]
        left = CLIENT[0] + 2 * dx + DIALOG_FRAME
        top = CLIENT[1] + 2 * dy + DIALOG_FRAME
        BUTTONS[template] = (left + 2 * bx + bw, top + 2 * by + bh)


def click(xy):
    return "click %d %d" % xy


def mouse_script():
    return [click(MENU_DATE), click(BUTTONS["YDIALOG"]),
            click(MENU_ABOUT), click(BUTTONS["ABOUT"]),
            click(MENU_CALENDARS), click(POPUP_ROKUYO), click(BUTTONS["RDIALOG"]),
            click(MENU_CALENDARS), click(POPUP_KYUREKI), click(BUTTONS["KDIALOG"])]


ROKUYO_KEYS = ["key Alt+C", "key R"]
KYUREKI_KEYS = ["key Alt+C", "key K"]
DISMISS = ["key Enter"]  # every dialog's one button holds the focus

ROKUYO_NAMES = ["赤口", "先勝", "友引", "先負", "仏滅", "大安"]
BLANK = "    "

# --- PNG reading (screenshots) --------------------------------------------------------------


def read_png(path, alpha=False):
    """Width, height and rows of (r, g, b) of an 8-bit RGB or RGBA PNG; with
    alpha, rows of (r, g, b, a) of an RGBA one."""
    with open(path, "rb") as f:
        data = f.read()
    check(data[:8] == b"\x89PNG\r\n\x1a\n", path + " is not a PNG")
    pos, idat, width, height, ctype = 8, b"", 0, 0, 0
    while pos < len(data):
        length = int.from_bytes(data[pos:pos + 4], "big")
        kind = data[pos + 4:pos + 8]
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width = int.from_bytes(body[0:4], "big")
            height = int.from_bytes(body[4:8], "big")
            depth, ctype = body[8], body[9]
            check(depth == 8 and ctype in ((6,) if alpha else (2, 6)),
                  "unexpected PNG format in " + path)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    bpp = 3 if ctype == 2 else 4
    stride = width * bpp
    rows, prev, i = [], bytearray(stride), 0
    for _ in range(height):
        ftype, line = raw[i], bytearray(raw[i + 1:i + 1 + stride])
        i += 1 + stride
        for x in range(stride):
            a = line[x - bpp] if x >= bpp else 0
            b = prev[x]
            c = prev[x - bpp] if x >= bpp else 0
            if ftype == 1:
                line[x] = (line[x] + a) & 0xFF
            elif ftype == 2:
                line[x] = (line[x] + b) & 0xFF
            elif ftype == 3:
                line[x] = (line[x] + (a + b) // 2) & 0xFF
            elif ftype == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[x] = (line[x] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xFF
        keep = 4 if alpha else 3
        rows.append([tuple(line[x * bpp:x * bpp + keep]) for x in range(width)])
        prev = line
    return width, height, rows


# --- the cases --------------------------------------------------------------------------------

CASES = {}


def case(fn):
    CASES[fn.__name__] = fn
    return fn


def check_each_ended(r, templates):
    """Each template opened once, in this order, and ended with value 0."""
    seq = r.dialog_sequence()
    want = []
    for t in templates:
        want += [("dialog", t), ("enddialog", t)]
    check(seq == want, "dialogs should be %s, were %s" % (want, seq), r)
    check(all(e.get("value") == 0 for e in r.of("enddialog")),
          "every dialog ends with value 0", r)


@case
def menu_keyboard():
    """Alt+Y, Alt+J, Alt+C R and Alt+C K open their dialogs, and so does F10
    with the arrow keys; Enter ends each."""
    r = run(["key Alt+Y", "key Tab", "key Tab", "key Enter",
             "key Alt+J"] + DISMISS + ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS +
            ["key F10", "key Enter"] + ["key Tab", "key Tab", "key Enter"] +
            ["key F10", "key Right", "key Enter", "key Down", "key Enter"] + DISMISS)
    check_each_ended(r, ["YDIALOG", "ABOUT", "RDIALOG", "KDIALOG", "YDIALOG", "KDIALOG"])
    check_closed_cleanly(r)


@case
def menu_mouse():
    """The four commands chosen with the mouse on the menu bar and in its
    pop-up, each dialog ended by a click on its button."""
    for menu, template in [([MENU_DATE], "YDIALOG"), ([MENU_ABOUT], "ABOUT"),
                           ([MENU_CALENDARS, POPUP_ROKUYO], "RDIALOG"),
                           ([MENU_CALENDARS, POPUP_KYUREKI], "KDIALOG")]:
        r = run([click(xy) for xy in menu] + [click(BUTTONS[template])])
        check_each_ended(r, [template])
        check_closed_cleanly(r)


@case
def after_mouse_close():
    """A dialog ended by a click leaves the program taking input as before:
    the next command opens its dialog and Enter ends it."""
    r = run(mouse_script() + ["key Alt+J"] + DISMISS)
    check_each_ended(r, ["YDIALOG", "ABOUT", "RDIALOG", "KDIALOG", "ABOUT"])
    check_closed_cleanly(r)


@case
def start_date():
    """Today's year and month are the requested date until the date dialog
    stores others; January is the text "1"; a year after 2019 is refused."""
    r = run(ROKUYO_KEYS + DISMISS + ["key Alt+Y", "key Tab", "key Tab", "key Enter"] +
            ROKUYO_KEYS + DISMISS, today="2019-01-31")
    check_each_ended(r, ["RDIALOG", "YDIALOG", "RDIALOG"])
    titles = [e["text"] for e in r.textouts("RDIALOG") if e["y"] == 7]
    check(titles and set(titles) == {" １ 月"}, "both calendars show January", r)
    check_closed_cleanly(r)

    r = run(ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS, today="2031-07-04")
    check_each_ended(r, ["C2DIALOG", "C2DIALOG"])
    check_closed_cleanly(r)


def calendar_title(r, template):
    return [e["text"] for e in r.textouts(template) if e["y"] == 7]


@case
def date_dialog():
    """The dialog stores what was typed, cut to 4 and 2 bytes, and shows it
    again when it is reopened, valid or not."""
    # Typed and cut: 201712 -> 2017, 065 -> 06.
    r = run(enter_date("201712", "065") + ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS)
    check_each_ended(r, ["YDIALOG", "RDIALOG", "KDIALOG"])
    check(calendar_title(r, "RDIALOG")[:1] == [" ６ 月"], "June 2017 expected", r)
    check(calendar_title(r, "KDIALOG")[:2] == ["  旧", "  皐月"],
          "June 2017 begins in the 5th lunar month", r)
    check_closed_cleanly(r)

    # Reopened and confirmed unchanged: the texts last stored come back.
    reopen = ["key Alt+Y", "key Tab", "key Tab", "key Enter"]
    r = run(enter_date("1999", "12") + reopen + ROKUYO_KEYS + DISMISS)
    check_each_ended(r, ["YDIALOG", "YDIALOG", "RDIALOG"])
    check(calendar_title(r, "RDIALOG")[:1] == ["１２月"], "December 1999 expected", r)

    # Invalid texts are kept too, and refused again after the reopening.
    r = run(enter_date("19x9", "3") + ROKUYO_KEYS + DISMISS + reopen + KYUREKI_KEYS + DISMISS)
    check_each_ended(r, ["YDIALOG", "CDIALOG", "YDIALOG", "CDIALOG"])
    check_closed_cleanly(r)


# (year typed, month typed, the dialog the rokuyō command then opens)
VALIDATION = [
    ("", "5", "C2DIALOG"),          # empty year: 0, out of range, not a non-digit
    ("2019", "", "C2DIALOG"),
    ("0612", "1", "RDIALOG"),
    ("612", "1", "RDIALOG"),
    ("611", "1", "C2DIALOG"),
    ("2019", "12", "RDIALOG"),
    ("2020", "1", "C2DIALOG"),
    ("2019", "0", "C2DIALOG"),
    ("2019", "00", "C2DIALOG"),
    ("2019", "13", "C2DIALOG"),
    ("2019", "01", "RDIALOG"),
    ("20190", "1", "RDIALOG"),      # cut to 2019
    ("2019", "123", "RDIALOG"),     # cut to 12
    (" 201", "5", "CDIALOG"),       # leading space
    ("201.", "5", "CDIALOG"),       # trailing point
    ("２０１９", "5", "CDIALOG"),    # full-width digits (cut to the bytes of ２０)
    ("20x9", "13", "CDIALOG"),      # a non-digit wins over the range
    ("2020", "1.", "CDIALOG"),
    ("99", "-1", "CDIALOG"),
    ("20\x7f19", "5", "RDIALOG"),  # DEL is not typed: 2019
]


@case
def validation():
    """Inchk and YMDchk decide between the calendar and the two warnings."""
    script = []
    for year, month, _ in VALIDATION:
        script += enter_date(year, month) + ROKUYO_KEYS + DISMISS
    # The old-calendar command runs the same tests.
    script += enter_date("2019x", "5") + KYUREKI_KEYS + DISMISS   # cut: still 2019
    script += enter_date("1x", "5") + KYUREKI_KEYS + DISMISS
    script += enter_date("611", "5") + KYUREKI_KEYS + DISMISS
    r = run(script)
    got = [t for t in r.opened() if t != "YDIALOG"]
    want = [w for _, _, w in VALIDATION] + ["KDIALOG", "CDIALOG", "C2DIALOG"]
    for (year, month, w), g in zip(VALIDATION, got):
        check(g == w, "year %r month %r: %s expected, %s opened" % (year, month, w, g), r)
    check(got == want, "dialogs %s expected, %s opened" % (want, got), r)
    check_closed_cleanly(r)


@case
def escape():
    """Esc (id 2) leaves every dialog open, and so does Enter in a field of
    the date dialog (id 1); a menu key meanwhile reaches no menu."""
    opening = {
        "YDIALOG": ["key Alt+Y"],
        "ABOUT": ["key Alt+J"],
        "RDIALOG": ROKUYO_KEYS,
        "KDIALOG": KYUREKI_KEYS,
        "CDIALOG": enter_date("x", "5") + ROKUYO_KEYS,
        "C2DIALOG": enter_date("1", "5") + ROKUYO_KEYS,
    }
    for template, keys in opening.items():
        # Alt+J opens the About box again if the dialog has gone.
        extra = ["key Enter"] if template == "YDIALOG" else []
        closing = ["key Tab", "key Tab", "key Enter"] if template == "YDIALOG" else DISMISS
        r = run(keys + ["key Escape", "key Escape"] + extra + ["key Alt+J"] + closing)
        seq = r.dialog_sequence()
        check(("dialog", template) in seq, "%s should open" % template, r)
        rest = seq[seq.index(("dialog", template)):]
        check(rest == [("dialog", template), ("enddialog", template)],
              "%s should stay open through Esc and end once, by its button" % template, r)
        check_closed_cleanly(r)


def cells(r, template, xleft, xstep, start=0):
    """The title texts and the 42 cells of the paint that starts at textout
    number `start` of the dialog: {(i, j): (upper, lower)}."""
    outs = r.textouts(template)
    # The title's pieces, at y 7: the classic sign and name, or the current
    # rules' year before them.
    titles = next((k for k, e in enumerate(outs[start:]) if e["y"] != 7), 0)
    paint = outs[start:start + titles + 84]
    check(len(paint) == titles + 84, "%s paints %d texts" % (template, titles + 84), r)
    for e in paint[:titles]:
        check(e["face"] == "MS 明朝" and e["height"] == -25 and e["color"] == "000000",
              "titles are black in MS 明朝, -25: %s" % e, r)
    grid = {}
    k = titles
    for j in range(6):
        for i in range(7):
            up, low = paint[k], paint[k + 1]
            k += 2
            x = xleft + xstep * i
            check((up["x"], up["y"]) == (x, 40 + 30 * j) and
                  (low["x"], low["y"]) == (x, 55 + 30 * j),
                  "cell %d,%d at x %d, y %d and %d: %s %s" % (i, j, x, 40 + 30 * j,
                                                              55 + 30 * j, up, low), r)
            for e in (up, low):
                check(e["face"] == "MS 明朝" and e["height"] == -16,
                      "cells in MS 明朝, -16: %s" % e, r)
            check(up["color"] == low["color"], "both texts of a cell in one colour", r)
            grid[(i, j)] = (up["text"], low["text"], up["color"])
    return [e["text"] for e in paint[:titles]], [(e["x"], e["y"]) for e in paint[:titles]], grid


def check_weekend_colours(r, grid):
    for j in range(6):
        for i in (0, 6):
            up, low, color = grid[(i, j)]
            if up == BLANK:
                want = "ff0000" if i == 0 else "0000ff"
                check(low == BLANK and color == want,
                      "blank cell %d,%d drawn in %s" % (i, j, want), r)
            elif i == 0:
                check(color == "ff0000", "Sundays are red", r)


def day_cell(first_weekday, day):
    pos = first_weekday + day - 1
    return pos % 7, pos // 7


@case
def rokuyo_calendar():
    """May 2019: the title, 42 cells at their places in their fonts and
    colours, rokuyō names under the days, the same again after a repaint."""
    r = run(ROKUYO_KEYS + ["repaint"] + DISMISS, today="2019-05-10")
    check_each_ended(r, ["RDIALOG"])
    titles, where, grid = cells(r, "RDIALOG", 50, 35)
    check(titles == [" ５ 月"] and where == [(130, 7)], "title ' ５ 月' at 130, 7", r)
    first = 3  # 1 May 2019 was a Wednesday
    days = {day_cell(first, d): d for d in range(1, 32)}
    full = "０１２３４５６７８９"
    for (i, j), (up, low, color) in grid.items():
        if (i, j) in days:
            d = days[(i, j)]
            label = (" " + full[d] + " ") if d < 10 else full[d // 10] + full[d % 10]
            check(up == label, "day %d labelled %r, not %r" % (d, label, up), r)
            check(low in ROKUYO_NAMES, "day %d has a rokuyō name, not %r" % (d, low), r)
        else:
            check(up == BLANK and low == BLANK, "cell %d,%d outside the month is blank" % (i, j), r)
    check_weekend_colours(r, grid)
    # Rokuyō of days either side of the new moon of 5 May 2019 (lunar 4/1):
    # 1 May is 3/27, 4 May is 3/30.
    for d, name in [(1, "大安"), (4, "友引"), (5, "仏滅"), (6, "大安")]:
        check(grid[day_cell(first, d)][1] == name, "%d May 2019 is %s" % (d, name), r)
    check(grid[day_cell(first, 3)][2] == "ff0000", "3 May (a holiday) is red", r)
    check(grid[day_cell(first, 10)][2] == "000000", "10 May (a Friday) is black", r)
    check(grid[day_cell(first, 11)][2] == "0000ff", "11 May (a Saturday) is blue", r)
    # The repaint draws the same model again, text for text.
    outs = r.textouts("RDIALOG")
    check(len(outs) >= 170 and outs[85:170] == outs[:85],
          "the repaint draws the same 85 texts", r)
    check_closed_cleanly(r)


@case
def kyureki_calendar():
    """June 2017: lunisolar days under the days, the leap month from 24 June
    with its 5-byte mark, the title at x 110 and 160; July 2017 begins in
    the leap month."""
    r = run(KYUREKI_KEYS + ["repaint"] + DISMISS + enter_date("2017", "7") + KYUREKI_KEYS +
            DISMISS, today="2017-06-15")
    check_each_ended(r, ["KDIALOG", "YDIALOG", "KDIALOG"])
    titles, where, grid = cells(r, "KDIALOG", 10, 45)
    check(titles == ["  旧", "  皐月"] and where == [(110, 7), (160, 7)],
          "June 2017: '  旧' at 110 and '  皐月' at 160", r)
    first = 4  # 1 June 2017 was a Thursday, lunar 5/7
    check(grid[day_cell(first, 1)][1] == " 七 ", "1 June 2017 is lunar day 7", r)
    check(grid[day_cell(first, 23)][1] == "弐九", "23 June 2017 is lunar day 29", r)
    for d in range(1, 24):
        check(not grid[day_cell(first, d)][1].endswith("ｳ"), "no leap mark before 24 June", r)
    check(grid[day_cell(first, 24)][1] == " 壱 ｳ", "24 June 2017 is leap 5/1", r)
    check(grid[day_cell(first, 30)][1] == " 七 ｳ", "30 June 2017 is leap 5/7", r)
    leap = r.textouts("KDIALOG")[2 + 2 * (7 * 3 + 6) + 1]
    check(len(leap["text"].encode("cp932")) == 5 and leap["x"] == 10 + 45 * 6,
          "the leap day's text is 5 bytes at its column's x", r)
    check_weekend_colours(r, grid)
    outs = r.textouts("KDIALOG")
    check(outs[86:172] == outs[:86], "the repaint draws the same 86 texts", r)
    titles, _, grid = cells(r, "KDIALOG", 10, 45, start=172)
    check(titles == ["旧閏", "  皐月"], "July 2017 opens in the leap 5th month", r)
    check_closed_cleanly(r)


@case
def before_table():
    """A month before the new-moon table: the calendar with blank lower texts."""
    r = run(enter_date("1850", "5") + ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS)
    check_each_ended(r, ["YDIALOG", "RDIALOG", "KDIALOG"])
    for template, xleft, xstep in (("RDIALOG", 50, 35), ("KDIALOG", 10, 45)):
        _, _, grid = cells(r, template, xleft, xstep)
        check(all(low == BLANK for _, low, _ in grid.values()),
              "%s of May 1850 has blank lower texts" % template, r)
        check(grid[day_cell(3, 1)][0] == " １ ", "1 May 1850 was a Wednesday", r)
    check_closed_cleanly(r)


@case
def table_missing():
    """Without d.dat no calendar is drawn: the warning C3DIALOG opens in its
    place, and standard output still gets the readers' message."""
    with tempfile.TemporaryDirectory(prefix="zarimek-noddat-") as bare:
        exe = os.path.join(bare, "zarimek")
        shutil.copy2(EXE, exe)
        r = run(ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + ["shot " + os.path.join(bare, "w.png")] +
                DISMISS, cwd=bare, exe=exe)
        check(os.path.exists(os.path.join(bare, "w.png")), "the screenshot was written", r)
    check_each_ended(r, ["RDIALOG", "C3DIALOG", "KDIALOG", "C3DIALOG"])
    check(not r.textouts("RDIALOG") and not r.textouts("KDIALOG"),
          "no calendar is painted from an empty model", r)
    check("データ・ファイルがありませ～ん！" in r.stdout, "the readers' line on stdout", r)
    check_closed_cleanly(r)


# --- the month's almanac (current rules) ------------------------------------------------

CURRENT = ["--rules=current"]
REKICHU_KEYS = ["key Alt+C", "key A"]
# F10 to the bar, right to ｶﾚﾝﾀﾞ出力, open it, down twice: the third item
# under the current rules; round to the first under the classic ones.
F10_THIRD = ["key F10", "key Right", "key Enter", "key Down", "key Down", "key Enter"]


@case
def almanac_menu():
    """Under the current rules the calendars' pop-up has a third item, 暦注:
    Alt+C A, F10 with the arrows and the mouse open RCDIALOG; Enter and a
    click on its button end it, and the other commands work as before."""
    r = run(REKICHU_KEYS + DISMISS + F10_THIRD + DISMISS +
            [click(MENU_CALENDARS), click(POPUP_REKICHU), click(BUTTONS["RCDIALOG"])] +
            ROKUYO_KEYS + DISMISS + KYUREKI_KEYS + DISMISS + ["key Alt+J"] + DISMISS,
            today="2026-12-20", args=CURRENT)
    check_each_ended(r, ["RCDIALOG"] * 3 + ["RDIALOG", "KDIALOG", "ABOUT"])
    check_closed_cleanly(r)


def popup_band(rows, row):
    """The pixels of pop-up item `row` (0 first) of ｶﾚﾝﾀﾞ出力, across the
    pop-up's width."""
    x = MENU_CALENDARS[0]
    top = POPUP_TOP - 1 + MENU_ITEM_HEIGHT * row  # the pop-up's frame is at y 38
    return [rows[y][x - 40:x + 60] for y in range(top, top + MENU_ITEM_HEIGHT)]


@case
def almanac_not_in_classic():
    """Under the classic rules the pop-up keeps its two items: A there
    chooses nothing, a click where the third item stands under the current
    rules opens nothing, two Downs come round to ｻﾞﾘﾒｸ; the pop-up is drawn
    as under the current rules less its third item."""
    with tempfile.TemporaryDirectory(prefix="zarimek-menu-") as tmp:
        shots = {name: os.path.join(tmp, name + ".png") for name in ("classic", "current", "none")}
        r = run(["key Alt+C", "shot " + shots["classic"], "key A", "key Escape", "key Escape",
                 click(MENU_CALENDARS), click(POPUP_REKICHU)] + F10_THIRD + DISMISS +
                ["key Alt+J"] + DISMISS + ["shot " + shots["none"]])
        check_each_ended(r, ["RDIALOG", "ABOUT"])
        check_closed_cleanly(r)
        c = run(["key Alt+C", "shot " + shots["current"], "key Escape", "key Escape"],
                today="2026-12-20", args=CURRENT)
        check_closed_cleanly(c)
        classic = read_png(shots["classic"])[2]
        current = read_png(shots["current"])[2]
        none = read_png(shots["none"])[2]
    check(POPUP_ITEMS == {"MMENU": 2, "MMENU2": 3}, "pop-ups of 2 and 3 items: %s" % POPUP_ITEMS)
    check(classic[:POPUP_TOP - 1 + 2 * MENU_ITEM_HEIGHT] ==
          current[:POPUP_TOP - 1 + 2 * MENU_ITEM_HEIGHT],
          "the first two items are drawn alike under both rules")
    # Below the classic pop-up's closing line (the first row of the band)
    # the window shows through.
    check(popup_band(classic, 2)[1:] == popup_band(none, 2)[1:],
          "nothing of a third item under the classic rules")
    band = popup_band(current, 2)
    check(sum(p == (0, 0, 0) for line in band for p in line) > 30,
          "the current rules' third item holds dark text")


# (year typed, month typed, what the almanac command opens under the current rules)
ALMANAC_DATES = [
    ("20x6", "12", "CDIALOG"),
    ("1x", "13", "CDIALOG"),
    ("2026", "１", "CDIALOG"),
    ("2101", "1", "C2DIALOG"),
    ("1869", "12", "C2DIALOG"),
    ("2026", "13", "C2DIALOG"),
    ("2026", "0", "C2DIALOG"),
    ("", "5", "C2DIALOG"),
    ("1870", "1", "RCDIALOG"),
    ("2100", "12", "RCDIALOG"),
    ("2026", "012", "RCDIALOG"),  # cut to 01
]


@case
def almanac_date_checks():
    """暦注 checks the date as the calendars do (the same two warnings, the
    current rules' years 1870 to 2100) and, like them, needs no d.dat."""
    script = []
    for year, month, _ in ALMANAC_DATES:
        script += enter_date(year, month) + REKICHU_KEYS + DISMISS
    r = run(script, args=CURRENT)
    got = [t for t in r.opened() if t != "YDIALOG"]
    want = [w for _, _, w in ALMANAC_DATES]
    check(got == want, "dialogs %s expected, %s opened" % (want, got), r)
    check_closed_cleanly(r)
    with tempfile.TemporaryDirectory(prefix="zarimek-noddat-") as bare:
        exe = os.path.join(bare, "zarimek")
        shutil.copy2(EXE, exe)
        r = run(REKICHU_KEYS + DISMISS, cwd=bare, exe=exe, today="2026-12-20", args=CURRENT)
    check_each_ended(r, ["RCDIALOG"])
    check(r.textouts("RCDIALOG"), "the almanac is drawn", r)
    check_closed_cleanly(r)


def weekday_colour(day):
    """The calendars' colour of a day without a holiday."""
    sunday_first = (day.weekday() + 1) % 7
    return {0: "ff0000", 6: "0000ff"}.get(sunday_first, "000000")


def december_2026_kinds(lunar_day_of_8th):
    """The 選日 of December 2026 by the rules of each kind, from the day's
    sign ((JDN + 49) mod 60, 0 = 甲子), the solar month (大雪 on the 7th
    begins month 11) and the old-calendar date (the 9th is 11/1; the 8th is
    10/29 or 10/30)."""
    branches = "子丑寅卯辰巳午未申酉戌亥"
    kinds = {name: [] for name in ("一粒万倍日", "天赦日", "不成就日", "三隣亡", "寅の日",
                                   "巳の日", "己巳の日", "甲子の日", "八専", "十方暮", "天一天上",
                                   "庚申")}
    for d in range(1, 32):
        day = datetime.date(2026, 12, d)
        sign = (day.toordinal() + 1721425 + 49) % 60
        branch = branches[sign % 12]
        solar = 10 if d < 7 else 11
        lunar = (11, d - 8) if d >= 9 else (10, lunar_day_of_8th - (8 - d))
        if branch in {10: "酉戌", 11: "亥子"}[solar]:
            kinds["一粒万倍日"].append(d)
        if sign == 0:  # winter: 甲子
            kinds["天赦日"].append(d)
        if lunar[1] in {10: (4, 12, 20, 28), 11: (5, 13, 21, 29)}[lunar[0]]:
            kinds["不成就日"].append(d)
        if branch == {10: "亥", 11: "寅"}[solar]:
            kinds["三隣亡"].append(d)
        if branch == "寅":
            kinds["寅の日"].append(d)
        if branch == "巳":
            kinds["巳の日"].append(d)
        if sign == 5:
            kinds["己巳の日"].append(d)
        if sign == 0:
            kinds["甲子の日"].append(d)
        # the 下段 days by the sign
        if 48 <= sign <= 59 and sign not in (49, 52, 54, 58):
            kinds["八専"].append(d)
        if 20 <= sign <= 29:
            kinds["十方暮"].append(d)
        if 29 <= sign <= 44:
            kinds["天一天上"].append(d)
        if sign == 56:
            kinds["庚申"].append(d)
    return kinds


# The 候 beginning in December 2026 (the Sun at 240, 245, ... deg): 橘始黄
# 12-02, 閉塞成冬 with 大雪 12-07, 熊蟄穴, 鱖魚群 (〓 for 鱖, which
# Shift-JIS lacks), 乃東生 with 冬至 12-22, 麋角解.
DECEMBER_2026_KOU = {2: "橘始黄", 7: "閉塞成冬", 12: "熊蟄穴", 17: "〓魚群", 22: "乃東生",
                     27: "麋角解"}


@case
def almanac_december_2026():
    """December 2026 under the current rules: the title centred in the
    calendars' title font, black; on the left the days with a term or a
    phase and the 候 that begin in the month, on the right each kind of 選日
    and of the 下段 days with its days, in the cell font and each day's
    colour, six days to a line, a run as "first～last"; the same again after
    a repaint."""
    r = run(REKICHU_KEYS + ["repaint"] + DISMISS + KYUREKI_KEYS + DISMISS, today="2026-12-20",
            args=CURRENT)
    check_each_ended(r, ["RCDIALOG", "KDIALOG"])
    outs = r.textouts("RCDIALOG")
    half = len(outs) // 2
    check(half > 20 and outs[:half] == outs[half:], "the repaint draws the same texts", r)
    title, body = outs[0], outs[1:half]
    check(title["text"] == "令和８年 丙午 １２月" and title["y"] == 7 and
          title["x"] == (512 - 12 * 20) // 2 and title["height"] == -25 and
          title["color"] == "000000" and title["face"] == "MS 明朝",
          "the title, centred, black, MS 明朝 -25: %s" % title, r)
    check(all(e["height"] == -16 and e["face"] == "MS 明朝" for e in body),
          "the lists in MS 明朝, -16", r)
    lines = {}
    for e in body:
        lines.setdefault((e["x"] >= 272, e["y"]), []).append(e)
    # The left: one line per day, its label at x 8, its events from x 48, a
    # 候 at the end of its day's line where it fits; then the other 候, each
    # its day and name, 88 apart.
    full = "０１２３４５６７８９"
    listed = {}
    kou = {}
    for (right, y), line in sorted(lines.items()):
        if right:
            continue
        entries = [re.fullmatch(r"([ 0-9][0-9])(\D+)", e["text"]) for e in line]
        if all(entries):
            for k, (e, m) in enumerate(zip(line, entries)):
                check(e["x"] == 8 + 88 * k and e["color"] == "000000", "a 候 listed: %s" % e, r)
                kou[int(m.group(1))] = m.group(2)
            continue
        label = line[0]["text"]
        check(line[0]["x"] == 8 and re.fullmatch(r" [０-９] |[０-９]{2}", label) and
              (y - 40) % 16 == 0, "a day label at x 8: %s" % line[0], r)
        d = int("".join(str(full.index(c)) for c in label.strip()))
        colour = weekday_colour(datetime.date(2026, 12, d))
        check(all(e["color"] == colour for e in line), "day %d drawn in %s" % (d, colour), r)
        check(line[1]["x"] == 48, "the events from x 48", r)
        listed[d] = [e["text"] for e in line[1:]]
        if listed[d][-1] == DECEMBER_2026_KOU.get(d):
            kou[d] = listed[d].pop()
    check(kou == DECEMBER_2026_KOU, "the 候 of December 2026: %s" % kou, r)
    for d, name in [(7, "大雪"), (9, "新月"), (22, "冬至"), (24, "満月")]:
        check(any(re.fullmatch(name + r" \d\d:\d\d", t) for t in listed.get(d, [])),
              "%d December lists %s with its time: %s" % (d, name, listed.get(d)), r)
    terms = [t for ts in listed.values() for t in ts if t[:2] in ("大雪", "冬至")]
    phases = [t for ts in listed.values() for t in ts if t[:2] in ("新月", "上弦", "満月", "下弦")]
    check(len(terms) == 2 and 4 <= len(phases) <= 5 and
          len(terms) + len(phases) == sum(len(ts) for ts in listed.values()),
          "December 2026: two terms, four or five phases, no 雑節: %s" % listed, r)
    # The right: each kind a line at x 272, its days from x 360, 24 apart.
    old = r.textouts("KDIALOG")
    first = (datetime.date(2026, 12, 1).weekday() + 1) % 7
    titles = sum(1 for e in old if e["y"] == 7)  # the year, the sign, the name
    eighth = old[titles + 2 * (first + 7) + 1]["text"]
    check(eighth in ("弐九", "参十"), "8 December is 10/29 or 10/30: %r" % eighth, r)
    want = december_2026_kinds(29 if eighth == "弐九" else 30)
    got, kind = {}, None
    for (right, y), line in sorted(lines.items()):
        if not right:
            continue
        if line[0]["x"] == 272:
            kind = line[0]["text"]
            check(line[0]["color"] == "000000", "a kind's name is black", r)
            got[kind] = []
            line = line[1:]
        check(len(line) <= 6, "six days to a line", r)
        x = 360
        for e in line:
            # a day, 24 apart from x 360, or a run of three or more, 56 wide
            check(e["x"] == x, "days 24 apart from x 360: %s" % e, r)
            x += 8 * (len(e["text"].encode("cp932")) + 1)
            if e["text"] == "－":
                continue
            span = re.fullmatch(r" ?([0-9]+)～([0-9]+)", e["text"])
            if span:
                check(e["color"] == "000000", "a run is black: %s" % e, r)
                got[kind] += list(range(int(span.group(1)), int(span.group(2)) + 1))
                continue
            d = int(e["text"])
            check(e["color"] == weekday_colour(datetime.date(2026, 12, d)),
                  "%s %d drawn in its day's colour" % (kind, d), r)
            got[kind].append(d)
    check(got == want, "the 選日 of December 2026:\n%s expected\n%s drawn" % (want, got), r)
    check_closed_cleanly(r)


def read_rle4_bmp(path):
    """Width, height and rows of (r, g, b) of a 4-bit BI_RLE4 BMP."""
    with open(path, "rb") as f:
        data = f.read()
    offset = int.from_bytes(data[10:14], "little")
    width = int.from_bytes(data[18:22], "little")
    height = int.from_bytes(data[22:26], "little")
    check(int.from_bytes(data[28:30], "little") == 4 and
          int.from_bytes(data[30:34], "little") == 2, path + " is not a 4-bit RLE4 bitmap")
    palette = [(data[54 + 4 * k + 2], data[54 + 4 * k + 1], data[54 + 4 * k]) for k in range(16)]
    rows = [[None] * width for _ in range(height)]
    x, y, p = 0, height - 1, offset
    while p + 1 < len(data):
        a, b = data[p], data[p + 1]
        p += 2
        if a:
            for k in range(a):
                rows[y][x] = palette[b >> 4 if k % 2 == 0 else b & 15]
                x += 1
        elif b == 0:
            x, y = 0, y - 1
        elif b == 1:
            break
        else:
            for k in range(b):
                v = data[p + k // 2]
                rows[y][x] = palette[v >> 4 if k % 2 == 0 else v & 15]
                x += 1
            n = (b + 1) // 2
            p += n + n % 2
    return width, height, rows


TITLE_BMP = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app", "res",
                         "title.bmp")


@case
def main_window():
    """The title picture is copied 1:1 into the client area on each paint,
    and the screenshot shows it below the menu bar."""
    with tempfile.TemporaryDirectory(prefix="zarimek-main-") as tmp:
        shot = os.path.join(tmp, "main.png")
        r = run(["repaint", "shot " + shot])
        w, h, rows = read_png(shot)
        bw, bh, bmp = read_rle4_bmp(TITLE_BMP)
    blits = r.of("bitblt", window="VELDIX")
    check(len(blits) >= 2, "the picture is drawn at start and after the repaint", r)
    for b in blits:
        check((b["x"], b["y"], b["w"], b["h"]) == (0, 0, 528, 320),
              "the picture at 0, 0, 528 x 320: %s" % b, r)
    check((w, h) == (530, 360), "the window is 530 x 360, not %d x %d" % (w, h), r)
    cx, cy = CLIENT
    bad = sum(1 for y in range(bh) for x in range(bw) if rows[cy + y][cx + x] != bmp[y][x])
    check(bad == 0, "%d pixels of the client area differ from the title picture" % bad, r)
    # The menu bar, between the caption and the picture, holds dark text.
    bar = [rows[y][x] for y in range(cy - 18, cy - 1) for x in range(cx, cx + 280)]
    check(sum(1 for p in bar if p == (0, 0, 0)) > 100, "the menu bar shows its texts", r)
    check_closed_cleanly(r)


def main():
    global EXE
    ap = argparse.ArgumentParser()
    ap.add_argument("--exe", required=True)
    ap.add_argument("--templates", required=True, help="zrc's output for app/zarimek.rc")
    ap.add_argument("--ids", required=True, help="app/zarimek_ids.h")
    ap.add_argument("cases", nargs="+", choices=sorted(CASES) + ["all"])
    args = ap.parse_args()
    EXE = os.path.abspath(args.exe)
    locate(args.templates, args.ids)
    names = sorted(CASES) if "all" in args.cases else args.cases
    failed = 0
    for name in names:
        try:
            CASES[name]()
            print("ok   %s" % name)
        except Exception as e:  # noqa: BLE001 -- report every kind of failure
            failed += 1
            print("FAIL %s: %s" % (name, e))
            if not isinstance(e, Failure):
                traceback.print_exc()
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
