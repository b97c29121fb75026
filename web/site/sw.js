// sw.js -- the service worker: keeps every file of the site in one cache,
// so that a second visit works with the network off.  The build writes the
// list of files and a version made from their contents (assemble_site.py);
// a new build is a new cache, and the old one goes once the new is ready.
// Every request of the site is answered from the cache, the page whatever
// its query (?ym=, ?date=, ...); anything else goes to the network.
"use strict";

const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = `zarimek-${VERSION}`;

self.addEventListener("install", (event) => {
    event.waitUntil(
        caches
            .open(CACHE)
            // past the HTTP cache, which may hold an older build's files
            .then((cache) => cache.addAll(FILES.map((f) => new Request(f, { cache: "reload" }))))
            .then(() => self.skipWaiting()),
    );
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches
            .keys()
            .then((keys) => Promise.all(keys.filter((k) => k.startsWith("zarimek-") && k !== CACHE).map((k) => caches.delete(k))))
            .then(() => self.clients.claim()),
    );
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) {
        return;
    }
    const page = request.mode === "navigate";
    event.respondWith(
        caches.open(CACHE).then((cache) =>
            cache
                .match(page ? "./" : request, { ignoreSearch: page })
                .then((hit) => hit || fetch(request)),
        ),
    );
});
