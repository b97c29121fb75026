#!/usr/bin/env python3
"""zarimek-cal --rules=classic --json 1950 1 1950 12 prints twelve JSON lines of
the right shape (the classic rules': without the almanac's "days")."""
import json
import subprocess
import sys

exe = sys.argv[1]
run = subprocess.run([exe, "--rules=classic", "--json", "1950", "1", "1950", "12"],
                     capture_output=True, check=True)
assert run.stderr == b"", run.stderr
lines = run.stdout.decode("utf-8").split("\n")
assert lines[-1] == "", "output must end with a line end"
lines = lines[:-1]
assert len(lines) == 12, len(lines)
for month, line in enumerate(lines, start=1):
    obj = json.loads(line)
    assert list(obj) == ["year", "month", "rokuyo", "kyureki"], list(obj)
    assert obj["year"] == 1950 and obj["month"] == month
    assert list(obj["rokuyo"]) == ["title", "cells"]
    assert list(obj["kyureki"]) == ["sign", "title", "cells"]
    days = 0
    for view in ("rokuyo", "kyureki"):
        cells = obj[view]["cells"]
        assert len(cells) == 7 and all(len(column) == 6 for column in cells)
        for i, column in enumerate(cells):
            for cell in column:
                assert list(cell) == ["upper", "lower", "color"]
                assert cell["color"] in (0, i), (view, i, cell)
                assert cell["lower"] != "    " or cell["upper"] == "    "
                days += cell["upper"] != "    "
    assert days == 2 * [31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31][month - 1], days
print("12 lines")
