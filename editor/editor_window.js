// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The editor's page: the program's puzzle editor in a browser. The rows follow the answer as it
// is typed, each row shows whether its word starts with its letter, and the problems are listed
// at every keystroke. Ctrl+Z undoes any change, whichever field has the focus. The puzzle being
// made is kept in this browser's storage; files and pages are downloads; nothing is sent.
// Here: the form, its rows and their pictures, its commands and keys, and its files. Its undo,
// the keeping, the link and the other views are in the files before this one.
"use strict";

// A phone's photo is a few MiB; what is far larger is no photo that a puzzle needs.
const maxChosenBytes = 64 * 1024 * 1024;

// The bytes of files that a teacher gives, each with its name; one too large is refused.
async function bytesOfFiles(files) {
  return Promise.all(
    [...files].map(async (file) => {
      if (formatOf(new Uint8Array(await file.slice(0, 16).arrayBuffer())) === "") {
        return { name: file.name, bytes: await readPuzzleFile(file), picture: false };
      }
      if (file.size > maxChosenBytes) {
        throw new PuzzleError(file.name, 0, "е по-голям от 64 MiB");
      }
      return { name: file.name, bytes: new Uint8Array(await file.arrayBuffer()), picture: true };
    }),
  );
}

// A name that file systems accept: their refused characters become '-'.
function fileNameOf(title, suffix) {
  return `${trimmed(title).replace(/[\\/:*?"<>|\0-\x1f]/g, "-") || "пъзел"}.${suffix}`;
}

function download(name, content, type) {
  const url = URL.createObjectURL(new Blob([content], { type }));
  element("a", undefined, { href: url, download: name }).click();
  setTimeout(() => URL.revokeObjectURL(url), 60_000);
}

// Shows `text` in `node`, touching the page only when it changes: a keystroke then lays out
// again only what it changed.
function showText(node, text) {
  if (node.textContent !== text) {
    node.textContent = text;
  }
}

class EditorWindow {
  constructor(pieces, manifestPieces) {
    this.pieces = pieces;
    this.manifestPieces = manifestPieces;
    this.draft = emptyDraft();
    this.history = new EditHistory((draft) => this.show(draft));
    this.fileName = "";
    this.savedText = draftText(this.draft);
    this.rows = [];
    this.lastRow = -1; // the row whose field had the focus last
    this.problems = [];
    this.reads = 0; // pictures chosen, each read under a mark of its own
    this.views = new PageViews();
    this.link = new LinkView(this.views);
    this.storage = new DraftStorage({
      now: () => ({ draft: this.draft, fileName: this.fileName, savedText: this.savedText }),
      start: (draft, fileName, savedText) => {
        this.start(draft, fileName);
        this.savedText = savedText;
      },
      changed: () => this.history.changed(),
      pictureBack: (mark, read) => {
        this.unmark(mark, read);
        this.show(this.draft);
      },
    });
    const byId = (id) => document.getElementById(id);
    this.fields = { title: byId("field-title"), instructions: byId("field-instructions"), answer: byId("field-answer") };
    this.rowList = byId("rows");
    this.message = byId("message");
    this.wire(byId);
    if (!this.storage.restore()) {
      this.start(emptyDraft(), "");
    }
  }

