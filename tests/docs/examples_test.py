#!/usr/bin/env python3
"""Every command the README, the notes in docs/ and the manual pages show,
run, and what it must print: so that the words cannot drift from the
programs.

    examples_test.py [--group readme|notes|manuals]... --source DIR --build DIR
    examples_test.py --list

The commands come in groups by the documents that show them, each group
its own CTest test: readme (the README), notes (the pages of docs/),
manuals (the manual pages); --group runs the commands of one (again for
more), none runs them all, --list names the groups.  Every document is
read whatever runs, so that the count of commands found stays whole.

The commands are gathered from the documents themselves: of the README
and of every docs/*.md, the lines of their ```sh blocks, their
"$ command" blocks (with the output shown under them, or in the next
block for a command that writes a file) and their inline `zarimek…`,
`build/zarimek…` and `make …` commands without placeholders (YEAR,
MONTH, …); and the EXAMPLES of both manual pages.  Each must stand in
EXAMPLES below, with what it must print, or in NOT_RUN with the reason; a
command shown without an entry fails the test, and so does an entry's
output that no longer matches the program's.

The programs run from a scratch folder holding `build` (a link to the build
folder), with the build folder first on PATH, ZARIMEK_TODAY=2026-12-20,
SOURCE_DATE_EPOCH of that midnight (UTC), the window program headless
(without a script it closes at once) and the locale C.UTF-8.  `make`
commands are run as `make -n` in the source folder: the target and its
variables must exist, and `make run` must pass the rules it says.
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


# --- what the documents show ---------------------------------------------------------------

PLACEHOLDER = re.compile(r"\b(YEAR2?|MONTH2?|FROM|TO|NAME|RULES|WHEN|DIR|FILE|N|PREFIX)\b|[|\[<…]")
INLINE = re.compile(r"`((?:build/)?zarimek(?:-cal)?(?: [^`]*)?|make [^`]*)`")


def markdown_examples(path):
    """[(command, shown output lines or None, file lines or None)] of a
    Markdown document (the README, a page of docs/)."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    blocks = []  # (language, lines)
    i = 0
    prose = []
    while i < len(lines):
        if lines[i].startswith("```"):
            lang = lines[i][3:].strip()
            j = i + 1
            while not lines[j].startswith("```"):
                j += 1
            blocks.append((lang, lines[i + 1:j]))
            i = j + 1
        else:
            prose.append(lines[i])
            blocks.append(("prose", [lines[i]]))
            i += 1
    found = []
    for k, (lang, body) in enumerate(blocks):
        if lang == "sh":
            for line in body:
                command = line.split(" #")[0].strip()
                if command and not command.startswith("#"):
                    found.append((command, None, None))
        elif lang == "" and body and body[0].startswith("$ "):
            command = body[0][2:]
            shown = body[1:]
            written = None
            if not shown:  # the output went to a file: the next code block shows it
                following = [b for b in blocks[k + 1:] if b[0] != "prose" or b[1] != [""]]
                written = following[0][1] if following and following[0][0] == "" else []
            found.append((command, shown, written))
        elif lang == "prose":
            for m in INLINE.finditer(body[0]):
                command = m.group(1).strip()
                if not PLACEHOLDER.search(command):
                    found.append((command, None, None))
    return found


def roff_text(line):
    return (line.replace("\\-", "-").replace("\\(aq", "'").replace("\\e", "\\")
            .replace("\\fP", "").replace("\\fI", "").replace("\\fB", ""))


def man_examples(path):
    """[(command, None, None)] of the EXAMPLES section of a manual page: the
    bold lines, and an .nf block as one script."""
    with open(path, encoding="utf-8") as f:
        lines = f.read().split("\n")
    start = lines.index(".SH EXAMPLES")
    found = []
    i = start + 1
    while i < len(lines) and not lines[i].startswith(".SH"):
        if lines[i].startswith(".B "):
            found.append((roff_text(lines[i][3:]), None, None))
        elif lines[i] == ".nf":
            j = lines.index(".fi", i)
            found.append(("\n".join(roff_text(l) for l in lines[i + 1:j]), None, None))
            i = j
        i += 1
    return found


# --- what each must do ---------------------------------------------------------------------

