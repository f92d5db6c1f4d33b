#!/usr/bin/env python3
"""Reads every converted table with a decoder of the remoting binary format that shares nothing with the game.

usage: read_tables_alone.py BYTE_FOLDER XML_FOLDER [BUNDLE]

Each file must be one well-formed object graph of our classes whose root is the table's root class, and whose rows
agree with the XML they were converted from: as many rows in each list, and the same plain numbers and texts. When a
bundle is given, its table entries must hold the same bytes as the loose files.
"""

import math
import struct
import sys
import xml.etree.ElementTree as ElementTree
import zipfile
from pathlib import Path

ROOT_CLASSES = {
    "Table_Char": "XML_Char_Table",
    "Table_Skill": "XML_Skill_Table",
    "Table_Map": "XML_Map_Table",
    "Table_Npc": "XML_Npc_Table",
    "Table_Item": "XML_Item_Table",
    "Table_ClassData": "XML_ClassDataTable",
    "Table_Sound": "XML_Sound_Table",
    "Table_GameData": "XML_GameData_Table",
    "Table_mapoint": "XML_MapPoint_Table",
    "Table_StringQuest": "XML_String_Table",
    "Table_Respawn": "XML_Respawn_Table",
    "Table_ItemStore": "XML_Store_Table",
    "Table_Buff": "XML_Buff_Table",
    "Table_Plane_Dungeon": "XML_Plane_Dungeon_Table",
    "Table_Plane2_Dungeon": "XML_Plane2_Dungeon_Table",
    "Table_talk": "XML_GameTalk_Table",
    "Table_Craft": "XML_Craft_Table",
    "Table_Guardian": "XML_Guardian_Table",
    "Table_Shadow_Dungeon": "XML_Shadow_Dungeon_Table",
    "Table_Single_Dungeon": "XML_Single_Dungeon_Table",
    "Table_PvpDummy": "XML_DummyPlayer_Table",
    "Table_StringToIndex": "XML_StringToIndex_Table",
    "Table_quest": "XML_Quest2_Table",
    "Table_Portal": "XML_Portal_Table",
    "Table_StringSystem": "XML_SystemString_Table",
    "Table_RandomBox": "XML_RandomBox_Table",
    "Table_Achievement": "XML_Achievement_Table",
    "Table_DropItem": "XML_Dropitem_Table",
    "Table_Trigger": "XML_Trigger_Table",
}

NAMESPACE = "TXGameTable."
PROTOCOL_NAMESPACE = "RZ_Network."
LIST_PREFIX = "System.Collections.Generic.List`1[["

# Primitive codes and how to unpack them.
PRIMITIVES = {1: "?", 2: "B", 6: "d", 7: "h", 8: "i", 9: "q", 10: "b", 11: "f", 14: "H", 15: "I", 16: "Q"}


class Damaged(Exception):
    pass


class Reference:
    def __init__(self, target):
        self.target = target


class Object:
    def __init__(self, name, members):
        self.name = name
        self.members = members


