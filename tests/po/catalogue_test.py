#!/usr/bin/env python3
"""The messages' catalogue po/ja.po against the sources.

    catalogue_test.py SOURCE_DIR

* po/POTFILES lists exactly the sources that mark messages (tr(" or N_(");
* every message xgettext finds there is in po/ja.po, translated, and the
  catalogue holds none that the sources no longer say;
* msgfmt --check --statistics counts every message translated (no fuzzy,
  no untranslated one);
* each translation keeps the placeholders {1}, {2}, ... of its message, and
  its line feeds at the start and the end, and converts to EUC-JP and CP932.
"""

import os
import re
import subprocess
import sys
import tempfile

MARK = re.compile(r'\b(?:tr|N_)\(\s*"')
XGETTEXT = ["xgettext", "--from-code=UTF-8", "--language=C++", "--keyword=tr", "--keyword=N_",
            "--no-location", "--no-wrap"]

failures = []


def check(condition, what):
    if not condition:
        failures.append(what)


def unquote(text):
    return bytes(text, "utf-8").decode("unicode_escape").encode("latin-1").decode("utf-8")


def entries(path):
    """{msgid: msgstr} of a .po or .pot file (the header left out)."""
    out, key, field = {}, None, None
    parts = {"msgid": [], "msgstr": []}

    def flush():
        if parts["msgid"] or parts["msgstr"]:
            msgid = "".join(parts["msgid"])
            if msgid:
                out[msgid] = "".join(parts["msgstr"])
        parts["msgid"], parts["msgstr"] = [], []

    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            m = re.match(r'^(msgid|msgstr) "(.*)"$', line)
            if m:
                if m.group(1) == "msgid":
                    flush()
                field = m.group(1)
                parts[field].append(unquote(m.group(2)))
            elif line.startswith('"') and field:
                parts[field].append(unquote(line[1:-1]))
            elif line.startswith("#~"):
                check(False, f"{path}: an obsolete entry is left: {line}")
    flush()
    return out


def main():
    source = sys.argv[1]
    po = os.path.join(source, "po", "ja.po")
    with open(os.path.join(source, "po", "POTFILES")) as f:
        listed = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    tracked = subprocess.run(["git", "-C", source, "ls-files", "*.cpp", "*.h"],
                             capture_output=True, text=True).stdout.split()
    if not tracked:  # a copy of the sources without git: every source file
        tracked = [os.path.relpath(os.path.join(d, n), source)
                   for d, _, names in os.walk(source) for n in names
                   if n.endswith((".cpp", ".h")) and "/build" not in "/" + os.path.relpath(d, source)]
    marking = sorted(p for p in set(tracked)
                     if not p.startswith(("tests/", "text/messages.")) and
                     MARK.search(open(os.path.join(source, p), encoding="utf-8").read()))
    check(sorted(listed) == marking,
          f"po/POTFILES lists {sorted(listed)}; the sources that mark messages are {marking}")

    with tempfile.TemporaryDirectory() as work:
        pot = os.path.join(work, "zarimek.pot")
        p = subprocess.run(XGETTEXT + ["-D", source, "-f", os.path.join(source, "po", "POTFILES"),
                                       "-o", pot], capture_output=True, text=True)
        check(p.returncode == 0, "xgettext failed: " + p.stderr)
        said = entries(pot) if p.returncode == 0 else {}
    catalogue = entries(po)
    check(len(said) > 0, "xgettext found no message")
    missing = [m for m in said if m not in catalogue]
    untranslated = [m for m, t in catalogue.items() if not t]
    stale = [m for m in catalogue if m not in said]
    hint = ("  (msgmerge --update --no-fuzzy-matching po/ja.po with the template of: "
            + " ".join(XGETTEXT) + " -f po/POTFILES)")
    check(not missing, "messages of the sources not in po/ja.po: %r\n%s" % (missing, hint))
    check(not untranslated, "messages of po/ja.po not translated: %r" % untranslated)
    check(not stale, "messages of po/ja.po the sources no longer say: %r" % stale)
    for msgid, msgstr in catalogue.items():
        if not msgstr:
            continue
        wanted = sorted(re.findall(r"\{[1-9]\}", msgid))
        got = sorted(re.findall(r"\{[1-9]\}", msgstr))
        check(wanted == got, f"{msgid!r}: the translation has {got}, the message {wanted}")
        for end, name in ((0, "starts"), (-1, "ends")):
            check((msgid[end:][:1] == "\n") == (msgstr[end:][:1] == "\n"),
                  f"{msgid[:40]!r}…: the translation {name} otherwise with a line feed")

    # Every translation can be said in the Japanese locales' sets, as glibc's
    # iconv converts (the messages go out in the terminal's set).
    for charset in ("EUC-JP", "CP932"):
        for msgid, msgstr in catalogue.items():
            p = subprocess.run(["iconv", "-f", "UTF-8", "-t", charset], input=msgstr.encode(),
                               capture_output=True)
            check(p.returncode == 0, f"{msgid[:40]!r}: its translation has no {charset} form")

    p = subprocess.run(["msgfmt", "--check", "--statistics", "-o", os.devnull, po],
                       capture_output=True, text=True)
    stats = p.stderr.strip()
    check(p.returncode == 0 and re.fullmatch(r"\d+ translated messages?\.", stats),
          f"msgfmt --check --statistics po/ja.po: {stats!r} (exit {p.returncode})")
    check(stats.startswith(f"{len(catalogue)} translated"),
          f"msgfmt counts {stats!r}, the catalogue holds {len(catalogue)}")

    for f in failures:
        print("FAIL:", f)
    if not failures:
        print(f"ok: po/ja.po holds the {len(catalogue)} messages of {len(listed)} sources, all "
              "translated")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
