#pragma once
// Reads the finished picture after everything before it (the interface included) has drawn.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/loop/Engine.hpp"
#include "platform/loop/EngineSystem.hpp"
#include "platform/math/Types.hpp"
#include "platform/render/ScreenCapture.hpp"

namespace support {

struct PixelProbe final : eng::EngineSystem {
    // Added to the engine, which owns it from then on.
    static PixelProbe& AttachTo(eng::Engine& engine) {
        auto probe = std::make_unique<PixelProbe>();
        PixelProbe& kept = *probe;
        engine.AddSystem(std::move(probe));
        return kept;
    }

    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    void Draw() override { eng::ScreenCapture::ReadPixels(width, height, rgba); }
    int DrawOrder() const override { return 5000; }

    // Pixel at screen point p (origin bottom-left); the capture's rows run top-down.
    eng::Color At(eng::Vec2 p) const {
        const int x = static_cast<int>(p.x), y = height - 1 - static_cast<int>(p.y);
        const std::uint8_t* px = &rgba[(static_cast<std::size_t>(y) * width + x) * 4];
        return eng::Color(px[0], px[1], px[2], 255) / 255.0f;
    }
};

}  // namespace support
