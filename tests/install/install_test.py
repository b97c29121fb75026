#!/usr/bin/env python3
"""The install, as `make install` / `cmake --install` does it, into a staging
folder (DESTDIR) under a prefix other than the one the build was configured
for.  One case a run:

    install_test.py --build DIR --source DIR CASE

tree        exactly the expected files, programs executable, the icons the
            program's own icon enlarged pixel for pixel
validators  desktop-file-validate, appstreamcli validate --no-net --pedantic,
            and man --warnings -l of both pages (C and UTF-8 locales) say
            nothing
metadata    the AppStream file's licences match LICENSE, its newest release is
            the version the programs print, its screenshots are the committed
            ones at their sizes
elsewhere   the installed programs, run from an unrelated folder, find the
            installed d.dat and print what the build's programs print
moved       the same after the whole tree is moved to yet another prefix
debian      debian/changelog names the version the programs print, and
            debian/control build-depends on every library package the setup
            script installs, and on nothing it does not install
deb         (with --deb FILE; `make deb` runs it) the package: its name,
            lintian has no error and no warning but for a first upload's,
            its fields and dependencies, its files are those of the install
            under /usr, and the programs run from the unpacked package print
            what the build's print
uninstall   scripts/uninstall.sh with the install's manifest removes every
            file and folder of the install from the staging tree, and no
            one else's, and counts the files it does not find (run again,
            or after one is removed by hand)

The install goes through the default component only (`--component
Unspecified`, which every rule of the project uses), so that its manifest is
build/install_manifest_Unspecified.txt and a real install's
build/install_manifest.txt is left alone.
"""

import argparse
import gzip
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "app"))
import e2e  # noqa: E402  -- the PNG reader of the screenshots

PREFIX = "/opt/zarimek-test"  # never the configured prefix
APP_ID = "org.zarimek.zarimek"
EXPECTED = [
    "bin/zarimek",
    "bin/zarimek-cal",
    "libexec/zarimek/zarimek-cal-print",
    "share/applications/%s.desktop" % APP_ID,
    "share/icons/hicolor/128x128/apps/zarimek.png",
    "share/icons/hicolor/32x32/apps/zarimek.png",
    "share/icons/hicolor/64x64/apps/zarimek.png",
    "share/locale/ja/LC_MESSAGES/zarimek.mo",
    "share/man/ja/man1/zarimek-cal.1",
    "share/man/ja/man1/zarimek.1",
    "share/man/man1/zarimek-cal.1",
    "share/man/man1/zarimek.1",
    "share/metainfo/%s.metainfo.xml" % APP_ID,
    "share/zarimek/d.dat",
]


