#!/usr/bin/env python3
"""Tests of check_screens.py: which operations count as seen, which key led
to which screen, and what a failure reports.

    test_check_screens.py [LESSON_SHOTS]

With LESSON_SHOTS the key mapping is also checked against the real replay.
"""
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest
from contextlib import redirect_stderr, redirect_stdout
from io import StringIO

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_screens as cs  # noqa: E402

LESSON_SHOTS = None

G = 'colour=0 face="ゴシック" size=16 bold=1 italic=0'
TIMES = 'colour=3 face="Times New Roman" size=8 bold=1 italic=1 factors=10,7'


class VisibleTest(unittest.TestCase):
    # Kept: rows whose ink really reaches into the layout, if only by a
    # fraction of a unit (the glyph reaches of the canvas's faces, half the
    # pen), and rows that cross an edge.  Left out: rows beyond every reach.
    CASES = [
        # left edge
        ("line ending 0.5 in, by half its pen", "line -50 100 -1 100 colour=0 width=3", True),
        ("line straddling", "line -50 100 50 100 colour=0 width=3", True),
        ("line past its pen", "line -50 100 -3 100 colour=0 width=3", False),
        ("Gothic text reaching in from x -40", f'text -40 100 {G} factors=3,3 "ab"', True),
        ("three full-width characters from x -85", f'text -85 100 {G} factors=2,3 "三角形"', True),
        ("short text far left", f'text -200 100 {G} factors=3,3 "a"', False),
        # right edge
        ("box starting 1 past the edge, pen 3", "box 1441 100 1500 200 colour=0 fill=- width=3", True),
        ("Times italic leaning in from x 1445", f'text 1445 100 {TIMES} "x"', True),
        ("text straddling", f'text 1420 100 {G} factors=3,3 "abc"', True),
        ("circle wholly right", "circle 1600 450 50 colour=0 start=0 end=0 filled=0 paint=- width=3", False),
        ("text far right", f'text 1500 100 {G} factors=3,3 "a"', False),
        # top edge
        ("polyline touching 0.5 in", "connect colour=0 filled=0 fill=- width=3 points=2 -5,-1 50,-1", True),
        ("Times text above reaching down to y 5", f'text 10 -70 {TIMES} "x"', True),
        ("polyline above", "connect colour=0 filled=1 fill=11 width=3 points=3 0,-90 40,-90 20,-60", False),
        ("box above", "box 10 -300 50 -200 colour=0 fill=- width=5", False),
        # bottom edge
        ("line 2 below, pen 5", "line 10 902 500 902 colour=0 width=5", True),
        ("text anchored just below: its top reaches up", f'text 10 900.5 {G} factors=3,3 "a"', True),
        ("the clearing box to y 1800", "box 0 0 1760 1800 colour=15 fill=- width=3", True),
        ("arc of a circle centred below", "circle 720 950 60 colour=0 start=0.5 end=0.75 filled=0 paint=- width=3",
         True),
        ("line past its pen", "line 10 904 500 904 colour=0 width=3", False),
        ("measuring pass at y 1800", f'text 0 1800 {G} factors=2,3 "○"', False),
        ("measuring pass moved to y 1900", f'text 0 1900 {G} factors=3,3 "abcdefghij"', False),
        ("measuring pass, Times at y 1778", f'text 0 1778 {TIMES} "x"', False),
        ("measuring pass of a text with quotes", f'text 0 1800 {G} factors=3,3 "\\"a\\\\b\\""', False),
        ("measuring pass, root overline", "line 70 1822 89 1822 colour=7 width=5", False),
        ("text a little below", f'text 10 1000 {G} factors=3,3 "a"', False),
        # no place to judge by: kept
        ("a clear", "cls", True),
        ("a coordinate that is not a number", "line nan 100 200 100 colour=0 width=3", True),
        ("an operation this check does not know", "ellipse 5000 5000 1 1", True),
    ]

    def test_cases(self):
        for name, line, expected in self.CASES:
            with self.subTest(name, line=line):
                self.assertEqual(cs.visible(line), expected)


