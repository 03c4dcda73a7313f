#!/usr/bin/env python3
"""Checks that the includes of game/ and engine/ point down the floors of the game's folders.

Usage: check-layers.py [ROOT]   (ROOT defaults to the repository holding this script)

Fails when engine/ includes game/, when a header includes a folder on a higher floor, or when
the .cpp files hold more upward include lines than ROOT/scripts/layers-baseline.txt allows.
Fails when two of the lowest folders (content, core, objects, player) include each other both ways.
"""

import os
import re
import subprocess
import sys

# The folders of game/, lowest floor first; folders on one floor may include each other.
FLOORS = [
    ["content"],
    ["core"],
    ["look", "ui", "flow"],
    ["objects", "player"],
    ["level_ui"],
    ["story", "online"],
    ["frontend", "editor", "community"],
]
FLOOR = {folder: level for level, folders in enumerate(FLOORS) for folder in folders}
# Two-way pairs among these are reported.
LOW_FOLDERS = {"content", "core", "objects", "player"}
BASELINE = os.path.join("scripts", "layers-baseline.txt")
INCLUDE = re.compile(r'\s*#\s*include\s+"([^"]+)"')


def included_folder(target):
    """The game folder an include names ("game/core/X.h" or "core/X.h"), or None."""
    parts = target.split("/")
    if parts[0] == "game":
        parts = parts[1:]
    if len(parts) < 2 or parts[0] not in FLOOR:
        return None
    return parts[0]


def include_lines(path):
    """(line number, include target, line) of every quoted include of a file."""
    with open(path, encoding="utf-8", errors="replace") as f:
        for number, line in enumerate(f, 1):
            match = INCLUDE.match(line)
            if match:
                yield number, match.group(1), line.strip()


def source_files(top):
    for folder, subfolders, files in os.walk(top):
        subfolders.sort()
        for name in sorted(files):
            if name.endswith((".h", ".cpp")):
                yield os.path.join(folder, name)


def read_baseline(root):
    path = os.path.join(root, BASELINE)
    try:
        with open(path, encoding="utf-8") as f:
            text = f.read().strip()
    except OSError as error:
        sys.exit(f"check-layers: cannot read the baseline {BASELINE}: {error.strerror}")
    if not text.isdigit():
        sys.exit(f"check-layers: {BASELINE} must hold one whole number, not {text!r}")
    return int(text)


def git(root, *args):
    result = subprocess.run(["git", "-C", root, *args], capture_output=True, text=True)
    if result.returncode != 0:
        raise OSError(result.stderr.strip())
    return result.stdout


def lines_added_since_baseline(root):
    """{(file, text)} of the lines added since the baseline was last committed; None outside
    git."""
    try:
        commit = git(root, "log", "-1", "--format=%H", "--", BASELINE).strip()
        if not commit:
            return None
        diff = git(root, "diff", "-U0", "--no-color", "--no-renames", "--relative", commit, "--", "game")
        untracked = git(root, "ls-files", "--others", "--exclude-standard", "--", "game")
    except OSError:
        return None
    added = set()
    current = None
    for line in diff.splitlines():
        if line.startswith("+++ "):
            current = line[6:] if line.startswith("+++ b/") else None
        elif line.startswith("+") and current:
            added.add((current, line[1:].strip()))
    for path in untracked.splitlines():
        try:
            with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
                added.update((path, line.strip()) for line in f)
        except OSError:
            pass
    return added


def main():
    sys.stdout.reconfigure(line_buffering=True)  # keeps it in order with the failures
    if len(sys.argv) > 2:
        sys.exit("usage: check-layers.py [ROOT]")
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "..")
    root = os.path.normpath(root)
    game = os.path.join(root, "game")
    if not os.path.isdir(game):
        sys.exit(f"check-layers: no game folder under {root}")
    failed = False

    engine_lines = []
    for path in source_files(os.path.join(root, "engine")):
        for number, target, _ in include_lines(path):
            if target.startswith("game/"):
                engine_lines.append(f"{os.path.relpath(path, root)}:{number}: {target}")
    if engine_lines:
        failed = True
        print("check-layers: engine/ includes game/:", file=sys.stderr)
        for line in engine_lines:
            print("  " + line, file=sys.stderr)

    header_lines = []
    cpp_lines = []  # (file relative to root, line number, include target, line)
    pairs = set()
    for path in source_files(game):
        source = os.path.relpath(path, game).split(os.sep)[0]
        if source not in FLOOR:
            continue
        relative = os.path.relpath(path, root).replace(os.sep, "/")
        for number, target, text in include_lines(path):
            folder = included_folder(target)
            if folder is None or folder == source:
                continue
            pairs.add((source, folder))
            if FLOOR[folder] <= FLOOR[source]:
                continue
            if path.endswith(".h"):
                header_lines.append(f"{relative}:{number}: {target}")
            else:
                cpp_lines.append((relative, number, target, text))
    if header_lines:
        failed = True
        print("check-layers: headers include a higher floor:", file=sys.stderr)
        for line in header_lines:
            print("  " + line, file=sys.stderr)

    baseline = read_baseline(root)
    print(f"upward include lines in .cpp files: {len(cpp_lines)} (baseline {baseline})")
    if len(cpp_lines) > baseline:
        failed = True
        print(f"check-layers: {len(cpp_lines) - baseline} upward include line(s) in .cpp files "
              "over the baseline; a lower folder tells upper code through EventHub and reads "
              "flags kept low.", file=sys.stderr)
        added = lines_added_since_baseline(root)
        if added is not None:
            new = [(f, n, t) for f, n, t, text in cpp_lines if (f, text) in added]
            if new:
                print("  added since the baseline was set:", file=sys.stderr)
                for f, n, t in new:
                    print(f"  {f}:{n}: {t}", file=sys.stderr)
    elif len(cpp_lines) < baseline:
        print(f"check-layers: fewer than the baseline: lower {BASELINE} to {len(cpp_lines)}")

    both = sorted((a, b) for a, b in pairs
                  if a < b and (b, a) in pairs and {a, b} <= LOW_FOLDERS)
    print(f"folder pairs of {', '.join(sorted(LOW_FOLDERS))} including each other both ways: "
          f"{len(both)}" + "".join(f"\n  {a} <-> {b}" for a, b in both))
    if both:
        failed = True
        print("check-layers: among the lowest folders one of each pair includes the other; the "
              "lower one asks through a base class or interface of its own and tells through "
              "EventHub.", file=sys.stderr)

    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
