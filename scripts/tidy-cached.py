#!/usr/bin/env python3
"""Runs clang-tidy on one file of a compile database, unless it has passed before on the same
input: tidy-cached.py DATABASE_FOLDER PASSED_FOLDER CONFIG -- CLANG_TIDY [ARGUMENTS...] FILE
The input is what clang-tidy reads: the file as the compiler's preprocessor gives it, comments
kept (NOLINT lives in them) and every header it includes with them, the file's compile
arguments, clang-tidy's own arguments, its version (TRIVELL_TIDY_VERSION, which lint.sh asks
once for every file), and CONFIG (the .clang-tidy file). A pass is remembered in PASSED_FOLDER
under the hash of all of that; a finding never is, so a file with findings is linted again each
time. Exits with clang-tidy's status."""
import hashlib
import json
import os
import subprocess
import sys

database, passed, config = sys.argv[1:4]
tidy, path = sys.argv[sys.argv.index("--") + 1:-1], sys.argv[-1]
with open(os.path.join(database, "compile_commands.json"), encoding="utf-8") as opened:
    entry = next(e for e in json.load(opened) if e["file"] == path)


def preprocessed(words):
    """The compile command made into one that writes the preprocessed file to standard output."""
    command, skip = [], False
    for word in words:
        if skip:
            skip = False
        elif word == "-o":
            skip = True
        elif word != "-c":
            command.append(word)
    return subprocess.run(command + ["-E", "-C", "-o", "-"], cwd=entry["directory"],
                          stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=False)


key = hashlib.sha256()
source = preprocessed(entry["arguments"])
if source.returncode == 0:
    key.update(source.stdout)
    for part in (entry["arguments"], tidy, os.environ["TRIVELL_TIDY_VERSION"]):
        key.update(json.dumps(part).encode())
    with open(config, "rb") as opened:
        key.update(opened.read())
    marker = os.path.join(passed, key.hexdigest())
    if os.path.exists(marker):
        sys.exit(0)
else:
    marker = None  # not known: linted every time

status = subprocess.run(tidy + [path], check=False).returncode
if status == 0 and marker:
    os.makedirs(passed, exist_ok=True)
    with open(marker, "w", encoding="utf-8"):
        pass
sys.exit(status)
