#!/usr/bin/env python3
"""Compiles every plug-in's help source and reads the file back with a reader of its own: the
internal directory, the |SYSTEM title, and |CTXOMAP holding exactly the source's topics, each
opening a topic whose title is the one the source gives. A page built on the template must
have a topic for every context of the template's table (3 ... 5 x rows + 9), besides 1 and 2.

Usage: help_files_test.py COMPILER SOURCE_ROOT
"""

import glob
import os
import re
import struct
import subprocess
import sys
import tempfile

EXPECTED_FILES = ["|CONTEXT", "|CTXOMAP", "|FONT", "|SYSTEM", "|TOPIC"]


def u16(data, at):
    return struct.unpack_from("<H", data, at)[0]


def i16(data, at):
    return struct.unpack_from("<h", data, at)[0]


def i32(data, at):
    return struct.unpack_from("<i", data, at)[0]


def expand_lz77(data):
    out = bytearray()
    at = 0
    while at < len(data):
        flags = data[at]
        at += 1
        for bit in range(8):
            if at >= len(data):
                break
            if not flags & (1 << bit):
                out.append(data[at])
                at += 1
                continue
            word = u16(data, at)
            at += 2
            back, length = (word & 0xFFF) + 1, (word >> 12) + 3
            for _ in range(length):
                out.append(out[-back])
    return bytes(out)


def read_help_file(data):
    """(directory names, title, {context id: topic title})."""
    assert i32(data, 0) == 0x00035F3F, "magic"
    assert i32(data, 12) == len(data), "file size"
    tree = i32(data, 4) + 9
    page_size, root, levels = u16(data, tree + 4), i16(data, tree + 26), i16(data, tree + 32)
    pages = tree + 38
    page = root
    for _ in range(levels - 1):
        page = i16(data, pages + page * page_size + 4)
    files = {}
    while page >= 0:
        leaf = pages + page * page_size
        at = leaf + 8
        for _ in range(i16(data, leaf + 2)):
            end = data.index(b"\0", at)
            files[data[at:end].decode()] = i32(data, end + 1)
            at = end + 5
        page = i16(data, leaf + 6)

    def internal(name):
        start = files[name]
        return data[start + 9 : start + 9 + i32(data, start + 4)]

    system = internal("|SYSTEM")
    assert u16(system, 0) == 0x036C
    title, at = "", 12
    while at + 4 <= len(system):
        kind, length = u16(system, at), u16(system, at + 2)
        if kind == 1:
            title = system[at + 4 : at + 4 + length].split(b"\0")[0].decode("cp1252")
        at += 4 + length
    compressed = u16(system, 10) & 0xC
    stride = 0x4000 if compressed else 4084

    topic = internal("|TOPIC")
    blocks = [topic[i + 12 : i + 4096] for i in range(0, len(topic), 4096)]
    if compressed:
        blocks = [expand_lz77(block) for block in blocks]
    titles_at = {}
    position, block, characters = 12, 0, 0
    while position > 0:
        number, at = divmod(position - 12, stride)
        if number != block:
            block, characters = number, 0
        size, data2, _, following, data1, kind = struct.unpack_from("<iiiiiB", blocks[number], at)
        if kind == 2 and data2 > 0:
            raw = blocks[number][at + data1 : at + data1 + data2]
            titles_at[block * 32768 + characters] = raw.split(b"\0")[0].decode("cp1252")
        elif kind == 0x20:
            characters += data2
        position = following

    context_map = internal("|CTXOMAP")
    contexts = {}
    for i in range(u16(context_map, 0)):
        context_id, offset = struct.unpack_from("<ii", context_map, 2 + 8 * i)
        contexts[context_id] = titles_at.get(offset)
    return list(files), title, contexts


def source_expectations(text):
    title = re.search(r"^title:\s*(.+)$", text, re.M).group(1).strip()
    topics = {int(n): t.strip() for n, t in re.findall(r"^topic\s+(\d+)\s*:\s*(.+)$", text, re.M)}
    rows = len(re.findall(r"^row\s+[^:]+:", text, re.M))
    return title, topics, rows


def main(argv):
    compiler, root = argv[1], argv[2]
    sources = sorted(glob.glob(os.path.join(root, "effects", "**", "*.help"), recursive=True))
    failures = 0
    with tempfile.TemporaryDirectory() as work:
        for source in sources:
            name = os.path.basename(source)
            output = os.path.join(work, name + ".hlp")
            subprocess.run([sys.executable, compiler, source, output], check=True)
            with open(output, "rb") as handle:
                names, title, contexts = read_help_file(handle.read())
            with open(source, encoding="utf-8") as handle:
                want_title, topics, rows = source_expectations(handle.read())
            problems = []
            if names != EXPECTED_FILES:
                problems.append(f"directory {names}")
            if title != want_title:
                problems.append(f"title {title!r}")
            expected = set(topics) | {1, 2}
            if rows:
                expected |= set(range(3, 5 * rows + 10))
            if set(contexts) != expected:
                problems.append(f"contexts {sorted(set(contexts) ^ expected)} differ")
            for context_id, want in topics.items():
                if contexts.get(context_id) != want:
                    problems.append(f"context {context_id} opens {contexts.get(context_id)!r}")
            if any(not contexts.get(c) for c in expected):
                problems.append("a context opens no titled topic")
            status = "FAILED" if problems else "ok"
            print(f"{status}: {name} ({len(contexts)} contexts) {'; '.join(problems)}")
            failures += bool(problems)
    print(f"{len(sources) - failures} passed, {failures} failed")
    return 1 if failures or not sources else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
