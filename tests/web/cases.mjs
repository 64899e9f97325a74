// The table of setup files and what the program says of each
// (tests/setups/cases.json), made into files as tests/setups/cases.cpp does.
import { readFileSync } from "node:fs";
import { join } from "node:path";

// The text's bytes, \xHH standing for the byte HH.
function bytes(text) {
    const parts = text.split(/\\x([0-9A-Fa-f]{2})/);
    return Buffer.concat(parts.map((part, i) => (i % 2 ? Buffer.from([parseInt(part, 16)]) : Buffer.from(part, "utf8"))));
}

function make(row, base) {
    let file = row.text !== undefined ? Buffer.from(row.text, "utf8") : base;
    for (const edit of row.edits ?? []) {
        const [find, put, times = 1] = edit.replace ?? edit.insert;
        const what = bytes(find), text = bytes(put);
        const at = file.indexOf(what);
        if (at < 0) throw new Error(`${row.name}: no "${find}" to edit`);
        file = edit.replace
            ? Buffer.concat([file.subarray(0, at), text, file.subarray(at + what.length)])
            : Buffer.concat([file.subarray(0, at + what.length), ...Array(times).fill(text), file.subarray(at + what.length)]);
    }
    if (row.encoding) {
        if (file.some((b) => b >= 0x80)) throw new Error(`${row.name}: UTF-16 cases take ASCII text`);
        const little = Buffer.from(file.toString("latin1"), "utf16le");
        file = row.encoding === "utf-16le" ? Buffer.concat([Buffer.from([0xFF, 0xFE]), little]) : little.swap16();
    }
    if (row.size !== undefined) file = Buffer.concat([file, Buffer.alloc(row.size - file.length, 0x20)]);
    return file;
}

// Every case: its name, what it is, its file's bytes and the message (null: it opens).
export function setupCases(dir) {
    const table = JSON.parse(readFileSync(join(dir, "cases.json"), "utf8"));
    const base = readFileSync(join(dir, table.base));
    return table.cases.map((row) => ({ name: row.name, what: row.what, bytes: make(row, base), says: row.says }));
}
