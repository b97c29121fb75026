#!/usr/bin/env python3
"""What the programs say, in both languages: a table of messages, each run
under the C locale (English) and under the Japanese locales (Japanese, in
the locale's character set: UTF-8, EUC-JP, Shift_JIS as CP932), and the
variables that choose the language, in gettext's order.

    messages_test.py --build BUILD_DIR GROUP [GROUP ...]

A Japanese locale that is not installed (ja_JP.SJIS never is: glibc does
not support it) must still give Japanese: the programs read its name.
"""

import argparse
import os
import subprocess
import sys

# (program, arguments, extra environment, stream, English line, Japanese line):
# a line of the stream starts with the line of its language.
WINDOW = [
    ("zarimek", ["--bogus"], {}, "stderr",
     "zarimek: unknown argument '--bogus'; see zarimek --help",
     "zarimek: 不明な引数 '--bogus' です。zarimek --help を参照してください"),
    ("zarimek", ["--rules"], {}, "stderr",
     "zarimek: --rules needs a value: classic or current",
     "zarimek: --rules には値が必要です: classic または current"),
    ("zarimek", ["--rules=old"], {}, "stderr",
     "zarimek: --rules=old: the rules are classic or current",
     "zarimek: --rules=old: 規則は classic か current です"),
    ("zarimek", [], {"ZARIMEK_RULES": "new"}, "stderr",
     "zarimek: ZARIMEK_RULES=new: the rules are classic or current",
     "zarimek: ZARIMEK_RULES=new: 規則は classic か current です"),
    ("zarimek", [], {"ZARIMEK_BACKEND": "nope"}, "stderr",
     "zarimek: the classic rules show the years up to 2019; today's calendar: "
     "zarimek --rules=current",
     "zarimek: classic の規則は 2019年までを表示します。今日のカレンダーは "
     "zarimek --rules=current"),
    ("zarimek", ["--rules=current"], {"ZARIMEK_BACKEND": "nope"}, "stderr",
     "zarimek: ZARIMEK_BACKEND=nope is neither sdl nor headless",
     "zarimek: ZARIMEK_BACKEND=nope は sdl でも headless でもありません"),
    ("zarimek", ["--rules=current"], {"ZARIMEK_BACKEND": "headless",
                                      "ZARIMEK_SCRIPT": "/nonexistent/script"}, "stderr",
     "zarimek: cannot read the script /nonexistent/script: ",  # then the system's words
     "zarimek: スクリプト /nonexistent/script を読めません: "),
    ("zarimek", ["--help"], {}, "stdout",
     "usage: zarimek [--rules=classic|current] [--help] [--version]",
     "使い方: zarimek [--rules=classic|current] [--help] [--version]"),
    ("zarimek", ["--help"], {}, "stdout",
     "  --rules=current  today's published calendars (the menu entry's and",
     "  --rules=current  現在刊行の暦 (メニュー項目と zarimek-cal の既定):"),
]

CAL = [
    ("zarimek-cal", ["--bogus"], {}, "stderr",
     "zarimek-cal: unknown option \"--bogus\"",
     "zarimek-cal: 不明なオプション \"--bogus\""),
    ("zarimek-cal", ["--bogus"], {}, "stderr",
     "usage: zarimek-cal [OPTIONS] [YEAR [MONTH] | YEAR-MONTH] | --json [FROM [TO]]",
     "使い方: zarimek-cal [OPTIONS] [YEAR [MONTH] | YEAR-MONTH] | --json [FROM [TO]]"),
    ("zarimek-cal", ["-j"], {}, "stderr",
     "zarimek-cal: -j: cal's days of the year mean nothing to zarimek-cal",
     "zarimek-cal: -j: cal の年の通し日は zarimek-cal では意味を持ちません"),
    ("zarimek-cal", ["2027", "13"], {}, "stderr",
     "zarimek-cal: MONTH \"13\" is outside 1-12",
     "zarimek-cal: MONTH \"13\" は 1-12 の外です"),
    ("zarimek-cal", ["12", "2026"], {}, "stderr",
     "zarimek-cal: did you mean: zarimek-cal 2026 12",
     "zarimek-cal: もしかして: zarimek-cal 2026 12"),
    ("zarimek-cal", ["5"], {}, "stderr",
     "zarimek-cal: a lone number is a year; for May of this year: zarimek-cal -m 5",
     "zarimek-cal: 数だけなら年です。今年の5月は zarimek-cal -m 5"),
    ("zarimek-cal", ["2101", "1"], {}, "stderr",
     "zarimek-cal: the current rules date the days of 1870-2100 only",
     "zarimek-cal: current の規則が日付を決めるのは 1870-2100年の日だけです"),
    ("zarimek-cal", ["--rules=classic", "--ics", "2027"], {}, "stderr",
     "zarimek-cal: the classic rules cannot date days before 1870-02-01",
     "zarimek-cal: classic の規則は 1870-02-01 より前と"),
    ("zarimek-cal", ["--rules=old"], {}, "stderr",
     "zarimek-cal: --rules=old: the rules are classic or current",
     "zarimek-cal: --rules=old: 規則は classic か current です"),
    ("zarimek-cal", ["--with=moon,x", "2027", "1"], {}, "stderr",
     "zarimek-cal: --with=moon,x: \"x\" is no kind; the kinds are",
     "zarimek-cal: --with=moon,x: \"x\" という種類はありません。種類は"),
    ("zarimek-cal", ["--svg", "2027", "5", "-o", "z.pdf"], {}, "stderr",
     "zarimek-cal: -o \"z.pdf\": .pdf is the name of another form; --svg writes .svg files",
     "zarimek-cal: -o \"z.pdf\": .pdf は別の形式の名前です。--svg は .svg のファイルを書きます"),
    ("zarimek-cal", ["--help"], {}, "stdout",
     "  -y                 this year",
     "  -y                 今年"),
    ("zarimek-cal", ["--help"], {}, "stdout",
     "Exit status: 0 done, 1 no new-moon table, a failed write or no day --find found,",
     "終了ステータス: 0 正常、1 朔日表がない、書き込みの失敗、または --find で日が見つからない、"),
]