# The Japanese manual pages, in share/man/ja/man1.
JA_PAGES = ["zarimek.1", "zarimek-cal.1"]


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
    for prog in ("bin/zarimek", "bin/zarimek-cal", "libexec/zarimek/zarimek-cal-print"):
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
        ["appstreamcli", "validate", "--no-net", "--pedantic",
         os.path.join(root, "share/metainfo/%s.metainfo.xml" % APP_ID)],
    ]
    for cmd in runs:
        p = subprocess.run(cmd, capture_output=True, text=True)
        check(p.returncode == 0, "%s failed:\n%s%s" % (cmd[0], p.stdout, p.stderr))
        if cmd[0] == "desktop-file-validate":
            check(p.stdout.strip() == "" and p.stderr.strip() == "",
                  "desktop-file-validate has something to say:\n" + p.stdout + p.stderr)
        else:  # not even a pedantic hint: only the verdict line
            said = [line for line in (p.stdout + p.stderr).splitlines()
                    if line.strip() and "Validation was successful" not in line]
            check(said == [] and "Validation was successful." in p.stdout,
                  "appstreamcli validate --pedantic has something to say:\n" + p.stdout + p.stderr)
    check_desktop_commands(root, work)
    for page in ("zarimek.1", "zarimek-cal.1"):
        path = os.path.join(root, "share/man/man1", page)
        for locale in ("C", "C.UTF-8", "ja_JP.UTF-8"):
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
    for page in JA_PAGES:
        path = os.path.join(root, "share/man/ja/man1", page)
        for locale in ("C.UTF-8", "ja_JP.UTF-8"):
            env = dict(os.environ, LC_ALL=locale, MANWIDTH="80")
            env.pop("MANPAGER", None)
            env.pop("PAGER", None)
            p = subprocess.run(["man", "--warnings", "-l", path], env=env, capture_output=True,
                               text=True)
            check(p.returncode == 0 and p.stderr == "",
                  "man --warnings -l ja/%s (%s):\n%s" % (page, locale, p.stderr))
            for section in ("名前", "書式", "オプション", "環境変数", "ファイル", "終了ステータス", "例"):
                check("\n" + section + "\n" in p.stdout,
                      "ja/%s has no %s section" % (page, section))
            # Japanese lines end where the width does (a kana or kanji two
            # columns), with no space between Japanese sentences.
            width = max(sum(2 if unicodedata.east_asian_width(c) in "WF" else 1 for c in line)
                        for line in p.stdout.splitlines())
            check(width <= 80 and not re.search("[、。] [\u3040-\u30ff\u4e00-\u9fff]", p.stdout),
                  "ja/%s is not laid out for 80 columns:\n%s" % (page, p.stdout))
    # man finds the Japanese page under a Japanese locale, the English one otherwise.
    installed = subprocess.run(["locale", "-a"], capture_output=True, text=True).stdout.lower()
    if "ja_jp.utf8" in installed.replace("-", ""):
        for lang, heading in (("ja_JP.UTF-8", "名前"), ("C.UTF-8", "NAME")):
            env = {k: v for k, v in os.environ.items()
                   if not k.startswith("LC_") and k not in ("LANGUAGE", "MANPAGER", "PAGER")}
            env.update(LANG=lang, MANPATH=os.path.join(root, "share/man"), MANWIDTH="80")
            p = subprocess.run(["man", "zarimek"], env=env, capture_output=True, text=True)
            check(p.returncode == 0 and "\n" + heading + "\n" in p.stdout,
                  "man zarimek under LANG=%s does not show the page with %s:\n%s%s" %
                  (lang, heading, p.stdout[:400], p.stderr))
    print("ok: the desktop entry, the AppStream metadata and the man pages pass")


def version_of(build):
    """The version `zarimek-cal --version` prints ("zarimek-cal 1.0")."""
    p = subprocess.run([os.path.join(build, "zarimek-cal"), "--version"], capture_output=True,
                       text=True)
    words = p.stdout.split()
    check(p.returncode == 0 and len(words) == 2 and words[0] == "zarimek-cal",
          "zarimek-cal --version printed %r" % p.stdout)
    return words[1]


def case_metadata(build, source, work):
    root = install(build, os.path.join(work, "stage"))
    tree = ET.parse(os.path.join(root, "share/metainfo/%s.metainfo.xml" % APP_ID))
    component = tree.getroot()
    check(component.findtext("metadata_license") == "CC0-1.0",
          "metadata_license is %r" % component.findtext("metadata_license"))
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        licence = f.read()
    check(component.findtext("project_license") == "MIT" and licence.startswith("MIT License\n"),
          "project_license %r does not name the licence of LICENSE (%r)" %
          (component.findtext("project_license"), licence.splitlines()[:1]))
    holder = [line for line in licence.splitlines() if line.startswith("Copyright (c) ")]
    check(len(holder) == 1 and holder[0].endswith(" " + component.findtext("developer_name")),
          "the developer name %r is not the holder of LICENSE %r" %
          (component.findtext("developer_name"), holder))
    # The newest release is the version the programs print.
    releases = [r.get("version") for r in component.iter("release")]
    version = version_of(build)
    check(releases[:1] == [version],
          "the newest release is %s, the programs say %s" % (releases[:1], version))
    # Each screenshot is one of the committed ones, at its own size.
    screens = os.path.join(source, "docs", "screens")
    images = list(component.iter("image"))
    check(images, "no screenshots")
    for image in images:
        name = image.text.strip().rsplit("/", 1)[-1]
        path = os.path.join(screens, name)
        check(os.path.isfile(path), "the screenshot %s is not in docs/screens/" % image.text)
        w, h, _ = e2e.read_png(path)
        check((image.get("width"), image.get("height")) == (str(w), str(h)),
              "%s says %sx%s, the picture is %dx%d" %
              (name, image.get("width"), image.get("height"), w, h))
    print("ok: licences MIT and CC0-1.0, release %s, %d committed screenshots" %
          (version, len(images)))


