#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
"""Plays the built-in puzzle by keyboard with «Чети на глас» and records what the window says.

Starts its own X server, session bus and PulseAudio with a null sink, whose monitor parec records;
the program's speech goes through Qt's engine to speech-dispatcher and espeak-ng, and from there
into the sink. With the switch off, choosing a row records silence; with it on, moving with the
arrow keys is quiet, and the word chosen with Space, its explanation and the verdict of «Избрах»
each record sound for about as long as espeak-ng alone takes to say that text (within a factor of
two); then the crossword's first row, entered.

    tests/speech/read_aloud_play.py PROGRAM
"""

import array
import os
import shutil
import subprocess
import sys
import tempfile
import time
import wave

from desktop import Desktop

RATE = 16000  # samples a second, as parec records them
LOUD = 600  # a sample this far from silence is sound


class SoundDesktop(Desktop):
    """The desktop with PulseAudio playing into a null sink, and a recording of it."""

    def started(self):
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1",
                    "-L", "module-native-protocol-unix", "-L", "module-null-sink sink_name=rec"])
        deadline = time.monotonic() + 20
        while subprocess.run(["pactl", "set-default-sink", "rec"], env=self.env,
                             capture_output=True).returncode != 0:
            if time.monotonic() > deadline:
                sys.exit("PulseAudio did not start")
            time.sleep(0.2)
        self.recording = os.path.join(self.folder, "sound.raw")
        self.start(["parec", "-d", "rec.monitor", "--format=s16le", f"--rate={RATE}",
                    "--channels=1", "--raw", self.recording])
        time.sleep(1)

    def mark(self):
        """Where the recording is now, in samples."""
        return os.path.getsize(self.recording) // 2

    def sound_since(self, start, seconds):
        """Seconds of sound after `start`, once a second of silence follows it, or `seconds` have
        passed without any."""
        deadline = time.monotonic() + seconds
        while True:
            time.sleep(0.25)
            with open(self.recording, "rb") as recorded:
                recorded.seek(start * 2)
                samples = array.array("h", recorded.read((self.mark() - start) * 2))
            loud = loud_span(samples)
            if len(samples) - loud[1] > RATE if loud[1] else time.monotonic() > deadline:
                return (loud[1] - loud[0]) / RATE


def loud_span(samples):
    """The first loud sample and the one after the last, (0, 0) in silence."""
    loud = [index for index, sample in enumerate(samples) if abs(sample) > LOUD]
    return (loud[0], loud[-1] + 1) if loud else (0, 0)


def espeak_seconds(text, folder):
    """How long espeak-ng alone takes to say `text` in Bulgarian."""
    path = os.path.join(folder, "espeak.wav")
    subprocess.run(["espeak-ng", "-v", "bg", "-w", path, text], check=True)
    with wave.open(path) as sound:
        start, end = loud_span(array.array("h", sound.readframes(sound.getnframes())))
        return (end - start) / sound.getframerate()


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "dbus-daemon", "pulseaudio", "parec", "speech-dispatcher", "espeak-ng",
                 "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: scripts/setup installs it")

    failures = []
    with tempfile.TemporaryDirectory() as folder, SoundDesktop(folder) as session:
        session.run_program(program, "acronym")

        def heard(what, keys, text, seconds=10):
            start = session.mark()
            session.keys(*keys)
            sound = session.sound_since(start, seconds)
            wanted = espeak_seconds(text, folder) if text else 0.0
            fits = wanted / 2 <= sound <= wanted * 2 if text else sound == 0.0
            print(f"{'ok' if fits else 'WRONG'}: {what}: {sound:.2f} s of sound, "
                  f"espeak-ng alone {wanted:.2f} s")
            if not fits:
                failures.append(what)

        # Focus starts in the instructions: Tab to the words. End chooses the last row, Home the
        # first, without a word; Space on a row has it read.
        heard("a word chosen with the switch off", ["Tab", "End", "space"], None, 3)
        session.keys("shift+Tab")
        heard("the switch turned on", ["ctrl+shift+r"], None, 2)
        heard("the arrow keys", ["Tab", "Up"], None, 3)
        heard("a word chosen", ["Home", "space"], "Аспарух")
        heard("an explanation chosen", ["Tab", "Home", "space"],
              "български владетел, основател на Дунавска България")
        heard("«Избрах»", ["Tab", "Return"], "Аспарух: буква А, 2 от 9")
        session.keys("ctrl+k")
        session.focus("--name", "^Кръстословица", sync=True)
        heard("the crossword's first row entered", ["Tab"],
              "Дума 1: полуномадска народност, севернокавказки произход, 6 букви")

    print("read aloud: %d passed, %d failed" % (7 - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
