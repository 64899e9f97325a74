#!/usr/bin/env python3
"""The page's table of texts from a Qt translation file: German is the source
text, the file's language the translation. Only the texts the page can show
go in: those marked in the engine's and the page's C++ sources
(QT_TRANSLATE_NOOP) and in the page's scripts (qsTranslate); the window's own
stay out. Writes a script that sets
FlaecheTexts[language] (written for old browsers too, which must still be
able to say that they cannot run the page), and the characters that all the
texts use, for the fonts' subsets.

Every text the page's scripts mark with qsTranslate must be in the file: a
text missing there was not taken in by `update_translations` (whose reader of
JavaScript skips a whole file it cannot parse: no async and await, no object
spread, no catch without a name; it reads the page's modules without their
import and export, web/tools/lupdateview.cmake).

The bold font serves the control table's bold labels alone: their
characters, in every language, go to a file of their own.

    texts.py flaechennutzung_en.ts texts.js characters.txt bold.txt [SOURCE.cpp|.h|.js ...]
"""
import json
import re
import string
import sys
import xml.etree.ElementTree as ET


MARKED = re.compile(r'qsTranslate\(\s*"([^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')
# A C++ mark: the context, then one or more adjacent string literals.
LITERAL = r'"(?:[^"\\]|\\.)*"'
NOOP = re.compile(r'QT_TRANSLATE_NOOP\(\s*"(\w+)"\s*,\s*((?:' + LITERAL + r'\s*)+)\)')
# A bold label of the control table, its caption marked as the last argument.
BOLD = re.compile(r'BoldLabel\([^;]*?QT_TRANSLATE_NOOP\(\s*"(\w+)"\s*,\s*(' + LITERAL + r')\s*\)\s*\)')


def unmarked(table, scripts):
    missing = []
    for path in scripts:
        with open(path, encoding="utf-8") as f:
            for context, text in MARKED.findall(f.read()):
                source = json.loads('"' + text + '"')  # the literal's escapes, as JavaScript reads them
                if context + "\u0004" + source not in table:
                    missing.append(f"{path}: {context}: {text}")
    return missing


def bold_captions(sources):
    found = set()
    for path in sources:
        if path.endswith(".cpp"):
            with open(path, encoding="utf-8") as f:
                found.update((c, json.loads(t)) for c, t in BOLD.findall(f.read()))
    return found


# Every (context, text) the sources mark.
def marked(sources):
    found = set()
    for path in sources:
        with open(path, encoding="utf-8") as f:
            body = f.read()
        if path.endswith(".js"):
            found.update((c, json.loads('"' + t + '"')) for c, t in MARKED.findall(body))
        else:
            for context, literals in NOOP.findall(body):
                found.add((context, "".join(json.loads(l) for l in re.findall(LITERAL, literals))))
    return found


def main(ts_path, script_path, characters_path, bold_path, *sources):
    scripts = [path for path in sources if path.endswith(".js")]
    shown = marked(sources)
    bold = bold_captions(sources)
    if not bold:
        sys.exit("texts.py: no bold label found in the sources")
    bold_characters = {" "}
    root = ET.parse(ts_path).getroot()
    language = root.get("language", "en").split("_")[0]
    table = {}
    characters = set(string.printable.strip()) | {" ", "\u00a0", "\u2026", "\u201e", "\u201c", "\u201d", "\u2013"}
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            if (name, source) not in shown:
                continue
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                sys.exit(f"texts.py: no translation for {name}: {source}")
            worded = translation.text or ""
            table[f"{name}\u0004{source}"] = worded
            characters.update(source, worded)
            if (name, source) in bold:
                bold_characters.update(source, worded)
    for _, source in bold:
        bold_characters.update(source)
    missing = unmarked(table, scripts)
    if missing:
        sys.exit("texts.py: not in the translation file (run update_translations):\n" + "\n".join(missing))
    body = json.dumps(table, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    with open(script_path, "w", encoding="utf-8") as f:
        f.write("// Generated from the translation file; German is the source text.\n")
        f.write("var FlaecheTexts = window.FlaecheTexts || {};\n")
        f.write(f"FlaecheTexts[{json.dumps(language)}] = {body};\n")
    for path, chosen in ((characters_path, characters), (bold_path, bold_characters)):
        with open(path, "w", encoding="utf-8") as f:
            f.write("".join(sorted(c for c in chosen if c.isprintable() or c == "\u00a0")))


if __name__ == "__main__":
    main(*sys.argv[1:])
