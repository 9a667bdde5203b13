// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT
//
// «Връзка и QR код»: the link to the player's page that carries the puzzle as it stands, its QR
// code, and the code alone on the whole screen; and the code that a worksheet may end in.
"use strict";

// Where the address of a player that the teacher gave is kept, and whether the worksheet ends in
// the link's QR code.
const playerKey = "acronym.player.1";
const sheetCodeKey = "acronym.sheet-qr.1";

// The QR code (Debian's qrcode-generator) that holds the whole of `text` in the fewest modules, so
// the largest ones on a screen: the lowest version that holds it at level L, then the highest level
// that this version still holds it at. None when it is too long for any.
function qrCodeOf(text) {
  const made = (version, level) => {
    try {
      const code = qrcode(version, level);
      code.addData(text, "Byte");
      code.make();
      return code;
    } catch {
      return null; // too long for this version at this level
    }
  };
  const smallest = made(0, "L");
  const version = smallest && (smallest.getModuleCount() - 17) / 4;
  return smallest && (made(version, "H") ?? made(version, "Q") ?? made(version, "M") ?? smallest);
}

// The QR code drawn on `canvas`, `side` pixels square with the quiet zone of four modules that a
// reader needs: black on white, each module whole pixels (one more in some rows and columns where
// the side does not divide), so that every edge is sharp.
function drawnCode(code, side, canvas = document.createElement("canvas")) {
  const modules = code.getModuleCount();
  const edge = (at) => Math.round(((at + 4) * side) / (modules + 8));
  canvas.width = canvas.height = side;
  const context = canvas.getContext("2d");
  context.fillStyle = "#fff";
  context.fillRect(0, 0, side, side);
  context.fillStyle = "#000";
  for (let row = 0; row < modules; ++row) {
    for (let column = 0; column < modules; ++column) {
      if (code.isDark(row, column)) context.fillRect(edge(column), edge(row), edge(column + 1) - edge(column), edge(row + 1) - edge(row));
    }
  }
  return canvas;
}

class LinkView {
  // `views` shows the page's views: this one, and the editor's when the teacher goes back.
  constructor(views) {
    this.views = views;
    const byId = (id) => document.getElementById(id);
    byId("player-address").addEventListener("input", () => this.showLink());
    const whole = byId("qr-screen");
    whole.addEventListener("click", () => this.closeWhole());
    // The view's keys wherever the focus is: Escape and F11 leave it, and Tab stays in it.
    document.addEventListener("keydown", (event) => {
      if (!whole.hidden && ["Escape", "F11", "Tab"].includes(event.key)) {
        event.preventDefault();
        if (event.key !== "Tab") this.closeWhole();
      }
    });
    document.addEventListener("fullscreenchange", () => document.fullscreenElement || this.closeWhole());
    window.addEventListener("resize", () => whole.hidden || this.drawWhole());
    byId("sheet-qr").addEventListener("change", (event) => {
      try {
        localStorage.setItem(sheetCodeKey, String(event.target.checked));
      } catch {
        // A browser that keeps nothing asks again next time.
      }
    });
    byId("share-back").addEventListener("click", () => this.views.show("editor", "share-open"));
    byId("copy-link").addEventListener("click", () => this.copyLink());
    byId("save-qr").addEventListener("click", () => this.saveCode());
    byId("qr-whole").addEventListener("click", () => this.showWhole());
  }

  // Shows the view for `exercise`; a teacher's address for the player is kept in this browser.
  share(exercise) {
    this.linked = linkText(exercise);
    document.getElementById("player-address").value = this.player();
    document.getElementById("share-pictures").hidden = !hasPictures(exercise);
    document.getElementById("qr-screen-title").textContent = exercise.title;
    document.getElementById("sheet-qr").checked = this.kept(sheetCodeKey) === "true";
    this.views.show("share", "copy-link");
    this.showLink();
  }

  async showLink() {
    const player = trimmed(document.getElementById("player-address").value);
    try {
      localStorage.setItem(playerKey, player);
    } catch {
      // A browser that keeps nothing asks again next time.
    }
    document.getElementById("player-example").hidden = !isExampleAddress(player);
    const link = await puzzleLink(player, this.linked);
    document.getElementById("share-link").value = link;
    document.getElementById("link-said").textContent = "";
    this.code = qrCodeOf(link);
    const shown = document.getElementById("qr");
    if (this.code) {
      shown.replaceChildren(element("img", undefined, { src: this.code.createDataURL(8, 32), alt: "QR код на връзката" }));
    } else {
      shown.replaceChildren(element("p", `Няма QR код: връзката е дълга ${new TextEncoder().encode(link).length} знака, а QR кодът побира най-много 2953. По-кратки указания и пояснения я скъсяват.`));
    }
    document.getElementById("save-qr").hidden = document.getElementById("qr-whole").hidden = !this.code;
  }

  // The player's address: the teacher's, or the page's own player when it is served over HTTP,
  // or the program's.
  player() {
    const beside = /^https?:$/.test(location.protocol) ? new URL("player.html", location.href).href : JSON.parse(document.getElementById("page-pieces").textContent).player;
    return this.kept(playerKey) ?? beside;
  }

  // What this browser keeps under `key`, or null.
  kept(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      return null;
    }
  }

  // The QR code of the puzzle's link for the worksheet to end in, when the teacher asked for it.
  async sheetCode(exercise) {
    if (this.kept(sheetCodeKey) !== "true") {
      return undefined;
    }
    const code = qrCodeOf(await puzzleLink(this.player(), linkText(exercise)));
    return code ? { url: code.createDataURL(4, 16), modules: code.getModuleCount() + 8 } : undefined;
  }

  async copyLink() {
    const link = document.getElementById("share-link");
    try {
      await navigator.clipboard.writeText(link.value);
      document.getElementById("link-said").textContent = "Копирано";
    } catch {
      link.select();
      document.getElementById("link-said").textContent = "Не стана. Връзката е избрана: копирай я.";
    }
  }

  // The QR code as a PNG picture.
  saveCode() {
    drawnCode(this.code, (this.code.getModuleCount() + 8) * 10).toBlob((png) => download("връзка.png", png, "image/png"));
  }

  // «На цял екран»: the code alone, for a class to scan from its desks, on the whole screen where
  // the browser lets the page have it, and over the whole page where it does not.
  async showWhole() {
    const whole = document.getElementById("qr-screen");
    whole.hidden = false;
    document.getElementById("share").inert = true;
    this.drawWhole();
    whole.focus();
    try {
      await whole.requestFullscreen();
    } catch {
      // Refused, or a browser without it: the view covers the page alone.
    }
  }

  // As large as the shorter side below the title lets it be, in device pixels.
  drawWhole() {
    const whole = document.getElementById("qr-screen");
    const side = Math.min(whole.clientWidth, whole.clientHeight - document.getElementById("qr-screen-title").offsetHeight) * devicePixelRatio;
    const canvas = drawnCode(this.code, Math.max(this.code.getModuleCount() + 8, Math.floor(side)), document.getElementById("qr-screen-code"));
    canvas.style.width = canvas.style.height = `${canvas.width / devicePixelRatio}px`;
  }

  // Escape, a click or F11; or the browser ended its full screen, which leaves the page behind
  // inert until it has ended.
  closeWhole() {
    const whole = document.getElementById("qr-screen");
    if (document.fullscreenElement) {
      document.exitFullscreen();
    } else if (!whole.hidden) {
      whole.hidden = true;
      document.getElementById("share").inert = false;
      document.getElementById("qr-whole").focus();
    }
  }
}
