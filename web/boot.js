// The first script of the page, in the oldest JavaScript: it chooses the
// page's language, words its texts, and says in plain words when the program
// cannot run here (opened as a file, a browser without WebAssembly or without
// modules, the module missing or broken), so that no empty controls stand
// without a word. The page's modules find what it chose in FlaecheBoot (words.js).
(function () {
    "use strict";
    var LANGUAGES = ["de", "en"];

    function supported(tag) {
        var code = String(tag || "").toLowerCase().split("-")[0];
        return LANGUAGES.indexOf(code) >= 0 ? code : null;
    }

    // The value of ?lang=, or null when there is none or it is no text
    // (a stray "%" or bytes that are no UTF-8, as "%ff").
    function askedLanguage() {
        var match = /[?&]lang=([^&#]*)/.exec(location.search);
        if (!match) return null;
        try {
            return decodeURIComponent(match[1]);
        } catch (e) {
            return null;
        }
    }

    // ?lang= first, then the browser's languages in their order; German otherwise.
    function chosenLanguage() {
        var asked = supported(askedLanguage());
        if (asked) return asked;
        var wanted = navigator.languages || [navigator.language];
        for (var i = 0; i < wanted.length; ++i) {
            var found = supported(wanted[i]);
            if (found) return found;
        }
        return "de";
    }

    var language = chosenLanguage();
    var texts = window.FlaecheTexts || {};

    // A German text of the page or the engine in the page's language.
    function qsTranslate(context, text) {
        var table = texts[language];
        var worded = table && table[context + "\u0004" + text];
        return worded || text;
    }

    var ready = false;
    var ok = true;
    var failure = document.getElementById("Failure");

    function fail(text) {
        if (ready) return;
        failure.textContent = text;
        failure.hidden = false;
        document.documentElement.className += " failed";
    }

    function tooOld() {
        fail(qsTranslate("TWeb", "Dieser Browser kann das Modell nicht ausführen: Er ist zu alt. Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari)."));
    }

    document.documentElement.lang = language;

    // What shows while the engine loads, in the page's language.
    function wordLoading() {
        var title = document.getElementById("LoadingTitle"), text = document.getElementById("LoadingText");
        if (!title) return; // the page has started
        title.textContent = qsTranslate("TMovePlate", "Städtisches Flächennutzungsmodell");
        text.textContent = qsTranslate("TWeb", "Das Modell wird geladen: ein Feld aus Zellen, in dem Märkte die Bodenpreise bestimmen.");
        title.lang = text.lang = language;
    }
    wordLoading();

    if (location.protocol === "file:") {
        fail(qsTranslate("TWeb", "Diese Seite läuft nur über einen Webserver (eine Adresse mit http:// oder https://), nicht als Datei geöffnet. Starten Sie zum Beispiel „bash tools/web.sh“ und öffnen Sie http://localhost:8080/."));
        ok = false;
    } else if (typeof WebAssembly !== "object" || typeof Promise !== "function" || typeof fetch !== "function") {
        fail(qsTranslate("TWeb", "Dieser Browser kann das Modell nicht ausführen: Er kennt kein WebAssembly. Bitte öffnen Sie die Seite in einem aktuellen Browser (Chrome, Edge, Firefox oder Safari)."));
        ok = false;
    } else if (!("noModule" in document.createElement("script"))) {
        // A browser without modules skips the page's scripts without a word.
        tooOld();
        ok = false;
    } else {
        // A later script this browser cannot read.
        window.addEventListener("error", function (event) {
            if (event.error instanceof SyntaxError || /SyntaxError/.test(String(event.message))) tooOld();
        });
    }

    // What the page's modules take over, made once.
    window.FlaecheBoot = {
        ok: ok,
        language: function () { return language; },
        setLanguage: function (code) {
            language = supported(code) || "de";
            document.documentElement.lang = language;
            wordLoading();
        },
        translate: qsTranslate,
        fail: fail,
        ready: function () { ready = true; },
    };
})();
