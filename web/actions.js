// The page's buttons and menus from the engine's action table (the "actions"
// of the table that engine.text("controls") gives): each entry and button
// where the table places it, a separator between two sections of a menu, its
// caption in the page's language, its keys named for screen readers. What an
// action does is in the modules that own it; main.js gathers their handlers.
import { byId } from "./dom.js";

// Where each of the page's places is, and the id of an action there.
const PLACES = {
    buttons: { parent: () => byId("Files"), before: () => byId("Files").querySelector(".choice"),
               id: (name) => (name === "View" ? "ViewButton" : name) },
    menu: { parent: () => byId("Menu"), id: (name) => `Menu_${name === "View" ? "ViewMenu" : name}` },
    view: { parent: () => byId("ViewMenu"), id: (name) => `View_${name}` },
    rows: { parent: () => byId("Measurements").querySelector(".tools"),
            id: (name) => (name === "ExportMeasurements" ? "ExportMeasurementsPanel" : name) },
};
const ROLES = { plain: "menuitem", submenu: "menuitem", toggle: "menuitemcheckbox", choice: "menuitemradio" };

// Keys as Qt writes them ("Ctrl+S") in the words of aria-keyshortcuts ("Control+S").
const spokenKeys = (a) => a.keys.map((key) => key.replace(/^Ctrl\+/, "Control+")).join(" ");

// The ids of an action's elements in the page.
export const actionElements = (a) => Object.keys(a.places).filter((p) => PLACES[p]?.id).map((p) => PLACES[p].id(a.name));

// The elements of every action, once, at the page's start.
export function buildActions(table) {
    for (const [place, at] of Object.entries(PLACES)) {
        const shown = table.actions.filter((a) => place in a.places)
            .map((a, order) => ({ a, order })).sort((x, y) => x.a.places[place] - y.a.places[place] || x.order - y.order)
            .map(({ a }) => a);
        const parent = at.parent(), before = at.before?.() ?? null;
        let section = null;
        for (const a of shown) {
            const menu = place === "menu" || place === "view";
            if (menu && section !== null && a.places[place] !== section) {
                const line = document.createElement("div");
                line.setAttribute("role", "separator");
                parent.insertBefore(line, before);
            }
            section = a.places[place];
            const e = document.createElement("button");
            e.type = "button";
            e.id = at.id(a.name);
            if (menu) {
                e.setAttribute("role", ROLES[a.kind]);
                e.tabIndex = -1;
                e.dataset.action = a.kind === "submenu" ? e.id.replace(/^Menu_/, "") : a.name;
            }
            if (a.kind === "submenu") e.setAttribute("aria-haspopup", "menu");
            if (a.kind === "submenu" && !menu) e.setAttribute("aria-controls", "ViewMenu");
            // The context menu's entries leave their keys to the buttons.
            if (a.keys.length && place !== "menu") e.setAttribute("aria-keyshortcuts", spokenKeys(a));
            parent.insertBefore(e, before);
        }
    }
}

// The captions in the page's language (the table read anew).
export function wordActions(table) {
    for (const a of table.actions) {
        for (const id of actionElements(a)) {
            const e = byId(id);
            e.textContent = a.kind !== "submenu" ? a.caption : `${a.caption} ${id.startsWith("Menu_") ? "…" : "▾"}`;
            if (a.description) e.title = a.description;
        }
        if (a.kind === "submenu") byId("ViewMenu").setAttribute("aria-label", a.caption);
    }
}
