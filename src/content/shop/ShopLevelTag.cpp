/*
 * Recomputes the tag's visibility in every LateUpdate and calls SetActive only when the wanted
 * state differs from the current one.
 */
#include "content/shop/ShopLevelTag.hpp"

#include "ui/Urun.hpp"

namespace content {

void ShopLevelTag::LateUpdate() {
    auto u = urun.get();
    auto t = tag.get();
    if (!u || !t) return;
    auto ad = advertButton.get();
    const bool show = !u->sahiplik && !(ad && ad->activeSelf());
    if (t->activeSelf() != show) t->SetActive(show);
}

}  // namespace content
