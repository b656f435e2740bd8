#!/usr/bin/env python3
"""Compiles a plug-in's help source into a WinHelp 3.1 file.

The source is plain text:

    title: Corvane-DX  More Stereo
    contents: 2

    topic 2: More Stereo
    A paragraph of text. Paragraphs are separated by blank lines.

    **SLevel** A paragraph may start with a name in bold.

    topic 1001: Side level
    ...

A page built on the page template may instead describe its rows, one line each, before the
first topic:

    row SLevel: How much of the side signal is kept, from 0 to 3; 1 leaves the image as it is.

and the compiler writes the template's control topics from them, in the order of the template's
help table: contexts 3, 4, ... for the rows' trackbars, the two faders, the rows' low, high and
value edits, the two level edits, the rows' labels (also their axis buttons), the link and the
two "0 dB" buttons. A topic written out in the source replaces the generated one of its id.

Every topic has a numeric context id; each is reachable by that number (HELP_CONTEXT and
HELP_WM_HELP) and by the context name "IDH_<id>". The file holds the internal file system
(header, directory B+ tree) and the files |SYSTEM, |TOPIC (4 KiB blocks), |FONT, |CONTEXT
and |CTXOMAP. Nothing is really compressed (see POSITION_STRIDE).

Usage: help_compiler.py SOURCE OUTPUT.HLP
"""

import re
import struct
import sys
from dataclasses import dataclass, field

