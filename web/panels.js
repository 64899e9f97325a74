// The panels at the right of the page (the legend, the Messreihe): the
// designed block fits beside them. A panel shown gets a "panelshown" event.
import { byId } from "./dom.js";

// fit: lays the block out anew (fit.js).
export function startPanels(fit) {
    const aside = byId("Panels");
    function layout() {
        const open = [...aside.children].some((p) => !p.hidden);
        aside.hidden = !open;
        document.documentElement.classList.toggle("panels", open);
        fit.apply();
    }
    function show(panel) {
        if (!panel.hidden) return;
        panel.hidden = false;
        layout();
        panel.dispatchEvent(new Event("panelshown"));
    }
    function hide(panel) {
        panel.hidden = true;
        layout();
    }
    for (const button of aside.querySelectorAll(".close")) {
        button.addEventListener("click", () => {
            hide(button.closest("section"));
            byId("ImagePaint").focus();
        });
    }
    return { show, hide, toggle: (panel) => (panel.hidden ? show(panel) : hide(panel)) };
}
