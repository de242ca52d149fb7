"""A desktop of its own with a real screen reader: Xvfb, openbox, a session bus, the
accessibility bus, speech-dispatcher (espeak-ng, into an ALSA null sink) and Orca, which runs in
a process namespace of its own with its own settings. What Orca says is read line by line from its
debug output, which it writes to a pseudo-terminal (to a pipe it would hold it back in blocks).
"""

import json
import os
import pty
import re
import select
import shutil
import signal
import subprocess
import tempfile
import threading
import time

# "12:00:00.000000 - SPEECH OUTPUT: 'Grade push button.'{'established': False}"
SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'(\{[^{}]*\})?$")

# What the test hears: only what the program makes Orca say. Positions in lists are spoken
# ("2 of 6"), keys are not echoed, and neither braille nor sounds are wanted.
ORCA_SETTINGS = {
    "enablePositionSpeaking": True,
    "enableKeyEcho": False,
    "enableModifierKeys": False,
    "enableFunctionKeys": False,
    "enableActionKeys": False,
    "enableNavigationKeys": False,
    "enableBraille": False,
    "enableBrailleMonitor": False,
    "enableSound": False,
    "enableTutorialMessages": False,
    "speechServerFactory": "speechdispatcherfactory",
    "enableSpeech": True,
}


class SessionError(RuntimeError):
    pass


