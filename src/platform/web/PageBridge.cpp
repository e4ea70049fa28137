/*
 * Crosses into the page's JavaScript, where strings arrive as pointers that UTF8ToString turns
 * into text.
 */
#include "platform/web/PageBridge.hpp"

#include <emscripten/emscripten.h>

namespace eng {

void PageBridge::Publish(const std::string& json) {
    EM_ASM({ Module.gameStatus = UTF8ToString($0); }, json.c_str());
}

void PageBridge::FirstFrameShown() {
    EM_ASM({
        if (Module.onFirstFrame) Module.onFirstFrame();
    });
}

// "3" gives 3, while "2.5", "abc", a missing parameter or a number outside the 32-bit int range
// gives the fallback.
int PageBridge::QueryInt(const char* name, int fallback) {
    return EM_ASM_INT(
        {
            const value = new URLSearchParams(location.search).get(UTF8ToString($0));
            const n = value == null ? NaN : Number(value);
            return Number.isInteger(n) && n >= -2147483648 && n <= 2147483647 ? n : $1;
        },
        name, fallback);
}

}  // namespace eng
