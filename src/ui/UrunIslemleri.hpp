#pragma once

#include "platform/math/Types.hpp"
#include "platform/scene/Ref.hpp"

namespace game {

class Urun;

// The state changes of a shop product (buy, use, take out of use) together with their look.
class UrunIslemleri {
public:
    UrunIslemleri() = delete;

    // Background of an owned product, and of the product in use.
    static constexpr eng::Color kSahiplikRenk{0.0f, 0.2348455f, 0.5660378f, 1.0f};
    static constexpr eng::Color kKullanimRenk{0.0f, 0.1375787f, 0.3301887f, 1.0f};

    // Owned (N = 1) with its look; `fiyat` coins leave the balance through the coin count-down
    // when it is not 0; the skin-unlock event names the weapon and its section.
    static void SatinAl(eng::Ref<Urun> urun, int fiyat);
    // In use (N = 2): in-use look, and the sword shows the weapon.
    static void Kullan(eng::Ref<Urun> urun);
    // Owned but not in use (N = 1): highlight off, owned look.
    static void KullanimdanCikar(eng::Ref<Urun> urun);
    static void SahiplikDurumu(eng::Ref<Urun> urun);
    static void KullanimDurumu(eng::Ref<Urun> urun);
};

}  // namespace game
