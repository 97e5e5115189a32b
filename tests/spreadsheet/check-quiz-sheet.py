#!/usr/bin/python3
"""Reads a set on paper and a result's row into LibreOffice, as a teacher
pasting them would: the sheet's text holds the ten
questions, and its key once the set is done and not before; the row, pasted
as plain text with tabs or as HTML, gives each cell a column of its own,
as a string equal to the cell.

    check-quiz-sheet.py WRITE_QUIZ_SHEET WORK_FOLDER
"""
import csv
import os
import pathlib
import runpy
import shutil
import subprocess
import sys

# The ODS reader of the step tables' check.
sheet_rows = runpy.run_path(str(pathlib.Path(__file__).with_name("check-import.py")))["sheet_rows"]


def soffice(work, args):
    # A profile of its own in the build tree, so that another LibreOffice
    # running meanwhile is never asked instead.
    profile = pathlib.Path(work, "profile").resolve().as_uri()
    subprocess.run(["soffice", f"-env:UserInstallation={profile}", "--headless", "--norestore"] + args
                   + ["--outdir", work], check=True, stdout=subprocess.DEVNULL, timeout=240,
                   env=dict(os.environ, HOME=os.path.join(work, "home")))


def read_lines(path):
    with open(path, encoding="utf-8-sig") as f:
        return [line.rstrip("\r\n") for line in f]


def main():
    writer, work = sys.argv[1], os.path.abspath(sys.argv[2])
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    subprocess.run([writer, work], check=True)
    failures = []

    # Debian's LibreOffice here is Calc alone: its HTML import, the one
    # Writer shares, reads each paragraph of the sheet into a row.
    soffice(work, ["--infilter=calc_HTML_WebQuery", "--convert-to", "csv:Text - txt - csv (StarCalc):9,34,76",
                   os.path.join(work, "sheet-key.html"), os.path.join(work, "sheet-withheld.html")])
    questions = read_lines(os.path.join(work, "questions.txt"))
    key = read_lines(os.path.join(work, "key.txt"))
    for stem, key_shown in (("sheet-key", True), ("sheet-withheld", False)):
        with open(os.path.join(work, stem + ".csv"), encoding="utf-8-sig", newline="") as f:
            lines = [" ".join(" ".join(row).split()) for row in csv.reader(f, delimiter="\t")]
        for wanted in questions:
            if wanted not in lines:
                failures.append(f"{stem}: no line {wanted!r}")
        for wanted in key:
            if (wanted in lines) != key_shown:
                failures.append(f"{stem}: the key line {wanted!r} {'missing' if key_shown else 'shown'}")
        if ("答案：做完这一组后再复制" in lines) == key_shown:
            failures.append(f"{stem}: the key withheld {'said' if key_shown else 'not said'}")
        print(f"{stem}: {len(questions)} questions, key {'shown' if key_shown else 'withheld'}")

    # The row's plain text as Calc pastes it: tab-separated, the quote
    # marks kept, every column's type found by Calc itself, so that a cell
    # that looks like a number or a date would show.
    cells = read_lines(os.path.join(work, "cells.txt"))
    soffice(work, ["--infilter=CSV:9,34,76,1", "--convert-to", "ods", os.path.join(work, "row-text.csv")])
    soffice(work, ["--infilter=calc_HTML_WebQuery", "--convert-to", "ods", os.path.join(work, "row-html.html")])
    for stem in ("row-text", "row-html"):
        rows = [r for r in sheet_rows(os.path.join(work, stem + ".ods"))
                if any(text for _, text in r)]
        got = [(kind, text) for kind, text in rows[0] if text] if len(rows) == 1 else []
        if len(rows) != 1 or got != [("string", c) for c in cells]:
            failures.append(f"{stem}: expected one row of the text cells {cells}, got {rows}")
        print(f"{stem}: {len(cells)} cells checked")

    for f in failures:
        print("FAIL", f)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
