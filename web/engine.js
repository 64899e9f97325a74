// The engine's C API as the page's modules call it. Numbers pass as they
// are; a text or the bytes of a Uint8Array given to a call are copied into
// the module's memory for that call and freed after it. Every text a call
// returns is an allocation of its own: it is read and freed at once, so no
// text outlives the call that made it.
export function engineOf(api) {
    const pageTranslate = api.translate;
    const encoder = new TextEncoder();

    // A text as UTF-8 with its closing zero, written straight into the
    // module's memory: a byte a character first, as most texts (a link, a
    // file name) are ASCII, its exact length where that does not fit.
    // (HEAPU8 is read after each allocation, which may have grown the memory.)
    function textIn(value) {
        let size = value.length;
        let ptr = api._malloc(size + 1);
        let done = encoder.encodeInto(value, api.HEAPU8.subarray(ptr, ptr + size));
        if (done.read < value.length) {
            api._free(ptr);
            size = api.lengthBytesUTF8(value);
            ptr = api._malloc(size + 1);
            done = encoder.encodeInto(value, api.HEAPU8.subarray(ptr, ptr + size));
        }
        api.HEAPU8[ptr + done.written] = 0;
        return ptr;
    }
    function bytesIn(value) {
        const ptr = api._malloc(Math.max(value.length, 1));
        api.HEAPU8.set(value, ptr);
        return ptr;
    }
    function argument(value, allocated) {
        if (typeof value !== "string" && !(value instanceof Uint8Array)) return value;
        const ptr = typeof value === "string" ? textIn(value) : bytesIn(value);
        allocated.push(ptr);
        return ptr;
    }

    // fl_<name>(...args): its number.
    function call(name, ...args) {
        const allocated = [];
        try {
            return api[`_fl_${name}`](...args.map((a) => argument(a, allocated)));
        } finally {
            for (const ptr of allocated) api._free(ptr);
        }
    }

    // fl_<name>(...args): its text, or null for none.
    function text(name, ...args) {
        const ptr = call(name, ...args);
        if (!ptr) return null;
        const worded = api.UTF8ToString(ptr);
        api._free(ptr);
        return worded;
    }

    return {
        call,
        text,
        // A copy of `size` bytes of the module's memory at `ptr`.
        bytes: (ptr, size) => api.HEAPU8.slice(ptr, ptr + size),
        // A view onto `size` bytes at `ptr`, until the memory grows (memory() then differs).
        view: (ptr, size) => new Uint8ClampedArray(api.HEAPU8.buffer, ptr, size),
        memory: () => api.HEAPU8.buffer,
        // The engine's texts through this function from now on (undefined: the page's own again).
        setTranslation: (translate) => { api.translate = translate ?? pageTranslate; },
    };
}
