#!/usr/bin/env python3
"""Checks the compiled help file as HTML Help will read it, through chmLib's extract_chmLib.

- the settings pages' context numbers resolve, through the context map, to their topics;
- every context in the map names a topic inside the file;
- every entry of the table of contents and of the keyword index, the default topic and every local
  link and picture of every topic exist inside the file, and every topic is in the contents;
- the keyword index is compiled in (the viewer's Index tab) and holds the subjects users look for;
- the full-text search index is compiled in (the Search tab) and finds every topic by the words of
  its title, and holds no character reference's name as a word ("uuml", "nbsp");
- the default window is defined (#WINDOWS) as a three-pane window with the Contents, Index and
  Search tabs;
- with --source-root, the pages against the program they describe: every subcommand and option of
  zonescape-cli on the command-line page, every key of the main window's accelerator table on the
  keys page (and no key there that the table lacks), every command of the menu resource on the menu
  page (the Time submenu's on the page about other moments), and every file of the program folder
  (installer/program_files.txt) on the files page.

    check_help.py ZONESCAPE.CHM [--extract extract_chmLib] [--source-root REPOSITORY]
"""

import argparse
import html
import html.parser
import os
import re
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

# Keywords the Index tab must offer.
REQUIRED_KEYWORDS = (
    "installing", "uninstalling", "Start with Windows", "city names, limits", "resize, cancelling",
    "high-DPI screens", "monitors, several", "zonescape-cli", "settings, where they are saved",
    "Add a City", "Find, places by name", "sunrise and sunset", "information window, options",
)

SYSTEM_CONTENTS_FILE = 0
SYSTEM_INDEX_FILE = 1
SYSTEM_DEFAULT_TOPIC = 2
SYSTEM_OPTIONS = 4  # LCID, DBCS flag, full-text search flag, ...
SYSTEM_DEFAULT_WINDOW = 5
WINDOWS = "#WINDOWS"
# #WINDOWS entry fields (byte offsets): name, navigation pane style, contents and index files.
WINDOW_NAME, WINDOW_STYLE, WINDOW_CONTENTS, WINDOW_INDEX = 0x08, 0x10, 0x60, 0x64
TRI_PANE, SEARCH_TAB = 0x20, 0x400
# Names of character references, which a full-text index built from raw HTML would hold as words.
REFERENCE_WORDS = ("uuml", "nbsp", "quot", "sup1")
# Keys the keys page may name that are handled outside the accelerator table.
KEYS_OUTSIDE_THE_TABLE = {"F1", "Shift+F10"}
KEY_NAMES = {
    "VK_RETURN": "Enter", "VK_ESCAPE": "Esc", "VK_PRIOR": "Page Up", "VK_NEXT": "Page Down",
    "VK_ADD": "+", "VK_SUBTRACT": "-", "VK_UP": "Up", "VK_DOWN": "Down", "VK_LEFT": "Left",
    "VK_RIGHT": "Right", "VK_HOME": "Home", "VK_OEM_PERIOD": ".", "VK_OEM_COMMA": ",",
}
MODIFIER_NAMES = {"SHIFT": "Shift", "CONTROL": "Ctrl", "ALT": "Alt"}
FULL_TEXT = "$FIftiMain"
KEYWORD_TREE = "$WWKeywordLinks/BTree"


class Links(html.parser.HTMLParser):
    """Collects href, src, the sitemap's Name and Local values and the page's title."""

    def __init__(self):
        super().__init__()
        self.targets = []
        self.names = []
        self.title = ""
        self._in_title = False

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        for name in ("href", "src"):
            if attrs.get(name):
                self.targets.append(attrs[name])
        if tag == "param" and (attrs.get("name") or "").lower() == "local":
            self.targets.append(attrs.get("value") or "")
        if tag == "param" and (attrs.get("name") or "").lower() == "name":
            self.names.append(attrs.get("value") or "")
        self._in_title = tag == "title"

    def handle_endtag(self, tag):
        if tag == "title":
            self._in_title = False

    def handle_data(self, data):
        if self._in_title:
            self.title += data


def parse_page(folder, name):
    links = Links()
    links.feed(read(folder, name).decode("cp1252"))
    return links


def read_encint(data, position):
    value = 0
    while True:
        byte = data[position]
        position += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, position


