// The "Ansicht" of the page: the legend of the display that colours the cells
// (L), the help (F1), the land-price and affordable displays, the usable sites
// in cyan, calm motion, the start values of the scroll bars (Ctrl+R); values
// typed for a scroll bar (a double click on its number, or Enter on the bar);
// the panels beside the designed block. All of it through the session.
"use strict";

const FlaecheView = (() => {
    const byId = (id) => document.getElementById(id);

    // The panels at the right of the page: the designed block fits beside them.
    function startPanels() {
        const aside = byId("Panels");
        function layout() {
            const open = [...aside.children].some((p) => !p.hidden);
            aside.hidden = !open;
            document.documentElement.classList.toggle("panels", open);
            FlaecheFit.apply();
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

    function drawLegend(into, legend) {
        const parts = [];
        const add = (tag, className, text) => {
            const e = document.createElement(tag);
            if (className) e.className = className;
            if (text !== undefined) e.textContent = text;
            parts.push(e);
            return e;
        };
        const s = legend.scale;
        if (s) {
            add("p", "legend-title", s.title);
            const scale = add("div", "legend-scale");
            const percent = (fraction) => `${(fraction * 100).toFixed(3)}%`;
            const market = document.createElement("span");
            market.className = "legend-market";
            market.textContent = s.atMarket;
            market.style.left = percent(s.atMarketAt);
            const bar = document.createElement("canvas");
            bar.className = "legend-bar";
            bar.width = s.samples.length;
            bar.height = 1;
            const context = bar.getContext("2d");
            s.samples.forEach((colour, i) => { context.fillStyle = colour; context.fillRect(i, 0, 1, 1); });
            bar.setAttribute("role", "img");
            bar.setAttribute("aria-label", `${s.title}: ${s.marks.map((m) => m[0]).join(", ")}`);
            const marks = document.createElement("div");
            marks.className = "legend-marks";
            let lastRight = -Infinity;
            for (const [value, at] of s.marks) {
                const mark = document.createElement("span");
                mark.textContent = String(value);
                mark.style.left = percent(at);
                // No number over another: a tick alone where it would touch the last.
                const x = at * 100;
                if (x - 3 <= lastRight) mark.className = "tick-only";
                else lastRight = x + 3;
                marks.append(mark);
            }
            scale.append(market, bar, marks);
            add("p", "legend-note", s.note);
        }
        const list = add("ul", "legend-items");
        for (const item of legend.items) {
            const li = document.createElement("li");
            const swatch = document.createElement("span");
            swatch.className = "swatch";
            swatch.style.background = item.colour;
            swatch.dataset.colour = item.colour;
            li.append(swatch, document.createTextNode(item.text));
            list.append(li);
        }
        if (legend.motion) add("p", "legend-motion", legend.motion);
        into.replaceChildren(...parts);
    }

    // page: { api, text, cString, separatorPtr(), rate(), say(text, ok), run(command), commands, refresh(), control(name), table() }
    function start(page) {
        const { api, text } = page;
        const panels = startPanels();
        const legendPanel = byId("Legend"), legendBody = byId("LegendBody");
        let shownLegend = "";
        function refreshLegend() {
            if (legendPanel.hidden) return;
            const json = text(api._fl_legend_json(page.rate()));
            if (json === shownLegend) return;
            shownLegend = json;
            drawLegend(legendBody, JSON.parse(json));
        }
        legendPanel.addEventListener("panelshown", () => { shownLegend = ""; refreshLegend(); });

        // The help: the engine's text, in a dialog that Escape closes.
        const help = byId("Help");
        function showHelp() {
            byId("HelpText").innerHTML = text(api._fl_help_html()); // the engine's HTML, every text escaped
            if (!help.open) help.showModal();
            byId("HelpText").focus();
        }
        byId("HelpClose").addEventListener("click", () => help.close());

        function viewChanged() {
            refreshLegend();
            page.changed();
        }
        const setView = (view) => { api._fl_set_field_view(view); viewChanged(); };
        const actions = {
            Legend: () => panels.toggle(legendPanel),
            Help: showHelp,
            ViewDesigned: () => setView(0),
            ViewLandPrice: () => setView(1),
            ViewAffordable: () => setView(2),
            Contrast: () => { api._fl_set_site_colour(api._fl_site_colour() ? 0 : 1); viewChanged(); },
            Calm: () => { api._fl_set_calm_motion(api._fl_calm_motion() ? 0 : 1); viewChanged(); },
            ResetParameters: () => page.run(page.commands.ResetParameters),
            // The worksheet: the print view (print.css) with the legend and the
            // Messreihe beside the field; the browser prints it, or saves it as PDF.
            PrintWorksheet: () => window.print(),
        };
        // Whatever prints, the legend and the rows recorded are in it, as they
        // are now; the panels are as they were after.
        let before = null;
        window.addEventListener("beforeprint", () => {
            const aside = byId("Panels"), rows = byId("Measurements");
            before = [aside, legendPanel, rows].map((e) => [e, e.hidden]);
            aside.hidden = legendPanel.hidden = false;
            shownLegend = "";
            refreshLegend();
            rows.hidden = !page.printRows();
        });
        window.addEventListener("afterprint", () => {
            for (const [e, hidden] of before ?? []) e.hidden = hidden;
            before = null;
        });
        // The entries' ticks, and calm motion's speed at the present Tempo.
        function refreshMenu() {
            const view = api._fl_field_view();
            const checked = { Legend: !legendPanel.hidden, ViewDesigned: view === 0, ViewLandPrice: view === 1,
                              ViewAffordable: view === 2, Contrast: api._fl_site_colour() === 1, Calm: api._fl_calm_motion() === 1 };
            for (const [id, on] of Object.entries(checked)) byId(`View_${id}`).setAttribute("aria-checked", String(on));
            const rate = page.rate(), speed = api._fl_calm_speed();
            byId("View_Calm").textContent = rate === 0
                ? formatText(qsTranslate("TViewActions", "Ruhige Bewegung (%1 Pixel pro Bild)"), speed)
                : formatText(qsTranslate("TViewActions", "Ruhige Bewegung (%1 Pixel pro Bild, bei Tempo %2: %3 Pixel pro s)"), speed, rate, speed * rate);
        }

        document.addEventListener("keydown", (event) => {
            if (page.ignored(event)) return;
            const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
            const ctrl = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
            if (plain && event.key.toLowerCase() === "l") actions.Legend();
            else if (plain && event.key === "F1") actions.Help();
            else if (ctrl && event.key.toLowerCase() === "r") actions.ResetParameters();
            else return;
            event.preventDefault();
        });

        startValueEntry(page);
        return { actions, panels, refreshMenu, refreshLegend };
    }

    // A value typed for a scroll bar: an edit over its number; Enter takes a
    // value the engine accepts (checked and rounded), else shows its message
    // and stays open; Escape or leaving it cancels.
    function startValueEntry(page) {
        const { api, text } = page;
        const edit = byId("ValueEntry"), message = byId("ValueEntryMessage");
        let bar = null;
        function close() {
            if (!bar) return;
            bar = null;
            edit.hidden = true;
            message.hidden = true;
            edit.removeAttribute("aria-describedby");
        }
        function open(c) {
            close();
            bar = c;
            const label = byId(c.valueLabel);
            edit.value = label.textContent;
            // Over the number, in the client area's designed pixels.
            const r = label.getBoundingClientRect(), client = byId("client").getBoundingClientRect();
            const scale = FlaecheFit.scale();
            Object.assign(edit.style, { left: `${(r.left - client.left) / scale - 2}px`, top: `${(r.top - client.top) / scale - 2}px` });
            edit.setAttribute("aria-label", c.spoken);
            edit.hidden = false;
            edit.focus();
            edit.select();
        }
        function apply() {
            const c = bar;
            const textPtr = page.cString(edit.value);
            const position = api._fl_entered_position(c.bar, textPtr, page.separatorPtr());
            api._free(textPtr);
            if (position >= 0) {
                close();
                const input = page.control(c.name);
                input.value = position;
                input.dispatchEvent(new Event("input")); // as a move by hand
                input.focus();
                return;
            }
            message.textContent = text(api._fl_entry_problem());
            Object.assign(message.style, { left: edit.style.left, top: `${edit.offsetTop + edit.offsetHeight}px` });
            message.hidden = false;
            edit.setAttribute("aria-describedby", message.id);
            edit.select();
        }
        edit.addEventListener("keydown", (event) => {
            event.stopPropagation(); // typing is no key of the page
            if (event.key === "Enter") {
                event.preventDefault();
                apply();
            } else if (event.key === "Escape") {
                event.preventDefault();
                const c = bar;
                close();
                page.control(c.name).focus();
            }
        });
        edit.addEventListener("blur", () => setTimeout(() => { if (document.activeElement !== edit) close(); }));
        for (const c of page.table().controls.filter((r) => r.kind === "ScrollBar" && r.bar !== undefined)) {
            byId(c.valueLabel).addEventListener("dblclick", () => open(c));
            page.control(c.name).addEventListener("keydown", (event) => {
                if (event.key !== "Enter") return;
                event.preventDefault();
                open(c);
            });
        }
    }

    return { start };
})();