  wire(byId) {
    this.fields.title.addEventListener("input", () => this.change({ ...this.draft, title: this.fields.title.value }, "title"));
    this.fields.instructions.addEventListener("input", () => {
      const text = this.fields.instructions.value;
      this.change({ ...this.draft, instructions: text === "" ? [] : text.split("\n") }, "instructions");
    });
    this.fields.answer.addEventListener("input", () => this.change(withAnswer(this.draft, this.fields.answer.value), "answer"));
    for (const field of Object.values(this.fields)) {
      field.addEventListener("focus", () => (this.lastRow = -1));
    }
    const commands = {
      new: () => this.mayDiscard() && this.start(emptyDraft(), ""),
      open: () => this.mayDiscard() && byId("file").click(),
      save: () => this.save(),
      "save-page": () => this.withPuzzle((exercise) => download(fileNameOf(exercise.title, "html"), webPage(exercise, this.pieces), "text/html")),
      "save-scorm": () => this.withPuzzle((exercise) => download(fileNameOf(exercise.title, "zip"), scormPackage(exercise, this.manifestPieces, this.pieces), "application/zip")),
      play: () => this.withPuzzle((exercise) => this.views.play(exercise)),
      "print-sheet": () => this.withPuzzle(async (exercise) => this.views.print(worksheet(exercise, await this.link.sheetCode(exercise)))),
      "print-answers": () => this.withPuzzle((exercise) => this.views.print(answerKey(exercise))),
      "print-crossword": () => this.withPuzzle((exercise) => this.views.print(crosswordSheet(exercise, false))),
      "print-crossword-answers": () => this.withPuzzle((exercise) => this.views.print(crosswordSheet(exercise, true))),
      "add-row": () => this.addRow(),
      "remove-row": () => this.removeRow(),
      "row-up": () => this.moveRow(-1),
      "row-down": () => this.moveRow(1),
      undo: () => this.history.step(true),
      redo: () => this.history.step(false),
      "share-open": () => this.withPuzzle((exercise) => this.link.share(exercise)),
    };
    for (const [id, command] of Object.entries(commands)) {
      byId(id).addEventListener("click", command);
    }
    byId("file").addEventListener("change", (event) => {
      this.open([...event.target.files]);
      event.target.value = "";
    });
    document.addEventListener("dragover", (event) => event.preventDefault());
    document.addEventListener("drop", (event) => {
      event.preventDefault();
      if (event.dataTransfer.files.length > 0 && byId("playing").hidden) {
        this.open([...event.dataTransfer.files], true);
      }
    });
    document.addEventListener("keydown", (event) => this.press(event), true);
    window.addEventListener("beforeunload", (event) => {
      if (this.unsaved()) {
        event.preventDefault();
        event.returnValue = "";
      }
    });
  }

  // The editor's keys, whichever field has the focus: undo and redo, and the rows' commands.
  press(event) {
    const control = event.ctrlKey || event.metaKey;
    // Every key of the editor's has Ctrl or Alt: a letter typed is left to its field at once.
    if ((!control && !event.altKey) || document.getElementById("editor").hidden) {
      return;
    }
    // A letter by its name, or by its place on the keyboard where the layout's letters are not Latin.
    const letter = (name) => event.key.toLowerCase() === name || (!/^[a-z]$/i.test(event.key) && event.code === `Key${name.toUpperCase()}`);
    const keys = [
      [control && !event.altKey && letter("z"), () => this.history.step(!event.shiftKey)],
      [control && !event.altKey && !event.shiftKey && letter("y"), () => this.history.step(false)],
      [event.altKey && !control && event.key === "Insert", () => this.addRow()],
      [event.altKey && !control && event.key === "Delete", () => this.removeRow()],
      [event.altKey && !control && event.key === "ArrowUp", () => this.moveRow(-1)],
      [event.altKey && !control && event.key === "ArrowDown", () => this.moveRow(1)],
    ];
    const found = keys.find(([matches]) => matches);
    if (found) {
      event.preventDefault();
      found[1]();
    }
  }

  // A change of the draft, typed into `field`, which undo takes back.
  change(after, field) {
    this.history.change(this.draft, after, field);
  }

  show(draft) {
    this.draft = draft;
    const texts = { title: draft.title, instructions: draft.instructions.join("\n"), answer: draft.answer };
    for (const [name, field] of Object.entries(this.fields)) {
      if (field.value !== texts[name]) {
        field.value = texts[name];
      }
    }
    while (this.rows.length > draft.rows.length) {
      this.rows.pop().item.remove();
    }
    while (this.rows.length < draft.rows.length) {
      this.addRowElements();
    }
    const letters = rowLetters(draft);
    draft.rows.forEach((_, row) => this.showRow(row, letters[row]));
    showText(document.getElementById("spelled"), spelled(draft));
    this.unchecked = true;
    this.storage.keepSoon();
    // Once the change is on the screen, the reader goes through every line again and the draft
    // is kept, both in one task: each task that a keystroke asks for adds to its time.
    this.afterShown ??= requestAnimationFrame(() =>
      setTimeout(() => {
        this.afterShown = undefined;
        this.check();
        this.storage.keepWaiting();
      }),
    );
  }

