#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The acronym authors
# SPDX-License-Identifier: MIT
"""Plays the built-in puzzle by keyboard under the Orca screen reader and checks what Orca says.

Starts its own X server (Xvfb), session bus, accessibility bus and Orca, whose debug log holds
every utterance as a "SPEECH OUTPUT: '...'" line, even without a sound card. Then it plays with
real key presses (xdotool): a right pair, a wrong pair, then the rest of the game, and checks that
Orca spoke each result and the finished acronym; then, in the crossword's window, a wrong word and
a right one.

    tests/speech/orca_play.py PROGRAM
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

from desktop import Desktop

# The built-in puzzle's lists as the window shows them; WORDS[i] belongs with EXPLANATIONS[PARTNER[i]].
WORDS = ["Аспарух", "византийци", "Евридика", "Елена", "Лакедемон", "нобили", "рицар", "таран",
         "хазари"]
PARTNER = [0, 1, 4, 7, 3, 6, 8, 2, 5]


class Session(Desktop):
    """The desktop with the accessibility bus and Orca."""

    def __init__(self, folder):
        super().__init__(folder)
        self.log = os.path.join(folder, "orca.log")
        # Without a sound card speech-dispatcher cannot open its audio and stalls Orca: send its
        # sound to ALSA's null device.
        os.makedirs(os.path.join(self.config, "speech-dispatcher"))
        with open("/etc/speech-dispatcher/speechd.conf", encoding="utf-8") as system, \
                open(os.path.join(self.config, "speech-dispatcher", "speechd.conf"), "w",
                     encoding="utf-8") as own:
            own.write(system.read() + '\nAudioOutputMethod "alsa"\n')
        with open(os.path.join(folder, ".asoundrc"), "w", encoding="utf-8") as alsa:
            alsa.write("pcm.!default { type null }\nctl.!default { type hw card 0 }\n")

    def started(self):
        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"])
        self.start(["orca", "--replace", "--debug-file", self.log, "-u",
                    os.path.join(self.folder, "orca")])
        self.wait_for_speech("Screen reader on", 30)

    def speech(self):
        if not os.path.exists(self.log):
            return []
        with open(self.log, encoding="utf-8", errors="replace") as log:
            return re.findall(r"SPEECH OUTPUT: '(.*?)'", log.read(), re.DOTALL)

    def wait_for_speech(self, text, seconds=10, times=1):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if sum(text in said for said in self.speech()) >= times:
                return True
            time.sleep(0.2)
        return False


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__.strip().splitlines()[-1].strip())
    program = os.path.abspath(sys.argv[1])
    for tool in ("Xvfb", "dbus-daemon", "orca", "xdotool"):
        if not shutil.which(tool):
            sys.exit(f"{tool} is missing: scripts/setup installs it")

    failures = []
    with tempfile.TemporaryDirectory() as folder, Session(folder) as session:
        if os.environ.get("ORCA_LOG"):
            session.log_copy = os.environ["ORCA_LOG"]
        session.run_program(program, "acronym")

        expected = []

        def expect(what, text, times=1):
            expected.append(what)
            heard = session.wait_for_speech(text, 30, times)
            print(f"{'heard' if heard else 'MISSING'}: {what}: {text}")
            if not heard:
                failures.append(what)

        # Focus starts in the instructions: Tab to the words, Tab to the explanations, Tab to
        # «Избрах». Home makes a list's first row current, Space selects it, Down the next.
        words = list(WORDS)
        explanations = list(range(len(WORDS)))  # explanation rows by their partner index

        def play(word, explanation):
            row = words.index(word)
            column = explanations.index(explanation)
            session.keys("Tab", "Home", "space", *["Down"] * row, "Tab", "Home", "space",
                         *["Down"] * column, "Tab", "Return")
            session.keys("shift+Tab", "shift+Tab", "shift+Tab")  # back to the instructions
            return row, column

        play("Аспарух", 0)
        words.remove("Аспарух")
        explanations.remove(0)
        expect("a right pair", "Аспарух: буква А, 2 от 9")

        taran = PARTNER[WORDS.index("таран")]
        play("таран", explanations[0] if explanations[0] != taran else explanations[1])
        expect("a wrong pair", "таран: двойката не е вярна")

        for word in list(words):
            partner = PARTNER[WORDS.index(word)]
            play(word, partner)
            words.remove(word)
            explanations.remove(partner)
        expect("the finished acronym", "хан Тервел")
        expect("the count of wrong tries", "Грешни опити: 1")
        # Return takes «Изпрати резултата», which has the focus; Escape leaves its name unasked.
        session.keys("Return", "Escape")

        # The crossword's window: Tab to the first row, a word with one wrong letter, then the
        # right one, typed with real keys.
        session.focus("--name", "^История")
        session.keys("ctrl+k")
        session.focus("--name", "^Кръстословица", sync=True)
        session.keys("Tab")
        # With a Bulgarian keyboard, xdotool types Cyrillic with its keys as they are, rather than
        # with keys mapped for a moment, which the program may read after they are mapped back.
        subprocess.run(["setxkbmap", "-layout", "bg", "-variant", "phonetic"], env=session.env,
                       check=True)
        time.sleep(1)
        # Orca passes over a notification that a newer one follows before it is spoken, and
        # writes its log in blocks: each word is given time, and Shift presses push the log out.
        subprocess.run(["xdotool", "type", "--delay", "150", "хазарк"], env=session.env, check=True)
        session.keys("shift", "shift", "shift")
        expect("a wrong word in the crossword", "Ред 1: думата не е вярна")
        session.keys("BackSpace")
        subprocess.run(["xdotool", "type", "--delay", "80", "и"], env=session.env, check=True)
        session.keys("shift", "shift", "shift")
        expect("a right word in the crossword", "хазари: буква х, 1 от 9", times=2)
        if failures:
            print("Orca said:", *session.speech(), sep="\n  ")
        if os.environ.get("ORCA_LOG"):
            shutil.copy(session.log, os.environ["ORCA_LOG"])

    print("orca: %d passed, %d failed" % (len(expected) - len(failures), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
