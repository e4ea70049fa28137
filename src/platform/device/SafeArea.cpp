/*
 * Keeps the insets on the engine's SafeArea system; reading gives nothing without an engine or the
 * system, while setting needs a running engine, since Engine::Current throws otherwise.
 */
#include "platform/device/SafeArea.hpp"

#include <algorithm>

#include "platform/loop/Engine.hpp"

namespace eng {
namespace {
SafeArea* Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<SafeArea>() : nullptr;
}
}  // namespace

void SafeArea::SetInsets(Insets pixels) {
    // A negative inset becomes zero.
    pixels.top = std::max(0.0f, pixels.top);
    pixels.bottom = std::max(0.0f, pixels.bottom);
    Engine::Current().System<SafeArea>().insets_ = pixels;
}

void SafeArea::Forget() {
    if (SafeArea* s = Find()) s->insets_.reset();
}

std::optional<SafeArea::Insets> SafeArea::insets() {
    const SafeArea* s = Find();
    return s ? s->insets_ : std::nullopt;
}

}  // namespace eng
