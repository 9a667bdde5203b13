// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The matching game's rules over the board (board/board.js), as matching.cpp has them.
"use strict";

// What every game's move comes to: its verdict ("none", "wrong" or "right"), what the learner
// hears of it ("" for nothing new), the letter of the answer that it wrote and that letter's slot
// (-1: none), and the game's progress after it: the game's name, the slots filled (from 0, in
// order), the wrong tries and the slots in all.
function gameMove(verdict, progress, said = "", letter = "", slot = -1) {
  return { verdict, said, letter, slot, progress };
}

// The board's pair check says whether the chosen word and explanation belong together; the game
// counts the wrong tries, says what the learner hears, and knows when every slot is filled.
class MatchingGame {
  constructor(exercise) {
    this.exercise = exercise;
    this.reset();
  }

  // «Чисти»: the game starts anew.
  reset() {
    this.board = startingBoard(this.exercise);
    this.wrongTries = 0;
  }

  // «Избрах» with the board's rows `word` and `explanation` chosen (-1: none).
  choose(word, explanation) {
    const result = checkChoice({ ...this.board, word, explanation });
    if (result.outcome === "none") {
      return gameMove("none", this.progress());
    }
    this.board = result.board;
    const chosen = result.word.trim();
    if (result.outcome === "wrong") {
      ++this.wrongTries;
      return gameMove("wrong", this.progress(), `${chosen}: двойката не е вярна.`);
    }
    const said = `${chosen}: буква ${result.letter}, ${result.slot + 1} от ${this.board.slots.length}`;
    return gameMove("right", this.progress(), said, result.letter, result.slot);
  }

  // The slots whose words have left the board.
  progress() {
    const left = new Set(this.board.words.map((row) => row.key));
    const filled = this.exercise.words.map((row) => row.key).filter((key) => !left.has(key));
    return { game: "matching", filled: filled.sort((a, b) => a - b), wrongTries: this.wrongTries, slots: this.exercise.slots };
  }

  // Puts back a game where a learner left it: the pairs of these slots made, so many wrong tries.
  // Slots that the board does not have are passed over.
  resume({ filled, wrongTries }) {
    this.reset();
    for (const slot of filled) {
      const word = this.board.words.findIndex((row) => row.key === slot);
      const explanation = this.board.explanations.findIndex((row) => row.key === slot);
      if (word >= 0 && explanation >= 0) {
        this.board = checkChoice({ ...this.board, word, explanation }).board;
      }
    }
    this.wrongTries = wrongTries;
  }
}

// Whether a game is over: every slot filled.
function gameFinished(progress) {
  return progress.filled.length === progress.slots;
}
