// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The puzzle being made, kept in this browser as it goes, and brought back when the page is
// opened again: as it is kept now, and as it was kept before.
"use strict";

// One versioned key: what is being made, the file it came from, and the text that the file holds
// as it was last saved. The draft's pictures are kept in IndexedDB, each once, under an id of its
// own that the rows name (`kept`), so that the key stays small and keeping it at every keystroke
// costs nothing. (Before, the key kept the pictures in its rows, or was marked `pictures:
// "indexedDB"` with the whole record kept there under its name; both are still read.)
const storageKey = "acronym.editor.1";
const keptPicture = "picture:"; // before a picture's id, as IndexedDB keeps it

// IndexedDB's one store of what is kept, as a promise: `use` gets the store, and its request's
// result is the promise's.
function inDatabase(mode, use) {
  return new Promise((resolve, reject) => {
    const opening = indexedDB.open("acronym.editor", 1);
    opening.onupgradeneeded = () => opening.result.createObjectStore("kept");
    opening.onerror = () => reject(opening.error);
    opening.onsuccess = () => {
      const transaction = opening.result.transaction("kept", mode);
      const request = use(transaction.objectStore("kept"));
      transaction.oncomplete = () => resolve(request.result);
      transaction.onerror = transaction.onabort = () => reject(transaction.error);
    };
  });
}

class DraftStorage {
  // What is kept comes from the editor, and what comes back goes to it: `editor.now()` gives the
  // draft, its file's name and the text saved last, as they stand; `editor.start(draft, fileName,
  // savedText)` starts from a kept draft; `editor.changed()` says whether the teacher has changed
  // it since; `editor.pictureBack(mark, read)` hands a picture that came back to the rows that
  // have the mark.
  constructor(editor) {
    this.editor = editor;
    this.ids = new Map(); // each picture's id, by its data: address
    this.stored = new Set(); // the ids that IndexedDB has
    this.waiting = false; // a change not kept yet
    // A change still waiting is kept as the page is hidden or left.
    window.addEventListener("pagehide", () => this.keepWaiting());
    document.addEventListener("visibilitychange", () => document.hidden && this.keepWaiting());
  }

  // A picture's id: one for each data: address, as long as the page is open.
  idOf(picture) {
    if (!this.ids.has(picture)) {
      this.ids.set(picture, `${Date.now().toString(36)}-${this.ids.size}`);
    }
    return this.ids.get(picture);
  }

  // The id of the picture that a row keeps: its data: address's, or the one still coming back
  // from IndexedDB; none for others.
  keptId(row) {
    if (/^data:/i.test(row.picture)) {
      return this.idOf(row.picture);
    }
    return row.reading?.startsWith(keptPicture) ? row.reading.slice(keptPicture.length) : undefined;
  }

  // The draft's file with each picture that is kept named by its id: what the saved file held,
  // as small as the text.
  keptText(draft) {
    return draftText({ ...draft, rows: draft.rows.map((row) => ({ ...row, picture: this.keptId(row) === undefined ? row.picture : `${keptPicture}${this.keptId(row)}` })) });
  }

  // Marks the draft as changed. The editor keeps it once the change is on the screen
  // (`keepWaiting`), not in its keystroke's event: what the teacher sees comes first. A hidden
  // page shows nothing, so it keeps the change at once.
  keepSoon() {
    this.waiting = true;
    if (document.hidden) {
      this.keep();
    }
  }

  keepWaiting() {
    if (this.waiting) {
      this.keep();
    }
  }

  // Keeps the draft in this browser: its text in localStorage at every change, each picture in
  // IndexedDB once, when it first comes; pictures that no row has any more are let go.
  keep() {
    this.waiting = false;
    if (this.migrating) {
      // A record kept as it was before stays until its pictures have come.
      return;
    }
    const { draft, fileName, savedText } = this.editor.now();
    const rows = draft.rows.map((row) => {
      const { word, explanation, lettered, notes, picture } = row;
      const id = this.keptId(row);
      return id === undefined ? { word, explanation, lettered, notes, picture } : { word, explanation, lettered, notes, picture: "", kept: id };
    });
    const record = { draft: { ...draft, rows }, fileName, savedText, pictures: "kept" };
    try {
      localStorage.setItem(storageKey, JSON.stringify(record));
    } catch {
      // A browser that keeps nothing: the line on the page says so.
      this.refused = true;
      this.showKept();
      return;
    }
    const wanted = new Set(rows.flatMap((row) => (row.kept ? [row.kept] : [])));
    const coming = draft.rows.filter((row) => /^data:/i.test(row.picture) && !this.stored.has(this.idOf(row.picture)));
    for (const row of coming) {
      const id = this.idOf(row.picture);
      this.stored.add(id);
      inDatabase("readwrite", (store) => store.put(row.picture, `${keptPicture}${id}`)).then(
        () => {
          this.refused = false;
          this.showKept();
        },
        () => {
          this.stored.delete(id);
          this.refused = true;
          this.showKept();
        },
      );
    }
    if ([...this.stored].some((id) => !wanted.has(id))) {
      clearTimeout(this.tidying);
      this.tidying = setTimeout(() => this.tidy(), 1000);
    }
    this.showKept();
  }

