// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// A puzzle's identifier, for the pages, as the program makes it (puzzle/puzzle_identifier.cpp).
"use strict";

// How to play, in the words that the game's page gave a puzzle without instructions of its own
// when identifiers were first made: they stay as they were, whatever the page says now.
function firstPlayInstructions(letters) {
  return [
    "Избери дума и нейното пояснение и натисни «Избрах».",
    "Ако двете си отговарят, първата буква на думата застава на мястото си в третия списък, а двата реда изчезват. Ако не си отговарят, опитай отново.",
    `Така буква по буква се подрежда отговорът. Той има ${letters} букви.`,
    "«Чисти» започва отначало.",
  ];
}

// A text as a JSON string, as the program holds it (Qt drops a byte-order mark at a text's
// start) and writes it, with every '<' escaped too.
function identifiedText(text) {
  return JSON.stringify(text.replace(/^\ufeff/, "")).replaceAll("<", "\\u003c");
}

// Rows of a column as JSON: each one's key, its picture as a data: address where `pictures` give
// one, and its text.
function identifiedRows(texts, keys, pictures = []) {
  const rows = texts.map((text, row) => {
    const picture = pictures[row]?.bytes.length ? `,"picture":${identifiedText(dataAddress(pictures[row]))}` : "";
    return `{"key":${Number.parseInt(keys[row], 10)}${picture},"text":${identifiedText(text)}}`;
  });
  return `[${rows.join(",")}]`;
}

// The CRC-32 of bytes, as zlib sums them for the program.
const crcTable = Array.from({ length: 256 }, (_, byte) => {
  let crc = byte;
  for (let bit = 0; bit < 8; ++bit) {
    crc = crc & 1 ? 0xedb88320 ^ (crc >>> 1) : crc >>> 1;
  }
  return crc >>> 0;
});

function crc32(bytes) {
  let crc = 0xffffffff;
  for (const byte of bytes) {
    crc = crcTable[(crc ^ byte) & 0xff] ^ (crc >>> 8);
  }
  return (crc ^ 0xffffffff) >>> 0;
}

// The puzzle's identifier, "acronym-84f771fa": its SCORM package's, and every result line's. The
// same puzzle has the same one for good, whatever its pages become. Its digits are the CRC-32 of
// the puzzle's texts, keys and pictures written as the game's page first carried them.
function puzzleIdentifier(exercise) {
  // The JSON that the game's page carried when identifiers were first made, its keys in
  // alphabetical order. A page may carry more since; this stays as it is.
  const { rows } = exercise;
  const instructions = exercise.instructions.length > 0 ? exercise.instructions : firstPlayInstructions(rows.words.length);
  const puzzle = [
    `{"answer":${identifiedText(exercise.answer)}`,
    `"explanations":${identifiedRows(rows.explanations, rows.explanationKeys, exercise.pictures)}`,
    `"instructions":[${instructions.map(identifiedText).join(",")}]`,
    `"slots":${rows.words.length}`,
    `"title":${identifiedText(exercise.title)}`,
    `"words":${identifiedRows(rows.words, rows.wordKeys)}}`,
  ].join(",");
  return `acronym-${crc32(new TextEncoder().encode(puzzle)).toString(16).padStart(8, "0")}`;
}