class KeysTest(unittest.TestCase):
    def test_parse_as_lesson_shots(self):
        script = "# time 10:00:00\n\n2{Enter}\r\n  #x\n１{Backspace}{Left}\n"
        self.assertEqual(
            [(no, key, place) for no, _, key, place in cs.parse_keys(script)],
            [(3, "2", 1), (3, "{Enter}", 2), (4, " ", 1), (4, " ", 2), (4, "#", 3), (4, "x", 4),
             (5, "１", 1), (5, "{Backspace}", 2), (5, "{Left}", 3)])

    def test_unknown_or_open_name_is_an_error_naming_its_line(self):
        for script in ("a\n{Esc}\n", "a\nb{Enter\n"):
            with self.subTest(script=script), self.assertRaisesRegex(ValueError, "line 2: unknown key"):
                cs.parse_keys(script)

    def test_screen_n_comes_after_key_n_minus_1(self):
        keys = cs.parse_keys("# menu\n1{Enter}\n" + "x" * 12 + "\n")
        self.assertEqual(
            [cs.screen_label(n, keys) for n in (1, 2, 3, 4, 15)],
            ["start-up", 'key 1 "1" (1st on line 2): 1{Enter}', 'key 2 "{Enter}" (2nd on line 2): 1{Enter}',
             'key 3 "x" (1st on line 3): xxxxxxxxxxxx', 'key 14 "x" (12th on line 3): xxxxxxxxxxxx'])
        self.assertEqual(cs.screen_label(3, keys, "a.keys"), 'key 2 "{Enter}" (2nd on line 2 of a.keys): 1{Enter}')

    def test_mapping_agrees_with_the_replay(self):
        if not LESSON_SHOTS:
            self.skipTest("needs lesson-shots")
        # Each typed digit is echoed on the screen written at the next key.
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "frandle_probe.keys")
            with open(path, "w", encoding="utf-8", newline="") as f:
                f.write("# probe\n\n2{Backspace}\r\n  #x\ra\n3\n")
            keys = cs.read_keys(path)
            screens = cs.replay(LESSON_SHOTS, path, "frandle", cs.DEFAULT_TIME)
        self.assertEqual(len(screens), len(keys) + 1)
        for digit, echo in (("2", "２"), ("3", "３")):
            n = next(i + 2 for i, k in enumerate(keys) if k[2] == digit)
            self.assertTrue(any(op.endswith(f'"{echo}"') for op in screens[n - 1]), cs.screen_label(n, keys))
            self.assertFalse(any(op.endswith(f'"{echo}"') for op in screens[n - 2]), cs.screen_label(n - 1, keys))


class TimeLineTest(unittest.TestCase):
    # Without --time, lesson-shots fixes the clock by the key script's
    # "# time" line, so a soak's key script replays as it is written; --time
    # still wins, and without either the clock is 12:00:00.
    SOAK_HEADER = ("# lesson-soak seed 1, run 2: error-screen: ...\n"
                   "# replay: lesson-shots esquell soak-esquell-seed1-run2-error-screen.keys OUT\n")
    KEYS = "3{Enter}\n6{Enter}\nkk2{Enter}\n"  # Esquell's random drill: its problem follows the clock

    def shots(self, script, *args):
        with tempfile.TemporaryDirectory() as tmp:
            path = os.path.join(tmp, "esquell_time.keys")
            with open(path, "w", encoding="utf-8") as f:
                f.write(script)
            out = os.path.join(tmp, "out")
            r = subprocess.run([LESSON_SHOTS, "esquell", path, out, "--lists-only", *args], stdin=subprocess.DEVNULL,
                               capture_output=True, encoding="utf-8", errors="replace", timeout=cs.TIMEOUT_S)
            screens = []
            if r.returncode == 0:
                for name in sorted(os.listdir(out)):
                    with open(os.path.join(out, name), encoding="utf-8") as f:
                        screens.append(f.read())
            return r.returncode, r.stderr, screens

    def setUp(self):
        if not LESSON_SHOTS:
            self.skipTest("needs lesson-shots")

    def test_the_time_line_sets_the_clock_unless_time_is_given(self):
        by_line = self.shots(self.SOAK_HEADER + "# time 07:31:12\n" + self.KEYS)
        self.assertEqual(by_line[0], 0, by_line[1])
        self.assertEqual(by_line, self.shots(self.KEYS, "--time", "07:31:12"))
        default = self.shots(self.KEYS)
        self.assertNotEqual(by_line[2], default[2])
        self.assertEqual(self.shots("# time 07:31:12\n" + self.KEYS, "--time", "12:00:00"), default)
        self.assertEqual(self.shots(self.KEYS, "--time", "12:00:00"), default)

    def test_a_time_line_with_no_time_of_day_is_an_error(self):
        status, err, _ = self.shots("# time 25:00:00\n" + self.KEYS)
        self.assertEqual(status, 2)
        self.assertIn("esquell_time.keys: its # time line is not a time of day", err)


# Stands in for lesson-shots: writes the screens it was made with, then ends
# with the status and stderr it was given.
FAKE = textwrap.dedent("""\
    #!/usr/bin/env python3
    import os, sys, time
    out = sys.argv[3]
    for i, ops in enumerate({screens!r}, 1):
        with open(os.path.join(out, "%03d.txt" % i), "w", encoding="utf-8") as f:
            f.write("".join(op + "\\n" for op in ops))
    sys.stderr.write({stderr!r})
    sys.stderr.flush()
    time.sleep({sleep!r})
    sys.exit({status!r})
    """)

