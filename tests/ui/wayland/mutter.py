"""Runs the program under GNOME's compositor, mutter, headless, inside this process through its
introspection bindings (its default plugin, no X), and walks the cases of cases.py there.
Run it in a session bus of its own:
    dbus-run-session -- python3 mutter.py PROGRAM [SCALE]
"""

import os
import subprocess
import sys
import tempfile

import gi

gi.require_version("Meta", "11")
gi.require_version("Clutter", "11")
from gi.repository import Clutter, GLib, Meta  # noqa: E402

import cases  # noqa: E402
import run  # noqa: E402

KEY_LEFTMETA, KEY_H = 125, 35  # Super+H minimises the active window


class Mutter:
    def __init__(self, context):
        self.display = context.get_display()
        self.screen = (1280, 1024)
        self.taken, self.minimised = [], []
        self.display.connect("notify::focus-window", self.focus_moved)
        self.display.connect("window-created", self.created)
        seat = Clutter.get_default_backend().get_default_seat()
        self.keyboard = seat.create_virtual_device(Clutter.InputDeviceType.KEYBOARD_DEVICE)
        self.pointer = seat.create_virtual_device(Clutter.InputDeviceType.POINTER_DEVICE)

    def focus_moved(self, display, _):
        if display.get_focus_window():
            self.taken.append(display.get_focus_window().get_title())

    def created(self, display, window):
        window.connect("notify::minimized", self.minimised_changed)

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


def main():
    program = sys.argv[1]
    context = Meta.create_context("trivell-tests")
    context.configure(["mutter", "--headless", "--wayland", "--no-x11",
                       "--virtual-monitor", "1280x1024"])
    context.set_plugin_name("libdefault")
    context.setup()
    context.start()
    context.notify_ready()
    mutter = Mutter(context)

    env = dict(os.environ, WAYLAND_DISPLAY=GLib.getenv("WAYLAND_DISPLAY"),
               QT_QPA_PLATFORM="wayland")
    env.pop("DISPLAY", None)
    started = subprocess.Popen([program], env=env)
    stepper = run.Stepper(mutter, started)
    outcome = {"error": None}

    def step():
        try:
            if stepper.step():
                return True
        except run.Failed as error:
            outcome["error"] = error
        context.terminate()
        return False

    GLib.timeout_add(10, step)
    try:
        context.run_main_loop()
    finally:
        run.end(started)
    sys.exit(run.report(outcome["error"]))


if __name__ == "__main__":
    main()
