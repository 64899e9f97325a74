// The whole client area as a picture, as the desktop's export of the whole
// window: the elements drawn by the browser itself (through an SVG image of a
// copy of them, with the page's styles and fonts inside), the canvases as
// they show now.

const asDataUrl = (blob) => new Promise((resolve) => {
    const reader = new FileReader();
    reader.onload = () => resolve(reader.result);
    reader.readAsDataURL(blob);
});

// The page's rules, with its fonts inside: an SVG image loads nothing itself.
function styles() {
    const rules = [...document.styleSheets].flatMap((sheet) => [...sheet.cssRules]);
    return Promise.all(rules.map((rule) => {
        const font = rule instanceof CSSFontFaceRule && /url\("?([^")]+)"?\)/.exec(rule.cssText);
        if (!font) return rule.cssText;
        return fetch(font[1]).then((r) => r.blob()).then(asDataUrl)
            .then((url) => rule.cssText.replace(font[0], `url("${url}")`), () => rule.cssText);
    })).then((texts) => texts.join("\n"));
}

// A PNG of the element at its designed size.
export function snapshotPng(element) {
    const copy = element.cloneNode(true);
    // What the controls show lives in properties, which a copy leaves behind.
    const originals = element.querySelectorAll("canvas, input");
    copy.querySelectorAll("canvas, input").forEach((e, i) => {
        const original = originals[i];
        if (e instanceof HTMLCanvasElement) {
            const image = document.createElement("img");
            image.src = original.toDataURL();
            image.style.cssText = original.style.cssText;
            image.style.imageRendering = "pixelated";
            image.width = original.width;
            image.height = original.height;
            e.replaceWith(image);
        } else if (original.type === "checkbox") {
            if (original.checked) e.setAttribute("checked", "");
        } else {
            e.setAttribute("value", original.value);
        }
    });
    copy.querySelectorAll("#Menu, [hidden]").forEach((e) => e.remove());
    const width = element.offsetWidth, height = element.offsetHeight;
    return styles().then((css) => {
        const body = new XMLSerializer().serializeToString(copy);
        const svg = `<svg xmlns="http://www.w3.org/2000/svg" width="${width}" height="${height}">` +
            `<foreignObject width="100%" height="100%"><div xmlns="http://www.w3.org/1999/xhtml" class="started">` +
            `<style>${css.replace(/</g, "\\3c ")}</style>${body}</div></foreignObject></svg>`;
        const image = new Image();
        image.src = `data:image/svg+xml;charset=utf-8,${encodeURIComponent(svg)}`;
        return image.decode().then(() => image);
    }).then((image) => {
        const canvas = document.createElement("canvas");
        canvas.width = width;
        canvas.height = height;
        canvas.getContext("2d").drawImage(image, 0, 0);
        return new Promise((resolve) => canvas.toBlob(resolve, "image/png"));
    });
}