  // The draft's problems, as they are now.
  check() {
    if (this.unchecked) {
      this.unchecked = false;
      this.showProblems(problemsOf(this.draft));
    }
  }

  showProblems(problems) {
    this.problems = problems;
    if (problems.join("\n") === this.shownProblems) {
      return;
    }
    this.shownProblems = problems.join("\n");
    document.getElementById("problems").replaceChildren(...problems.map((problem) => element("li", problem)));
    // The count is told when it changes, not at every keystroke.
    showText(document.getElementById("problem-count"), problems.length > 0 ? `Проблеми: ${problems.length}` : "Няма проблеми: пъзелът може да се играе.");
    document.getElementById("blocked").hidden = problems.length === 0;
    for (const button of document.querySelectorAll(".needs-puzzle")) {
      button.setAttribute("aria-disabled", String(problems.length > 0));
      if (problems.length > 0) {
        button.setAttribute("aria-describedby", "blocked");
      } else {
        button.removeAttribute("aria-describedby");
      }
    }
  }

  addRowElements() {
    const row = this.rows.length;
    const cells = {
      item: element("li"),
      number: element("span", String(row + 1), { class: "number", "aria-hidden": "true" }),
      letter: element("span", "", { class: "letter", id: `letter-${row}` }),
      word: element("input", undefined, { type: "text", autocomplete: "off", "aria-label": `Дума ${row + 1}`, "aria-describedby": `letter-${row} verdict-${row}` }),
      explanation: element("input", undefined, { type: "text", autocomplete: "off", "aria-label": `Пояснение ${row + 1}` }),
      verdict: element("span", "", { class: "verdict", id: `verdict-${row}` }),
      pictureCell: element("div", undefined, { class: "row-picture" }),
      choose: element("label", "Избери…", { class: "choose" }),
      picture: element("input", undefined, { type: "file", accept: "image/jpeg,image/png,image/webp", "aria-label": `Картина ${row + 1}`, "aria-describedby": `picture-${row}` }),
      thumb: element("img", undefined, { class: "thumb", alt: "", hidden: "" }),
      pictureNote: element("span", "", { class: "picture-note", id: `picture-${row}` }),
      unpicture: element("button", "×", { type: "button", "aria-label": `Махни картина ${row + 1}`, title: `Махни картина ${row + 1}`, hidden: "" }),
    };
    cells.picture.addEventListener("change", () => {
      const [file] = cells.picture.files;
      cells.picture.value = "";
      if (file) this.choosePicture(row, file);
    });
    cells.item.addEventListener("drop", (event) => {
      event.preventDefault();
      event.stopPropagation();
      const [file] = event.dataTransfer.files;
      if (file && document.getElementById("playing").hidden) this.choosePicture(row, file);
    });
    cells.unpicture.addEventListener("click", () => {
      this.setPicture(row, "");
      cells.picture.focus();
    });
    for (const part of ["picture", "unpicture"]) {
      cells[part].addEventListener("focus", () => (this.lastRow = row));
    }
    // The file input itself is hidden behind its label, which looks like the other buttons.
    cells.choose.append(cells.picture);
    cells.pictureCell.append(cells.choose, cells.thumb, cells.pictureNote, cells.unpicture);
    for (const part of ["word", "explanation"]) {
      cells[part].addEventListener("input", () => {
        const after = copyOf(this.draft);
        after.rows[row][part] = cells[part].value;
        this.change(after, `${part} ${row}`);
      });
      cells[part].addEventListener("focus", () => (this.lastRow = row));
    }
    cells.item.append(cells.number, cells.letter, cells.word, cells.explanation, cells.pictureCell, cells.verdict);
    this.rowList.append(cells.item);
    this.rows.push(cells);
  }

