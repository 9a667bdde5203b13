// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
"use strict";

// A single-select listbox: a click or the arrow keys, Home and End select a row, Space selects
// the current one. The current row is told to assistive technology as the active descendant.
// The focus from a click or a tap leaves the page where it is, for the click to land. A row that
// a click or Space selects is chosen: its text goes to `chosen`.
class ListBox {
  constructor(element) {
    this.element = element;
    this.rows = [];
    this.current = -1;
    this.selected = -1;
    this.selectedChanged = () => {};
    this.chosen = () => {};
    element.addEventListener("click", (event) => {
      const option = event.target.closest("[role=option]");
      if (option) {
        this.select(this.rows.indexOf(option), false);
        this.chosen(option.textContent);
      }
    });
    element.addEventListener("keydown", (event) => this.press(event));
    element.addEventListener("focus", () => {
      if (this.current < 0 && this.rows.length > 0) {
        this.moveTo(Math.max(this.selected, 0), element.matches(":focus-visible"));
      }
    });
  }

  // Each row's text, after its picture where `pictures` give one. A picture repeats what its
  // text says, and so is nothing to read out.
  show(texts, pictures = []) {
    // In a list with pictures, a row without one keeps a picture's place, so that every text
    // starts where the others do.
    const pictured = pictures.some(Boolean);
    this.rows = texts.map((text, row) => {
      const option = document.createElement("li");
      option.id = `${this.element.id}-${row}`;
      option.setAttribute("role", "option");
      option.textContent = text;
      if (pictures[row]) {
        option.prepend(Object.assign(document.createElement("img"), { src: pictures[row], alt: "", className: "thumb" }));
      } else if (pictured) {
        option.prepend(Object.assign(document.createElement("span"), { className: "thumb" }));
      }
      return option;
    });
    this.element.replaceChildren(...this.rows);
    // No row is current, and none is named as the active one: the old ones are gone.
    this.moveTo(-1);
    this.select(-1);
  }

  press(event) {
    const last = this.rows.length - 1;
    const moves = {
      ArrowDown: Math.min(this.current + 1, last),
      ArrowUp: Math.max(this.current - 1, 0),
      Home: 0,
      End: last,
    };
    if (event.key in moves) {
      this.select(moves[event.key]);
    } else if (event.key === " " && this.current >= 0) {
      this.select(this.current);
      this.chosen(this.rows[this.current].textContent);
    } else {
      return;
    }
    event.preventDefault();
  }

  select(row, scroll = true) {
    this.selected = row;
    this.rows.forEach((option, index) => {
      option.setAttribute("aria-selected", String(index === row));
    });
    if (row >= 0) {
      this.moveTo(row, scroll);
    }
    this.selectedChanged(row);
  }

  // The current row scrolls into sight when the keyboard moves to it; a row that a finger or the
  // mouse chose is in sight already, and the page stays still under it.
  moveTo(row, scroll = true) {
    this.rows[this.current]?.classList.remove("current");
    this.current = row;
    const option = this.rows[row];
    if (option) {
      option.classList.add("current");
      if (scroll) {
        option.scrollIntoView({ block: "nearest" });
      }
      this.element.setAttribute("aria-activedescendant", option.id);
    } else {
      this.element.removeAttribute("aria-activedescendant");
    }
  }
}

// Those who follow the games on the page. Each may have any of started(games), switched(game),
// chose(text), announced(text), judged(move, pair), reset(game) and finished(progress). A game is
// "matching" or "crossword". The learner chose a word or an explanation, or went into a crossword's
// row, which its field's name tells; the page announced what its status line or end message says. A
// move is what the game's rules return (games/matching.js); its pair is the keys of the chosen word
// and explanation, or in the crossword the row's key, the typed word and the right one. A finished
// game's progress also tells how long it took and when it ended.
const gameWatchers = [];

