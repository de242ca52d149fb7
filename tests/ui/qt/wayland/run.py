"""Steps the cases of cases.py and tells what was waited for when one fails."""

import ctypes
import os
import re
import signal
import subprocess
import sys
import time

import cases


class Failed(Exception):
    pass


class Stepper:
    """Takes the walk one step at a time; a step never blocks, so that a compositor running in
    this process (mutter) can be stepped from its own main loop."""

    def __init__(self, compositor, program, limit=240):
        self.c = compositor
        self.program = program
        # TRIVELL_WAYLAND_CASES="name;name" walks only those, after the way to the first question.
        only = os.environ.get("TRIVELL_WAYLAND_CASES")
        self.walk = cases.walk(compositor, only.split(";") if only else None)
        compositor.walked = []
        self.waiting = None
        self.deadline = 0
        self.ends = time.monotonic() + limit

    def step(self):
        """True while the walk goes on; raises Failed with what was waited for."""
        now = time.monotonic()
        if self.program.poll() is not None:
            self.fail("the program ended (status %d)" % self.program.returncode)
        if now > self.ends:
            self.fail("the whole walk took longer than its limit")
        while True:
            if isinstance(self.waiting, cases.Wait):
                if not self.waiting.condition():
                    if now > self.deadline:
                        self.fail("waited %g s for %s" % (self.waiting.seconds, self.waiting.what))
                    return True
            elif isinstance(self.waiting, cases.Hold):
                if now < self.deadline:
                    return True
            try:
                self.waiting = next(self.walk)
            except StopIteration:
                return False
            self.deadline = now + self.waiting.seconds

    def fail(self, what):
        raise Failed("case '%s': %s; the windows: %s" % (
            getattr(self.c, "case", "?"), what, cases.describe(self.c)))


def report(error, walked):
    if error is None:
        print("passed: " + "; ".join(walked))
        return 0
    print("FAILED, " + str(error), file=sys.stderr)
    return 1


def ending_with_us():
    """For Popen's preexec_fn: the child gets SIGTERM should this process die first (a test
    run's time limit), so that no compositor or program outlives the test."""
    libc = ctypes.CDLL(None, use_errno=True)
    PR_SET_PDEATHSIG = 1
    libc.prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def start(program, env, scratch, compositor):
    """Starts the program with its Wayland requests and events logged, where drawn_at() and
    keyboard_in() and answered() read them."""
    path = os.path.join(scratch, "program-wayland.log")
    log = ProgramLog(path)
    compositor.drawn_at = log.drawn_at
    compositor.keyboard_in = log.keyboard_in
    compositor.answered = log.answered
    with open(path, "w") as requests:
        return subprocess.Popen([program], env=dict(env, WAYLAND_DEBUG="client"),
                                stderr=requests, preexec_fn=ending_with_us)


class ProgramLog:
    """What the program's Wayland log tells, read on as it grows: libwayland writes each event
    as the program takes it, so this is the program's own side of what the compositor did."""

    def __init__(self, path):
        self.path, self.read_at = path, 0
        self.scales = set()
        self.surface_of, self.captions = {}, {}  # xdg_surface -> wl_surface -> caption
        self.keyboard = None  # the wl_surface the keyboard entered last, unless it left
        self.window = {}  # caption -> the wl_surface of the window shown with it last
        # wl_surface -> the last configure it was sent, the last it answered, a commit since
        self.configures = {}

    def read_on(self):
        with open(self.path, "rb") as log:
            log.seek(self.read_at)
            complete = log.read().rpartition(b"\n")
        self.read_at += len(complete[0]) + len(complete[1])
        for line in complete[0].decode(errors="replace").splitlines():
            self.take(line)

    def take(self, line):
        if "set_buffer_scale(" in line:
            self.scales.add(int(re.search(r"set_buffer_scale\((\d+)\)", line).group(1)))
        elif match := re.search(r"get_xdg_surface\(new id xdg_surface@(\d+), wl_surface@(\d+)",
                                line):
            self.surface_of[match[1]] = match[2]
            self.captions.pop(match[2], None)  # a surface's number is used again once it is gone
        elif match := re.search(r"xdg_surface@(\d+)\.get_toplevel\(new id xdg_toplevel@(\d+)",
                                line):
            self.surface_of[match[2]] = self.surface_of.get(match[1])
        elif match := re.search(r"xdg_toplevel@(\d+)\.set_title\(\"(.*)\"\)", line):
            self.captions[self.surface_of.get(match[1])] = match[2]
            self.window[match[2]] = self.surface_of.get(match[1])
        elif match := re.search(r" xdg_surface@(\d+)\.configure\((\d+)\)", line):
            self.configures[self.surface_of.get(match[1])] = [match[2], None, False]
        elif match := re.search(r"-> xdg_surface@(\d+)\.ack_configure\((\d+)\)", line):
            self.configures.setdefault(self.surface_of.get(match[1]), [None, None, False])[1:] = [
                match[2], False]
        elif match := re.search(r"-> wl_surface@(\d+)\.commit\(\)", line):
            if match[1] in self.configures:
                self.configures[match[1]][2] = True
        elif match := re.search(r" wl_keyboard@\d+\.enter\(\d+, wl_surface@(\d+)", line):
            self.keyboard = match[1]
        elif re.search(r" wl_keyboard@\d+\.leave\(", line):
            self.keyboard = None

    def drawn_at(self):
        """The buffer scales the program has drawn its windows at so far."""
        self.read_on()
        return self.scales

    def keyboard_in(self):
        """The caption of the window the program has taken the keyboard in, if any."""
        self.read_on()
        return self.captions.get(self.keyboard)

    def answered(self, caption):
        """Whether the program has answered the last configure the compositor sent its window
        of that caption, and shown that answer (a commit after it)."""
        self.read_on()
        sent, answered, shown = self.configures.get(self.window.get(caption), [None, None, False])
        return sent is not None and sent == answered and shown


def end(program):
    """Ends the program at once, as the end of the session would."""
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
