#!/usr/bin/env python3
"""Serves the built page on a port: each file compressed where the client
accepts it and a pre-compressed copy lies beside it (.br, then .gz); files
with a version in their name cached for good, the page, its manifest and its
service worker checked on every visit.

    serve.py FOLDER PORT
"""
import http.server
import os
import re
import sys

TYPES = {
    ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".css": "text/css; charset=utf-8",
    ".wasm": "application/wasm", ".bmp": "image/bmp", ".json": "application/json", ".woff2": "font/woff2",
    ".svg": "image/svg+xml", ".png": "image/png", ".webmanifest": "application/manifest+json",
}
VERSIONED = re.compile(r"\.[0-9a-f]{10}\.[a-z0-9]+$")


class Handler(http.server.SimpleHTTPRequestHandler):
    def send_head(self):
        path = self.translate_path(self.path)
        if os.path.isdir(path):
            path = os.path.join(path, "index.html")
        if not os.path.isfile(path):
            self.send_error(404)
            return None
        accepted = self.headers.get("Accept-Encoding", "")
        sent, encoding = path, None
        for suffix, name in ((".br", "br"), (".gz", "gzip")):
            if re.search(rf"\b{name}\b", accepted) and os.path.isfile(path + suffix):
                sent, encoding = path + suffix, name
                break
        body = open(sent, "rb")
        self.send_response(200)
        self.send_header("Content-Type", TYPES.get(os.path.splitext(path)[1], "application/octet-stream"))
        self.send_header("Content-Length", str(os.fstat(body.fileno()).st_size))
        self.send_header("Vary", "Accept-Encoding")
        if encoding:
            self.send_header("Content-Encoding", encoding)
        immutable = VERSIONED.search(os.path.basename(path))
        self.send_header("Cache-Control", "public, max-age=31536000, immutable" if immutable else "no-cache")
        self.end_headers()
        return body


def main(folder, port):
    handler = lambda *args, **kwargs: Handler(*args, directory=folder, **kwargs)
    http.server.ThreadingHTTPServer(("", int(port)), handler).serve_forever()


if __name__ == "__main__":
    main(*sys.argv[1:])
