#!/usr/bin/env python3
"""The real game in a real window on a virtual X display, played through xdotool as a person
would: from the main menu into the training, the first window confirmed, a walk to the firing
line with W (the lesson's next window proves the player got there), the scope raised with E and
one round fired with Space, seen in the statistics window. Every step looks at the window itself
(xwd) and fails when the game did not answer; the pictures of a failed run are kept beside it.

Usage: window_training.py GAME CONTENT_DIR [KEEP_DIR]. Runs itself under xvfb-run when no display
is set up for it.
"""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import time
import zlib

WIDTH, HEIGHT = 1280, 720
# Where the controls stand on a 1280 x 720 window (the interface's reference size).
TRAINING_TILE = (206, 208)  # the main menu's "Обучение"
WINDOW_OK_COLUMN = (540, 600)  # x span of a strip of the lesson windows' OK button beside its label;
# a window takes the height its text needs, so the button is looked for down the screen
STATS_BUTTON = (1080, 48)
STATS_CLOSE = (580, 425)
STATS_TEXT_BOX = (404, 224, 876, 448)


def fail(message, pictures=()):
    print(f"FAILED: {message}", file=sys.stderr)
    keep = os.environ.get("TALVOREK_WINDOW_KEEP") or os.getcwd()
    for name, picture in pictures:
        path = os.path.join(keep, f"window_{name}.png")
        picture.save(path)
        print(f"  kept {path}", file=sys.stderr)
    sys.exit(1)


