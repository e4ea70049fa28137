/*
 * Holds a fixed table of named colours and hands out materials made from it. The table answers
 * name checks and colour lookups; each palette object adds its own store of materials, filled as
 * they are asked for.
 */
#include "content/levels/LevelPalette.hpp"

#include <array>
#include <string_view>

namespace content {
namespace {

struct Entry {
    std::string_view name;
    eng::Color color;
};

// Scales channels from 0 to 255 down to 0 to 1, with full opacity: Rgb(255, 0, 51) becomes (1, 0,
// 0.2, 1).
constexpr eng::Color Rgb(int r, int g, int b) {
    return eng::Color(r / 255.0f, g / 255.0f, b / 255.0f, 1.0f);
}

// Warm dusk tones for walls, dark roofs so the enemies read against them.
const std::array<Entry, 26> kEntries{{
    {"concrete", Rgb(168, 170, 178)},  {"brick", Rgb(178, 92, 70)},
    {"darkBrick", Rgb(122, 64, 58)},   {"stucco", Rgb(226, 200, 160)},
    {"sand", Rgb(214, 176, 120)},      {"teal", Rgb(70, 150, 150)},
    {"navy", Rgb(60, 78, 120)},        {"mint", Rgb(150, 206, 180)},
    {"tar", Rgb(74, 78, 88)},          {"roofRed", Rgb(150, 70, 62)},
    {"roofGreen", Rgb(84, 120, 92)},   {"gravel", Rgb(128, 124, 118)},
    {"trim", Rgb(236, 232, 222)},      {"metal", Rgb(150, 158, 168)},
    {"rust", Rgb(168, 96, 52)},        {"wood", Rgb(150, 104, 62)},
    {"windowBlue", Rgb(98, 150, 200)}, {"windowWarm", Rgb(255, 206, 120)},
    {"windowDark", Rgb(52, 62, 84)},   {"glass", Rgb(150, 210, 235)},
    {"signRed", Rgb(226, 64, 64)},     {"signYellow", Rgb(250, 204, 60)},
    {"signBlue", Rgb(60, 140, 230)},   {"padGreen", Rgb(80, 220, 120)},
    {"water", Rgb(60, 170, 220)},      {"gold", Rgb(250, 196, 40)},
}};

}  // namespace

bool LevelPalette::Has(const std::string& name) {
    for (const Entry& e : kEntries) {
        if (e.name == name) return true;
    }
    return false;
}

std::vector<std::string> LevelPalette::Names() {
    std::vector<std::string> names;
    for (const Entry& e : kEntries)
        names.emplace_back(e.name);
    return names;
}

// Never fails: an unknown name gets the first entry, "concrete". Call Has first where that
// matters.
eng::Color LevelPalette::ColorOf(const std::string& name) {
    for (const Entry& e : kEntries) {
        if (e.name == name) return e.color;
    }
    return kEntries[0].color;
}

// The first request for a name creates its material and later ones return the same object, so a
// change made to it shows wherever it is used.
std::shared_ptr<eng::Material> LevelPalette::Get(const std::string& name) {
    auto it = materials_.find(name);
    if (it != materials_.end()) return it->second;
    auto material = std::make_shared<eng::Material>(name, ColorOf(name));
    materials_.emplace(name, material);
    return material;
}

}  // namespace content
