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

}  // namespace eng
