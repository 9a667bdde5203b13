// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// Read-aloud, a watcher of the games on the page: while the learner has it on, the browser's
// Bulgarian voice says the rows that the learner chooses and what the game says.
"use strict";

// The switch «Чети на глас» shows only while the browser lists a Bulgarian voice, which may come
// late. The learner's choice is kept in this browser; it is off at first. A new utterance cuts the
// one still speaking.
class ReadAloud {
  constructor() {
    try {
      this.on = localStorage.getItem(readAloudKey) === "on";
    } catch {
      // A browser that keeps nothing starts with it off.
      this.on = false;
    }
    speechSynthesis.onvoiceschanged = () => this.show();
  }

  // The switch of the board that is played.
  started() {
    this.button = document.getElementById("read-aloud");
    this.button.addEventListener("click", () => {
      this.on = !this.on;
      speechSynthesis.cancel();
      try {
        localStorage.setItem(readAloudKey, this.on ? "on" : "off");
      } catch {
        // As above: it stays as it is until the page is left.
      }
      this.show();
    });
    this.show();
  }

  // Of the Bulgarian voices, the plainest: "Bulgarian" before its variants "Bulgarian+Steph".
  show() {
    const voices = speechSynthesis.getVoices().filter((voice) => voice.lang.startsWith("bg"));
    [this.voice] = voices.sort((one, other) => one.name.length - other.name.length);
    if (this.button) {
      this.button.hidden = !this.voice;
      this.button.setAttribute("aria-pressed", String(this.on));
    }
  }

  announced(text) {
    if (this.on && this.voice) {
      speechSynthesis.cancel();
      speechSynthesis.speak(Object.assign(new SpeechSynthesisUtterance(text), { lang: "bg-BG", voice: this.voice, rate: 0.9 }));
    }
  }

  chose(text) {
    this.announced(text);
  }
}

// Where the learner's choice is kept.
const readAloudKey = "acronym.read-aloud.1";

if (window.speechSynthesis) {
  gameWatchers.push(new ReadAloud());
}
