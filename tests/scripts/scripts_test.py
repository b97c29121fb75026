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
verdict scripts/test.sh says first what it will build and run, then one line
        a stage (the suites' own output in the build folders' logs; a failed
        test named), and ends with one line that says what ran and how much
        of it passed, over a table of outcomes of the suites and fuzzers;
        --quick (make check) runs build/'s tests alone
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


# ctest --test-dir DIR [-L|-LE] xvfb: the summary line of $FAKE_RESULTS
# ("DIR main|x PASSED TOTAL"), exit 8 when some failed, as ctest does.
FAKE_CTEST = r'''
dir="" kind=main
while (($#)); do
    case $1 in
    --test-dir) dir=$2; shift ;;
    -L) kind=x ;;
    esac
    shift
done
read -r passed total < <(awk -v d="$dir" -v k="$kind" '$1 == d && $2 == k {print $3, $4}' "$FAKE_RESULTS")
failed=$((total - passed))
echo "$((total ? 100 * passed / total : 100))% tests passed, $failed tests failed out of $total"
((failed == 0)) || exit 8
'''
# scripts/setup.sh: says how it was called, builds nothing.
FAKE_SETUP = 'echo "setup $*"\n'
# scripts/fuzz.sh --test: a line a target, as the real one prints them.
FAKE_FUZZ = r'''
status=0
for t in ddat image zrc script; do
    if grep -qx "$t" "$FAKE_FUZZ_FAILS"; then
        echo "fuzz: fuzz-$t: FAILED (exit 1); the input is in build-fuzz/tests/fuzz/work/$t/"
        status=1
    else
        echo "fuzz: fuzz-$t: 20 s, 123 runs, cov 45, ft 67, corpus 8"
    fi
done
exit $status
'''

# name, results (dir, kind, passed, total), failing fuzzers, exit status, verdict;
# "(quick)" in the name runs test.sh --quick.
VERDICT_CASES = [
    ("all pass (quick)",
     [("build", "main", 160, 160), ("build-asan", "main", 158, 158), ("build", "x", 4, 4),
      ("build-asan", "x", 4, 4)], [], 0,
     "make check: all passed: build/ 160 of 160"),
    ("a test fails (quick)",
     [("build", "main", 159, 160)], [], 1,
     "make check: FAILED: build/ 159 of 160"),
    ("all pass",
     [("build", "main", 160, 160), ("build-asan", "main", 158, 158), ("build", "x", 4, 4),
      ("build-asan", "x", 4, 4)], [], 0,
     "make test: all passed: build/ 160 of 160, build-asan/ (sanitizers) 158 of 158, "
     "X server build/ 4 of 4, X server build-asan/ 4 of 4, fuzzers 4 of 4 (20 s each)"),
    ("a test fails in build/",
     [("build", "main", 158, 160), ("build-asan", "main", 158, 158), ("build", "x", 4, 4),
      ("build-asan", "x", 4, 4)], [], 1,
     "make test: FAILED: build/ 158 of 160, build-asan/ (sanitizers) 158 of 158, "
     "X server build/ 4 of 4, X server build-asan/ 4 of 4, fuzzers 4 of 4 (20 s each)"),
    ("an X test fails under the sanitizers",
     [("build", "main", 160, 160), ("build-asan", "main", 158, 158), ("build", "x", 4, 4),
      ("build-asan", "x", 3, 4)], [], 1,
     "make test: FAILED: build/ 160 of 160, build-asan/ (sanitizers) 158 of 158, "
     "X server build/ 4 of 4, X server build-asan/ 3 of 4, fuzzers 4 of 4 (20 s each)"),
    ("a fuzzer fails",
     [("build", "main", 160, 160), ("build-asan", "main", 158, 158), ("build", "x", 4, 4),
      ("build-asan", "x", 4, 4)], ["zrc"], 1,
     "make test: FAILED: build/ 160 of 160, build-asan/ (sanitizers) 158 of 158, "
     "X server build/ 4 of 4, X server build-asan/ 4 of 4, fuzzers 3 of 4 (20 s each)"),
]


