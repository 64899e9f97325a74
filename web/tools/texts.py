#!/usr/bin/env python3
"""The page's table of texts from a Qt translation file: German is the source
text, the file's language the translation. The texts of the desktop's
command line and its own dialogs are not the page's and stay out. Writes a script that sets
FlaecheTexts[language] (written for old browsers too, which must still be
able to say that they cannot run the page), and the characters that all the
texts use, for the fonts' subsets.

Every text the page's scripts mark with qsTranslate must be in the file: a
text missing there was not taken in by `update_translations` (whose reader of
JavaScript skips a whole file it cannot parse: no async and await, no object
spread, no catch without a name).

    texts.py flaechennutzung_en.ts texts.js characters.txt [SCRIPT.js ...]
"""
import json
import re
import string
import sys
import xml.etree.ElementTree as ET


# Texts of the desktop's command line and of its own dialogs, which the page never shows.
SKIPPED = {"TOptions", "THeadless", "TDisplay", "TFileActions"}


MARKED = re.compile(r'qsTranslate\(\s*"([^"]+)"\s*,\s*"((?:[^"\\]|\\.)*)"\s*\)')


def unmarked(table, scripts):
    missing = []
    for path in scripts:
        with open(path, encoding="utf-8") as f:
            for context, text in MARKED.findall(f.read()):
                source = json.loads('"' + text + '"')  # the literal's escapes, as JavaScript reads them
                if context + "\u0004" + source not in table:
                    missing.append(f"{path}: {context}: {text}")
    return missing


def main(ts_path, script_path, characters_path, *scripts):
    root = ET.parse(ts_path).getroot()
    language = root.get("language", "en").split("_")[0]
    table = {}
    characters = set(string.printable.strip()) | {" ", "\u00a0", "\u2026", "\u201e", "\u201c", "\u201d", "\u2013"}
    for context in root.iter("context"):
        name = context.findtext("name")
        if name in SKIPPED:
            continue
        for message in context.iter("message"):
            source = message.findtext("source") or ""
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                sys.exit(f"texts.py: no translation for {name}: {source}")
            worded = translation.text or ""
            table[f"{name}\u0004{source}"] = worded
            characters.update(source, worded)
    missing = unmarked(table, scripts)
    if missing:
        sys.exit("texts.py: not in the translation file (run update_translations):\n" + "\n".join(missing))
    body = json.dumps(table, ensure_ascii=False, sort_keys=True, separators=(",", ":"))
    with open(script_path, "w", encoding="utf-8") as f:
        f.write("// Generated from the translation file; German is the source text.\n")
        f.write("var FlaecheTexts = window.FlaecheTexts || {};\n")
        f.write(f"FlaecheTexts[{json.dumps(language)}] = {body};\n")
    with open(characters_path, "w", encoding="utf-8") as f:
        f.write("".join(sorted(c for c in characters if c.isprintable() or c == "\u00a0")))


if __name__ == "__main__":
    main(*sys.argv[1:])
