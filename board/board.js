// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The board of the matching game, as board.cpp holds it, for the pages.
"use strict";

// The board as the desktop program holds it: the rows still in play, each with its key (the slot
// that its word's first letter goes into), one slot per letter, and the two selections (-1: none).
function startingBoard(exercise) {
  return {
    words: exercise.words.slice(),
    explanations: exercise.explanations.slice(),
    slots: new Array(exercise.slots).fill(" "),
    word: -1,
    explanation: -1,
  };
}

// «Избрах»: with both lists selected, a pair whose keys are equal writes the word's first
// character into its slot and leaves the board; any pair clears both selections.
function checkChoice(board) {
  if (board.word < 0 || board.explanation < 0) {
    return { board, outcome: "none" };
  }
  const chosen = board.words[board.word];
  const after = { ...board, word: -1, explanation: -1 };
  if (chosen.key !== board.explanations[board.explanation].key) {
    return { board: after, outcome: "wrong", word: chosen.text };
  }
  const letter = chosen.text === "" ? "" : String.fromCodePoint(chosen.text.codePointAt(0));
  after.slots = board.slots.slice();
  after.slots[chosen.key] = letter;
  after.words = board.words.filter((_, row) => row !== board.word);
  after.explanations = board.explanations.filter((_, row) => row !== board.explanation);
  return { board: after, outcome: "right", word: chosen.text, slot: chosen.key, letter };
}
