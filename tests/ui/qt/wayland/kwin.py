"""Runs the program under KDE's compositor, kwin_wayland, on a virtual screen, and walks the
cases of cases.py there, with input through KWin's fake input and what is on the screen from
KWin's scripting. Run it in a session bus of its own:
    dbus-run-session -- python3 kwin.py PROGRAM FAKE_INPUT [SCALE]
At a scale other than 1 the screen is 1920 x 1080, scaled as KDE's settings do.
The installed kwin_wayland carries a file capability that cannot be raised here: a copy runs.
"""

import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from gi.repository import Gio, GLib

import cases
import run

SOCKET = "wayland-trivell"
KEY_LEFTMETA, KEY_PAGEDOWN = 125, 109

# Reports every activation and minimisation on KWin's output, as they happen.
WATCH = """
function told(what, c) { print("TRIVELL-" + what + " " + JSON.stringify(c ? c.caption : "")); }
workspace.clientActivated.connect(function (c) { if (c) told("ACTIVATED", c); });
workspace.clientMinimized.connect(function (c) { told("MINIMISED", c); });
"""
STATE = """
var active = workspace.activeClient;
print("%s" + JSON.stringify(workspace.clientList().map(function (c) {
    var g = c.frameGeometry;
    return [c.caption, c === active, c.minimized, g.x, g.y, g.width, g.height];
})));
"""
MINIMISE = """
workspace.clientList().forEach(function (c) { if (c.caption === %s) c.minimized = true; });
"""


def within(seconds, condition, what):
    ends = time.monotonic() + seconds
    while not condition():
        if time.monotonic() > ends:
            raise run.Failed("waited %g s for %s" % (seconds, what))
        time.sleep(0.01)


