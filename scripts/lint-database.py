#!/usr/bin/env python3
"""Writes the compile databases that scripts/lint.sh lints, from a build's own:
    lint-database.py SOURCE BUILD OUT [FOLDER...]
OUT/clang-tidy/compile_commands.json holds the repository's own files (not the build's generated
ones, nor GoogleTest's), each once (a file compiled into several programs, as it was compiled
first), with its arguments whole: response files (@file, which the mingw-w64 build uses for
include paths) are read into them; without the files in the FOLDERs given (relative to SOURCE). OUT/cppcheck/compile_commands.json is the same
without the include paths of Qt's generated .moc files, whose check that Qt's headers came
first (they do, but cppcheck does not read them) would stop cppcheck from checking the file."""
import json
import os
import shlex
import sys

source, build, out = (os.path.realpath(path) for path in sys.argv[1:4])
left_to_cppcheck = tuple(os.path.join(source, folder) + os.sep for folder in sys.argv[4:])
with open(os.path.join(build, "compile_commands.json"), encoding="utf-8") as database:
    entries = json.load(database)


def own(path):
    return path.startswith(source + os.sep) and not any(
        path.startswith(folder + os.sep) for folder in (build, os.path.join(source, "build")))


def arguments(entry):
    words = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    whole = []
    for word in words:
        if word.startswith("@"):
            with open(os.path.join(entry["directory"], word[1:]), encoding="utf-8") as response:
                whole += shlex.split(response.read())
        else:
            whole.append(word)
    return whole


def without_moc_includes(words):
    # CMake writes them as -I/…/NAME_autogen/include.
    return [word for word in words
            if not (word.startswith("-I") and word.rstrip("/").endswith("_autogen/include"))]


tidy, cppcheck = [], []
seen = set()
for entry in entries:
    path = os.path.realpath(os.path.join(entry["directory"], entry["file"]))
    if not own(path) or path in seen:
        continue
    seen.add(path)
    words = arguments(entry)
    if not path.startswith(left_to_cppcheck):
        tidy.append({"directory": entry["directory"], "file": path, "arguments": words})
    cppcheck.append({"directory": entry["directory"], "file": path,
                     "arguments": without_moc_includes(words)})

for tool, database in (("clang-tidy", tidy), ("cppcheck", cppcheck)):
    os.makedirs(os.path.join(out, tool), exist_ok=True)
    with open(os.path.join(out, tool, "compile_commands.json"), "w", encoding="utf-8") as written:
        json.dump(database, written, indent=1)