KEYS = "# drill\n1{Enter}\nxx\n"
MENU = f'text 44 120 {G} factors=3,3 "1"'
FIGURE = "line 100 100 300 100 colour=0 width=5"
MEASURED = f'text 0 1800 {G} factors=3,3 "1"'


class CheckTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory()
        self.dir = self.tmp.name
        self.keys = self.write_file("frandle_drill.keys", KEYS)

    def tearDown(self):
        self.tmp.cleanup()

    def write_file(self, name, text):
        path = os.path.join(self.dir, name)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)
        return path

    def fake(self, screens, status=0, stderr="", sleep=0):
        path = self.write_file("fake-shots", FAKE.format(screens=screens, status=status, stderr=stderr, sleep=sleep))
        os.chmod(path, 0o755)
        return path

    def run_check(self, shots, *extra):
        err = StringIO()
        with redirect_stderr(err), redirect_stdout(StringIO()):
            status = cs.main(["check_screens.py", shots, *extra, self.keys], refs_dir=self.dir)
        return status, err.getvalue()

    def test_written_references_pass_without_what_cannot_be_seen(self):
        screens = [[MENU, MEASURED], [MENU], [FIGURE, MEASURED], [], [FIGURE]]
        self.assertEqual(self.run_check(self.fake(screens), "--write")[0], 0)
        with open(os.path.join(self.dir, "frandle_drill.screens"), encoding="utf-8") as f:
            text = f.read()
        self.assertNotIn("1800", text)
        self.assertIn('screen 003  key 2 "{Enter}" (2nd on line 2): 1{Enter}\n  line 100 100', text)
        # The measuring pass may move: nothing seen changes.
        moved = [[op.replace("1800", "1900") for op in s] for s in screens]
        self.assertEqual(self.run_check(self.fake(moved)), (0, ""))

    def test_a_difference_names_screen_key_line_and_operation(self):
        self.run_check(self.fake([[MENU], [MENU], [MENU, FIGURE], [], []]), "--write")
        status, err = self.run_check(self.fake([[MENU], [MENU], [MENU, FIGURE.replace("300", "301")], [], []]))
        self.assertEqual(status, 1)
        self.assertEqual(err, textwrap.dedent(f"""\
            frandle_drill: screen 003 differs at visible operation 2 (frandle_drill.screens line 7)
                after key 2 "{{Enter}}" (2nd on line 2 of frandle_drill.keys): 1{{Enter}}
                reference: {FIGURE}
                now:       {FIGURE.replace("300", "301")}
            """))

    def test_screens_gone_or_new_and_a_changed_key_script(self):
        self.run_check(self.fake([[MENU], [MENU], [FIGURE], [], []]), "--write")
        cases = [
            ("an operation less", [[MENU], [MENU], [], [], []], "screen 003 differs", "now:       (no more"),
            ("a screen more", [[MENU], [MENU], [FIGURE], [], [], [MENU]], "screen 006 is new", "after key 5"),
            ("a screen less", [[MENU], [MENU], [FIGURE], []], "screen 005 is missing", 'key 4 "x" (2nd on line 3'),
        ]
        for name, screens, *expected in cases:
            with self.subTest(name):
                status, err = self.run_check(self.fake(screens))
                self.assertEqual(status, 1)
                for text in expected:
                    self.assertIn(text, err)
        # Same screens, but a comment line moved the keys down a line.
        self.write_file("frandle_drill.keys", "#\n" + KEYS)
        status, err = self.run_check(self.fake([[MENU], [MENU], [FIGURE], [], []]))
        self.assertEqual(status, 1)
        self.assertIn("frandle_drill.keys changed since they were written", err)

    def test_a_failing_lesson_shots_shows_its_status_and_stderr(self):
        status, err = self.run_check(self.fake([[MENU]], status=3, stderr="lesson-shots: frandle: limit at screen 2\n"))
        self.assertEqual(status, 1)
        self.assertIn("lesson-shots ended with status 3", err)
        self.assertIn("    lesson-shots: frandle: limit at screen 2", err)
        self.assertIn(self.keys, err)

    def test_a_hanging_lesson_shots_is_stopped(self):
        # Long enough for the fake's start on a loaded machine to write its line.
        shots = self.fake([[MENU]], stderr="still at screen 1\n", sleep=60)
        with self.assertRaisesRegex(RuntimeError, r"did not end within 3 s(.|\n)*still at screen 1"):
            cs.replay(shots, self.keys, "frandle", cs.DEFAULT_TIME, timeout=3)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        LESSON_SHOTS = sys.argv.pop(1)
    unittest.main()
