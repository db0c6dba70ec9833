"""Reports each include that reaches into a library which its own library does not use.

usage: check_layers.py LAYERS, from the project's root. LAYERS has one library a line: folder, name, what it uses.
"""
import os
import re
import sys

INCLUDE = re.compile(r'^#include "([^"]+)"', re.MULTILINE)
GROUPS = {"feature_libraries": "src/", "client_libraries": "src/", "sandbox_libraries": "sandbox/"}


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


def violations(names, uses):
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


def main():
    with open(sys.argv[1], encoding="utf-8") as layers:
        rows = [line.split() for line in layers]
    names = {folder: name for folder, name, *_ in rows}
    uses = {name: used for _, name, *used in rows}
    for group, prefix in GROUPS.items():
        uses[group] = [name for folder, name in names.items() if folder.startswith(prefix)]
    sys.exit("\n".join(violations(names, uses)) or None)


if __name__ == "__main__":
    main()
