#!/usr/bin/env python3
"""The developer scripts' dealings with the machine, run in a copy of the
scripts with stand-ins for the commands they call (dpkg-query, apt-get, id,
cmake, ctest) first on PATH, so that nothing is installed or built:

    scripts_test.py --source DIR CASE

setup   scripts/setup.sh against a table of package states: all installed
        (no apt-get), missing as root (installed), missing as a user (the
        command to run), missing while another install holds the lock for a
        while (it waits, says so once, then installs), a package left
        half-configured or unpacked (reported as such, nothing installed)
"""

import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile


class Failure(Exception):
    pass


def check(cond, what):
    if not cond:
        raise Failure(what)


def write_exe(path, text):
    with open(path, "w") as f:
        f.write("#!/usr/bin/env bash\n" + text)
    os.chmod(path, os.stat(path).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


# dpkg-query -W -f='${Status}' PKG: the state from $FAKE_STATES ("pkg state"
# lines), "not-installed" (exit 1, as dpkg-query says of an unknown name)
# for the rest.
FAKE_DPKG_QUERY = r'''
pkg=${@: -1}
line=$(grep -E "^$pkg " "$FAKE_STATES" || true)
[[ -n $line ]] || { echo "dpkg-query: no packages found matching $pkg" >&2; exit 1; }
state=${line#* }
case $state in
config-files) echo -n "deinstall ok config-files" ;;
*) echo -n "install ok $state" ;;
esac
'''
# apt-get ARGS: logged to $FAKE_CALLS; while $FAKE_LOCKED holds a count
# above 0 it fails as apt-get does when another install holds the lock.
FAKE_APT_GET = r'''
echo "apt-get $*" >>"$FAKE_CALLS"
n=$(cat "$FAKE_LOCKED" 2>/dev/null || echo 0)
if ((n > 0)); then
    echo $((n - 1)) >"$FAKE_LOCKED"
    echo "E: Could not get lock /var/lib/dpkg/lock-frontend. It is held by process 4242 (apt-get)"
    echo "E: Unable to acquire the dpkg frontend lock (/var/lib/dpkg/lock-frontend), is another process using it?"
    exit 100
fi
echo "Setting up $*"
'''
FAKE_ID = 'echo "$FAKE_UID"\n'
FAKE_CMAKE = 'echo "cmake $*" >>"$FAKE_CALLS"\n'

# name, package states, uid, lock held for N attempts, exit status, lines
# that must be in the output, apt-get calls (each a prefix)
SETUP_CASES = [
    ("all installed", {"alpha": "installed", "beta": "installed", "gamma": "triggers-pending"},
     1000, 0, 0,
     ["setup: building build/"], []),
    ("missing, as root", {"alpha": "installed", "beta": "config-files"}, 0, 0, 0,
     ["setup: installing beta gamma", "setup: building build/"],
     ["apt-get update", "apt-get install -y -q --no-install-recommends beta gamma"]),
    ("missing, as a user", {"alpha": "installed"}, 1000, 0, 1,
     ["setup: these Debian packages are missing", "  sudo apt-get install beta gamma"], []),
    ("another install holds the lock", {"alpha": "installed", "beta": "installed"}, 0, 2, 0,
     ["setup: another package install holds the lock (held by process 4242 (apt-get)); "
      "waiting for it to end", "setup: building build/"],
     ["apt-get update", "apt-get update", "apt-get update",
      "apt-get install -y -q --no-install-recommends gamma"]),
    ("half-configured", {"alpha": "half-configured", "beta": "installed", "gamma": "unpacked"},
     0, 0, 1,
     ["setup: an interrupted install left these packages half-way: alpha (half-configured) "
      "gamma (unpacked)", "setup: finish it with: sudo dpkg --configure -a"], []),
]


def case_setup(source, work):
    failures = []
    for name, states, uid, locked, status, lines, calls in SETUP_CASES:
        tree = os.path.join(work, name.replace(" ", "-").replace(",", ""))
        bin_dir = os.path.join(tree, "fakebin")
        os.makedirs(os.path.join(tree, "scripts"))
        os.makedirs(bin_dir)
        shutil.copy(os.path.join(source, "scripts", "setup.sh"), os.path.join(tree, "scripts"))
        with open(os.path.join(tree, "scripts", "packages.txt"), "w") as f:
            f.write("# a comment\nalpha\n\nbeta\ngamma\n")
        with open(os.path.join(tree, "states"), "w") as f:
            f.writelines("%s %s\n" % kv for kv in states.items())
        with open(os.path.join(tree, "locked"), "w") as f:
            f.write("%d\n" % locked)
        for exe, text in (("dpkg-query", FAKE_DPKG_QUERY), ("apt-get", FAKE_APT_GET),
                          ("id", FAKE_ID), ("cmake", FAKE_CMAKE)):
            write_exe(os.path.join(bin_dir, exe), text)
        calls_file = os.path.join(tree, "calls")
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                   FAKE_STATES=os.path.join(tree, "states"), FAKE_CALLS=calls_file,
                   FAKE_LOCKED=os.path.join(tree, "locked"), FAKE_UID=str(uid))
        p = subprocess.run(["bash", os.path.join(tree, "scripts", "setup.sh")], env=env,
                           capture_output=True, text=True, timeout=120)
        out = p.stdout + p.stderr
        said = out.splitlines()
        made = []
        if os.path.exists(calls_file):
            with open(calls_file) as f:
                made = [c.strip() for c in f if c.startswith("apt-get")]
        if p.returncode != status:
            failures.append("%s: exit %d, not %d:\n%s" % (name, p.returncode, status, out))
        for line in lines:
            if not any(s.startswith(line) for s in said):
                failures.append("%s: no line %r in:\n%s" % (name, line, out))
        if len(made) != len(calls) or not all(m.startswith(c) for m, c in zip(made, calls)):
            failures.append("%s: apt-get calls %s, not %s" % (name, made, calls))
        waits = [s for s in said if "holds the lock" in s]
        if len(waits) > 1:
            failures.append("%s: says it waits %d times:\n%s" % (name, len(waits), out))
        if any("Could not get lock" in s for s in said):
            failures.append("%s: apt-get's lock errors reach the user:\n%s" % (name, out))
    check(not failures, "\n".join(failures))
    print("ok: setup.sh in %d package states" % len(SETUP_CASES))


CASES = {"setup": case_setup}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--source", required=True)
    ap.add_argument("case", choices=sorted(CASES))
    args = ap.parse_args()
    work = tempfile.mkdtemp(prefix="zarimek-scripts-")
    try:
        CASES[args.case](os.path.abspath(args.source), work)
        return 0
    except Failure as e:
        print("FAIL:", e)
        return 1
    finally:
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
