#!/usr/bin/env python3
"""Puts the web page together in its folder (build-web/site/).

    assemble_site.py --sources web/site --core build-web/zarimek-core
                     --mkicon build/zarimek-mkicon --icon app/res/zarimek.ico
                     --out build-web/site

The folder is made afresh: index.html, style.css and manifest.webmanifest
as they are; app.js, Emscripten's loader of the core (CORE.js) followed by
the page's script; CORE.wasm as zarimek-core.wasm; the icons of the
install, drawn by zarimek-mkicon from the program's icon at 32 (the
browser's tab), 192 and 512 px (the home screen); and sw.js with the list
of every file and a version made of their contents, so that a changed site
is a new cache.  Fails when the site is over its budget (1 MB, 400 kB
compressed by gzip -9).  Writes its one-line account to standard output and
to OUT.assembled beside the folder (the build's stamp).
"""

import argparse
import gzip
import hashlib
import json
import os
import shutil
import subprocess
import sys

BUDGET = 1_000_000
BUDGET_GZIP = 400_000
ICON_SIZES = (32, 192, 512)


def main():
    ap = argparse.ArgumentParser()
    for name in ("sources", "core", "mkicon", "icon", "out"):
        ap.add_argument("--" + name, required=True)
    a = ap.parse_args()

    shutil.rmtree(a.out, ignore_errors=True)
    os.makedirs(a.out)

    def put(name, data):
        with open(os.path.join(a.out, name), "wb") as f:
            f.write(data)

    def read(path):
        with open(path, "rb") as f:
            return f.read()

    for name in ("index.html", "style.css", "manifest.webmanifest"):
        put(name, read(os.path.join(a.sources, name)))
    put("app.js", read(a.core + ".js") + b"\n" + read(os.path.join(a.sources, "app.js")))
    put("zarimek-core.wasm", read(a.core + ".wasm"))
    for size in ICON_SIZES:
        subprocess.run([a.mkicon, a.icon, str(size), os.path.join(a.out, "icon-%d.png" % size)],
                       check=True)

    files = sorted(os.listdir(a.out))
    digest = hashlib.sha256()
    for name in files:
        digest.update(name.encode() + b"\0" + read(os.path.join(a.out, name)))
    sw = read(os.path.join(a.sources, "sw.js")).decode("utf-8")
    sw = sw.replace("@VERSION@", digest.hexdigest()[:16])
    sw = sw.replace("@FILES@", json.dumps(["./"] + files + ["sw.js"]))
    put("sw.js", sw.encode("utf-8"))

    files = sorted(os.listdir(a.out))
    total = sum(os.path.getsize(os.path.join(a.out, n)) for n in files)
    packed = sum(len(gzip.compress(read(os.path.join(a.out, n)), 9)) for n in files)
    line = "site: %d files, %.1f kB, %.1f kB by gzip -9 (budget %d kB, %d kB)" % (
        len(files), total / 1000, packed / 1000, BUDGET // 1000, BUDGET_GZIP // 1000)
    if total > BUDGET or packed > BUDGET_GZIP:
        sys.exit("assemble_site: over budget: " + line)
    with open(a.out.rstrip("/") + ".assembled", "w", encoding="utf-8") as f:
        f.write(line + "\n")
    print(line)


if __name__ == "__main__":
    main()
