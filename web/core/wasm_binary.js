// The module's WebAssembly travels inside its script, in base64 (the build
// writes it in place of the mark below): the page then needs no other file
// and works from file://, where it may fetch nothing. The browser's own
// decoder turns it back into bytes where it has one; a loop over the bytes
// in script takes several times as long as compiling them, and the page
// waits for both before Calculate works. In the copy of the script for a
// page served over HTTP(S) the mark is left empty, and the page hands the
// module its WebAssembly itself (instantiateWasm), compiled as it arrives.
(function (base64) {
    if (!base64)
        return;
    if (typeof Uint8Array.fromBase64 === "function") {
        Module["wasmBinary"] = Uint8Array.fromBase64(base64);
    } else if (typeof Buffer === "function") {
        Module["wasmBinary"] = Buffer.from(base64, "base64");
    } else {
        var text = atob(base64);
        var bytes = new Uint8Array(text.length);
        for (var i = 0; i < text.length; ++i)
            bytes[i] = text.charCodeAt(i);
        Module["wasmBinary"] = bytes;
    }
})("@TEMPELLO_CORE_WASM@");
