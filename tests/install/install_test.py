#!/usr/bin/env python3
"""The install, as `make install` / `cmake --install` does it, into a staging
folder (DESTDIR) under a prefix other than the one the build was configured
for.  One case a run:

    install_test.py --build DIR --source DIR CASE

tree        exactly the expected files, programs executable, the icons the
            program's own icon enlarged pixel for pixel
validators  desktop-file-validate, appstreamcli validate --no-net, and
            man --warnings -l of both pages (C and UTF-8 locales) say nothing
elsewhere   the installed programs, run from an unrelated folder, find the
            installed d.dat and print what the build's programs print
moved       the same after the whole tree is moved to yet another prefix
uninstall   scripts/uninstall.sh with the install's manifest removes every
            file and folder of the install from the staging tree, and no
            one else's

The install goes through the default component only (`--component
Unspecified`, which every rule of the project uses), so that its manifest is
build/install_manifest_Unspecified.txt and a real install's
build/install_manifest.txt is left alone.
"""

import argparse
import json
import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import e2e  # noqa: E402  -- the PNG reader of the screenshots

PREFIX = "/opt/zarimek-test"  # never the configured prefix
APP_ID = "org.zarimek.zarimek"
EXPECTED = [
    "bin/zarimek",
    "bin/zarimek-cal",
    "share/applications/%s.desktop" % APP_ID,
    "share/icons/hicolor/128x128/apps/zarimek.png",
    "share/icons/hicolor/32x32/apps/zarimek.png",
    "share/icons/hicolor/64x64/apps/zarimek.png",
    "share/man/man1/zarimek-cal.1",
    "share/man/man1/zarimek.1",
    "share/metainfo/%s.metainfo.xml" % APP_ID,
    "share/zarimek/d.dat",
]


