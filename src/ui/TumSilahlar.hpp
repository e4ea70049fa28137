#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// The 27 weapons. A value's name is also the name of its weapon object under the weapon display
// and the weapon name sent to analytics, so names and numbers must never change.
enum class TumSilahlar : std::int32_t {
    Katana = 0,
    Dadao = 1,
    Khopesh = 2,
    Leonidas = 3,
    Machete = 4,
    Scimitar = 5,
    Suvari = 6,
    Sword = 7,
    Yatagan = 8,
    Dark = 9,
    Boru = 10,
    Beyzbol = 11,
    Golf = 12,
    Kargi = 13,
    Mace = 14,
    Naginata = 15,
    Orak = 16,
    Trident = 17,
    Agac = 18,
    Balik = 19,
    Gitar = 20,
    Havuc = 21,
    Semsiye = 22,
    Tabela = 23,
    Baget = 24,
    Lamba = 25,
    Kalem = 26,
};

inline constexpr int kSilahAdedi = 27;

inline constexpr std::array<std::string_view, kSilahAdedi> kSilahAdlari = {
    "Katana", "Dadao", "Khopesh", "Leonidas", "Machete", "Scimitar", "Suvari",   "Sword", "Yatagan",
    "Dark",   "Boru",  "Beyzbol", "Golf",     "Kargi",   "Mace",     "Naginata", "Orak",  "Trident",
    "Agac",   "Balik", "Gitar",   "Havuc",    "Semsiye", "Tabela",   "Baget",    "Lamba", "Kalem"};

// The value's name; "" for a number outside the enumeration.
std::string SilahAdi(TumSilahlar silah);
// The value with exactly this name, if there is one.
std::optional<TumSilahlar> SilahBul(std::string_view ad);

}  // namespace game
