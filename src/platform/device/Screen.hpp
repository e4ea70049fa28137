#pragma once

#include <cstdint>

#include "platform/loop/EngineSystem.hpp"

namespace eng {

// Size of the drawing surface in pixels. The window host sets it from the window's drawable
// size (and again on every resize); headless runs keep the portrait default. Cameras and the
// interface read it every frame.
class Screen final : public EngineSystem {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 1170;

    static int width();
    static int height();
    static float aspect() { return static_cast<float>(width()) / static_cast<float>(height()); }
    // Sizes below one pixel are clamped to one.
    static void SetSize(int width, int height);
    // Bumped on every size change so the interface can re-lay itself out cheaply.
    static std::uint64_t sizeStamp();

private:
    int width_ = kDefaultWidth;
    int height_ = kDefaultHeight;
    std::uint64_t stamp_ = 1;
};

}  // namespace eng