class Failure(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Failure(what)


def install(build, stage):
    """Installs build/ under PREFIX, staged in `stage`; the prefix's path."""
    env = dict(os.environ, DESTDIR=stage)
    p = subprocess.run(["cmake", "--install", build, "--prefix", PREFIX, "--component",
                        "Unspecified"], env=env, capture_output=True, text=True)
    check(p.returncode == 0, "cmake --install failed:\n" + p.stdout + p.stderr)
    return stage + PREFIX


def files_under(root):
    out = []
    for dirpath, dirnames, filenames in os.walk(root):
        for name in filenames:
            out.append(os.path.relpath(os.path.join(dirpath, name), root))
    return sorted(out)


# --- pictures ---------------------------------------------------------------------------

def read_ico_4bit(path):
    """The 32 x 32, 16-colour image of the program's icon as RGBA rows, its AND
    mask as alpha: decoded here on its own, not by the project's decoder."""
    with open(path, "rb") as f:
        data = f.read()
    count = int.from_bytes(data[4:6], "little")
    for k in range(count):
        entry = data[6 + 16 * k:22 + 16 * k]
        if entry[0] == 32 and entry[1] == 32:
            offset = int.from_bytes(entry[12:16], "little")
            break
    else:
        raise Failure("the icon has no 32 x 32 image")
    header = data[offset:offset + 40]
    check(int.from_bytes(header[14:16], "little") == 4, "the icon is not 16-colour")
    palette = [(data[offset + 40 + 4 * i + 2], data[offset + 40 + 4 * i + 1],
                data[offset + 40 + 4 * i]) for i in range(16)]
    xor = offset + 40 + 64
    mask = xor + 32 * 16
    rows = []
    for y in range(32):
        src = 31 - y  # bottom-up
        row = []
        for x in range(32):
            byte = data[xor + src * 16 + x // 2]
            index = byte >> 4 if x % 2 == 0 else byte & 0x0F
            transparent = data[mask + src * 4 + x // 8] >> (7 - x % 8) & 1
            row.append(palette[index] + ((0,) if transparent else (255,)))
        rows.append(row)
    return rows


def same_colour(a, b):
    """Equal pixels; a transparent pixel's colour does not matter."""
    return a == b or (a[3] == 0 and b[3] == 0)


# --- cases ------------------------------------------------------------------------------

def case_tree(build, source, work):
    root = install(build, os.path.join(work, "stage"))
    check(files_under(root) == EXPECTED,
          "installed files differ:\n  got      %s\n  expected %s" % (files_under(root), EXPECTED))
    for prog in ("bin/zarimek", "bin/zarimek-cal"):
        check(os.access(os.path.join(root, prog), os.X_OK), prog + " is not executable")
    with open(os.path.join(source, "data", "d.dat"), "rb") as a, \
            open(os.path.join(root, "share/zarimek/d.dat"), "rb") as b:
        check(a.read() == b.read(), "the installed d.dat differs from data/d.dat")
    icon = read_ico_4bit(os.path.join(source, "app", "res", "zarimek.ico"))
    for size in (32, 64, 128):
        w, h, rows = e2e.read_png(
            os.path.join(root, "share/icons/hicolor/%dx%d/apps/zarimek.png" % (size, size)),
            alpha=True)
        check((w, h) == (size, size), "the %d px icon is %d x %d" % (size, w, h))
        k = size // 32
        bad = [(x, y) for y in range(size) for x in range(size)
               if not same_colour(rows[y][x], icon[y // k][x // k])]
        check(not bad, "the %d px icon is not the icon's pixels in %d x %d blocks: first "
                       "differing pixel %s" % (size, k, k, bad[:1]))
    check(any(p[3] == 0 for row in icon for p in row) and any(p[3] == 255 for row in icon for p in row),
          "the icon has both transparent and opaque pixels")
    print("ok: %d files, icons at 32, 64 and 128 px" % len(EXPECTED))


def desktop_groups(path):
    """{group: {key: value}} of a desktop entry file."""
    groups, group = {}, None
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if line.startswith("[") and line.endswith("]"):
                group = groups.setdefault(line[1:-1], {})
            elif "=" in line and group is not None and not line.startswith("#"):
                key, value = line.split("=", 1)
                group[key] = value
    return groups


def check_desktop_commands(root, work):
    """The menu entry starts the current rules, its action "classic" the
    program's own: each command, run from the installed tree (headless),
    opens the calendar of December 2026 (current) or the range warning
    (classic: years up to 2019)."""
    groups = desktop_groups(os.path.join(root, "share/applications/%s.desktop" % APP_ID))
    entry = groups.get("Desktop Entry", {})
    check(entry.get("Actions") == "classic;", "the desktop entry's actions: %r" %
          entry.get("Actions"))
    check(entry.get("TryExec") == "zarimek", "TryExec=%r" % entry.get("TryExec"))
    commands = [(entry.get("Exec"), "zarimek --rules=current", "RDIALOG"),
                (groups.get("Desktop Action classic", {}).get("Exec"), "zarimek --rules=classic",
                 "C2DIALOG")]
    script = os.path.join(work, "desktop-script.txt")
    with open(script, "w") as f:
        f.write("key Alt+C\nkey R\nkey Enter\n")
    for command, want, opened in commands:
        check(command == want, "desktop command %r, not %r" % (command, want))
        argv = command.split()
        trace = os.path.join(work, "desktop-trace.jsonl")
        env = dict(os.environ, ZARIMEK_BACKEND="headless", ZARIMEK_SCRIPT=script,
                   ZARIMEK_TRACE=trace, ZARIMEK_TODAY="2026-12-20")
        env.pop("ZARIMEK_RULES", None)
        p = subprocess.run([os.path.join(root, "bin", argv[0])] + argv[1:], env=env,
                           capture_output=True, timeout=120)
        with open(trace, encoding="utf-8") as f:
            dialogs = [e["template"] for e in map(json.loads, f) if e["ev"] == "dialog"]
        check(p.returncode == 0 and dialogs == [opened],
              "%s opened %s (exit %d), not %s" % (command, dialogs, p.returncode, opened))


def case_validators(build, source, work):
    root = install(build, os.path.join(work, "stage"))
    tools = ["desktop-file-validate", "appstreamcli", "man"]
    missing = [t for t in tools if not shutil.which(t)]
    check(not missing, "not installed: %s (scripts/packages.txt lists them)" % missing)
    runs = [
        ["desktop-file-validate", os.path.join(root, "share/applications/%s.desktop" % APP_ID)],
        ["appstreamcli", "validate", "--no-net",
         os.path.join(root, "share/metainfo/%s.metainfo.xml" % APP_ID)],
    ]
    for cmd in runs:
        p = subprocess.run(cmd, capture_output=True, text=True)
        check(p.returncode == 0, "%s failed:\n%s%s" % (cmd[0], p.stdout, p.stderr))
        if cmd[0] == "desktop-file-validate":
            check(p.stdout.strip() == "" and p.stderr.strip() == "",
                  "desktop-file-validate has something to say:\n" + p.stdout + p.stderr)
    check_desktop_commands(root, work)
    for page in ("zarimek.1", "zarimek-cal.1"):
        path = os.path.join(root, "share/man/man1", page)
        for locale in ("C", "C.UTF-8"):
            env = dict(os.environ, LC_ALL=locale, MANWIDTH="80")
            env.pop("MANPAGER", None)
            env.pop("PAGER", None)
            p = subprocess.run(["man", "--warnings", "-l", path], env=env, capture_output=True,
                               text=True)
            check(p.returncode == 0, "man -l %s failed:\n%s" % (page, p.stderr))
            check(p.stderr == "", "man --warnings -l %s (%s):\n%s" % (page, locale, p.stderr))
            for section in ("NAME", "SYNOPSIS", "OPTIONS", "ENVIRONMENT", "FILES",
                            "EXIT STATUS", "EXAMPLES"):
                check("\n" + section + "\n" in p.stdout, "%s has no %s section" % (page, section))
    print("ok: the desktop entry, the AppStream metadata and both man pages pass")


def run_programs(build, root, work, label):
    """The installed programs from an unrelated folder, against the build's."""
    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere, exist_ok=True)
    env = dict(os.environ)
    for k in ("ZARIMEK_RULES", "ZARIMEK_SCRIPT", "ZARIMEK_TRACE"):
        env.pop(k, None)
    # the classic rules, which need the installed d.dat
    for args in (["--rules=classic", "2019", "5"], ["--rules=classic", "--json", "2017", "6"]):
        want = subprocess.run([os.path.join(build, "zarimek-cal")] + args, cwd=build, env=env,
                              capture_output=True)
        got = subprocess.run([os.path.join(root, "bin/zarimek-cal")] + args, cwd=elsewhere,
                             env=env, capture_output=True)
        check(want.returncode == 0, "the build's zarimek-cal failed: " + want.stderr.decode())
        check(got.returncode == 0 and got.stdout == want.stdout,
              "%s: the installed zarimek-cal %s, run from %s, does not print what the build's "
              "prints (exit %d):\n%s" % (label, " ".join(args), elsewhere, got.returncode,
                                       (got.stdout + got.stderr).decode("utf-8", "replace")))
    # The window program, headless: the rokuyo calendar of May 2019 opens and
    # is painted, instead of the missing-table warning.
    script = os.path.join(work, "script.txt")
    trace = os.path.join(work, "trace.jsonl")
    with open(script, "w") as f:
        f.write("key Alt+C\nkey R\nkey Enter\n")
    p = subprocess.run([os.path.join(root, "bin/zarimek")], cwd=elsewhere,
                       env=dict(env, ZARIMEK_BACKEND="headless", ZARIMEK_SCRIPT=script,
                                ZARIMEK_TRACE=trace, ZARIMEK_TODAY="2019-05-10"),
                       capture_output=True, timeout=120)
    with open(trace, encoding="utf-8") as f:
        events = [json.loads(line) for line in f if line.strip()]
    dialogs = [e["template"] for e in events if e["ev"] == "dialog"]
    texts = [e["text"] for e in events if e["ev"] == "textout" and e.get("window") == "RDIALOG"]
    check(p.returncode == 0, "%s: the installed zarimek exited %d: %s" %
          (label, p.returncode, p.stderr.decode("utf-8", "replace")))
    check(dialogs == ["RDIALOG"] and "大安" in texts,
          "%s: the installed zarimek, run from %s, did not show the rokuyō calendar of May 2019 "
          "(dialogs %s)" % (label, elsewhere, dialogs))


def case_elsewhere(build, source, work):
    root = install(build, os.path.join(work, "stage"))
    run_programs(build, root, work, "installed")
    print("ok: installed under %s (staged), both programs find their table from another folder"
          % PREFIX)


def case_moved(build, source, work):
    root = install(build, os.path.join(work, "stage"))
    moved = os.path.join(work, "moved", "somewhere", "else")
    os.makedirs(os.path.dirname(moved))
    shutil.move(root, moved)
    run_programs(build, moved, work, "moved")
    print("ok: moved to %s, both programs still find their table" % moved)


def case_uninstall(build, source, work):
    stage = os.path.join(work, "stage")
    root = install(build, stage)
    manifest = os.path.join(build, "install_manifest_Unspecified.txt")
    with open(manifest) as f:
        listed = sorted(os.path.relpath(line.strip(), PREFIX) for line in f if line.strip())
    check(listed == EXPECTED, "the manifest lists %s" % listed)
    # Something of somebody else's in a shared folder must survive.
    other = os.path.join(root, "share/applications/other.desktop")
    with open(other, "w") as f:
        f.write("[Desktop Entry]\n")
    uninstall = os.path.join(source, "scripts", "uninstall.sh")
    for attempt, removed in ((1, len(EXPECTED)), (2, 0)):  # the second finds nothing more
        p = subprocess.run(["bash", uninstall, manifest], env=dict(os.environ, DESTDIR=stage),
                           capture_output=True, text=True)
        check(p.returncode == 0, "uninstall failed:\n" + p.stdout + p.stderr)
        check("uninstall: %d files removed" % removed in p.stdout,
              "uninstall run %d does not say it removed %d files:\n%s" % (attempt, removed, p.stdout))
        left = sorted(os.path.relpath(os.path.join(d, name), stage)
                      for d, dirs, files in os.walk(stage) for name in dirs + files)
        kept = os.path.relpath(other, stage).split(os.sep)
        check(left == sorted(os.sep.join(kept[:k]) for k in range(1, len(kept) + 1)),
              "after uninstall (run %d) these are left: %s" % (attempt, left))
    check(not os.path.exists(os.path.join(root, "share/zarimek")), "share/zarimek is left")
    print("ok: uninstall removed the %d files and share/zarimek, and nothing else" % len(EXPECTED))


CASES = {"tree": case_tree, "validators": case_validators, "elsewhere": case_elsewhere,
         "moved": case_moved, "uninstall": case_uninstall}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("case", choices=sorted(CASES))
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="zarimek-install-")
    try:
        CASES[args.case](os.path.abspath(args.build), os.path.abspath(args.source), work)
        return 0
    except (Failure, e2e.Failure) as e:
        print("FAIL:", e)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
