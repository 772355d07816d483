// Puts a module's WebAssembly, in base64, into its script in place of the
// mark that wasm_binary.js leaves there; with a fourth argument, also writes
// the script with the mark emptied, for a page served over HTTP(S) that
// fetches the .wasm beside it and compiles it as it arrives.
//
//   node embed_wasm.js <script from the linker> <its .wasm> <script with it inside> [<script without it>]
"use strict";

const fs = require("fs");

const [script, wasm, output, plainOutput] = process.argv.slice(2);
const MARK = "@TEMPELLO_CORE_WASM@";
const text = fs.readFileSync(script, "utf8");
const parts = text.split(MARK);
if (parts.length !== 2) {
    console.error(`${script}: expected the mark ${MARK} once, found it ${parts.length - 1} times`);
    process.exit(1);
}
fs.writeFileSync(output, parts[0] + fs.readFileSync(wasm).toString("base64") + parts[1]);
if (plainOutput)
    fs.writeFileSync(plainOutput, parts[0] + parts[1]);
