#!/usr/bin/python3
"""Imports the copied step tables into LibreOffice Calc, as a person pasting
them would, and checks that every cell but the step's number arrives as a
string equal to the table's own cell: outputs such as "007" or "12-3" must
not become numbers or dates.

    check-import.py WRITE_STEP_TABLES WORK_FOLDER
"""
import os
import shutil
import subprocess
import sys
import zipfile
import xml.etree.ElementTree as ET

# Texts whose outputs look like numbers, fractions or dates.
TEXTS = {
    "digits": "0+0+7-12-3",
    "fraction": "1/2+3",
    "letters": "(a+b)*c-9%4",
}
NS = {
    "table": "urn:oasis:names:tc:opendocument:xmlns:table:1.0",
    "office": "urn:oasis:names:tc:opendocument:xmlns:office:1.0",
    "text": "urn:oasis:names:tc:opendocument:xmlns:text:1.0",
}


def q(prefix, name):
    return "{%s}%s" % (NS[prefix], name)


def cell_text(cell):
    return "\n".join("".join(p.itertext()) for p in cell.findall("text:p", NS))


def sheet_rows(ods):
    """Each row of the first sheet as (value type, text) per cell."""
    with zipfile.ZipFile(ods) as z:
        root = ET.fromstring(z.read("content.xml"))
    table = root.find(".//table:table", NS)
    rows = []
    for row in table.iter(q("table", "table-row")):
        cells = []
        for cell in row:
            if cell.tag not in (q("table", "table-cell"), q("table", "covered-table-cell")):
                continue
            repeat = int(cell.get(q("table", "number-columns-repeated"), "1"))
            entry = (cell.get(q("office", "value-type")), cell_text(cell))
            cells.extend([entry] * min(repeat, 8))
        repeat = int(row.get(q("table", "number-rows-repeated"), "1"))
        rows.extend([cells] * min(repeat, 2))
    return rows


def main():
    writer, work = sys.argv[1], sys.argv[2]
    shutil.rmtree(work, ignore_errors=True)
    os.makedirs(work)
    for name, text in TEXTS.items():
        subprocess.run([writer, work, name, text], check=True)
    pages = sorted(f for f in os.listdir(work) if f.endswith(".html"))

    # LibreOffice keeps its profile in HOME, which must be writable.
    env = dict(os.environ, HOME=os.path.join(work, "home"))
    subprocess.run(["soffice", "--headless", "--norestore", "--infilter=calc_HTML_WebQuery",
                    "--convert-to", "ods", "--outdir", work] + [os.path.join(work, p) for p in pages],
                   check=True, env=env, stdout=subprocess.DEVNULL, timeout=240)

    failures = 0
    for page in pages:
        stem = page[:-len(".html")]
        with open(os.path.join(work, stem + ".txt"), encoding="utf-8") as f:
            lines = f.read().split("\n")
        header = lines.index("\t".join(["步骤", "读入", "动作", "运算符栈", "输出"]))
        expected = []
        for line in lines[header + 1:]:
            if not line:
                break
            expected.append(line.split("\t"))
        rows = sheet_rows(os.path.join(work, stem + ".ods"))
        at = next(i for i, r in enumerate(rows) if r and r[0][1] == "步骤")
        for n, cells in enumerate(expected, start=1):
            got = rows[at + n]
            for column in range(1, 5):
                kind, shown = got[column] if column < len(got) else (None, "")
                # An empty cell has no type.
                wanted = "string" if cells[column] else None
                if kind != wanted or shown != cells[column]:
                    failures += 1
                    print(f"FAIL {stem} step {n} column {column + 1}: expected the text {cells[column]!r}, "
                          f"got {kind} {shown!r}")
        print(f"{stem}: {len(expected)} steps checked")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
