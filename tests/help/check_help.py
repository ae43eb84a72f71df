#!/usr/bin/env python3
"""Checks the compiled help file as HTML Help will read it, through chmLib's extract_chmLib.

- the settings pages' context numbers resolve, through the context map, to their topics;
- every context in the map names a topic inside the file;
- every entry of the table of contents, the default topic and every local link and picture of
  every topic exist inside the file.

    check_help.py ZONESCAPE.CHM [--extract extract_chmLib]
"""

import argparse
import html.parser
import os
import struct
import subprocess
import sys
import tempfile

# Context number (F1 on a settings page) -> the topic it must open.
SETTINGS_PAGE_TOPICS = {
    0x20085: "view.htm",
    0x20086: "colours.htm",
    0x2008B: "timedisplay.htm",
    0x20094: "locations.htm",
}

SYSTEM_CONTENTS_FILE = 0
SYSTEM_DEFAULT_TOPIC = 2


class Links(html.parser.HTMLParser):
    """Collects href, src and the sitemap's Local values."""

    def __init__(self):
        super().__init__()
        self.targets = []

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("href", "src"):
            if attrs.get(name):
                self.targets.append(attrs[name])
        if tag == "param" and (attrs.get("name") or "").lower() == "local":
            self.targets.append(attrs.get("value") or "")


def local_target(target):
    """The file part of a link inside the help file, or None for an outside link."""
    if ":" in target.split("/")[0] or target.startswith("#"):
        return None
    return target.split("#")[0]


def read(folder, name):
    with open(os.path.join(folder, name), "rb") as stream:
        return stream.read()


def c_string(table, offset):
    end = table.index(b"\0", offset)
    return table[offset:end].decode("cp1252")


def context_map(folder):
    """{context number: topic} from #IVB (a byte count, then number/string-offset pairs) and #STRINGS."""
    ivb = read(folder, "#IVB")
    strings = read(folder, "#STRINGS")
    (size,) = struct.unpack_from("<I", ivb, 0)
    pairs = struct.iter_unpack("<II", ivb[4:4 + size])
    return {number: c_string(strings, offset) for number, offset in pairs}


def system_entries(folder):
    """{code: text} of #SYSTEM's records (a version, then code, length, data)."""
    system = read(folder, "#SYSTEM")
    entries = {}
    position = 4
    while position + 4 <= len(system):
        code, length = struct.unpack_from("<HH", system, position)
        # Some records are binary (a time stamp among them): latin-1 reads any byte, and the names
        # compared here are ASCII.
        entries[code] = system[position + 4:position + 4 + length].rstrip(b"\0").decode("latin-1")
        position += 4 + length
    return entries


def exists(folder, topic):
    path = os.path.normpath(os.path.join(folder, topic.lstrip("/")))
    return path.startswith(folder) and os.path.isfile(path)


def check(folder):
    failures = []
    contexts = context_map(folder)
    for number, topic in SETTINGS_PAGE_TOPICS.items():
        found = contexts.get(number)
        if found is None:
            failures.append(f"context 0x{number:X} is not in the map")
        elif found.lstrip("/") != topic:
            failures.append(f"context 0x{number:X} opens '{found}', expected '{topic}'")
    for number, topic in contexts.items():
        if not exists(folder, topic):
            failures.append(f"context 0x{number:X} names '{topic}', which is not in the file")

    system = system_entries(folder)
    for code, what in ((SYSTEM_CONTENTS_FILE, "table of contents"), (SYSTEM_DEFAULT_TOPIC, "default topic")):
        name = system.get(code, "")
        if not name or not exists(folder, name):
            failures.append(f"the {what} '{name}' is not in the file")

    pages = sorted(n for n in os.listdir(folder) if n.endswith((".htm", ".hhc")))
    for page in pages:
        links = Links()
        links.feed(read(folder, page).decode("cp1252"))
        for target in links.targets:
            local = local_target(target)
            if local is not None and not exists(folder, local):
                failures.append(f"{page} links to '{target}', which is not in the file")
    return failures, len(contexts), len(pages)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("chm")
    parser.add_argument("--extract", default="extract_chmLib")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([args.extract, args.chm, folder], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.isfile(os.path.join(folder, "#IVB")):
            print(f"{args.extract} could not read {args.chm}:\n{result.stdout}{result.stderr}", file=sys.stderr)
            return 1
        failures, context_count, page_count = check(os.path.realpath(folder))
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{args.chm}: {context_count} contexts resolve, {page_count} pages and their links check out")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