FILE_MAGIC = 0x00035F3F
BTREE_MAGIC = 0x293B
SYSTEM_MAGIC = 0x036C
HELP_31_MINOR = 21
TOPIC_BLOCK_SIZE = 4096
BLOCK_HEADER_SIZE = 12
BLOCK_DATA_SIZE = TOPIC_BLOCK_SIZE - BLOCK_HEADER_SIZE
# Topic blocks are marked LZ77-compressed (|SYSTEM flag 4) and hold LZ77 data made of literals
# only: a flag byte of 0 before every 8 bytes. The compression gains nothing, but it puts the
# file in the one form whose positions every reader agrees on: a TOPICPOS counts 16 KiB of
# decompressed space per block, and a block holds as many bytes as fit its 4084 once encoded.
SYSTEM_FLAG_LZ77 = 4
POSITION_STRIDE = 0x4000
BLOCK_CAPACITY = (BLOCK_DATA_SIZE // 9) * 8
TOPIC_LINK_SIZE = 21
RECORD_TOPIC_HEADER = 2
RECORD_DISPLAY = 0x20
DIRECTORY_PAGE_SIZE = 1024
TREE_PAGE_SIZE = 2048

# Fonts in the |FONT file, by index: body text, its bold form, and the topic title.
FONT_FACE = b"Arial"
FONT_BODY, FONT_BOLD, FONT_TITLE = 0, 1, 2
FONT_DESCRIPTORS = [(0, 20), (1, 20), (1, 28)]  # (bold, half points)
FAMILY_SWISS = 3

# Character formatting commands of a display record.
CMD_FONT = 0x80
CMD_END_OF_PARAGRAPH = 0x82
CMD_END = 0xFF

# Context names hash through this table (the viewer's own: characters map case-insensitively).
_HASH_TABLE = bytes.fromhex(
    "00D1D2D3D4D5D6D7D8D9DADBDCDDDEDFE0E1E2E3E4E5E6E7E8E9EAEBECEDEEEF"
    "F00BF2F3F4F5F6F7F8F9FAFBFCFD0CFF0A0102030405060708090A0B0C0D0E0F"
    "101112131415161718191A1B1C1D1E1F202122232425262728292A0B0C0D0E0D"
    "101112131415161718191A1B1C1D1E1F202122232425262728292A2B2C2D2E2F"
    "505152535455565758595A5B5C5D5E5F606162636465666768696A6B6C6D6E6F"
    "707172737475767778797A7B7C7D7E7F808182830B85868788898A8B8C8D8E8F"
    "909192939495969798999A9B9C9D9E9FA0A1A2A3A4A5A6A7A8A9AAABACADAEAF"
    "B0B1B2B3B4B5B6B7B8B9BABBBCBDBEBFC0C1C2C3C4C5C6C7C8C9CACBCCCDCECF"
)


def context_hash(name: str) -> int:
    """The signed 32-bit hash the viewer computes for a context name."""
    value = 0
    for byte in name.encode("ascii"):
        signed = _HASH_TABLE[byte] - 256 if _HASH_TABLE[byte] > 127 else _HASH_TABLE[byte]
        value = (value * 43 + signed) & 0xFFFFFFFF
    return value - (1 << 32) if value & 0x80000000 else value


def context_name(context_id: int) -> str:
    return f"IDH_{context_id}"


@dataclass
class Topic:
    context_id: int
    title: str
    # Each paragraph is a list of (bold, text) runs.
    paragraphs: list = field(default_factory=list)


@dataclass
class HelpSource:
    title: str = ""
    contents: int = 0
    topics: list = field(default_factory=list)
    # (label, description) of each template row.
    rows: list = field(default_factory=list)


def _template_topics(rows: list) -> list:
    """The control topics of a template page, in the order of its help table."""
    topics = []

    def add(title: str, *paragraphs: str) -> None:
        topic = Topic(3 + len(topics), title)
        topic.paragraphs = [_runs(text) for text in paragraphs]
        topics.append(topic)

    for label, text in rows:
        add(f"{label} slider", f"**{label}** {text}",
            f"Drag the slider to move {label} between the low and high bounds written beside it.")
    for side in ("left", "right"):
        add(f"Output fader, {side}",
            f"**Output Level** The {side} channel's output level, from -18 dB to +18 dB. With "
            "the link on, both faders move together.")
    for bound in ("low", "high"):
        for label, text in rows:
            add(f"{label}: {bound} bound",
                f"**{label}** {text}",
                f"The {bound} end of the slider's range. The slider and the pad move {label} "
                "only between the two bounds, and the value never leaves them.")
    for label, text in rows:
        add(f"{label} value", f"**{label}** {text}",
            "Type a value and leave the box to set it; it is kept within the bounds.")
    for side in ("left", "right"):
        add(f"Output level, {side}",
            f"The {side} channel's output level in decibels, -18 to +18; type a value and "
            "leave the box to set it.")
    for label, text in rows:
        add(f"{label} and the pad",
            f"**{label}** {text}",
            f"Click the button to choose which axis of the X-Y pad drives {label}: none, the "
            "horizontal axis or the vertical axis. Dragging the pad's marker then moves every "
            "parameter given to that axis between its bounds.")
    add("Output link", "The link button makes the two output faders move together.")
    for side in ("left", "right"):
        add(f"0 dB, {side}", f"Sets the {side} channel's output level back to 0 dB.")
    return topics


class SourceError(Exception):
    pass


_RUN = re.compile(r"\*\*(.+?)\*\*")


def _runs(paragraph: str) -> list:
    runs, last = [], 0
    for match in _RUN.finditer(paragraph):
        if match.start() > last:
            runs.append((False, paragraph[last : match.start()]))
        runs.append((True, match.group(1)))
        last = match.end()
    if last < len(paragraph):
        runs.append((False, paragraph[last:]))
    return runs


def parse_source(text: str, origin: str = "<source>") -> HelpSource:
    source = HelpSource()
    topic = None
    lines = []

    def close_paragraph():
        if lines:
            if topic is None:
                raise SourceError(f"{origin}: text before the first topic")
            topic.paragraphs.append(_runs(" ".join(lines)))
            lines.clear()

    for number, raw in enumerate(text.splitlines(), 1):
        line = raw.strip()
        header = re.fullmatch(r"topic\s+(\d+)\s*:\s*(.+)", line)
        if header:
            close_paragraph()
            context_id = int(header.group(1))
            if any(t.context_id == context_id for t in source.topics):
                raise SourceError(f"{origin}:{number}: topic {context_id} defined twice")
            topic = Topic(context_id, header.group(2))
            source.topics.append(topic)
        elif topic is None and re.fullmatch(r"row\s+[^:]+:.+", line):
            label, text = (part.strip() for part in line[3:].split(":", 1))
            source.rows.append((label, text))
        elif topic is None and re.fullmatch(r"(title|contents|file)\s*:.*", line):
            key, value = (part.strip() for part in line.split(":", 1))
            if key == "title":
                source.title = value
            elif key == "contents":
                source.contents = int(value)
        elif not line:
            close_paragraph()
        elif topic is None:
            raise SourceError(f"{origin}:{number}: text before the first topic")
        else:
            lines.append(line)
    close_paragraph()
    written = {t.context_id for t in source.topics}
    # Only a source that describes its rows is a template page's, with its control topics.
    if source.rows:
        source.topics += [t for t in _template_topics(source.rows) if t.context_id not in written]
    if not source.topics:
        raise SourceError(f"{origin}: no topics")
    if not any(t.context_id == source.contents for t in source.topics):
        source.contents = source.topics[0].context_id
    return source


def _ansi(text: str) -> bytes:
    return text.encode("cp1252", errors="replace")


def _compressed_unsigned_short(value: int) -> bytes:
    if value < 128:
        return bytes([value * 2])
    return struct.pack("<H", value * 2 + 1)


def _compressed_long(value: int) -> bytes:
    if value < 32768:
        return struct.pack("<H", value * 2)
    return struct.pack("<I", value * 2 + 1)


def _display_record(runs: list, font: int) -> tuple:
    """LinkData1 and LinkData2 of one paragraph: a font command before each run, then the
    paragraph's end. The viewer shows one string of LinkData2, then obeys one command."""
    commands = bytearray()
    strings = bytearray(b"\0")
    for bold, text in runs:
        commands += bytes([CMD_FONT]) + struct.pack("<h", FONT_BOLD if bold else font)
        strings += _ansi(text) + b"\0"
    commands += bytes([CMD_END_OF_PARAGRAPH])
    strings += b"\0"
    commands += bytes([CMD_END])
    # Paragraph info: no spacing, indents, borders or tabs.
    paragraph = bytes([0, 0x80]) + struct.pack("<HH", 0, 0)
    size = len(strings)
    link_data1 = _compressed_long(size) + _compressed_unsigned_short(size) + paragraph + commands
    return bytes(link_data1), bytes(strings)


@dataclass
class _Link:
    record_type: int
    data1: bytes
    data2: bytes
    topic: Topic = None
    position: int = 0
    offset: int = 0

    @property
    def size(self) -> int:
        return TOPIC_LINK_SIZE + len(self.data1) + len(self.data2)


TOPIC_HEADER_SIZE = 28


def _topic_links(source: HelpSource) -> list:
    """The links in file order; a topic header's fields, which point at later links, are filled
    in once every link has its place."""
    links = []
    unfilled = bytes(TOPIC_HEADER_SIZE)
    for topic in source.topics:
        links.append(_Link(RECORD_TOPIC_HEADER, unfilled, _ansi(topic.title) + b"\0", topic))
        title_record = _display_record([(False, topic.title)], FONT_TITLE)
        links.append(_Link(RECORD_DISPLAY, *title_record))
        for paragraph in topic.paragraphs:
            links.append(_Link(RECORD_DISPLAY, *_display_record(paragraph, FONT_BODY)))
    # The viewer stops at a last, empty topic header.
    links.append(_Link(RECORD_TOPIC_HEADER, unfilled, b""))
    return links


def _place_links(links: list) -> None:
    """Gives each link its TOPICPOS and TOPICOFFSET. A link that does not fit the rest of its
    block starts the next one, so no link crosses a block boundary."""
    block, used, characters = 0, 0, 0
    for link in links:
        if link.size + TOPIC_LINK_SIZE > BLOCK_CAPACITY:
            raise SourceError("a paragraph is too long for one topic block")
        if used + link.size > BLOCK_CAPACITY:
            block, used, characters = block + 1, 0, 0
        link.position = BLOCK_HEADER_SIZE + block * POSITION_STRIDE + used
        link.offset = block * 32768 + characters
        used += link.size
        if link.record_type == RECORD_DISPLAY:
            characters += len(link.data2)


def _lz77_literals(data: bytes) -> bytes:
    out = bytearray()
    for start in range(0, len(data), 8):
        out += b"\0" + data[start : start + 8]
    return bytes(out)


def _block_of(position: int) -> int:
    return (position - BLOCK_HEADER_SIZE) // POSITION_STRIDE


def build_topic_file(source: HelpSource) -> tuple:
    """The |TOPIC file and each context id's TOPICOFFSET."""
    links = _topic_links(source)
    _place_links(links)
    headers = [i for i, link in enumerate(links) if link.record_type == RECORD_TOPIC_HEADER]
    for number, index in enumerate(headers[:-1]):
        link = links[index]
        end = headers[number + 1]
        topic_size = sum(l.size for l in links[index:end])
        link.data1 = struct.pack(
            "<iiiiiii",
            topic_size,
            -1,
            -1,
            number,
            -1,
            links[index + 1].position,
            links[end].position,
        )
    terminal = links[headers[-1]]
    terminal.data1 = struct.pack("<iiiiiii", 0, -1, -1, len(headers) - 1, -1, -1, -1)

    assert all(len(l.data1) == TOPIC_HEADER_SIZE for l in links if l.record_type == RECORD_TOPIC_HEADER)
    block_count = _block_of(links[-1].position) + 1
    blocks = [bytearray(BLOCK_CAPACITY) for _ in range(block_count)]
    for i, link in enumerate(links):
        previous = links[i - 1].position if i > 0 else -1
        following = links[i + 1].position if i + 1 < len(links) else -1
        data1_length = TOPIC_LINK_SIZE + len(link.data1)
        record = (
            struct.pack(
                "<iiiiiB",
                link.size,
                len(link.data2),
                previous,
                following,
                data1_length,
                link.record_type,
            )
            + link.data1
            + link.data2
        )
        start = (link.position - BLOCK_HEADER_SIZE) % POSITION_STRIDE
        assert start + len(record) <= BLOCK_CAPACITY
        blocks[_block_of(link.position)][start : start + len(record)] = record

    topic_file = bytearray()
    for number, data in enumerate(blocks):
        in_block = [l for l in links if _block_of(l.position) == number]
        before = [l for l in links if _block_of(l.position) < number]
        last_link = before[-1].position if before else -1
        started = [l for l in links[:-1] if l.record_type == RECORD_TOPIC_HEADER]
        last_header = [l.position for l in started if _block_of(l.position) <= number]
        topic_file += struct.pack(
            "<iii", last_link, in_block[0].position, last_header[-1] if last_header else -1
        )
        topic_file += _lz77_literals(bytes(data)).ljust(BLOCK_DATA_SIZE, b"\0")
    offsets = {links[i].topic.context_id: links[i].offset for i in headers[:-1]}
    return bytes(topic_file), offsets


def build_system_file(source: HelpSource, contents_offset: int) -> bytes:
    def record(kind: int, data: bytes) -> bytes:
        return struct.pack("<HH", kind, len(data)) + data

    # A fixed date keeps builds reproducible.
    header = struct.pack("<HHHIH", SYSTEM_MAGIC, HELP_31_MINOR, 1, 0, SYSTEM_FLAG_LZ77)
    return (
        header
        + record(1, _ansi(source.title) + b"\0")
        + record(3, struct.pack("<i", contents_offset))
    )


def build_font_file() -> bytes:
    face_length = 20
    faces = FONT_FACE.ljust(face_length, b"\0")
    header_size = 8
    descriptors = b"".join(
        struct.pack("<BBBH3s3s", bold, half_points, FAMILY_SWISS, 0, b"\0\0\0", b"\xff\xff\xff")
        for bold, half_points in FONT_DESCRIPTORS
    )
    return (
        struct.pack(
            "<HHHH", 1, len(FONT_DESCRIPTORS), header_size, header_size + face_length
        )
        + faces
        + descriptors
    )


def build_context_map(offsets: dict) -> bytes:
    entries = sorted(offsets.items())
    return struct.pack("<H", len(entries)) + b"".join(
        struct.pack("<ii", context_id, offset) for context_id, offset in entries
    )


def build_btree(entries: list, structure: bytes, page_size: int, directory: bool) -> bytes:
    """A one-level B+ tree: header and leaf pages, each entry's bytes already encoded and the
    list sorted. Index pages above the leaves are written when one page does not suffice."""
    leaf_header = 8
    pages, current = [], []
    used = leaf_header
    for entry in entries:
        if used + len(entry[1]) > page_size:
            pages.append(current)
            current, used = [], leaf_header
        current.append(entry)
        used += len(entry[1])
    pages.append(current)
    if len(pages) > 1 and len(pages) * 64 > page_size:
        raise SourceError("too many entries for a two-level tree")

    leaves = []
    for number, page in enumerate(pages):
        body = b"".join(encoded for _, encoded in page)
        previous = number - 1 if number > 0 else -1
        following = number + 1 if number + 1 < len(pages) else -1
        head = struct.pack("<Hhhh", page_size - leaf_header - len(body), len(page), previous, following)
        leaves.append((head + body).ljust(page_size, b"\0"))
    levels = 1
    all_pages = leaves
    root = 0
    if len(pages) > 1:
        # One index page over the leaves: page numbers alternate with each leaf's first key.
        index_body = b"".join(
            page[0][0] + struct.pack("<h", number) for number, page in enumerate(pages) if number
        )
        index = struct.pack("<Hhh", page_size - 6 - len(index_body), len(pages) - 1, 0)
        all_pages = leaves + [(index + index_body).ljust(page_size, b"\0")]
        root = len(leaves)
        levels = 2
    flags = 0x0402 if directory else 0x0002
    header = struct.pack(
        "<HHH16shhhhhhi",
        BTREE_MAGIC,
        flags,
        page_size,
        structure.ljust(16, b"\0"),
        0,
        0,
        root,
        -1,
        len(all_pages),
        levels,
        len(entries),
    )
    return header + b"".join(all_pages)


def build_context_tree(offsets: dict) -> bytes:
    entries = []
    for context_id, offset in offsets.items():
        key = context_hash(context_name(context_id))
        entries.append((struct.pack("<i", key), struct.pack("<ii", key, offset), key))
    entries.sort(key=lambda entry: entry[2])
    return build_btree([(k, e) for k, e, _ in entries], b"L4", TREE_PAGE_SIZE, False)


def _internal_file(content: bytes, flags: int = 0) -> bytes:
    return struct.pack("<IIB", len(content) + 9, len(content), flags) + content


def build_help_file(source: HelpSource) -> bytes:
    topic, offsets = build_topic_file(source)
    files = {
        b"|CONTEXT": build_context_tree(offsets),
        b"|CTXOMAP": build_context_map(offsets),
        b"|FONT": build_font_file(),
        b"|SYSTEM": build_system_file(source, offsets[source.contents]),
        b"|TOPIC": topic,
    }
    body = bytearray()
    positions = {}
    header_size = 16
    for name in sorted(files):
        positions[name] = header_size + len(body)
        body += _internal_file(files[name])
    directory_entries = [
        (name + b"\0", name + b"\0" + struct.pack("<i", positions[name])) for name in sorted(files)
    ]
    directory = build_btree(directory_entries, b"z4", DIRECTORY_PAGE_SIZE, True)
    directory_start = header_size + len(body)
    body += _internal_file(directory, 4)
    total = header_size + len(body)
    return struct.pack("<IiiI", FILE_MAGIC, directory_start, -1, total) + bytes(body)


def main(argv: list) -> int:
    if len(argv) != 3:
        print(__doc__.strip().splitlines()[-1], file=sys.stderr)
        return 2
    try:
        with open(argv[1], encoding="utf-8") as handle:
            source = parse_source(handle.read(), argv[1])
        data = build_help_file(source)
    except (OSError, SourceError, ValueError) as error:
        print(f"help_compiler: {error}", file=sys.stderr)
        return 1
    with open(argv[2], "wb") as handle:
        handle.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
