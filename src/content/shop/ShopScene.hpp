#pragma once

#include <string>

namespace content {

// The shop window on its own, set up as the start screen sets it up, for looking at it and
// trying it (`--scene shop`; P adds coins). `tab` opens "common" (default), "rare" or "epic".
void BuildShopScene(const std::string& tab = "common");

}  // namespace content
