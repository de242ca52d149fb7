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

    def __init__(self, compositor, program, limit=60):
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
    """Starts the program with its Wayland requests logged, where drawn_at() reads them."""
    log = os.path.join(scratch, "program-wayland.log")
    compositor.drawn_at = lambda: drawn_at(log)
    with open(log, "w") as requests:
        return subprocess.Popen([program], env=dict(env, WAYLAND_DEBUG="client"),
                                stderr=requests, preexec_fn=ending_with_us)


def drawn_at(log):
    """The buffer scales the program has drawn its windows at so far."""
    with open(log, errors="replace") as requests:
        return {int(scale) for scale in re.findall(r"set_buffer_scale\((\d+)\)", requests.read())}


def end(program):
    """Ends the program at once, as the end of the session would."""
    if program.poll() is None:
        program.terminate()
        try:
            program.wait(5)
        except subprocess.TimeoutExpired:
            program.kill()
            program.wait()
