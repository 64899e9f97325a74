// The link to the situation: "Link kopieren" (Ctrl+L) compresses the setup
// file's text with the browser's raw deflate and lets the engine make the link,
// which becomes the page's own address (no reload) and goes to the clipboard,
// or, where the browser refuses that, into a field to copy from. An address
// with "#s=" opens its situation, at the start and whenever the fragment
// changes; a bad link changes nothing and is named in the engine's words.
// An address longer than a link may be is refused before it is read.
import { byId } from "./dom.js";
import { inflateBounded, pageTurn } from "./inflate.js";
import { withCtrl } from "./keys.js";
import { say } from "./message.js";
import { formatText, qsTranslate } from "./words.js";

function bytesOf(stream) {
    return new Response(stream).arrayBuffer().then((buffer) => new Uint8Array(buffer));
}

// engine: the C API (engine.js); opened(): the session changed as a whole.
export function startLink(engine, opened) {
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
        const setup = new TextEncoder().encode(engine.text("setup_text"));
        return bytesOf(new Blob([setup]).stream().pipeThrough(new CompressionStream("deflate-raw"))).then((deflated) => {
            const link = engine.text("make_link", location.href.split("#")[0], deflated, deflated.length);
            if (link === null) return say(engine.text("link_problem"));
            history.replaceState(history.state, "", link);
            lastOpened = location.hash;
            const done = formatText(qsTranslate("TLinkActions", "Der Link zu dieser Situation (%1 Zeichen) ist in der Zwischenablage."), link.length);
            const refused = () => {
                showInField(link);
                say(qsTranslate("TWeb", "Der Browser lässt die Seite nicht in die Zwischenablage schreiben: Der Link steht markiert im Feld unten; kopieren Sie ihn von dort (Strg+C)."));
            };
            if (!navigator.clipboard?.writeText) return refused();
            return navigator.clipboard.writeText(link).then(() => say(done, true), refused);
        });
    }

    // The situation of the page's address, if it holds a link; a promise
    // that settles when it has been opened or refused.
    function openAddress() {
        const fragment = location.hash;
        if (!engine.call("holds_situation", location.href) || fragment === lastOpened) return Promise.resolve();
        lastOpened = fragment;
        const address = location.href;
        const tooLong = engine.text("link_length_problem", address.length);
        if (tooLong) {
            say(tooLong);
            return Promise.resolve();
        }
        // A long link is read in a turn of its own, and inflated in many.
        return pageTurn().then(() => {
            const size = engine.call("read_link", address);
            if (size < 0) return say(engine.text("link_problem"));
            const deflated = engine.bytes(engine.call("link_payload"), size);
            return inflateBounded(deflated, engine.call("max_setup_size")).then((setup) => {
                if (!engine.call("open_link_text", setup, setup.length)) return say(engine.text("link_problem"));
                opened();
                say(qsTranslate("TWeb", "Die Situation des Links ist geöffnet."), true);
            }, (e) => say(engine.text("inflate_problem", e instanceof RangeError ? 1 : 0)));
        });
    }
    window.addEventListener("hashchange", () => openAddress());
    field.addEventListener("keydown", (event) => {
        if (event.key === "Escape") field.hidden = true;
    });

    document.addEventListener("keydown", (event) => {
        if (event.key.toLowerCase() !== "l" || !withCtrl(event)) return;
        event.preventDefault();
        copy();
    });
    return { copy, openAddress };
}
