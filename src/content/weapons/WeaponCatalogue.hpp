#pragma once

#include <array>
#include <string>
#include <vector>

#include "ui/TumSilahlar.hpp"

namespace eng {
class DataNode;
}

namespace content {

// The shop's catalogue (data/weapons.json): the default weapon, the weapons of each section in
// shop order (the first six epic ones take the advert targets 1, 1, 2, 2, 3, 3) and the
// reward-bar products with the level whose win completes the bar for each. Every weapon appears
// exactly once; a file that breaks a rule is refused with an error naming the file and field.
struct WeaponCatalogue {
    static constexpr const char* kFile = "weapons.json";
    static constexpr int kCommonCount = 8;
    static constexpr int kRareCount = 6;
    static constexpr int kEpicCount = 12;
    static constexpr int kAdvertEpicCount = 6;
    static constexpr int kBarCount = 6;

    struct BarProduct {
        game::TumSilahlar weapon;
        int level;
    };

    game::TumSilahlar defaultWeapon = game::TumSilahlar::Katana;
    std::vector<game::TumSilahlar> common, rare, epic;
    std::vector<BarProduct> rewardBar;
    std::array<std::string, game::kSilahAdedi> titles;  // on-screen names

    // The section container's name for each rarity, sent to analytics as the rarity.
    static constexpr const char* kCommonSection = "common";
    static constexpr const char* kRareSection = "rare";
    static constexpr const char* kEpicSection = "epic";

    const std::string& Title(game::TumSilahlar weapon) const;

    // Reads and checks the data file (DataError on any fault).
    static WeaponCatalogue Load();
    static WeaponCatalogue Parse(const eng::DataNode& root);
};

}  // namespace content
