/*
 * Turns the weapon data file into a WeaponCatalogue and refuses it at the first broken rule. Load
 * reads the file and hands its root to Parse, which takes the default weapon, the sections, the
 * reward bar and the titles in that order. One bitset of weapons already placed is shared by the
 * default and the three sections, so a repeat is caught across them. The reward bar is checked
 * against the epic list, so the sections must be read first. The code relies on Fail not
 * returning, since it uses the looked-up weapon straight after the check.
 */
#include "content/weapons/WeaponCatalogue.hpp"

#include <bitset>

#include "platform/data/DataFiles.hpp"
#include "platform/data/DataNode.hpp"

namespace content {

namespace {

using game::TumSilahlar;

// Puts the offending name in quotes before the problem, as in "abc" is not a weapon name.
std::string Quoted(const std::string& name, const char* problem) {
    std::string message = "\"";
    message.append(name).append("\" ").append(problem);
    return message;
}

// Looks up a name and marks its weapon as placed. Use it only where a weapon takes up its single
// place, because a second call for the same weapon fails.
TumSilahlar WeaponAt(const eng::DataNode& node, std::bitset<game::kSilahAdedi>& seen) {
    const std::string name = node.String();
    const auto weapon = game::SilahBul(name);
    if (!weapon) node.Fail(Quoted(name, "is not one of the 27 weapon names"));
    const auto index = static_cast<std::size_t>(*weapon);
    if (seen[index]) node.Fail(Quoted(name, "is listed twice; every weapon has one place"));
    seen[index] = true;
    return *weapon;
}

// Checks the length before reading the names. With each list at its fixed length and no repeats, 1
// + 8 + 6 + 12 gives the 27 weapons once each.
std::vector<TumSilahlar> Section(const eng::DataNode& node, std::size_t count,
                                 std::bitset<game::kSilahAdedi>& seen) {
    if (!node.IsArray() || node.size() != count) {
        node.Fail("expected a list of " + std::to_string(count) + " weapon names");
    }
    std::vector<TumSilahlar> weapons;
    for (const auto& item : node.Items())
        weapons.push_back(WeaponAt(item, seen));
    return weapons;
}

}  // namespace

// The bounds-checked at() throws for a value outside the enum's range.
const std::string& WeaponCatalogue::Title(TumSilahlar weapon) const {
    return titles.at(static_cast<std::size_t>(weapon));
}

WeaponCatalogue WeaponCatalogue::Load() {
    return Parse(eng::DataFiles::Load(kFile));
}

WeaponCatalogue WeaponCatalogue::Parse(const eng::DataNode& root) {
    root.OnlyKeys({"default", "sections", "rewardBar", "titles"});
    WeaponCatalogue c;
    std::bitset<game::kSilahAdedi> seen;
    c.defaultWeapon = WeaponAt(root["default"], seen);

    const eng::DataNode sections = root["sections"];
    sections.OnlyKeys({kCommonSection, kRareSection, kEpicSection});
    c.common = Section(sections[kCommonSection], kCommonCount, seen);
    c.rare = Section(sections[kRareSection], kRareCount, seen);
    c.epic = Section(sections[kEpicSection], kEpicCount, seen);

    const eng::DataNode bar = root["rewardBar"];
    if (!bar.IsArray() || bar.size() != kBarCount) {
        bar.Fail("expected " + std::to_string(kBarCount) + " reward-bar products");
    }
    int previousLevel = 0;
    for (const auto& item : bar.Items()) {
        item.OnlyKeys({"weapon", "level"});
        const eng::DataNode weaponNode = item["weapon"];
        // Looks the name up directly instead of through WeaponAt, because a bar weapon is already
        // marked as placed by its epic entry.
        const auto weapon = game::SilahBul(weaponNode.String());
        if (!weapon) weaponNode.Fail(Quoted(weaponNode.String(), "is not a weapon name"));
        // The bar grants epic weapons that have no advert target of their own.
        bool barEpic = false;
        // Accepts only epic indices 6 to 11, the ones after the six with advert targets.
        for (std::size_t i = kAdvertEpicCount; i < c.epic.size(); ++i) {
            barEpic = barEpic || c.epic[i] == *weapon;
        }
        if (!barEpic) {
            weaponNode.Fail("a reward-bar weapon must be one of the last " +
                            std::to_string(kEpicCount - kAdvertEpicCount) + " epic weapons");
        }
        for (const auto& earlier : c.rewardBar) {
            if (earlier.weapon == *weapon) weaponNode.Fail("this weapon is already on the bar");
        }
        const eng::DataNode levelNode = item["level"];
        // The lowest level is 1 and previousLevel starts at 0, so the first product passes the
        // rising check. After that an equal level fails too: 5, 9, 9 stops at the third.
        const int level = levelNode.Int(1, 100000);
        if (level <= previousLevel) levelNode.Fail("levels must rise from one product to the next");
        previousLevel = level;
        c.rewardBar.push_back({*weapon, level});
    }

    const eng::DataNode titles = root["titles"];
    if (!titles.IsObject()) titles.Fail("expected an object of on-screen names");
    for (const std::string& key : titles.Keys()) {
        const auto weapon = game::SilahBul(key);
        if (!weapon) titles[key].Fail(Quoted(key, "is not a weapon name"));
        const std::string title = titles[key].String();
        if (title.empty() || title.size() > 24) titles[key].Fail("expected 1 to 24 characters");
        c.titles[static_cast<std::size_t>(*weapon)] = title;
    }
    // Empty titles were refused above, so an empty slot here means that the file has no key for
    // that weapon.
    for (int i = 0; i < game::kSilahAdedi; ++i) {
        if (c.titles[static_cast<std::size_t>(i)].empty()) {
            titles.Fail("no on-screen name for " + game::SilahAdi(static_cast<TumSilahlar>(i)));
        }
    }
    return c;
}

}  // namespace content