def case_verdict(source, work):
    failures = []
    for name, results, fuzz_fails, status, verdict in VERDICT_CASES:
        tree = os.path.join(work, name.replace(" ", "-").replace("/", ""))
        bin_dir = os.path.join(tree, "fakebin")
        for d in ("scripts", "build", "build-asan", "fakebin"):
            os.makedirs(os.path.join(tree, d))
        shutil.copy(os.path.join(source, "scripts", "test.sh"), os.path.join(tree, "scripts"))
        write_exe(os.path.join(tree, "scripts", "fuzz.sh"), FAKE_FUZZ)
        write_exe(os.path.join(tree, "scripts", "setup.sh"), FAKE_SETUP)
        write_exe(os.path.join(bin_dir, "ctest"), FAKE_CTEST)
        write_exe(os.path.join(bin_dir, "clang++"), "exit 0\n")
        with open(os.path.join(tree, "results"), "w") as f:
            f.writelines("%s %s %d %d\n" % r for r in results)
        with open(os.path.join(tree, "fuzz-fails"), "w") as f:
            f.writelines(t + "\n" for t in fuzz_fails)
        env = dict(os.environ, PATH=bin_dir + os.pathsep + os.environ["PATH"],
                   FAKE_RESULTS=os.path.join(tree, "results"),
                   FAKE_FUZZ_FAILS=os.path.join(tree, "fuzz-fails"))
        quick = "(quick)" in name
        p = subprocess.run(["bash", os.path.join(tree, "scripts", "test.sh")] +
                           (["--quick"] if quick else []), env=env,
                           capture_output=True, text=True, timeout=60)
        lines = p.stdout.splitlines()
        if p.returncode != status:
            failures.append("%s: exit %d, not %d:\n%s%s" % (name, p.returncode, status, p.stdout,
                                                             p.stderr))
        if lines[-1:] != [verdict]:
            failures.append("%s: the last line is %r, not\n  %r" % (name, lines[-1:], verdict))
        # What it will do first, before the builds.
        first = "make check: builds build/" if quick else "make test: builds build/"
        if not lines or not lines[0].startswith(first) or (
                not quick and ("minutes" not in lines[0] or "MB" not in lines[0])):
            failures.append("%s: the first line does not say what it builds:\n%s" %
                            (name, p.stdout))
        if lines[1:2] != ["setup " + ("" if quick else "--asan --web")]:
            failures.append("%s: the builds are not made first:\n%s" % (name, p.stdout))
        # A line a stage; ctest's own output is in the stage's log.
        stages = [r for r in results if not quick or (r[0], r[1]) == ("build", "main")]
        logs = {("build", "main"): "build/test.log", ("build-asan", "main"): "build-asan/test.log",
                ("build", "x"): "build/test-x.log", ("build-asan", "x"): "build-asan/test-x.log"}
        for d, kind, passed, total in stages:
            log = logs[(d, kind)]
            said = "%d of %d passed" % (total, total) if passed == total else \
                "%d of %d FAILED" % (total - passed, total)
            if not any(line.startswith("test: ") and said in line and log in line
                       for line in lines):
                failures.append("%s: no line %r for %s:\n%s" % (name, said, log, p.stdout))
            with open(os.path.join(tree, log)) as f:
                if "tests passed" not in f.read():
                    failures.append("%s: %s does not hold ctest's output" % (name, log))
        # (but for a stage that failed: what its failed tests printed)
        if status == 0 and any("tests passed," in line for line in lines):
            failures.append("%s: ctest's output reaches the terminal:\n%s" % (name, p.stdout))
        if not quick and not any(line.startswith("test: fuzzers: ") for line in lines):
            failures.append("%s: no line for the fuzzers:\n%s" % (name, p.stdout))
    check(not failures, "\n".join(failures))
    print("ok: test.sh's verdict over %d outcomes" % len(VERDICT_CASES))


CASES = {"setup": case_setup, "verdict": case_verdict}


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
