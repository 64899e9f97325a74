// Raw deflate inflated by the browser (DecompressionStream), to at most
// `limit` bytes, without holding up the page. The browser inflates each piece
// it is given at once, whatever comes out, so the compressed bytes go in
// small slices: deflate makes at most 1032 bytes of one, so a slice yields at
// most about half a MiB, and inflating stops at the first slice beyond the
// limit. The page gets its turn before the first slice and whenever a few
// milliseconds of work have passed, so that no link, however it inflates,
// blocks it for long.
const SLICE = 512;
const WORK = 10; // milliseconds before the page gets its turn

// Settles after the page has had its turn: input, drawing, frames.
export const pageTurn = () => new Promise((resolve) => setTimeout(resolve, 0));

// The inflated bytes; a RangeError beyond `limit`, another error for
// anything but one whole stream.
export function inflateBounded(bytes, limit) {
    const stream = new DecompressionStream("deflate-raw");
    const writer = stream.writable.getWriter();
    const reader = stream.readable.getReader();
    let stopped = null; // why inflating ended early
    const chunks = [];
    let size = 0;

    const read = () => reader.read().then(({ done, value }) => {
        if (done) return joined(chunks, size);
        size += value.length;
        if (size > limit) {
            stopped = new RangeError("large");
            reader.cancel().catch(() => {});
            throw stopped;
        }
        chunks.push(value);
        return read();
    });

    // A slice at a time, after the page's turn when the work took long enough.
    let at = 0;
    let since = 0;
    const turn = () => pageTurn().then(() => { since = performance.now(); return write(); });
    const write = () => {
        if (stopped) return undefined;
        if (at >= bytes.length) return writer.close();
        const slice = bytes.subarray(at, at + SLICE);
        at += slice.length;
        return writer.write(slice).then(() => (performance.now() - since < WORK ? write() : turn()));
    };
    // A broken stream or a stop shows in what is read.
    turn().catch(() => {});
    return read();
}

function joined(chunks, size) {
    const out = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) {
        out.set(chunk, at);
        at += chunk.length;
    }
    return out;
}
