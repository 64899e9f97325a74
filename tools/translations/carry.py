#!/usr/bin/env python3
"""Fills the unfinished translations of a .ts file with the translation that
the same German text had in an earlier version of the file (in any context),
for texts that moved to another class. Lists what is still unfinished.

    carry.py EARLIER.ts CURRENT.ts
"""
import sys
import xml.etree.ElementTree as ET


def translations(tree):
    found = {}
    for message in tree.iter("message"):
        source = message.findtext("source")
        translation = message.find("translation")
        if translation is not None and translation.get("type") != "unfinished" and translation.text:
            found.setdefault(source, translation.text)
    return found


def main(earlier_path, current_path):
    earlier = translations(ET.parse(earlier_path))
    with open(current_path, encoding="utf-8") as f:
        text = f.read()
    tree = ET.ElementTree(ET.fromstring(text))
    missing = []
    for context in tree.iter("context"):
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation.get("type") != "unfinished":
                continue
            source = message.findtext("source")
            if source in earlier:
                translation.text = earlier[source]
                del translation.attrib["type"]
            else:
                missing.append((context.findtext("name"), source))
    body = ET.tostring(tree.getroot(), encoding="unicode")
    with open(current_path, "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")
    for context, source in missing:
        print(f"unfinished: {context}: {source}")


if __name__ == "__main__":
    main(*sys.argv[1:])