class KWin:
    def __init__(self, scratch):
        self.scratch = scratch
        self.kwin = self.input = None
        self.draws_title_bars = False  # KWin draws them itself
        self.log_path = os.path.join(scratch, "kwin.log")

    def start(self, fake_input, scale):
        # KWin takes the size in logical pixels: at 150 %, 1280 x 720 is a 1920 x 1080 screen.
        self.screen = (1280, 1024) if scale == 1 else (round(1920 / scale), round(1080 / scale))
        size = [str(side) for side in self.screen]
        binary = os.path.join(self.scratch, "kwin_wayland")
        shutil.copy("/usr/bin/kwin_wayland", binary)  # without the file capability
        applications = os.path.join(self.scratch, "data", "applications")
        os.makedirs(applications)
        fake_input = os.path.realpath(fake_input)
        with open(os.path.join(applications, "trivell-fake-input.desktop"), "w") as entry:
            entry.write("[Desktop Entry]\nType=Application\nName=Test input\nNoDisplay=true\n"
                        "Exec=%s\nX-KDE-Wayland-Interfaces=org_kde_kwin_fake_input\n" % fake_input)
        runtime = os.path.join(self.scratch, "run")
        os.mkdir(runtime, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=runtime,
                        XDG_DATA_HOME=os.path.join(self.scratch, "data"),
                        XDG_CONFIG_HOME=os.path.join(self.scratch, "config"),
                        QT_LOGGING_RULES="kwin_scripting.debug=true")
        self.env.pop("DISPLAY", None)
        self.env.pop("WAYLAND_DISPLAY", None)
        self.log = open(self.log_path, "w")
        self.kwin = subprocess.Popen(
            [binary, "--virtual", "--width", size[0], "--height", size[1], "--scale", str(scale),
             "--socket", SOCKET, "--no-lockscreen", "--no-global-shortcuts"],
            env=self.env, stdout=self.log, stderr=subprocess.STDOUT, preexec_fn=run.ending_with_us)
        socket = os.path.join(runtime, SOCKET)
        within(cases.LIMIT, lambda: os.path.exists(socket) or self.kwin.poll(),
               "kwin_wayland's socket")
        if self.kwin.poll() is not None:
            raise run.Failed("kwin_wayland ended at its start (status %d)" % self.kwin.returncode)
        self.env["WAYLAND_DISPLAY"] = SOCKET
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        within(cases.LIMIT, self.scripting_ready, "KWin's scripting on the session bus")
        self.read_at, self.scripts, self.lines = 0, 0, []
        self.load(WATCH)
        self.input = subprocess.Popen([fake_input], env=self.env, stdin=subprocess.PIPE,
                                      stdout=subprocess.PIPE, text=True,
                                      preexec_fn=run.ending_with_us)
        self.answered("its start")

    def scripting_ready(self):
        try:
            self.bus.call_sync("org.kde.KWin", "/Scripting", "org.freedesktop.DBus.Peer", "Ping",
                               None, None, 0, 1000, None)
            self.call("isScriptLoaded", GLib.Variant("(s)", ("none",)))
            return True
        except GLib.Error:
            return False

    def call(self, method, args=None):
        return self.bus.call_sync("org.kde.KWin", "/Scripting", "org.kde.kwin.Scripting", method,
                                  args, None, 0, cases.LIMIT * 1000, None).unpack()

    def load(self, text):
        self.scripts += 1
        name = "trivell-%d" % self.scripts
        path = os.path.join(self.scratch, name + ".js")
        with open(path, "w") as script:
            script.write(text)
        self.call("loadScript", GLib.Variant("(ss)", (path, name)))
        self.call("start")
        return name

    def output(self):
        """KWin's output lines of the scripts so far."""
        with open(self.log_path, errors="replace") as log:
            log.seek(self.read_at)
            text = log.read()
        complete = text.rpartition("\n")
        self.read_at += len(complete[0]) + len(complete[1])
        self.lines += [line.partition("js: ")[2] for line in complete[0].splitlines()
                       if "js: TRIVELL-" in line]
        return self.lines

    def painted(self):
        # KWin finds the window under the pointer from where windows are, not from a frame.
        return True

    def told(self, what):
        prefix = "TRIVELL-%s " % what
        return [json.loads(line[len(prefix):]) for line in self.output()
                if line.startswith(prefix)]

    def activations(self):
        return self.told("ACTIVATED")

    def minimisations(self):
        return self.told("MINIMISED")

    def windows(self):
        mark = "STATE-%d" % (self.scripts + 1)
        self.run_once(STATE % ("TRIVELL-" + mark + " "))
        state = self.told(mark)[-1]
        return [cases.Window(caption, active, minimised, x, y, width, height)
                for caption, active, minimised, x, y, width, height in state]

    def run_once(self, text):
        """Runs the script, waits until it has run, and unloads it."""
        done = "DONE-%d" % (self.scripts + 1)
        name = self.load(text + '\nprint("TRIVELL-%s 0");\n' % done)
        within(cases.LIMIT, lambda: self.told(done), "KWin to run a script")
        self.call("unloadScript", GLib.Variant("(s)", (name,)))

    def send(self, command):
        self.input.stdin.write(command + "\n")
        self.input.stdin.flush()
        self.answered(command)

    def answered(self, command):
        if self.input.stdout.readline().strip() != "ok":
            raise run.Failed("the fake input helper did not take '%s'" % command)

    def key(self, *codes):
        for code in codes:
            self.send("key %d 1" % code)
        for code in reversed(codes):
            self.send("key %d 0" % code)

    def pointer_to(self, x, y):
        self.send("move %d %d" % (x, y))

    def press(self):
        self.send("button 272 1")

    def release(self):
        self.send("button 272 0")

    def minimise(self, caption):
        # As Meta+PgDown does; KWin's global shortcuts need a session's services.
        self.run_once(MINIMISE % json.dumps(caption))

    def end(self):
        if self.input and self.input.poll() is None:
            self.input.stdin.close()
            self.input.wait(5)
        if not self.kwin:
            return
        self.kwin.terminate()
        try:
            self.kwin.wait(cases.LIMIT)
        except subprocess.TimeoutExpired:
            self.kwin.kill()
            self.kwin.wait()
            raise run.Failed("kwin_wayland did not end on SIGTERM")


def main():
    program, fake_input = sys.argv[1], sys.argv[2]
    scale = float(sys.argv[3]) if len(sys.argv) > 3 else 1
    error = None
    with tempfile.TemporaryDirectory(prefix="trivell-kwin-") as scratch:
        kwin, started = KWin(scratch), None
        try:
            kwin.start(fake_input, scale)
            env = dict(kwin.env, QT_QPA_PLATFORM="wayland")
            kwin.scale = scale
            started = run.start(program, env, scratch, kwin)
            stepper = run.Stepper(kwin, started)
            while stepper.step():
                time.sleep(0.01)
        except (run.Failed, GLib.Error) as failed:
            error = failed
        finally:
            if started:
                run.end(started)
            try:
                kwin.end()
            except run.Failed as failed:
                error = error or failed
            if error and os.path.exists(kwin.log_path):
                with open(kwin.log_path, errors="replace") as log:
                    print("KWin's output, its end:\n" + "".join(log.readlines()[-30:]),
                          file=sys.stderr)
    sys.exit(run.report(error, getattr(kwin, "walked", [])))


if __name__ == "__main__":
    main()
