// The lesson tools: the readout line of the cell under the pointer, finger or
// cross-hair; the field in words for screen readers; the Messreihe, its rows
// recorded by the session (R), shown in a panel with a chart, deleted, saved
// as CSV. Every text and number comes from the engine.
"use strict";

const FlaecheLesson = (() => {
    const byId = (id) => document.getElementById(id);

    // page: { api, text, cString, separator(), say(text, ok), download(blob, name), panels }
    function start(page) {
        const { api, text } = page;
        const field = byId("ImagePaint");
        const readout = byId("Label_Readout");
        const spoken = byId("Spoken");

        // A polite announcement, once the keys have come to rest.
        let speakTimer = 0;
        function speak(words) {
            clearTimeout(speakTimer);
            speakTimer = setTimeout(() => { spoken.textContent = words; }, 400);
        }

        // Whose cell the line shows: the pointer's over the field, else the
        // cross-hair's while the field has the keyboard, else none.
        let pointer = null;
        const crossHair = () => document.activeElement === field;
        function showReadout() {
            let line;
            if (pointer) line = text(api._fl_readout(pointer[0], pointer[1]));
            else if (crossHair()) line = text(api._fl_readout(api._fl_cross_hair_x(), api._fl_cross_hair_y()));
            else line = "";
            if (readout.textContent !== line) readout.textContent = line;
            return line;
        }
        field.addEventListener("pointermove", (event) => { pointer = page.pixel(event); showReadout(); });
        field.addEventListener("pointerdown", (event) => { pointer = page.pixel(event); showReadout(); });
        field.addEventListener("pointerleave", (event) => {
            if (event.pointerType !== "mouse") return; // a finger's cell stays shown after the tap
            pointer = null;
            showReadout();
        });
        field.addEventListener("focus", showReadout);
        field.addEventListener("blur", showReadout);
        const readoutName = () => page.table().controls.find((c) => c.name === "Label_Readout")?.spoken ?? "";
        // The cross-hair moved: the line follows, and is spoken once the keys rest.
        function crossHairMoved() {
            pointer = null;
            const line = showReadout();
            if (line) speak(`${readoutName()}: ${line}`);
        }

        // The field in words, renewed after each change of the markets (after
        // the next frame, or at once while paused) and on F2.
        const words = byId("FieldWords");
        let pending = false;
        function describe() {
            pending = false;
            words.textContent = text(api._fl_field_description(crossHair() ? 1 : 0, page.separatorPtr()));
            return words.textContent;
        }
        function marketsChanged() {
            pending = true;
            if (api._fl_paused()) describe();
        }

        // The Messreihe.
        const panel = byId("Measurements");
        const grid = byId("MeasurementTable");
        const chooseX = byId("ChartX"), chooseY = byId("ChartY");
        let data = { columns: [], rows: [] };
        let selected = new Set();
        let anchor = -1; // the row a Shift selection extends from
        let focusRow = -1;

        function load() {
            data = JSON.parse(text(api._fl_measurements_json(page.separatorPtr())));
            selected = new Set([...selected].filter((r) => r < data.rows.length));
        }

        function fillChoices() {
            const keep = [chooseX.value, chooseY.value];
            for (const [choice, fallback] of [[chooseX, "vtrans"], [chooseY, "ring_radius_mean"]]) {
                choice.replaceChildren(...data.columns.map((c, i) => [c, i]).filter(([c]) => c.kind !== "box").map(([c, i]) => {
                    const option = document.createElement("option");
                    option.value = String(i);
                    option.textContent = c.caption;
                    return option;
                }));
                const wanted = choice === chooseX ? keep[0] : keep[1];
                choice.value = wanted !== "" ? wanted : String(data.columns.findIndex((c) => c.name === fallback));
            }
        }

        function fillTable() {
            const yes = qsTranslate("TMeasurementWindow", "ja"), no = qsTranslate("TMeasurementWindow", "nein");
            const head = document.createElement("tr");
            head.append(...data.columns.map((c) => {
                const th = document.createElement("th");
                th.scope = "col";
                th.textContent = c.caption;
                return th;
            }));
            const rows = data.rows.map((row, r) => {
                const tr = document.createElement("tr");
                tr.dataset.row = String(r);
                tr.tabIndex = r === Math.max(focusRow, 0) ? 0 : -1;
                tr.setAttribute("aria-selected", String(selected.has(r)));
                tr.append(...row.texts.map((t, c) => {
                    const td = document.createElement("td");
                    td.textContent = data.columns[c].kind === "box" ? (t === "1" ? yes : no) : t;
                    return td;
                }));
                return tr;
            });
            grid.tHead.replaceChildren(head);
            grid.tBodies[0].replaceChildren(...rows);
            byId("DeleteRows").disabled = selected.size === 0;
            byId("ExportMeasurementsPanel").disabled = data.rows.length === 0;
        }

        function fillChart() {
            const x = Number(chooseX.value), y = Number(chooseY.value);
            const cx = data.columns[x]?.caption ?? "", cy = data.columns[y]?.caption ?? "";
            const title = formatText(qsTranslate("TMeasurementWindow", "%1 über %2"), cy, cx);
            FlaecheChart.draw(byId("Chart"), data.rows.map((row) => [row.values[x], row.values[y]]), title, cx, cy, page.locale());
        }

        function show() {
            load();
            fillChoices();
            fillTable();
            fillChart();
        }
        chooseX.addEventListener("change", fillChart);
        chooseY.addEventListener("change", fillChart);

        function rowsChanged() {
            if (!panel.hidden) show();
            else load();
        }

        function record() {
            if (!api._fl_record()) return page.say(text(api._fl_measurements_full_text()));
            load();
            // The first row shows the panel; the keys stay where they were.
            if (data.rows.length === 1 && panel.hidden) page.panels.show(panel);
            if (!panel.hidden) {
                show();
                grid.parentElement.scrollTop = grid.parentElement.scrollHeight;
            }
            page.say(formatText(qsTranslate("TWeb", "Messwert %1 aufgenommen."), data.rows.length), true);
        }

        function deleteSelected() {
            const rows = [...selected].sort((a, b) => b - a);
            for (const r of rows) api._fl_delete_measurements(r, 1);
            selected.clear();
            focusRow = Math.min(focusRow, data.rows.length - rows.length - 1);
            show();
            grid.querySelector("tr[tabindex='0']")?.focus();
        }

        // Rows are chosen as in a list: a click, Ctrl for more, Shift for a
        // stretch; arrows move, Space chooses, Delete deletes.
        function choose(r, { toggle = false, extend = false } = {}) {
            if (extend && anchor >= 0) {
                selected = new Set();
                for (let i = Math.min(anchor, r); i <= Math.max(anchor, r); ++i) selected.add(i);
            } else if (toggle) {
                if (selected.has(r)) selected.delete(r);
                else selected.add(r);
                anchor = r;
            } else {
                selected = new Set([r]);
                anchor = r;
            }
            focusRow = r;
            fillTable();
            grid.querySelector(`tr[data-row="${r}"]`)?.focus();
        }
        grid.addEventListener("click", (event) => {
            const tr = event.target.closest("tbody tr");
            if (tr) choose(Number(tr.dataset.row), { toggle: event.ctrlKey || event.metaKey, extend: event.shiftKey });
        });
        grid.addEventListener("keydown", (event) => {
            const tr = event.target.closest("tbody tr");
            if (!tr) return;
            const r = Number(tr.dataset.row);
            if (event.key === "ArrowDown" || event.key === "ArrowUp") {
                event.preventDefault();
                const next = Math.max(0, Math.min(data.rows.length - 1, r + (event.key === "ArrowDown" ? 1 : -1)));
                choose(next, { extend: event.shiftKey, toggle: false });
            } else if (event.key === " ") {
                event.preventDefault();
                choose(r, { toggle: true });
            } else if (event.key === "Delete") {
                event.preventDefault();
                event.stopPropagation(); // the rows, not the markets
                if (!selected.size) selected.add(r);
                deleteSelected();
            }
        });

        const csv = () => page.download(new Blob([text(api._fl_measurements_csv())], { type: "text/csv;charset=utf-8" }), "messreihe.csv");
        byId("DeleteRows").addEventListener("click", deleteSelected);
        byId("ExportMeasurementsPanel").addEventListener("click", csv);

        const actions = {
            Record: record,
            ShowMeasurements: () => { page.panels.show(panel); show(); panel.querySelector("h2").focus(); },
            ExportMeasurements: csv,
        };
        document.addEventListener("keydown", (event) => {
            if (page.ignored(event)) return;
            const plain = !event.ctrlKey && !event.altKey && !event.metaKey;
            const ctrl = (event.ctrlKey || event.metaKey) && !event.altKey && !event.shiftKey;
            if (plain && event.key.toLowerCase() === "r") actions.Record();
            else if (ctrl && event.key.toLowerCase() === "m") actions.ShowMeasurements();
            else if (plain && event.key === "F2") speak(describe());
            else return;
            event.preventDefault();
        });
        panel.addEventListener("panelshown", show);

        return {
            actions,
            // After a frame: the readout follows the cells; the words once the markets changed.
            frameRun: () => {
                showReadout();
                if (pending) describe();
            },
            refresh: showReadout,
            crossHairMoved,
            marketsChanged,
            rowsChanged,
            words: () => { describe(); if (!panel.hidden) show(); },
            // The table and the chart filled for printing: whether there are rows.
            printRows: () => { show(); return data.rows.length > 0; },
        };
    }

    return { start };
})();