  // Lets go of the pictures that no row keeps, and of a whole record kept as it was before.
  tidy() {
    const wanted = new Set(this.editor.now().draft.rows.flatMap((row) => this.keptId(row) ?? []));
    inDatabase("readwrite", (store) => {
      const keys = store.getAllKeys();
      keys.onsuccess = () => {
        for (const key of keys.result.filter((key) => key === storageKey || (key.startsWith(keptPicture) && !wanted.has(key.slice(keptPicture.length))))) {
          store.delete(key);
          this.stored.delete(key.slice(keptPicture.length));
        }
      };
      return keys;
    }).catch(() => {});
  }

  // The line that says where the puzzle is kept, and whether the browser refused its pictures.
  showKept() {
    const whole = !this.refused;
    const line = document.getElementById("kept");
    showText(line, whole ? "Пъзелът се пази в този браузър, на този компютър, и не се изпраща никъде." : "Браузърът отказа да пази картините на пъзела. Текстът му се пази в този браузър.");
    line.classList.toggle("refused", !whole);
  }

  // Starts the editor from what this browser kept, when it is what this page keeps; false when
  // there is none. The pictures come after the text, each to its row, wherever the teacher has
  // moved it meanwhile.
  restore() {
    let kept = null;
    try {
      kept = JSON.parse(localStorage.getItem(storageKey));
    } catch {
      kept = null;
    }
    return kept?.pictures === "indexedDB" ? this.restoreWhole(kept) : this.restoreFrom(kept);
  }

  // A record kept as it was before: its text here, the whole in IndexedDB under its name.
  restoreWhole(text) {
    this.migrating = true;
    if (!this.restoreFrom(text)) {
      this.migrating = false;
      return false;
    }
    const whole = (record) => {
      this.migrating = false;
      if (this.editor.changed() || !this.restoreFrom(record)) {
        this.refused = record === undefined;
        this.keep();
      }
    };
    inDatabase("readonly", (store) => store.get(storageKey)).then(whole, () => whole(undefined));
    return true;
  }

  // Starts from a record that this page kept; false when it is not one. A row kept before rows
  // had pictures has none; a row whose picture is kept apart gets it from IndexedDB.
  restoreFrom(record) {
    const texts = (value) => Array.isArray(value) && value.every((text) => typeof text === "string");
    const row = (value) => typeof value?.word === "string" && typeof value.explanation === "string" && typeof value.lettered === "boolean" && texts(value.notes) && ["string", "undefined"].includes(typeof value.picture) && ["string", "undefined"].includes(typeof value.kept);
    const draft = record?.draft;
    if (typeof draft?.title !== "string" || typeof draft.answer !== "string" || !texts(draft.instructions) || !texts(draft.comments) || !Array.isArray(draft.rows) || !draft.rows.every(row) || typeof record.savedText !== "string") {
      return false;
    }
    const kept = new Set();
    for (const value of draft.rows) {
      value.picture ??= "";
      if (value.kept) {
        value.reading = `${keptPicture}${value.kept}`;
        kept.add(value.kept);
      }
      delete value.kept;
    }
    this.editor.start(draft, String(record.fileName ?? ""), record.savedText);
    for (const id of kept) {
      inDatabase("readonly", (store) => store.get(`${keptPicture}${id}`)).then(
        (picture) => this.restorePicture(id, picture),
        () => this.restorePicture(id, undefined),
      );
    }
    this.keep();
    return true;
  }

  // A kept picture back from IndexedDB, into the rows that have it. Without it, the rows lose it
  // and the page says that the browser refused.
  restorePicture(id, picture) {
    const found = typeof picture === "string" && /^data:/i.test(picture);
    if (found) {
      this.ids.set(picture, id);
      this.stored.add(id);
    }
    const checked = found ? checkedPicture(picture) : undefined;
    this.refused ||= !found;
    this.editor.pictureBack(`${keptPicture}${id}`, (row) => {
      if (found) {
        Object.assign(row, { picture, checked });
      }
    });
  }
}
