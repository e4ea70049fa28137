#pragma once

namespace content {

// The shop window on its own over a dim backdrop, set up as the start screen sets it up, for
// looking at it and trying it (`--scene shop`; P adds coins).
void BuildShopScene();

}  // namespace content
