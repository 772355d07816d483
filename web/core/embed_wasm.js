// Puts the library's WebAssembly, in base64, into its script in place of the
// mark that wasm_binary.js leaves there.
//
//   node embed_wasm.js <script from the linker> <its .wasm> <page's script>
"use strict";

const fs = require("fs");

const [script, wasm, output] = process.argv.slice(2);
const MARK = "@TEMPELLO_CORE_WASM@";
const text = fs.readFileSync(script, "utf8");
const parts = text.split(MARK);
if (parts.length !== 2) {
    console.error(`${script}: expected the mark ${MARK} once, found it ${parts.length - 1} times`);
    process.exit(1);
}
fs.writeFileSync(output, parts[0] + fs.readFileSync(wasm).toString("base64") + parts[1]);
