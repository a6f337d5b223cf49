#!/usr/bin/env python3
"""Keeps includes running down the layers, and each third-party library in its one folder.

Layers, top to bottom: app, menus, sport, missions, player, core and ballistics (a pair), engine.
A file may include its own layer and those below it. An include that must reach up is listed,
with its reason, in tools/include_exceptions.txt.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parent.parent
SRC = ROOT / "src"
RANK = {"engine": 0, "core": 1, "ballistics": 1, "player": 2, "missions": 3, "sport": 4, "menus": 5, "app": 6}

# Third-party headers by prefix, and the one engine folder each may appear in.
LIBRARIES = {
    "SDL2/SDL_image": "engine/assets",
    "SDL_image": "engine/assets",
    "SDL": "engine/platform",
    "GLES": "engine/render",
    "EGL": "engine/render",
    "KHR": "engine/render",
    "btBullet": "engine/physics",
    "BulletCollision": "engine/physics",
    "BulletDynamics": "engine/physics",
    "LinearMath": "engine/physics",
    "Recast": "engine/navigation",
    "Detour": "engine/navigation",
    "DetourCrowd": "engine/navigation",
    "AL/": "engine/audio",
    "ft2build": "engine/ui",
    "freetype": "engine/ui",
    "yaml-cpp": "engine/content",
    "sqlite3": "engine/platform",
    "curl": "engine/platform",
    "CLI": "engine/platform",
}
EVERYWHERE = ("glm/", "fmt/", "msgpack")
# Code that must stay free of the scene model: it may include only engine/base and itself.
PURE = ("ballistics/solver", "ballistics/bullets", "ballistics/scopes")

INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def load_exceptions():
    allowed = set()
    path = ROOT / "tools" / "include_exceptions.txt"
    if not path.exists():
        return allowed
    for line in path.read_text(encoding="utf-8").splitlines():
        line = line.strip()
        if not line or line.startswith("#"):
            continue
        parts = line.split(None, 2)
        if len(parts) < 3:
            sys.exit(f"include_exceptions.txt: every line needs a file, a header and a reason: {line}")
        allowed.add((parts[0], parts[1]))
    return allowed


def main():
    allowed = load_exceptions()
    used = set()
    errors = []
    for path in sorted(SRC.rglob("*")):
        if path.suffix not in (".h", ".cpp"):
            continue
        rel = path.relative_to(SRC).as_posix()
        layer = rel.split("/")[0]
        if layer not in RANK:
            errors.append(f"{rel}: not inside a known layer")
            continue
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            m = INCLUDE.match(line)
            if not m:
                continue
            kind, header = m.groups()
            where = f"src/{rel}:{number}"
            if kind == '"':
                target_layer = header.split("/")[0]
                if target_layer not in RANK:
                    errors.append(f"{where}: include paths start at src/: {header}")
                    continue
                if (f"src/{rel}", header) in allowed:
                    used.add((f"src/{rel}", header))
                    continue
                if RANK[target_layer] > RANK[layer]:
                    errors.append(f"{where}: {layer} may not include {header} (it reaches up)")
                if any(rel.startswith(p) for p in PURE):
                    if not (header.startswith("engine/base/") or header.startswith("ballistics/")):
                        errors.append(f"{where}: the solver and catalogues include only engine/base: {header}")
                if rel.startswith("engine/base/") and not header.startswith("engine/base/"):
                    errors.append(f"{where}: engine/base includes only itself: {header}")
                continue
            if "/" not in header and "." not in header:
                continue  # the standard library
            if header.startswith(EVERYWHERE):
                continue
            owner = next((folder for prefix, folder in LIBRARIES.items() if header.startswith(prefix)), None)
            if owner is None:
                if layer == "engine":
                    continue  # system headers such as <unistd.h>
                errors.append(f"{where}: only engine/ includes third-party or system headers: {header}")
            elif not rel.startswith(owner + "/"):
                errors.append(f"{where}: {header} belongs in src/{owner}/ alone")
    for entry in sorted(set(allowed) - used):
        errors.append(f"include_exceptions.txt lists an include that no longer exists: {entry[0]} {entry[1]}")
    for e in errors:
        print(e)
    if errors:
        sys.exit(1)


if __name__ == "__main__":
    main()