class Picture:
    """One screenshot of the window: 32-bit pixels as xwd writes them (blue, green, red, pad)."""

    def __init__(self, data):
        header = struct.unpack(">25I", data[:100])
        header_size, self.width, self.height = header[0], header[4], header[5]
        self.stride, colours = header[12], header[19]
        start = header_size + colours * 12
        self.pixels = data[start:start + self.stride * self.height]

    def rgb(self, x, y):
        i = y * self.stride + x * 4
        b, g, r = self.pixels[i], self.pixels[i + 1], self.pixels[i + 2]
        return r, g, b

    def changed(self, other, box=(0, 0, WIDTH, HEIGHT), step=4):
        """The share of the box's pixels (a sample every `step`) that differ clearly."""
        x0, y0, x1, y1 = box
        differ = total = 0
        for y in range(y0, y1, step):
            for x in range(x0, x1, step):
                a, b = self.rgb(x, y), other.rgb(x, y)
                total += 1
                if max(abs(p - q) for p, q in zip(a, b)) > 32:
                    differ += 1
        return differ / max(total, 1)

    def varied(self):
        """Whether the picture shows more than a few colours (not a blank or a single fill)."""
        seen = {self.rgb(x, y) for y in range(0, self.height, 16) for x in range(0, self.width, 16)}
        return len(seen) > 50

    def orange_in(self, box):
        """Whether the box is the theme's orange button colour, on average."""
        x0, y0, x1, y1 = box
        samples = [self.rgb(x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2)]
        r = sum(p[0] for p in samples) / len(samples)
        g = sum(p[1] for p in samples) / len(samples)
        b = sum(p[2] for p in samples) / len(samples)
        return r > 190 and 120 < g < 200 and b < 110

    def window_ok(self):
        """Where to press a lesson window's OK button, or None when no window shows one."""
        x0, x1 = WINDOW_OK_COLUMN
        for y in range(300, HEIGHT - 20, 4):
            if self.orange_in((x0, y, x1, y + 10)):
                return (WIDTH // 2, y + 24)
        return None

    def save(self, path):
        rows = bytearray()
        for y in range(self.height):
            rows.append(0)
            for x in range(self.width):
                rows.extend(self.rgb(x, y))

        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        with open(path, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n")
            f.write(chunk(b"IHDR", struct.pack(">IIBBBBB", self.width, self.height, 8, 2, 0, 0, 0)))
            f.write(chunk(b"IDAT", zlib.compress(bytes(rows), 6)))
            f.write(chunk(b"IEND", b""))


class Window:
    def __init__(self, game, content, data):
        # A real window on the X display, whatever the tests around ask of the video driver.
        env = dict(os.environ, SDL_VIDEODRIVER="x11", SDL_AUDIODRIVER="dummy", ALSOFT_DRIVERS="null")
        self.log = open(os.path.join(data, "game.log"), "w+")
        self.process = subprocess.Popen(
            [game, "--content", content, "--data-dir", data, "--size", f"{WIDTH}x{HEIGHT}"],
            stdout=self.log, stderr=subprocess.STDOUT, env=env)
        try:
            found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--pid", str(self.process.pid)],
                                   capture_output=True, text=True, timeout=60)
            ids = found.stdout.split()
        except subprocess.TimeoutExpired:
            ids = []
        if not ids:
            self.close()
            fail(f"the game opened no window:\n{self.log_text()}")
        self.id = ids[0]

    def picture(self):
        if self.process.poll() is not None:
            fail(f"the game ended with {self.process.returncode}:\n{self.log_text()}")
        shot = subprocess.run(["xwd", "-id", self.id, "-silent"], capture_output=True, timeout=30)
        if shot.returncode != 0:
            fail("xwd could not read the window")
        return Picture(shot.stdout)

    def click(self, at):
        subprocess.run(["xdotool", "mousemove", "--window", self.id, str(at[0]), str(at[1]), "click", "1"], check=True)

    def key(self, name, down=None):
        action = {None: "key", True: "keydown", False: "keyup"}[down]
        subprocess.run(["xdotool", action, "--window", self.id, name], check=True)

    def poll(self, done, seconds):
        """The first picture that satisfies `done` within `seconds`, else None."""
        end = time.monotonic() + seconds
        while True:
            picture = self.picture()
            if done(picture):
                return picture
            if time.monotonic() > end:
                return None
            time.sleep(0.5)

    def wait_for(self, done, seconds, what):
        picture = self.poll(done, seconds)
        if picture is None:
            fail(f"gave up after {seconds} s waiting for {what}", [("last", self.picture())])
        return picture

    def log_text(self):
        self.log.flush()
        self.log.seek(0)
        return self.log.read()

    def close(self):
        if self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.process.kill()


def play(game, content):
    data = tempfile.mkdtemp(prefix="talvorek-window-")
    window = Window(game, content, data)
    try:
        # The menu is up once two pictures half a second apart agree and the picture is not blank.
        last = [window.picture()]

        def settled(picture):
            still = picture.changed(last[0]) < 0.002
            last[0] = picture
            return still and picture.varied()

        menu = window.wait_for(settled, 60, "the main menu")
        window.click(TRAINING_TILE)
        lesson = window.wait_for(lambda p: p.window_ok() is not None, 120, "the first lesson window")
        if lesson.changed(menu) < 0.3:
            fail("the training looks like the menu", [("menu", menu), ("lesson", lesson)])
        window.click(lesson.window_ok())
        start = window.wait_for(lambda p: p.window_ok() is None, 10, "the window to close")

        # Walking: W held until the lesson's next window says the firing line is reached.
        window.key("w", down=True)
        try:
            reached = window.wait_for(lambda p: p.window_ok() is not None, 30, "the firing line (walking with W)")
        finally:
            window.key("w", down=False)
        window.click(reached.window_ok())
        window.wait_for(lambda p: p.window_ok() is None, 10, "the second window to close")

        # The first press of the fire button loads the rifle; then the scope comes up with E. A slow
        # build may still be loading when E arrives, and that press is lost: press again.
        window.key("space")
        time.sleep(4)
        hip = window.picture()
        end = time.monotonic() + 60
        scope = None
        while scope is None:
            window.key("e")
            scope = window.poll(lambda p: p.changed(hip) >= 0.2, 10)
            if scope is None and time.monotonic() > end:
                fail("E did not bring the scope to the eye", [("hip", hip), ("scope", window.picture())])

        def statistics():
            shown_before = window.picture()
            window.click(STATS_BUTTON)
            shown = window.wait_for(lambda p: p.changed(shown_before) >= 0.05, 20, "the statistics window")
            time.sleep(1)
            shown = window.picture()
            window.click(STATS_CLOSE)
            window.wait_for(lambda p: p.changed(shown) >= 0.05, 20, "the statistics window to close")
            return shown

        before = statistics()
        window.key("space")
        time.sleep(3)
        after = statistics()
        deadline = time.monotonic() + 30
        while after.changed(before, STATS_TEXT_BOX, step=1) < 0.001 and time.monotonic() < deadline:
            time.sleep(2)
            after = statistics()
        if after.changed(before, STATS_TEXT_BOX, step=1) < 0.001:
            fail("Space fired no round: the statistics did not change",
                 [("start", start), ("reached", reached), ("scope", scope), ("before", before), ("after", after)])
        errors = [line for line in window.log_text().splitlines() if line.startswith("[error]")]
        if errors:
            fail("the game logged errors:\n" + "\n".join(errors))
        print("the window answered the menu, a walk, the scope and a shot")
    finally:
        window.close()
        shutil.rmtree(data, ignore_errors=True)


def main():
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    game, content = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    if os.environ.get("TALVOREK_WINDOW_DISPLAY") != os.environ.get("DISPLAY", "-"):
        for tool in ("xvfb-run", "xdotool", "xwd"):
            if shutil.which(tool) is None:
                print(f"FAILED: {tool} is missing (tools/packages.txt installs it)", file=sys.stderr)
                return 1
        inner = f"TALVOREK_WINDOW_DISPLAY=$DISPLAY exec {sys.executable} {os.path.abspath(__file__)} {game} {content}"
        return subprocess.run(["xvfb-run", "-a", "-s", f"-screen 0 {WIDTH}x{HEIGHT}x24", "sh", "-c", inner]).returncode
    play(game, content)
    return 0


if __name__ == "__main__":
    sys.exit(main())
