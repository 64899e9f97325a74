// The graph pictures in the page's language, fetched once each under their
// versioned names; a graph whose picture cannot be had says so over itself,
// in the words of the model's reader.
import { byId } from "./dom.js";
import { GRAPHS } from "./pixels.js";
import { formatText, language, qsTranslate } from "./words.js";

const graphFiles = (lang) => ["Graph", "Graph2", "Graph3"].map((stem) => `${stem}${lang === "en" ? "-en" : ""}.bmp`);

function showProblem(i, problem) {
    byId(`${GRAPHS[i]}_Problem`)?.remove();
    if (!problem) return;
    const shown = document.createElement("div");
    shown.className = "problem";
    shown.id = `${GRAPHS[i]}_Problem`;
    shown.textContent = problem;
    byId(GRAPHS[i]).after(shown);
    Object.assign(shown.style, { left: byId(GRAPHS[i]).style.left, top: byId(GRAPHS[i]).style.top });
}

// engine: the C API (engine.js); files: the site's versioned names;
// shown(): what follows new pictures. load(lang) settles when the
// pictures of that language are in.
export function startPictures(engine, files, shown) {
    const fetched = new Map();
    function load(lang) {
        const pictures = graphFiles(lang).map((file, i) => {
            if (!fetched.has(file)) {
                fetched.set(file, fetch(files[file] ?? file).then((response) => {
                    if (!response.ok) throw new Error(`${response.status} ${response.statusText}`.trim());
                    return response.arrayBuffer();
                }));
            }
            return fetched.get(file).then((buffer) => {
                if (language() !== lang) return; // another language was chosen meanwhile
                const bytes = new Uint8Array(buffer);
                showProblem(i, engine.text("load_graph_picture", i, file, bytes, bytes.length));
            }, (e) => {
                fetched.delete(file); // tried again with the next change of language
                const reason = formatText(qsTranslate("TWeb", "Die Datei wurde nicht gefunden (%1)."), e.message);
                showProblem(i, engine.text("picture_problem", file, reason));
            });
        });
        return Promise.all(pictures).then(() => {
            if (language() === lang) document.documentElement.dataset.pictures = lang; // for the tests
            shown();
        });
    }
    return { load };
}
