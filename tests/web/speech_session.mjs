// SPDX-FileCopyrightText: 2026 The acronym authors
// SPDX-License-Identifier: MIT

// A speech setting of a test's own, in a scratch folder: a D-Bus session, PulseAudio with a null sink, and speech-dispatcher
// with espeak-ng playing into it, each started once the one before listens. `env` runs a browser in it; `record()` records
// the sink until the function that it returns, which gives the seconds of sound; `close()` ends them all.
import { spawn } from "node:child_process";
import { once } from "node:events";
import { existsSync, mkdtempSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { setTimeout as sleep } from "node:timers/promises";

export async function speechSession() {
  const run = mkdtempSync(join(tmpdir(), "acronym-speech-"));
  const env = { ...process.env, HOME: run, XDG_RUNTIME_DIR: run, XDG_CONFIG_HOME: run, DBUS_SESSION_BUS_ADDRESS: `unix:path=${run}/bus` };
  const started = [];
  const start = (command, ...args) => started[started.push(spawn(command, args, { env, stdio: ["ignore", "pipe", "ignore"] })) - 1];
  for (const [listens, ...command] of [
    ["bus", "dbus-daemon", "--session", "--nofork", `--address=${env.DBUS_SESSION_BUS_ADDRESS}`],
    ["pulse/native", "pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "-L", "module-native-protocol-unix", "-L", "module-null-sink sink_name=rec"],
    ["speech-dispatcher/speechd.sock", "speech-dispatcher", "--run-single", "--timeout", "0"],
  ]) {
    start(...command);
    for (let waited = 0; !existsSync(join(run, listens)); waited += 50) {
      if (waited > 10000) throw new Error(`${command[0]} does not listen after 10 s`);
      await sleep(50);
    }
  }
  const record = () => {
    const parec = start("parec", "-d", "rec.monitor", "--format=s16le", "--rate=16000", "--channels=1");
    const chunks = [];
    parec.stdout.on("data", (chunk) => chunks.push(chunk));
    return async () => {
      parec.kill();
      await once(parec, "exit");
      const bytes = Uint8Array.from(Buffer.concat(chunks));
      return new Int16Array(bytes.buffer, 0, bytes.length >> 1).filter((sample) => Math.abs(sample) > 300).length / 16000;
    };
  };
  const close = async () => {
    for (const child of started.reverse().filter((child) => child.exitCode === null && child.signalCode === null)) {
      child.kill();
      await once(child, "exit");
    }
    // A browser's crash reporter may still be writing there for a moment after it closes.
    rmSync(run, { recursive: true, force: true, maxRetries: 10 });
  };
  return { env, record, close };
}
