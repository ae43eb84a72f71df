#!/usr/bin/env python3
"""Builds Zonescape.chm from the help sources with Free Pascal's chmcmd.

chmcmd 3.2.2 writes the target of every [ALIAS] entry into the context map's string table with the
absolute path of the folder it compiled in ("/home/me/build/help/view.htm" instead of
"view.htm"), so a help call by context number would find no topic. After compiling we rewrite that
table: each string that starts with the folder's path loses it, padded with NUL bytes to the same
length so that every offset into the table stays valid. The table lies in the compressed section,
which we cannot rewrite; the corrected copy is appended to the file's uncompressed section and the
directory entry of "/#STRINGS" is pointed at it.

A page may hold <!--usage NAME--><!--/usage--> blocks: each is filled with zonescape-cli's own usage
text of subcommand NAME (or, for "conventions", the text every usage ends with), read from the
CLI's sources, so the command-line page can never describe options the program does not have; the
build fails when a subcommand has no block or a block names none.

Named and numbered character references in the pages' text are written as the Windows-1252
characters they stand for, so that the full-text index, which chmcmd builds from the raw text, holds
"Zürich" as one word and never "uuml" or "nbsp"; the three that are markup (&lt; &gt; &amp;) stay,
and so do the few characters Windows-1252 lacks.

Pages may hold one block between <!--contact--> and <!--/contact-->: its {{contact}} becomes links
to the e-mail address and the home page given, and without either the block is left out, so no
page shows an address that reaches nobody.

    build_help.py --source DIR --staging DIR --output FILE [--image NAME=PATH ...]
                  [--contact-email ADDRESS] [--home-page URL] [--cli-source DIR]
"""

import argparse
import html
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

PROJECT = "Zonescape.hhp"
CONTACT_BLOCK = re.compile(r"<!--contact-->\n?(.*?)<!--/contact-->\n?", re.S)
USAGE_BLOCK = re.compile(r"<!--usage ([a-z]+)-->.*?<!--/usage-->", re.S)
CONVENTIONS = "conventions"
# Character references that are markup and must stay written as references.
MARKUP_REFERENCES = {"lt", "gt", "amp"}
CHARACTER_REFERENCE = re.compile(r"&(#[0-9]+|#x[0-9a-fA-F]+|[A-Za-z][A-Za-z0-9]*);")
# chmcmd's own remarks about a successful index; anything else it says is a fault.
CHMCMD_NOTES = ("Note: Index items:", "Note: CHM has binary index")
STRINGS = "/#STRINGS"


class ChmError(Exception):
    pass


def read_encint(data, pos):
    """A CHM variable-length integer: seven bits a byte, most significant first, high bit = more."""
    value = 0
    while True:
        if pos >= len(data):
            raise ChmError("directory entry runs past its chunk")
        byte = data[pos]
        pos += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, pos


def encode_encint(value, width=0):
    """Encodes value, padded with leading 0x80 bytes (worth nothing) to at least width bytes."""
    groups = [value & 0x7F]
    value >>= 7
    while value:
        groups.append(value & 0x7F)
        value >>= 7
    while len(groups) < width:
        groups.append(0)
    groups.reverse()
    return bytes(g | 0x80 for g in groups[:-1]) + bytes(groups[-1:])


class DirectoryEntry:
    def __init__(self, name, section, offset, length, raw_widths):
        self.name = name
        self.section = section
        self.offset = offset
        self.length = length
        self.raw_widths = raw_widths  # encoded widths of section, offset, length

    def encode(self, keep_widths):
        widths = self.raw_widths if keep_widths else (0, 0, 0)
        name = self.name.encode("utf-8")
        return (encode_encint(len(name)) + name + encode_encint(self.section, widths[0])
                + encode_encint(self.offset, widths[1]) + encode_encint(self.length, widths[2]))


def parse_listing_chunk(chunk, chunk_size):
    free = struct.unpack_from("<I", chunk, 4)[0]
    end = chunk_size - free
    pos = 0x14
    entries = []
    while pos < end:
        name_length, pos = read_encint(chunk, pos)
        name = chunk[pos:pos + name_length].decode("utf-8")
        pos += name_length
        fields = []
        widths = []
        for _ in range(3):
            start = pos
            value, pos = read_encint(chunk, pos)
            fields.append(value)
            widths.append(pos - start)
        entries.append(DirectoryEntry(name, *fields, tuple(widths)))
    return entries


def build_listing_chunk(header, entries, chunk_size, density):
    """A listing chunk with its quick-reference table, in the convention chmcmd itself writes:
    the offset of every (1 + 2^density)-th entry, counted from 1, backwards from the chunk's end,
    and the entry count in the last two bytes."""
    step = 1 + (1 << density)
    body = b""
    quickref = []
    for index, entry in enumerate(entries):
        if index % step == step - 1:
            quickref.append(len(body))
        body += entry.encode(keep_widths=False)
    tail = b"".join(struct.pack("<H", offset) for offset in reversed(quickref)) + struct.pack("<H", len(entries))
    free = chunk_size - 0x14 - len(body)
    if free < len(tail):
        raise ChmError("the directory chunk has no room for the moved entry")
    chunk = bytearray(header[:0x14]) + body + bytes(free - len(tail)) + tail
    struct.pack_into("<I", chunk, 4, free)
    return bytes(chunk)


