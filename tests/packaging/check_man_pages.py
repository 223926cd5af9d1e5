#!/usr/bin/env python3
"""The manual pages as man shows them: no warning from man --warnings, and
every command and global option that showrite-cli --help lists is described
in showrite-cli(1), so the page cannot fall behind the tool.
usage: check_man_pages.py SHOWRITE_CLI MAN_DIR"""
import os
import re
import subprocess
import sys

cli, man_dir = sys.argv[1], sys.argv[2]
failures = []
env = dict(os.environ, MANWIDTH="80", LC_ALL="C.UTF-8")
for page in ("showrite.1", "showrite-cli.1"):
    path = os.path.join(man_dir, page)
    run = subprocess.run(["man", "--warnings", "-l", path], capture_output=True, text=True, env=env)
    if run.returncode != 0 or run.stderr.strip():
        failures.append(f"{page}: man --warnings says:\n{run.stderr}")
    if "@" in open(path).read():
        failures.append(f"{page}: a placeholder was not filled in")

help_text = subprocess.run([cli, "--help"], capture_output=True, text=True, check=True).stdout
commands = help_text.split("commands:\n", 1)[1].split("\nexit status", 1)[0]
names = re.findall(r"^  ([a-z][a-z-]+)\b", commands, re.M)
if len(names) < 2:
    failures.append("could not read the commands from --help:\n" + help_text)
page = open(os.path.join(man_dir, "showrite-cli.1")).read()
for name in names:
    # A command is described under .TP with its name in bold.
    if not re.search(r'^\.B[IR]? "?%s\b' % re.escape(name), page, re.M):
        failures.append(f"showrite-cli(1) does not describe the command {name}")
for option in re.findall(r"^  (--?[a-z][a-z-]*)", help_text, re.M):
    if option.replace("-", "\\-") not in page:
        failures.append(f"showrite-cli(1) does not describe the option {option}")
for failure in failures:
    print(failure)
sys.exit(1 if failures else 0)