# --- the Debian package -----------------------------------------------------------------

DEB_DOCS = ["usr/share/doc/zarimek/changelog.Debian.gz", "usr/share/doc/zarimek/copyright"]
# lintian's one allowed warning: a first package has no bug to close.
LINTIAN_ALLOWED = {"initial-upload-closes-no-bugs"}


def control_fields(path):
    """The fields of a debian/control paragraph file, each paragraph a dict."""
    paragraphs, fields, key = [], {}, None
    with open(path, encoding="utf-8") as f:
        for line in f.read().splitlines() + [""]:
            if not line.strip():
                if fields:
                    paragraphs.append(fields)
                fields, key = {}, None
            elif line[0] in " \t":
                fields[key] += "\n" + line.strip()
            else:
                key, _, value = line.partition(":")
                fields[key] = value.strip()
    return paragraphs


def package_names(field):
    """The package names of a relation field, without versions."""
    names = []
    for rel in field.replace("\n", " ").split(","):
        rel = rel.split("(")[0].split("[")[0].strip()
        if rel:
            names.append(rel)
    return names


def case_debian(build, source, work):
    """debian/ agrees with the rest of the tree: the version, and the build
    dependencies against what the setup script installs."""
    version = version_of(build)
    p = subprocess.run(["dpkg-parsechangelog", "-l", os.path.join(source, "debian/changelog"),
                        "-S", "Version"], capture_output=True, text=True)
    check(p.returncode == 0, "dpkg-parsechangelog failed: " + p.stderr)
    check(p.stdout.strip() == version + "-1",
          "debian/changelog is at %s, the programs at %s: add an entry for %s-1" %
          (p.stdout.strip(), version, version))
    source_paragraph = control_fields(os.path.join(source, "debian/control"))[0]
    build_depends = package_names(source_paragraph["Build-Depends"])
    with open(os.path.join(source, "scripts/packages.txt")) as f:
        setup = [line.strip() for line in f if line.strip() and not line.startswith("#")]
    unknown = [d for d in build_depends if d not in setup and not d.startswith("debhelper")]
    check(not unknown, "build dependencies the setup script does not install (add them to "
                       "scripts/packages.txt): %s" % unknown)
    # Every library the build may link needs its -dev package to build the package.
    libraries = [d for d in setup if d.startswith("lib") and d.endswith("-dev")
                 and not d.startswith("libclang")]
    absent = [d for d in libraries if d not in build_depends]
    check(not absent, "scripts/packages.txt installs %s, debian/control does not build-depend on "
                      "it" % absent)
    print("ok: debian/ is at %s-1 and build-depends on the %d libraries the setup installs"
          % (version, len(libraries)))


def unpacked_files(root):
    """The unpacked package's files as an install lists them, each with its
    path and bytes: the man pages without the .gz that dh_compress adds (and
    uncompressed), Debian's own documents apart."""
    out = {}
    for rel in files_under(root):
        if rel in DEB_DOCS:
            continue
        path = os.path.join(root, rel)
        if rel.startswith("usr/share/man/") and rel.endswith(".gz"):
            with gzip.open(path) as f:
                out[rel[:-3]] = (path, f.read())
        else:
            with open(path, "rb") as f:
                out[rel] = (path, f.read())
    return out


# The dates of a message catalogue's header: the package build's
# dh_strip_nondeterminism clamps them to the changelog's date, so a
# catalogue is compared with them set aside (each keeps its length).
MO_DATES = re.compile(rb"(POT-Creation-Date|PO-Revision-Date): [^\n]*")


def comparable(rel, data):
    """DATA of the installed file REL as the package and the install must agree on."""
    if rel.endswith(".mo"):
        return MO_DATES.sub(lambda m: m.group(1) + b": -", data)
    return data


