#!/usr/bin/env python3
"""Each folder of the words includes only the folders its library stands on.

The libraries' links (words/*/CMakeLists.txt: `target_link_libraries(words_X
PUBLIC ...)`) say what each folder may use; a header included from a folder
it does not stand on would let the folders depend on each other in a circle,
which CMake does not see in headers. Usage: check-direction.py SOURCE_DIR
"""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1])
words = root / "words"
links = {}
for cmake in [words / "CMakeLists.txt", *sorted(words.glob("*/CMakeLists.txt"))]:
    text = cmake.read_text(encoding="utf-8")
    for name, body in re.findall(r"target_link_libraries\(words_(\w+)\s+PUBLIC([^)]*?)(?:PRIVATE|\))", text):
        links[name] = set(re.findall(r"\bwords_(\w+)", body))


def below(name):
    seen = set()
    todo = [name]
    while todo:
        for used in links.get(todo.pop(), ()):
            if used not in seen:
                seen.add(used)
                todo.append(used)
    return seen


folders = sorted(p.name for p in words.iterdir() if p.is_dir())
missing = [f for f in folders if f not in links]
faults = [f"words/{f}/ has no library words_{f} that says what it stands on" for f in missing]
include = re.compile(r'#include "words/(?:(\w+)/)?[\w.]+"')
for folder in ["base", *folders]:
    allowed = below(folder) | {folder, "base"}
    sources = words.glob("*.[hc]*") if folder == "base" else (words / folder).glob("*.[hc]*")
    for source in sorted(sources):
        for line_number, line in enumerate(source.read_text(encoding="utf-8").splitlines(), 1):
            match = include.search(line)
            if not match:
                continue
            used = match.group(1) or "base"
            if used not in allowed:
                faults.append(f"{source.relative_to(root)}:{line_number}: {folder} includes {used}, "
                              f"which words_{folder} does not stand on")
for fault in faults:
    print(fault)
sys.exit(1 if faults else 0)
