// Keeps the build so the game starts offline once loaded. Network first, so a new build is
// picked up whenever the server is reachable; the cache answers when it is not.
const CACHE = 'rooftop-blade-v1';
const FILES = ['./', 'index.html', 'page.js', 'page.css', 'manifest.webmanifest',
               'rooftop-blade.js', 'rooftop-blade.wasm', 'icon-192.png', 'icon-512.png',
               'icon-maskable-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(fetch(event.request)
    .then((response) => {
      if (response.ok && new URL(event.request.url).origin === location.origin) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => cache.put(event.request, copy));
      }
      return response;
    })
    .catch(() => caches.match(event.request, {ignoreSearch: true})));
});
