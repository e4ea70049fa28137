#pragma once

namespace game::ses {

// The names under which the game's sounds are registered (the sound bank in content makes them).
inline constexpr const char* kKatanaFirlatma = "katana.whoosh";
inline constexpr const char* kEtKesme = "cut.flesh";
inline constexpr const char* kKutuKesme = "cut.box";
inline constexpr const char* kKan = "blood.splash";
inline constexpr const char* kZirhKirilma = "armour.shatter";
inline constexpr const char* kVarilPatlama = "barrel.blast";
inline constexpr const char* kDusme = "body.fall";
inline constexpr const char* kDusmanUlasti = "enemy.reached";
inline constexpr const char* kKalkan = "shield.throw";
inline constexpr const char* kPara = "coin.tick";
inline constexpr const char* kButon = "button.tap";
inline constexpr const char* kKazanma = "sting.win";
inline constexpr const char* kKaybetme = "sting.lose";
inline constexpr const char* kSandik = "chest.open";
inline constexpr const char* kRehineSevinc = "hostage.cheer";

}  // namespace game::ses
