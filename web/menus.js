// The page's menus: the drawing area's context menu (right click, a long
// touch, the menu key) and the "Ansicht" menu (its button, or its entry in the
// context menu). Arrows move in a menu, Enter takes an entry, Escape and Tab
// close it; a click elsewhere closes it too.
import { byId } from "./dom.js";

const menus = () => [...document.querySelectorAll("[role=menu]")];
const items = (menu) => [...menu.querySelectorAll("[role^=menuitem]")].filter((item) => !item.hidden);
export const anyMenuOpen = () => menus().some((menu) => !menu.hidden);

// actions: what each entry's data-action does; refreshView() ticks the view
// menu's entries; fit: the block's scale (fit.js).
export function startMenus(actions, refreshView, fit) {
    let returnTo = null; // what has the focus again when a menu closes

    function close(refocus) {
        for (const menu of menus()) menu.hidden = true;
        if (refocus && returnTo) returnTo.focus();
    }

    // Opens a menu at a point of the viewport, inside it: below the point where
    // it fits, else above `above` (the top of what opened it), else as high as
    // the viewport, scrolling. `before` brings its entries up to date.
    function show(menu, x, y, from, before, above = y) {
        close(false);
        before?.();
        const scale = fit.scale();
        const place = (left, top) => {
            const block = byId("block").getBoundingClientRect();
            menu.style.left = `${(left - block.left) / scale}px`;
            menu.style.top = `${(top - block.top) / scale}px`;
        };
        menu.style.maxHeight = "";
        place(x, y);
        menu.hidden = false;
        const viewport = document.documentElement;
        const [width, height] = [viewport.clientWidth, viewport.clientHeight];
        let { width: w, height: h } = menu.getBoundingClientRect();
        if (h > height) {
            menu.style.maxHeight = `${height / scale}px`;
            h = menu.getBoundingClientRect().height;
        }
        const top = y + h <= height ? y : above - h >= 0 ? above - h : height - h;
        place(Math.max(0, Math.min(x, width - w)), Math.max(0, top));
        returnTo = from;
        items(menu)[0].focus({ preventScroll: true });
    }

    const area = byId("ImagePaint");
    const context = byId("Menu"), view = byId("ViewMenu");
    area.addEventListener("contextmenu", (event) => {
        event.preventDefault();
        show(context, event.clientX, event.clientY, area);
    });
    const viewButton = byId("ViewButton");
    const openView = (x, y, from) => show(view, x, y, from, refreshView);
    viewButton.addEventListener("click", () => {
        const r = viewButton.getBoundingClientRect();
        show(view, r.left, r.bottom, viewButton, refreshView, r.top);
    });
    // The context menu's "Ansicht" entry opens that menu where it stood.
    const viewFromContext = () => {
        const r = context.getBoundingClientRect();
        openView(r.left, r.top, returnTo);
    };
    for (const menu of menus()) {
        for (const item of items(menu)) {
            item.addEventListener("click", () => {
                const action = item.dataset.action;
                close(action !== "ViewMenu");
                if (action === "ViewMenu") viewFromContext();
                else actions[action]();
            });
        }
        menu.addEventListener("keydown", (event) => {
            const list = items(menu);
            const at = list.indexOf(document.activeElement);
            if (event.key === "Escape" || event.key === "Tab") {
                event.preventDefault();
                close(true);
            } else if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                event.preventDefault();
                list[(at + (event.key === "ArrowDown" ? 1 : list.length - 1)) % list.length].focus();
            } else if (event.key === "Home" || event.key === "End") {
                event.preventDefault();
                list[event.key === "Home" ? 0 : list.length - 1].focus();
            }
            event.stopPropagation();
        });
    }
    document.addEventListener("pointerdown", (event) => {
        if (!menus().some((menu) => menu.contains(event.target)) && event.target !== viewButton) close(false);
    });
}
