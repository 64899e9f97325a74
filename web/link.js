// The link to the situation: "Link kopieren" (Ctrl+L) compresses the setup
// file's text with the browser's raw deflate and lets the engine make the link,
// which becomes the page's own address (no reload) and goes to the clipboard.
// A dialog then shows it as a QR code for the class, in a field with
// "Kopieren" (the way where the browser refuses the clipboard) and, where the
// system has a share sheet, "Teilen …". An address with "#s=" opens its
// situation, at the start and whenever the fragment changes, and its
// Messreihe when it carries rows; a bad link changes nothing and is named in
// the engine's words. An address longer than a link may be is refused before
// it is read.
import { byId } from "./dom.js";
import { inflateBounded, pageTurn } from "./inflate.js";
import { withCtrl } from "./keys.js";
import { say } from "./message.js";
import { drawQrCode } from "./qrcode.js";
import { formatText, qsTranslate } from "./words.js";

function bytesOf(stream) {
    return new Response(stream).arrayBuffer().then((buffer) => new Uint8Array(buffer));
}

// engine: the C API (engine.js); opened(): the session changed as a whole;
// rowsOpened(): the Messreihe shown, if the session has rows; touch():
// whether the page is used by touch.
export function startLink(engine, opened, rowsOpened, touch) {
    const dialog = byId("LinkDialog");
    const field = byId("LinkField");
    const said = byId("LinkSaid");
    const share = byId("LinkShare");

    // The dialog over the page, with the link as a QR code as large as the
    // viewport allows.
    function showDialog(link, text) {
        said.textContent = text;
        field.value = link;
        const size = Math.min(window.innerWidth - 48, window.innerHeight - 260, 720);
        const drawn = drawQrCode(byId("LinkCode"), link, Math.max(size, 160));
        byId("LinkCode").hidden = !drawn;
        byId("LinkCode").setAttribute("aria-label", qsTranslate("TLinkActions", "QR-Code des Links"));
        const problem = byId("LinkCodeProblem");
        problem.hidden = drawn;
        problem.textContent = drawn ? "" : formatText(qsTranslate("TLinkActions", "Der Link ist mit %1 Zeichen zu lang für einen QR-Code."), link.length);
        share.hidden = !navigator.share;
        if (!dialog.open) dialog.showModal();
    }

    let lastOpened = null; // the fragment opened or made last
    function copy() {
        const setup = new TextEncoder().encode(engine.text("setup_text"));
        return bytesOf(new Blob([setup]).stream().pipeThrough(new CompressionStream("deflate-raw"))).then((deflated) => {
            const link = engine.text("make_link", location.href.split("#")[0], deflated, deflated.length);
            if (link === null) return say(engine.text("link_problem"));
            history.replaceState(history.state, "", link);
            lastOpened = location.hash;
            const done = formatText(qsTranslate("TLinkActions", "Der Link zu dieser Situation (%1 Zeichen) ist in der Zwischenablage."), link.length);
            const refused = () => {
                const text = touch()
                    ? qsTranslate("TWeb", "Der Browser lässt die Seite nicht in die Zwischenablage schreiben: Tippen Sie auf „Kopieren“, oder teilen Sie den Link.")
                    : qsTranslate("TWeb", "Der Browser lässt die Seite nicht in die Zwischenablage schreiben: Der Link steht markiert im Feld unten; kopieren Sie ihn von dort (Strg+C).");
                say(text);
                showDialog(link, text);
                field.focus();
                field.select();
            };
            const copied = () => {
                say(done, true);
                showDialog(link, done);
                byId("LinkClose").focus();
            };
            if (!navigator.clipboard?.writeText) return refused();
            return navigator.clipboard.writeText(link).then(copied, refused);
        });
    }

    // "Kopieren": the clipboard once more, from a tap, else the field's text
    // chosen for the system's own copy.
    byId("LinkCopy").addEventListener("click", () => {
        const link = field.value;
        const copied = () => {
            const text = qsTranslate("TWeb", "Der Link ist in der Zwischenablage.");
            said.textContent = text;
            say(text, true);
        };
        const byHand = () => {
            field.focus();
            field.select();
            if (document.execCommand("copy")) return copied();
            said.textContent = qsTranslate("TWeb", "Der Browser lässt nicht kopieren: Der Link ist im Feld markiert; kopieren Sie ihn von dort.");
        };
        if (!navigator.clipboard?.writeText) return byHand();
        navigator.clipboard.writeText(link).then(copied, byHand);
    });
    share.addEventListener("click", () => {
        navigator.share({ title: document.title, url: field.value }).catch(() => { /* the user closed the share sheet */ });
    });
    byId("LinkClose").addEventListener("click", () => dialog.close());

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
                rowsOpened();
                say(qsTranslate("TWeb", "Die Situation des Links ist geöffnet."), true);
            }, (e) => say(engine.text("inflate_problem", e instanceof RangeError ? 1 : 0)));
        });
    }
    window.addEventListener("hashchange", () => openAddress());

    document.addEventListener("keydown", (event) => {
        if (event.key.toLowerCase() !== "l" || !withCtrl(event)) return;
        event.preventDefault();
        copy();
    });
    return { copy, openAddress };
}