// Shows the exercise's matching game on the page's board, from its start; `tell` passes what
// happens to the watchers. Returns the game, which can resume from a progress.
function playMatching(exercise, tell) {
  const byId = (id) => document.getElementById(id);
  const words = new ListBox(byId("words"));
  const explanations = new ListBox(byId("explanations"));
  words.chosen = explanations.chosen = (text) => tell("chose", text);
  const slots = byId("slots");
  const said = byId("said");
  const done = byId("done");
  const game = new MatchingGame(exercise);
  const session = new GameSession();

  byId("title").textContent = exercise.title;
  // The chosen explanation's picture, large beside the lists.
  const picture = byId("picture");
  const pictured = exercise.explanations.some((row) => row.picture);
  document.querySelector(".board").classList.toggle("pictured", pictured);
  document.documentElement.classList.toggle("pictured-page", pictured);
  // The picture repeats what its explanation says: a screen reader has it from the list.
  const large = Object.assign(document.createElement("img"), { id: "picture-image", alt: "" });
  explanations.selectedChanged = (row) => {
    const shown = game.board.explanations[row]?.picture;
    picture.hidden = !shown;
    if (shown) {
      large.src = shown;
      picture.replaceChildren(large);
    }
  };
  byId("instructions").replaceChildren(
    ...exercise.instructions.map((text) => {
      const paragraph = document.createElement("p");
      paragraph.textContent = text;
      return paragraph;
    }),
  );

  const show = () => {
    const { board } = game;
    words.show(board.words.map((row) => row.text));
    explanations.show(
      board.explanations.map((row) => row.text),
      board.explanations.map((row) => row.picture),
    );
    slots.replaceChildren(
      ...board.slots.map((letter) => {
        const slot = document.createElement("li");
        slot.textContent = letter;
        return slot;
      }),
    );
  };
  const start = () => {
    game.reset();
    session.restart();
    said.replaceChildren();
    byId("result").hidden = true;
    show();
  };

  byId("choose").addEventListener("click", () => {
    const pair = { wordKey: game.board.words[words.selected]?.key, explanationKey: game.board.explanations[explanations.selected]?.key };
    const move = game.choose(words.selected, explanations.selected);
    if (move.verdict === "none") {
      return;
    }
    show();
    // A new text node is spoken even when it repeats the last one.
    said.replaceChildren(document.createTextNode(move.said));
    tell("announced", move.said);
    tell("judged", move, pair);
    if (gameFinished(move.progress)) {
      tell("finished", { ...move.progress, ...session.finish() });
      byId("done-text").textContent = endMessage(exercise.answer, move.progress.wrongTries);
      tell("announced", byId("done-text").textContent);
      byId("result").hidden = false;
      done.showModal();
    }
  });
  // Until «Чисти», the finished board offers its message again.
  byId("result").addEventListener("click", () => done.showModal());
  byId("reset").addEventListener("click", () => {
    start();
    tell("reset", "matching");
  });
  byId("done-close").addEventListener("click", () => done.close());
  start();

  return {
    resume(progress) {
      start();
      game.resume(progress);
      show();
    },
  };
}

// Plays both games of the exercise, the matching game shown first, and tells the watchers what
// happens. Returns the games, which can resume where a learner left them.
function play(exercise, watchers = []) {
  const tell = (what, ...details) => watchers.forEach((watcher) => watcher[what]?.(...details));
  const games = { matching: playMatching(exercise, tell), crossword: playCrossword(exercise, tell) };
  const show = (shown) => {
    for (const name of Object.keys(games)) {
      document.getElementById(name).hidden = name !== shown;
      document.getElementById(`show-${name}`).setAttribute("aria-pressed", String(name === shown));
    }
    tell("switched", shown);
  };
  for (const name of Object.keys(games)) {
    document.getElementById(`show-${name}`).addEventListener("click", () => show(name));
  }
  const played = {
    // Both boards as a learner left them, each a progress, and the game that was shown.
    resume({ boards, shown }) {
      for (const [name, progress] of Object.entries(boards)) {
        games[name].resume(progress);
      }
      show(shown);
    },
  };
  tell("started", played);
  return played;
}

// A page that the program writes carries its exercise, and plays it once the whole script has
// run; the editor's page plays its own.
document.addEventListener("DOMContentLoaded", () => {
  const carried = document.getElementById("exercise");
  if (carried) {
    play(JSON.parse(carried.textContent), gameWatchers);
  }
});
