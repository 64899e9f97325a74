// The page's own texts beside the control table's and the action table's
// (actions.js), in the page's language: the title, the panels, the help's
// frame and the labels of the choices.
import { byId } from "./dom.js";
import { qsTranslate } from "./words.js";

export function wordPage() {
    document.title = qsTranslate("TMovePlate", "Städtisches Flächennutzungsmodell");
    byId("Title").textContent = document.title;
    byId("LegendTitle").textContent = qsTranslate("TLegendWindow", "Legende");
    byId("MeasurementsTitle").textContent = qsTranslate("TMeasurementWindow", "Messreihe");
    byId("HelpTitle").textContent = qsTranslate("THelpWindow", "Hilfe");
    byId("HelpText").setAttribute("aria-label", qsTranslate("THelpWindow", "Hilfe"));
    byId("HelpText").setAttribute("aria-description", qsTranslate("THelpWindow", "Die Bedienelemente, die Farben, die Tasten und die Formeln des Modells; Escape schließt die Hilfe."));
    const close = qsTranslate("TWeb", "Schließen");
    for (const id of ["LegendClose", "MeasurementsClose", "HelpClose"]) byId(id).textContent = close;
    byId("MeasurementTable").setAttribute("aria-label", qsTranslate("TMeasurementWindow", "Messwerte"));
    byId("ChartXLabel").textContent = qsTranslate("TMeasurementWindow", "x:");
    byId("ChartYLabel").textContent = qsTranslate("TMeasurementWindow", "y:");
    byId("ChartX").title = qsTranslate("TMeasurementWindow", "Die Spalte, die das Diagramm nach rechts aufträgt.");
    byId("ChartY").title = qsTranslate("TMeasurementWindow", "Die Spalte, die das Diagramm nach oben aufträgt.");
    byId("LinkField").setAttribute("aria-label", qsTranslate("TLinkActions", "Link zu einer Situation:"));
    byId("ValueEntry").title = qsTranslate("TValueEditors", "Wert eingeben, Eingabetaste übernimmt, Escape bricht ab.");
    byId("Files").setAttribute("aria-label", qsTranslate("TWeb", "Setups und Exporte"));
    byId("Menu").setAttribute("aria-label", qsTranslate("TWeb", "Setups und Exporte"));
    byId("ZoomLabel").textContent = qsTranslate("TWeb", "Größe:");
    byId("LayoutLabel").textContent = qsTranslate("TWeb", "Layout:");
    byId("Layout").title = qsTranslate("TWeb", "Wie entworfen: das Fenster des Programms, als Ganzes skaliert. Für Finger: große Bedienelemente und Schrift, für Tablets.");
    byId("LinkTitle").textContent = qsTranslate("TWeb", "Link zu dieser Situation");
    byId("LinkCopy").textContent = qsTranslate("TWeb", "Kopieren");
    byId("LinkShare").textContent = qsTranslate("TWeb", "Teilen …");
    byId("LinkClose").textContent = close;
    byId("LanguageLabel").textContent = qsTranslate("TWeb", "Sprache:");
    // The drawing area is described by the field in words, then by how it is used.
    byId("ImagePaint").setAttribute("aria-describedby", "FieldWords ImagePaint_Description");
}

// The words for a finger on a touch screen ("tippen", "lange drücken",
// "zweimal tippen") where the table's speak of the mouse; after wordControls.
export function wordPointer(touch) {
    if (!touch) return;
    byId("Label8").textContent = qsTranslate("TWeb", "In die Zeichenfläche tippen, um einen zentralen Bereich zu erstellen; zweimal auf eine Zahl tippen, um einen Wert einzugeben.");
    byId("ImagePaint_Description").textContent = qsTranslate("TWeb", "Ein Tippen setzt einen Markt, ein Finger, der über die Fläche streicht, schiebt die Märkte; lange drücken öffnet ein Menü mit Setups und Exporten.");
    byId("Button2_Description").textContent = qsTranslate("TWeb", "Beim Loslassen des Fingers: Die Märkte werden angezogen statt weggeschoben, und zurück.");
    for (const id of ["ImagePaint", "Button2"]) byId(id).title = byId(`${id}_Description`).textContent;
}
