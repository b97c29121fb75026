"""Running zarimek-cal for the python tests: through pipes, on a
pseudo-terminal of a chosen size, and reading its month views back."""
import fcntl
import os
import pty
import re
import struct
import subprocess
import sys
import termios

ESCAPE = re.compile(r"\x1b\[[0-9;]*m")


def environment(extra=None, drop=()):
    env = {k: v for k, v in os.environ.items()
           if k not in ("ZARIMEK_RULES", "NO_COLOR", "COLUMNS", "ZARIMEK_TODAY",
                        "SOURCE_DATE_EPOCH", "LC_ALL", "LC_CTYPE", "LANG", "ZARIMEK_PLACE")}
    env["TERM"] = "xterm"
    # No settings file of the user's: a folder that does not exist.
    env["XDG_CONFIG_HOME"] = "/nonexistent/zarimek-test-config"
    for name in drop:
        env.pop(name, None)
    env.update(extra or {})
    return env


def run(exe, args, env=None, cwd=None, stdout=subprocess.PIPE):
    """(status, stdout text, stderr text) of a run with pipes."""
    r = subprocess.run([exe] + args, stdout=stdout, stderr=subprocess.PIPE,
                       env=environment(env), cwd=cwd)
    out = r.stdout.decode("utf-8") if r.stdout is not None else ""
    return r.returncode, out, r.stderr.decode("utf-8")


def run_on_terminal(exe, args, env=None, columns=0, rows=40, with_stderr=False):
    """(status, output) of a run whose standard output is a terminal of
    `columns` x `rows` (0 columns: the size left unset); with `with_stderr`,
    (status, output, standard error)."""
    master, slave = pty.openpty()
    fcntl.ioctl(slave, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))
    p = subprocess.Popen([exe] + args, stdout=slave, stderr=subprocess.PIPE,
                         stdin=subprocess.DEVNULL, env=environment(env))
    os.close(slave)
    chunks = []
    while True:
        try:
            data = os.read(master, 65536)
        except OSError:
            break
        if not data:
            break
        chunks.append(data)
    os.close(master)
    err = p.stderr.read().decode("utf-8")
    status = p.wait()
    out = b"".join(chunks).decode("utf-8").replace("\r\n", "\n")
    return (status, out, err) if with_stderr else (status, out)


def columns_of(text):
    """Terminal columns of a line: escapes take none, a CJK character two."""
    text = ESCAPE.sub("", text)
    return sum(1 if ord(c) < 0x80 else 2 for c in text)


KANJI_DIGITS = {"壱": 1, "弐": 2, "参": 3, "四": 4, "五": 5, "六": 6, "七": 7, "八": 8,
                "九": 9, "十": 10}


def kanji_day(label):
    """The lunisolar day of an old-calendar cell label (" 壱", "拾一", "弐十",
    "弐一", "参十"), the leap mark ｳ ignored; None for a blank one."""
    text = label.replace("ｳ", "").strip().replace("\u3000", "")
    if not text:
        return None
    if len(text) == 1:
        return KANJI_DIGITS[text]
    tens = {"拾": 10, "弐": 20, "参": 30}[text[0]]
    unit = {"十": 0, "一": 1, "二": 2, "三": 3, "四": 4, "五": 5, "六": 6, "七": 7,
            "八": 8, "九": 9}[text[1]]
    return tens + unit


MONTH_NAMES = ["睦月", "如月", "弥生", "卯月", "皐月", "水無月", "文月", "葉月", "長月",
               "神無月", "霜月", "師走"]


def json_days(obj):
    """{day: (rokuyo, lunar day or None, leap, colour)} of a JSON month line;
    the lunisolar month is followed from the title of the 1st on:
    {day: lunar month or None} as the second value."""
    days = {}
    r = obj["rokuyo"]["cells"]
    k = obj["kyureki"]["cells"]
    for j in range(6):
        for i in range(7):
            upper = r[i][j]["upper"]
            if upper.strip() == "":
                continue
            day = int(upper.strip().translate(str.maketrans("０１２３４５６７８９", "0123456789")))
            lower = k[i][j]["lower"]
            days[day] = (r[i][j]["lower"].strip(), kanji_day(lower), "ｳ" in lower,
                         r[i][j]["color"], i)
    title = obj["kyureki"]["title"].strip()
    months = {}
    month = MONTH_NAMES.index(title) + 1 if title in MONTH_NAMES else None
    previous_day = None
    for day in sorted(days):
        lunar = days[day][1]
        if lunar is None:
            months[day] = None
            previous_day = None
            continue
        if month is None:
            months[day] = None  # cannot follow a month begun before an undated gap
            continue
        if previous_day is not None and lunar < previous_day:
            month = month if days[day][2] else month % 12 + 1
        months[day] = month
        previous_day = lunar
    return days, months


class Groups:
    """The groups of checks of a script test, each its own CTest test.
    Given the names of the script's groups, it reads the script's first
    arguments: `--list` prints the names and exits; `--group NAME` (again
    for more) chooses the groups that run, none chosen runs them all; the
    rest of the arguments are left in sys.argv.  Calling it with a name says
    whether that group runs; unasked() names the groups no part of the
    script asked for, so that none is listed and never run."""

    def __init__(self, names):
        self.names = list(names)
        args = sys.argv[1:]
        if args[:1] == ["--list"]:
            print("\n".join(self.names))
            sys.exit(0)
        chosen = []
        while len(args) >= 2 and args[0] == "--group":
            chosen.append(args[1])
            args = args[2:]
        unknown = [name for name in chosen if name not in self.names]
        if unknown:
            sys.exit(f"{sys.argv[0]}: no group {', '.join(unknown)}; "
                     f"the groups: {', '.join(self.names)}")
        sys.argv[1:] = args
        self.chosen = set(chosen) or set(self.names)
        self.asked = set()

    def __call__(self, name):
        if name not in self.names:
            raise KeyError(f"group {name} is not listed")
        self.asked.add(name)
        return name in self.chosen

    def unasked(self):
        return [name for name in self.names if name not in self.asked]
