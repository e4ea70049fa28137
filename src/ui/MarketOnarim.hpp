#pragma once

namespace game {

class Market;

// Brings a damaged shop store back to a sound state before the products read it: product
// values other than 0, 1 and 2, more than one product in use or none, stock counters that do
// not match the unowned weapons, prices that are missing or impossible. Every repair is logged;
// an owned weapon stays owned.
class MarketOnarim {
public:
    MarketOnarim() = delete;

    // Nothing happens before the shop's first set-up (no key for the default weapon yet).
    static void KayitOnar(const Market& market);
};

}  // namespace game