def lines_in_order(wanted):
    """A check that the output holds these lines, whole and in this order."""
    def test(out):
        got = out.split("\n")
        at = 0
        for line in wanted:
            while at < len(got) and got[at] != line:
                at += 1
            if at == len(got):
                return f"no line {line!r} (in order)"
            at += 1
        return None
    return test


def same_as(*args):
    def test(out, run=None):
        return None
    test.same_as = list(args)
    return test


def count_of(line_pattern, n):
    def test(out):
        got = len(re.findall(line_pattern, out, re.M))
        return None if got == n else f"{got} lines matching {line_pattern!r}, not {n}"
    return test


DECEMBER_2026 = "六曜  2026年１２月  令和8年 丙午 一白水星"  # the current rules' title, with the era
CLASSIC_HINT = ("zarimek-cal: the classic rules cannot date days before 1870-02-01 or after "
                "2020-12-14 (the end of their new-moon table); --rules=current dates every day "
                "of 1870-2100\n")

# command: (exit status, checks of standard output, standard error exactly, file, its checks)
# The window left to its classic rules, on a day past their years.
CLASSIC_WINDOW_NOTE = ("zarimek: the classic rules show the years up to 2019; today's calendar: "
                       "zarimek --rules=current\n")

EXAMPLES = {
    # the window program, headless: it starts, reads its options, closes
    "build/zarimek": (0, [], CLASSIC_WINDOW_NOTE, None, []),
    "build/zarimek --rules=current": (0, [], "", None, []),
    "zarimek --rules=current": (0, [], "", None, []),
    "zarimek --rules=classic": (0, [], "", None, []),
    # the terminal calendar
    "zarimek": (0, [], CLASSIC_WINDOW_NOTE, None, []),
    "build/zarimek --help": (0, [lines_in_order(["usage: zarimek [--rules=classic|current] [--help] "
                                                 "[--version]"])], "", None, []),
    "zarimek-cal": (0, [lines_in_order([DECEMBER_2026])], "", None, []),
    "build/zarimek-cal": (0, [lines_in_order([DECEMBER_2026])], "", None, []),
    "build/zarimek-cal --rules=current": (0, [lines_in_order([DECEMBER_2026])], "", None, []),
    "build/zarimek-cal --rules=classic": (0, [lines_in_order(["六曜  2026年１２月"])], CLASSIC_HINT,
                                          None, []),
    "zarimek-cal 2027 5": (0, [lines_in_order(["六曜  2027年 ５ 月  令和9年 丁未 九紫火星"])], "", None, []),
    # a lone 1-12 is a year, as for cal, and says how to ask for the month
    "zarimek-cal 5": (0, [lines_in_order([" " * 30 + "5年"])],
                      "zarimek-cal: a lone number is a year; for May of this year: zarimek-cal -m 5\n"
                      "zarimek-cal: the current rules date the days of 1870-2100 only\n", None, []),
    "zarimek-cal 2101 1": (0, [lines_in_order(["六曜  2101年 １ 月"])],
                           "zarimek-cal: the current rules date the days of 1870-2100 only\n",
                           None, []),
    "zarimek-cal 12 2026": (2, [lines_in_order([""])], None, None, []),
    "zarimek-cal 2019 5": (0, [lines_in_order(["六曜  2019年 ５ 月  令和元年 己亥 八白土星",
                                                "旧暦  2019年 ５ 月    旧  弥生"])],
                           "", None, []),
    "zarimek-cal --rules=classic 2019 5": (0, [lines_in_order(["六曜  2019年 ５ 月",
                                                               "旧暦  2019年 ５ 月    旧  弥生"])],
                                           "", None, []),
    "zarimek-cal 2019": (0, [lines_in_order(["                             2019年"])], "", None, []),
    "zarimek-cal 2026-12": (0, [same_as("zarimek-cal", "2026", "12")], "", None, []),
    "zarimek-cal 2026 12": (0, [lines_in_order([DECEMBER_2026])], "", None, []),
    "zarimek-cal -3 2026 12": (0, [lines_in_order(["     2026年11月            2026年12月"
                                                   "            2027年1月"])], "", None, []),
    "zarimek-cal 2025": (0, [lines_in_order(["                             2025年"]),
                             count_of(r"^日 月 火 水 木 金 土  日 月 火 水 木 金 土  "
                                      r"日 月 火 水 木 金 土$", 4)], "", None, []),
    "zarimek-cal --rules=classic 2017 6": (0, [lines_in_order(["旧暦  2017年 ６ 月    旧  皐月"])],
                                           "", None, []),
    "zarimek-cal --json 2017 1 2017 12 | head -n 6": (0, [count_of(r'^\{"year":2017,"month":[1-6],', 6),
                                                          count_of(r"^", 7)], "", None, []),
    "zarimek-cal --ics 2025 2026 >rokuyo.ics": (0, [], "", "rokuyo.ics",
                                                [lines_in_order(["BEGIN:VCALENDAR\r"]),
                                                 count_of(r"^UID:\d{8}-rokuyo@zarimek\r$", 730),
                                                 count_of(r"^END:VCALENDAR\r$", 1)]),
    "zarimek-cal --ics 2026 2027 > zarimek.ics": (0, [], "", "zarimek.ics", []),
    # the almanac
    "zarimek-cal --rules=current 2026 12": (0, [lines_in_order([DECEMBER_2026])], "", None, []),
    "zarimek-cal --rules=current --with=senjitsu,choku 2026 12 | grep '^12月16日'": (0, [], "", None,
                                                                                  []),
    "zarimek-cal --rules=current --with=all 2026 12": (0, [lines_in_order([DECEMBER_2026 + "（月 八白土星・七赤金星）"])], "",
                                                       None, []),
    "zarimek-cal --places": (0, [lines_in_order(["東京\t35.657694,139.741464\t東京都",
                                                  "那覇\t26.2124,127.6809\t沖縄県"])], "", None, []),
    "zarimek-cal --json --with=sun,moonrise 2027": (0, [count_of(r'^\{"year":2027,.*"place":\{"name":"東京".*\}\}$', 12)],
                                                   "", None, []),
    "zarimek-cal --with=sun,moonrise": (0, [lines_in_order([DECEMBER_2026 + "  東京"])], "", None,
                                        []),
    "zarimek-cal --rules=current --with=sun,moonrise,tide 2027 1 | grep '^1月29日'": (
        0, [lines_in_order(["1月29日 小潮、日の出 06:44、南中 11:54、日の入 17:05、月の入 10:15"])],
        "", None, []),
    "zarimek-cal --rules=current --ics --with=sekki,moon 2026 >koyomi.ics": (
        0, [], "", "koyomi.ics", [count_of(r"^UID:\d{8}-sekki@zarimek\r$", 24)]),
    # finding days, a day in one line, feeds by kind
    "zarimek-cal --find '大安 土,日,祝' 2027": (0, [lines_in_order(["2027-01-02 土 大安 旧11/25"]),
                                                  count_of(r"^2027-\d\d-\d\d . 大安 ", 15)], "", None, []),
    "zarimek-cal --find '一粒万倍日 天赦日' 2027 2030": (
        0, [count_of(r"^20(2[7-9]|30)-\d\d-\d\d . \S\S 旧\S+ 一粒万倍日 天赦日$", 10)], "", None, []),
    "zarimek-cal --find '一粒万倍日 天赦日' 2027": (0, [count_of(r" 一粒万倍日 天赦日$", 3)], "", None, []),
    "zarimek-cal --find '!友引 !仏滅 土,日' 2027-04": (
        0, [count_of(r"^2027-04-\d\d [土日] (先勝|先負|大安|赤口) 旧\d+/\d+$", 5)], "", None, []),
    "zarimek-cal --find 十五夜 2027 2036": (0, [count_of(r"^20\d\d-\d\d-\d\d . \S\S 旧8/15 十五夜$", 10)],
                                          "", None, []),
    "zarimek-cal --today": (0, [count_of(r"^2026年12月20日\(日\) \S\S 旧11月\d+日 令和8年$", 1),
                                count_of(r"^", 2)], "", None, []),
    "zarimek-cal --today --format='%-m/%-d(%{weekday}) %K 旧%{lunar_month}/%{lunar_day} %Q %{choku}'": (
        0, [count_of(r"^12/20\(日\) \S\S 旧11/\d+ \S\S \S$", 1)], "", None, []),
    "zarimek-cal --today --format='%K %{lunar_month}/%{lunar_day}'": (
        0, [count_of(r"^\S\S 11/\d+$", 1)], "", None, []),
    "zarimek-cal --ics --only=sekki,zassetsu --timed 2027 >sekki.ics": (
        0, [], "", "sekki.ics", [count_of(r"^UID:2027\d{4}-sekki@zarimek\r$", 24),
                                 count_of(r"^DTSTART:2027\d{4}T\d{4}00Z\r$", 24),
                                 count_of(r"^UID:\d{8}-rokuyo@zarimek\r$", 0)]),
    # the pages to print
    "zarimek-cal --pdf 2027 -o 2027.pdf": (0, [], "", "2027.pdf", [
        lambda data: None if data.startswith("%PDF-") else "not a PDF"]),
    "zarimek-cal --png 2026-12 -o december.png": (0, [], "", "december.png", [
        lambda data: None if data.startswith("\x89PNG") else "not a PNG"]),
    "zarimek-cal --svg 2026-11 2027-02 -o cal-%Y-%m.svg": (0, [], "", "cal-2027-02.svg", [
        lambda data: None if "<svg" in data and "2027年2月" in data else "not the SVG of 2027-02"]),
    "zarimek-cal --png 2027 --paper=a3 --portrait --monday --fill -o pages/": (
        0, [], "", "pages/zarimek-2027-12.png", [
            lambda data: None if data.startswith("\x89PNG") else "not a PNG"]),
    "zarimek-cal --png 2027 --paper=a3 --portrait -o pages/": (0, [], "", "pages/zarimek-2027-01.png", [
        lambda data: None if data.startswith("\x89PNG") else "not a PNG"]),
    "printf 'key Alt+Y\\nshot date.png\\n' >shot.txt\n"
    "ZARIMEK_BACKEND=headless ZARIMEK_SCRIPT=shot.txt zarimek": (0, [], CLASSIC_WINDOW_NOTE, "date.png", [
        lambda data: None if data.startswith("\x89PNG") else "not a PNG"]),
    # make: the target exists, and run passes the rules said
    "make run": (0, [lambda out: None if "--rules=current" in out else "no --rules=current"],
                 None, None, []),
    "make run RULES=classic": (0, [lambda out: None if "--rules=classic" in out
                                   else "no --rules=classic"], None, None, []),
}
# the quick first try: build/'s tests alone
for command in ("make check", "make test QUICK=1"):
    EXAMPLES[command] = (0, [lambda out: None if "test.sh --quick" in out else "no --quick"],
                         "", None, [])