GROUPS = {"window": WINDOW, "cal": CAL}

# The locale variables of a run (the rest of them cleared), the language
# expected and the character set of the output.
LOCALES = [
    ({"LANG": "C"}, "en", "utf-8"),
    ({}, "en", "utf-8"),
    ({"LANG": "ja_JP.UTF-8"}, "ja", "utf-8"),
    ({"LANG": "ja_JP.eucJP"}, "ja", "euc-jp"),
    ({"LANG": "ja_JP.SJIS"}, "ja", "cp932"),
    ({"LC_ALL": "ja_JP.UTF-8", "LANG": "C"}, "ja", "utf-8"),
    ({"LC_ALL": "C", "LANG": "ja_JP.UTF-8"}, "en", "utf-8"),
    ({"LC_MESSAGES": "ja_JP.UTF-8", "LANG": "C"}, "ja", "utf-8"),
    ({"LC_MESSAGES": "C", "LANG": "ja_JP.UTF-8"}, "en", "utf-8"),
    ({"LC_MESSAGES": "ja_JP.eucJP", "LC_CTYPE": "ja_JP.eucJP"}, "ja", "euc-jp"),
    ({"LANG": "ja_JP.UTF-8", "LANGUAGE": "en"}, "en", "utf-8"),
    ({"LANG": "fr_FR.UTF-8"}, "en", "utf-8"),
]
LOCALE_VARIABLES = ("LC_ALL", "LC_MESSAGES", "LC_CTYPE", "LANG", "LANGUAGE")

failures = []


def run(build, program, args, env_extra, locale):
    env = {k: v for k, v in os.environ.items()
           if k not in LOCALE_VARIABLES and not k.startswith("ZARIMEK_")}
    env.update(ZARIMEK_TODAY="2027-01-02", ZARIMEK_BACKEND="headless")
    env.update(env_extra)
    env.update(locale)
    p = subprocess.run([os.path.join(os.path.abspath(build), program)] + args, env=env, capture_output=True,
                       timeout=60, cwd=build)
    return p


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("groups", nargs="+", choices=sorted(GROUPS))
    a = ap.parse_args()
    checked = 0
    for group in a.groups:
        for program, args, env_extra, stream, english, japanese in GROUPS[group]:
            for locale, language, charset in LOCALES:
                p = run(a.build, program, args, env_extra, locale)
                raw = p.stdout if stream == "stdout" else p.stderr
                wanted = english if language == "en" else japanese
                checked += 1
                try:
                    text = raw.decode(charset)
                except UnicodeDecodeError as e:
                    failures.append(f"{program} {args} {locale}: {stream} is not {charset}: {e}")
                    continue
                if not any(line.startswith(wanted) for line in text.split("\n")):
                    failures.append(f"{program} {args} {env_extra} {locale}: no line {wanted!r} "
                                    f"on {stream}, which is:\n{text}")
    for f in failures:
        print("FAIL:", f)
    print(f"{checked - len(failures)} of {checked} messages as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
