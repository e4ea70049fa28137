#pragma once

namespace eng {

// The stored settings live in the page's persistent storage (IndexedDB, mounted at the data
// folder by the page before the game starts). SQLite commits into the in-memory file system at
// once; after each frame, files changed since the last copy are copied through to IndexedDB
// (also when the page is hidden or closed).
class BrowserStorage {
public:
    static void SyncIfChanged();
};

}  // namespace eng
