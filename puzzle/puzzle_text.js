// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The writer of puzzles' text, for the pages, as the program writes it (puzzle/puzzle_text.cpp):
// what the editors save, and what a link carries. A draft is a puzzle as its text says it,
// whether or not the reader accepts it yet: { title, instructions: [paragraph], answer, rows:
// [row], comments: [line] }; a row is { word, explanation, lettered, notes: [its text's comment
// lines before it], picture: its explanation's, a data: address or a file still to be read, or
// "", and checked: what the reader found of a data: picture when it came, "" when it takes it }.
// While the answer has letters, its lettered rows stand for them in order.
"use strict";

// The comment line that stands before a row without a letter in its text.
const noLetter = "#~ без буква";

function emptyDraft() {
  return { title: "", instructions: [], answer: "", rows: [], comments: [] };
}

function emptyRow(lettered = true) {
  return { word: "", explanation: "", lettered, notes: [], picture: "" };
}

// Drafts are the same when their texts are: what was found of a picture aside.
function sameDraft(one, other) {
  const sameList = (first, second) => first.length === second.length && first.every((text, at) => text === second[at]);
  const sameRow = (row, at) => {
    const another = other.rows[at];
    return row.word === another.word && row.explanation === another.explanation && row.lettered === another.lettered && sameList(row.notes, another.notes) && row.picture === another.picture;
  };
  return one.title === other.title && one.answer === other.answer && sameList(one.instructions, other.instructions) && sameList(one.comments, other.comments) && one.rows.length === other.rows.length && one.rows.every(sameRow);
}

function isEmptyRow(row) {
  return trimmed(row.word) === "" && trimmed(row.explanation) === "" && row.notes.length === 0 && row.picture === "";
}

// Where a line of a draft's text comes from: a row's index, or one of these.
// A picture line's key is `picture`; the line's place is its row's.
const place = { elsewhere: -1, title: -2, answer: -3, instructions: -4, picture: -5 };

// The draft's text line by line, { lines, places }: its comments, title, answer and instructions,
// then one pair a line, each picture on the line after its pair. A row without a letter is marked
// by noLetter. With `checked`, a data: picture that was checked is written short, and what was
// found of it is given by the picture line's number.
function written(draft, checked) {
  const file = { lines: [], places: [] };
  const add = (line, where) => {
    file.lines.push(line);
    file.places.push(where);
  };
  draft.comments.forEach((comment) => add(comment, place.elsewhere));
  if (trimmed(draft.title) !== "") {
    add(`заглавие: ${trimmed(draft.title)}`, place.title);
  }
  if (trimmed(draft.answer) !== "") {
    add(`отговор: ${trimmed(draft.answer)}`, place.answer);
  }
  for (const paragraph of draft.instructions) {
    if (trimmed(paragraph) !== "") {
      add(`указания: ${trimmed(paragraph)}`, place.instructions);
    }
  }
  add("", place.elsewhere);
  // Rows stand for letters while the answer has any.
  const lettersCount = trimmed(draft.answer) !== "";
  draft.rows.forEach((row, index) => {
    row.notes.forEach((note) => add(note, index));
    if (lettersCount && !row.lettered) {
      add(noLetter, index);
    }
    add(`${trimmed(row.word)} = ${trimmed(row.explanation)}`, index);
    if (checked && row.checked !== undefined) {
      add("картина: data:", index);
      checked.set(file.lines.length, row.checked);
    } else if (row.picture !== "") {
      add(`картина: ${row.picture}`, index);
    }
  });
  return file;
}

// The draft's text, each line ended by "\n".
function draftText(draft) {
  return `${written(draft).lines.join("\n")}\n`;
}

// The draft of an exercise: its rows in the answer's order, with their pictures.
function draftOf(exercise) {
  const { rows } = exercise;
  const draft = { ...emptyDraft(), title: exercise.title, answer: exercise.answer, instructions: [...exercise.instructions], rows: rows.words.map(() => emptyRow()) };
  rows.words.forEach((word, row) => {
    draft.rows[Number.parseInt(rows.wordKeys[row], 10)].word = trimmed(word);
    const explained = draft.rows[Number.parseInt(rows.explanationKeys[row], 10)];
    explained.explanation = rows.explanations[row];
    if (exercise.pictures?.[row]?.bytes.length) {
      Object.assign(explained, { picture: dataAddress(exercise.pictures[row]), checked: "" });
    }
  });
  return draft;
}