for command in ("make test", "make build", "make install", "make install PREFIX=$HOME/.local",
                "make install DESTDIR=/tmp/stage", "make uninstall", "make bench", "make ddat",
                "make build-types", "make fuzz", "make fuzz SECONDS=600", "make soak STEPS=100000 SEED=7",
                "make deb", "make web", "make serve-web", "make serve-web PORT=8080"):
    EXAMPLES[command] = (0, [], None, None, [])

NOT_RUN = {
    "zarimek-cal 1.0": "what --version prints (the command-line test checks it), not a command",
    "sudo apt install ./zarimek_1.0-1_amd64.deb": "needs root; the package's own test installs it",
}


# --- running them --------------------------------------------------------------------------

# The groups of commands, by the documents that show them.
GROUPS = {"readme": "the README", "notes": "the pages of docs/", "manuals": "the manual pages"}


def group_of(document):
    if document == "README.md":
        return "readme"
    return "manuals" if document.endswith(".1") else "notes"


def main():
    if sys.argv[1:] == ["--list"]:
        print("\n".join(GROUPS))
        return 0
    ap = argparse.ArgumentParser()
    ap.add_argument("--group", action="append", choices=list(GROUPS))
    ap.add_argument("--source", required=True)
    ap.add_argument("--build", required=True)
    args = ap.parse_args()
    source, build = os.path.abspath(args.source), os.path.abspath(args.build)
    chosen = set(args.group or GROUPS)

    documents = ["README.md"] + sorted(os.path.join("docs", name)
                                       for name in os.listdir(os.path.join(source, "docs"))
                                       if name.endswith(".md"))
    shown = []
    for document in documents:
        shown += [(document,) + e for e in markdown_examples(os.path.join(source, document))]
    for page in ("zarimek.1", "zarimek-cal.1"):
        shown += [(page,) + e for e in man_examples(os.path.join(source, "docs", "man", page))]
    check(len(shown) >= 20, f"only {len(shown)} commands found in the documents")
    for group in sorted(chosen):
        check(any(group_of(where) == group for where, *_ in shown),
              f"no command found in {GROUPS[group]}")

    work = tempfile.mkdtemp(prefix="zarimek-docs-")
    os.symlink(build, os.path.join(work, "build"))
    env = {k: v for k, v in os.environ.items()
           if not k.startswith("ZARIMEK_") and k not in ("LC_ALL", "LC_CTYPE", "LANG", "COLUMNS",
                                                         "NO_COLOR", "SOURCE_DATE_EPOCH", "MAKEFLAGS",
                                                         "MFLAGS", "MAKELEVEL")}
    env.update(PATH=build + os.pathsep + env.get("PATH", ""), LANG="C.UTF-8", TERM="xterm",
               ZARIMEK_TODAY="2026-12-20", SOURCE_DATE_EPOCH="1797724800",
               ZARIMEK_BACKEND="headless", XDG_CONFIG_HOME="/nonexistent/zarimek-docs-config")

    def sh(command, cwd):
        p = subprocess.run(["bash", "-c", command], cwd=cwd, env=env, capture_output=True,
                           timeout=300)
        return p.returncode, p.stdout.decode("utf-8", "replace"), p.stderr.decode("utf-8", "replace")

    ran = 0
    try:
        for where, command, output, written in shown:
            if group_of(where) not in chosen:
                continue
            name = f"{where}: {command!r}"
            if command in NOT_RUN:
                continue
            if command not in EXAMPLES:
                check(False, f"{name} is shown but has no entry in the table of examples")
                continue
            status_wanted, out_checks, err_wanted, file, file_checks = EXAMPLES[command]
            if command.startswith("make "):
                status, out, err = sh("make -n " + command[5:], source)
            else:
                status, out, err = sh(command, work)
            ran += 1
            check(status == status_wanted, f"{name}: exit {status}, not {status_wanted}: {err!r}")
            if err_wanted is not None:
                check(err == err_wanted, f"{name}: stderr {err!r}")
            for test in out_checks:
                if hasattr(test, "same_as"):
                    check(out == sh(" ".join(test.same_as), work)[1],
                          f"{name}: not the output of {' '.join(test.same_as)}")
                    continue
                why = test(out)
                check(why is None, f"{name}: {why}")
            if output:  # the output shown under the command, up to an ellipsis
                shown_lines = output[:output.index("…")] if "…" in output else output
                got = out.split("\n")
                check(got[:len(shown_lines)] == shown_lines,
                      f"{name}: the output shown differs from the program's, first at line "
                      f"{next((i for i, (a, b) in enumerate(zip(got, shown_lines)) if a != b), len(got))}")
                if "…" not in output:
                    check(out == "\n".join(shown_lines) + "\n", f"{name}: more output than shown")
            if file:
                path = os.path.join(work, file)
                check(os.path.exists(path), f"{name}: no {file}")
                if os.path.exists(path):
                    with open(path, "rb") as f:
                        data = f.read().decode("latin-1" if file.endswith((".png", ".pdf")) else "utf-8")
                    for test in file_checks:
                        why = test(data)
                        check(why is None, f"{name}: {file}: {why}")
                    if written is not None:
                        shown_lines = written[:written.index("…")] if "…" in written else written
                        got = data.split("\r\n")
                        check(got[:len(shown_lines)] == shown_lines,
                              f"{name}: {file} differs from the lines shown: "
                              f"{[(a, b) for a, b in zip(got, shown_lines) if a != b][:2]}")
    finally:
        shutil.rmtree(work, ignore_errors=True)

    for f in failures:
        print("FAIL:", f)
    print(f"{ran} documented commands run, {len(failures)} failures")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