class Reader:
    """Decodes the records of one stream into objects by id, following the record grammar."""

    def __init__(self, data):
        self.data = data
        self.at = 0
        self.objects = {}
        self.classes = {}  # object id -> (name, member names, member types)
        self.libraries = {}

    def take(self, size):
        if self.at + size > len(self.data):
            raise Damaged(f"cut at byte {self.at}")
        piece = self.data[self.at : self.at + size]
        self.at += size
        return piece

    def unpack(self, form):
        return struct.unpack("<" + form, self.take(struct.calcsize("<" + form)))[0]

    def byte(self):
        return self.unpack("B")

    def int32(self):
        return self.unpack("i")

    def text(self):
        length = 0
        for shift in range(0, 35, 7):
            part = self.byte()
            length |= (part & 0x7F) << shift
            if part < 0x80:
                return self.take(length).decode("utf-8")
        raise Damaged("length of more than five bytes")

    def primitive(self, code):
        if code == 18:
            return self.text()
        if code not in PRIMITIVES:
            raise Damaged(f"primitive {code}")
        return self.unpack(PRIMITIVES[code])

    def stream(self):
        if self.byte() != 0:
            raise Damaged("no header")
        root, _headers, major, minor = (self.int32() for _ in range(4))
        if (major, minor) != (1, 0):
            raise Damaged(f"version {major}.{minor}")
        while True:
            kind = self.byte()
            if kind == 11:
                break
            self.record(kind, top=True)
        if self.at != len(self.data):
            raise Damaged(f"{len(self.data) - self.at} bytes after the end")
        return self.resolve(root)

    def member_types(self, count):
        kinds = [self.byte() for _ in range(count)]
        details = []
        for kind in kinds:
            if kind in (0, 7):
                details.append((kind, self.byte()))
            elif kind == 3:
                details.append((kind, self.text()))
            elif kind == 4:
                name = self.text()
                library = self.int32()
                if library not in self.libraries:
                    raise Damaged(f"unknown library {library}")
                details.append((kind, name))
            elif kind in (1, 2, 5, 6):
                details.append((kind, None))
            else:
                raise Damaged(f"member type {kind}")
        return details

    def class_info(self):
        object_id = self.int32()
        name = self.text()
        count = self.int32()
        if not 0 <= count < 4096:
            raise Damaged(f"{count} members")
        return object_id, name, [self.text() for _ in range(count)]

    def values(self, object_id, name, members, types):
        values = {}
        for member, (kind, detail) in zip(members, types):
            values[member] = self.primitive(detail) if kind == 0 else self.record(self.byte(), top=False)
        found = Object(name, values)
        if object_id > 0:
            self.keep(object_id, found)
        return found

    def keep(self, object_id, found):
        if object_id in self.objects:
            raise Damaged(f"object {object_id} twice")
        self.objects[object_id] = found

    def record(self, kind, top):
        if kind == 12:
            library = self.int32()
            self.libraries[library] = self.text()
            return None
        if kind in (4, 5):
            object_id, name, members = self.class_info()
            types = self.member_types(len(members))
            if kind == 5 and self.int32() not in self.libraries:
                raise Damaged("class of an unknown library")
            self.classes[object_id] = (name, members, types)
            return self.values(object_id, name, members, types)
        if kind == 1:
            object_id, metadata = self.int32(), self.int32()
            if metadata not in self.classes:
                raise Damaged(f"class of object {metadata} not yet given")
            name, members, types = self.classes[metadata]
            return self.values(object_id, name, members, types)
        if kind == 6:
            object_id = self.int32()
            value = self.text()
            self.keep(object_id, value)
            return value
        if kind == 7:
            object_id = self.int32()
            if self.byte() != 0:
                raise Damaged("an array of more than one dimension")
            if self.int32() != 1:
                raise Damaged("rank")
            length = self.int32()
            (item_kind, _detail), = self.member_types(1)
            if item_kind not in (2, 3, 4):
                raise Damaged(f"array of member type {item_kind}")
            items = []
            while len(items) < length:
                item_record = self.byte()
                if item_record == 13:
                    items.extend([None] * self.byte())
                elif item_record == 14:
                    items.extend([None] * self.int32())
                else:
                    items.append(self.record(item_record, top=False))
            if len(items) != length:
                raise Damaged("nulls past the end of an array")
            self.keep(object_id, items)
            return items
        if kind == 9:
            return Reference(self.int32())
        if kind == 10:
            return None
        raise Damaged(f"record type {kind} at byte {self.at - 1}")

    def resolve(self, root):
        """Replaces references by their objects, and refuses dangling ones and cycles."""
        done = {}

        def follow(value, path):
            if isinstance(value, Reference):
                if value.target not in self.objects:
                    raise Damaged(f"reference to missing object {value.target}")
                if value.target in path:
                    raise Damaged(f"cycle through object {value.target}")
                if value.target not in done:
                    done[value.target] = follow(self.objects[value.target], path | {value.target})
                return done[value.target]
            if isinstance(value, Object):
                return Object(value.name, {key: follow(item, path) for key, item in value.members.items()})
            if isinstance(value, list):
                return [follow(item, path) for item in value]
            return value

        if root not in self.objects:
            raise Damaged("no root object")
        return follow(Reference(root), frozenset())


def is_protocol_enum(value):
    """A table column may hold a code of the protocol's vocabulary, such as a guide's event code."""
    return value.name.startswith(PROTOCOL_NAMESPACE) and set(value.members) == {"value__"}


