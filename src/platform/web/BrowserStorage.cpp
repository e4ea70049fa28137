/*
 * Calls the page's persistIfChanged hook, and does nothing when the page defines none.
 */
#include "platform/web/BrowserStorage.hpp"

#include <emscripten/emscripten.h>

namespace eng {

void BrowserStorage::SyncIfChanged() {
    EM_ASM({
        if (Module.persistIfChanged) Module.persistIfChanged();
    });
}

}  // namespace eng
