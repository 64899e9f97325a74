#!/usr/bin/env python3
"""The page's files as a server hands them out: every file but the page, its
manifest and its service worker gets its content's hash in its name (so a
server may keep it cached for good), every reference to it is rewritten, the
service worker learns the list and the version, and each file is also written
compressed beside itself (.gz, and .br where Python has brotli).

Scripts are made smaller with esbuild (Debian's package).

    site.py STAGE OUT ESBUILD FILE...

FILE... are the stage's files that make the page: a stage left from an
earlier build may hold others, which stay out.
"""
import gzip
import hashlib
import json
import os
import re
import shutil
import subprocess
import sys

try:
    import brotli
except ImportError:  # the page works without; servers then send gzip
    brotli = None

# Files that keep their names: the address of the page, the manifest a
# browser re-reads, the service worker it checks for updates.
FIXED = {"index.html", "manifest.webmanifest", "sw.js"}
# Text files whose references are rewritten, in an order in which each one's
# references are hashed before it.
TEXTS = ["texts.js", "boot.js", "app.js", "style.css", "manifest.webmanifest", "index.html", "sw.js"]
# How each script is made smaller: the texts and the boot script stay in the
# oldest JavaScript, as any browser must be able to read them; app.js holds
# the page's modules, bundled.
MINIFIED = {"texts.js": ["--target=es5"], "boot.js": ["--target=es5"], "sw.js": ["--target=es2020"],
            "app.js": ["--format=esm", "--target=es2020"]}
COMPRESSED = {".html", ".js", ".css", ".wasm", ".bmp", ".json", ".webmanifest", ".svg"}


def versioned(name, data):
    stem, ext = os.path.splitext(name)
    return f"{stem}.{hashlib.sha256(data).hexdigest()[:10]}{ext}"


def rewrite(text, names):
    # A reference is a file name standing alone between quotes or parentheses.
    for old, new in names.items():
        text = re.sub(r'(?<=["\'(])' + re.escape(old) + r'(?=["\')])', new, text)
    return text


def minified(name, script, esbuild):
    run = subprocess.run([esbuild, "--minify", "--charset=utf8", "--log-level=warning", *MINIFIED[name]],
                         input=script, stdout=subprocess.PIPE, check=True)
    return run.stdout


def replaced(text, old, new):
    if old not in text:
        sys.exit(f"site.py: {old!r} is missing")
    return text.replace(old, new)


def main(stage, out, esbuild, staged):
    files = sorted({os.path.basename(f) for f in staged})
    unknown = [f for f in files if f.endswith((".js", ".css", ".html", ".webmanifest")) and f not in TEXTS]
    if unknown:
        sys.exit(f"site.py: place in the order of TEXTS: {' '.join(unknown)}")
    contents = {}
    for f in files:
        with open(os.path.join(stage, f), "rb") as handle:
            contents[f] = handle.read()
    names = {}
    for f in files:
        if f not in TEXTS and f not in FIXED:
            names[f] = versioned(f, contents[f])
    for f in [t for t in TEXTS if t in contents]:
        text = contents[f].decode("utf-8")
        if f == "sw.js":
            # The icons stay out: the browser keeps an installed app's own, and the page needs none offline.
            cached = ["./", "manifest.webmanifest"] + sorted(n for n in names.values() if not n.endswith((".png", ".svg")))
            version = hashlib.sha256("\n".join(cached).encode() + contents["index.html"]).hexdigest()[:10]
            text = replaced(text, 'const VERSION = "unbuilt";', f"const VERSION = {json.dumps(version)};")
            text = replaced(text, 'const FILES = ["./"];', f"const FILES = {json.dumps(cached)};")
        if f.endswith(".js"):
            text = minified(f, text.encode("utf-8"), esbuild).decode("utf-8")
        text = rewrite(text, names)
        if f == "index.html":
            # The versioned names for the scripts that fetch files themselves.
            listing = json.dumps(names, ensure_ascii=False, sort_keys=True)
            text = replaced(text, "</head>", f'<script type="application/json" id="SiteFiles">{listing}</script>\n</head>')
        contents[f] = text.encode("utf-8")
        if f not in FIXED:
            names[f] = versioned(f, contents[f])

    shutil.rmtree(out, ignore_errors=True)
    os.makedirs(out)
    for f, data in contents.items():
        name = names.get(f, f)
        path = os.path.join(out, name)
        with open(path, "wb") as handle:
            handle.write(data)
        if os.path.splitext(f)[1] not in COMPRESSED:
            continue
        with open(path + ".gz", "wb") as handle:
            handle.write(gzip.compress(data, compresslevel=9, mtime=0))
        if brotli:
            with open(path + ".br", "wb") as handle:
                handle.write(brotli.compress(data, quality=11))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4:])