  showRow(row, letter = rowLetters(this.draft)[row]) {
    const cells = this.rows[row];
    const text = this.draft.rows[row];
    // All that the row shows comes from these: while they stay, so does the row, whose fields
    // hold what was typed into them.
    const from = [text.word, text.explanation, letter, trimmed(this.draft.answer) === "", text.picture, text.reading];
    if (cells.from?.every((value, at) => value === from[at])) {
      return;
    }
    cells.from = from;
    for (const part of ["word", "explanation"]) {
      if (cells[part].value !== text[part]) {
        cells[part].value = text[part];
      }
    }
    showText(cells.letter, letter === "" ? "—" : letter.toUpperCase());
    // A row without a letter says so; an empty word has nothing to judge yet.
    let verdict = "";
    if (letter === "" && trimmed(this.draft.answer) !== "") {
      verdict = "без буква";
    } else if (trimmed(text.word) !== "") {
      verdict = startsWithLetter(text.word, letter) ? "✓" : `✗ не е «${letter.toUpperCase()}»`;
    }
    showText(cells.verdict, verdict);
    if (cells.shown !== text.picture || cells.reading !== text.reading) {
      // A data: address shows; a file still to be read is named; a picture being read says so.
      cells.shown = text.picture;
      cells.reading = text.reading;
      const name = text.picture === "" ? undefined : readPictureName(text.picture);
      const shows = name?.bytes !== undefined && !text.reading;
      cells.thumb.hidden = !shows;
      if (shows) {
        cells.thumb.src = text.picture;
      } else {
        cells.thumb.removeAttribute("src");
      }
      cells.pictureNote.textContent = text.reading ? "Картината се чете…" : text.picture === "" ? "" : shows ? "има картина" : (name.file ?? "");
      cells.pictureNote.classList.toggle("unseen", shows);
      cells.unpicture.hidden = text.picture === "" || Boolean(text.reading);
    }
  }

  // Every draft that the editor holds: the one shown, and those that undo and redo bring back.
  drafts() {
    return [this.draft, ...this.history.drafts()];
  }

  // Takes the mark of a picture being read off every row that has it, wherever the row has gone;
  // `read` changes each such row before.
  unmark(mark, read = () => {}) {
    for (const row of this.drafts().flatMap((draft) => draft.rows)) {
      if (row.reading === mark) {
        read(row);
        delete row.reading;
      }
    }
  }

  // Takes a file that the teacher gives a row: as its picture, or refused with the reason. While
  // it is read, the row says so; the picture goes to that row wherever it has moved meanwhile.
  async choosePicture(row, file) {
    const fail = (reason) => (this.message.textContent = `«${file.name}» не може да е картина: ${reason}`);
    if (file.size > maxChosenBytes) {
      fail("файлът е по-голям от 64 MiB");
      return;
    }
    const mark = `read ${++this.reads}`;
    this.draft.rows[row].reading = mark;
    this.showRow(row);
    let picture;
    try {
      picture = await fittedPicture(new Uint8Array(await file.arrayBuffer()));
    } catch (error) {
      picture = error.message;
    }
    const at = this.draft.rows.findIndex((text) => text.reading === mark);
    this.unmark(mark);
    if (at >= 0) {
      this.showRow(at);
    }
    if (typeof picture === "string") {
      fail(picture);
    } else if (at < 0) {
      this.message.textContent = `«${file.name}» няма къде да отиде: редът му вече го няма.`;
    } else {
      this.message.textContent = "";
      this.setPicture(at, dataAddress(picture));
    }
  }

  // A picture chosen for a row: checked when it was fitted; "" takes the row's away.
  setPicture(row, picture) {
    const after = copyOf(this.draft);
    after.rows[row].picture = picture;
    if (picture === "") {
      delete after.rows[row].checked;
    } else {
      after.rows[row].checked = "";
    }
    this.change(after, structure);
  }

