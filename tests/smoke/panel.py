#!/usr/bin/env python3
"""panel.py SHOT.ppm X Y W H: the share of a window's pixels in the main-menu
panel's colour (palette 10), so a check can tell the menu from a lesson."""
import sys

from ink import read_ppm

PANEL = (0x1A, 0x23, 0x7E)


def main():
    path, wx, wy, ww, wh = sys.argv[1], *map(int, sys.argv[2:6])
    width, height, px = read_ppm(path)
    hits = total = 0
    for y in range(max(wy, 0), min(wy + wh, height), 2):
        row = px[(y * width) * 3:(y * width + width) * 3]
        for x in range(max(wx, 0), min(wx + ww, width), 2):
            total += 1
            r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
            if abs(r - PANEL[0]) + abs(g - PANEL[1]) + abs(b - PANEL[2]) < 30:
                hits += 1
    print(f"{hits / max(total, 1):.4f}")


if __name__ == "__main__":
    main()
