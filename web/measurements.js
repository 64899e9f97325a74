// The Messreihe: its rows recorded by the session (R), shown in a panel with
// a table and a chart, chosen and deleted as in a list, saved as CSV. Every
// text and number comes from the engine.
import { drawChart } from "./chart.js";
import { byId } from "./dom.js";
import { download } from "./files.js";
import { ignored, plain, withCtrl } from "./keys.js";
import { say } from "./message.js";
import { decimalSeparator, formatText, language, qsTranslate } from "./words.js";

// engine: the C API (engine.js); panels (panels.js).
export function startMeasurements(engine, panels) {
    const panel = byId("Measurements");
    const grid = byId("MeasurementTable");
    const chooseX = byId("ChartX"), chooseY = byId("ChartY");
    let data = { columns: [], rows: [] };
    let selected = new Set();
    let anchor = -1; // the row a Shift selection extends from
    let focusRow = -1;

    function load() {
        data = JSON.parse(engine.text("measurements_json", decimalSeparator()));
        selected = new Set([...selected].filter((r) => r < data.rows.length));
    }

    function fillChoices() {
        const keep = [chooseX.value, chooseY.value];
        for (const [choice, fallback] of [[chooseX, "vtrans"], [chooseY, "ring_radius_outer"]]) {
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
        const floors = [data.columns[x]?.floor ?? null, data.columns[y]?.floor ?? null];
        drawChart(byId("Chart"), data.rows.map((row) => [row.values[x], row.values[y]]), title, cx, cy, language(), floors);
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
        if (!engine.call("record")) return say(engine.text("measurements_full_text"));
        load();
        // The first row shows the panel; the keys stay where they were.
        if (data.rows.length === 1 && panel.hidden) panels.show(panel);
        if (!panel.hidden) {
            show();
            grid.parentElement.scrollTop = grid.parentElement.scrollHeight;
        }
        say(formatText(qsTranslate("TWeb", "Messwert %1 aufgenommen."), data.rows.length), true);
    }

    function deleteSelected() {
        const rows = [...selected].sort((a, b) => b - a);
        for (const r of rows) engine.call("delete_measurements", r, 1);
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

    const csv = () => download(new Blob([engine.text("measurements_csv", decimalSeparator())], { type: "text/csv;charset=utf-8" }), "messreihe.csv");
    byId("DeleteRows").addEventListener("click", deleteSelected);
    byId("ExportMeasurementsPanel").addEventListener("click", csv);

    const actions = {
        Record: record,
        ShowMeasurements: () => { panels.show(panel); show(); panel.querySelector("h2").focus(); },
        ExportMeasurements: csv,
    };
    document.addEventListener("keydown", (event) => {
        if (ignored(event)) return;
        if (plain(event) && event.key.toLowerCase() === "r") actions.Record();
        else if (withCtrl(event) && event.key.toLowerCase() === "m") actions.ShowMeasurements();
        else return;
        event.preventDefault();
    });
    panel.addEventListener("panelshown", show);

    return {
        actions,
        // The session changed as a whole: its rows too.
        rowsChanged,
        // Reworded in the page's language.
        words: () => { if (!panel.hidden) show(); },
        // A link or a setup that carries rows shows them.
        showIfRows: () => {
            load();
            if (data.rows.length && panel.hidden) panels.show(panel);
        },
        // The table and the chart filled for printing: whether there are rows.
        printRows: () => { show(); return data.rows.length > 0; },
    };
}