class OrcaSession:
    def __init__(self):
        self.root = tempfile.mkdtemp(prefix="trivell-orca-")
        self.processes = []
        self.spoken = []  # (time, text)
        self.lock = threading.Lock()
        self.env = dict(os.environ)
        for name in ("DBUS_SESSION_BUS_ADDRESS", "AT_SPI_BUS_ADDRESS", "WAYLAND_DISPLAY",
                     "QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "XDG_SESSION_TYPE"):
            self.env.pop(name, None)
        home = os.path.join(self.root, "home")
        runtime = os.path.join(self.root, "run")
        os.makedirs(home)
        os.makedirs(runtime, mode=0o700)
        self.env.update(HOME=home, XDG_RUNTIME_DIR=runtime,
                        XDG_CONFIG_HOME=os.path.join(home, ".config"),
                        XDG_DATA_HOME=os.path.join(home, ".local", "share"),
                        XDG_CACHE_HOME=os.path.join(home, ".cache"),
                        NO_AT_BRIDGE="0", GTK_MODULES="", LANG="C.UTF-8", LC_ALL="C.UTF-8")
        # No sound device here: speech-dispatcher writes into nothing.
        with open(os.path.join(home, ".asoundrc"), "w") as f:
            f.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")

    # ---- start and stop -------------------------------------------------------------------

    def _start(self, argv, **kwargs):
        process = subprocess.Popen(argv, env=kwargs.pop("env", self.env),
                                   stdin=subprocess.DEVNULL,
                                   stdout=kwargs.pop("stdout", subprocess.DEVNULL),
                                   stderr=kwargs.pop("stderr", subprocess.DEVNULL),
                                   start_new_session=True, **kwargs)
        self.processes.append(process)
        return process

    def start(self):
        self._start_display()
        self._start_buses()
        self._start_speech()
        self._start_orca()

    def _start_display(self):
        read, write = os.pipe()
        self._start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                     "-nolisten", "tcp"], pass_fds=(write,))
        os.close(write)
        number = b""
        deadline = time.monotonic() + 20
        while not number.endswith(b"\n"):
            if time.monotonic() > deadline or not select.select([read], [], [], 1)[0]:
                if time.monotonic() > deadline:
                    raise SessionError("Xvfb did not start")
                continue
            chunk = os.read(read, 16)
            if not chunk:
                raise SessionError("Xvfb ended")
            number += chunk
        os.close(read)
        self.env["DISPLAY"] = ":" + number.decode().strip()
        # On a loaded machine, with other sessions starting beside this one, openbox can take
        # well over its usual fraction of a second; a failure says how it stands and what it said.
        log = os.path.join(self.root, "openbox.log")
        with open(log, "w") as output:
            wm = self._start(["openbox", "--sm-disable"], stdout=output, stderr=output)
        try:
            self.wait_for(lambda: subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                 env=self.env, capture_output=True,
                                                 text=True).stdout.count("window id") > 0,
                          "openbox did not start", timeout=60)
        except SessionError:
            state = "still running" if wm.poll() is None else f"ended with {wm.returncode}"
            with open(log) as output:
                said = output.read().strip()
            raise SessionError(f"openbox did not start on {self.env['DISPLAY']} ({state}); "
                               f"it said: {said!r}") from None

    def _start_buses(self):
        bus = self._start(["dbus-daemon", "--session", "--nofork", "--print-address=1",
                           "--address=unix:path=" + os.path.join(self.root, "bus")],
                          stdout=subprocess.PIPE)
        address = bus.stdout.readline().decode().strip()
        if not address:
            raise SessionError("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        self._start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.wait_for(lambda: subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
             "org.a11y.Bus.GetAddress"], env=self.env, capture_output=True).returncode == 0,
            "the accessibility bus did not start")

    def _start_speech(self):
        # Its own settings: the system's, with the sound through ALSA (into the null sink)
        # rather than a sound server there is none of.
        config = os.path.join(self.root, "speech-dispatcher")
        shutil.copytree("/etc/speech-dispatcher", config)
        with open(os.path.join(config, "speechd.conf"), "a") as f:
            f.write('\nAudioOutputMethod "alsa"\nDefaultModule espeak-ng\n')
        self._start(["speech-dispatcher", "--run-single", "--timeout", "0",
                     "--config-dir", config])
        socket = os.path.join(self.env["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
        self.wait_for(lambda: os.path.exists(socket), "speech-dispatcher did not start")

    def _start_orca(self):
        prefs = os.path.join(self.root, "orca")
        os.makedirs(prefs)
        with open(os.path.join(prefs, "user-settings.conf"), "w") as f:
            json.dump({"general": dict(ORCA_SETTINGS), "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": dict(ORCA_SETTINGS, profile=["Default",
                                                                            "default"])}},
                      f)
        # Orca refuses to start beside another Orca of the same user, and --replace would end
        # that one: in a process namespace of its own it sees only itself.
        self.orca_log = open(os.path.join(self.root, "orca.log"), "w", buffering=1)
        main, side = pty.openpty()
        self._orca_output = main
        self.orca = self._start(
            ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child",
             "orca", "--user-prefs", prefs, "--debug-file", "/dev/stdout"],
            stdout=side, stderr=side)
        os.close(side)
        threading.Thread(target=self._read_orca, daemon=True).start()
        self.wait_for(lambda: any("Screen reader on" in t for _, t in self.heard_since(0)),
                      "Orca did not say that it is on", timeout=60)

    def _read_orca(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self._orca_output, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *lines, pending = pending.split(b"\n")
            for line in lines:
                text = line.decode("utf-8", "replace").rstrip("\r")
                self.orca_log.write(text + "\n")
                match = SPOKEN.search(text)
                if match:
                    with self.lock:
                        self.spoken.append((time.monotonic(), match.group(1)))

    def start_program(self, argv, env=None):
        program_env = dict(self.env, **(env or {}))
        program_env["QT_QPA_PLATFORM"] = "xcb"
        self.program_log = open(os.path.join(self.root, "program.log"), "w")
        self.program = self._start(argv, env=program_env, stdout=self.program_log,
                                   stderr=self.program_log)
        return self.program

    def stop(self):
        for process in reversed(self.processes):
            if process.poll() is None:
                try:
                    os.killpg(process.pid, signal.SIGTERM)
                except ProcessLookupError:
                    pass
        for process in reversed(self.processes):
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                os.killpg(process.pid, signal.SIGKILL)
                process.wait()
        if not os.environ.get("TRIVELL_KEEP_SESSION"):
            shutil.rmtree(self.root, ignore_errors=True)

    # ---- hearing and keys ------------------------------------------------------------------

    def wait_for(self, condition, what, timeout=20):
        deadline = time.monotonic() + timeout
        while not condition():
            if time.monotonic() > deadline:
                raise SessionError(what)
            time.sleep(0.05)

    def heard_since(self, moment):
        with self.lock:
            return [(t, text) for t, text in self.spoken if t >= moment]

    def transcript(self):
        with self.lock:
            return [text for _, text in self.spoken]

    def wait_quiet(self, since, idle=0.7, first=1.0, timeout=15):
        """What Orca said from `since` on, once it has been quiet for `idle` seconds (and has
        had at least `first` seconds to begin)."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            now = time.monotonic()
            heard = self.heard_since(since)
            last = heard[-1][0] if heard else since
            if now - since >= first and now - last >= idle:
                return [text for _, text in heard]
            time.sleep(0.05)
        return [text for _, text in self.heard_since(since)]

    def xdotool(self, *args):
        subprocess.run(["xdotool", *args], env=self.env, check=True)

    def key(self, name, idle=0.7, first=1.0):
        """Presses a key (as xdotool names it, "alt+c" for a chord) as a person does, Alt held
        for 150 ms around the letter, and returns what Orca said about it."""
        since = time.monotonic()
        if "+" in name:
            *modifiers, letter = name.split("+")
            modifiers = [{"alt": "Alt_L", "ctrl": "Control_L", "shift": "Shift_L"}.get(m, m)
                         for m in modifiers]
            self.xdotool("keydown", *modifiers)
            time.sleep(0.075)
            self.xdotool("key", letter)
            time.sleep(0.075)
            self.xdotool("keyup", *reversed(modifiers))
        else:
            self.xdotool("key", name)
        return self.wait_quiet(since, idle, first)
