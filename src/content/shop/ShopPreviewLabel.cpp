/*
 * Compares the weapon in use with the last one shown and touches the text only on a change.
 */
#include "content/shop/ShopPreviewLabel.hpp"

#include <cctype>

#include "platform/ui/Text.hpp"
#include "ui/Market.hpp"
#include "ui/Urun.hpp"

namespace content {

void ShopPreviewLabel::LateUpdate() {
    auto m = market.get();
    auto t = label.get();
    if (!m || !t) return;
    const game::Urun* inUse = m->kullanilanSilah.get();
    if (inUse == shown_) return;
    shown_ = inUse;
    std::string name = inUse ? titles[static_cast<std::size_t>(inUse->silah)] : std::string();
    // Going through unsigned char matters: toupper is undefined for negative values.
    for (char& c : name)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    t->text = name;
}

}  // namespace content
