// The page's language and its texts in it, as the boot script chose them: a
// German text of the page or the engine in the page's language, %1 to %9
// filled in, and the page's decimal separator.
const boot = window.FlaecheBoot;

export const qsTranslate = (context, text) => boot.translate(context, text);

// %1 to %9 replaced at once, as the engine's FormatText does.
export function formatText(pattern, ...args) {
    return pattern.replace(/%([1-9])/g, (whole, n) => (Number(n) <= args.length ? String(args[Number(n) - 1]) : whole));
}

export const language = () => boot.language();
export const setLanguage = (code) => boot.setLanguage(code);

// The decimal separator of the page's language, as the desktop's labels take it from the locale.
export function decimalSeparator() {
    const parts = new Intl.NumberFormat(language()).formatToParts(0.5);
    return parts.find((p) => p.type === "decimal")?.value ?? ".";
}

// Whether the boot script found a browser that can run the page; a failure in plain words.
export const canRun = () => boot.ok;
export const fail = (text) => boot.fail(text);
export const started = () => boot.ready();
