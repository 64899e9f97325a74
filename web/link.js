// The link to the situation: "Link kopieren" (Ctrl+L) compresses the setup
// file's text with the browser's raw deflate and lets the engine make the link,
// which becomes the page's own address (no reload) and goes to the clipboard,
// or, where the browser refuses that, into a field to copy from. An address
// with "#s=" opens its situation, at the start and whenever the fragment
// changes; a bad link changes nothing and is named in the engine's words.
"use strict";

const FlaecheLink = (() => {
    const byId = (id) => document.getElementById(id);

    function bytesOf(stream) {
        return new Response(stream).arrayBuffer().then((buffer) => new Uint8Array(buffer));
    }

    // Inflates at most `limit` bytes: "large" beyond, "corrupt" for anything but one whole stream.
    function inflate(bytes, limit) {
        const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream("deflate-raw")).getReader();
        const chunks = [];
        let size = 0;
        const pump = () => reader.read().then(({ done, value }) => {
            if (done) {
                const out = new Uint8Array(size);
                let at = 0;
                for (const chunk of chunks) { out.set(chunk, at); at += chunk.length; }
                return out;
            }
            size += value.length;
            if (size > limit) {
                reader.cancel().catch(() => {});
                return Promise.reject(new RangeError("large"));
            }
            chunks.push(value);
            return pump();
        });
        return pump();
    }

    // page: { api, text, cString, heap, say(text, ok), opened() }
    function start(page) {
        const { api, text, heap } = page;
        const field = byId("LinkField");

        let lastOpened = null; // the fragment opened or made last
        function showInField(link) {
            field.value = link;
            field.hidden = false;
            field.focus();
            field.select();
        }

        function copy() {
            field.hidden = true;
            const setup = new TextEncoder().encode(page.setupText());
            return bytesOf(new Blob([setup]).stream().pipeThrough(new CompressionStream("deflate-raw"))).then((deflated) => {
                const address = location.href.split("#")[0];
                const addressPtr = page.cString(address);
                const dataPtr = heap(deflated);
                const made = api._fl_make_link(addressPtr, dataPtr, deflated.length);
                const link = made ? text(made) : null;
                api._free(addressPtr);
                api._free(dataPtr);
                if (link === null) return page.say(text(api._fl_link_problem()));
                history.replaceState(history.state, "", link);
                lastOpened = location.hash;
                const done = formatText(qsTranslate("TLinkActions", "Der Link zu dieser Situation (%1 Zeichen) ist in der Zwischenablage."), link.length);
                const refused = () => {
                    showInField(link);
                    page.say(qsTranslate("TWeb", "Der Browser lässt die Seite nicht in die Zwischenablage schreiben: Der Link steht markiert im Feld unten; kopieren Sie ihn von dort (Strg+C)."));
                };
                if (!navigator.clipboard?.writeText) return refused();
                return navigator.clipboard.writeText(link).then(() => page.say(done, true), refused);
            });
        }

        // The situation of the page's address, if it holds a link; a promise
        // that settles when it has been opened or refused.
        function openAddress() {
            if (!/[#&]s=/.test(location.hash) || location.hash === lastOpened) return Promise.resolve();
            lastOpened = location.hash;
            const linkPtr = page.cString(location.href);
            const size = api._fl_read_link(linkPtr);
            api._free(linkPtr);
            if (size < 0) {
                page.say(text(api._fl_link_problem()));
                return Promise.resolve();
            }
            const deflated = api.HEAPU8.slice(api._fl_link_payload(), api._fl_link_payload() + size);
            return inflate(deflated, api._fl_max_setup_size()).then((setup) => {
                const ptr = heap(setup);
                const opened = api._fl_open_link_text(ptr, setup.length);
                api._free(ptr);
                if (!opened) return page.say(text(api._fl_link_problem()));
                page.opened();
                page.say(qsTranslate("TWeb", "Die Situation des Links ist geöffnet."), true);
            }, (e) => page.say(text(api._fl_inflate_problem(e instanceof RangeError ? 1 : 0))));
        }
        window.addEventListener("hashchange", () => openAddress());
        field.addEventListener("keydown", (event) => {
            if (event.key === "Escape") field.hidden = true;
        });

        document.addEventListener("keydown", (event) => {
            if (event.key.toLowerCase() !== "l" || !(event.ctrlKey || event.metaKey) || event.altKey || event.shiftKey) return;
            event.preventDefault();
            copy();
        });
        return { actions: { CopyLink: copy }, openAddress };
    }

    return { start };
})();
