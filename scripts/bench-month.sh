#!/usr/bin/env bash
# One month view of the classic rules as a whole process, against cal(1):
# zarimek-cal --rules=classic 2019 5 and cal 5 2019, run from a folder
# without d.dat as an installed program is (the table is found beside the
# program).  The two are started in turn, run after run, so that a machine
# shared with others loads both alike; printed are the median and the
# fastest wall time of each, the median CPU time (user + system), their
# ratios (goal: at most 1.5 times cal's), and the system calls of one run
# of each (strace -c), with the failed opens and the readlinks.
# Usage: scripts/bench-month.sh [ZARIMEK_CAL] [RUNS]
set -euo pipefail
cd "$(dirname "$0")/.."
exe=$(realpath "${1:-build/zarimek-cal}")
runs=${2:-2000}
[[ -x $exe ]] || { echo "bench-month: no $exe" >&2; exit 1; }
for tool in strace cal python3; do
    command -v $tool >/dev/null || { echo "bench-month: $tool is missing (scripts/setup.sh installs it)" >&2; exit 1; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
month=("$exe" --rules=classic 2019 5)
[[ -z $("${month[@]}" 2>&1 >/dev/null) ]] || { echo "bench-month: $exe finds no d.dat" >&2; exit 1; }
cal=("$(command -v cal)" 5 2019)

# The same program with the current rules, which read no table: what the
# start of the program and the output cost without the readers.
current=("$exe" --rules=current 2019 5)
python3 - "$runs" "${month[*]}" "${cal[*]}" "${current[*]}" <<'EOF'
import os, statistics, sys, time
runs, commands = int(sys.argv[1]), [argv.split() for argv in sys.argv[2:]]
null = os.open(os.devnull, os.O_WRONLY)
actions = [(os.POSIX_SPAWN_DUP2, null, 1)]
wall = [[] for _ in commands]
cpu = [[] for _ in commands]
for i in range(runs + 20):  # the first 20 of each warm the caches
    for k, argv in enumerate(commands):
        start = time.perf_counter_ns()
        pid = os.posix_spawn(argv[0], argv, os.environ, file_actions=actions)
        _, status, usage = os.wait4(pid, 0)
        end = time.perf_counter_ns()
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"bench-month: {' '.join(argv)} failed")
        if i >= 20:
            wall[k].append((end - start) / 1e6)
            cpu[k].append((usage.ru_utime + usage.ru_stime) * 1e3)
for k, argv in enumerate(commands):
    print(f"{' '.join(argv):<58} wall median {statistics.median(wall[k]):.3f} ms, "
          f"fastest {min(wall[k]):.3f} ms; CPU median {statistics.median(cpu[k]):.3f} ms")
print(f"times cal's: wall median {statistics.median(wall[0]) / statistics.median(wall[1]):.2f}"
      f" (goal <= 1.5), fastest {min(wall[0]) / min(wall[1]):.2f},"
      f" CPU median {statistics.median(cpu[0]) / max(statistics.median(cpu[1]), 1e-9):.2f}"
      f"  ({runs} runs each)")
EOF

syscalls() { # COMMAND...: the calls, opens (failed) and readlinks of one run
    strace -f -c -o calls.txt "$@" >/dev/null
    # columns: % time, seconds, usecs/call, calls, [errors,] syscall
    awk -v name="$*" '
        { errors = NF == 6 ? $5 : 0 }
        $NF == "total" { total = $4; failed_all = errors }
        $NF == "openat" { opens = $4; failed = errors }
        $NF == "readlink" { readlinks = $4 }
        END { printf "%-58s %5d system calls (%d failed): %d opens (%d failed), %d readlinks\n",
              name, total, failed_all, opens, failed, readlinks }' calls.txt
}
syscalls "${month[@]}"
syscalls "${cal[@]}"