def relocate_strings(chm, strings):
    """Returns the CHM bytes with /#STRINGS replaced by the given table, stored uncompressed."""
    chm = bytearray(chm)
    if chm[:4] != b"ITSF" or struct.unpack_from("<I", chm, 4)[0] != 3:
        raise ChmError("not a version 3 CHM file")
    header_section0, _, directory, _, content = struct.unpack_from("<QQQQQ", chm, 0x38)
    if chm[directory:directory + 4] != b"ITSP":
        raise ChmError("no directory header")
    itsp_length, _, chunk_size, density = struct.unpack_from("<IIII", chm, directory + 8)
    chunk_count = struct.unpack_from("<I", chm, directory + 0x2C)[0]
    new_offset = len(chm) - content
    for number in range(chunk_count):
        start = directory + itsp_length + number * chunk_size
        chunk = bytes(chm[start:start + chunk_size])
        if chunk[:4] != b"PMGL":
            continue
        entries = parse_listing_chunk(chunk, chunk_size)
        for entry in entries:
            if entry.name != STRINGS:
                continue
            if entry.length != len(strings):
                raise ChmError("the rewritten string table changed its length")
            old = entry.encode(keep_widths=True)
            entry.section, entry.offset = 0, new_offset
            padded = DirectoryEntry(entry.name, 0, new_offset, entry.length, entry.raw_widths).encode(True)
            if len(padded) == len(old):
                # Same size: patch in place, the chunk's quick-reference table stays valid.
                index = chunk.index(old, 0x14)
                chunk = chunk[:index] + padded + chunk[index + len(old):]
            else:
                chunk = build_listing_chunk(chunk, entries, chunk_size, density)
            chm[start:start + chunk_size] = chunk
            chm += strings
            struct.pack_into("<Q", chm, header_section0 + 8, len(chm))
            return bytes(chm)
    raise ChmError(f"no {STRINGS} in the directory")


def strip_prefix(strings, prefix):
    """Removes prefix from the start of every NUL-terminated string; keeps the table's length."""
    prefix = prefix.encode("utf-8")
    out = bytearray()
    changed = 0
    for piece in bytes(strings).split(b"\0")[:-1]:
        if piece.startswith(prefix):
            out += piece[len(prefix):] + b"\0" * (len(prefix) + 1)
            changed += 1
        else:
            out += piece + b"\0"
    out += b"\0" * (len(strings) - len(out))
    return bytes(out), changed


def compile_project(staging, chmcmd):
    result = subprocess.run([chmcmd, "--no-html-scan", PROJECT], cwd=staging, capture_output=True, text=True)
    output = os.path.join(staging, "Zonescape.chm")
    messages = [line for line in (result.stdout + result.stderr).splitlines()
                if line.strip() and not line.startswith(("chmcmd, a CHM compiler", "Writing CHM") + CHMCMD_NOTES)]
    # chmcmd reports a missing file or a broken alias and still writes a file: any remark fails.
    if result.returncode != 0 or not os.path.isfile(output) or messages:
        raise ChmError("chmcmd failed:\n" + "\n".join(messages))
    return output


def extract(chm_path, name, chmls, folder):
    target = os.path.join(folder, "extracted")
    subprocess.run([chmls, "extract", chm_path, name, target], check=True, capture_output=True)
    with open(target, "rb") as stream:
        return stream.read()


def contact_links(email, home_page):
    links = []
    if email:
        links.append(f'<a href="mailto:{html.escape(email)}">{html.escape(email)}</a>')
    if home_page:
        links.append(f'<a href="{html.escape(home_page)}">{html.escape(home_page)}</a>')
    return " or ".join(links)


def fill_contact(page, links):
    """The page with its contact block filled in, or without it when there is no contact."""
    if not links:
        return CONTACT_BLOCK.sub("", page)
    return CONTACT_BLOCK.sub(lambda block: block.group(1).replace("{{contact}}", links), page)


def c_string_literals(text):
    """The value of consecutive C string literals ("a\\n" "b"), escapes decoded."""
    pieces = re.findall(r'"((?:[^"\\]|\\.)*)"', text)
    return "".join(piece.encode("ascii").decode("unicode_escape") for piece in pieces)


