#!/usr/bin/env python3
"""ink.py SHOT.ppm X Y W H: the dark pixels of a window in a root screenshot.

Prints "COUNT LX1 LY1 LX2 LY2 BAND": how many pixels inside the window are dark
(the ink of text and lines), their bounding box mapped back into the 1440x900
layout by the uniform, letterboxed scale the window uses, and how many dark
pixels lie in the letterbox bands (which must stay background)."""
import sys


def read_ppm(path):
    with open(path, "rb") as f:
        data = f.read()
    fields, pos = [], 0
    while len(fields) < 4:
        while data[pos:pos + 1].isspace():
            pos += 1
        if data[pos:pos + 1] == b"#":
            pos = data.index(b"\n", pos)
            continue
        end = pos
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[pos:end])
        pos = end
    pos += 1
    if fields[0] != b"P6" or int(fields[3]) != 255:
        raise SystemExit("ink.py: not an 8-bit P6 PPM")
    return int(fields[1]), int(fields[2]), data[pos:]


def main():
    path, wx, wy, ww, wh = sys.argv[1], *map(int, sys.argv[2:6])
    width, height, px = read_ppm(path)
    scale = min(ww / 1440, wh / 900)
    offx, offy = (ww - 1440 * scale) / 2, (wh - 900 * scale) / 2
    count = band = 0
    x1 = y1 = 10 ** 9
    x2 = y2 = -1
    for y in range(max(wy, 0), min(wy + wh, height)):
        row = px[(y * width) * 3:(y * width + width) * 3]
        for x in range(max(wx, 0), min(wx + ww, width)):
            r, g, b = row[x * 3], row[x * 3 + 1], row[x * 3 + 2]
            if r + g + b >= 3 * 100:
                continue
            lx, ly = (x - wx - offx) / scale, (y - wy - offy) / scale
            if lx < 0 or ly < 0 or lx > 1440 or ly > 900:
                band += 1
                continue
            count += 1
            x1, y1, x2, y2 = min(x1, lx), min(y1, ly), max(x2, lx), max(y2, ly)
    print(count, round(x1), round(y1), round(x2), round(y2), band)


main()
