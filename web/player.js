// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The player's page: plays the puzzle that its address carries after '#', read by the program's
// rules, or the built-in puzzle without one. A link that cannot be played is said, in Bulgarian,
// and nothing else is shown.
"use strict";

// The exercise that the page's address carries, or the built-in one; throws an Error that says
// why a link cannot be played.
async function linkedExercise() {
  const fragment = location.hash.slice(1) || document.getElementById("built-in").textContent;
  const { bytes, encoding } = await linkedBytes(fragment);
  // Version 1 is read as a file is, so that every link given out plays as it always has.
  const text = encoding === "UTF-8" ? decodeText(bytes) : decodeWindows1251(byteLines(bytes));
  try {
    return parsePuzzle(bytes, "връзката", undefined, text).exercise;
  } catch (error) {
    throw new Error(`Пъзелът във връзката не може да се играе: ${error.line > 0 ? `ред ${error.line}: ` : ""}${error.reason}`);
  }
}

// A link carries no pictures: the page has no reader of them, and refuses a picture line.
function readPictureName() {
  return "картините не влизат във връзка";
}

// Another link in the same tab is another puzzle.
addEventListener("hashchange", () => location.reload());

linkedExercise().then(
  (exercise) => {
    const data = exerciseData(exercise);
    document.title = exercise.caption;
    gameWatchers.push(new ResultSender(JSON.parse(data), puzzleIdentifier(exercise)));
    play(JSON.parse(data), gameWatchers);
  },
  (error) => {
    document.querySelector("main").hidden = true;
    const problem = document.getElementById("link-problem");
    problem.textContent = error.message;
    problem.hidden = false;
  },
);