def cli_usage_texts(cli_source):
    """{subcommand: usage text} in the order of the CLI's table, and the conventions text, read
    from subcommands.cpp and subcommand.h."""
    with open(os.path.join(cli_source, "subcommands.cpp"), encoding="utf-8") as stream:
        table = stream.read()
    with open(os.path.join(cli_source, "subcommand.h"), encoding="utf-8") as stream:
        header = stream.read()
    constants = {name: c_string_literals(body) for name, body in
                 re.findall(r'constexpr std::string_view (k\w+Usage) =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);', table)}
    rows = re.findall(r'Subcommand\{"([a-z]+)",\s*"(?:[^"\\]|\\.)*",\s*(k\w+Usage)', table)
    if not rows:
        raise ChmError("no subcommands found in subcommands.cpp")
    usages = {}
    for name, constant in rows:
        if constant not in constants:
            raise ChmError(f"subcommands.cpp: the usage {constant} of {name} is not a string constant")
        usages[name] = constants[constant]
    found = re.search(r'kConventionsText =\s*((?:"(?:[^"\\]|\\.)*"\s*)+);', header)
    if not found:
        raise ChmError("subcommand.h has no kConventionsText")
    return usages, c_string_literals(found.group(1))


def fill_usage(name, page, usages, conventions):
    """The page with each usage block holding the CLI's own text; every subcommand must have one
    on the page that has any."""
    shown = set()

    def block(match):
        subcommand = match.group(1)
        if subcommand == CONVENTIONS:
            text = conventions
        elif subcommand in usages:
            text = usages[subcommand]
            shown.add(subcommand)
        else:
            raise ChmError(f"{name}: a usage block names '{subcommand}', which zonescape-cli does not have")
        return f"<!--usage {subcommand}--><pre class=\"usage\">{html.escape(text.rstrip(), quote=False)}</pre><!--/usage-->"

    filled = USAGE_BLOCK.sub(block, page)
    if USAGE_BLOCK.search(page):
        missing = [s for s in usages if s not in shown]
        if missing:
            raise ChmError(f"{name} has no usage block for: {', '.join(missing)}")
    return filled


def decode_references(name, page):
    """Character references in text as the Windows-1252 characters they stand for (see above)."""
    def character(match):
        reference = match.group(1)
        if reference in MARKUP_REFERENCES:
            return match.group(0)
        decoded = html.unescape(match.group(0))
        if decoded == match.group(0):
            raise ChmError(f"{name}: unknown character reference {match.group(0)}")
        try:
            decoded.encode("cp1252")
        except UnicodeEncodeError:
            # The pages are Windows-1252: a character beyond it can only stay a reference.
            return match.group(0)
        return decoded

    # Only text between tags: attribute values keep their references.
    return re.sub(r">[^<]*", lambda text: CHARACTER_REFERENCE.sub(character, text.group(0)), page)


def stage(source, staging, images, links, cli_source=None):
    shutil.rmtree(staging, ignore_errors=True)
    os.makedirs(os.path.join(staging, "images"))
    usages, conventions = cli_usage_texts(cli_source) if cli_source else ({}, "")
    for name in os.listdir(source):
        if name.endswith(".htm"):
            with open(os.path.join(source, name), encoding="cp1252") as stream:
                page = fill_contact(stream.read(), links)
            if cli_source:
                page = fill_usage(name, page, usages, conventions)
            page = decode_references(name, page)
            with open(os.path.join(staging, name), "w", encoding="cp1252") as stream:
                stream.write(page)
        elif name.endswith((".hhp", ".hhc", ".hhk", ".css")):
            shutil.copy(os.path.join(source, name), staging)
    for pair in images:
        name, path = pair.split("=", 1)
        shutil.copy(path, os.path.join(staging, "images", name))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--source", required=True)
    parser.add_argument("--staging", required=True)
    parser.add_argument("--output", required=True)
    parser.add_argument("--image", action="append", default=[], help="NAME=PATH, copied to images/NAME")
    parser.add_argument("--chmcmd", default="chmcmd")
    parser.add_argument("--chmls", default="chmls")
    parser.add_argument("--contact-email", default="")
    parser.add_argument("--home-page", default="")
    parser.add_argument("--cli-source", help="the CLI's source folder, for the usage blocks")
    args = parser.parse_args()
    staging = os.path.abspath(args.staging)
    try:
        stage(args.source, staging, args.image, contact_links(args.contact_email, args.home_page), args.cli_source)
        compiled = compile_project(staging, args.chmcmd)
        with tempfile.TemporaryDirectory() as folder:
            strings = extract(compiled, STRINGS, args.chmls, folder)
        fixed, changed = strip_prefix(strings, staging + "/")
        with open(compiled, "rb") as stream:
            chm = stream.read()
        if changed:
            chm = relocate_strings(chm, fixed)
        os.makedirs(os.path.dirname(os.path.abspath(args.output)), exist_ok=True)
        with open(args.output + ".tmp", "wb") as stream:
            stream.write(chm)
        os.replace(args.output + ".tmp", args.output)
    except (ChmError, OSError, subprocess.CalledProcessError) as error:
        print(f"build_help.py: {error}", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
