// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The end of a game outside a learning platform: a result line that the learner sends the teacher.
"use strict";

// A finished game as a line of text that the learner sends the teacher, for a page that no LMS
// plays: the learner's name is kept in this browser's storage for next time, and sent nowhere.
class ResultSender {
  constructor(exercise, identifier) {
    this.exercise = exercise;
    this.identifier = identifier;
    const byId = (id) => document.getElementById(id);
    this.name = byId("send-name");
    this.line = byId("send-line");
    this.said = byId("send-said");
    try {
      this.name.value = localStorage.getItem(nameKey) ?? "";
    } catch {
      // A browser that keeps nothing asks for the name each time.
    }
    this.hint = byId("send-hint");
    this.hinted = this.hint.textContent;
    this.name.addEventListener("input", () => {
      this.name.removeAttribute("aria-invalid");
      this.hint.textContent = this.hinted;
      this.said.textContent = "";
      try {
        localStorage.setItem(nameKey, this.name.value);
      } catch {
        // As above.
      }
      this.show();
    });
    byId("send-result").addEventListener("click", () => this.send());
  }

  reset() {
    document.getElementById("send").hidden = true;
  }

  finished({ game, slots, wrongTries, seconds, when }) {
    this.game = { game, puzzle: this.exercise.title, pairs: slots, total: slots, wrongTries, seconds, when, id: this.identifier };
    this.said.textContent = "";
    this.show();
    document.getElementById("send").hidden = false;
  }

  // The line with the name as it stands; without a name there is none, to see or to copy.
  show() {
    const named = resultNormalized(this.name.value) !== "";
    this.line.textContent = named ? resultLine({ ...this.game, name: this.name.value }) : "";
    this.line.hidden = !named;
  }

  // Shares the line where the device shares text, as phones do; otherwise copies it. The line
  // stays on the screen for a device that can do neither. Without a name, nothing is sent: the
  // field says that it needs one, and takes the focus.
  async send() {
    if (this.line.hidden) {
      this.name.setAttribute("aria-invalid", "true");
      this.hint.textContent = "Напиши името и класа си, за да знае учителят чий е резултатът.";
      this.name.focus();
      return;
    }
    const text = this.line.textContent;
    try {
      if (navigator.canShare?.({ text })) {
        await navigator.share({ text });
        return;
      }
      await navigator.clipboard.writeText(text);
      this.said.textContent = "Копирано";
    } catch (error) {
      if (error?.name !== "AbortError") {
        window.getSelection().selectAllChildren(this.line);
        this.said.textContent = "Не стана. Редът е избран: копирай го.";
      }
    }
  }
}

// Where the learner's name is kept.
const nameKey = "acronym.name.1";
