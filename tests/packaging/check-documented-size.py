#!/usr/bin/env python3
"""The size the README gives a built file is the file's, within 5 %.

usage: check-documented-size.py README FILE SENTENCE

SENTENCE is the README's words around the size, with {size} where the
figure and its unit ("1.5 MiB", "310 KiB") stand, on one line or across a
line break."""

import os
import re
import sys

UNITS = {"KiB": 1024, "MiB": 1024 * 1024}
TOLERANCE = 0.05


def main():
    if len(sys.argv) != 4:
        sys.exit(__doc__)
    readme, built, sentence = sys.argv[1:]
    with open(readme, encoding="utf-8") as f:
        text = " ".join(f.read().split())
    before, after = (re.escape(re.sub(r"\s+", " ", part)) for part in sentence.split("{size}"))
    found = re.search(before + r"([0-9]+(?:\.[0-9]+)?) (KiB|MiB)" + after, text)
    if not found:
        sys.exit(f"FAILED: the README has no sentence {sentence!r}")
    documented = float(found.group(1)) * UNITS[found.group(2)]
    actual = os.path.getsize(built)
    off = abs(documented - actual) / actual
    verdict = "ok" if off <= TOLERANCE else "FAILED"
    print(f"{verdict}: {os.path.basename(built)} is {actual:,} bytes; the README says "
          f"{found.group(1)} {found.group(2)} ({off:.1%} off, {TOLERANCE:.0%} allowed)")
    sys.exit(0 if verdict == "ok" else 1)


if __name__ == "__main__":
    main()