def case_deb(build, source, work, deb):
    version = version_of(build)
    arch = subprocess.run(["dpkg", "--print-architecture"], capture_output=True,
                          text=True).stdout.strip()
    check(os.path.basename(deb) == "zarimek_%s-1_%s.deb" % (version, arch),
          "the package is %s, not zarimek_%s-1_%s.deb" % (os.path.basename(deb), version, arch))
    # lintian: no error and no warning but the allowed one.
    p = subprocess.run(["lintian", "--display-info", deb], capture_output=True, text=True)
    said = [line for line in p.stdout.splitlines() if line.strip()]
    print("lintian:" + "".join("\n  " + line for line in said) if said else "lintian: nothing")
    bad = [line for line in said
           if line[:2] in ("E:", "W:") and line.split()[2] not in LINTIAN_ALLOWED]
    check(not bad and "E:" not in p.stderr, "lintian reports:\n" + "\n".join(bad) + p.stderr)
    fields = {}
    for key in ("Package", "Version", "Architecture", "Depends"):
        fields[key] = subprocess.run(["dpkg-deb", "-f", deb, key], capture_output=True,
                                     text=True).stdout.strip()
    check((fields["Package"], fields["Version"], fields["Architecture"]) ==
          ("zarimek", version + "-1", arch), "the package's fields: %s" % fields)
    depends = package_names(fields["Depends"])
    for need in ("fonts-ipafont-mincho", "fonts-ipafont-gothic", "libsdl2-2.0-0", "libc6"):
        check(need in depends, "the package does not depend on %s: %s" % (need, fields["Depends"]))
    # Its contents: what `make install PREFIX=/usr` installs, file for file.
    root = os.path.join(work, "unpacked")
    p = subprocess.run(["dpkg-deb", "-x", deb, root], capture_output=True, text=True)
    check(p.returncode == 0, "dpkg-deb -x failed: " + p.stderr)
    ref_stage = os.path.join(work, "ref")
    env = dict(os.environ, DESTDIR=ref_stage)
    p = subprocess.run(["cmake", "--install", build, "--prefix", "/usr", "--component",
                        "Unspecified"], env=env, capture_output=True, text=True)
    check(p.returncode == 0, "cmake --install failed:\n" + p.stdout + p.stderr)
    got = unpacked_files(root)
    want = {rel: open(os.path.join(ref_stage, rel), "rb").read() for rel in files_under(ref_stage)}
    check(sorted(got) == sorted(want),
          "the package holds other files than the install:\n  package %s\n  install %s" %
          (sorted(got), sorted(want)))
    for rel in sorted(want):
        program = rel.startswith(("usr/bin/", "usr/libexec/"))
        if not program:  # the programs are built and stripped apart
            check(comparable(rel, got[rel][1]) == comparable(rel, want[rel]),
                  "the package's %s differs from the install's" % rel)
        check(os.access(got[rel][0], os.X_OK) == program,
              "%s: wrong mode %o" % (rel, os.stat(got[rel][0]).st_mode))
    with open(os.path.join(source, "LICENSE"), encoding="utf-8") as f:
        licence = f.read().split("\n\n")
    with open(os.path.join(root, "usr/share/doc/zarimek/copyright"), encoding="utf-8") as f:
        copyright_text = " ".join(f.read().split())
    for part in licence[1:]:
        check(" ".join(part.replace("(c) ", "").split()).removeprefix("Copyright ") in
              copyright_text, "the package's copyright file lacks %r" % part[:60])
    # The programs, run from the unpacked tree, print what the build's print.
    run_programs(build, os.path.join(root, "usr"), work, "from the package")
    print("ok: %s, %d bytes, holds the %d files of the install under /usr and runs" %
          (os.path.basename(deb), os.path.getsize(deb), len(want)))


