// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// The editor page's views besides its form: the puzzle played as a learner plays it, the results
// that learners sent, and the sheet that is printed; and which view is shown.
"use strict";

class PageViews {
  constructor() {
    const byId = (id) => document.getElementById(id);
    const heading = element("tr");
    heading.append(...resultHeading.map((name) => element("th", name, { scope: "col" })));
    byId("result-table").tHead.replaceChildren(heading);
    byId("pasted").addEventListener("input", () => this.showResultTable());
    byId("back").addEventListener("click", () => this.stopPlaying());
    byId("results-open").addEventListener("click", () => this.showResults(true));
    byId("results-back").addEventListener("click", () => this.showResults(false));
    byId("save-csv").addEventListener("click", () => download("резултати.csv", resultCsv(resultTable(byId("pasted").value).rows), "text/csv;charset=utf-8"));
  }

  // Shows one of the page's views, and gives the focus to `focused` in it.
  show(shown, focused) {
    for (const view of ["editor", "share", "results"]) {
      document.getElementById(view).hidden = view !== shown;
    }
    document.getElementById(focused).focus();
  }

  play(exercise) {
    document.getElementById("editor").hidden = true;
    const playing = document.getElementById("playing");
    playing.hidden = false;
    document.getElementById("board-place").replaceChildren(document.getElementById("game").content.cloneNode(true));
    // The very data that the learner's page carries.
    play(JSON.parse(exerciseData(exercise)), gameWatchers);
    document.getElementById("words").focus();
  }

  stopPlaying() {
    window.speechSynthesis?.cancel();
    document.documentElement.classList.remove("pictured-page");
    document.getElementById("playing").hidden = true;
    document.getElementById("board-place").replaceChildren();
    document.getElementById("editor").hidden = false;
    document.getElementById("play").focus();
  }

  // The results view: the table of the result lines pasted into it, which never leave the page.
  showResults(shown) {
    this.show(shown ? "results" : "editor", shown ? "pasted" : "results-open");
  }

  showResultTable() {
    const { rows, unreadable } = resultTable(document.getElementById("pasted").value);
    const lines = rows.map((row) => {
      const line = element("tr");
      line.append(...resultCells(row).map((cell) => element("td", cell)));
      return line;
    });
    document.getElementById("result-table").tBodies[0].replaceChildren(...lines);
    const count = rows.length > 0 ? `Редове в таблицата: ${rows.length}.` : unreadable > 0 ? "Таблицата е празна." : "Няма редове «Резултат:».";
    document.getElementById("result-count").textContent = unreadable > 0 ? `${count} ${unreadableNote(unreadable)}.` : count;
  }

  print(sheet) {
    document.getElementById("sheet").replaceChildren(...sheet);
    window.print();
  }
}
