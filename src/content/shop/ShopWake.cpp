/*
 * Switches the held contents on, if they still exist.
 */
#include "content/shop/ShopWake.hpp"

namespace content {

void ShopWake::Start() {
    if (auto c = contents.get()) c->SetActive(true);
}

}  // namespace content