def check_names(value, where):
    """Only our classes, our lists of them, and enums of ours holding one number."""
    if isinstance(value, list):
        for index, item in enumerate(value):
            check_names(item, f"{where}[{index}]")
    elif isinstance(value, Object):
        if value.name.startswith(LIST_PREFIX):
            element = value.name[len(LIST_PREFIX) :].split(",")[0]
            if not element.startswith(NAMESPACE) or set(value.members) != {"_items", "_size", "_version"}:
                raise Damaged(f"{where}: foreign list {value.name}")
            if not isinstance(value.members["_items"], list) or len(value.members["_items"]) < value.members["_size"]:
                raise Damaged(f"{where}: list shorter than its size")
        elif not value.name.startswith(NAMESPACE) and not is_protocol_enum(value):
            raise Damaged(f"{where}: foreign class {value.name}")
        for member, item in value.members.items():
            check_names(item, f"{where}.{member}")


def rows(value):
    """The items of a list object, or None for anything else."""
    if isinstance(value, Object) and value.name.startswith(LIST_PREFIX):
        return value.members["_items"][: value.members["_size"]]
    return None


def compare(record, element, where, problems):
    """Checks a record against the XML element it was bound from: plain numbers and texts, then its lists."""
    for attribute, written in element.attrib.items():
        field = attribute if attribute in record.members else "_" + attribute
        if field not in record.members or "Key_" in written or written == "":
            continue
        stored = record.members[field]
        if isinstance(stored, Object) and set(stored.members) == {"value__"}:
            continue  # an enum, bound by name
        if isinstance(stored, bool):
            if written.lower() in ("true", "false") and stored != (written.lower() == "true"):
                problems.append(f"{where} {attribute}: {stored} for {written}")
        elif isinstance(stored, int):
            if written.lstrip("-").isdigit() and stored != int(written):
                problems.append(f"{where} {attribute}: {stored} for {written}")
        elif isinstance(stored, float):
            try:
                expected = struct.unpack("<f", struct.pack("<f", float(written)))[0]
            except ValueError:
                continue
            if not (stored == expected or (math.isnan(stored) and math.isnan(expected))):
                problems.append(f"{where} {attribute}: {stored} for {written}")
        elif isinstance(stored, str) and "," not in written and stored != written:
            problems.append(f"{where} {attribute}: {stored!r} for {written!r}")
    for field, value in record.members.items():
        items = rows(value)
        if items is None:
            continue
        children = [child for child in element if child.tag == field]
        if len(children) != len(items):
            problems.append(f"{where}.{field}: {len(items)} rows for {len(children)} elements")
            continue
        for index, (item, child) in enumerate(zip(items, children)):
            compare(item, child, f"{where}.{field}[{index}]", problems)


def check_table(name, data, xml_folder):
    table = Reader(data).stream()
    check_names(table, name)
    if table.name != NAMESPACE + ROOT_CLASSES[name]:
        raise Damaged(f"root is {table.name}")
    problems = []
    compare(table, ElementTree.parse(xml_folder / f"{name}.xml").getroot(), name, problems)
    return sum(len(rows(value) or []) for value in table.members.values()), problems


def main():
    byte_folder, xml_folder = Path(sys.argv[1]), Path(sys.argv[2])
    bundle = zipfile.ZipFile(sys.argv[3]) if len(sys.argv) > 3 else None
    bundled = {entry.lower(): entry for entry in bundle.namelist()} if bundle else {}
    failures = 0
    for name in ROOT_CLASSES:
        try:
            data = (byte_folder / f"{name}.bytes").read_bytes()
            count, problems = check_table(name, data, xml_folder)
            if bundle:
                entry = bundled.get(f"assets/table/byte/{name}.bytes".lower())
                if entry is None or bundle.read(entry) != data:
                    problems.append("the bundle holds other bytes")
            for problem in problems[:10]:
                print(f"{name}: {problem}")
            failures += bool(problems)
            print(f"{name}: {count} rows, {len(data)} bytes{'' if not problems else ', WRONG'}")
        except (Damaged, OSError, ElementTree.ParseError, UnicodeDecodeError, struct.error) as error:
            print(f"{name}: {error}")
            failures += 1
    extra = {path.stem for path in byte_folder.glob("*.bytes")} - set(ROOT_CLASSES)
    for name in sorted(extra):
        print(f"{name}: not a table of the game")
    failures += len(extra)
    print(f"{len(ROOT_CLASSES) - failures} passed, {failures} failed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