def full_text_words(data):
    """Every word of the full-text index ($FIftiMain): a B-tree of index nodes over leaf nodes.
    Header: root node offset at 0x08, tree depth at 0x18, node length at 0x2E. Index node: free
    space (2 bytes), then entries: length + 1, bytes kept of the previous word, the rest of the word,
    child offset (4), 0 (2). Leaf node: next leaf (4), 0 (2), free space (2), then entries: the word
    as above, context (1), document count (encint), offset (4), 0 (2), length (encint)."""
    root = struct.unpack_from("<I", data, 0x08)[0]
    depth = struct.unpack_from("<H", data, 0x18)[0]
    node_length = struct.unpack_from("<I", data, 0x2E)[0]
    if not 1 <= depth <= 8 or node_length == 0:
        raise ValueError(f"implausible full-text header: depth {depth}, node length {node_length}")

    def entries(start, end, after_word):
        position, previous = start, b""
        while position < end:
            length, kept = data[position], data[position + 1]
            word = previous[:kept] + data[position + 2:position + 1 + length]
            position = after_word(position + 1 + length)
            previous = word
            yield word, position

    def leaves(node, level):
        if level == depth:
            return [node]
        end = node + node_length - struct.unpack_from("<H", data, node)[0]
        found = []
        for _, after in entries(node + 2, end, lambda p: p + 6):
            found += leaves(struct.unpack_from("<I", data, after - 6)[0], level + 1)
        return found

    def after_leaf_entry(position):
        _, position = read_encint(data, position + 1)
        _, position = read_encint(data, position + 6)
        return position

    words = set()
    for leaf in leaves(root, 1):
        end = leaf + node_length - struct.unpack_from("<H", data, leaf + 6)[0]
        words.update(word.decode("cp1252") for word, _ in entries(leaf + 8, end, after_leaf_entry))
    return words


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

    pages = sorted(n for n in os.listdir(folder) if n.endswith((".htm", ".hhc", ".hhk")))
    for page in pages:
        for target in parse_page(folder, page).targets:
            local = local_target(target)
            if local is not None and not exists(folder, local):
                failures.append(f"{page} links to '{target}', which is not in the file")

    topics = [n for n in pages if n.endswith(".htm")]
    contents = system.get(SYSTEM_CONTENTS_FILE, "")
    if exists(folder, contents):
        listed = {local_target(t) for t in parse_page(folder, contents).targets}
        failures += [f"{topic} is not in the table of contents" for topic in topics if topic not in listed]

    failures += check_index(folder, system.get(SYSTEM_INDEX_FILE, ""))
    failures += check_windows(folder, system)
    failures += check_full_text(folder, system.get(SYSTEM_OPTIONS, ""), topics)
    return failures, len(contexts), len(pages)


def check_index(folder, index):
    if not index or not exists(folder, index):
        return [f"the keyword index '{index}' is not in the file"]
    failures = []
    if not exists(folder, KEYWORD_TREE):
        failures.append(f"no compiled keyword index ({KEYWORD_TREE})")
    keywords = set(parse_page(folder, index).names)
    failures += [f"the index has no keyword '{k}'" for k in REQUIRED_KEYWORDS if k not in keywords]
    return failures


def check_full_text(folder, options, topics):
    raw = options.encode("latin-1")
    if len(raw) < 12 or struct.unpack_from("<I", raw, 8)[0] != 1:
        return ["full-text search is not switched on in #SYSTEM"]
    if not exists(folder, FULL_TEXT):
        return [f"no full-text index ({FULL_TEXT})"]
    try:
        words = full_text_words(read(folder, FULL_TEXT))
    except (ValueError, IndexError, struct.error) as error:
        return [f"the full-text index does not read: {error}"]
    failures = [f"the full-text index holds '{word}', a character reference's name"
                for word in REFERENCE_WORDS if word in words]
    for topic in topics:
        title = parse_page(folder, topic).title
        for word in re.findall(r"[a-z]{4,}", title.lower()):
            if word not in words:
                failures.append(f"a search for '{word}' does not find {topic} ('{title}')")
    return failures


def check_windows(folder, system):
    """The default window: in #WINDOWS, three panes, the Search tab, the contents and the index
    (which give the other two tabs)."""
    name = system.get(SYSTEM_DEFAULT_WINDOW, "")
    if not name:
        return ["no default window in #SYSTEM: the viewer may show the Contents tab only"]
    if not exists(folder, WINDOWS):
        return [f"no window definitions ({WINDOWS})"]
    data = read(folder, WINDOWS)
    strings = read(folder, "#STRINGS")
    count, size = struct.unpack_from("<II", data, 0)
    for number in range(count):
        entry = 8 + number * size
        field = lambda offset: struct.unpack_from("<I", data, entry + offset)[0]
        if c_string(strings, field(WINDOW_NAME)) != name:
            continue
        failures = []
        style = field(WINDOW_STYLE)
        if style & TRI_PANE == 0 or style & SEARCH_TAB == 0:
            failures.append(f"window '{name}' lacks the navigation pane or its Search tab (style 0x{style:X})")
        for offset, code, what in ((WINDOW_CONTENTS, SYSTEM_CONTENTS_FILE, "Contents"),
                                   (WINDOW_INDEX, SYSTEM_INDEX_FILE, "Index")):
            if c_string(strings, field(offset)) != system.get(code, ""):
                failures.append(f"window '{name}' has no {what} tab ('{c_string(strings, field(offset))}')")
        return failures
    return [f"the default window '{name}' is not in {WINDOWS}"]


def page_text(folder, name):
    return html.unescape(re.sub(r"<[^>]+>", "", read(folder, name).decode("cp1252")))


