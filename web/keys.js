// Which keys are the page's: none while a menu or a dialog is open or a text is
// typed or chosen; a plain key has no Ctrl, Alt or Meta, a Ctrl key (Cmd on a
// Mac) no Alt or Shift.
import { byId } from "./dom.js";
import { anyMenuOpen } from "./menus.js";

export const ignored = (event) => anyMenuOpen() || byId("Help").open || byId("LinkDialog").open || event.target instanceof HTMLSelectElement ||
    event.target instanceof HTMLInputElement && event.target.type === "text";
export const plain = (event) => !event.ctrlKey && !event.altKey && !event.metaKey;
export const withCtrl = (event) => (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