def run_programs(build, root, work, label):
    """The installed programs from an unrelated folder, against the build's."""
    elsewhere = os.path.join(work, "elsewhere")
    os.makedirs(elsewhere, exist_ok=True)
    env = dict(os.environ)
    for k in ("ZARIMEK_RULES", "ZARIMEK_SCRIPT", "ZARIMEK_TRACE"):
        env.pop(k, None)
    # the classic rules, which need the installed d.dat, and today's
    for args in (["--rules=classic", "2019", "5"], ["--rules=classic", "--json", "2017", "6"],
                 ["--rules=current", "2026", "12"]):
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
    n = len(EXPECTED)

    def run(label, removed, missing):
        p = subprocess.run(["bash", uninstall, manifest], env=dict(os.environ, DESTDIR=stage),
                           capture_output=True, text=True)
        check(p.returncode == 0, "uninstall (%s) failed:\n%s%s" % (label, p.stdout, p.stderr))
        lines = p.stdout.splitlines()
        verdict = "uninstall: %d files removed, %d of the manifest's %d not found" % (
            removed, missing, n)
        check(lines[-1:] == [verdict], "uninstall (%s) does not end with %r:\n%s" %
              (label, verdict, p.stdout))
        check(sum(line.startswith("uninstall: not found: ") for line in lines) == missing,
              "uninstall (%s) does not name the %d files it did not find:\n%s" %
              (label, missing, p.stdout))
        left = sorted(os.path.relpath(os.path.join(d, name), stage)
                      for d, dirs, files in os.walk(stage) for name in dirs + files)
        kept = os.path.relpath(other, stage).split(os.sep)
        check(left == sorted(os.sep.join(kept[:k]) for k in range(1, len(kept) + 1)),
              "after uninstall (%s) these are left: %s" % (label, left))

    run("first", n, 0)
    run("again", 0, n)  # nothing more to remove, and it says why
    install(build, stage)
    os.remove(os.path.join(root, "share/man/man1/zarimek.1"))  # removed by hand
    run("one file gone", n - 1, 1)
    check(not os.path.exists(os.path.join(root, "share/zarimek")), "share/zarimek is left")

    # Installed for real (no DESTDIR): the program's own folders go once
    # empty, the shared ones stay, whoever made them.
    prefix = os.path.join(work, "prefix")
    p = subprocess.run(["cmake", "--install", build, "--prefix", prefix, "--component",
                        "Unspecified"], env={k: v for k, v in os.environ.items()
                                             if k != "DESTDIR"}, capture_output=True, text=True)
    check(p.returncode == 0, "cmake --install --prefix failed:\n" + p.stdout + p.stderr)
    folders = sorted({os.path.dirname(path) for path in EXPECTED})
    own = ["libexec/zarimek", "share/zarimek"]
    shared = sorted({os.sep.join(f.split(os.sep)[:k]) for f in folders
                     for k in range(1, len(f.split(os.sep)) + 1)} - set(own))
    p = subprocess.run(["bash", uninstall, manifest],
                       env={k: v for k, v in os.environ.items() if k != "DESTDIR"},
                       capture_output=True, text=True)
    check(p.returncode == 0, "uninstall (no DESTDIR) failed:\n%s%s" % (p.stdout, p.stderr))
    left = sorted(os.path.relpath(os.path.join(d, name), prefix)
                  for d, dirs, files in os.walk(prefix) for name in dirs + files)
    check(left == shared, "after uninstall (no DESTDIR) these are left: %s; expected the shared "
          "folders %s" % (left, shared))
    print("ok: uninstall removed the %d files, share/zarimek and libexec/zarimek, and nothing "
          "else, and counts what it did not find" % n)


CASES = {"tree": case_tree, "validators": case_validators, "metadata": case_metadata,
         "debian": case_debian, "elsewhere": case_elsewhere,
         "moved": case_moved, "uninstall": case_uninstall}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--build", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--deb", help="the package, for the case deb")
    ap.add_argument("case", choices=sorted(CASES) + ["deb"])
    args = ap.parse_args()
    if (args.case == "deb") != (args.deb is not None):
        ap.error("--deb FILE goes with the case deb, and only with it")
    work = tempfile.mkdtemp(prefix="zarimek-install-")
    try:
        if args.case == "deb":
            case_deb(os.path.abspath(args.build), os.path.abspath(args.source), work,
                     os.path.abspath(args.deb))
        else:
            CASES[args.case](os.path.abspath(args.build), os.path.abspath(args.source), work)
        return 0
    except (Failure, e2e.Failure) as e:
        print("FAIL:", e)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
