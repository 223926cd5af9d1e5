#!/usr/bin/env python3
"""Times two commands run in turn, A B A B ..., as whole processes.

    bench/paired_runs.py RUNS 'COMMAND A' 'COMMAND B'

Prints for each the median wall time and the median processor time (user
plus system, as the kernel counts it for the finished child: exact in sum,
unlike the shell's 10 ms ticks), then the median of the ratios A/B taken
pair by pair, so that a machine whose speed drifts during the runs moves
both sides of each pair alike. The commands are split as a shell splits
words and run without a shell; their output is thrown away. One warm-up
run of each is not counted.
"""
import os
import shlex
import statistics
import subprocess
import sys
import time


def run(argv):
    start = time.monotonic()
    with open(os.devnull, "wb") as null:
        child = subprocess.Popen(argv, stdin=subprocess.DEVNULL, stdout=null, stderr=null)
        _, status, usage = os.wait4(child.pid, 0)
    wall = time.monotonic() - start
    child.returncode = os.waitstatus_to_exitcode(status)
    return wall, usage.ru_utime + usage.ru_stime, child.returncode


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    runs = int(sys.argv[1])
    a, b = shlex.split(sys.argv[2]), shlex.split(sys.argv[3])
    run(a)
    run(b)
    rows = {"A": [], "B": []}
    for _ in range(runs):
        for name, argv in (("A", a), ("B", b)):
            wall, cpu, code = run(argv)
            if code != 0:
                print(f"{name} exited {code}: {shlex.join(argv)}", file=sys.stderr)
            rows[name].append((wall, cpu))
    for name, argv in (("A", a), ("B", b)):
        walls = [wall for wall, _ in rows[name]]
        cpus = [cpu for _, cpu in rows[name]]
        print(f"{name} wall {statistics.median(walls) * 1000:8.2f} ms  cpu {statistics.median(cpus) * 1000:8.2f} ms"
              f"  {shlex.join(argv)}")
    wall_ratio = statistics.median(x[0] / y[0] for x, y in zip(rows["A"], rows["B"]))
    cpu_ratio = statistics.median(x[1] / y[1] for x, y in zip(rows["A"], rows["B"]) if y[1] > 0)
    print(f"A/B wall {wall_ratio:.2f}  cpu {cpu_ratio:.2f}  (medians of {runs} pairs)")


if __name__ == "__main__":
    main()
