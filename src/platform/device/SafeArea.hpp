#pragma once

#include <optional>

#include "platform/loop/EngineSystem.hpp"

namespace eng {

// Pixels at the top and bottom of the screen that a notch, a camera hole, rounded corners or a
// gesture bar may hide. A host that can ask the device sets them; elsewhere they stay unknown
// and the interface falls back to a margin of its own.
class SafeArea final : public EngineSystem {
public:
    struct Insets {
        float top = 0.0f;
        float bottom = 0.0f;
    };

    static void SetInsets(Insets pixels);
    static void Forget();
    static std::optional<Insets> insets();

private:
    std::optional<Insets> insets_;
};

}  // namespace eng
