// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The editor's undo: each change of the draft whole, so that undoing it brings back the rows with
// the letters. Changes of one run (typing on in one field, or deleting on) merge into one step.
"use strict";

// Which field a change was typed into, so that one field's keystrokes undo together; changes of
// the rows' shape are never merged.
const structure = "rows";

// The rows as the answer's letters shape them: how many, and which have a letter.
function shapeOf(draft) {
  return draft.rows.map((row) => row.lettered).join();
}

// How long the draft's texts are together, counted without joining them.
function lengthOf(draft) {
  return draft.rows.reduce((length, row) => length + row.word.length + row.explanation.length, draft.title.length + draft.instructions.join("\n").length + draft.answer.length);
}

class EditHistory {
  // `show` shows a draft that a change, its undo or its redo brings.
  constructor(show) {
    this.show = show;
    this.done = []; // changes to undo: { before, after, run }
    this.undone = [];
    this.lastField = structure;
    this.lastTyping = false;
    this.run = 0;
  }

  // The change from `before` to `after`, typed into `field`; nothing when they are the same.
  change(before, after, field) {
    if (sameDraft(after, before)) {
      return;
    }
    if (shapeOf(after) !== shapeOf(before)) {
      field = structure;
    }
    const typing = lengthOf(after) > lengthOf(before);
    if (field === structure || field !== this.lastField || typing !== this.lastTyping) {
      ++this.run;
    }
    this.lastField = field;
    this.lastTyping = typing;
    const last = this.done.at(-1);
    if (last && last.run === this.run) {
      last.after = after;
    } else {
      this.done.push({ before, after, run: this.run });
    }
    this.undone = [];
    this.show(after);
  }

  // Undoes the last step (`back`) or redoes the one undone last. What is typed after an undo or a
  // redo is a step of its own.
  step(back) {
    this.lastField = structure;
    const [from, to] = back ? [this.done, this.undone] : [this.undone, this.done];
    const taken = from.pop();
    if (taken) {
      to.push(taken);
      this.show(back ? taken.before : taken.after);
    }
  }

  // Whether anything has been changed since the history was cleared.
  changed() {
    return this.done.length > 0;
  }

  // Every draft that undo and redo bring back.
  drafts() {
    return [...this.done, ...this.undone].flatMap((step) => [step.before, step.after]);
  }

  clear() {
    this.done = [];
    this.undone = [];
  }
}
