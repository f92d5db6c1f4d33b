#!/usr/bin/env python3
"""No two rows of a sample table share their key.

usage: rows_are_not_doubled.py TABLE_FOLDER

The tables merge line by line (see .gitattributes), so a row that two branches changed comes back twice, and the
table's lookup then quietly keeps one of them. Rows are keyed by `index` among their siblings of the same tag.
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

def doubled_rows(path):
    found = []
    for parent in ElementTree.parse(path).iter():
        seen = set()
        for row in parent:
            key = (row.tag, row.get("index"))
            if key[1] is None:
                continue
            if key in seen:
                found.append(f'{path.name}: <{row.tag} index="{key[1]}"> is there twice')
            seen.add(key)
    return found


def main():
    found = [line for path in sorted(Path(sys.argv[1]).glob("*.xml")) for line in doubled_rows(path)]
    print("\n".join(found) or "no row is doubled")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main())
