# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
"""A desktop of its own for a test: Xvfb and a session bus, in a folder of their own."""

import os
import re
import subprocess
import time


class Desktop:
    """Xvfb and a session bus; subclasses start what else they need in started()."""

    def __init__(self, folder):
        self.folder = folder
        self.processes = []
        self.env = dict(os.environ)
        runtime = os.path.join(folder, "run")
        os.mkdir(runtime, 0o700)
        self.config = os.path.join(folder, "config")
        os.makedirs(self.config)
        self.env.update(XDG_RUNTIME_DIR=runtime, XDG_CONFIG_HOME=self.config, HOME=folder,
                        LANG="C.UTF-8")
        for name in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "DBUS_SESSION_BUS_ADDRESS",
                     "PULSE_SERVER"):
            self.env.pop(name, None)

    def start(self, command, **options):
        options.setdefault("stdout", subprocess.DEVNULL)
        options.setdefault("stderr", subprocess.DEVNULL)
        process = subprocess.Popen(command, env=self.env, **options)
        self.processes.append(process)
        return process

    def started(self):
        """Starts the rest of the session, once the display and the bus are there."""

    def __enter__(self):
        read, write = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write), "-screen", "0", "1024x768x24", "-nolisten",
                    "tcp"], pass_fds=(write,))
        os.close(write)
        with os.fdopen(read) as display:
            self.env["DISPLAY"] = ":" + display.readline().strip()
        bus = subprocess.run(["dbus-daemon", "--session", "--fork", "--print-address=1",
                              "--print-pid=1"], env=self.env, capture_output=True, text=True,
                             check=True).stdout.split()
        self.env["DBUS_SESSION_BUS_ADDRESS"] = bus[0]
        self.bus_pid = int(bus[1])
        self.started()
        return self

    def __exit__(self, *exception):
        for process in reversed(self.processes):
            process.terminate()
        for process in reversed(self.processes):
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:
                process.kill()
        subprocess.run(["kill", str(self.bus_pid)], check=False)
        # speech-dispatcher starts on the session's runtime folder; end it with the session.
        subprocess.run(["pkill", "-f", "speech-dispatcher.*" + re.escape(self.env["XDG_RUNTIME_DIR"])],
                       check=False)

    def run_program(self, program, window_class):
        """Starts a Qt program on the display and gives its window the focus by hand, for there is
        no window manager to give it."""
        env = dict(self.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        self.processes.append(subprocess.Popen([program], env=env, stdout=subprocess.DEVNULL,
                                               stderr=subprocess.DEVNULL))
        self.focus("--class", window_class, sync=True)

    def focus(self, *window, sync=False):
        subprocess.run(["xdotool", "search", *(["--sync"] if sync else []), "--onlyvisible",
                        *window, "windowfocus", "--sync"], env=self.env, check=True, timeout=20,
                       capture_output=True)
        time.sleep(1)

    def keys(self, *keys):
        for key in keys:
            subprocess.run(["xdotool", "key", "--delay", "80", key], env=self.env, check=True)
            time.sleep(0.25)
