"""Checks the layers of docs/architecture.md against the build.

usage: check_layers.py LAYERS, from the project's root. LAYERS has one library a line: folder, name, what it uses.

It reports
- each library whose folder no row of the layers' table covers,
- each library that uses one of a row below its own (a row covers its folder and those below it, unless a deeper row
  names them), so that the table's order is the order of the layers,
- each include that reaches into a library which its own library does not use,
- each test source that no test program takes in: tests/ mirrors the libraries' folders, less the leading src/.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
ROW = re.compile(r"^\| `([^`]+)` \|")
GROUPS = {"feature_libraries": "src/", "client_libraries": "src/", "sandbox_libraries": "sandbox/"}
DOCUMENT = "docs/architecture.md"


def owner(path, names):
    """The library whose folder lies nearest above `path`."""
    while path and path not in names:
        path = os.path.dirname(path)
    return names.get(path)


def reachable(library, uses):
    found, waiting = set(), [library]
    while waiting:
        name = waiting.pop()
        if name not in found:
            found.add(name)
            waiting += uses.get(name, [])
    return found


def layer_rows():
    """The folders of the layers' table, top layer last."""
    rows, inside = [], False
    with open(DOCUMENT, encoding="utf-8") as document:
        for line in document:
            if line.startswith("## "):
                inside = line.strip() == "## Layers"
            elif inside and (match := ROW.match(line)):
                rows.append(match.group(1).rstrip("/"))
    return rows


def layer_errors(names, uses):
    rows = layer_rows()
    row_of = {}
    for folder, name in names.items():
        covering = [row for row in rows if folder == row or folder.startswith(row + "/")]
        if not covering:
            yield f"{folder}: error: no row of the layers in {DOCUMENT} holds {name}"
        else:
            row_of[name] = rows.index(max(covering, key=len))
    for name, row in row_of.items():
        for used in uses.get(name, []):
            if row_of.get(used, -1) > row:
                yield (f"{DOCUMENT}: error: {name} ({rows[row]}) uses {used}, whose row comes after its own "
                       f"({rows[row_of[used]]})")


def include_errors(names, uses):
    allowed = {name: reachable(name, uses) for name in names.values()}
    for top in ("src", "sandbox", "tools"):
        for folder, _, files in os.walk(top):
            library = owner(folder, names)
            for file in files:
                if not library or file == "main.cpp" or not file.endswith((".h", ".cpp")):
                    continue
                with open(os.path.join(folder, file), encoding="utf-8") as source:
                    headers = INCLUDE.findall(source.read())
                for header in headers:
                    other = owner("src/" + header, names) or owner(header, names)
                    if other and other not in allowed[library]:
                        yield f'{folder}/{file}: error: "{header}" belongs to {other}, which {library} does not use'


def orphan_tests(names):
    mirrored = {re.sub(r"^src/", "", folder) for folder in names}
    for folder, _, files in os.walk("tests"):
        for file in files:
            if not file.endswith(".cpp"):
                continue
            place = os.path.relpath(folder, "tests")
            while place not in mirrored and place != "." and not os.path.exists(f"tests/{place}/CMakeLists.txt"):
                place = os.path.dirname(place) or "."
            if place == ".":
                yield f"{folder}/{file}: error: no library's folder matches it, so no test program builds it"


def main():
    with open(sys.argv[1], encoding="utf-8") as layers:
        rows = [line.split() for line in layers if line.strip()]
    names = {folder: name for folder, name, *_ in rows}
    uses = {name: used for _, name, *used in rows}
    errors = list(layer_errors(names, uses))
    for group, prefix in GROUPS.items():
        uses[group] = [name for folder, name in names.items() if folder.startswith(prefix)]
    errors += include_errors(names, uses)
    errors += orphan_tests(names)
    sys.exit("\n".join(errors) or None)


if __name__ == "__main__":
    main()
