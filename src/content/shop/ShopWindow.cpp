#include "content/shop/ShopWindow.hpp"

namespace content {

// The shop's contents arrive with the shop itself; until then the window opens empty.
void BuildShopContents(eng::Ref<eng::Transform>) {}

}  // namespace content
