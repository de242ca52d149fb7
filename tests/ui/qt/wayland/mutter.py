"""Runs the program under GNOME's compositor, mutter, headless, inside this process through its
introspection bindings (its default plugin, no X), and walks the cases of cases.py there.
Run it in a session bus of its own:
    dbus-run-session -- python3 mutter.py PROGRAM [SCALE]
At a scale other than 1 the screen is 1920 x 1080, scaled by fractions as GNOME's settings do.
"""

import os
import subprocess
import sys
import tempfile

import gi

gi.require_version("Meta", "11")
gi.require_version("Clutter", "11")
from gi.repository import Clutter, Gio, GLib, Meta  # noqa: E402

import cases  # noqa: E402
import run  # noqa: E402

KEY_LEFTMETA, KEY_H = 125, 35  # Super+H minimises the active window


class Mutter:
    def __init__(self, context, screen):
        self.display = context.get_display()
        self.screen = screen
        self.draws_title_bars = True  # Qt draws its own: mutter draws none for Wayland windows
        self.taken, self.minimised = [], []
        self.display.connect("notify::focus-window", self.focus_moved)
        self.display.connect("window-created", self.created)
        # mutter picks the window under the pointer from the frame it painted last.
        self.painted_as_is = True
        context.get_backend().get_stage().connect("after-paint", self.after_paint)
        seat = Clutter.get_default_backend().get_default_seat()
        self.keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE)
        self.pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE)

    def after_paint(self, *_):
        self.painted_as_is = True

    def moved(self, *_):
        self.painted_as_is = False

    def painted(self):
        return self.painted_as_is

    def focus_moved(self, display, _):
        if display.get_focus_window():
            self.taken.append(display.get_focus_window().get_title())

    def created(self, display, window):
        window.connect("notify::minimized", self.minimised_changed)
        window.connect("position-changed", self.moved)
        window.connect("size-changed", self.moved)

    def minimised_changed(self, window, _):
        if window.props.minimized:
            self.minimised.append(window.get_title())

    def windows(self):
        focus = self.display.get_focus_window()
        shown = []
        for w in self.display.list_all_windows():
            r = w.get_frame_rect()
            shown.append(cases.Window(w.get_title(), w == focus, w.props.minimized,
                                      r.x, r.y, r.width, r.height))
        return shown

    def activations(self):
        return self.taken

    def minimisations(self):
        return self.minimised

    def key(self, *codes):
        now = GLib.get_monotonic_time()
        for code in codes:
            self.keyboard.notify_key(now, code, Clutter.KeyState.PRESSED)
        for code in reversed(codes):
            self.keyboard.notify_key(now, code, Clutter.KeyState.RELEASED)

    def pointer_to(self, x, y):
        self.pointer.notify_absolute_motion(GLib.get_monotonic_time(), x, y)

    def press(self):
        self.pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY,
                                   Clutter.ButtonState.PRESSED)

    def release(self):
        self.pointer.notify_button(GLib.get_monotonic_time(), Clutter.BUTTON_PRIMARY,
                                   Clutter.ButtonState.RELEASED)

    def minimise(self, caption):
        self.key(KEY_LEFTMETA, KEY_H)


def scale_screen(scale, then):
    """Scales the screen through mutter's own settings service, as GNOME's settings do."""
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    call = ("org.gnome.Mutter.DisplayConfig", "/org/gnome/Mutter/DisplayConfig",
            "org.gnome.Mutter.DisplayConfig")

    def applied(_, result):
        bus.call_finish(result)
        then()

    def got_state(_, result):
        serial, monitors, _, _ = bus.call_finish(result).unpack()
        connector, mode = monitors[0][0][0], monitors[0][1][0][0]
        config = GLib.Variant("(uua(iiduba(ssa{sv}))a{sv})",
                              (serial, 1, [(0, 0, scale, 0, True, [(connector, mode, {})])], {}))
        bus.call(*call, "ApplyMonitorsConfig", config, None, 0, cases.LIMIT * 1000, None,
                 applied)

    # Once mutter has its service on the bus.
    Gio.bus_watch_name(Gio.BusType.SESSION, call[0], Gio.BusNameWatcherFlags.NONE,
                       lambda *_: bus.call(*call, "GetCurrentState", None, None, 0,
                                           cases.LIMIT * 1000, None, got_state), None)


def main():
    with tempfile.TemporaryDirectory(prefix="trivell-mutter-") as scratch:
        runtime = os.path.join(scratch, "run")
        os.mkdir(runtime, 0o700)
        os.environ["XDG_RUNTIME_DIR"] = runtime
        status = walk_under_mutter(scratch)
    # Python's end would free mutter's objects after mutter itself, which crashes it: its main
    # loop has ended and every client is gone, so nothing is left to end.
    sys.stdout.flush()
    sys.stderr.flush()
    os._exit(status)


def walk_under_mutter(scratch):
    program = sys.argv[1]
    scale = float(sys.argv[2]) if len(sys.argv) > 2 else 1
    size, screen = ("1280x1024", (1280, 1024)) if scale == 1 else (
        "1920x1080", (round(1920 / scale), round(1080 / scale)))
    if scale != 1:
        Gio.Settings.new("org.gnome.mutter").set_strv("experimental-features",
                                                      ["scale-monitor-framebuffer"])
    context = Meta.create_context("trivell-tests")
    context.configure(["mutter", "--headless", "--wayland", "--no-x11", "--virtual-monitor", size])
    context.set_plugin_name("libdefault")
    context.setup()
    context.start()
    context.notify_ready()
    mutter = Mutter(context, screen)
    mutter.scale = scale
    outcome = {"error": None, "program": None}

    def step(stepper):
        try:
            if stepper.step():
                return True
        except run.Failed as error:
            outcome["error"] = error
        context.terminate()
        return False

    def start_program():
        env = dict(os.environ, WAYLAND_DISPLAY=GLib.getenv("WAYLAND_DISPLAY"),
                   QT_QPA_PLATFORM="wayland")
        env.pop("DISPLAY", None)
        outcome["program"] = run.start(program, env, scratch, mutter)
        GLib.timeout_add(10, step, run.Stepper(mutter, outcome["program"]))

    def give_up():
        if not outcome["program"]:
            outcome["error"] = run.Failed("waited %g s for mutter to scale its screen"
                                          % cases.LIMIT)
            context.terminate()
        return False

    if scale == 1:
        start_program()
    else:
        scale_screen(scale, start_program)
        GLib.timeout_add(cases.LIMIT * 1000, give_up)
    try:
        context.run_main_loop()
    finally:
        if outcome["program"]:
            run.end(outcome["program"])
    return run.report(outcome["error"], mutter.walked)


if __name__ == "__main__":
    main()