  start(draft, fileName) {
    this.history.clear();
    this.fileName = fileName;
    draft = withPicturesChecked(draft);
    this.savedText = this.storage.keptText(draft);
    this.message.textContent = "";
    this.show(draft);
    this.fields.title.focus();
  }

  unsaved() {
    return this.storage.keptText(this.draft) !== this.savedText;
  }

  mayDiscard() {
    return !this.unsaved() || window.confirm("Пъзелът има промени, които не са запазени във файл. Да ги изоставя ли?");
  }

  // The row that a row command acts on: the one whose field has the focus, or had it last.
  currentRow() {
    return this.lastRow < this.draft.rows.length ? this.lastRow : -1;
  }

  focusRow(row, part = "word") {
    this.rows[Math.min(row, this.rows.length - 1)]?.[part].focus();
  }

  addRow() {
    const row = this.currentRow() < 0 ? this.draft.rows.length : this.currentRow() + 1;
    this.change(withRowAdded(this.draft, row), structure);
    this.focusRow(row);
  }

  removeRow() {
    const row = this.currentRow();
    if (row < 0 || (!isEmptyRow(this.draft.rows[row]) && !window.confirm(`Да премахна ли ред ${row + 1} с думата и пояснението му?`))) {
      return;
    }
    this.change(withRowRemoved(this.draft, row), structure);
    this.focusRow(row);
  }

  moveRow(by) {
    const row = this.currentRow();
    if (row < 0 || !this.draft.rows[row + by]) {
      return;
    }
    const part = document.activeElement === this.rows[row].explanation ? "explanation" : "word";
    this.change(withRowMoved(this.draft, row, by), structure);
    this.focusRow(row + by, part);
  }

  // Opens a puzzle file among `files`, its pictures taken from the others. Pictures alone go to
  // the rows of the puzzle being made that name them; `asking` asks before a puzzle is left.
  async open(files, asking = false) {
    try {
      const given = await bytesOfFiles(files);
      const pictures = new Map(given.filter((file) => file.picture).map((file) => [file.name, file.bytes]));
      const puzzle = given.find((file) => !file.picture);
      if (!puzzle) {
        this.change(withPicturesChecked(await withPicturesRead(this.draft, pictures)), structure);
        return;
      }
      if (asking && !this.mayDiscard()) {
        return;
      }
      const { name, bytes } = puzzle;
      const text = decodeText(bytes);
      if (text.badLine > 0) {
        throw new PuzzleError(name, text.badLine, text.problem);
      }
      this.start(await withPicturesRead(readDraft(text.lines), pictures), name);
      const notes = [];
      if (text.encoding !== "UTF-8") {
        notes.push(`Файлът е в ${text.encoding}; ще бъде запазен в UTF-8.`);
      }
      try {
        parsePuzzle(bytes, name, pictures);
      } catch (error) {
        notes.push(`Играта още не приема файла: ${error.message}`);
      }
      this.message.textContent = notes.join("\n");
    } catch (error) {
      this.message.textContent = `Файлът не може да се отвори: ${error.message}`;
    }
  }

  save() {
    this.check();
    const text = draftText(this.draft);
    const name = this.fileName || fileNameOf(this.draft.title, "acronym");
    download(name, text, "text/plain;charset=utf-8");
    this.fileName = name;
    this.savedText = this.storage.keptText(this.draft);
    this.storage.keep();
    this.message.textContent =
      this.problems.length > 0 ? `Запазено като чернова в «${name}»: още не може да се играе. ${this.problems[0]}` : `Запазено в «${name}».`;
  }

  // Runs `use` with the puzzle as the game plays it, or says why there is none yet.
  withPuzzle(use) {
    this.check();
    if (this.problems.length > 0) {
      this.message.textContent = `Първо оправи проблемите на пъзела. ${this.problems[0]}`;
      return;
    }
    use(parsePuzzle(new TextEncoder().encode(draftText(this.draft)), this.fileName).exercise);
  }
}

// The editor on the page; its tests read its draft.
const editorWindow = new EditorWindow(gamePieces(), JSON.parse(document.getElementById("manifest-pieces").textContent));
