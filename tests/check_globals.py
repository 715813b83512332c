#!/usr/bin/env python3
"""A lesson class must not declare a member named like a global parameter
variable: the member would hide the global, and the framework would never see
what the lesson set."""
import pathlib
import re
import sys

root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else ".")
decl = re.compile(r"^\s*(?:float|Str|fw::Str|pf::Sjis|Array1<[^>]+>|Array2<[^>]+>|fw::Array1<[^>]+>|fw::Array2<[^>]+>)\s+([^;(]+);")

def names(path):
    out = set()
    for line in path.read_text(encoding="utf-8").splitlines():
        m = decl.match(line)
        if not m:
            continue
        for part in m.group(1).split(","):
            name = part.split("=")[0].strip()
            if re.fullmatch(r"[A-Z][A-Z0-9_]*", name):
                out.add(name)
    return out

framework = set()
for h in (root / "framework").glob("*.h"):
    framework |= names(h)
bad = []
for d in sorted(p for p in (root / "lessons").iterdir() if p.is_dir()):
    seen = {}
    for h in sorted(d.rglob("*.h")):
        for n in sorted(names(h)):
            if n in framework:
                bad.append(f"{h.relative_to(root)}: {n} hides the framework global of that name")
            elif n in seen:
                bad.append(f"{h.relative_to(root)}: {n} is declared again (first in {seen[n]})")
            else:
                seen[n] = h.relative_to(root)
if bad:
    print("\n".join(bad))
    sys.exit(1)
print(f"lesson globals: ok ({len(framework)} framework globals)")
