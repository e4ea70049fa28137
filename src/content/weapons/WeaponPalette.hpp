#pragma once

#include <functional>
#include <vector>

#include "platform/math/Types.hpp"

namespace content::weapon_palette {

inline constexpr eng::Color kSteel{0.86f, 0.89f, 0.94f, 1.0f};
inline constexpr eng::Color kSteelDark{0.56f, 0.6f, 0.68f, 1.0f};
inline constexpr eng::Color kIron{0.36f, 0.38f, 0.42f, 1.0f};
inline constexpr eng::Color kBlack{0.1f, 0.09f, 0.1f, 1.0f};
inline constexpr eng::Color kGold{0.98f, 0.76f, 0.22f, 1.0f};
inline constexpr eng::Color kBronze{0.82f, 0.52f, 0.22f, 1.0f};
inline constexpr eng::Color kWood{0.62f, 0.4f, 0.2f, 1.0f};
inline constexpr eng::Color kWoodDark{0.4f, 0.24f, 0.12f, 1.0f};
inline constexpr eng::Color kLeather{0.45f, 0.24f, 0.12f, 1.0f};
inline constexpr eng::Color kRed{0.88f, 0.16f, 0.14f, 1.0f};
inline constexpr eng::Color kWhite{0.96f, 0.96f, 0.94f, 1.0f};
inline constexpr eng::Color kGreen{0.3f, 0.72f, 0.24f, 1.0f};
inline constexpr eng::Color kPurple{0.62f, 0.2f, 0.9f, 1.0f};

// A blade's outline in the (y, z) plane: the edge side lower(t) from the base (t = 0) up to
// just below the tip, the tip point, then the spine side upper(t) back down.
inline std::vector<eng::Vec2> BladeOutline(float z0, float z1, int steps, eng::Vec2 tip,
                                           const std::function<float(float)>& lower,
                                           const std::function<float(float)>& upper,
                                           float last = 0.92f) {
    std::vector<eng::Vec2> p;
    for (int i = 0; i < steps; ++i) {
        const float t = last * static_cast<float>(i) / static_cast<float>(steps - 1);
        p.emplace_back(lower(t), z0 + (z1 - z0) * t);
    }
    p.push_back(tip);
    for (int i = steps - 1; i >= 0; --i) {
        const float t = last * static_cast<float>(i) / static_cast<float>(steps - 1);
        p.emplace_back(upper(t), z0 + (z1 - z0) * t);
    }
    return p;
}

}  // namespace content::weapon_palette
