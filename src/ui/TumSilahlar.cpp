/*
 * Converts between weapon values and their names through the one table kSilahAdlari, in which a
 * value's number is the index of its name.
 */
#include "ui/TumSilahlar.hpp"

namespace game {

std::string SilahAdi(TumSilahlar silah) {
    const auto i = static_cast<std::int32_t>(silah);
    if (i < 0 || i >= kSilahAdedi) return {};
    return std::string(kSilahAdlari[static_cast<std::size_t>(i)]);
}

std::optional<TumSilahlar> SilahBul(std::string_view ad) {
    for (std::size_t i = 0; i < kSilahAdlari.size(); ++i) {
        if (kSilahAdlari[i] == ad) return static_cast<TumSilahlar>(i);
    }
    return std::nullopt;
}

}  // namespace game
