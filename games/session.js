// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The clock and the end of a game, as session.cpp has them.
"use strict";

// The message that ends a game: the answer, and the wrong tries.
function endMessage(answer, wrongTries) {
  return `Браво! Акронимът е готов: «${answer}».\nГрешни опити: ${wrongTries}.`;
}

// One game's clock: it runs from the game's start, or its last restart, until the game is
// finished, and a finished game tells how long it took and when it ended, as a result line
// writes them.
class GameSession {
  constructor() {
    this.restart();
  }

  restart() {
    this.began = Date.now();
  }

  finish() {
    const now = new Date();
    const two = (number) => String(number).padStart(2, "0");
    return {
      seconds: Math.round((now.getTime() - this.began) / 1000),
      when: `${two(now.getDate())}.${two(now.getMonth() + 1)}.${now.getFullYear()} ${two(now.getHours())}:${two(now.getMinutes())}`,
    };
  }
}
