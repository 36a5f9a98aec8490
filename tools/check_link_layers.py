#!/usr/bin/env python3
"""Checks that each static library of the program needs, of the other libraries of the
program, only what it links (directly or through the libraries it links), so that the link
graph the build states is the one the code has: a lower folder calling into a higher one
shows here even when its includes are all downward.

    check_link_layers.py GRAPH ARCHIVES

GRAPH and ARCHIVES are the files the configure step writes (build/zuv_link_graph.txt,
build/zuv_link_archives.txt). Exit status 0 when nothing else is needed, 1 when something
is, with a line per symbol.
"""
import os
import subprocess
import sys

# Calls that still go up, until the main window is built in or below the folders that use
# it: its constructor (app/form1.cpp), reached through `form1` from listing/, which fills
# the main grid. (library, symbol as demangled, library defining it)
KNOWN_UPWARD = {
    ("zuv_listing", "zuv::Form1::Form1()", "zuv_app"),
}


def read_pairs(path):
    """The lines "target: a b c" of `path` as {target: [a, b, c]}."""
    pairs = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            target, sep, rest = line.partition(":")
            if sep:
                pairs[target.strip()] = rest.split()
    return pairs


def symbols(archive):
    """(defined, undefined) global symbols of a static library, mangled. Weak and unique
    definitions (inline functions, template instances) are left out: every user has one."""
    out = subprocess.run(["nm", "-g", "-P", archive], check=True, capture_output=True,
                         text=True).stdout
    defined, undefined = set(), set()
    for line in out.splitlines():
        fields = line.split()
        if len(fields) < 2:  # the "archive[member]:" lines
            continue
        name, kind = fields[0], fields[1]
        if kind == "U":
            undefined.add(name)
        elif kind in "TDBRC":
            defined.add(name)
    return defined, undefined


def demangle(names):
    out = subprocess.run(["c++filt"], input="\n".join(names), check=True, capture_output=True,
                         text=True).stdout
    return dict(zip(names, out.splitlines()))


def reached(graph, target):
    seen, todo = set(), [target]
    while todo:
        t = todo.pop()
        if t not in seen:
            seen.add(t)
            todo.extend(graph.get(t, []))
    return seen


def main():
    graph = read_pairs(sys.argv[1])
    archives = {t: paths[0] for t, paths in read_pairs(sys.argv[2]).items()}
    if not archives:
        print("no libraries listed in", sys.argv[2])
        return 1
    missing = [path for path in archives.values() if not os.path.exists(path)]
    if missing:
        print("not built yet (build the whole tree first):", " ".join(missing))
        return 1
    owner, needs = {}, {}
    for target, path in archives.items():
        defined, undefined = symbols(path)
        for s in defined:
            owner.setdefault(s, target)
        needs[target] = undefined - defined
    wrong = []
    for target, undefined in needs.items():
        linked = reached(graph, target)
        for s in undefined:
            if s in owner and owner[s] not in linked:
                wrong.append((target, s, owner[s]))
    names = demangle(sorted({s for _, s, _ in wrong}))
    found = {(t, names[s], o) for t, s, o in wrong}
    status = 0
    for t, s, o in sorted(found - KNOWN_UPWARD):
        print(f"{t} needs {s} of {o}, which it does not link")
        status = 1
    for t, s, o in sorted(KNOWN_UPWARD - found):
        print(f"note: {t} no longer needs {s} of {o}; drop it from KNOWN_UPWARD")
    return status


if __name__ == "__main__":
    sys.exit(main())
