#!/usr/bin/env python3
"""Every system text that the code names has a row in the system-string table.

usage: named_texts_have_rows.py SOURCE_FOLDER STRING_TABLE

The code names a text by a constant whose name ends in Text or Texts, or by a number given straight to one of the
helpers that show texts. A number without a row shows as an empty text, which no test would otherwise notice.
"""

import re
import sys
from pathlib import Path

CONSTANT = re.compile(r"\bconstexpr\s+(?:int|int32_t)\s+k\w*Texts?\s*(?:\[\s*\])?\s*=\s*\{?([\d,\s]+)\}?")
CALL = re.compile(r"\b(?:GetSystemStr|GetGuildSystemStr|OpenWarningMsg|SendSystemMsg)\(\s*(\d+)\s*[,)]")


def main():
    source, table = Path(sys.argv[1]), Path(sys.argv[2])
    rows = {int(index) for index in re.findall(r'<str index="(\d+)"', table.read_text(encoding="utf-8"))}
    named = 0
    missing = []
    for path in sorted(source.rglob("*")):
        if path.suffix not in (".cpp", ".h"):
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            indexes = [int(index) for match in CONSTANT.finditer(line) for index in re.findall(r"\d+", match.group(1))]
            indexes += [int(match.group(1)) for match in CALL.finditer(line)]
            named += len(indexes)
            missing += [f"{path}:{number}: no row {index}" for index in indexes if index not in rows]
    for line in missing:
        print(line)
    print(f"{named - len(missing)} passed, {len(missing)} failed")
    return 1 if missing or named == 0 else 0


if __name__ == "__main__":
    sys.exit(main())
