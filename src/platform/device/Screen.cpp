#include "platform/device/Screen.hpp"

#include <algorithm>

#include "platform/loop/Engine.hpp"

namespace eng {
namespace {
// Reading never creates the system (a read may come from inside the engine's system loops).
Screen* Find() {
    return Engine::Exists() ? Engine::Current().FindSystem<Screen>() : nullptr;
}
}  // namespace

int Screen::width() {
    Screen* s = Find();
    return s ? s->width_ : kDefaultWidth;
}

int Screen::height() {
    Screen* s = Find();
    return s ? s->height_ : kDefaultHeight;
}

void Screen::SetSize(int width, int height) {
    if (!Engine::Exists()) return;
    Screen* s = &Engine::Current().System<Screen>();
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (s->width_ == width && s->height_ == height) return;
    s->width_ = width;
    s->height_ = height;
    ++s->stamp_;
}

std::uint64_t Screen::sizeStamp() {
    Screen* s = Find();
    return s ? s->stamp_ : 1;
}

}  // namespace eng
