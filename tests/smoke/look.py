#!/usr/bin/env python3
"""look.py SHOT.ppm [R,G,B ...]: what a screenshot of a window shows.

Prints "COUNT LX1 LY1 LX2 LY2 BAND PANEL SHARE...":
- COUNT: how many pixels are dark (the ink of text and lines); LX1 LY1 LX2 LY2
  their bounding box mapped back into the 1440x900 layout by the uniform,
  letterboxed scale the window uses; BAND: how many dark pixels lie in the
  letterbox bands (which must stay background);
- PANEL: the share of pixels in the main-menu panel's colour (palette 10), so
  a check can tell the menu from a lesson;
- a SHARE for each colour given: the share of pixels near it.
One process a screenshot: on a loaded machine starting one costs seconds."""
import sys
from collections import Counter

PANEL = (0x1A, 0x23, 0x7E)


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
        raise SystemExit("look.py: not an 8-bit P6 PPM")
    return int(fields[1]), int(fields[2]), data[pos:]


def is_dark(colour):
    return sum(colour) < 3 * 100


def near(colour, ref):
    return sum(abs(a - b) for a, b in zip(colour, ref)) < 30


class Ink:
    """The dark pixels, row by row: counted by colour, placed by the first and
    last of each dark colour in the row (most rows have none)."""

    def __init__(self, width, height):
        self.scale = min(width / 1440, height / 900)
        self.offx, self.offy = (width - 1440 * self.scale) / 2, (height - 900 * self.scale) / 2
        # The columns inside the layout: one run, as the mapping grows with x.
        inside = [x for x in range(width) if 0 <= self.lx(x) <= 1440]
        self.ia, self.ib = (inside[0], inside[-1] + 1) if inside else (0, 0)
        self.dark = {}
        self.count = self.band = 0
        self.x1 = self.y1 = 10 ** 9
        self.x2 = self.y2 = -1

    def lx(self, x):
        return (x - self.offx) / self.scale

    def ly(self, y):
        return (y - self.offy) / self.scale

    def dark_in(self, segment):
        n, found = 0, []
        for colour, k in Counter(zip(segment[0::3], segment[1::3], segment[2::3])).items():
            dark = self.dark.get(colour)
            if dark is None:
                dark = self.dark[colour] = is_dark(colour)
            if dark:
                n += k
                found.append(bytes(colour))
        return n, found

    @staticmethod
    def first(row, pattern):
        i = row.find(pattern)
        while i % 3:
            i = row.find(pattern, i + 1)
        return i // 3

    @staticmethod
    def last(row, pattern):
        i = row.rfind(pattern)
        while i % 3:
            i = row.rfind(pattern, 0, i + 2)
        return i // 3

    def add_row(self, y, row):
        # A dark pixel has a channel below 100.
        if not row or min(row) >= 100:
            return
        if not 0 <= self.ly(y) <= 900:
            self.band += self.dark_in(row)[0]
            return
        self.band += self.dark_in(row[:self.ia * 3])[0] + self.dark_in(row[self.ib * 3:])[0]
        mid = row[self.ia * 3:self.ib * 3]
        n, found = self.dark_in(mid)
        if not n:
            return
        self.count += n
        self.y1, self.y2 = min(self.y1, self.ly(y)), max(self.y2, self.ly(y))
        self.x1 = min(self.x1, self.lx(self.ia + min(self.first(mid, c) for c in found)))
        self.x2 = max(self.x2, self.lx(self.ia + max(self.last(mid, c) for c in found)))

    def fields(self):
        return [self.count, round(self.x1), round(self.y1), round(self.x2), round(self.y2), self.band]


def main():
    width, height, px = read_ppm(sys.argv[1])
    wanted = [tuple(map(int, arg.split(","))) for arg in sys.argv[2:]]
    ink = Ink(width, height)
    colours = Counter()
    for y in range(height):
        row = px[y * width * 3:(y + 1) * width * 3]
        ink.add_row(y, row)
        colours.update(zip(row[0::3], row[1::3], row[2::3]))
    total = max(width * height, 1)
    shares = [sum(n for c, n in colours.items() if near(c, ref)) / total for ref in [PANEL] + wanted]
    print(*ink.fields(), *(f"{s:.5f}" for s in shares))


if __name__ == "__main__":
    main()