def check_cli_page(folder, root):
    sys.path.insert(0, os.path.join(root, "help"))
    import build_help
    usages, _ = build_help.cli_usage_texts(os.path.join(root, "src", "cli"))
    text = page_text(folder, "cli.htm")
    failures = []
    for subcommand, usage in usages.items():
        if f"zonescape-cli {subcommand}" not in text:
            failures.append(f"cli.htm does not describe the subcommand '{subcommand}'")
        for option in sorted(set(re.findall(r"--[a-z][a-z-]*", usage))):
            if not re.search(re.escape(option) + r"\b", text):
                failures.append(f"cli.htm does not describe {subcommand}'s option {option}")
    return failures


def accelerator_keys(rc):
    """The keys of the accelerator table as the keys page writes them: "C", "Shift+."."""
    table = re.search(r"ACCELERATORS\s+BEGIN(.*?)\nEND", rc, re.S).group(1)
    keys = set()
    for line in table.splitlines():
        fields = [f.strip() for f in line.split(",")]
        if len(fields) < 3:
            continue
        key = fields[0].strip('"') if fields[0].startswith('"') else KEY_NAMES.get(fields[0], fields[0])
        modifiers = [MODIFIER_NAMES[f] for f in fields[3:] if f in MODIFIER_NAMES]
        keys.add("+".join(modifiers + [key]))
    return keys


def page_keys(folder, name):
    """Every key the page's table names: <kbd>Shift</kbd>+<kbd>.</kbd> as "Shift+."."""
    page = read(folder, name).decode("cp1252")
    keys = set()
    for row in re.findall(r"<tr><td>(.*?)</td>", page, re.S):
        for combination in re.findall(r"((?:<kbd>[A-Za-z]+</kbd>\+)*<kbd[^>]*>[^<]+</kbd>)", row):
            keys.add("+".join(html.unescape(k) for k in re.findall(r"<kbd[^>]*>([^<]+)</kbd>", combination)))
    return keys


def check_keys_page(folder, root):
    with open(os.path.join(root, "src", "resources", "main_window.rc"), encoding="cp1252") as stream:
        table = accelerator_keys(stream.read())
    shown = page_keys(folder, "keyboard.htm")
    failures = [f"keyboard.htm does not name the key {key}" for key in sorted(table - shown)]
    failures += [f"keyboard.htm names the key {key}, which the program does not have"
                 for key in sorted(shown - table - KEYS_OUTSIDE_THE_TABLE)]
    return failures


def menu_commands(rc):
    """(text, submenu) of every command and submenu of the menu resource, as the menu shows them:
    without the & marks and the key after the tab; a text the program fills in ("View from ???")
    up to its placeholder."""
    menu = re.search(r"\bMENU\s+BEGIN(.*)", rc, re.S).group(1)
    commands = []
    submenus = []
    for line in menu.splitlines():
        item = re.match(r'\s*(POPUP|MENUITEM)\s+"([^"]*)"', line)
        if line.strip() == "END" and submenus:
            submenus.pop()
        if not item:
            continue
        text = item.group(2).replace("&", "").split("\\t")[0].replace(" ???", "")
        commands.append((text, submenus[-1] if submenus else ""))
        if item.group(1) == "POPUP":
            submenus.append(text)
    return commands


def check_menu_page(folder, root):
    with open(os.path.join(root, "src", "resources", "main_window.rc"), encoding="cp1252") as stream:
        commands = menu_commands(stream.read())
    menu = page_text(folder, "menu.htm")
    other_time = page_text(folder, "othertime.htm")
    failures = []
    for text, submenu in commands:
        page, name = (other_time, "othertime.htm") if submenu == "Time" else (menu, "menu.htm")
        if text not in page:
            failures.append(f"{name} does not describe the menu command '{text}'")
    return failures


def check_files_page(folder, root):
    with open(os.path.join(root, "installer", "program_files.txt"), encoding="utf-8") as stream:
        names = [line.split()[0] for line in stream if line.strip() and not line.startswith("#")]
    text = page_text(folder, "files.htm")
    return [f"files.htm does not name the installed file {name}" for name in names if name not in text]


def check_against_sources(folder, root):
    return (check_cli_page(folder, root) + check_keys_page(folder, root) + check_menu_page(folder, root)
            + check_files_page(folder, root))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("chm")
    parser.add_argument("--extract", default="extract_chmLib")
    parser.add_argument("--source-root", help="the repository, to check the pages against the program")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory() as folder:
        result = subprocess.run([args.extract, args.chm, folder], capture_output=True, text=True)
        if result.returncode != 0 or not os.path.isfile(os.path.join(folder, "#IVB")):
            print(f"{args.extract} could not read {args.chm}:\n{result.stdout}{result.stderr}", file=sys.stderr)
            return 1
        failures, context_count, page_count = check(os.path.realpath(folder))
        if args.source_root:
            failures += check_against_sources(os.path.realpath(folder), args.source_root)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    if not failures:
        print(f"{args.chm}: {context_count} contexts resolve, {page_count} pages and their links check out, "
              "the index and the full-text search are compiled in")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
