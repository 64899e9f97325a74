// The message line below the buttons: what the last action came to, in green
// when it went well, and read out by screen readers.
import { byId } from "./dom.js";

export function say(message, ok = false) {
    const line = byId("Message");
    line.textContent = message;
    line.classList.toggle("ok", ok);
}
