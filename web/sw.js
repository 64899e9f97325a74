// The page offline: on installing, every file of this version is cached;
// versioned files come from the cache, the page itself from the network when
// it answers, else from the cache. A new version replaces the old cache.
"use strict";

const VERSION = "unbuilt"; // the site's version, written by the build
const FILES = ["./"]; // the site's files, written by the build
const CACHE = `flaechennutzung-${VERSION}`;

self.addEventListener("install", (event) => {
    event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
    event.waitUntil(caches.keys()
        .then((names) => Promise.all(names.filter((n) => n.startsWith("flaechennutzung-") && n !== CACHE).map((n) => caches.delete(n))))
        .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== location.origin) return;
    if (request.mode === "navigate") {
        // The page: fresh when the network answers, the cached one otherwise.
        event.respondWith(fetch(request).then((response) => {
            if (response.ok) {
                const copy = response.clone();
                caches.open(CACHE).then((cache) => cache.put("./", copy));
            }
            return response;
        }).catch(() => caches.match("./", { cacheName: CACHE })));
        return;
    }
    event.respondWith(caches.match(request, { cacheName: CACHE, ignoreSearch: true }).then((hit) => hit || fetch(request)));
});
