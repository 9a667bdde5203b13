// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

// Read-aloud on the game's page, spoken for real in a speech setting of the test's own (speech_session.mjs): on, the page
// says what the learner chooses and what the game says, and sound is recorded; off, nothing is.
import assert from "node:assert/strict";
import { join } from "node:path";
import { test } from "node:test";
import { pathToFileURL } from "node:url";
import puppeteer from "puppeteer-core";
import { acronym, engine, engines, folder, mouse, violations } from "./browser.mjs";
import { speechSession } from "./speech_session.mjs";

const page = join(folder, "read-aloud.html");
acronym(["--html", page]);
const explanation = "български владетел, основател на Дунавска България";

test("reads aloud, only while its switch is on, what the learner chooses and what the game says", async (t) => {
  // The browsers are closed before their setting, whose folder is their home.
  const speech = await speechSession();
  const browsers = [];
  t.after(async () => {
    await Promise.all(browsers.map((browser) => browser.close()));
    await speech.close();
  });
  // The engine in the setting, Chromium told to reach speech-dispatcher or not, with a tab of the page that notes the text
  // of each utterance, which is still spoken.
  const opened = async (dispatcher) => {
    const args = [...(engines[engine].args ?? []), ...(dispatcher ? ["--enable-speech-dispatcher"] : [])];
    const browser = await puppeteer.launch({ ...engines[engine], env: speech.env, args, extraPrefsFirefox: { "media.webspeech.synth.enabled": true } });
    browsers.push(browser);
    const tab = await browser.newPage();
    await tab.evaluateOnNewDocument(() => {
      const speak = speechSynthesis.speak.bind(speechSynthesis);
      Object.assign(window, { spoken: [], speaking: 0 });
      speechSynthesis.speak = (utterance) => {
        spoken.push(utterance.text);
        ++window.speaking;
        for (const end of ["end", "error"]) utterance.addEventListener(end, () => --window.speaking);
        speak(utterance);
      };
    });
    await tab.goto(pathToFileURL(page).href);
    return tab;
  };
  const tab = await opened(true);
  // The texts of the utterances since the last time, once each is spoken to its end.
  const spoken = async () => {
    await tab.waitForFunction(() => window.speaking === 0, { timeout: 20000 });
    return tab.evaluate(() => spoken.splice(0));
  };
  const pressed = async () => (await tab.waitForSelector("#read-aloud:not([hidden])")).evaluate((button) => button.getAttribute("aria-pressed"));
  // «Аспарух», its explanation and «Избрах», each spoken to its end: what was spoken, and the seconds of sound recorded.
  const playAsparuh = async () => {
    const [stop, texts] = [speech.record(), []];
    for (const choose of [() => mouse.select(tab, "words", "Аспарух"), () => mouse.select(tab, "explanations", explanation), () => mouse.press(tab, "choose")]) {
      await choose();
      texts.push(...(await spoken()));
    }
    return { texts, heard: await stop() };
  };

  assert.equal(await pressed(), "false");
  assert.deepEqual(await violations(tab), []);
  assert.deepEqual(await playAsparuh(), { texts: [], heard: 0 });
  await mouse.press(tab, "read-aloud");
  await mouse.press(tab, "reset");
  const { texts, heard } = await playAsparuh();
  assert.deepEqual(texts, ["Аспарух", explanation, "Аспарух: буква А, 2 от 9"]);
  assert.ok(heard > 1, `${heard} s of sound`);
  // The arrow keys only move; Space chooses.
  await tab.focus("#words");
  await tab.keyboard.press("ArrowDown");
  await tab.keyboard.press(" ");
  assert.deepEqual((await spoken()).map((text) => text.trim()), ["Евридика"]);

  await tab.reload();
  assert.equal(await pressed(), "true", "the switch after a reload");
  await mouse.press(tab, "show-crossword");
  await tab.click("#cw-field-4");
  await tab.keyboard.type("таран");
  assert.deepEqual(await spoken(), ["Дума 4: древна стенобойна машина, 5 букви", await tab.$eval("#cw-said", (line) => line.textContent)]);
  // Without speech-dispatcher, Chromium lists no voice.
  if (engine === "chromium") {
    const silent = await opened(false);
    await new Promise((resolve) => setTimeout(resolve, 3000));
    assert.equal(await silent.$eval("#read-aloud", (button) => button.hidden), true);
  }
});
